#pragma once
// CharacterPortrait: a character's face that blinks. The widget is as large
// as the (scaled) portrait; the HUD's speakers, the main menu's assistant
// and the end-of-level dialog draw one.
//
// Blinking uses the game's random generator, like everything else that is
// random: a closed-eyes picture is laid over the portrait for 0.1..0.2 s,
// every 1.8..3.8 s.

#include "tessel/widgets/Widget.h"

namespace Tessel {
class Bitmap;
}

namespace Corvanta {

class CharacterPortrait : public Tessel::Widget {
public:
  static constexpr float MinClosedTime = 0.1f, ClosedTimeRange = 0.1f;
  static constexpr float MinOpenTime = 1.8f, OpenTimeRange = 2.0f;

  CharacterPortrait();

  // Picks the portrait of the current mood and the closed-eyes picture;
  // big counts only for the three assistants (1..3). The widget takes the
  // portrait's scaled size.
  void SetCharacter(int character, bool big);
  // 0 normal, 1 happy, 2 sad.
  void SetMood(int mood);
  // 1 is the picture's own size.
  void SetPortraitScale(float scale);

  int GetCharacter() const { return Character; }
  int GetMood() const { return Mood; }
  bool IsBig() const { return Big; }
  float GetPortraitScale() const { return PortraitScale; }
  Tessel::Bitmap* GetPortraitImage() const { return bmpPortrait; }
  Tessel::Bitmap* GetEyesImage() const { return EyesImage; }
  bool AreEyesClosed() const { return EyesClosed; }
  float GetBlinkTimer() const { return BlinkTimer; }

  // Blinks while visible.
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  float Alpha = 1;

protected:
  void UpdateBlink(float dt);
  // The portrait with the eyes at (x, y) of the widget.
  void DrawPortrait(Tessel::Canvas& canvas, float x, float y, float alpha) const;
  // The portrait picture's own size (0 while there is none).
  float GetImageWidth() const;
  float GetImageHeight() const;
  // The widget takes the scaled portrait's size; speakers that draw a
  // bubble beside it keep their own rectangle instead.
  virtual void FitSize();

  // The picture of the character, mood and size.
  Tessel::Bitmap* bmpPortrait = nullptr;

private:
  void PickPictures();

  int Character = 0;
  int Mood = 0;
  bool Big = false;
  Tessel::Bitmap* EyesImage = nullptr;
  bool EyesClosed = false;
  float BlinkTimer = 0;
  float PortraitScale = 1;
};

// White at the alpha (0..1), the colour pictures are drawn with.
uint32_t WhiteWithAlpha(float alpha);
// An RGB colour with the alpha (0..1).
uint32_t ColorWithAlpha(uint32_t rgb, float alpha);

}  // namespace Corvanta
