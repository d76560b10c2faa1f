#pragma once
// AssistantHint: the profile's assistant outside the levels, standing in a
// corner of a menu screen with a speech bubble. The main menu lets it
// comment on the button under the mouse and gives it the "change player"
// button; the company screen makes it modal to walk the player through the
// office, one click per speech.
//
// Non-modal, what it says stays until it says something else. Modal, it
// takes every click on the screen, shows the "next" marker after half a
// second, and a click then ends the speech: the assistant fades out, and
// IsSpeaking turns false for the screen to go on. It is exempt from the
// tutorial's input filter, which the company screen uses to hold every
// other control still while it speaks.

#include "game/ui/characters/CharacterPortrait.h"
#include "game/ui/characters/TalkingPortrait.h"
#include "tessel/WideText.h"

namespace Tessel {
class ButtonListener;
class Label;
}  // namespace Tessel

namespace Corvanta {

class Button;

class AssistantHint : public CharacterPortrait {
public:
  static constexpr float FadeSpeed = 5;
  static constexpr float ClickDelay = 0.5f;
  static constexpr uint32_t TextColor = 0x1F1F1F;  // RGB (31, 31, 31)
  static constexpr uint32_t NameColor = TalkingPortrait::NameColor;
  static constexpr uint32_t ButtonCaptionColor = 0x3B2A1A;
  // Where the change-player button sits by default, from the anchor.
  static constexpr float ButtonOffsetX = 20, ButtonOffsetY = 112;

  // The change-player button reports to the listener with that identifier.
  AssistantHint(Tessel::ButtonListener* listener, int changeProfileId);

  // The portrait's lower left corner on the screen; the bubble grows to
  // the right of the portrait. The button moves along.
  void SetAnchor(int x, int y);
  // Shows the text at once (a hidden assistant fades in); compact uses
  // the small bubble without the name line.
  void Say(const Tessel::WideString& text, bool compact = false);
  // At once: the mouse released, nothing left to fade.
  void Hide();
  void SetEnabled(bool enabled) { Enabled = enabled; }
  bool IsEnabled() const { return Enabled; }
  // Takes every click and waits for one before it goes (see above); set
  // before Say.
  bool IsModal = false;

  // On screen and not clicked away.
  bool IsSpeaking() const { return IsVisible() && Speaking; }
  int GetAnchorX() const { return AnchorX; }
  int GetAnchorY() const { return AnchorY; }
  SpeechLayout GetLayout() const { return Layout; }
  float GetTimeShown() const { return TimeShown; }
  float GetIndicatorAlpha() const { return IndicatorAlpha; }
  Tessel::Label* GetTextLabel() const { return TextLabel; }
  Button* GetChangeProfileButton() const { return ChangeProfileButton; }
  const Tessel::WideString& GetNameLine() const { return NameLine; }
  Tessel::RectF GetPortraitRect() const;
  // The bubble picture's rectangle (empty while there is none).
  Tessel::RectF GetBubbleRect() const;

  void OnUpdate(float dt) override;
  void OnMouseDown(float x, float y, int button) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  bool Contains(float x, float y) const override;

private:
  // A new portrait moves the text beside it and names its character; the
  // widget keeps the screen.
  void FitSize() override {
    NameCharacter();
    LayOutText();
  }
  void LayOutText();
  void NameCharacter();
  Tessel::Bitmap* GetBubble() const;
  Tessel::Vector2 GetBubblePosition() const;

  Tessel::Label* TextLabel;
  Button* ChangeProfileButton;
  Tessel::WideString NameLine;
  int AnchorX = 24, AnchorY = 600;
  SpeechLayout Layout = SPEECHLAYOUT_Short;
  bool Enabled = true;
  bool Speaking = false;
  float TimeShown = 0;
  float IndicatorAlpha = 0;
};

}  // namespace Corvanta
