// How the buildings draw themselves: the picture of their level (or the
// frame of their construction or demolition), what moves on it, and what
// they show over themselves: a house's bonus check and badge, the office's
// flags and free vans, the commercial buildings' ready sign and the effects
// of their abilities. Everything here only reads the simulation: the
// animations run on the town's clock and on the buildings' own state, and
// nothing draws from the game's generator.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/town/Building.h"
#include "game/town/Commercial.h"
#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "game/town/SpecialToConstruct.h"
#include "game/town/TownArt.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/MoneyFormat.h"

using namespace Tessel;

namespace Corvanta {

namespace {

uint32_t WithAlpha(uint32_t colour, float alpha) {
  const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(colour >> 24));
  return a << 24 | (colour & 0x00FFFFFFu);
}

// The frame of an animation at a time; none when it has no frames.
Bitmap* FrameAt(const TownArt::Animation& animation, float time) {
  const int count = animation.Frames.GetSize();
  if (count == 0) return nullptr;
  const int frame = static_cast<int>(std::floor(time * animation.FramesPerSecond)) % count;
  return animation.Frames[frame < 0 ? frame + count : frame];
}

// A picture of the building's size laid over it.
void DrawOver(Canvas& canvas, Bitmap* image, uint32_t colour) {
  if (image) canvas.DrawImage(image, colour, 0, 0);
}

// Light text on the map, with a dark shadow so that it reads on grass,
// paving and snow alike.
void DrawMapText(Canvas& canvas, const Font* font, float x, float y, const WideString& text, uint32_t colour) {
  const uint32_t shadow = (((colour >> 24) * 3 / 4) << 24) | 0x002A1E12u;
  font->DrawText(canvas, std::round(x) + 1, std::round(y) + 1, text, shadow);
  font->DrawText(canvas, std::round(x), std::round(y), text, colour);
}

// Text centred on x with its top at y.
void DrawCentred(Canvas& canvas, const Font* font, float x, float y, const WideString& text, uint32_t colour) {
  if (!font) return;
  DrawMapText(canvas, font, x - static_cast<float>(font->MeasureText(text)) / 2, y, text, colour);
}

WideString Widen(const char* text) {
  WideString wide;
  for (const char* c = text; *c; ++c) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
  return wide;
}

}  // namespace

// ---- every building

float Building::GetAnimationTime() const {
  const float clock = TheMap ? TheMap->GameTime : 0;
  // Two of a kind side by side do not move in step.
  const float offset = Square ? static_cast<float>((Square->X * 7 + Square->Y * 13) % 17) * 0.37f : 0;
  return clock + offset;
}

Bitmap* Building::GetSiteImage() const {
  if (!TheMap || !TheMap->Art || IsPreview) return nullptr;
  const Array<Bitmap*>* frames = nullptr;
  if (JobRequired == JOB_Construct)
    frames = &TheMap->Art->ConstructionFrames[Kind];
  else if (JobRequired == JOB_Demolish)
    frames = &TheMap->Art->DemolishFrames[Kind];
  if (!frames || frames->IsEmpty()) return nullptr;
  const int count = frames->GetSize();
  return (*frames)[std::clamp(static_cast<int>(JobProgress * static_cast<float>(count)), 0, count - 1)];
}

void Building::OnDraw(Canvas& canvas) {
  const uint32_t colour = IsHighlighted ? HighlightColour : 0xFFFFFFFFu;
  Bitmap* site = GetSiteImage();
  if (site) {
    canvas.DrawImage(site, colour, 0, 0);
  } else {
    // A kind whose animation frames are whole pictures draws a frame in
    // place of its picture.
    Bitmap* image = GetImage();
    const TownArt* art = TheMap ? TheMap->Art : nullptr;
    // Whole-picture frames are of the green season only.
    const bool green = TheMap && TheMap->DecorSetting != DECOR_Fall && TheMap->DecorSetting != DECOR_Snow;
    if (art && green && IsOperational() && Kind != BDK_AmusementPark) {
      const TownArt::Animation& animation = art->KindAnimations[Kind];
      if (animation.IsWholePicture)
        if (Bitmap* frame = FrameAt(animation, GetAnimationTime())) image = frame;
    }
    if (image) canvas.DrawImage(image, colour, 0, 0);
    if (art && IsOperational()) DrawAnimations(canvas, colour);
  }
  if (!IsPreview) {
    DrawMarks(canvas);
    DrawStatus(canvas);
  }
  if (!IsPreview || !Square || !TheMap) return;
  // The preview tints each footprint square: green where it may stand.
  for (MapSquare* square : GetFootprintSquares()) {
    RectF rect{square->Position.X - X, square->Position.Y - Y, MapSquare::Size, MapSquare::Size};
    TownArt::FillRect(canvas, TheMap->Art, rect, square->CanBuild ? 0x6000FF00u : 0x60FF0000u);
  }
}

void Building::DrawAnimations(Canvas& canvas, uint32_t colour) {
  const TownArt::Animation& animation = TheMap->Art->KindAnimations[Kind];
  if (!animation.IsWholePicture) DrawOver(canvas, FrameAt(animation, GetAnimationTime()), colour);
}

void Building::DrawReadyIndicator(Canvas& canvas, Bitmap* image, float fade) const {
  if (!image || fade <= 0) return;
  const float scale = fade >= 3 ? 1 : fade <= 2 ? fade : 4 - fade;
  const float width = static_cast<float>(image->GetWidth()), height = static_cast<float>(image->GetHeight());
  // Standing on the middle of the top edge of the hover rectangle.
  const float anchorX = InterfaceRect.X - X + InterfaceRect.Width / 2, anchorY = InterfaceRect.Y - Y;
  canvas.DrawImage(RectF{0, 0, width, height},
                   RectF{anchorX - width * scale / 2, anchorY - height * scale, width * scale, height * scale}, image,
                   WithAlpha(0xFFFFFFFFu, std::min(scale, 1.0f)));
}

void Building::DrawStatus(Canvas& canvas) const {
  const TownArt* art = TheMap ? TheMap->Art : nullptr;
  if (!art) return;
  const float left = InterfaceRect.X - X, top = InterfaceRect.Y - Y;
  const float right = left + InterfaceRect.Width, bottom = top + InterfaceRect.Height;
  // The bar sits low on the lot, where the bonus check and the signs over
  // the roof leave room.
  if (HasJob() && !jobDoSelf && !IsWaitingForVans() && art->ProgressBar[0] && art->ProgressBar[1]) {
    Bitmap* empty = art->ProgressBar[0];
    Bitmap* full = art->ProgressBar[1];
    const float width = static_cast<float>(empty->GetWidth()), height = static_cast<float>(empty->GetHeight());
    const float x = std::round((left + right - width) / 2), y = std::round(bottom - height - 6);
    const float progress = std::clamp(JobRequired == JOB_Demolish ? 1 - JobProgress : JobProgress, 0.0f, 1.0f);
    canvas.DrawImage(empty, 0xFFFFFFFFu, x, y);
    const float shown = std::round(width * progress);
    if (shown > 0) canvas.DrawImage(RectF{0, 0, shown, height}, RectF{x, y, shown, height}, full, 0xFFFFFFFFu);
  }
  Bitmap* icon = nullptr;
  if (IsBroken)
    icon = art->IconBroken;
  else if (isForSale)
    icon = art->IconForSale[IsRival ? 1 : 0];
  else if (!IsRival && NeedsRoad && Square && !IsConnected)
    icon = art->IconNoConnection;
  else if (IsWaitingForVans())
    icon = art->IconWaitingForVans;
  if (!icon) return;
  // A slow bob, so that the eye finds it.
  const float bob = std::round(2 * std::sin(GetAnimationTime() * 3));
  const float width = static_cast<float>(icon->GetWidth());
  canvas.DrawImage(icon, 0xFFFFFFFFu, std::round(right - width - 2), std::round(top + 2 + bob));
}

// ---- houses

void House::DrawMarks(Canvas& canvas) {
  if (!TheMap || !TheMap->Art) return;
  const TownArt& art = *TheMap->Art;
  const float centreX = InterfaceRect.X - X + InterfaceRect.Width / 2;
  const float top = InterfaceRect.Y - Y;
  if (BonusActive && art.BankCheck) {
    // In over its first second (shrinking from twice its size), out over
    // its last, bobbing three times a second.
    const float elapsed = BonusElapsed;
    const float alpha = std::min({1.0f, elapsed, BonusPeriod - elapsed});
    const float scale = elapsed < 1 ? 2 - elapsed : 1;
    const float bob = 7 * std::sin(elapsed * 3 * 2 * std::numbers::pi_v<float>);
    Bitmap* check = art.BankCheck;
    const float width = static_cast<float>(check->GetWidth()) * scale;
    const float height = static_cast<float>(check->GetHeight()) * scale;
    const float centreY = top + 4 + bob;
    canvas.DrawImage(RectF{0, 0, static_cast<float>(check->GetWidth()), static_cast<float>(check->GetHeight())},
                     RectF{centreX - width / 2, centreY - height / 2, width, height}, check,
                     WithAlpha(0xFFFFFFFFu, alpha));
    const Font* font = art.MoneyFont ? art.MoneyFont : art.DefaultFont;
    if (font)
      DrawCentred(canvas, font, centreX, centreY - height / 2 - static_cast<float>(font->Height) - 1,
                  FormatMoney(BonusAmount), WithAlpha(0xFFFFFFFFu, alpha));
  }
  const int percent = GetBonusBadgePercent();
  if (percent > 0 && IsOperational() && art.BonusBadge) {
    // Three steps side by side in the picture.
    Bitmap* badge = art.BonusBadge;
    const float size = static_cast<float>(badge->GetWidth()) / 3, height = static_cast<float>(badge->GetHeight());
    const float right = InterfaceRect.X - X + InterfaceRect.Width, bottom = top + InterfaceRect.Height;
    const float left = right - size - 2, badgeTop = bottom - height - 2;
    canvas.DrawImage(RectF{size * static_cast<float>(GetBonusBadgeStep(percent)), 0, size, height},
                     RectF{left, badgeTop, size, height}, badge, 0xFFFFFFFFu);
    if (const Font* font = art.DefaultFont) {
      const WideString text = Widen(Format("+%i%%", percent).CStr());
      DrawMapText(canvas, font, left - static_cast<float>(font->MeasureText(text)) - 1,
                  badgeTop + (height - static_cast<float>(font->Height)) / 2, text, 0xFFFFFFFFu);
    }
  }
}

// ---- the office

Point Office::GetFlagOffset(int look) {
  static constexpr Point Offsets[3] = {{72, 66}, {76, 25}, {77, -13}};
  return Offsets[std::clamp(look, 0, 2)];
}

void Office::DrawAnimations(Canvas& canvas, uint32_t colour) {
  // Three flags waving out of step: frames n, n + 5 and n + 10 of the loop.
  const int look = std::max(0, Level);
  Bitmap* const* frames = TheMap->Art->OfficeFlags[look == 0 ? 0 : 1];
  const Point offset = GetFlagOffset(look);
  const int frame = static_cast<int>(AnimationFrame);
  for (int flag = 0; flag < 3; ++flag)
    if (Bitmap* image = frames[(frame + 5 * flag) % 15])
      canvas.DrawImage(image, colour, static_cast<float>(offset.X + flag * FlagSpacing), static_cast<float>(offset.Y));
}

void Office::DrawMarks(Canvas& canvas) {
  if (!TheMap || !TheMap->Art) return;
  const TownArt& art = *TheMap->Art;
  const float left = InterfaceRect.X - X, top = InterfaceRect.Y - Y, bottom = top + InterfaceRect.Height;
  const int free = GetFreeVanCount();
  if (art.OfficeVanIcon && free > 0) {
    const float iconHeight = static_cast<float>(art.OfficeVanIcon->GetHeight());
    canvas.DrawImage(art.OfficeVanIcon, 0xFFFFFFFFu, left, bottom - iconHeight);
    if (const Font* font = art.DefaultFont) {
      const WideString text = Widen(Format("x%i", free).CStr());
      DrawMapText(canvas, font, left + static_cast<float>(art.OfficeVanIcon->GetWidth()) + 2,
                  bottom - (iconHeight + static_cast<float>(font->Height)) / 2, text, 0xFFFFFFFFu);
    }
  }
  DrawReadyIndicator(canvas, art.OfficeSpeedUpIndicator, IndicatorFade);
}

// ---- commercial buildings

void Commercial::DrawAnimations(Canvas& canvas, uint32_t colour) {
  const TownArt& art = *TheMap->Art;
  const float time = GetAnimationTime();
  switch (Kind) {
    case BDK_Shop:
      DrawOver(canvas, FrameAt(art.ShopClock, time), colour);
      if (Ability.AbilityShowing) {
        DrawOver(canvas, art.ShopSaleSign, colour);
        // The letters glow in a triangle wave of 250 steps a second.
        const int step = static_cast<int>(time * 250) % 510;
        const float glow = static_cast<float>(step < 255 ? step : 509 - step) / 255;
        DrawOver(canvas, art.ShopLettersGlow, WithAlpha(colour, glow));
      }
      break;
    case BDK_Dealership:
      DrawOver(canvas, FrameAt(art.DealershipCar, time), colour);
      DrawOver(canvas, FrameAt(art.DealershipFlags, time), colour);
      break;
    case BDK_AmusementPark: {
      // The rides turn while the festival runs, and stand still otherwise.
      const TownArt::Animation& rides = art.KindAnimations[Kind];
      const bool green = TheMap->DecorSetting != DECOR_Fall && TheMap->DecorSetting != DECOR_Snow;
      if (green && !rides.Frames.IsEmpty()) {
        const int frame = static_cast<int>(AnimationPhase * rides.FramesPerSecond / 4) % rides.Frames.GetSize();
        DrawOver(canvas, rides.Frames[frame], colour);
      }
      break;
    }
    case BDK_Cinema:
      if (Ability.AbilityShowing) DrawOver(canvas, art.CinemaPremiere[static_cast<int>(time * 8) % 3], colour);
      break;
    default: break;
  }
}

void Commercial::DrawMarks(Canvas& canvas) {
  if (TheMap && TheMap->Art) DrawReadyIndicator(canvas, TheMap->Art->AbilityReadyIndicator, IndicatorFade);
}

// ---- landmarks

void SpecialToConstruct::DrawAnimations(Canvas& canvas, uint32_t colour) {
  Building::DrawAnimations(canvas, colour);
  // The crowd's colours and the floodlights while a match is on.
  if (Kind == BDK_Stadium && Ability.AbilityShowing)
    DrawOver(canvas, TheMap->Art->StadiumMatch[static_cast<int>(GetAnimationTime() * 3) % 2], colour);
}

}  // namespace Corvanta
