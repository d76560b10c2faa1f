/*
 * Draws the money dollar over its point: after the base update OnUpdate marks it finished once
 * Time reaches Duration, and OnDraw scales, raises and fades the art's dollar by the three
 * timeline functions of Time.
 */
#include "game/town/PopupDollar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/town/Map.h"
#include "game/town/TownArt.h"
#include "tessel/graphics/Canvas.h"

using namespace Tessel;

namespace Corvanta {

// Made by the traffic and the effects' starters, never by name.
TESSEL_IMPLEMENT_ABSTRACT_CLASS(PopupDollar, MapEffect);

PopupDollar::PopupDollar(Map* map, float x, float y) {
  TheMap = map;
  SetPosition(x, y);
}

float PopupDollar::GetScale(float time) {
  // At 0.1 s: 1 + 0.6 x sin(pi / 4) = 1.42.
  if (time < 0.2f) return 1 + 0.6f * std::sin(time / 0.2f * std::numbers::pi_v<float> / 2);
  // Linear back down: 1.3 at 0.25 s.
  if (time < 0.3f) return 1.6f - 0.6f * (time - 0.2f) / 0.1f;
  return 1;
}

// Halfway at 0.9 s: 20 pixels.
float PopupDollar::GetRise(float time) { return 40 * std::clamp((time - 0.5f) / 0.8f, 0.0f, 1.0f); }

// At 1.1 s: alpha 0.5.
float PopupDollar::GetAlpha(float time) { return 1 - std::clamp((time - 0.9f) / 0.4f, 0.0f, 1.0f); }

void PopupDollar::OnUpdate(float dt) {
  MapEffect::OnUpdate(dt);
  if (Time >= Duration) Finished = true;
}

void PopupDollar::OnDraw(Canvas& canvas) {
  Bitmap* image = TheMap && TheMap->Art ? TheMap->Art->Dollar : nullptr;
  // Nothing is drawn without the art or once finished.
  if (!image || Finished) return;
  const float scale = GetScale(Time);
  const float width = static_cast<float>(image->GetWidth()) * scale;
  const float height = static_cast<float>(image->GetHeight()) * scale;
  const uint32_t alpha = static_cast<uint32_t>(GetAlpha(Time) * 255);
  canvas.DrawImage(RectF{0, 0, static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight())},
                   RectF{-width / 2, -height / 2 - GetRise(Time), width, height}, image, alpha << 24 | 0x00FFFFFFu);
}

}  // namespace Corvanta
