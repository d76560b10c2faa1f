#pragma once
// HeadlessScriptHost: the in-game interface for maps that run without one
// (tests, the bot, the command-line runner). A speech "shows" for a while
// and then hides as a player's click would hide it: its text, then its
// portrait, each sending its event and the text releasing the pauses the
// speech took. Arrows, glows, the skip-tutorial button and the input filter
// are recorded for whoever drives the map to read.

#include <string>
#include <vector>

#include "game/script/ScriptHost.h"

namespace Corvanta {

class HeadlessScriptHost : public ScriptHost {
public:
  explicit HeadlessScriptHost(Map& map);
  ~HeadlessScriptHost() override;

  // ---- ScriptHost
  bool Speak(const SpeechOptions& options, int character) override;
  void AddTutorialArrow(Tessel::Vector2 point, float rotation, float duration, MapSwitch* untilSwitch) override;
  void HighlightHudButton(const Tessel::String& item, float duration, MapSwitch* untilSwitch) override;
  void ShowSkipTutorialButton(bool visible) override { SkipTutorialVisible = visible; }
  void SetInputFilter(bool active, bool left, bool right, bool middle, uint32_t mask) override;
  bool GetMenuButtonPoint(const Building* building, int buttonId, Tessel::Vector2& point) override;
  void CancelTool(Map& map) override { ChooseTool(MAPTOOL_None); }

  // Advances the speech on screen; call once per frame beside the map.
  void Update(float dt);

  // What a player does in the HUD, told to the scripts as the HUD tells it.
  void ShowPage(int page) { TellPageShown(page); }
  // The road builder, the bulldozer or the information tool on or off.
  void ChooseTool(MapTool tool);
  // The filter lets a press of the button through to a widget of the mask.
  bool Allows(uint32_t widgetMask, int button = 1) const;

  // Seconds a speech without its own duration stays before it is clicked
  // away (0: at the first update).
  float ClickAfter = 2;
  // Seconds each fade takes.
  float FadeTime = 0.2f;

  struct ShownSpeech {
    int Character = 0;
    std::string Text;  // UTF-8
    SpeechOptions Options;
  };
  std::vector<ShownSpeech> Speeches;
  struct Arrow {
    Tessel::Vector2 Point;
    float Rotation = 0;
    float Duration = 0;
    MapSwitch* UntilSwitch = nullptr;
  };
  std::vector<Arrow> Arrows;
  struct Highlight {
    std::string Item;
    float Duration = 0;
    MapSwitch* UntilSwitch = nullptr;
  };
  std::vector<Highlight> Highlights;
  bool SkipTutorialVisible = false;
  bool FilterActive = false;
  bool FilterButtons[3] = {true, true, true};
  uint32_t FilterMask = 0;
  // Events told, in order ("text hidden 1", "portrait hidden 1").
  std::vector<std::string> Events;

  // A speech is on screen (showing or fading).
  bool IsSpeaking() const { return Current.Active; }

private:
  enum Phase { PHASE_Showing, PHASE_TextFading, PHASE_PortraitFading };
  struct Speech {
    bool Active = false;
    int Character = 0;
    SpeechOptions Options;
    Phase State = PHASE_Showing;
    float Time = 0;
    bool PausedGame = false;
    bool PausedScripts = false;
  };
  void BeginHiding();
  void ReleasePauses();

  Map& TheMap;
  Speech Current;
};

}  // namespace Corvanta
