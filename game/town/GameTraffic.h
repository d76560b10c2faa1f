#pragma once
// GameTraffic: the town's traffic as the game runs it: the houses' cars and
// the dealerships' taxis wander the roads (WanderCar), every new house gets
// its first inhabitant by car (NewCitizenCar), and pedestrians walk the
// pavements (Pedestrian). The map owns it once installed:
//
//   GameTraffic::Install(*map);   // before the level is loaded
//
// Everything it decides draws from the game's generator, as the rest of
// the town does, so a headless run with traffic installed and a drawn one
// end in the same state; a run without traffic draws fewer numbers and
// goes another way.

#include "game/town/TownTraffic.h"

namespace Corvanta {

class Map;

class GameTraffic : public TownTraffic {
public:
  explicit GameTraffic(Map& map) : TheMap(map) {}
  // A traffic owned by the map, in use from now on.
  static GameTraffic& Install(Map& map);

  OwnedCar* AddCar(Building* owner, int model) override;
  void SendNewCitizen(Building* house) override;
  MapEntity* CreatePedestrian(bool midSmile) override;
  void SendPedestrianAway(MapEntity* pedestrian) override;

private:
  Map& TheMap;
};

}  // namespace Corvanta
