/*
 * Washes the window in a fading colour: OnUpdate finishes it after Duration, GetOpacity turns the
 * elapsed time into 0..1 up or down by the kind, and OnDraw scales the colour's own alpha by it.
 */
#include "game/town/ScreenEffect.h"

#include <algorithm>

#include "game/town/Map.h"
#include "game/town/TownArt.h"
#include "tessel/graphics/Canvas.h"

using namespace Tessel;

namespace Corvanta {

TESSEL_IMPLEMENT_CLASS(ScreenEffect, MapEffect);

ScreenEffect::ScreenEffect(Kind kind, uint32_t colour, float duration)
    : FadeKind(kind), Colour(colour), Duration(duration) {}

float ScreenEffect::GetOpacity(float time) const {
  // A zero duration is done at once; 0.25 s of 1 s fading out gives 0.75.
  float done = Duration > 0 ? std::clamp(time / Duration, 0.0f, 1.0f) : 1.0f;
  return FadeKind == FADE_In ? done : 1 - done;
}

void ScreenEffect::OnUpdate(float dt) {
  MapEffect::OnUpdate(dt);
  if (Time >= Duration) Finished = true;
}

void ScreenEffect::OnDraw(Canvas& canvas) {
  if (!TheMap || Finished) return;
  // The window's rectangle in map pixels.
  const RectF window{-TheMap->X, -TheMap->Y, TheMap->ViewSize.X, TheMap->ViewSize.Y};
  // The colour's alpha 0xFF at opacity 0.5 gives 127.
  const uint32_t alpha = static_cast<uint32_t>(GetOpacity(Time) * static_cast<float>(Colour >> 24));
  const uint32_t colour = alpha << 24 | (Colour & 0x00FFFFFFu);
  TownArt::FillRect(canvas, TheMap->Art, window, colour);
}

}  // namespace Corvanta
