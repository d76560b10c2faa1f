#pragma once
// HudListener: what the player does in the in-game interface, for the level
// scripts that wait on it. The HUD (or the headless host that stands in for
// it) tells every registered listener, in registration order.

#include "game/town/MapTool.h"

namespace Corvanta {

// The construction pages of the HUD's bottom panel.
enum HudPage : int {
  HUDPAGE_Houses = 0,
  HUDPAGE_Buildings = 1,
  HUDPAGE_Decorations = 2,
};

class HudListener {
public:
  virtual ~HudListener() = default;
  virtual void OnHudPageShown(int page) {}
  // The road builder or the bulldozer (MAPTOOL_*) was switched on or off.
  virtual void OnHudToolChanged(MapTool tool, bool active) {}
  // A character's speech text has faded out; then its portrait.
  virtual void OnSpeechTextHidden(int character) {}
  virtual void OnSpeechPortraitHidden(int character) {}
  // The host goes away: forget it.
  virtual void OnScriptHostGone() {}
};

}  // namespace Corvanta
