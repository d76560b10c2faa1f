/*
 * Plays the explosion animation once: OnUpdate finishes it after every frame has had its time, and
 * OnDraw scales the current frame about the drawing's origin.
 */
#include "game/town/FxExplosion.h"

#include <algorithm>

#include "game/town/Map.h"
#include "game/town/TownArt.h"
#include "tessel/graphics/Canvas.h"

using namespace Tessel;

namespace Corvanta {

// Made by the traffic and the effects' starters, never by name.
TESSEL_IMPLEMENT_ABSTRACT_CLASS(FxExplosion, MapEffect);

FxExplosion::FxExplosion(float x, float y, float scale) : Scale(scale) { SetPosition(x, y); }

int FxExplosion::GetFrame(float time) {
  // At 24 frames per second, 0.5 s shows frame 12; the clamp keeps early or late times on the
  // first or last frame.
  return std::clamp(static_cast<int>(time * FramesPerSecond), 0, TownArt::ExplosionFrames - 1);
}

float FxExplosion::GetDuration() { return TownArt::ExplosionFrames / FramesPerSecond; }

void FxExplosion::OnUpdate(float dt) {
  MapEffect::OnUpdate(dt);
  if (Time >= GetDuration()) Finished = true;
}

void FxExplosion::OnDraw(Canvas& canvas) {
  // Once finished it draws nothing.
  if (!TheMap || !TheMap->Art || Finished) return;
  Bitmap* image = TheMap->Art->Explosion[GetFrame(Time)];
  if (!image) return;
  const float width = static_cast<float>(image->GetWidth()), height = static_cast<float>(image->GetHeight());
  // The whole image, scaled by Scale and centred on the origin.
  canvas.DrawImage(RectF{0, 0, width, height},
                   RectF{-width * Scale / 2, -height * Scale / 2, width * Scale, height * Scale}, image, 0xFFFFFFFFu);
}

}  // namespace Corvanta
