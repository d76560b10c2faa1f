#pragma once
// BridgeDeck: the finished bridge's roadway, drawn over the road squares of
// the bridge's row and under the cars and pedestrians that cross it; the
// bridge's own picture comes after them, its deck open and its parapets
// framing the traffic. The mouse falls through it to the bridge.

#include "game/town/MapEntity.h"

namespace Tessel {
class Bitmap;
}

namespace Corvanta {

class Building;

class BridgeDeck : public MapEntity {
public:
  // Where the bridge's picture is; drawn before anything that stands on the
  // bridge's row.
  explicit BridgeDeck(const Building& bridge);

  void OnDraw(Tessel::Canvas& canvas) override;

  // The deck's picture, of the bridge picture's size; none draws nothing.
  Tessel::Bitmap* Image = nullptr;
};

}  // namespace Corvanta
