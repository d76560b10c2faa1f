/*
 * Provides a blinking character portrait widget and the colour helpers used to fade pictures and
 * text. Setting the character or mood looks up the portrait and closed-eyes pictures through
 * CharacterTable and resizes the widget to the scaled portrait. OnUpdate drives a timer that
 * toggles the eyes between open and closed. DrawPortrait lays the closed-eyes patch over the
 * portrait at the table's offset, scaled along with it.
 */
#include "game/ui/characters/CharacterPortrait.h"

#include <algorithm>
#include <cmath>

#include "game/ui/characters/CharacterTable.h"
#include "tessel/Random.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

namespace Corvanta {

uint32_t ColorWithAlpha(uint32_t rgb, float alpha) {
  float clamped = std::clamp(alpha, 0.0f, 1.0f);
  // Alpha 0.5 gives lround(127.5) = 128; out-of-range alpha is clamped first, so 1.5 gives 255.
  auto a = static_cast<uint32_t>(std::lround(clamped * 255));
  // Any alpha byte already in rgb is dropped.
  return (a << 24) | (rgb & 0xFFFFFF);
}

uint32_t WhiteWithAlpha(float alpha) { return ColorWithAlpha(0xFFFFFF, alpha); }

CharacterPortrait::CharacterPortrait() {
  // Not every portrait on screen blinks at the same moment.
  BlinkTimer = MinOpenTime + OpenTimeRange * RandUnit();
}

void CharacterPortrait::SetCharacter(int character, bool big) {
  Character = CharacterTable::Normalize(character);
  // Big is kept only where a big portrait exists.
  Big = big && CharacterTable::HasBigPortrait(Character);
  PickPictures();
}

void CharacterPortrait::SetMood(int mood) {
  Mood = CharacterTable::NormalizeMood(mood);
  PickPictures();
}

void CharacterPortrait::SetPortraitScale(float scale) {
  PortraitScale = scale;
  FitSize();
}

void CharacterPortrait::PickPictures() {
  bmpPortrait = CharacterTable::FindPortrait(Character, Mood, Big);
  EyesImage = CharacterTable::FindEyes(Character, Big);
  FitSize();
}

void CharacterPortrait::FitSize() {
  // Rounded to whole pixels: a 121-pixel portrait at scale 0.5 becomes 61 wide.
  SetSize(std::round(GetImageWidth() * PortraitScale), std::round(GetImageHeight() * PortraitScale));
}

float CharacterPortrait::GetImageWidth() const { return bmpPortrait ? static_cast<float>(bmpPortrait->GetWidth()) : 0; }

float CharacterPortrait::GetImageHeight() const {
  return bmpPortrait ? static_cast<float>(bmpPortrait->GetHeight()) : 0;
}

void CharacterPortrait::OnUpdate(float dt) {
  if (IsVisible()) UpdateBlink(dt);
}

void CharacterPortrait::UpdateBlink(float dt) {
  BlinkTimer -= dt;
  if (BlinkTimer >= 0) return;
  EyesClosed = !EyesClosed;
  // Adding keeps the overshoot: at -0.03 when the eyes close for 0.15 s, the timer becomes 0.12.
  BlinkTimer += EyesClosed ? MinClosedTime + ClosedTimeRange * RandUnit() : MinOpenTime + OpenTimeRange * RandUnit();
}

void CharacterPortrait::OnDraw(Canvas& canvas) { DrawPortrait(canvas, 0, 0, Alpha); }

void CharacterPortrait::DrawPortrait(Canvas& canvas, float x, float y, float alpha) const {
  // Nothing is drawn without a picture or when fully transparent.
  if (!bmpPortrait || alpha <= 0) return;
  uint32_t color = WhiteWithAlpha(alpha);
  // Without a closed-eyes picture the eyes stay open.
  bool closed = EyesClosed && EyesImage;
  Point eyes = CharacterTable::GetClosedEyesOffset(Character, Big);
  if (PortraitScale == 1) {
    canvas.DrawImage(bmpPortrait, color, x, y);
    if (closed) canvas.DrawImage(EyesImage, color, x + static_cast<float>(eyes.X), y + static_cast<float>(eyes.Y));
    return;
  }
  // Scaled, the eyes keep their place on the face: their offset and size
  // scale with the portrait.
  float s = PortraitScale;
  // The source is the whole picture and the destination its rounded scaled size, matching FitSize.
  canvas.DrawImage(RectF{0, 0, GetImageWidth(), GetImageHeight()},
                   RectF{x, y, std::round(GetImageWidth() * s), std::round(GetImageHeight() * s)}, bmpPortrait, color);
  if (closed) {
    auto w = static_cast<float>(EyesImage->GetWidth()), h = static_cast<float>(EyesImage->GetHeight());
    // At scale 0.5, an offset of (60, 50) becomes (30, 25) from the portrait's corner.
    canvas.DrawImage(RectF{0, 0, w, h},
                     RectF{x + static_cast<float>(eyes.X) * s, y + static_cast<float>(eyes.Y) * s, w * s, h * s},
                     EyesImage, color);
  }
}

}  // namespace Corvanta
