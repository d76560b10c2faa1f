#pragma once
// FireworksEffect: bursts of fireworks over a rectangle for some seconds,
// laid over whatever celebrates (a purchase in the office, a new company
// name, a trophy). Each burst is one colour's 30 frames at 30 per second at
// a random spot; new bursts start while the time lasts, the last ones play
// to their end, then the effect leaves its parent. It has its own random
// generator: a celebration during a level must not move the town's sequence.

#include <vector>

#include "tessel/Random.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class FireworksEffect : public Tessel::Widget {
public:
  static constexpr int NumFrames = 30;
  static constexpr float FramesPerSecond = 30;
  static constexpr float BurstInterval = 0.3f;

  FireworksEffect();

  // Starts (again) over the rectangle for the seconds; the owner adds it to a parent.
  void Start(const Tessel::RectF& area, float seconds);
  bool IsRunning() const { return TimeLeft > 0 || !Bursts.empty(); }
  int GetBurstCount() const { return static_cast<int>(Bursts.size()); }

  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  Tessel::Widget* HitTest(float x, float y) override { return nullptr; }

private:
  struct Burst {
    float X, Y;
    int Colour;
    float Time;
  };
  Tessel::RectF Area;
  float TimeLeft = 0;
  float NextBurst = 0;
  std::vector<Burst> Bursts;
  Tessel::RandomGenerator Random;
};

}  // namespace Corvanta
