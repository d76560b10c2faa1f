#pragma once
// NewCitizenCar: the first inhabitant of a house that has just been built
// arrives by car. The car enters the town from a road on the map's edge
// (chosen at random among those with a road route to the house), drives
// the route to the house, stops at it, lets its passenger out for a few
// seconds and fades away. A town without a road on its edge sends nobody.
//
// The house is held through a link that reads null once it is deleted; a
// house taken off the map sends its car away (it fades where it is), and so
// does a road gone from under the car.

#include "game/town/EntityLink.h"
#include "game/town/MapListener.h"
#include "game/town/PathSearch.h"
#include "game/town/TownCar.h"

namespace Corvanta {

class Building;
class Pedestrian;

class NewCitizenCar : public TownCar, public MapListener {
  TESSEL_DECLARE_CLASS(NewCitizenCar)
public:
  static constexpr float FullSpeed = 3.0f;
  static constexpr float TurnSpeed = 2.0f;
  static constexpr float Acceleration = 4.0f;  // squares per second, per second
  // How far into the house's square the car drives before it stops.
  static constexpr float StopProgress = 0.3f;

  // Model 0 or 1, on its way to the house: it plans its route from the
  // map's edge at once.
  NewCitizenCar(int model, Building* house);
  ~NewCitizenCar() override;

  // Found a road from the map's edge to the house. Without one, the car
  // leaves the map as soon as it joins it.
  bool HasRoute() const { return !Path.IsEmpty(); }

  void OnAddedToMap(Map* map) override;
  void OnRemovedFromMap() override;
  void OnUpdate(float dt) override;
  void DigestState(StateDigest& digest) const override;
  void OnBuildingRemoved(MapEntity* entity) override;

  Building* GetHouse() const { return TheHouse.Get(); }
  Pedestrian* GetPassenger() const { return ThePassenger.Get(); }
  bool HasArrived() const { return IsStopped; }
  bool IsSentAway() const { return SentAway; }

  // ---- data
  SquareRoute Path;
  int PathIndex = 0;
  float ArrivalTimer = 0;
  float StandTime = 0;  // the passenger's stay, from its appearance
  bool PassengerOut = false;

protected:
  void EnterSquare() override;

private:
  bool PlanRoute();
  void SetTurnToNext();
  void LetPassengerOut();
  // The house or the road is gone: it fades where it is.
  void SendAway();

  EntityLink<Building> TheHouse;
  EntityLink<Pedestrian> ThePassenger;
  bool SentAway = false;
};

}  // namespace Corvanta
