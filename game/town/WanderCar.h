#pragma once
// WanderCar: a car of a house (models 0..3) or a taxi of a dealership
// (model 4). It appears somewhere on the roads, wanders along them turning
// at random, and after 10 to 30 squares looks for a place to turn off: a
// house or shop on its right, which it drives into, or the edge of the map,
// which it drives off. It then fades out, waits, and comes back from the
// map's edge or out of a building. It earns nothing and costs nothing: the
// town merely looks lived in.
//
// The owner holds the car through its fleet (CarFleet) and lets it go with
// Release: a car on the road finishes its drive and leaves the map, a
// hidden one leaves at once. The car holds its owner through a link that
// reads null once the building is deleted, so a car never reaches a
// building that is gone.

#include "game/town/EntityLink.h"
#include "game/town/MapSquare.h"
#include "game/town/TownCar.h"
#include "game/town/TownTraffic.h"
#include "tessel/Array.h"

namespace Corvanta {

class Building;
class Map;

class WanderCar : public TownCar, public OwnedCar {
  TESSEL_DECLARE_CLASS(WanderCar)
public:
  // Hidden until its owner makes it appear.
  WanderCar(int model, Building* owner);
  ~WanderCar() override;

  // The first appearance, on any road square that continues in the
  // heading; without one the car stays hidden and tries again later.
  void Appear();
  // A hidden car comes back: from a road square on the map's edge or beside
  // a working house or commercial building; without one it tries again on
  // the next update.
  bool Reappear();

  // ---- OwnedCar
  int GetModel() const override { return Model; }
  void Release() override;
  void Restart() override;

  // ---- entity
  void OnUpdate(float dt) override;
  void DigestState(StateDigest& digest) const override;

  Building* GetOwner() const { return Owner.Get(); }
  bool IsReleased() const { return Released || Owner.WasLost(); }

  // ---- data
  int SquaresLeft = 0;
  bool Leaving = false;
  bool RoadLost = false;

protected:
  void EnterSquare() override;
  // The turn on the square it has entered: at random among the roads
  // ahead and aside, back at a dead end, off the map or into a building on
  // its right once its squares are driven.
  void ChooseTurn();

private:
  // Sets out from the square in the heading: colour, squares to drive,
  // the first turn and the speed for it.
  void StartAt(const MapSquare& square, int heading);
  void StartLeaving();
  void Hide();
  // The owner went away without a word (deleted): as if released. True
  // while the car still has its owner.
  bool CheckOwner();

  EntityLink<Building> Owner;
  bool Released = false;
  RoadCheck OnRoad;
};

// A road square and the heading a car sets out in from it.
struct RoadEntry {
  MapSquare* Square;
  int Heading;
};

// The road squares on the map's edge, heading into the map: the top row
// heading south and the bottom row heading north, column by column (the top
// square first), then the left column heading east and the right one
// heading west for the rows between, row by row (the left square first).
void CollectBorderEntries(Map& map, Tessel::Array<RoadEntry>& entries);
// The road squares beside a building's footprint, heading away along its
// side: above it east, below it west, left of it north, right of it south.
void CollectBuildingEntries(Map& map, const Building& building, Tessel::Array<RoadEntry>& entries);

}  // namespace Corvanta
