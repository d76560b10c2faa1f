#pragma once
// Helpers for the tests of the town's traffic: the game's traffic on the
// map, the entities of a class on it, and houses placed without a job.

#include <vector>

#include "game/town/GameTraffic.h"
#include "game/town/House.h"
#include "game/town/NewCitizenCar.h"
#include "game/town/Pedestrian.h"
#include "game/town/WanderCar.h"
#include "town/TownTestSupport.h"

namespace Testing {

class TrafficTest : public TownTest {
protected:
  // The traffic is the game's unless the test wants the map without one.
  void SetUp() override {
    TownTest::SetUp();
    if (WithTraffic) Corvanta::GameTraffic::Install(*map);
  }

  template <typename T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (Tessel::Widget* child = map->GetFirstChild(); child; child = child->GetNextSibling())
      if (auto* entity = dynamic_cast<T*>(child)) found.push_back(entity);
    for (Corvanta::MapEntity* traffic : map->TrafficEntities)
      if (auto* entity = dynamic_cast<T*>(traffic)) found.push_back(entity);
    return found;
  }
  Corvanta::House* PlaceHouse(int x, int y, Corvanta::BuildingKind kind = Corvanta::BDK_TwoStorey) {
    return static_cast<Corvanta::House*>(Place(kind, x, y));
  }
  // Frames of a sixtieth of a second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) map->Update(1.0f / 60);
  }

  bool WithTraffic = true;
};

}  // namespace Testing
