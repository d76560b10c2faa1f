#pragma once
// ScreenEffect: the whole window washed in a colour that fades in (from
// clear to the colour) or out (from the colour to clear) over its duration.
// It stays over the window wherever the map is scrolled.

#include <cstdint>

#include "game/town/MapEffect.h"

namespace Corvanta {

class ScreenEffect : public MapEffect {
  TESSEL_DECLARE_CLASS(ScreenEffect)
public:
  enum Kind : int {
    FADE_In = 0,   // 0 to 1
    FADE_Out = 1,  // 1 to 0
  };

  ScreenEffect(Kind kind = FADE_Out, uint32_t colour = 0xFF000000u, float duration = 1);

  // 0..1 at the time.
  float GetOpacity(float time) const;

  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  Kind FadeKind;
  uint32_t Colour;
  float Duration;
};

}  // namespace Corvanta
