#pragma once
// Fireworks: a celebration over an area of the map for a while: rockets
// that burst in three colours in turn (kind 0), bursts of confetti (kind 1)
// and balloons that rise and drift, red and blue in turn (kind 2). Each kind
// launches at its own rate (launches per second; 0 for none): its first
// launch comes within 0.3 s, then rockets follow every (0.2 + 0.3 r) / rate
// seconds and confetti and balloons every (0.5 + 0.5 r) / rate seconds, r
// drawn anew each time. Launches stop when the duration is over; the effect
// ends when the last burst has faded.

#include "game/town/MapEffect.h"
#include "tessel/Geometry.h"
#include "tessel/Random.h"

#include <vector>

namespace Corvanta {

class Fireworks : public MapEffect {
  TESSEL_DECLARE_CLASS(Fireworks)
public:
  enum LaunchKind : int { LAUNCH_Rocket = 0, LAUNCH_Confetti = 1, LAUNCH_Balloon = 2, NumLaunchKinds = 3 };
  static constexpr float RocketFramesPerSecond = 30;
  static constexpr float ConfettiFramesPerSecond = 30;
  static constexpr float BalloonLife = 3;
  static constexpr float BalloonRise = 50;  // pixels per second

  struct Burst {
    int Kind;
    int Variant;  // the rocket's colour 0..2, the balloon's 0..1
    float X, Y;   // map pixels
    float Age = 0;
  };

  // Over the area (map pixels) for the duration; seed: the effect's own
  // generator, so that it draws nothing from the game's.
  Fireworks(const Tessel::RectF& area, float duration, const float rates[NumLaunchKinds], uint32_t seed);

  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  // How long a burst of the kind shows.
  static float GetBurstLife(int kind);
  int GetLaunchCount(int kind) const { return Launches[kind]; }
  const std::vector<Burst>& GetBursts() const { return Bursts; }

  Tessel::RectF Area;
  float Duration;
  float Rates[NumLaunchKinds];

private:
  void Launch(int kind);
  float Next() { return static_cast<float>(Random.Next()) / Tessel::RandMax; }

  Tessel::RandomGenerator Random;
  float NextLaunch[NumLaunchKinds];
  int Launches[NumLaunchKinds] = {};
  std::vector<Burst> Bursts;
};

}  // namespace Corvanta
