#pragma once
// PopupDollar: the dollar that pops up over a building when money comes in
// (a pay day, a sale, a collected check, an ability's round). On a
// 1.3-second timeline it grows to 1.6 times its size along a quarter sine
// in the first 0.2 s, settles back by 0.3 s, rises 40 pixels from 0.5 s on
// (over 0.8 s), fades out from 0.9 s (over 0.4 s) and is gone at 1.3 s.

#include "game/town/MapEffect.h"

namespace Corvanta {

class PopupDollar : public MapEffect {
  TESSEL_DECLARE_CLASS(PopupDollar)
public:
  static constexpr float Duration = 1.3f;

  // Centred on the map pixel.
  PopupDollar(Map* map, float x, float y);

  static float GetScale(float time);
  static float GetRise(float time);  // pixels up
  static float GetAlpha(float time);

  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
};

}  // namespace Corvanta
