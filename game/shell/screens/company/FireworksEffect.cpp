/*
 * Draws fireworks as short-lived bursts scattered over a rectangle. Start sets the area and
 * duration. Each OnUpdate ages the bursts, drops finished ones and spawns new ones at jittered
 * intervals while time remains. OnDraw picks each burst's frame image from its age. Once nothing
 * is left, the effect removes itself from its parent.
 */
#include "game/shell/screens/company/FireworksEffect.h"

#include <algorithm>

#include "game/shell/Resources.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

namespace Corvanta {

namespace {

const char* const Colours[] = {"Purple", "Red", "Yellow"};

}  // namespace

FireworksEffect::FireworksEffect() : Random(12345) {
  SetRect(0, 0, 1024, 768);
  IsHitTestable = false;    // the mouse goes through to what lies below
  IsOwnedByParent = false;  // its celebration keeps it
}

void FireworksEffect::Start(const RectF& area, float seconds) {
  Area = area;
  TimeLeft = seconds;
  NextBurst = 0;
}

void FireworksEffect::OnUpdate(float dt) {
  for (Burst& burst : Bursts) burst.Time += dt;
  // A burst is finished once its age reaches NumFrames / FramesPerSecond, which is one second with
  // 30 frames at 30 per second.
  std::erase_if(Bursts, [](const Burst& burst) { return burst.Time * FramesPerSecond >= NumFrames; });
  if (TimeLeft > 0) {
    TimeLeft -= dt;
    NextBurst -= dt;
    // A long frame can spawn several bursts, so the rate holds; the TimeLeft check stops spawning
    // once the time has run out.
    while (NextBurst <= 0 && TimeLeft > 0) {
      auto unit = [&] { return static_cast<float>(Random.Next()) / RandMax; };
      Bursts.push_back(Burst{Area.X + unit() * Area.Width, Area.Y + unit() * Area.Height, Random.Next() % 3, 0});
      // The gap is jittered between 0.18 s and 0.42 s (0.3 × 0.6 to 0.3 × 1.4), 0.3 s on average.
      NextBurst += BurstInterval * (0.6f + 0.8f * unit());
    }
  }
  // Removal waits for the last bursts to finish playing, not just for TimeLeft to reach zero.
  if (!IsRunning())
    if (WidgetContainer* parent = GetParent()) parent->RemoveChild(this);
}

void FireworksEffect::OnDraw(Canvas& canvas) {
  for (const Burst& burst : Bursts) {
    // The clamp keeps a burst whose age has just reached one second on its last image.
    int frame = std::min(NumFrames - 1, static_cast<int>(burst.Time * FramesPerSecond));
    Bitmap* image = Resources.Image(Format("images/Effects/Fireworks/%s/%02i", Colours[burst.Colour], frame));
    if (!image) continue;
    canvas.DrawImage(image, burst.X - static_cast<float>(image->GetWidth()) / 2,
                     burst.Y - static_cast<float>(image->GetHeight()) / 2);
  }
}

}  // namespace Corvanta
