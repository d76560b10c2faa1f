#pragma once
// SpeechLayer: the HUD's speakers and tutorial arrows, in one widget the
// HUD lays over the map (it covers the screen and lets the mouse through
// to what lies below, except where a speaker takes it).
//
// It keeps one TalkingPortrait per character, made on first use, and the
// list of arrows on screen. A speaker can only say one thing at a time:
// Speak refuses a new speech while the character's text is still on screen
// or while its portrait stands at another height, and tells it to go; the
// level script asks again on its next update. Hints do not wait
// (SpeakNow): they replace whatever the assistant was saying.
//
// The two ends of a speech, its text and then its portrait faded out, are
// told through OnSpeechTextHidden and OnSpeechPortraitHidden; the HUD
// passes them on to the level scripts.

#include <functional>

#include "game/rules/Character.h"
#include "game/script/SpeechOptions.h"
#include "game/ui/characters/TutorialArrow.h"
#include "tessel/Geometry.h"
#include "tessel/WideText.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class Map;
class TalkingPortrait;

class SpeechLayer : public Tessel::Widget {
public:
  SpeechLayer();
  ~SpeechLayer() override;

  // The map the speeches pause (null: speeches pause nothing). Pauses taken
  // on a previous map are forgotten with it.
  void SetMap(Map* map);
  Map* GetMap() const { return TheMap; }
  // The profile's chosen assistant, who speaks for -1.
  int Assistant = 1;
  int ResolveCharacter(int character) const;

  // Shows the speech, or, while the character still speaks or stands at
  // another height, tells it to hide and returns false.
  bool Speak(const SpeechOptions& options, int character);
  // Shows the speech at once, replacing what the character was saying.
  void SpeakNow(const SpeechOptions& options, int character);
  // A player's mistake answered by the assistant: the text of the key in
  // the small bubble, gone after a few seconds or a click.
  void ShowHint(const Tessel::String& textKey);
  static constexpr float HintDuration = 5;
  // The assistant tells about the office's speed-up once no one else is
  // speaking; true when it did (the profile then remembers it).
  bool SayOfficeSpeedUpHint();

  // The character's portrait, made (hidden) on first use.
  TalkingPortrait* GetPortrait(int character);
  // Null until the character has spoken.
  TalkingPortrait* FindPortrait(int character) const;
  bool IsAnyPortraitVisible() const;

  // A bouncing arrow at a point of the screen; rotation in degrees (0
  // right, 90 up, 270 down), for the duration and then until the switch
  // is on.
  TutorialArrow* AddTutorialArrow(Tessel::Vector2 point, float rotation, float duration, MapSwitch* untilSwitch);
  // Every arrow taken away at once (a level left or restarted).
  void ClearTutorialArrows();
  const TutorialArrowList& GetTutorialArrows() const { return Arrows; }

  std::function<void(int character)> OnSpeechTextHidden;
  std::function<void(int character)> OnSpeechPortraitHidden;
  // How a speech that pauses the game ends the map's tool, so that the
  // HUD's tool buttons follow; without it the map's tool is just set to
  // none.
  std::function<void(Map& map)> CancelTool;

private:
  friend class TalkingPortrait;
  void ForgetPortrait(TalkingPortrait* portrait);
  void CancelMapTool(Map& map);

  Map* TheMap = nullptr;
  TalkingPortrait* Portraits[CHARACTER_NumCharacters] = {};
  TutorialArrowList Arrows;
};

}  // namespace Corvanta
