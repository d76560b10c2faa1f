#include "game/town/GameTraffic.h"

#include "game/town/Map.h"
#include "game/town/NewCitizenCar.h"
#include "game/town/Pedestrian.h"
#include "game/town/WanderCar.h"
#include "tessel/Random.h"

namespace Corvanta {

GameTraffic& GameTraffic::Install(Map& map) {
  auto traffic = std::make_unique<GameTraffic>(map);
  GameTraffic& installed = *traffic;
  map.SetOwnedTraffic(std::move(traffic));
  return installed;
}

OwnedCar* GameTraffic::AddCar(Building* owner, int model) {
  auto* car = new WanderCar(model, owner);
  TheMap.AddEntity(car);
  car->Appear();
  return car;
}

void GameTraffic::SendNewCitizen(Building* house) {
  // A small car or a saloon, at equal odds.
  int model = Tessel::Rand() % 2;
  auto* car = new NewCitizenCar(model, house);
  // A town with no road in from its edge sends nobody.
  if (!car->HasRoute()) {
    delete car;
    return;
  }
  TheMap.AddEntity(car);
}

MapEntity* GameTraffic::CreatePedestrian(bool midSmile) { return new Pedestrian(&TheMap, midSmile); }

void GameTraffic::SendPedestrianAway(MapEntity* pedestrian) {
  if (auto* walker = dynamic_cast<Pedestrian*>(pedestrian)) walker->TellToLeave();
}

}  // namespace Corvanta
