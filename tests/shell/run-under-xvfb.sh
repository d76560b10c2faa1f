#!/usr/bin/env bash
# The whole game in a real X display, driven with the mouse and the keys as a
# player drives it. The screenshots stay in the scratch folder as the test's
# artifacts.
#
# 1. A fresh user folder, "-nomenu" straight into the first career level, a
#    look at the screen (the level's picture, not a blank or a checkerboard),
#    the window closed with Alt+F4 and the quit question answered with
#    Return: the game ends with 0 and leaves profiles.xml and the save.
# 2. A player's road (skipped with --short, as the sanitized build does): a
#    copy of the game with cheats on (money, instant jobs) from a fresh user
#    folder: the player's name typed over the proposed one, the choice of
#    assistant, Meadowbrook with the unlocked kind's window, the assistant,
#    the Millionaire trophy, four bungalows ordered from the construction
#    page, a road dragged, every card's price on its card, 15 s under the
#    pause menu with the day standing still, the information tool and
#    window with the Menu button still opening the pause menu over it, an
#    upgrade from a house's menu, a sale offered in the sale dialog and called off from the
#    menu, the neighbour's house bought when it is offered, the victory, the
#    goals dialog's Finish, the company screen, the company's name and the
#    office's introduction. Then the game as shipped, with the player kept:
#    the main menu, the best players, the career map with a trophy opened
#    from its shelf, the second town and its pause screen, left and started
#    again (the pause menu comes back without its answered question), the
#    tutorial skipped, the office with the tutorial's trophy, its own tutorial and
#    the first upgrade bought, the career map again, the sandbox (open after
#    the skip), the options changed (both volumes, a window instead of full
#    screen); the profile keeps the name, the upgrade, the volumes and the
#    window mode.
# 3. The tutorial's last town won at once (a copy of the game with its goals
#    hidden) by a player who has played the two before (also skipped with
#    --short): the tutorial's trophy shows first, the goals' dialog after its
#    Ok, and the trophy is kept.
# Usage: run-under-xvfb.sh [--short] <corvanta> <scratch folder>
set -euo pipefail

fail() {
  echo "$1"
  local log
  for log in "$scratch"/*.out; do
    [ -f "$log" ] && { echo "--- $log"; tail -n 30 "$log"; }
  done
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

# The mean grey level (0..1) of a screenshot.
brightness() {
  convert "$1" -colorspace Gray -format '%[fx:mean]' info:
}

# same_region <shot> <shot> <geometry>: whether the two screenshots show the
# same pixels there.
same_region() {
  convert "$scratch/$1.png" -crop "$3" +repage "$scratch/region-a.png"
  convert "$scratch/$2.png" -crop "$3" +repage "$scratch/region-b.png"
  local differing
  differing=$(compare -metric AE -fuzz 10% "$scratch/region-a.png" "$scratch/region-b.png" null: 2>&1 || true)
  [ "${differing%% *}" = 0 ]
}

# start <log name> <executable> [arguments]: the game with the user folder of
# $user, its window in $wid, its process in $pid, loaded.
start() {
  local log=$scratch/$1.out
  shift
  TESSEL_USER_DATA_FOLDER=$user "$@" >"$log" 2>&1 &
  pid=$!
  game_log=$log
  wid=""
  for _ in $(seq 300); do
    wid=$(xdotool search --name '^Corvanta$' 2>/dev/null | head -n 1) || true
    [ -n "$wid" ] && break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    kill "$pid" 2>/dev/null || true
    fail "the game's window never appeared" 3
  fi
  for _ in $(seq 300); do
    grep -q "resources loaded" "$log" && break
    sleep 0.1
  done
}

# Pointing first and pressing after a moment: the game hovers what is under
# the pointer on its next frame, and the press goes to what is hovered.
click() {
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.3
  xdotool click 1
  sleep "${3:-0.7}"
}

# drag x y x y ...: pressed at the first point, moved through the others,
# released at the last.
drag() {
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.4
  xdotool mousedown 1
  shift 2
  while [ $# -ge 2 ]; do
    sleep 0.3
    xdotool mousemove --window "$wid" "$1" "$2"
    shift 2
  done
  sleep 0.3
  xdotool mouseup 1
  sleep 0.3
}

# The window's picture, which must be drawn: not blank, not one flat colour.
shot() {
  import -window "$wid" "$scratch/$1.png"
  if awk -v s="$(spread "$scratch/$1.png")" 'BEGIN { exit !(s < 0.03) }'; then
    kill "$pid" 2>/dev/null || true
    fail "$1: the screen is flat" 5
  fi
}

# wait_log <text> <seconds>: whether the game's log says it in time.
wait_log() {
  for _ in $(seq $(($2 * 10))); do
    grep -q "$1" "$game_log" && return 0
    sleep 0.1
  done
  return 1
}

# Alt+F4, the quit question answered with Return, and the end: code 0.
quit_game() {
  xdotool mousemove --window "$wid" 500 400
  xdotool key alt+F4
  sleep 1.5
  shot "$1"
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "the quit question did not end the game" 4
  fi
  local code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || fail "the game ended with $code" "$code"
}

first_level() {
  user=$scratch/user-data
  start game "$exe" -nomenu
  # The level fades in.
  sleep 4
  shot 01-first-level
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
  quit_game 02-quit-question
  [ -s "$user/profiles.xml" ] || fail "profiles.xml was not written" 6
  ls "$user"/*/career.sav >/dev/null 2>&1 || fail "the level was not saved" 7
  echo "the game ran, was closed, and kept the player's files"
}

# game_copy <name> <data file> <sed script>: a copy of the game in the
# scratch folder whose data folder is the build's own (linked) but for that
# one file, edited by the script.
game_copy() {
  local copy=$scratch/$1 file=$2 data source target entry
  data=$(dirname "$exe")/data
  rm -rf "$copy" && mkdir -p "$copy/data"
  ln "$exe" "$copy/corvanta" 2>/dev/null || cp "$exe" "$copy/corvanta"
  # Down the file's folders: everything else linked, the way on made anew.
  source=$data
  target=$copy/data
  for part in $(echo "$file" | tr '/' ' '); do
    for entry in "$source"/*; do
      [ "$(basename "$entry")" = "$part" ] || ln -s "$entry" "$target/"
    done
    source=$source/$part
    target=$target/$part
    [ -d "$source" ] && mkdir -p "$target"
  done
  sed "$3" "$data/$file" >"$copy/data/$file"
  echo "$copy/corvanta"
}

# A copy of the game whose product settings turn the cheats on.
cheating_copy() {
  local copy
  copy=$(game_copy cheating version.xml 's/cheatsEnabled="false"/cheatsEnabled="true"/')
  grep -q 'cheatsEnabled="true"' "$scratch/cheating/data/version.xml" || fail "the cheats could not be turned on" 8
  echo "$copy"
}

# Meadowbrook's squares are 40 pixels from (12, 44): a bungalow's 3 x 3 lot
# whose top-left square is (x, y) is placed with the pointer at its middle.
players_road() {
  local cheating
  cheating=$(cheating_copy)
  user=$scratch/user-road
  # A fresh start asks for the player's name over the main menu: the first
  # key replaces the proposed one. The career asks for an assistant first.
  start road "$cheating"
  sleep 5
  shot 02a-name-dialog
  xdotool type --delay 80 "Ann"
  sleep 0.5
  xdotool key Return
  sleep 1.5
  click 823 261 3
  shot 02b-choose-assistant
  click 262 230 1.5
  click 826 674 1
  wait_log "Level 'Meadowbrook' started" 20 || fail "the career did not start with the first town" 13
  sleep 3
  shot 03-unlocked-kind
  # The windows of the kinds this level opens, then the assistant's welcome.
  for _ in 1 2 3 4; do click 516 503 1.2; done
  sleep 1.5
  shot 04-assistant
  click 300 150 1.5
  # A million (the trophy shows once the town runs) and instant jobs.
  xdotool key 1
  wait_log "Trophy [0-9]* awarded" 20 || fail "the Millionaire trophy was not awarded" 12
  sleep 1.5
  xdotool key 9
  sleep 0.5
  shot 05-millionaire
  click 516 602 2
  # Four bungalows from the first construction page, beside the roads.
  for site in "272 304" "392 304" "112 464" "912 464"; do
    click 48 725 0.8
    xdotool mousemove --window "$wid" $site
    sleep 0.6
    xdotool click 1
    sleep 1
  done
  xdotool mousemove --window "$wid" 700 600
  sleep 0.5
  shot 06-vans-on-their-way
  # A road of three squares south from the main road, laid by dragging.
  click 1000 570 0.8
  drag 232 424 232 464 232 504
  sleep 0.5
  shot 07-road
  xdotool key Escape
  sleep 10
  shot 08-bungalows
  # Every card's price stays on its face: below the faces of the Bungalow's
  # card and the Brick House's (a name of two words), the same pixels.
  convert "$scratch/08-bungalows.png" -crop 70x8+98+750 +repage "$scratch/08-card-foot.png"
  convert "$scratch/08-bungalows.png" -crop 70x8+14+750 +repage "$scratch/region-a.png"
  compare -metric AE -fuzz 10% "$scratch/region-a.png" "$scratch/08-card-foot.png" null: 2>/dev/null ||
    fail "a card's price runs below the card" 17
  # The pause menu stops the town's clock: the day, the next pay day's bar
  # and the income stand still for 15 seconds.
  xdotool key Escape
  sleep 1.5
  shot 08a-paused
  sleep 15
  shot 08b-paused-15s-later
  same_region 08a-paused 08b-paused-15s-later 400x46+0+0 || fail "the days ran on under the pause menu" 18
  xdotool key Escape
  sleep 1.5
  # The information tool on the first bungalow, its window open: the Menu
  # button still opens the pause menu over it (the screen dims), then the
  # window is closed.
  click 1000 655 1
  click 272 304 2
  shot 09-information-window
  click 983 14 1.5
  shot 09a-menu-over-window
  awk -v a="$(brightness "$scratch/09-information-window.png")" -v b="$(brightness "$scratch/09a-menu-over-window.png")" \
    'BEGIN { exit !(b < 0.85 * a) }' || fail "the Menu button did not open the pause menu over the window" 19
  xdotool key Escape
  sleep 1.5
  click 517 499 1
  click 1000 655 1
  # The first bungalow's menu: Upgrade.
  click 272 304 1.5
  shot 10-house-menu
  click 250 388 2
  # The second one offered for sale and the offer called off.
  click 392 304 1
  click 414 388 1.5
  shot 11-sale-dialog
  click 324 382 1.5
  click 392 304 1
  shot 12-on-offer
  click 392 388 1
  # The neighbour's house, bought when he offers it.
  local bought=""
  for _ in $(seq 40); do
    if grep -q "every goal met" "$game_log"; then bought=yes; break; fi
    click 672 464 0.5
    click 672 548 2.5
  done
  [ -n "$bought" ] || wait_log "every goal met" 5 || fail "Meadowbrook was not won" 9
  sleep 2
  shot 13-goals-completed
  click 713 614 2
  wait_log "Level 'Meadowbrook' completed" 10 || fail "the level was not completed" 10
  sleep 5
  shot 14-company-screen
  # The assistant asks for the company's name: typed over the suggestion.
  click 400 650 2
  xdotool type --delay 60 "Acme Homes"
  sleep 0.5
  shot 15-company-name
  xdotool key Return
  sleep 3
  # The office's introduction, said line by line.
  click 400 650 2
  click 400 650 2
  shot 16-office-introduction
  quit_game 17-quit-question
  grep -q "Acme Homes" "$user/profiles.xml" || fail "the company's name was not kept" 15
  # The won level is recorded, and its picture kept for the career map.
  [ -s "$user/records.xml" ] || fail "records.xml was not written" 6
  ls "$user"/*/Meadowbrook.jpg >/dev/null 2>&1 || fail "the level's thumbnail was not saved" 7
  grep -q 'name="Ann"' "$user/profiles.xml" || fail "the player's name was not kept" 15
  # The game as shipped greets the kept player in its main menu: the best
  # players, left with Escape; the career map with the trophy tutorial and
  # the Millionaire trophy opened from its shelf; the next town, its pause
  # screen, and the tutorial skipped from it: the office with the tutorial's
  # trophy, its own tutorial, the first upgrade bought; the career map again;
  # the main menu's sandbox, now open; the options changed; the quit.
  start menu "$exe"
  sleep 5
  shot 18-main-menu
  click 823 498 2
  shot 19-best-players
  xdotool key Escape
  sleep 1.5
  click 823 261 3
  shot 20-career-map
  click 538 722 2
  shot 21-trophy
  click 516 602 1.5
  click 892 722 1
  wait_log "Level 'Fernhollow' started" 20 || fail "the career did not go on with the second town" 13
  sleep 4
  shot 22-second-town
  xdotool key Escape
  sleep 1.5
  shot 23-paused
  # Left from the pause menu (its question answered with Return) and
  # started again from the career map: Escape shows the pause menu alone,
  # and Return resumes instead of answering the old question again.
  click 512 532 1.5
  xdotool key Return
  sleep 3
  click 823 261 3
  click 892 722 1
  for _ in $(seq 200); do
    [ "$(grep -c "Level 'Fernhollow' started" "$game_log")" -ge 2 ] && break
    sleep 0.1
  done
  [ "$(grep -c "Level 'Fernhollow' started" "$game_log")" -ge 2 ] || fail "the second town did not start again" 13
  sleep 4
  xdotool key Escape
  sleep 1.5
  shot 23b-paused-again
  xdotool key Return
  sleep 2
  [ "$(grep -c "Level 'Fernhollow' left" "$game_log")" -eq 1 ] || fail "the answered question came back" 20
  click 843 663 1
  wait_log "Trophy [0-9]* awarded" 20 || fail "skipping the tutorial gave no trophy" 12
  sleep 3
  shot 24-tutorial-trophy
  click 516 602 2
  # The office's tutorial: four lines, then the first upgrade, bought.
  for _ in 1 2 3 4; do click 300 560 1.2; done
  click 120 718 1.5
  shot 25-buy-upgrade
  xdotool key Return
  sleep 2
  shot 26-upgrade-bought
  for _ in 1 2 3 4 5; do click 300 560 1.2; done
  click 944 652 3
  shot 27-career-map-again
  click 131 722 2
  # The office's Main Menu asks first; Return says yes.
  click 930 30 1.5
  xdotool key Return
  sleep 3
  click 823 346 3
  shot 28-sandbox
  xdotool key Escape
  sleep 1.5
  # The options: the sound louder, the music softer, a window.
  click 823 434 2
  drag 596 364 660 364
  drag 693 428 560 428
  click 604 290 2
  shot 29-options
  click 510 497 1.5
  quit_game 30-quit-question
  local player
  player=$(grep '<Player' "$user/profiles.xml")
  echo "$player" | grep -q 'upgradesBought=' || fail "the upgrade was not kept" 16
  echo "$player" | grep -q 'isWindowed="true"' || fail "the window mode was not kept" 16
  if echo "$player" | grep -q 'musicVolume="40"' || echo "$player" | grep -q 'soundVolume="100"'; then
    fail "the volumes were not kept" 16
  fi
  if grep -qi "assertion\|error:" "$scratch"/road.out "$scratch"/menu.out; then
    fail "the log reports an error" 14
  fi
  echo "a player's road: named, Meadowbrook built, won and finished, the company named; the career map and a" \
    "trophy, the second town and its pause screen, the tutorial skipped, an office upgrade bought, the sandbox," \
    "the options changed"
}

# A copy of the game whose third town (the tutorial's last) is won at once:
# its goals made invisible, so the first update meets them all.
quick_win_copy() {
  local copy
  copy=$(game_copy quick-win levels/Thornbury.xml 's/<Goal /<Goal invisible="true" /')
  grep -q 'invisible="true"' "$scratch/quick-win/data/levels/Thornbury.xml" || fail "Thornbury's goals could not be hidden" 8
  echo "$copy"
}

# The tutorial's last town won by a player who has played the two before:
# the tutorial's trophy shows first, the goals' dialog only after its Ok.
victory_order() {
  local quick
  quick=$(quick_win_copy)
  user=$scratch/user-victory
  mkdir -p "$user"
  echo '<Profiles currentID="00000001"><Player name="Vic" puid="00000001" numCareerLevelsCompleted="2" currentCareerLevel="2"/></Profiles>' \
    >"$user/profiles.xml"
  start victory "$quick" -nomenu
  wait_log "Trophy 0 awarded" 30 || fail "the tutorial's victory gave no trophy" 21
  sleep 4
  shot 31-victory-trophy
  ! grep -q "goals-completed dialog opens" "$game_log" || fail "the goals' dialog came before the trophy" 21
  click 516 602 2
  wait_log "goals-completed dialog opens" 10 || fail "the goals' dialog did not follow the trophy" 21
  sleep 1
  shot 32-goals-after-trophy
  quit_game 33-quit-question
  grep -q 'trophiesAcquired=' "$user/profiles.xml" || fail "the tutorial's trophy was not kept" 21
  if grep -qi "assertion\|error:" "$scratch"/victory.out; then
    fail "the log reports an error" 14
  fi
  echo "the tutorial's last town won: its trophy first, then the goals' dialog"
}

if [ "${1:-}" = "--inside" ]; then
  short=$2
  exe=$3
  scratch=$4
  first_level
  [ "$short" = yes ] || players_road
  [ "$short" = yes ] || victory_order
  exit
fi
short=no
if [ "${1:-}" = "--short" ]; then
  short=yes
  shift
fi
exe=$(realpath "$1")
scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch"
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$short" "$exe" "$scratch"
