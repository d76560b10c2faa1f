// A short tutorial run headless from its first action to its last: the
// assistant greets, the input is restricted to the road builder, the player
// lays a road and places a bungalow, the vans build it, the assistant is
// pleased, the filter lifts and the level's money goal switches on.

#include "script/ScriptTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

class TutorialScript : public ScriptTest {};

TEST_F(TutorialScript, RunsFromItsFirstActionToItsLast) {
  SteeredGoal* money = AddGoal();
  money->Id = "money";
  money->IsInactive = true;
  Script* script = LoadScript(R"(
    <Action type="ShowSpeechModal" text="Hud.Speech.ClickToContinue"/>
    <Action type="SetInputFilter" inputMask="InputMask.HudButtonRoadBuilder+InputMask.Map"/>
    <Action type="HighlightButton" overHudItem="roadbuilderbtn" untilSwitch="roadDone"/>
    <Action type="ShowArrow" overHudItem="roadbuilderbtn" untilSwitch="roadDone"/>
    <Action type="WaitRoadToolActivated"/>
    <Action type="WaitRoadToolDeactivated"/>
    <Action type="SetSwitch" switch="roadDone"/>
    <Action type="SetInputFilter" inputMask="InputMask.HudPageHouses+InputMask.HudButtonBungalow+InputMask.Map"/>
    <Action type="WaitBuildingPlaced" buildingKind="Bungalow" setBuildingId="first"/>
    <Action type="ShowArrow" overBuildingId="first" duration="3"/>
    <Action type="WaitBuildingConstructed" buildingId="first"/>
    <Action type="ShowSpeech" text="Hud.Speech.ClickToContinue" mood="happy"/>
    <Action type="WaitSpeechTextHidden"/>
    <Action type="SetInputFilter" active="false"/>
    <Action type="SetGoalActive" goalId="money" active="true"/>
    <Action type="SetSwitch" switch="tutorialDone"/>
  )");
  ASSERT_EQ(script->GetActionCount(), 16);

  // The greeting holds the town and the script until it is clicked away.
  Step();
  ASSERT_EQ(host->Speeches.size(), 1u);
  EXPECT_TRUE(map->IsGamePaused());
  for (int i = 0; i < 40 && script->GetPosition() < 4; ++i) Step();
  EXPECT_FALSE(map->IsGamePaused());
  EXPECT_TRUE(host->FilterActive);
  EXPECT_TRUE(host->Allows(0x10000)) << "the road builder";
  EXPECT_FALSE(host->Allows(0x208)) << "not yet the bungalow";
  ASSERT_EQ(host->Highlights.size(), 1u);
  ASSERT_EQ(host->Arrows.size(), 1u);
  EXPECT_EQ(host->Arrows[0].Point.X, 990);

  // The road: the tool on, a road from the main street down, the tool off.
  host->ChooseTool(MAPTOOL_Road);
  Step();
  DragRoad(10, 3, {{10, 4}, {10, 5}, {10, 6}});
  host->ChooseTool(MAPTOOL_None);
  Step();
  EXPECT_TRUE(SwitchOn("roadDone"));
  EXPECT_TRUE(map->GetSquare(10, 6)->IsRoad);
  EXPECT_TRUE(host->Allows(0x208));

  // The bungalow beside the new road, built by the office's vans.
  map->BankAccount = 100000;
  map->StartConstruction(CreateBuilding(BDK_Bungalow), false);
  MoveConstructionTo(11, 4);
  ASSERT_TRUE(map->IsToolTargetValid());
  float x = static_cast<float>(map->SquaresOffset.X + 40 * 11 + 60), y = static_cast<float>(map->SquaresOffset.Y + 40 * 4 + 60);
  map->OnMouseDown(x, y, 1);
  map->OnMouseUp(x, y, 1);
  Step();
  Building* house = nullptr;
  for (Building* building : map->Buildings)
    if (building->Id == "first") house = building;
  ASSERT_NE(house, nullptr) << "the placed bungalow took the script's id";
  EXPECT_EQ(host->Arrows.size(), 2u);
  EXPECT_EQ(script->GetPosition(), 10);
  FinishJob(house);

  // Pleased, then the filter lifts and the goal comes on.
  for (int i = 0; i < 60 && !script->IsFinished(); ++i) Step();
  EXPECT_TRUE(script->IsFinished());
  ASSERT_EQ(host->Speeches.size(), 2u);
  EXPECT_EQ(host->Speeches[1].Options.Mood, MOOD_Happy);
  EXPECT_FALSE(host->FilterActive);
  EXPECT_FALSE(money->IsInactive);
  EXPECT_TRUE(SwitchOn("tutorialDone"));
  EXPECT_FALSE(map->IsGamePaused());
  EXPECT_FALSE(map->AreScriptsPaused());
}

}  // namespace
