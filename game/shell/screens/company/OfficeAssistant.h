#pragma once
// OfficeAssistant: the player's assistant standing in the office's lower
// left corner, speaking in a bubble beside the portrait. The portrait and
// the text fade in and out at 5 per second; a line that waits for a click
// shows the "next" mark and takes the whole screen's clicks, so a click
// anywhere moves on (but not in the first half second, so a click meant for
// what was there before is not taken for it).

#include "game/shell/screens/company/SpeakingAssistant.h"
#include "tessel/widgets/Label.h"

namespace Tessel {
class Bitmap;
}

namespace Corvanta {

class OfficeAssistant : public SpeakingAssistant {
public:
  static constexpr float FadeSpeed = 5;  // per second
  static constexpr float ClickGuardSeconds = 0.5f;
  static constexpr float AnchorX = 15, AnchorY = 618;  // the portrait's bottom left

  OfficeAssistant();

  // The profile's assistant (its number; 0 or less is the first one).
  void SetCharacter(int character);
  int GetCharacter() const { return Character; }

  void Say(const Tessel::WideString& text, SpeechEnd end) override;
  bool IsSpeaking() const override { return !Line.empty(); }
  const Tessel::WideString& GetLine() const override { return Line; }
  void EndLine() override;

  float GetTextAlpha() const { return TextAlpha; }
  float GetPortraitAlpha() const { return PortraitAlpha; }
  SpeechEnd GetSpeechEnd() const { return End; }
  // The seconds a timed line stays once shown: longer lines stay longer.
  static float GetReadingTime(const Tessel::WideString& text);

  void OnAttach() override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  void OnMouseDown(float x, float y, int button) override;
  Tessel::Widget* HitTest(float x, float y) override;

private:
  void LayOut();
  Tessel::RectF GetPortraitRect() const;
  Tessel::RectF GetBubbleRect() const;

  int Character = 1;
  Tessel::Bitmap* Portrait = nullptr;
  Tessel::Bitmap* Bubble = nullptr;
  Tessel::WideString NameLine;
  Tessel::WideString Line;
  SpeechEnd End = SPEECH_Timed;
  bool Showing = false;
  float TextAlpha = 0, PortraitAlpha = 0;
  float TimeShown = 0, TimeLeft = 0;
  Tessel::Label* TextLabel;
};

}  // namespace Corvanta
