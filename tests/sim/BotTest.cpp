// The bot in small towns: each kind of goal met by the moves it asks for,
// the input filter that holds the bot back, the script's steps it takes,
// the arrows it follows, and runs that repeat from their seed.

#include <functional>
#include <ostream>

#include "game/rules/LevelProgression.h"
#include "game/script/HeadlessScriptHost.h"
#include "game/sim/Bot.h"
#include "game/sim/SimPresenter.h"
#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "sim/SimTestSupport.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/xml/XmlReader.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// Counts the player's buildings of a kind, leaving out rivals and placement previews, so neither a
// rival's house nor a ghost under the cursor satisfies a check.
int CountOwned(Map& map, BuildingKind kind) {
  int count = 0;
  for (const Building* building : map.Buildings)
    if (building->Kind == kind && !building->IsRival && !building->IsPreview) ++count;
  return count;
}

// First building carrying the id, or null when none does; the callers dereference it and so expect
// the building to exist.
Building* FindById(Map& map, const char* id) {
  for (Building* building : map.Buildings)
    if (building->Id == id) return building;
  return nullptr;
}

// ---- one goal at a time

struct GoalCase {
  const char* Name;
  // Starting money, placed buildings and goals of the written town; PremiumHouse adds a fourth
  // part with premium squares.
  TownSpec Town;
  // Also the number of days handed to BotFor for the run.
  int Days;  // won within
  // What else the town must show at the end; none to check.
  std::function<void(Map&)> Check;
};

// gtest prints parameters through PrintTo in failure messages; printing only the name keeps those
// messages readable.
void PrintTo(const GoalCase& goal, std::ostream* out) { *out << goal.Name; }

// Owned vans plus one while a bought van is still being delivered, so a van counts from its order
// on.
int VansWithDelivery(Map& map) { return map.TheOffice->GetVanCount() + (map.TheOffice->IsDeliveringVan ? 1 : 0); }

class BotMeetsAGoal : public SimTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(BotMeetsAGoal, AndWinsTheTownWithinItsDays) {
  const GoalCase& goal = GetParam();
  // The run steps until Step returns false, then Finish gives the result; BotMoves above zero
  // shows the bot's orders took part in the win.
  LevelRun run(WriteTown(goal.Town), BotFor(goal.Days));
  while (run.Step()) {
  }
  RunResult result = run.Finish();
  ASSERT_TRUE(result.Won) << result.Describe();
  EXPECT_LE(result.Day, goal.Days);
  EXPECT_GT(result.BotMoves, 0);
  if (goal.Check) goal.Check(run.GetMap());
}

// Each row gives a name, a town, a day limit and an optional extra check on the final map. Rows
// with a placed bungalow or bridge give the goal something to act on from the start.
const GoalCase GoalCases[] = {
    {"Population", {40000, "", "<Goal type='Population' count='30'/>"}, 20, nullptr},
    {"Income", {40000, "", "<Goal type='Income' count='3000'/>"}, 20, nullptr},
    {"Appearance", {20000, "", "<Goal type='Happiness' count='14'/>"}, 5, nullptr},
    {"Savings",
     {20000, "<Building type='Bungalow' square='6 6'/>", "<Goal type='BankAccount' count='40000'/>"},
     30,
     nullptr},
    {"Vans",
     {30000, "", "<Goal type='ConstructionVans' count='4'/>"},
     5,
     [](Map& map) { EXPECT_EQ(VansWithDelivery(map), 4); }},
    {"NoRivals",
     {20000, "<Building type='Bungalow' id='rival' square='10 6' isRival='true' salePriority='3'/>",
      "<Goal type='NoRivals'/>"},
     10,
     [](Map& map) {
       // The rival must still stand under its id and be marked bought, so NoRivals was met by
       // buying it.
       Building* rival = FindById(map, "rival");
       ASSERT_NE(rival, nullptr);
       EXPECT_TRUE(rival->WasBought);
     }},
    {"UpgradedHouses",
     {30000, "", "<Goal type='OwnBuilding' kind='Bungalow' count='2' upgrades='2'/>"},
     20,
     [](Map& map) {
       // Counts every bungalow of level 2 or more, rival or not, since the loop does not filter on
       // owner.
       int upgraded = 0;
       for (const Building* building : map.Buildings)
         if (building->Kind == BDK_Bungalow && building->Level >= 2) ++upgraded;
       EXPECT_GE(upgraded, 2);
     }},
    {"ServedHouse",
     {30000, "", "<Goal type='OwnBuilding' kind='BrickHouse' count='1' services='Park,Fountain'/>"},
     10,
     [](Map& map) {
       EXPECT_GE(CountOwned(map, BDK_Park), 1);
       EXPECT_GE(CountOwned(map, BDK_Fountain), 1);
     }},
    {"PremiumHouse",
     // The premium ground lies away from every road: the bot lays one.
     {30000, "", "<Goal type='OwnBuilding' kind='Bungalow' count='1' services='premium'/>",
      "<Premium>9 16 11 17 11 18 11 16 12 17 12 18 12 16 13 17 13 18 13</Premium>"},
     10,
     [](Map& map) {
       // Any building on premium ground passes; the goal's bungalow is not singled out.
       bool onPremium = false;
       for (const Building* building : map.Buildings) onPremium = onPremium || building->IsOnPremium;
       EXPECT_TRUE(onPremium);
     }},
    {"IncomeBonus", {30000, "", "<Goal type='OwnBuilding' kind='Bungalow' count='1' incomeBonus='8'/>"}, 10, nullptr},
    {"ShopVisitors", {60000, "", "<Goal type='OwnBuilding' kind='Shop' count='1' attendance='15'/>"}, 20, nullptr},
    {"Repairs",
     {30000, "<Building type='Bungalow' square='6 6'/>", "<Goal type='RepairBuilding' kind='Bungalow' count='2'/>"},
     40,
     nullptr},
    {"Demolition",
     {20000, "<Building type='Bungalow' square='6 6'/><Building type='Tree' square='12 1'/>",
      "<Goal type='DemolishBuilding' kind='Bungalow' count='1'/>"},
     5,
     [](Map& map) { EXPECT_EQ(CountOwned(map, BDK_Tree), 1) << "the tree stays"; }},
    {"ShopSalesTogether",
     {60000, "", "<Goal type='UseSpecialAbility' kind='Shop' count='2' simultaneously='true'/>"},
     20,
     [](Map& map) { EXPECT_GE(CountOwned(map, BDK_Shop), 2); }},
    {"Landmark",
     {30000, "<Building type='Bridge' id='bridge' square='8 4'/>",
      "<Goal type='OwnBuilding' kind='Bridge' count='1'/>"},
     10,
     nullptr},
};

// Names each instance after its row, e.g.
// Goals/BotMeetsAGoal.AndWinsTheTownWithinItsDays/Population, instead of a numeric index.
INSTANTIATE_TEST_SUITE_P(Goals, BotMeetsAGoal, ::testing::ValuesIn(GoalCases),
                         [](const ::testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.Name); });

// ---- the input filter

class BotUnderFilter : public SimTest {};

TEST_F(BotUnderFilter, OrdersNothingTheFilterKeepsFromIt) {
  TownSpec town{40000, "<Building type='Bungalow' id='house' square='6 6' isBroken='true'/>",
                "<Goal type='Population' count='30'/>"};
  // Only map input gets through, so every construction and repair button stays closed to the bot.
  town.Script = "<Action type='SetInputFilter' active='true' inputMask='InputMask.Map' Mouse1='true'/>";
  LevelRun run(WriteTown(town), BotFor(10));
  // Counted before the first step, so any building the bot adds changes the count.
  int buildings = run.GetMap().Buildings.GetSize();
  while (run.Step()) {
  }
  RunResult result = run.Finish();
  EXPECT_FALSE(result.Won);
  EXPECT_EQ(run.GetMap().Buildings.GetSize(), buildings) << "no construction button was let through";
  EXPECT_TRUE(FindById(run.GetMap(), "house")->IsBroken) << "no repair button was let through";
  // Exactly the starting 40000, so no order of any kind was paid for.
  EXPECT_EQ(result.BankAccount, 40000);
}

TEST_F(BotUnderFilter, DoesWhatTheFilterLetsThroughAndNothingElse) {
  TownSpec town{60000, "", "<Goal type='Population' count='16'/>"};
  // Map input and the bungalow button only: the bot must reach 16 people with bungalows alone,
  // never upgraded and never a brick house.
  town.Script =
      "<Action type='SetInputFilter' active='true' inputMask='InputMask.Map+InputMask.HudButtonBungalow' "
      "Mouse1='true'/>";
  LevelRun run(WriteTown(town), BotFor(20));
  while (run.Step()) {
  }
  RunResult result = run.Finish();
  ASSERT_TRUE(result.Won) << result.Describe();
  EXPECT_GE(CountOwned(run.GetMap(), BDK_Bungalow), 4);
  for (const Building* building : run.GetMap().Buildings) {
    EXPECT_NE(building->Kind, BDK_BrickHouse) << "only the bungalow's button was let through";
    EXPECT_EQ(building->Level, 0) << "no upgrade button was let through";
  }
}

// ---- a tutorial's steps: the level's only goal comes on at the script's end

struct StepCase {
  const char* Name;
  // Script actions that must run through before the goal switches on.
  const char* Actions;
  // Building elements for the town; empty for none.
  const char* Buildings;
  std::function<void(LevelRun&)> Check;
};

void PrintTo(const StepCase& step, std::ostream* out) { *out << step.Name; }

class BotFollowsTheScript : public SimTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(BotFollowsTheScript, ToItsEnd) {
  const StepCase& step = GetParam();
  // The single goal asks for a bank account of 0 and starts inactive. The SetGoalActive appended
  // below makes the win happen only once the script has passed every step before it.
  TownSpec town{40000, step.Buildings, "<Goal type='BankAccount' count='0' id='done' inactive='true'/>"};
  town.Script = std::string(step.Actions) + "<Action type='SetGoalActive' goalId='done' active='true'/>";
  LevelRun run(WriteTown(town), BotFor(10));
  while (run.Step()) {
  }
  RunResult result = run.Finish();
  EXPECT_TRUE(result.Won) << "the script stopped at its step";
  if (step.Check) step.Check(run);
}

// Each Check runs on the town after the win; a null Check tests only that the bot got the script
// through its steps.
const StepCase StepCases[] = {
    {"HousesPage", "<Action type='WaitHousesTabActivated'/>", "", nullptr},
    {"DecorationsPage", "<Action type='WaitDecorationsTabActivated'/>", "", nullptr},
    {"RoadTool", "<Action type='WaitRoadToolActivated'/><Action type='WaitRoadToolDeactivated'/>", "", nullptr},
    {"Bulldozer", "<Action type='BuldozerToolActivated'/>", "", nullptr},
    {"SelectTheOffice", "<Action type='WaitBuildingSelected' buildingId='office'/>", "",
     [](LevelRun& run) { EXPECT_EQ(run.GetMap().SelectedBuilding, run.GetMap().TheOffice); }},
    {"BuyAVan", "<Action type='WaitOfficeVanOrderingStarted'/>", "",
     [](LevelRun& run) { EXPECT_EQ(VansWithDelivery(run.GetMap()), 3); }},
    {"UpgradeTheHouse", "<Action type='WaitBuildingUpgraded' buildingId='house'/>",
     "<Building type='Bungalow' id='house' square='6 6'/>",
     [](LevelRun& run) { EXPECT_EQ(FindById(run.GetMap(), "house")->Level, 1); }},
    {"SellTheHouse", "<Action type='WaitBuildingSelled' buildingId='house'/>",
     "<Building type='Bungalow' id='house' square='6 6'/>",
     [](LevelRun& run) { EXPECT_TRUE(FindById(run.GetMap(), "house")->IsRival); }},
    {"OfferTheHouse", "<Action type='WaitBuildingSaleOffer' buildingId='house' offer='120'/>",
     "<Building type='Bungalow' id='house' square='6 6'/>",
     [](LevelRun& run) {
       // The offer is what the script waited for: the dialog shows it still.
       Building* house = FindById(run.GetMap(), "house");
       EXPECT_EQ(run.GetPresenter().SaleDialog, house);
       EXPECT_TRUE(house->SellDialogOpen);
     }},
    {"PlaceAFountain", "<Action type='WaitBuildingPlaced' buildingKind='Fountain' checkRival='false'/>", "",
     [](LevelRun& run) { EXPECT_EQ(CountOwned(run.GetMap(), BDK_Fountain), 1); }},
    {"ConstructTheBridge", "<Action type='WaitSpecialConstructionStarted' buildingKind='Bridge' checkRival='false'/>",
     "<Building type='Bridge' square='8 4'/>", nullptr},
    // The arrow at a menu button waits for the menu: the bot opens it, and
    // presses what the arrow then points at. No goal asks for the van.
    {"ArrowAtTheVanButton",
     "<Action type='ShowArrow' overBuildingId='office' overHudItem='buyvanbtn' duration='5'/>"
     "<Action type='Wait' duration='3'/>",
     "", [](LevelRun& run) { EXPECT_EQ(VansWithDelivery(run.GetMap()), 3); }},
};

// Same naming as the goal cases, e.g. Steps/BotFollowsTheScript.ToItsEnd/RoadTool.
INSTANTIATE_TEST_SUITE_P(Steps, BotFollowsTheScript, ::testing::ValuesIn(StepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.Name); });

// ---- runs from a seed

class BotRuns : public SimTest {};

TEST_F(BotRuns, TheSameSeedPlaysTheSameGameAnotherSeedAnother) {
  TownSpec town{30000, "<Building type='Bungalow' square='10 6' isRival='true' salePriority='1'/>",
                "<Goal type='NoRivals'/><Goal type='Population' count='40'/>"};
  // One written level is played three times. The two runs with identical settings must agree on
  // checksum, day and move count, and the run with seed 7 must differ in checksum.
  SimLevel level = WriteTown(town);
  RunResult first = PlayLevel(level, BotFor(30), nullptr);
  RunResult again = PlayLevel(level, BotFor(30), nullptr);
  EXPECT_EQ(first.Checksum, again.Checksum);
  EXPECT_EQ(first.Day, again.Day);
  EXPECT_EQ(first.BotMoves, again.BotMoves);
  RunSettings other = BotFor(30);
  other.Seed = 7;
  EXPECT_NE(PlayLevel(level, other, nullptr).Checksum, first.Checksum);
}

TEST_F(BotRuns, WithoutTheBotTheTownOnlyRuns) {
  RunSettings settings = BotFor(3);
  // With UseBot off the run has no bot, so the town plays alone for the days BotFor gives.
  settings.UseBot = false;
  TownSpec town{30000, "<Building type='Bungalow' square='6 6'/>", "<Goal type='Population' count='40'/>"};
  LevelRun run(WriteTown(town), settings);
  EXPECT_EQ(run.GetBot(), nullptr);
  while (run.Step()) {
  }
  RunResult result = run.Finish();
  EXPECT_EQ(result.BotMoves, 0);
  // BotFor(3) lets three days pass, and the run reports day 4 after them; the bungalow's income
  // lifts the account above its start.
  EXPECT_EQ(result.Day, 4) << "three pay days of the bungalow";
  EXPECT_GT(result.BankAccount, 30000);
}

TEST_F(BotRuns, AMoveLogTellsEveryMoveWithItsTime) {
  RunSettings settings = BotFor(5);
  // ReportMoves turns on the bot's move log.
  settings.ReportMoves = true;
  LevelRun run(WriteTown({20000, "", "<Goal type='Happiness' count='5'/>"}), settings);
  while (run.Step()) {
  }
  ASSERT_NE(run.GetBot(), nullptr);
  const std::vector<std::string>& log = run.GetBot()->GetLog();
  ASSERT_FALSE(log.empty());
  // One line per move: the log length equals the bot's move count, and the first line is an order.
  EXPECT_EQ(static_cast<int>(log.size()), run.GetBot()->GetMoveCount());
  EXPECT_NE(log.front().find("order "), std::string::npos) << log.front();
}

// ---- the HUD's locks in a career

class BotLocks : public ::testing::Test {
protected:
  void SetUp() override {
    Tessel::XmlReader xml = Tessel::XmlReader::FromBytes(
        "<LevelProgression><Career>"
        "<Level name='One' unlock='Bungalow, Tree, RoadBuilder'/>"
        "<Level name='Two' unlock='Workshop, Buldozer'/>"
        "</Career><Sandbox><Level name='Free'/></Sandbox></LevelProgression>",
        Tessel::String("levels.xml"));
    // Install replaces the process-wide LevelProgression::Current, so the current one is kept here
    // and TearDown puts it back for later tests.
    Saved = LevelProgression::Current();
    LevelProgression::Install(LevelProgression::Read(xml, Tessel::LocalizedText::Instance()));
  }
  void TearDown() override { LevelProgression::Install(Saved); }
  LevelProgression Saved;
};

TEST_F(BotLocks, FollowTheCareerAsTheHudDoes) {
  // Rules carries the bot's career level as its second field; CanOrder is the answer expected for
  // the kind.
  struct Row {
    BotRules Rules;
    BuildingKind Kind;
    bool CanOrder;
  };
  // Workshop is held back at level 0 and let through at level 1, where Two unlocks it. BrickHouse,
  // named at no level, stays locked. The rules with false and -1 pass Chateau but not Stadium or
  // Office.
  const Row rows[] = {
      {{true, 0}, BDK_Bungalow, true},   {{true, 0}, BDK_Tree, true},        {{true, 0}, BDK_Workshop, false},
      {{true, 1}, BDK_Workshop, true},   {{true, 1}, BDK_BrickHouse, false}, {{false, -1}, BDK_Chateau, true},
      {{false, -1}, BDK_Stadium, false}, {{true, 5}, BDK_Workshop, true},  // beyond the list: its last level
      {{false, -1}, BDK_Office, false},
  };
  // The failure names the kind and the career level, since all rows share one assertion.
  for (const Row& row : rows)
    EXPECT_EQ(row.Rules.CanOrder(row.Kind), row.CanOrder)
        << GetBuildingKindName(row.Kind) << " at career level " << row.Rules.CareerLevel;
  // IsUnlocked checks HUD tool names against the same lists: RoadBuilder at level 0, Buldozer only
  // from level 1, and the false/-1 rules pass Buldozer.
  EXPECT_TRUE((BotRules{true, 0}.IsUnlocked("RoadBuilder")));
  EXPECT_FALSE((BotRules{true, 0}.IsUnlocked("Buldozer")));
  EXPECT_TRUE((BotRules{true, 1}.IsUnlocked("Buldozer")));
  EXPECT_TRUE((BotRules{false, -1}.IsUnlocked("Buldozer")));
}

}  // namespace
