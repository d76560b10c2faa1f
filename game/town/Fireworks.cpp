/*
 * Runs the celebration frame by frame: OnUpdate ages and drops bursts, then launches each kind
 * whose time has come within the duration; OnDraw picks each burst's picture by its kind and age.
 */
#include "game/town/Fireworks.h"

#include <algorithm>
#include <cmath>

#include "game/town/BuildingSounds.h"
#include "game/town/Map.h"
#include "game/town/MapPresenter.h"
#include "game/town/TownArt.h"
#include "tessel/graphics/Canvas.h"

using namespace Tessel;

namespace Corvanta {

// Made by the traffic and the effects' starters, never by name.
TESSEL_IMPLEMENT_ABSTRACT_CLASS(Fireworks, MapEffect);

Fireworks::Fireworks(const RectF& area, float duration, const float rates[NumLaunchKinds], uint32_t seed)
    : Area(area), Duration(duration), Random(seed) {
  for (int kind = 0; kind < NumLaunchKinds; ++kind) {
    Rates[kind] = rates[kind];
    // Each kind's first launch falls within 0..0.3 s, drawn in kind order from the effect's own
    // generator.
    NextLaunch[kind] = 0.3f * Next();
  }
}

// Rockets and confetti last as long as their animation plays at 30 frames a second.
float Fireworks::GetBurstLife(int kind) {
  switch (kind) {
    case LAUNCH_Rocket: return TownArt::FireworkFrames / RocketFramesPerSecond;
    case LAUNCH_Confetti: return TownArt::ConfettiFrames / ConfettiFramesPerSecond;
    default: return BalloonLife;
  }
}

void Fireworks::Launch(int kind) {
  Burst burst;
  burst.Kind = kind;
  // Rockets cycle through their colours, balloons alternate.
  burst.Variant = kind == LAUNCH_Rocket ? Launches[kind] % 3 : kind == LAUNCH_Balloon ? Launches[kind] % 2 : 0;
  // Next gives 0..1, so a burst may start anywhere across the area's width.
  burst.X = Area.X + Area.Width * Next();
  // Rockets burst high over the area, confetti over its middle, balloons
  // rise from its lower part.
  const float height = kind == LAUNCH_Rocket ? 0.1f + 0.3f * Next() : kind == LAUNCH_Confetti ? 0.3f + 0.3f * Next()
                                                                                               : 0.6f + 0.3f * Next();
  burst.Y = Area.Y + Area.Height * height;
  Bursts.push_back(burst);
  // Counted after the variant is picked, so the first rocket takes colour 0 and the first balloon
  // variant 0.
  ++Launches[kind];
  if (kind == LAUNCH_Rocket && TheMap) TheMap->GetPresenter().PlaySound(TownSounds::FireworkLaunch);
}

void Fireworks::OnUpdate(float dt) {
  MapEffect::OnUpdate(dt);
  for (Burst& burst : Bursts) burst.Age += dt;
  Bursts.erase(std::remove_if(Bursts.begin(), Bursts.end(),
                              [](const Burst& burst) { return burst.Age >= GetBurstLife(burst.Kind); }),
               Bursts.end());
  if (Time <= Duration) {
    for (int kind = 0; kind < NumLaunchKinds; ++kind) {
      // A rate of 0 or below never launches and is never divided by.
      if (Rates[kind] <= 0) continue;
      // A long frame may owe several launches; each moves the next time on. At rate 2 with r =
      // 0.4, the next rocket comes (0.2 + 0.12) / 2 = 0.16 s later.
      while (NextLaunch[kind] <= Time && NextLaunch[kind] <= Duration) {
        Launch(kind);
        const float spread = kind == LAUNCH_Rocket ? 0.2f + 0.3f * Next() : 0.5f + 0.5f * Next();
        NextLaunch[kind] += spread / Rates[kind];
      }
    }
  }
  // Finished only when no burst is left, so the last ones play out after the duration.
  if (Time > Duration && Bursts.empty()) Finished = true;
}

void Fireworks::OnDraw(Canvas& canvas) {
  if (!TheMap || !TheMap->Art) return;
  const TownArt& art = *TheMap->Art;
  for (const Burst& burst : Bursts) {
    Bitmap* image = nullptr;
    float x = burst.X, y = burst.Y;
    uint32_t alpha = 255;
    switch (burst.Kind) {
      case LAUNCH_Rocket:
        image = art.Fireworks[burst.Variant][std::min(TownArt::FireworkFrames - 1,
                                                      static_cast<int>(burst.Age * RocketFramesPerSecond))];
        break;
      case LAUNCH_Confetti:
        image = art.Confetti[std::min(TownArt::ConfettiFrames - 1, static_cast<int>(burst.Age * ConfettiFramesPerSecond))];
        break;
      default: {
        image = art.Balloons[burst.Variant];
        // Up and swaying, fading over its last second.
        y -= BalloonRise * burst.Age;
        x += 4 * std::sin(burst.Age * 3 + burst.X);
        const float left = BalloonLife - burst.Age;
        // A balloon with 0.5 s left draws at alpha 127; with 1 s or more left it is opaque.
        alpha = static_cast<uint32_t>(std::clamp(left, 0.0f, 1.0f) * 255);
        break;
      }
    }
    if (!image) continue;
    const float width = static_cast<float>(image->GetWidth()), height = static_cast<float>(image->GetHeight());
    // Centred on its point, with a white tint and the alpha in the top byte.
    canvas.DrawImage(image, alpha << 24 | 0x00FFFFFFu, x - width / 2, y - height / 2);
  }
}

}  // namespace Corvanta
