#pragma once
// ScriptHost: the in-game interface as the level scripts see it. The HUD
// implements it in the game; HeadlessScriptHost stands in for it in tests,
// the bot and the command-line runner. The scripts find it through the map
// (Map::TheScriptHost); a map without one runs its scripts without speeches,
// arrows or filters.
//
// The base keeps the listeners of the interface's events and a count of the
// speeches shown and hidden per character, so that an action waiting for the
// end of a speech its script has shown learns about an end that came before
// it started to wait.

#include <cstdint>
#include <map>
#include <vector>

#include "game/script/HudListener.h"
#include "game/script/SpeechOptions.h"
#include "tessel/Geometry.h"
#include "tessel/Strings.h"

namespace Corvanta {

class Building;
class Map;
struct MapSwitch;

class ScriptHost {
public:
  ScriptHost() = default;
  ScriptHost(const ScriptHost&) = delete;
  ScriptHost& operator=(const ScriptHost&) = delete;
  // Tells every listener that the host is gone.
  virtual ~ScriptHost();

  // Shows the character's speech (-1: the profile's assistant). False when
  // it cannot show now (the character still speaks): the caller asks again
  // on its next update.
  virtual bool Speak(const SpeechOptions& options, int character) = 0;
  // A bouncing arrow at a screen point; rotation in degrees (0 points right,
  // 270 down). It stays for the duration, and then until the switch is on.
  virtual void AddTutorialArrow(Tessel::Vector2 point, float rotation, float duration, MapSwitch* untilSwitch) = 0;
  // One of the tool buttons ("roadbuilderbtn", "buldozerbtn", "infobtn")
  // glows for the duration, or until the switch is on when one is given.
  virtual void HighlightHudButton(const Tessel::String& item, float duration, MapSwitch* untilSwitch) = 0;
  virtual void ShowSkipTutorialButton(bool visible) = 0;
  // The tutorial's input filter (mouse buttons 1..3 allowed, input mask).
  virtual void SetInputFilter(bool active, bool left, bool right, bool middle, uint32_t mask) = 0;
  // The screen point of a button of the building's menu; false while the
  // menu has not made that button.
  virtual bool GetMenuButtonPoint(const Building* building, int buttonId, Tessel::Vector2& point) {
    return false;
  }
  // Ends the current tool or placement; the HUD's buttons follow.
  virtual void CancelTool(Map& map);
  // The player is placing a building or dragging a road.
  virtual bool IsPlacing(const Map& map) const;

  // -1 stands for the profile's assistant.
  int ResolveCharacter(int character) const;
  int Assistant = 1;

  void AddListener(HudListener* listener);
  void RemoveListener(HudListener* listener);
  bool HasListener(const HudListener* listener) const;

  // What a speech has shown and hidden, by serial number: a speech shown
  // gets the next one; a hidden text or portrait marks every speech of the
  // character shown so far as hidden.
  uint32_t GetLastSpeechShown(int character) const;
  bool IsSpeechTextHiddenSince(int character, uint32_t serial) const;
  bool IsSpeechPortraitHiddenSince(int character, uint32_t serial) const;

protected:
  // For the implementations: note a speech handed to a portrait, and tell
  // the listeners what the player did or saw end.
  uint32_t NoteSpeechShown(int character);
  void TellPageShown(int page);
  void TellToolChanged(MapTool tool, bool active);
  void TellSpeechTextHidden(int character);
  void TellSpeechPortraitHidden(int character);

private:
  template <typename Event>
  void Tell(Event&& event);

  struct SpeechSerials {
    uint32_t Shown = 0;
    uint32_t TextHidden = 0;
    uint32_t PortraitHidden = 0;
  };
  std::map<int, SpeechSerials> Speeches;
  uint32_t NextSerial = 1;
  std::vector<HudListener*> Listeners;
  int TellDepth = 0;
};

}  // namespace Corvanta
