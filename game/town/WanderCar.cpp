#include "game/town/WanderCar.h"

#include <algorithm>

#include "game/rules/Balance.h"
#include "game/town/Building.h"
#include "game/town/Dealership.h"
#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/StateDigest.h"
#include "game/town/VanManoeuvre.h"
#include "tessel/Exception.h"
#include "tessel/Random.h"

using namespace Tessel;

// Assertions that name NULL use TESSEL_ASSERT_AT directly: passed on through
// TESSEL_ASSERT the word would reach the text already expanded.

namespace Corvanta {

// Made by the traffic and the effects' starters, never by name.
TESSEL_IMPLEMENT_ABSTRACT_CLASS(WanderCar, TownCar);

namespace {

const Balance& Rules() { return Balance::Current(); }

// A car turns off into the places where people live, shop and work.
bool TakesCarsIn(const Building& building) {
  return (IsHouseKind(building.Kind) || IsCommercialKind(building.Kind)) && building.IsOperational();
}

bool TakesCarsIn(const MapEntity* entity) {
  const auto* building = dynamic_cast<const Building*>(entity);
  return building && TakesCarsIn(*building);
}

}  // namespace

WanderCar::WanderCar(int model, Building* owner) : TownCar(model) {
  TESSEL_ASSERT_AT(owner != NULL, __FILE__, __LINE__);
  Owner = owner;
}

WanderCar::~WanderCar() {
  // A car deleted while its owner still counts it leaves the owner's fleet.
  if (IsReleased()) return;
  Building* owner = Owner.Get();
  if (auto* house = dynamic_cast<House*>(owner))
    house->Cars.Forget(this);
  else if (auto* dealership = dynamic_cast<Dealership*>(owner))
    dealership->Taxis.Forget(this);
}

// ---- appearing

void WanderCar::Appear() {
  TESSEL_ASSERT_AT(Owner.Get() != NULL, __FILE__, __LINE__);
  TESSEL_ASSERT(!IsVisible());
  Array<RoadEntry> entries;
  for (int i = 0; i < TheMap->GetSquareCount(); ++i) {
    MapSquare& square = TheMap->GetSquareAt(i);
    if (!square.IsRoad) continue;
    for (int heading = 0; heading < 4; ++heading) {
      const MapSquare* next = TheMap->GetSquare(square.X + HeadingDX[heading], square.Y + HeadingDY[heading]);
      if (next && next->IsRoad) entries.Add(RoadEntry{&square, heading});
    }
  }
  if (entries.IsEmpty()) return;
  const RoadEntry& entry = entries[Rand() % entries.GetSize()];
  StartAt(*entry.Square, entry.Heading);
}

bool WanderCar::Reappear() {
  // A town's worth of entries at once: the array grows seldom.
  Array<RoadEntry> entries(256);
  CollectBorderEntries(*TheMap, entries);
  for (const Building* building : TheMap->Buildings)
    if (!building->IsBroken && TakesCarsIn(*building)) CollectBuildingEntries(*TheMap, *building, entries);
  if (entries.IsEmpty()) return false;
  const RoadEntry& entry = entries[Rand() % entries.GetSize()];
  StartAt(*entry.Square, entry.Heading);
  return true;
}

void WanderCar::StartAt(const MapSquare& square, int heading) {
  ColourDraw = static_cast<unsigned>(Rand());
  SquaresLeft = 10 + Rand() % 21;
  PlaceOn(square, heading, 0.3f);
  Leaving = false;
  RoadLost = false;
  SetVisible(true);
  ChooseTurn();
  Speed = Turn == TURN_Straight ? Rules().CivilianCarSpeedFull : Rules().CivilianCarSpeedSlow;
}

// ---- the owner

void WanderCar::Release() {
  Owner = nullptr;
  Released = true;
  if (!IsVisible() && TheMap) TheMap->RemoveEntity(this);
}

void WanderCar::Restart() {
  Hide();
  RespawnTimer = 0;
  Opacity = 0;
  if (TheMap && Owner.Get()) Appear();
}

bool WanderCar::CheckOwner() {
  if (!Released && Owner.WasLost()) Released = true;
  return !Released;
}

// ---- driving

void WanderCar::OnUpdate(float dt) {
  if (!IsOnMap()) return;
  if (!IsVisible()) {
    // Its wait is over (the map counts it down). A car whose owner has
    // gone has no reason to come back: it leaves now, at the end of its
    // wait (a released one left at once).
    if (!CheckOwner()) {
      TheMap->RemoveEntity(this);
      return;
    }
    Reappear();
    return;
  }
  const Balance& rules = Rules();
  if (Leaving) {
    Opacity -= RoadLost ? 3 * dt : dt;
    if (Opacity < 0) {
      Opacity = 0;
      if (!CheckOwner()) {
        TheMap->RemoveEntity(this);
        return;
      }
      Hide();
      RespawnTimer = RandRange(rules.CivilianCarRespawnDelay.Min, rules.CivilianCarRespawnDelay.Max);
      return;
    }
    // It fades where the road went from under it.
    if (RoadLost) return;
  } else {
    Opacity = std::min(1.0f, Opacity + dt);
    // Off the grid no place matches one remembered.
    const MapSquare* square = TheMap->GetSquare(SquareX, SquareY);
    const int place = square ? SquareX + SquareY * TheMap->Columns : -1;
    if (!OnRoad.Holds(TheMap->RoadGeneration, place)) {
      if (!square || !square->IsRoad) {
        Leaving = true;
        RoadLost = true;
        return;
      }
      OnRoad.Remember(TheMap->RoadGeneration, place);
    }
  }
  const float change = dt * (rules.CivilianCarSpeedFull - rules.CivilianCarSpeedSlow) * 4;
  if (Turn == TURN_Straight)
    Speed = std::min(rules.CivilianCarSpeedFull, Speed + change);
  else
    Speed = std::max(rules.CivilianCarSpeedSlow, Speed - change);
  Drive(dt * Speed);
}

void WanderCar::EnterSquare() {
  // A car on its way out drives on without looking.
  if (Leaving) return;
  // The road ahead went while the car was on its way to it.
  const MapSquare* square = GetCurrentSquare();
  if (!square || !square->IsRoad) {
    Leaving = true;
    RoadLost = true;
    IsStopped = true;
    return;
  }
  --SquaresLeft;
  ChooseTurn();
}

void WanderCar::ChooseTurn() {
  Turn = TURN_Straight;
  if (SquaresLeft < 0) {
    // Time to turn off: into a house or shop on the right, or off the map.
    const MapSquare* right = GetNeighbour(Heading + 3);
    if (right && TakesCarsIn(right->Entity)) {
      Turn = TURN_Right;
      StartLeaving();
      return;
    }
    if (!GetNeighbour(Heading)) {
      StartLeaving();
      return;
    }
  }
  const bool ahead = IsRoadAt(Heading), left = IsRoadAt(Heading + 1), right = IsRoadAt(Heading + 3);
  auto eitherSide = [&] { return left && right ? (Rand() % 2 == 0 ? TURN_Left : TURN_Right) : left ? TURN_Left : TURN_Right; };
  if (ahead) {
    if (!left && !right) return;
    if (RandUnit() < 0.5f) return;
    Turn = eitherSide();
  } else if (left || right) {
    Turn = eitherSide();
  } else {
    Turn = TURN_Back;
    // A road of one square: nowhere to go.
    if (!IsRoadAt(Heading + 2)) StartLeaving();
  }
}

void WanderCar::StartLeaving() {
  Leaving = true;
  RoadLost = false;
}

void WanderCar::Hide() {
  SetVisible(false);
  Leaving = false;
  RoadLost = false;
}

void WanderCar::DigestState(StateDigest& digest) const {
  DigestCar(digest);
  digest.AddEntity(Owner.Get());
  digest.Add(IsReleased());
  digest.Add(SquaresLeft);
  digest.Add(Leaving);
  digest.Add(RoadLost);
  digest.Add(RespawnTimer);
}

// ---- where cars come from

void CollectBorderEntries(Map& map, Array<RoadEntry>& entries) {
  auto add = [&](int x, int y, int heading) {
    MapSquare* square = map.GetSquare(x, y);
    if (square && square->IsRoad) entries.Add(RoadEntry{square, heading});
  };
  const int lastRow = map.Rows - 1, lastColumn = map.Columns - 1;
  for (int x = 0; x <= lastColumn; ++x) {
    add(x, 0, 3);
    add(x, lastRow, 1);
  }
  for (int y = 1; y < lastRow; ++y) {
    add(0, y, 0);
    add(lastColumn, y, 2);
  }
}

void CollectBuildingEntries(Map& map, const Building& building, Array<RoadEntry>& entries) {
  if (!building.Square) return;
  auto add = [&](int x, int y, int heading) {
    MapSquare* square = map.GetSquare(x, y);
    if (square && square->IsRoad) entries.Add(RoadEntry{square, heading});
  };
  const int x = building.Square->X, y = building.Square->Y;
  for (int i = 0; i < building.Width; ++i) add(x + i, y - 1, 0);
  for (int i = 0; i < building.Width; ++i) add(x + i, y + building.Height, 2);
  for (int j = 0; j < building.Height; ++j) add(x - 1, y + j, 1);
  for (int j = 0; j < building.Height; ++j) add(x + building.Width, y + j, 3);
}

}  // namespace Corvanta
