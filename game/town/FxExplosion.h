#pragma once
// FxExplosion: the blast of a demolition, its animation played once at a
// map pixel and a scale (a wide building blows up bigger).

#include "game/town/MapEffect.h"

namespace Corvanta {

class FxExplosion : public MapEffect {
  TESSEL_DECLARE_CLASS(FxExplosion)
public:
  static constexpr float FramesPerSecond = 24;

  FxExplosion(float x, float y, float scale);

  // The frame at the time; the last one ends it.
  static int GetFrame(float time);
  static float GetDuration();

  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  float Scale;
};

}  // namespace Corvanta
