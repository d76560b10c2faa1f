#pragma once
// TalkingPortrait: a character speaking on the HUD, the portrait standing on
// its anchor point with the text in a bubble to its right. Level scripts and
// the assistant's hints make it speak (SpeechLayer::Speak); one exists per
// character, made by the layer on first use.
//
// A speech runs: portrait and text fade in (5 per second); it stays for its
// duration, until its switch is on, or until the player clicks it; then the
// text fades out (OnTextHidden) and the portrait after it (OnPortraitHidden).
// Scripts wait for those two moments, so each is told exactly once per
// fade, the text's first.
//
// A speech may pause the game and the scripts. The portrait holds those
// pauses itself and gives them back when its text has faded out, or when a
// new speech replaces one whose text is still on screen: the map's pause
// counters always come back to where they were.
//
// The widget covers the screen so that a speech that locks the screen takes
// every click; otherwise only the portrait and its bubble take the mouse.
// It is exempt from the tutorial's input filter: a speech that waits for a
// click must get it whatever the tutorial lets through.

#include <functional>

#include "game/script/SpeechOptions.h"
#include "game/ui/characters/CharacterPortrait.h"
#include "tessel/Geometry.h"
#include "tessel/WideText.h"

namespace Tessel {
class Label;
}

namespace Corvanta {

class Map;
class SpeechLayer;

enum SpeechLayout {
  SPEECHLAYOUT_Compact = 0,  // the small bubble, no name line
  SPEECHLAYOUT_Short = 1,    // the bubble for up to four lines
  SPEECHLAYOUT_Tall = 2,     // the big bubble
};

class TalkingPortrait : public CharacterPortrait {
public:
  static constexpr float FadeSpeed = 5;  // alpha per second, in and out
  // A click counts only this long after the text is fully shown, so that
  // the click that started something does not also end the speech.
  static constexpr float ClickDelay = 0.5f;
  static constexpr float ScreenWidth = 1024, ScreenHeight = 768;
  static constexpr uint32_t TextColor = 0x282832;
  static constexpr uint32_t NameColor = 0x3D596D;  // RGB (61, 89, 109)

  // Hidden until it is told to show; the hud (its owner) is required.
  TalkingPortrait(SpeechLayer* hud, int character);
  ~TalkingPortrait() override;

  // Shows the speech at once. A speech whose text is still on screen is
  // replaced and its pauses given back first.
  void Show(const SpeechOptions& options);
  // Ends the speech: the text fades out, then the portrait.
  void Hide();
  // Gives back the pauses the current speech holds (the text fading out
  // does it by itself).
  void ReleasePauses();
  // Forgets the pauses without giving them back: their map has gone.
  void ForgetPauses();

  // Told with the character's number: the text has faded out; the portrait
  // has faded out after it.
  std::function<void(int character)> OnTextHidden;
  std::function<void(int character)> OnPortraitHidden;

  // The speech is on and its time has not run out (it may still fade in).
  bool IsShowing() const { return Showing; }
  // The text is on screen, shown or fading.
  bool IsTextVisible() const;
  // The speech as shown: clickMessage only with hideOnClick, pauseScript
  // with pauseGame.
  const SpeechOptions& GetOptions() const { return Options; }
  int GetAnchorX() const { return AnchorX; }
  int GetAnchorY() const { return AnchorY; }
  SpeechLayout GetLayout() const { return Layout; }
  float GetTextAlpha() const { return TextAlpha; }
  float GetTimeShown() const { return TimeShown; }
  bool HasDuration() const { return DurationRuns; }
  float GetRemainingDuration() const { return Duration; }
  // The switch the speech still waits for (null once it has come on).
  const MapSwitch* GetPendingSwitch() const { return UntilSwitch; }
  bool HoldsGamePause() const { return PausedGame; }
  bool HoldsScriptPause() const { return PausedScripts; }
  Tessel::Label* GetTextLabel() const { return TextLabel; }
  const Tessel::WideString& GetNameLine() const { return NameLine; }
  const Tessel::WideString& GetClickLine() const { return ClickLine; }
  // The portrait's and the bubble's rectangles on the widget.
  Tessel::RectF GetPortraitRect() const;
  Tessel::RectF GetBubbleRect() const;
  // The alpha of the "click to continue" line and its marker, and where
  // the marker goes (the line ends left of it).
  float GetClickLineAlpha() const;
  Tessel::Vector2 GetClickMarkerPosition() const;

  void OnUpdate(float dt) override;
  void OnMouseDown(float x, float y, int button) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  bool Contains(float x, float y) const override;

private:
  friend class SpeechLayer;

  void FitSize() override {}
  void LayOutText(const Tessel::WideString& text);
  void TakePauses();
  void DrawClickLine(Tessel::Canvas& canvas) const;

  SpeechLayer* TheHud;
  Tessel::Label* TextLabel;
  Tessel::WideString NameLine;
  Tessel::WideString ClickLine;
  SpeechOptions Options;
  int AnchorX = SpeechOptions::DefaultX, AnchorY = SpeechOptions::DefaultY;
  SpeechLayout Layout = SPEECHLAYOUT_Short;
  bool Showing = false;
  float TextAlpha = 0;
  float TimeShown = 0;
  float Duration = 0;
  bool DurationRuns = false;
  MapSwitch* UntilSwitch = nullptr;
  // The pauses this speech took, and on which map.
  Map* PausedMap = nullptr;
  bool PausedGame = false;
  bool PausedScripts = false;
};

}  // namespace Corvanta
