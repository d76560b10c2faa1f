// A long, random game of building, demolishing and cutting roads with the
// traffic running: no car, new citizen or pedestrian ever points at what is
// gone, strays off its road or pavement, or outlives its reason to be there.
// Run under the sanitizers, it also shows that nothing is used after it is
// deleted.

#include "game/town/Dealership.h"
#include "town/TrafficTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

class TrafficSoak : public TrafficTest {
protected:
  bool IsOnMap(const Building* building) const { return building && map->Buildings.IndexOf(const_cast<Building*>(building)) >= 0; }

  void CheckTraffic(int frame) {
    for (WanderCar* car : All<WanderCar>()) {
      Building* owner = car->GetOwner();
      ASSERT_TRUE(!owner || IsOnMap(owner)) << frame;
      ASSERT_TRUE(owner || car->IsReleased()) << frame;
      if (!car->IsVisible()) {
        ASSERT_NE(owner, nullptr) << "a hidden car without owner stays, frame " << frame;
        continue;
      }
      if (car->Leaving) continue;
      const MapSquare* square = car->GetCurrentSquare();
      ASSERT_TRUE(square && square->IsRoad) << frame;
    }
    for (NewCitizenCar* car : All<NewCitizenCar>()) {
      Building* house = car->GetHouse();
      ASSERT_TRUE(!house || IsOnMap(house)) << frame;
      if (!house) ASSERT_TRUE(car->IsSentAway()) << frame;
    }
    for (Pedestrian* walker : All<Pedestrian>()) {
      if (walker->IsPassenger() || !walker->IsVisible() || walker->Leaving || walker->Life < 0) continue;
      ASSERT_TRUE(Pedestrian::IsWalkable(walker->GetSquare(), walker->Cell)) << frame;
    }
    for (Building* building : map->Buildings) {
      auto* house = dynamic_cast<House*>(building);
      if (!house) continue;
      for (int i = 0; i < house->Cars.GetSize(); ++i) {
        auto* car = dynamic_cast<WanderCar*>(house->Cars[i]);
        ASSERT_TRUE(car && car->GetOwner() == house) << frame;
      }
    }
  }

  Tessel::RandomGenerator Dice{20241213};
  int Roll(int count) { return Dice.Next() % count; }
};

TEST_F(TrafficSoak, BuildingDemolishingAndCuttingRoadsNeverLeavesTrafficBehind) {
  std::vector<std::string> rows(18, std::string(24, '.'));
  for (int x = 0; x < 24; ++x) rows[1][x] = rows[8][x] = rows[15][x] = '#';
  for (int y = 0; y < 18; ++y) rows[y][0] = rows[y][12] = rows[y][23] = '#';
  Build(rows);
  auto* office = new Office();
  map->PlaceBuilding(office, 1, 2, false);
  office->AddVans(4);
  map->BankAccount = 10000000;
  map->Start();
  const BuildingKind kinds[] = {BDK_Bungalow, BDK_TwoStorey, BDK_Duplex, BDK_Shop, BDK_Dealership, BDK_Tree};
  int placed = 0, demolished = 0, cut = 0;
  for (int frame = 0; frame < 60 * 60 * 4; ++frame) {
    if (frame % 20 == 0) {
      switch (Roll(6)) {
        case 0:
        case 1: {
          BuildingKind kind = kinds[Roll(6)];
          Building* building = CreateBuilding(kind);
          int x = 1 + Roll(22), y = 2 + Roll(15);
          bool free = true;
          for (int j = 0; j < building->Height && free; ++j)
            for (int i = 0; i < building->Width && free; ++i) {
              const MapSquare* square = map->GetSquare(x + i, y + j);
              free = square && square->CanBuild;
            }
          if (!free) {
            delete building;
            break;
          }
          // Some come up at once, some are built by the vans.
          map->PlaceBuilding(building, x, y, Roll(2) == 0);
          ++placed;
          break;
        }
        case 2: {
          if (map->Buildings.GetSize() < 2) break;
          Building* building = map->Buildings[1 + Roll(map->Buildings.GetSize() - 1)];
          // Taken off at once (as a level script may), unless vans are
          // at work there.
          if (Roll(3) == 0 && building->VansAssigned.empty()) {
            map->RemoveBuilding(building);
          } else if (building->CanDemolish()) {
            building->TryDemolish();
          }
          ++demolished;
          break;
        }
        case 3: {
          MapSquare* square = map->GetSquare(Roll(24), Roll(18));
          if (square->IsRoad) {
            map->SetRoad(square, false);
            ++cut;
          }
          break;
        }
        case 4: {
          MapSquare* square = map->GetSquare(Roll(24), Roll(18));
          if (square->CanRoad) map->SetRoad(square, true);
          break;
        }
        default: break;
      }
    }
    map->Update(1.0f / 60);
    CheckTraffic(frame);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(placed, 20);
  EXPECT_GT(demolished, 10);
  EXPECT_GT(cut, 10);
}

}  // namespace
