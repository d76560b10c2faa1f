#pragma once
// MapEffect: a short decoration of an event on the map (the rising dollar,
// fireworks, the demolition's blast, a fade over the screen). Effects live
// in the map's overlay, above every entity; they advance with the map's
// time (not while the game is paused) and the overlay removes each one when
// it says it has finished.
//
// Effects never touch the simulation, and what chance there is in them
// (where a rocket bursts) comes from a generator of their own: a drawn run,
// which has them, and a headless one, which has none, draw the same numbers
// from the game's generator.

#include "game/town/MapEntity.h"

namespace Corvanta {

class MapEffect : public MapEntity {
  TESSEL_DECLARE_CLASS(MapEffect)
public:
  MapEffect() { IsHitTestable = false; }
  bool IsFinished() const { return Finished; }
  // Seconds since it started.
  float GetTime() const { return Time; }

  void OnUpdate(float dt) override { Time += dt; }

protected:
  float Time = 0;
  bool Finished = false;
};

}  // namespace Corvanta
