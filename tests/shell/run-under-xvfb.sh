#!/usr/bin/env bash
# The whole game in a real X display, driven as a player drives it: a fresh
# user folder, "-nomenu" straight into the first career level, a look at the
# screen (the level's picture, not a blank or a checkerboard), the window
# closed with Alt+F4 and the quit question answered with Return. The game
# must end with 0 and leave profiles.xml and the level's save behind. The
# screenshots stay in the scratch folder as the test's artifacts.
# Usage: run-under-xvfb.sh <corvanta> <scratch folder>
set -euo pipefail

fail() {
  echo "$1"
  [ -f "$scratch/game.out" ] && tail -n 40 "$scratch/game.out"
  exit "${2:-1}"
}

# "r g b" of the screenshot's average colour.
average_colour() {
  convert "$1" -resize 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# The spread of the grey levels (0..1): a blank screen has none.
spread() {
  convert "$1" -colorspace Gray -format '%[fx:standard_deviation]' info:
}

inside() {
  local exe=$1 wid="" pid
  "$exe" -nomenu >"$scratch/game.out" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    wid=$(xdotool search --name '^Corvanta$' 2>/dev/null | head -n 1) || true
    [ -n "$wid" ] && break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    kill "$pid" 2>/dev/null || true
    fail "the game's window never appeared" 3
  fi
  # Loading, then the level fades in.
  for _ in $(seq 300); do
    grep -q "resources loaded" "$scratch/game.out" && break
    sleep 0.1
  done
  sleep 4
  import -window root "$scratch/01-first-level.png"
  read -r red green blue <<<"$(average_colour "$scratch/01-first-level.png")"
  echo "first level: average colour $red $green $blue, spread $(spread "$scratch/01-first-level.png")"
  # Meadowbrook is a green village: grass dominates, and the screen is not flat.
  if [ "$green" -le "$red" ] || [ "$green" -le "$blue" ] || [ "$green" -lt 60 ]; then
    kill "$pid" 2>/dev/null || true
    fail "the first level is not on the screen (average colour $red $green $blue)" 5
  fi
  if awk -v s="$(spread "$scratch/01-first-level.png")" 'BEGIN { exit !(s < 0.03) }'; then
    kill "$pid" 2>/dev/null || true
    fail "the screen is flat" 5
  fi
  xdotool mousemove --window "$wid" 500 400
  xdotool key alt+F4
  sleep 1.5
  import -window root "$scratch/02-quit-question.png"
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "the quit question did not end the game" 4
  fi
  local code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || fail "the game ended with $code" "$code"
  [ -s "$scratch/user-data/profiles.xml" ] || fail "profiles.xml was not written" 6
  ls "$scratch"/user-data/*/career.sav >/dev/null 2>&1 || fail "the level was not saved" 7
  echo "the game ran, was closed, and kept the player's files"
}

if [ "${1:-}" = "--inside" ]; then
  scratch=$3
  inside "$2"
  exit
fi
exe=$1
scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch"
export TESSEL_USER_DATA_FOLDER="$scratch/user-data"
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$exe" "$scratch"
