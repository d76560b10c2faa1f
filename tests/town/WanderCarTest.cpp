// The wandering cars of houses and dealerships: where they appear, how they
// turn, how they leave, and what becomes of them when their road or their
// owner goes.

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/town/Dealership.h"
#include "game/town/VanManoeuvre.h"
#include "town/TrafficTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// A car the test sets down where it likes.
class TestCar : public WanderCar {
public:
  using WanderCar::ChooseTurn;
  using WanderCar::WanderCar;
  // Puts the car on a square at 0.3 of its way, clears Leaving and shows it, so one car can be
  // reset and reused across many trials.
  void Put(int x, int y, int heading, int squaresLeft) {
    PlaceOn(*TheMap->GetSquare(x, y), heading, 0.3f);
    SquaresLeft = squaresLeft;
    Leaving = false;
    SetVisible(true);
  }
};

// Cars made by hand on a map without traffic, so that only they drive.
class WanderCars : public TrafficTest {
protected:
  void SetUp() override {
    // Set before TrafficTest::SetUp so the game's traffic is not installed.
    WithTraffic = false;
    TrafficTest::SetUp();
  }
  TestCar* AddCar(Building* owner, int model = 0) {
    auto* car = new TestCar(model, owner);
    map->AddEntity(car);
    return car;
  }
  // The Balance in force, whose car speeds and respawn delays bound the checks.
  const Balance& Rules() const { return Balance::Current(); }
};

TEST_F(WanderCars, AppearOnlyWhereTwoRoadSquaresFollowEachOther) {
  struct Case {
    const char* Name;
    std::vector<std::string> Rows;
    bool Appears;
  };
  const std::vector<Case> cases = {
      {"no road", {".....", ".....", ".....", "....."}, false},
      {"single squares apart", {"#....", "..#..", "....#", "#...."}, false},
      {"two side by side", {".....", ".##..", ".....", "....."}, true},
      {"two one above the other", {".....", "...#.", "...#.", "....."}, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Build(c.Rows);
    // A tree far from the roads owns the car, so only the map's road layout decides where it may
    // appear.
    TestCar* car = AddCar(Place(BDK_Tree, 4, 3));
    car->Appear();
    EXPECT_EQ(car->IsVisible(), c.Appears) << c.Name;
    if (c.Appears) {
      EXPECT_TRUE(car->GetCurrentSquare()->IsRoad) << c.Name;
      // The square ahead on its heading is a road too: a car appears only on two road squares in a
      // row.
      EXPECT_TRUE(car->IsRoadAt(car->Heading)) << c.Name;
      EXPECT_FLOAT_EQ(car->Progress, 0.3f) << c.Name;
      // A freshly appeared car is given from 10 to 30 squares to drive.
      EXPECT_GE(car->SquaresLeft, 10) << c.Name;
      EXPECT_LE(car->SquaresLeft, 30) << c.Name;
    }
    TearDown();
  }
}

TEST_F(WanderCars, SingleRoadSquaresAwayFromTheEdgeAndFromBuildingsGiveNoPlaceToAppear) {
  Build({"........", ".#....#.", "........", "....#...", "........", "........", "........"});
  House* house = PlaceHouse(1, 4, BDK_Bungalow);
  TestCar* car = AddCar(house);
  car->Appear();
  // A full minute passes without the car ever appearing.
  for (int second = 0; second < 60; ++second) {
    Frames(60);
    ASSERT_FALSE(car->IsVisible()) << second;
  }
}

TEST_F(WanderCars, TurnByTheRoadsAroundAndLeaveWhenTheirDriveIsDone) {
  // The car stands at (3, 3) heading east: left is north, right is south.
  struct Case {
    const char* Name;
    std::vector<std::string> Rows;
    int X, SquaresLeft;
    bool HouseBelow, HouseAbove;
    int Turn;
    bool Leaving;
  };
  // A lone square sends the car back and out; a dead end only turns it back. With its drive done
  // (SquaresLeft -1), the car leaves straight ahead at the map's edge or by turning right beside a
  // house on its right, but with a house on its left only it drives on; with 0 left it is not yet
  // done.
  const std::vector<Case> cases = {
      {"a straight street", {".......", ".......", ".......", "#######", ".......", ".......", "......."}, 3, 5,
       false, false, TURN_Straight, false},
      {"a bend to the left", {".......", ".......", "...#...", "####...", ".......", ".......", "......."}, 3, 5,
       false, false, TURN_Left, false},
      {"a bend to the right", {".......", ".......", ".......", "####...", "...#...", ".......", "......."}, 3, 5,
       false, false, TURN_Right, false},
      {"a dead end", {".......", ".......", ".......", "####...", ".......", ".......", "......."}, 3, 5, false, false,
       TURN_Back, false},
      {"a square on its own", {".......", ".......", ".......", "...#...", ".......", ".......", "......."}, 3, 5,
       false, false, TURN_Back, true},
      {"driven out at the map's edge", {".......", ".......", ".......", "#######", ".......", ".......", "......."}, 6,
       -1, false, false, TURN_Straight, true},
      {"driven out beside a house on the right",
       {".......", ".......", ".......", "#######", ".......", ".......", "......."}, 3, -1, true, false, TURN_Right,
       true},
      {"driven out beside a house on the left only",
       {".......", ".......", ".......", "#######", ".......", ".......", "......."}, 3, -1, false, true,
       TURN_Straight, false},
      {"not yet driven out beside a house", {".......", ".......", ".......", "#######", ".......", ".......", "......."},
       3, 0, true, false, TURN_Straight, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Build(c.Rows);
    // An owner far from the street, so the houses below decide the cases.
    Building* owner = Place(BDK_Tree, 6, 6);
    // The duplex stands on the car's right, below the road at row 3; the bungalow stands on its
    // left, above it.
    if (c.HouseBelow) PlaceHouse(2, 4, BDK_Duplex);
    if (c.HouseAbove) PlaceHouse(2, 0, BDK_Bungalow);
    TestCar* car = AddCar(owner);
    // Heading 0 is east.
    car->Put(c.X, 3, 0, c.SquaresLeft);
    car->ChooseTurn();
    EXPECT_EQ(car->Turn, c.Turn) << c.Name;
    EXPECT_EQ(car->Leaving, c.Leaving) << c.Name;
    TearDown();
  }
}

TEST_F(WanderCars, TakeEitherWayAtRandomWhereTheRoadForks) {
  struct Case {
    const char* Name;
    std::vector<std::string> Rows;
    std::set<int> Turns;
    double StraightMin, StraightMax;
  };
  // Over 2000 trials the straight share must fall in the given range, and the set of turns seen
  // must be exactly the listed one, so a car never turns back where another way exists.
  const std::vector<Case> cases = {
      // Ahead, left and right: straight half of the time, else either side.
      {"a crossing", {".....", "..#..", "#####", "..#..", "....."}, {TURN_Straight, TURN_Left, TURN_Right}, 0.4, 0.6},
      // Only the two sides: never straight, never back.
      {"a junction across the way", {".....", "..#..", "###..", "..#..", "....."}, {TURN_Left, TURN_Right}, 0, 0},
      // Ahead and one side.
      {"a junction to the left", {".....", "..#..", "#####", ".....", "....."}, {TURN_Straight, TURN_Left}, 0.4, 0.6},
  };
  for (const Case& c : cases) {
    SetUp();
    Build(c.Rows);
    TestCar* car = AddCar(Place(BDK_Tree, 4, 4));
    std::map<int, int> counts;
    const int trials = 2000;
    for (int i = 0; i < trials; ++i) {
      // Reset before every trial so each choice starts from the same state.
      car->Put(2, 2, 0, 5);
      car->ChooseTurn();
      ++counts[car->Turn];
    }
    std::set<int> seen;
    for (auto [turn, count] : counts) seen.insert(turn);
    EXPECT_EQ(seen, c.Turns) << c.Name;
    const double straight = counts[TURN_Straight] / static_cast<double>(trials);
    EXPECT_GE(straight, c.StraightMin) << c.Name;
    EXPECT_LE(straight, c.StraightMax) << c.Name;
    TearDown();
  }
}

TEST_F(WanderCars, ACarWhoseRoadIsLiftedFadesThreeTimesAsFastWhereItStands) {
  Build({"........", "########", "........", "........", "........"});
  TestCar* car = AddCar(PlaceHouse(2, 2, BDK_Bungalow));
  // Heading east with 20 squares to drive, enough to stay on the road through the 70 frames.
  car->Put(3, 1, 0, 20);
  Frames(70);  // faded in, driving
  ASSERT_TRUE(car->IsVisible());
  ASSERT_FLOAT_EQ(car->Opacity, 1);
  SetRoad(car->SquareX, car->SquareY, false);
  Frames(1);
  EXPECT_TRUE(car->Leaving);
  EXPECT_TRUE(car->RoadLost);
  const float x = car->GetScreenX(), y = car->GetScreenY(), opacity = car->Opacity;
  Frames(6);
  // Three units of opacity per second: six frames take off 3 * 6 / 60 = 0.3, while the car does
  // not move.
  EXPECT_NEAR(car->Opacity, opacity - 3 * 6.0f / 60, 1e-4f);
  EXPECT_EQ(car->GetScreenX(), x);
  EXPECT_EQ(car->GetScreenY(), y);
  // Fading from 1 at 3 per second takes 20 frames, and 27 have passed since the road went.
  Frames(20);  // a third of a second in all
  EXPECT_FALSE(car->IsVisible());
  // Once hidden, the car waits a respawn delay drawn from the Balance's range.
  EXPECT_GE(car->RespawnTimer, Rules().CivilianCarRespawnDelay.Min);
  EXPECT_LE(car->RespawnTimer, Rules().CivilianCarRespawnDelay.Max);
}

TEST_F(WanderCars, ACarThatLeftComesBackAtTheEdgeOrBesideABuildingAfterItsDelay) {
  Build({"#########", ".........", ".........", ".........", "........."});
  House* house = PlaceHouse(3, 1, BDK_Bungalow);
  TestCar* car = AddCar(house);
  // At the last column heading east with its drive done, it leaves off the edge.
  car->Put(8, 0, 0, -1);  // at the edge, heading out
  car->ChooseTurn();
  ASSERT_TRUE(car->Leaving);
  // A second and a half to drive off and fade.
  Frames(90);
  ASSERT_FALSE(car->IsVisible());
  const float delay = car->RespawnTimer;
  // The car stays hidden until two frames before its delay and shows by two frames after it.
  Frames(static_cast<int>(delay * 60) - 2);
  EXPECT_FALSE(car->IsVisible());
  Frames(4);
  ASSERT_TRUE(car->IsVisible());
  EXPECT_EQ(car->SquareY, 0);
  // From the top row a car heads south into the map, beside the house east.
  EXPECT_TRUE(car->Heading == 3 || car->Heading == 0) << car->Heading;
}

TEST_F(WanderCars, ACarLetGoOfFinishesItsDriveOnTheRoadOrGoesAtOnceWhenHidden) {
  struct Case {
    const char* Name;
    bool Visible;
  };
  for (const Case& c : {Case{"on the road", true}, Case{"hidden", false}}) {
    SetUp();
    Build({"#######", ".......", ".......", "......."});
    TestCar* car = AddCar(PlaceHouse(1, 1, BDK_Bungalow));
    if (c.Visible) car->Put(1, 0, 0, 2);
    // A car that is gone is only looked for among the map's, never touched.
    WanderCar* const released = car;
    auto onTheMap = [&] {
      const std::vector<WanderCar*> cars = All<WanderCar>();
      return std::find(cars.begin(), cars.end(), released) != cars.end();
    };
    // A visible released car stays and drives on without an owner; a hidden one leaves the map at
    // once.
    car->Release();
    EXPECT_EQ(onTheMap(), c.Visible) << c.Name;
    if (c.Visible) {
      EXPECT_EQ(car->GetOwner(), nullptr) << c.Name;
      // It drives its last squares, off the edge, fades, and is gone.
      for (int second = 0; second < 10 && onTheMap(); ++second) Frames(60);
      EXPECT_FALSE(onTheMap()) << c.Name;
    }
    // One more frame and no car at all is left.
    Frames(1);
    EXPECT_TRUE(All<WanderCar>().empty()) << c.Name;
    TearDown();
  }
}

TEST_F(WanderCars, DriveOnlyOnRoadsUntilTheyTurnOff) {
  Build({"#########", "#...#...#", "#...#...#", "#########", "#.......#", "#########"});
  House* house = PlaceHouse(1, 1, BDK_Duplex);
  std::vector<TestCar*> cars;
  for (int i = 0; i < 6; ++i) {
    // Six cars over models 0 to 3.
    cars.push_back(AddCar(house, i % 4));
    cars.back()->Appear();
  }
  int driving = 0;
  std::set<std::pair<int, int>> visited;
  for (int frame = 0; frame < 60 * 120; ++frame) {
    map->Update(1.0f / 60);
    for (TestCar* car : cars) {
      if (!car->IsVisible() || car->Leaving) continue;
      ++driving;
      visited.insert({car->SquareX, car->SquareY});
      const MapSquare* square = car->GetCurrentSquare();
      ASSERT_TRUE(square && square->IsRoad) << car->SquareX << "," << car->SquareY << " at frame " << frame;
      // Speed stays between the Balance's slow and full car speeds.
      ASSERT_GE(car->Speed, Rules().CivilianCarSpeedSlow - 1e-4f);
      ASSERT_LE(car->Speed, Rules().CivilianCarSpeedFull + 1e-4f);
    }
  }
  // Six cars over 7200 frames give at most 43200 car frames; more than 21600 means they are on the
  // road most of the time.
  EXPECT_GT(driving, 6 * 60 * 60);  // most of the time on the road
  EXPECT_GT(visited.size(), 20u);
}

TEST(CarEntries, TheMapsEdgeGivesItsRoadsHeadingInwardRowsFirstThenColumns) {
  // A plain test with no fixture installs the Balance itself and resets it at the end.
  Balance::Install(ShippedBalance());
  Map map;
  map.SetSize(4, 4);
  const char* rows[4] = {"#..#", "#...", "...#", ".##."};
  // Only the road flags are set; '#' marks a road.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) map.GetSquare(x, y)->IsRoad = rows[y][x] == '#';
  Tessel::Array<RoadEntry> entries;
  CollectBorderEntries(map, entries);
  std::string listed;
  for (const RoadEntry& entry : entries)
    listed += std::to_string(entry.Square->X) + "," + std::to_string(entry.Square->Y) + ">" +
              std::to_string(entry.Heading) + " ";
  // Top row south (3) and bottom row north (1) column by column, then the
  // left column east (0) and the right column west (2) row by row.
  EXPECT_EQ(listed, "0,0>3 1,3>1 2,3>1 3,0>3 0,1>0 3,2>2 ");
  Balance::Reset();
}

TEST_F(WanderCars, ABuildingGivesTheRoadsBesideItHeadingAlongItsSides) {
  Build({"......", ".####.", "#....#", "#....#", ".####.", "......"});
  // Roads run along the shop's top and bottom only; the ones in columns 0 and 5 are not beside it.
  Building* shop = Place(BDK_Shop, 2, 2);  // 2 x 2 at (2..3, 2..3)
  // Its own sides: above (2,1) (3,1), below (2,4) (3,4), no roads left or right.
  Tessel::Array<RoadEntry> entries;
  CollectBuildingEntries(*map, *shop, entries);
  std::string listed;
  for (const RoadEntry& entry : entries)
    listed += std::to_string(entry.Square->X) + "," + std::to_string(entry.Square->Y) + ">" +
              std::to_string(entry.Heading) + " ";
  // Above the shop the cars head east (0), below it west (2), one entry per square beside it.
  EXPECT_EQ(listed, "2,1>0 3,1>0 2,4>2 3,4>2 ");
}

}  // namespace
