// The game's traffic on a town: the houses' cars and the dealership's taxis
// as their owners come and go, and the new citizens' cars.

#include "game/town/Dealership.h"
#include "town/TrafficTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

class Traffic : public TrafficTest {
protected:
  std::vector<WanderCar*> CarsOf(const Building* owner) const {
    std::vector<WanderCar*> cars;
    for (WanderCar* car : All<WanderCar>())
      if (car->GetOwner() == owner) cars.push_back(car);
    return cars;
  }
  NewCitizenCar* NewCitizen() const {
    std::vector<NewCitizenCar*> cars = All<NewCitizenCar>();
    return cars.size() == 1 ? cars.front() : nullptr;
  }
  // Frames until the condition holds, at most that many seconds.
  template <typename Condition>
  bool RunUntil(Condition condition, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (condition()) return true;
      map->Update(1.0f / 60);
    }
    return condition();
  }
};

// A road from the map's left edge along row 2 to above a house at (6, 3).
const std::vector<std::string> StreetToAHouse = {
    "..........", "..........", "#######...", "..........", "..........", "..........",
};

TEST_F(Traffic, AHouseGetsItsCarsAsItStandsAndEachDrivesOnTheRoads) {
  Build(StreetToAHouse);
  House* house = PlaceHouse(6, 3);  // a TwoStorey: one car
  ASSERT_EQ(house->Cars.GetSize(), 1);
  std::vector<WanderCar*> cars = CarsOf(house);
  ASSERT_EQ(cars.size(), 1u);
  EXPECT_LE(cars[0]->Model, 2);  // no dealership nearby: no better model
  EXPECT_TRUE(cars[0]->IsVisible());
  EXPECT_TRUE(cars[0]->GetCurrentSquare()->IsRoad);
}

TEST_F(Traffic, AHouseTakenOffTheMapLetsItsCarsAndItsNewCitizenGo) {
  Build(StreetToAHouse);
  House* house = PlaceHouse(6, 3);
  map->Traffic->SendNewCitizen(house);
  ASSERT_NE(NewCitizen(), nullptr);
  ASSERT_EQ(CarsOf(house).size(), 1u);
  WanderCar* car = CarsOf(house)[0];
  map->RemoveBuilding(house);
  EXPECT_EQ(house->Cars.GetSize(), 0);
  EXPECT_EQ(car->GetOwner(), nullptr);
  EXPECT_TRUE(NewCitizen()->IsSentAway());
  Frames(1);  // the house is deleted with the frame
  EXPECT_EQ(NewCitizen()->GetHouse(), nullptr);
  // The car finishes its drive, the new citizen fades where it is: within a
  // minute nothing that belonged to the house is left.
  EXPECT_TRUE(RunUntil([&] { return All<WanderCar>().empty() && All<NewCitizenCar>().empty(); }, 60));
}

TEST_F(Traffic, AHouseDeletedWithoutAWordLeavesNoCarPointingAtIt) {
  Build(StreetToAHouse);
  House* house = PlaceHouse(6, 3);
  map->Traffic->SendNewCitizen(house);
  ASSERT_EQ(CarsOf(house).size(), 1u);
  delete house;
  for (WanderCar* car : All<WanderCar>()) EXPECT_EQ(car->GetOwner(), nullptr);
  ASSERT_NE(NewCitizen(), nullptr);
  EXPECT_EQ(NewCitizen()->GetHouse(), nullptr);
  EXPECT_TRUE(RunUntil([&] { return All<WanderCar>().empty() && All<NewCitizenCar>().empty(); }, 60));
}

TEST_F(Traffic, ATownWithoutARoadOnItsEdgeSendsNoNewCitizen) {
  Build({"..........", "..........", ".######...", "..........", "..........", ".........."});
  House* house = PlaceHouse(6, 3);
  map->Traffic->SendNewCitizen(house);
  EXPECT_EQ(All<NewCitizenCar>().size(), 0u);
  Frames(60);
  EXPECT_EQ(All<NewCitizenCar>().size(), 0u);
  EXPECT_EQ(All<Pedestrian>().size(), 0u);
}

TEST_F(Traffic, ANewCitizenDrivesInFromTheEdgeStopsAtTheHouseAndLetsItsPassengerOut) {
  Build(StreetToAHouse);
  House* house = PlaceHouse(6, 3);
  map->Traffic->SendNewCitizen(house);
  NewCitizenCar* car = NewCitizen();
  ASSERT_NE(car, nullptr);
  // From the one road on the edge, heading east, along the street and into
  // the house's first square below it.
  EXPECT_EQ(car->Path.GetSize(), 8);
  EXPECT_EQ(Describe(car->Path), "0,2 1,2 2,2 3,2 4,2 5,2 6,2 6,3");
  EXPECT_EQ(car->Heading, 0);
  EXPECT_FLOAT_EQ(car->Opacity, 1);
  EXPECT_FLOAT_EQ(car->Speed, NewCitizenCar::FullSpeed);
  // 12 pixels into the square along its way, in the right-hand lane.
  EXPECT_FLOAT_EQ(car->GetScreenX(), 12);
  EXPECT_FLOAT_EQ(car->GetScreenY(), 2 * 40 + 28);
  ASSERT_TRUE(RunUntil([&] { return car->HasArrived(); }, 10));
  EXPECT_EQ(car->Heading, 3);  // it turned south into the house
  EXPECT_EQ(car->SquareX, 6);
  EXPECT_EQ(car->SquareY, 3);
  EXPECT_EQ(car->GetPassenger(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return car->GetPassenger() != nullptr; }, 1.1f));
  Pedestrian* passenger = car->GetPassenger();
  EXPECT_TRUE(passenger->IsPassenger());
  EXPECT_GE(car->StandTime, 4);
  EXPECT_LE(car->StandTime, 11);
  // Beside the car, by its heading south.
  EXPECT_FLOAT_EQ(passenger->GetPositionX(), car->GetScreenX() + 18);
  EXPECT_FLOAT_EQ(passenger->GetPositionY(), car->GetScreenY() - 7);
  const float standTime = car->StandTime;
  Frames(static_cast<int>((standTime - 1) * 60) - 6);
  EXPECT_EQ(car->GetPassenger(), passenger);  // still there
  EXPECT_TRUE(RunUntil([&] { return car->GetPassenger() == nullptr; }, 0.5f));
  EXPECT_FLOAT_EQ(car->Opacity, 1);
  // The car goes at w + 2 on its timer, fading in a fifth of a second.
  EXPECT_TRUE(RunUntil([&] { return car->Opacity < 1; }, 1.2f));
  EXPECT_TRUE(RunUntil([&] { return All<NewCitizenCar>().empty(); }, 0.25f));
  EXPECT_TRUE(All<Pedestrian>().empty());
}

TEST_F(Traffic, ANewCitizenWhoseRoadIsLiftedFadesWhereItStands) {
  Build(StreetToAHouse);
  House* house = PlaceHouse(6, 3);
  map->Traffic->SendNewCitizen(house);
  NewCitizenCar* car = NewCitizen();
  ASSERT_TRUE(RunUntil([&] { return car->SquareX == 3; }, 3));
  SetRoad(3, 2, false);
  Frames(1);
  EXPECT_TRUE(car->IsSentAway());
  const float x = car->GetScreenX();
  Frames(5);
  EXPECT_EQ(car->GetScreenX(), x);
  EXPECT_TRUE(RunUntil([&] { return All<NewCitizenCar>().empty(); }, 0.5f));
}

TEST_F(Traffic, AFinishedHouseCelebratesAndSendsForItsFirstInhabitant) {
  Build(StreetToAHouse);
  House* house = PlaceHouse(6, 3);
  ASSERT_EQ(CarsOf(house).size(), 1u);
  house->StartJob(JOB_Construct, true, 0.5f);
  // A site has no cars.
  house->OnCoverageChanged();
  EXPECT_EQ(CarsOf(house).size(), 0u);
  Frames(40);
  EXPECT_FALSE(house->HasJob());
  EXPECT_EQ(All<NewCitizenCar>().size(), 1u);
  EXPECT_EQ(CarsOf(house).size(), 1u);
}

TEST_F(Traffic, ADealershipsTaxisFollowItsVisitorsAndAreModelFour) {
  Build({"..............", "..............", "..............", "..............", "..............",
         "##############", "..............", ".............."});
  for (int x = 0; x < 12; x += 3) PlaceHouse(x, 1);  // 4 x 9 people
  auto* dealership = static_cast<Dealership*>(Place(BDK_Dealership, 4, 6));
  ASSERT_GT(dealership->GetAttendance(), 8);
  Frames(200);  // the fleet is looked over every three seconds
  const int wanted = dealership->GetWantedTaxis();
  ASSERT_GE(wanted, 1);
  EXPECT_EQ(dealership->Taxis.GetSize(), wanted);
  std::vector<WanderCar*> taxis = CarsOf(dealership);
  EXPECT_EQ(static_cast<int>(taxis.size()), wanted);
  for (WanderCar* taxi : taxis) EXPECT_EQ(taxi->GetModel(), Dealership::TaxiModel);
  // Gone with the dealership.
  map->RemoveBuilding(dealership);
  for (WanderCar* car : All<WanderCar>())
    if (car->GetModel() == Dealership::TaxiModel) EXPECT_EQ(car->GetOwner(), nullptr);
}

}  // namespace
