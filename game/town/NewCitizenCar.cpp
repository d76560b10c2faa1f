#include "game/town/NewCitizenCar.h"

#include <algorithm>

#include "game/town/Building.h"
#include "game/town/Map.h"
#include "game/town/Pedestrian.h"
#include "game/town/StateDigest.h"
#include "game/town/VanManoeuvre.h"
#include "game/town/WanderCar.h"
#include "tessel/Exception.h"
#include "tessel/Random.h"

using namespace Tessel;

// Assertions that name NULL use TESSEL_ASSERT_AT directly: passed on through
// TESSEL_ASSERT the word would reach the text already expanded.

namespace Corvanta {

// Made by the traffic and the effects' starters, never by name.
TESSEL_IMPLEMENT_ABSTRACT_CLASS(NewCitizenCar, TownCar);

namespace {

// Where the passenger stands beside the car, by the car's heading.
constexpr float PassengerOffsets[4][2] = {{-2, -10}, {-14, 11}, {4, 16}, {18, -7}};
constexpr float FadeRate = 5;  // opacity per second once the passenger has gone in

}  // namespace

NewCitizenCar::NewCitizenCar(int model, Building* house) : TownCar(model) {
  Building* owner = house;
  TESSEL_ASSERT_AT(owner != NULL, __FILE__, __LINE__);
  TheHouse = house;
  TheMap = house->TheMap;
  if (!TheMap || !PlanRoute()) return;
  ColourDraw = static_cast<unsigned>(Rand());
  Opacity = 1;
  Speed = FullSpeed;
}

NewCitizenCar::~NewCitizenCar() {
  if (TheMap) TheMap->RemoveListener(this);
}

void NewCitizenCar::OnAddedToMap(Map* map) {
  TownCar::OnAddedToMap(map);
  map->AddListener(this);
  // A car without a route is never seen: it leaves the map at once.
  if (!HasRoute()) {
    map->RemoveEntity(this);
    return;
  }
  SetVisible(true);
}

void NewCitizenCar::OnRemovedFromMap() {
  TheMap->RemoveListener(this);
  // Its passenger goes with it.
  if (Pedestrian* passenger = ThePassenger.Get())
    TheMap->RemoveEntity(passenger);
  ThePassenger = nullptr;
}

bool NewCitizenCar::PlanRoute() {
  Building* house = TheHouse.Get();
  if (!house || !house->Square) return false;
  Array<RoadEntry> entries;
  CollectBorderEntries(*TheMap, entries);
  // Each place but the last swaps with one after it.
  for (int i = 0; i + 1 < entries.GetSize(); ++i) {
    int other = i + 1 + Rand() % (entries.GetSize() - i - 1);
    std::swap(entries[i], entries[other]);
  }
  for (const RoadEntry& entry : entries) {
    if (!TheMap->FindRoute(entry.Square, house, Path) || Path.GetSize() < 2) continue;
    PlaceOn(*entry.Square, entry.Heading, 0.3f);
    PathIndex = 0;
    SetTurnToNext();
    return true;
  }
  Path.Clear();
  return false;
}

void NewCitizenCar::SetTurnToNext() {
  Turn = GetTurn(Heading, GetStepDirection(*Path[PathIndex], *Path[PathIndex + 1]));
}

void NewCitizenCar::EnterSquare() {
  ++PathIndex;
  const MapSquare* square = GetCurrentSquare();
  if (PathIndex < Path.GetSize() - 1 && (!square || !square->IsRoad)) {
    // The road ahead went while the car was on its way to it.
    IsStopped = true;
    SendAway();
    return;
  }
  if (PathIndex >= Path.GetSize() - 1) {
    // At the house: it pulls in and stops.
    PathIndex = Path.GetSize() - 1;
    IsStopped = true;
    Progress = std::min(Progress, StopProgress);
    return;
  }
  SetTurnToNext();
}

void NewCitizenCar::OnUpdate(float dt) {
  if (!IsOnMap()) return;
  if (!SentAway && !TheHouse.Get()) SendAway();
  if (SentAway) {
    Opacity -= 3 * dt;
    if (Opacity <= 0) TheMap->RemoveEntity(this);
    return;
  }
  if (!IsStopped) {
    const MapSquare* square = GetCurrentSquare();
    if (!square || !square->IsRoad) {
      SendAway();
      return;
    }
    if (Turn == TURN_Straight)
      Speed = std::min(FullSpeed, Speed + Acceleration * dt);
    else
      Speed = std::max(TurnSpeed, Speed - Acceleration * dt);
    Drive(dt * Speed);
  } else {
    if (Progress < StopProgress) Progress = std::min(StopProgress, Progress + dt * Speed);
    ArrivalTimer += dt;
    if (!PassengerOut && ArrivalTimer >= 1.0f) LetPassengerOut();
    if (PassengerOut && ArrivalTimer >= StandTime + 2) {
      Opacity -= FadeRate * dt;
      if (Opacity <= 0) {
        Opacity = 0;
        TheMap->RemoveEntity(this);
        return;
      }
    }
  }
}

void NewCitizenCar::LetPassengerOut() {
  PassengerOut = true;
  ArrivalTimer = 2;
  StandTime = RandRange(4, 11);
  const bool thumbsUp = Rand() % 2 == 0;
  const float* offset = PassengerOffsets[Heading & 3];
  const Vector2 centre = GetCentre();
  Pedestrian* passenger =
      Pedestrian::MakePassenger(TheMap, centre.X + offset[0], centre.Y + offset[1], StandTime - 1, thumbsUp);
  ThePassenger = passenger;
  TheMap->AddEntity(passenger);
}

void NewCitizenCar::SendAway() {
  SentAway = true;
  if (Pedestrian* passenger = ThePassenger.Get()) passenger->Life = std::min(passenger->Life, 0.0f);
}

void NewCitizenCar::OnBuildingRemoved(MapEntity* entity) {
  if (entity && entity == TheHouse.Get()) SendAway();
}

void NewCitizenCar::DigestState(StateDigest& digest) const {
  DigestCar(digest);
  digest.AddEntity(TheHouse.Get());
  digest.Add(Path.GetSize());
  digest.Add(PathIndex);
  digest.Add(ArrivalTimer);
  digest.Add(StandTime);
  digest.Add(PassengerOut);
  digest.Add(SentAway);
}

}  // namespace Corvanta
