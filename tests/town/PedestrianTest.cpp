// The pedestrians: where they may appear, how they pick their way along the
// pavements, when they stop, watch and smile, and how they go.

#include <set>

#include "game/town/Dealership.h"
#include "town/TrafficTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// A pedestrian the test sets down on a cell.
class Walker : public Pedestrian {
public:
  using Pedestrian::ChooseHeading;
  using Pedestrian::Pedestrian;
  // Puts the walker mid-cell, walking and visible, with a life of 1000 so it does not run out
  // during a test. The square index counts row by row across the map's Columns.
  void Put(const MapSquare& square, int column, int row, int heading) {
    SquareIndex = square.X + square.Y * TheMap->Columns;
    Cell = row * 8 + column;
    Heading = heading;
    Progress = 0;
    Walking = true;
    Leaving = false;
    Life = 1000;
    SetVisible(true);
  }
};

class Walkers : public TrafficTest {
protected:
  void SetUp() override {
    // Traffic is switched off before the base set-up so the only pedestrians are the walkers a
    // test adds.
    WithTraffic = false;
    TrafficTest::SetUp();
  }
  Walker* AddWalker() {
    auto* walker = new Walker(map.get());
    map->AddEntity(walker);
    return walker;
  }
  // The cells of a square from rows of '#' and '.'.
  static uint64_t Cells(const std::vector<std::string>& rows) {
    // Uses the same bit layout as the pavement cells, bit row × 8 + column.
    uint64_t cells = 0;
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        if (rows[row][column] == '#') cells |= uint64_t{1} << (row * 8 + column);
    return cells;
  }
  const Balance& Rules() const { return Balance::Current(); }
};

// The cases differ only in their road squares. With none or one, the walker does not appear within
// a minute of frames; with two, it does.
TEST_F(Walkers, AppearOnlyWhereAtLeastTwoSquaresHavePavement) {
  struct Case {
    const char* Name;
    std::vector<std::string> Rows;
    bool Appears;
  };
  const std::vector<Case> cases = {
      {"no road", {"....", "....", "...."}, false},
      {"one road square", {"....", ".#..", "...."}, false},
      {"two road squares", {"....", ".#.#", "...."}, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Build(c.Rows);
    Walker* walker = AddWalker();
    bool appeared = false;
    int redraws = 0;
    // A timer that has gone up since the last frame has been drawn anew. Its lower bound allows
    // for one frame of countdown after the draw.
    float before = walker->RespawnTimer;
    for (int frame = 0; frame < 60 * 60 && !appeared; ++frame) {
      map->Update(1.0f / 60);
      appeared = walker->IsVisible();
      if (walker->RespawnTimer > before) {
        ++redraws;
        EXPECT_GE(walker->RespawnTimer, Rules().PedestriansRespawnDelay.Min - 1.0f / 60) << c.Name;
        EXPECT_LE(walker->RespawnTimer, Rules().PedestriansRespawnDelay.Max) << c.Name;
      }
      before = walker->RespawnTimer;
    }
    EXPECT_EQ(appeared, c.Appears) << c.Name;
    if (!c.Appears) EXPECT_GE(redraws, 5) << c.Name;  // it keeps trying, a new delay each time
    if (appeared) {
      EXPECT_TRUE(Pedestrian::IsWalkable(walker->GetSquare(), walker->Cell)) << c.Name;
      // -0.49 places the walker just inside the cell's lower edge of -0.5.
      EXPECT_FLOAT_EQ(walker->Progress, -0.49f) << c.Name;
      EXPECT_GE(walker->Life, Rules().PedestriansLifeTime.Min - 1.0f / 60) << c.Name;
      EXPECT_TRUE(walker->Walking) << c.Name;
    }
    // TearDown closes each case's map before the next SetUp builds another.
    TearDown();
  }
}

// The cases show that heading 0 steps to column + 1, heading 1 to row - 1, heading 2 to column - 1
// and heading 3 to row + 1. The walker turns back only when nothing else is open, and it leaves
// when even that is closed. Otherwise any open way ahead or aside may be chosen.
TEST_F(Walkers, PickTheirWayAtEachCellsCentre) {
  // A square whose pavement the test draws; the walker stands at (3, 3).
  struct Case {
    const char* Name;
    std::vector<std::string> Cells;
    int Heading;
    std::set<int> Headings;
    bool Leaves;
  };
  const std::vector<Case> cases = {
      {"only ahead: on",
       {"........", "........", "........", "...##...", "........", "........", "........", "........"}, 0, {0},
       false},
      {"only to the left: left",
       {"........", "........", "...#....", "...#....", "........", "........", "........", "........"}, 0, {1},
       false},
      {"only to the right: right",
       {"........", "........", "........", "...#....", "...#....", "........", "........", "........"}, 0, {3},
       false},
      {"both sides: either",
       {"........", "........", "...#....", "...#....", "...#....", "........", "........", "........"}, 0, {1, 3},
       false},
      {"only behind: back",
       {"........", "........", "........", "..##....", "........", "........", "........", "........"}, 0, {2},
       false},
      {"nowhere: away",
       {"........", "........", "........", "...#....", "........", "........", "........", "........"}, 0, {0},
       true},
      {"ahead and aside: on or aside",
       {"........", "........", "...#....", "...##...", "........", "........", "........", "........"}, 0, {0, 1},
       false},
  };
  Build({"...", "...", "..."});
  Walker* walker = AddWalker();
  for (const Case& c : cases) {
    // The walker's own cell (3, 3) is pavement in every drawing; only its four neighbours change
    // between cases.
    Square(1, 1)->WalkableCells = Cells(c.Cells);
    std::set<int> headings;
    // Two hundred tries from the same spot let each allowed heading turn up. The set must match
    // exactly, so no other heading may ever be chosen.
    for (int trial = 0; trial < 200; ++trial) {
      walker->Put(*Square(1, 1), 3, 3, c.Heading);
      walker->ChooseHeading();
      headings.insert(walker->Heading);
      EXPECT_EQ(walker->Leaving, c.Leaves) << c.Name;
    }
    EXPECT_EQ(headings, c.Headings) << c.Name;
  }
}

// Where they leave is the table above and the lifted pavement below; here a
// ring of pavement that never ends keeps them walking on it.
TEST_F(Walkers, WalkOnlyOnPavementWithinTheirCells) {
  // A ring of road squares around a middle of '.' squares gives pavement with no dead end, so the
  // walkers never run out of way.
  Build({"........", ".######.", ".#....#.", ".######.", "........"});
  std::vector<Walker*> walkers;
  for (int i = 0; i < 8; ++i) walkers.push_back(AddWalker());
  // A respawn timer of 0 lets the walkers appear in the first frames.
  for (Walker* walker : walkers) walker->RespawnTimer = 0;
  int steps = 0;
  for (int frame = 0; frame < 60 * 90; ++frame) {
    map->Update(1.0f / 60);
    for (Walker* walker : walkers) {
      if (!walker->IsVisible()) continue;
      ASSERT_TRUE(Pedestrian::IsWalkable(walker->GetSquare(), walker->Cell)) << frame;
      // Progress stays within half a cell either side of the cell's centre, so a walker is always
      // counted on the cell it stands in.
      ASSERT_GE(walker->Progress, -0.5f);
      ASSERT_LE(walker->Progress, 0.5f);
      steps += walker->Walking;
    }
  }
  EXPECT_GT(steps, 0);
}

// One road square is not enough, as the first test shows. Laying a second beside it lets the
// waiting walker appear, and lifting both empties the map's list of pavement squares.
TEST_F(Walkers, AppearOnPavementLaidWhileTheyWaited) {
  Build({"....", ".#..", "...."});
  Walker* walker = AddWalker();
  Frames(60 * 12);  // longer than the longest wait: one stretch is no town
  ASSERT_FALSE(walker->IsVisible());
  SetRoad(2, 1);
  Frames(60 * 12);
  ASSERT_TRUE(walker->IsVisible());
  EXPECT_TRUE(Pedestrian::IsWalkable(walker->GetSquare(), walker->Cell));
  // Lifted again, the road takes its pavement away from the next walkers.
  SetRoad(2, 1, false);
  SetRoad(1, 1, false);
  EXPECT_TRUE(map->GetPavementSquares().IsEmpty());
}

TEST_F(Walkers, APedestrianWhosePavementIsLiftedFadesAway) {
  Build({"......", ".####.", "......"});
  Walker* walker = AddWalker();
  // Row 1 of a street across is its north pavement, so the walker stands on pavement in square (2,
  // 1), heading towards column + 1.
  walker->Put(*Square(2, 1), 3, 1, 0);
  // An opacity of 1 starts the walker fully shown, so the 12 frames cover the whole fade.
  walker->Opacity = 1;
  SetRoad(2, 1, false);
  Frames(1);
  EXPECT_TRUE(walker->Leaving);
  // Lifting the road ends the walker's life at once: after the next frame its Life is at most 0.
  EXPECT_LE(walker->Life, 0);
  Frames(12);  // a fifth of a second
  EXPECT_FALSE(walker->IsVisible());
}

// The walker is put in row 6 of the street square (4, 1), its south pavement, right beside the
// bungalow under construction at (4, 2).
TEST_F(Walkers, StopOnceToWatchABuildingSiteNearby) {
  Build({"..........", "##########", "..........", "..........", ".........."});
  Building* site = Place(BDK_Bungalow, 4, 2);
  site->StartJob(JOB_Construct, false);
  Walker* walker = AddWalker();
  walker->Put(*Square(4, 1), 3, 6, 0);
  // Setting the stay timer to 100 shows that stopping to watch draws a new stay from the rules
  // instead of keeping the old value.
  walker->WalkStayTimer = 100;
  Frames(1);
  EXPECT_TRUE(walker->Watching);
  EXPECT_FALSE(walker->Walking);
  EXPECT_TRUE(walker->HasWatched);
  EXPECT_GE(walker->WalkStayTimer, Rules().PedestriansStayTime.Min - 1.0f / 60);
  EXPECT_LE(walker->WalkStayTimer, Rules().PedestriansStayTime.Max);
  // Running two frames past the drawn stay makes sure it has run out.
  Frames(static_cast<int>(walker->WalkStayTimer * 60) + 2);
  EXPECT_TRUE(walker->Walking);
  EXPECT_FALSE(walker->Watching);
  Frames(30);
  EXPECT_FALSE(walker->Watching);  // once per appearance
}

// The icon shows only with the social upgrade, and then only while the walker is smiling (a
// positive timer) or watching; a timer of -1 means it is between smiles. After 15 frames the icon
// is either almost fully shown or not shown at all.
TEST_F(Walkers, SmileIconsShowOnlyWithTheSocialUpgrade) {
  struct Case {
    const char* Name;
    bool Social, Watching;
    float SmileTimer;
    bool IconShown;
  };
  const std::vector<Case> cases = {
      {"no upgrade, smiling", false, false, 3, false},
      {"no upgrade, watching", false, true, -1, false},
      {"upgrade, smiling", true, false, 3, true},
      {"upgrade, watching", true, true, -1, true},
      {"upgrade, between smiles", true, false, -1, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Build({"......", ".####.", "......"});
    if (c.Social) map->OfficeUpgrades |= 1u << OFUP_Social;
    map->Population = 10;
    map->Appearance = 1;  // a wait of 200 s between smiles
    Walker* walker = AddWalker();
    walker->Put(*Square(2, 1), 3, 1, 0);
    walker->Walking = !c.Watching;
    walker->Watching = c.Watching;
    // A stay of 100 s keeps a watching walker watching throughout the 15 frames.
    walker->WalkStayTimer = 100;
    walker->SmileTimer = c.SmileTimer;
    Frames(15);
    EXPECT_EQ(walker->IconOpacity > 0.99f, c.IconShown) << c.Name;
    EXPECT_EQ(walker->IconOpacity > 0, c.IconShown) << c.Name;
    TearDown();
  }
}

TEST_F(Walkers, SmileEveryPopulationTimesTheBaseOverTheHappinessAndNeverInAnUnhappyTown) {
  Build({"......", ".####.", "......"});
  Walker* walker = AddWalker();
  walker->Put(*Square(2, 1), 3, 1, 0);
  // Standing still with a stay of 1000 s keeps the walker in place through both phases of the
  // test.
  walker->Walking = false;
  walker->WalkStayTimer = 1000;
  map->Population = 10;
  // With an appearance of 0 the timer is only counted down, reaching below -99 after 100 s, so an
  // unhappy town never starts a smile.
  map->Appearance = 0;
  for (int second = 0; second < 100; ++second) Frames(60);
  EXPECT_LT(walker->SmileTimer, -99);  // counted down, never set again
  // 10 people x 20 s over 20 points: a smile of 3 s every 10 s.
  map->Appearance = 20;
  walker->SmileTimer = 0;
  float lowest = 0;
  int smiles = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    const float before = walker->SmileTimer;
    map->Update(1.0f / 60);
    lowest = std::min(lowest, walker->SmileTimer);
    // A smile starts when the timer jumps up from its negative wait. The wait never goes more than
    // two frames below -10, and each cycle is a 10 s wait plus the 3 s smile, so 40 s hold three
    // starts.
    smiles += walker->SmileTimer > before;
  }
  EXPECT_GE(lowest, -10.0f - 1.0f / 30);
  EXPECT_EQ(smiles, 3);  // at 10, 23 and 36 seconds
}

// TellToLeave does not cut the walk short. The walker stays on the map until its life runs out,
// then hides and is removed, leaving no pedestrian at all.
TEST_F(Walkers, OneToldToLeaveGoesForGoodAtItsNextHiding) {
  Build({"......", ".####.", "......"});
  Walker* walker = AddWalker();
  walker->Put(*Square(2, 1), 3, 1, 0);
  walker->TellToLeave();
  Frames(30);
  EXPECT_TRUE(walker->IsOnMap());  // it walks on
  walker->Life = 0;
  Frames(15);
  EXPECT_TRUE(All<Pedestrian>().empty());
}

// ---- the map's crowd

class TownCrowd : public TrafficTest {};

TEST_F(TownCrowd, TheTownKeepsAsManyPedestriansAsItsPeopleCallForAndTheyWalkItsPavements) {
  Build({"................", "################", "................", "................", "................",
         "################", "................"});
  // Five houses at x = 0, 3, 6, 9 and 12 between the two streets give the town its population
  // before Start.
  for (int x = 0; x < 15; x += 3) PlaceHouse(x, 2);
  map->Start();
  // Start fills the crowd straight away to the target for the current population, and after a
  // minute the count must still match that target.
  const int target = Map::GetPedestrianTarget(map->Population);
  ASSERT_GT(target, 0);
  EXPECT_EQ(map->Pedestrians.GetSize(), target);
  int seen = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    map->Update(1.0f / 60);
    for (Pedestrian* walker : All<Pedestrian>()) {
      // Only visible walkers that are not passengers are checked, and each of them must stand on a
      // pavement cell.
      if (walker->IsPassenger() || !walker->IsVisible()) continue;
      ++seen;
      ASSERT_TRUE(Pedestrian::IsWalkable(walker->GetSquare(), walker->Cell));
    }
  }
  EXPECT_GT(seen, 0);
  EXPECT_EQ(map->Pedestrians.GetSize(), Map::GetPedestrianTarget(map->Population));
}

}  // namespace
