// What the bot sees before it builds: anchors beside the roads the vans
// reach, the areas services cover, the roads that open new ground; and the
// sale dialog it drives.

#include "game/sim/SimPresenter.h"
#include "game/sim/TownSurvey.h"
#include "game/town/Building.h"
#include "game/town/BuildingFactory.h"
#include "game/town/Map.h"
#include "game/town/MapListener.h"
#include "sim/SimTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

class TownSurveyTest : public SimTest {
protected:
  // The standard town, with a second road along row 11 (columns 10 to 15)
  // that nothing joins to the office's.
  Map& Start(const std::string& buildings = "") {
    TownSpec town{20000, buildings, "<Goal type='Population' count='999'/>"};
    std::vector<std::pair<int, int>> apart;
    for (int x = 10; x <= 15; ++x) apart.emplace_back(x, 11);
    town.Extra = "<Roads>" + SquareList(apart) + "</Roads>";
    // A one-day limit with the bot off. These tests never advance the run; they only read and
    // change its map.
    RunSettings settings = BotFor(1);
    settings.UseBot = false;
    Run = std::make_unique<LevelRun>(WriteTown(town), settings);
    return Run->GetMap();
  }
  // Owns the run, so the map reference that Start returns stays valid for the rest of the test.
  std::unique_ptr<LevelRun> Run;
};

// The main road along row 5 is joined to the office, so both its ends, (0, 5) and (23, 5), count.
// The road on row 11 is not joined. A square without a road, or off the grid, is never a reachable
// road.
TEST_F(TownSurveyTest, OnlyRoadsJoinedToTheOfficeAreReachable) {
  TownSurvey survey(Start());
  EXPECT_TRUE(survey.IsReachableRoad(0, 5));
  EXPECT_TRUE(survey.IsReachableRoad(23, 5));
  EXPECT_FALSE(survey.IsReachableRoad(10, 11));
  EXPECT_FALSE(survey.IsReachableRoad(5, 6)) << "no road";
  EXPECT_FALSE(survey.IsReachableRoad(-1, 5));
}

TEST_F(TownSurveyTest, AHouseStandsOnFreeGroundBesideAReachableRoad) {
  TownSurvey survey(Start("<Building type='Tree' square='14 7'/>"));
  struct Row {
    BuildingKind Kind;
    Tessel::Point Anchor;
    bool Stands;
  };
  // Each row asks whether a kind fits at an anchor. A bungalow needs free ground next to a
  // reachable road, above or below it, and may not overlap the road, the tree at (14, 7), the
  // office or the grid's edge.
  const Row rows[] = {
      {BDK_Bungalow, {5, 6}, true},    // under the road
      {BDK_Bungalow, {5, 2}, true},    // over it
      {BDK_Bungalow, {5, 7}, false},   // a square away
      {BDK_Bungalow, {11, 8}, false},  // beside the road no van reaches
      {BDK_Bungalow, {5, 4}, false},   // on the road
      {BDK_Bungalow, {12, 6}, false},  // on the tree
      {BDK_Bungalow, {2, 1}, false},   // on the office
      {BDK_Bungalow, {22, 6}, false},  // over the edge
      {BDK_Tree, {5, 9}, true},        // decorations need no road
      {BDK_Tree, {14, 7}, false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(survey.CanStand(row.Kind, row.Anchor), row.Stands)
        << GetBuildingKindName(row.Kind) << " at " << row.Anchor.X << " " << row.Anchor.Y;
  // Every anchor that FindAnchors returns must also pass CanStand.
  for (Tessel::Point anchor : survey.FindAnchors(BDK_Bungalow))
    EXPECT_TRUE(survey.CanStand(BDK_Bungalow, anchor)) << anchor.X << " " << anchor.Y;
}

TEST_F(TownSurveyTest, AFixedConstructionRectangleLeavesItsAnchorOnly) {
  Map& map = Start();
  // The rectangle "7 6 3 3" leaves exactly one bungalow anchor, at its corner (7, 6).
  map.SetFixedConstructionRectangle("7 6 3 3");
  TownSurvey survey(map);
  std::vector<Tessel::Point> anchors = survey.FindAnchors(BDK_Bungalow);
  ASSERT_EQ(anchors.size(), 1u);
  EXPECT_EQ(anchors[0].X, 7);
  EXPECT_EQ(anchors[0].Y, 6);
}

TEST_F(TownSurveyTest, AServiceCoversWhatTouchesItsAreaAsTheTownCounts) {
  Map& map =
      Start("<Building type='Bungalow' id='near' square='6 6'/><Building type='Bungalow' id='far' square='14 6'/>");
  TownSurvey survey(map);
  const Building* near = nullptr;
  const Building* far = nullptr;
  for (const Building* building : map.Buildings) {
    if (building->Id == "near") near = building;
    if (building->Id == "far") far = building;
  }
  ASSERT_TRUE(near && far);
  // A park (2 x 2, radius 3) at (10, 7): its area reaches from 7.5 to 14.5.
  EXPECT_TRUE(survey.WouldCover(BDK_Park, Tessel::Point{10, 7}, *near)) << "edges touching count";
  EXPECT_TRUE(survey.WouldCover(BDK_Park, Tessel::Point{10, 7}, *far));
  // Three columns further right, the park's area no longer reaches the house at column 6. A tree
  // gives no service, so it never covers anything.
  EXPECT_FALSE(survey.WouldCover(BDK_Park, Tessel::Point{13, 7}, *near));
  EXPECT_FALSE(survey.WouldCover(BDK_Tree, Tessel::Point{11, 7}, *near));
  TownSurvey::Area area = survey.GetServiceArea(BDK_Park, Tessel::Point{10, 7});
  EXPECT_DOUBLE_EQ(area.Left, 7.5);
  EXPECT_DOUBLE_EQ(area.Right, 14.5);
  // A bungalow anchored at column 15 starts past the area's right edge of 14.5; anchored at 14, it
  // starts inside that edge.
  EXPECT_TRUE(area.Touches(Tessel::Point{15, 6}, GetBuildingFootprint(BDK_Bungalow)) == false);
  EXPECT_TRUE(area.Touches(Tessel::Point{14, 6}, GetBuildingFootprint(BDK_Bungalow)));
}

TEST_F(TownSurveyTest, ARoadIsPlannedWhereItOpensGroundForTheKind) {
  Map& map = Start();
  // Houses along the whole road: no anchor is left beside it.
  for (int x = 0; x + 3 <= 24; x += 3) {
    // Houses stand every three columns along row 6, and from column 4 on along row 2, so row 2
    // skips columns 0 and 3.
    map.PlaceBuilding(CreateBuilding(BDK_Bungalow), x, 6, false);
    if (x >= 4) map.PlaceBuilding(CreateBuilding(BDK_Bungalow), x, 2, false);
  }
  TownSurvey survey(map);
  ASSERT_TRUE(survey.FindAnchors(BDK_Bungalow).empty());
  // The plan must open at least one new anchor and run straight. It must start on ground that can
  // take a road but has none, next to a reachable road.
  std::optional<TownSurvey::RoadPlan> plan = survey.PlanRoad(BDK_Bungalow);
  ASSERT_TRUE(plan.has_value());
  EXPECT_GT(plan->NewAnchors, 0);
  EXPECT_TRUE(plan->From.X == plan->To.X || plan->From.Y == plan->To.Y) << "straight";
  const MapSquare* start = map.GetSquare(plan->From.X, plan->From.Y);
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->CanRoad && !start->IsRoad);
  bool besideReachable = false;
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    besideReachable = besideReachable || survey.IsReachableRoad(plan->From.X + dx, plan->From.Y + dy);
  EXPECT_TRUE(besideReachable);
  // Only ground on the left half wanted.
  std::optional<TownSurvey::RoadPlan> left =
      survey.PlanRoad(BDK_Bungalow, [](Tessel::Point anchor) { return anchor.X < 4; });
  ASSERT_TRUE(left.has_value());
  EXPECT_LT(std::min(left->From.X, left->To.X), 5);
  EXPECT_FALSE(survey.PlanRoad(BDK_Bungalow, [](Tessel::Point) { return false; }).has_value());
}

// ---- the sale dialog

class SaleListener : public MapListener {
public:
  // Records each percent the map reports, in order.
  void OnSalePercentChanged(Building*, int percent) override { Percents.push_back(percent); }
  std::vector<int> Percents;
};

TEST_F(TownSurveyTest, TheSaleDialogTellsItsPercentAndPutsTheBuildingOnTheMarket) {
  Map& map = Start("<Building type='Bungalow' id='house' square='6 6'/>");
  Building* house = nullptr;
  for (Building* building : map.Buildings)
    if (building->Id == "house") house = building;
  ASSERT_NE(house, nullptr);
  SaleListener listener;
  map.AddListener(&listener);
  SimPresenter& presenter = Run->GetPresenter();
  SaleDialogDriver dialog(presenter);
  EXPECT_FALSE(dialog.IsOpen());
  house->Select();
  house->PressMenuButton(MENU_Sell);
  ASSERT_TRUE(dialog.IsOpen());
  EXPECT_EQ(dialog.GetBuilding(), house);
  // Asked percents are kept within 50 to 150: 30 becomes 50, 200 becomes 150, and 120 stays. Each
  // choice reaches the listener.
  for (auto [asked, chosen] : {std::pair{30, 50}, {200, 150}, {120, 120}}) {
    dialog.ChoosePercent(asked);
    EXPECT_EQ(dialog.GetPercent(), chosen);
  }
  EXPECT_EQ(listener.Percents, (std::vector<int>{50, 150, 120}));
  // Confirm closes the dialog and puts the house up for sale at the price for the last chosen
  // percent, 120.
  dialog.Confirm();
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_FALSE(house->SellDialogOpen);
  EXPECT_TRUE(house->isForSale);
  EXPECT_EQ(house->Price, house->GetSalePrice(120));
  // The listener is a local variable, so it is taken off the map before it goes out of scope.
  map.RemoveListener(&listener);
}

}  // namespace
