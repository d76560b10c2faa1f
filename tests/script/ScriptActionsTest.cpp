// The actions of level scripts against the headless town and interface:
// the building filter, the waits on buildings, goals, the HUD and speeches,
// speeches, arrows, glows, switches, variables, the input filter, pauses and
// the houses a script breaks or gives a check.

#include "game/script/InputMask.h"
#include "game/script/actions/BuildingFilter.h"
#include "game/town/Commercial.h"
#include "game/town/House.h"
#include "game/town/ServiceBuilding.h"
#include "script/ScriptTestSupport.h"
#include "support/CapturedLog.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// RunOnce uses the returned position to measure how far a single script got through its waits.
class ScriptActions : public ScriptTest {
protected:
  // The script's position after one update.
  int RunOnce(Script* script) {
    script->Update(0.1f);
    return script->GetPosition();
  }
};

// ---- the building filter

TEST_F(ScriptActions, TheFilterMatchesKindIdAndOwner) {
  // Order gives the player's bungalow, and Place with SetRival(true) gives a rival shop. Each case
  // lists Kind, Id, CheckRival and CheckOwned, then whether mine and the rival's shop match.
  Building* mine = Order(BDK_Bungalow, 4, 4);
  mine->Id = "Home";
  Building* rivals = Place(BDK_Shop, 8, 4);
  rivals->SetRival(true);
  // Trace of the cases: an empty kind and id with both checks on match both buildings. 'bungalow'
  // and 'home' match 'Bungalow' and 'Home' regardless of case. 'Any' with checkRival off matches
  // only mine. With checkOwned off only the rival's matches, and with both checks off nothing
  // matches.
  struct Case {
    const char* Kind;
    const char* Id;
    bool CheckRival, CheckOwned;
    bool Mine, Rivals;
  } cases[] = {
      {"", "", true, true, true, true},           {"Bungalow", "", true, true, true, false},
      {"bungalow", "home", true, true, true, false}, {"Bungalow", "away", true, true, false, false},
      {"Any", "", false, true, true, false},      {"", "", true, false, false, true},
      {"Shop", "", false, true, false, false},   {"", "", false, false, false, false},
  };
  for (const Case& c : cases) {
    BuildingFilter filter;
    // Attribute names and boolean words are read without regard to case ('BUILDINGID', 'TRUE'),
    // and 'no' leaves checkOwned off.
    filter.ParseAttribute(u"buildingKind", Tessel::Widen(c.Kind));
    filter.ParseAttribute(u"BUILDINGID", Tessel::Widen(c.Id));
    filter.ParseAttribute(u"checkRival", c.CheckRival ? u"TRUE" : u"false");
    filter.ParseAttribute(u"checkOwned", c.CheckOwned ? u"true" : u"no");
    EXPECT_EQ(filter.Matches(mine), c.Mine) << c.Kind << "/" << c.Id << " " << c.CheckRival << c.CheckOwned;
    EXPECT_EQ(filter.Matches(rivals), c.Rivals) << c.Kind << "/" << c.Id << " " << c.CheckRival << c.CheckOwned;
    // A null building never matches, whichever case is set.
    EXPECT_FALSE(filter.Matches(nullptr));
  }
}

// The wait listens from the first RunOnce. The tree is not a Shop, so the position stays 0 and the
// tree keeps an empty Id; the shop advances the script and takes the setBuildingId value.
TEST_F(ScriptActions, AMatchGivesTheBuildingTheNewId) {
  Script* script = LoadScript("<Action type='WaitBuildingPlaced' buildingKind='Shop' setBuildingId='myShop'/>");
  RunOnce(script);
  Building* tree = Order(BDK_Tree, 4, 4);
  EXPECT_EQ(RunOnce(script), 0);
  Building* shop = Order(BDK_Shop, 8, 4);
  EXPECT_EQ(RunOnce(script), 1);
  EXPECT_EQ(shop->Id, "myShop");
  EXPECT_TRUE(tree->Id.IsEmpty());
}

// A bought building is the player's by the time it is told: not checking
// rivals ignores nothing more, not checking the player's ignores it.
TEST_F(ScriptActions, ABoughtBuildingIsThePlayersWhenItIsTold) {
  Building* neighbour = Place(BDK_Bungalow, 8, 4);
  neighbour->SetRival(true);
  Script* counting = LoadScript("<Action type='WaitBuildingBought' checkRival='false'/>");
  Script* ignoring = LoadScript("<Action type='WaitBuildingBought' checkOwned='false'/>");
  // Both waits need a RunOnce to start listening before the purchase happens.
  RunOnce(ignoring);
  RunOnce(counting);
  // The account is filled first so that CanBuy holds once PutUpForSale has made the rival's
  // bungalow purchasable.
  map->BankAccount = 1000000;
  neighbour->PutUpForSale(1000, 100);
  ASSERT_TRUE(neighbour->CanBuy());
  neighbour->Buy();
  EXPECT_EQ(RunOnce(ignoring), 0);
  EXPECT_EQ(RunOnce(counting), 1);
}

// The house is selected before the wait starts. The first update clears that selection and stays
// at 0, so only a selection made afterwards advances the script.
TEST_F(ScriptActions, WaitingForASelectionDeselectsAMatchingBuildingFirst) {
  Building* house = Order(BDK_Bungalow, 4, 4);
  FinishJob(house);
  house->Select();
  Script* script = LoadScript("<Action type='WaitBuildingSelected' buildingKind='Bungalow'/>");
  EXPECT_EQ(RunOnce(script), 0);
  EXPECT_EQ(map->SelectedBuilding, nullptr);
  house->Select();
  EXPECT_EQ(RunOnce(script), 1);
}

// Ordering the house ends both the start-of-placement wait and the placement wait, but the
// construction wait ends only after FinishJob. An offer of 110 does not end the wait for 120,
// while 120 does.
TEST_F(ScriptActions, EachBuildingWaitHearsItsOwnEvent) {
  Script* placed = LoadScript("<Action type='WaitBuildingPlaced' buildingKind='Bungalow'/>");
  Script* constructed = LoadScript("<Action type='WaitBuildingConstructed' buildingKind='Bungalow'/>");
  Script* started = LoadScript("<Action type='WaitStartPlaceBuilding'/>");
  Script* offered = LoadScript("<Action type='WaitBuildingSaleOffer' offer='120'/>");
  for (Script* script : {placed, constructed, started, offered}) RunOnce(script);
  Building* house = Order(BDK_Bungalow, 4, 4);
  EXPECT_EQ(RunOnce(started), 1) << "added to the map";
  EXPECT_EQ(RunOnce(placed), 1);
  EXPECT_EQ(RunOnce(constructed), 0);
  FinishJob(house);
  EXPECT_EQ(RunOnce(constructed), 1);
  map->Broadcast(&MapListener::OnSalePercentChanged, house, 110);
  EXPECT_EQ(RunOnce(offered), 0);
  map->Broadcast(&MapListener::OnSalePercentChanged, house, 120);
  EXPECT_EQ(RunOnce(offered), 1);
}

// Only a bungalow with no road, east of the road's column, ends the wait; each of the first three
// orders fails one of those conditions.
TEST_F(ScriptActions, ABuildingWithoutRoadOnTheEastCoast) {
  Script* script = LoadScript("<Action type='WaitBuildingPlacedWithoutRoadOnEastCoast'/>");
  RunOnce(script);
  Order(BDK_Bungalow, 18, 0);  // beside the road of row 3: connected
  Order(BDK_Tree, 26, 6);      // a decoration needs no road
  Order(BDK_Bungalow, 10, 5);  // west of column 17
  EXPECT_EQ(RunOnce(script), 0);
  Order(BDK_Bungalow, 22, 5);
  EXPECT_EQ(RunOnce(script), 1);
}

// ---- goals

TEST_F(ScriptActions, AGoalWaitFollowsItsGoalsUntilAllAreMet) {
  // Goals are steered through WantsMet and change after a frame. The wait reads the goals' current
  // state at each update: with first met and second not it stays at 0, with first unmet and second
  // met it still stays at 0, and only with both met does it advance.
  SteeredGoal* first = AddGoal();
  SteeredGoal* second = AddGoal();
  first->Id = "first";
  second->Id = "second";
  first->WantsMet = true;
  Frames(1);
  ASSERT_TRUE(first->IsMet);
  Script* script = LoadScript("<Action type='WaitGoalCompleted' goalId='first second'/>");
  EXPECT_EQ(RunOnce(script), 0);
  first->WantsMet = false;
  Frames(1);
  second->WantsMet = true;
  Frames(1);
  EXPECT_EQ(RunOnce(script), 0) << "the first is no longer met";
  first->WantsMet = true;
  Frames(1);
  EXPECT_EQ(RunOnce(script), 1);
}

// The wait stays at 0 while g is met and ends once g is no longer met.
TEST_F(ScriptActions, AFailedWaitEndsWhenNoneIsMet) {
  SteeredGoal* goal = AddGoal();
  AddGoal();  // unmet: the level is not won meanwhile
  goal->Id = "g";
  goal->WantsMet = true;
  Frames(1);
  Script* script = LoadScript("<Action type='WaitGoalFailed' goalId='g'/>");
  EXPECT_EQ(RunOnce(script), 0);
  goal->WantsMet = false;
  Frames(1);
  EXPECT_EQ(RunOnce(script), 1);
}

// An unknown goal id is logged and the wait finishes at once, so both actions run in one update
// and the position ends at 2, past the last action.
TEST_F(ScriptActions, AGoalTheLevelDoesNotHaveIsNotWaitedFor) {
  CapturedLog log;
  Script* script = LoadScript("<Action type='WaitGoalCompleted' goalId='ghost'/><Action type='SetSwitch' switch='on'/>");
  EXPECT_EQ(RunOnce(script), 2);
  EXPECT_NE(log.Text.find("the level has no goal 'ghost'"), std::string::npos) << log.Text;
}

// Goal ids match without regard to case ('LATER'), and active='1' counts as true. The second load
// shows that SetGoalVisible without a visible attribute hides the goal and that active='0'
// deactivates it.
TEST_F(ScriptActions, GoalsAreSwitchedOnAndShown) {
  SteeredGoal* goal = AddGoal(true);
  goal->Id = "later";
  goal->IsInactive = true;
  LoadScript("<Action type='SetGoalActive' goalId='LATER' active='true'/>"
             "<Action type='SetGoalVisible' goalId='later' visible='true'/>"
             "<Action type='SetGoalActive' goalId='nobody' active='1'/>");
  Frames(1);
  EXPECT_FALSE(goal->IsInactive);
  EXPECT_FALSE(goal->IsInvisible);
  LoadScript("<Action type='SetGoalVisible' goalId='later'/><Action type='SetGoalActive' goalId='later' active='0'/>");
  Frames(1);
  EXPECT_TRUE(goal->IsInvisible);
  EXPECT_TRUE(goal->IsInactive);
}

// ---- speeches

TEST_F(ScriptActions, EachSpeechTypeHasItsDefaults) {
  // Each row gives the options a speech type takes when only text and character are set.
  // ShowSpeechModal alone locks the screen and pauses the game, and ShowSpeechUntilSwitch alone
  // does not hide on click.
  struct Case {
    const char* Type;
    bool ClickMessage, HideOnClick;
    float Duration;
    bool LockScreen, PauseGame, PauseScript;
  } cases[] = {
      {"ShowSpeech", false, true, 0, false, false, false},
      {"ShowSpeechSimple", false, true, 10, false, false, true},
      {"ShowSpeechModal", true, true, 0, true, true, true},
      {"ShowSpeechUntilSwitch", false, false, 0, false, false, false},
  };
  host->ClickAfter = 0;
  for (const Case& c : cases) {
    // Speeches is cleared for every case, so index 0 is always this case's speech.
    host->Speeches.clear();
    LoadScript(std::string("<Action type='") + c.Type + "' text='Hud.Speech.ClickToContinue' character='Character04'/>");
    // Up to 200 steps are allowed for the speech to appear. The later loop waits for it to end, so
    // a pausing type does not carry over into the next case.
    for (int i = 0; i < 200 && host->Speeches.empty(); ++i) Step();
    ASSERT_EQ(host->Speeches.size(), 1u) << c.Type;
    const SpeechOptions& options = host->Speeches[0].Options;
    EXPECT_EQ(options.ClickMessage, c.ClickMessage) << c.Type;
    EXPECT_EQ(options.HideOnClick, c.HideOnClick) << c.Type;
    EXPECT_EQ(options.Duration, c.Duration) << c.Type;
    EXPECT_EQ(options.LockScreen, c.LockScreen) << c.Type;
    EXPECT_EQ(options.PauseGame, c.PauseGame) << c.Type;
    EXPECT_EQ(options.PauseScript, c.PauseScript) << c.Type;
    EXPECT_EQ(host->Speeches[0].Character, 6) << "Character04 is number 6";
    // The text attribute is looked up, so the key reaches the host as its display text.
    EXPECT_EQ(host->Speeches[0].Text, "Click to continue") << c.Type;
    for (int i = 0; i < 200 && host->IsSpeaking(); ++i) Step();
  }
}

TEST_F(ScriptActions, AttributesOverrideTheDefaults) {
  // Each attribute here wins over ShowSpeechModal's defaults: modal='0' clears LockScreen and
  // pause='false' clears PauseGame. untilSwitch resolves to the map's own switch object named
  // gate.
  LoadScript("<Action type='ShowSpeechModal' text='x' mood='Happy' posX='40' y='300' clickable='false' "
             "duration='2.5' modal='0' pause='false' pauseScript='false' untilSwitch='gate' leftSide='1'/>");
  Step();
  ASSERT_EQ(host->Speeches.size(), 1u);
  const SpeechOptions& options = host->Speeches[0].Options;
  EXPECT_EQ(options.Mood, MOOD_Happy);
  EXPECT_EQ(options.X, 40);
  EXPECT_EQ(options.Y, 300);
  EXPECT_FALSE(options.HideOnClick);
  EXPECT_FLOAT_EQ(options.Duration, 2.5f);
  EXPECT_FALSE(options.LockScreen);
  EXPECT_FALSE(options.PauseGame);
  EXPECT_TRUE(options.LeftSide);
  EXPECT_EQ(options.UntilSwitch, &map->FindSwitch("gate"));
  EXPECT_EQ(host->Speeches[0].Character, host->Assistant) << "the assistant speaks by default";
}

// A modal speech holds the script until its text is gone; the wait that
// follows must not miss that end.
TEST_F(ScriptActions, AWaitAfterASpeechThatHeldTheScriptSeesItsEnd) {
  // The modal speech pauses both the game and the scripts. Within 40 steps its text must hide, the
  // wait must see that and set 'heard', and both pauses must lift.
  Script* script = LoadScript(
      "<Action type='ShowSpeechModal' text='a'/><Action type='WaitSpeechTextHidden'/>"
      "<Action type='SetSwitch' switch='heard'/>");
  Step();
  EXPECT_TRUE(map->IsGamePaused());
  EXPECT_TRUE(map->AreScriptsPaused());
  for (int i = 0; i < 40 && !SwitchOn("heard"); ++i) Step();
  EXPECT_TRUE(SwitchOn("heard"));
  EXPECT_TRUE(script->IsFinished());
  EXPECT_FALSE(map->IsGamePaused());
  EXPECT_FALSE(map->AreScriptsPaused());
}

TEST_F(ScriptActions, WaitsForTheEndOfAnotherCharactersSpeechOnly) {
  // The listener waits for Character03's portrait. Character01's speech ends first, and its hidden
  // events do not end the wait; a later speech by 'character03', in lower case, does.
  Script* speaker = LoadScript("<Action type='ShowSpeech' text='a' character='Character01'/>");
  Script* listener = LoadScript(
      "<Action type='WaitSpeechPortraitHidden' character='Character03'/><Action type='SetSwitch' switch='seen'/>");
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_TRUE(speaker->IsFinished());
  EXPECT_EQ(host->Events, (std::vector<std::string>{"text hidden 4", "portrait hidden 4"}));
  EXPECT_FALSE(SwitchOn("seen"));
  LoadScript("<Action type='ShowSpeech' text='b' character='character03'/>");
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_TRUE(listener->IsFinished());
}

TEST_F(ScriptActions, ASpeechThatAsksForAClickWaitsForThePlacementToEnd) {
  // While the placement begun by StartConstruction goes on, the speech that asks for a click is
  // held back for three frames. Once SetTool(MAPTOOL_None) ends the placement, the speech shows
  // within one frame.
  map->BankAccount = 1000000;
  map->StartConstruction(CreateBuilding(BDK_Bungalow), false);
  LoadScript("<Action type='ShowSpeech' text='a' clickMessage='true'/>");
  Frames(3);
  EXPECT_TRUE(host->Speeches.empty());
  map->SetTool(MAPTOOL_None);
  Frames(1);
  EXPECT_EQ(host->Speeches.size(), 1u);
}

// A speech held by its switch stays until a later speech asks for the
// portrait: that one hides it and shows once it is gone.
TEST_F(ScriptActions, ASecondSpeechHidesTheFirstAndThenShows) {
  // For thirty frames only speech 'a' is shown and no event is recorded. Setting 'go' lets 'b' ask
  // for the portrait: 'a's text and portrait are hidden first, then 'b' shows as the second
  // speech.
  LoadScript("<Action type='ShowSpeechUntilSwitch' text='a' switch='go'/><Action type='Wait' untilSwitch='go'/>"
             "<Action type='ShowSpeech' text='b'/>");
  Frames(30);
  EXPECT_EQ(host->Speeches.size(), 1u) << "the first stays until its switch";
  EXPECT_TRUE(host->Events.empty());
  map->FindSwitch("go").Value = true;
  Frames(10);
  ASSERT_EQ(host->Speeches.size(), 2u);
  EXPECT_EQ(host->Speeches[1].Text, "b");
  EXPECT_EQ(host->Events, (std::vector<std::string>{"text hidden 1", "portrait hidden 1"}));
}

// ---- arrows and glows

TEST_F(ScriptActions, ArrowsPointAtHudItemsPointsAndBuildings) {
  // A HUD-item arrow takes its point and rotation from the host. A given point keeps its rotation
  // and the first switch of 'a b'. An arrow over a building points at the centre of its
  // InterfaceRect, turned 270 when no rotation is given, and the building id 'HOME' matches
  // 'home'. An arrow over a building and a HUD item points 15 units in from the rect's far corner
  // with the given rotation.
  Building* house = Order(BDK_Bungalow, 4, 4);
  house->Id = "home";
  LoadScript(
      "<Action type='ShowArrow' overHudItem='BankAccount' duration='3'/>"
      "<Action type='ShowArrow' point='100 200' rotation='45' untilSwitch='a b'/>"
      "<Action type='ShowArrow' overBuildingId='HOME'/>"
      "<Action type='ShowArrow' overBuildingId='home' overHudItem='bonus' rotation='90'/>");
  Step();
  ASSERT_EQ(host->Arrows.size(), 4u);
  EXPECT_EQ(host->Arrows[0].Point.X, 512);
  EXPECT_EQ(host->Arrows[0].Point.Y, 40);
  EXPECT_EQ(host->Arrows[0].Rotation, 90);
  EXPECT_EQ(host->Arrows[0].Duration, 3);
  EXPECT_EQ(host->Arrows[1].Point.X, 100);
  EXPECT_EQ(host->Arrows[1].Rotation, 45);
  EXPECT_EQ(host->Arrows[1].UntilSwitch, &map->FindSwitch("a"));
  const Tessel::RectF& rect = house->InterfaceRect;
  // LocalToScreen turns the rect's map coordinates into the screen coordinates in which arrows are
  // stored.
  Tessel::Vector2 centre = map->LocalToScreen(rect.X + rect.Width / 2, rect.Y + rect.Height / 2);
  EXPECT_EQ(host->Arrows[2].Point.X, centre.X);
  EXPECT_EQ(host->Arrows[2].Point.Y, centre.Y);
  EXPECT_EQ(host->Arrows[2].Rotation, 270);
  Tessel::Vector2 corner = map->LocalToScreen(rect.X + rect.Width - 15, rect.Y + rect.Height - 15);
  EXPECT_EQ(host->Arrows[3].Point.X, corner.X);
  EXPECT_EQ(host->Arrows[3].Rotation, 90);
}

TEST_F(ScriptActions, AnArrowAtAShopsAbilityButtonWaitsForItsMenu) {
  // Before the shop is selected the script stays on the first ShowArrow and no arrow shows. Once
  // it is selected, the ability button's arrow appears at the menu button point moved by (36, 8),
  // turned 225. The buyvanbtn arrow then finishes without drawing, leaving the position at 3.
  Script* script = LoadScript(
      "<Action type='WaitBuildingPlaced' buildingKind='Shop' setBuildingId='myShop'/>"
      "<Action type='ShowArrow' overBuildingId='myShop' overHudItem='specialbtn'/>"
      "<Action type='ShowArrow' overBuildingId='myShop' overHudItem='buyvanbtn'/>");
  RunOnce(script);
  Building* shop = Order(BDK_Shop, 8, 4);
  FinishJob(shop);
  EXPECT_EQ(RunOnce(script), 1) << "no menu yet";
  EXPECT_TRUE(host->Arrows.empty());
  shop->Select();
  EXPECT_EQ(RunOnce(script), 3) << "a shop never has the van button";
  ASSERT_EQ(host->Arrows.size(), 1u);
  Tessel::Vector2 button;
  ASSERT_TRUE(host->GetMenuButtonPoint(shop, MENU_Ability, button));
  EXPECT_EQ(host->Arrows[0].Point.X, button.X + 36);
  EXPECT_EQ(host->Arrows[0].Point.Y, button.Y + 8);
  EXPECT_EQ(host->Arrows[0].Rotation, 225);
}

TEST_F(ScriptActions, OnlyTheToolButtonsGlow) {
  // Only roadbuilderbtn and InfoBtn glow, stored in lower case. 'goals' and a request that also
  // names a building are not highlighted.
  LoadScript(
      "<Action type='HighlightButton' overHudItem='roadbuilderbtn' duration='4'/>"
      "<Action type='HighlightButton' overHudItem='InfoBtn' untilSwitch='done'/>"
      "<Action type='HighlightButton' overHudItem='goals'/>"
      "<Action type='HighlightButton' overHudItem='buldozerbtn' overBuildingId='x'/>");
  Step();
  ASSERT_EQ(host->Highlights.size(), 2u);
  EXPECT_EQ(host->Highlights[0].Item, "roadbuilderbtn");
  EXPECT_EQ(host->Highlights[0].Duration, 4);
  EXPECT_EQ(host->Highlights[1].Item, "infobtn");
  EXPECT_EQ(host->Highlights[1].UntilSwitch, &map->FindSwitch("done"));
}

// ---- the HUD's events

TEST_F(ScriptActions, PageAndToolWaitsHearTheHud) {
  // Each wait listens from its first RunOnce. Showing the Houses page does not end the
  // buildings-tab wait, choosing Road ends only the road-on wait, and switching on to Demolish
  // ends both the road-off wait and the bulldozer wait.
  Script* page = LoadScript("<Action type='WaitBuildingsTabActivated'/>");
  Script* roadOn = LoadScript("<Action type='WaitRoadToolActivated'/>");
  Script* roadOff = LoadScript("<Action type='WaitRoadToolDeactivated'/>");
  Script* dozer = LoadScript("<Action type='BuldozerToolActivated'/>");
  for (Script* script : {page, roadOn, roadOff, dozer}) RunOnce(script);
  host->ShowPage(HUDPAGE_Houses);
  EXPECT_EQ(RunOnce(page), 0);
  host->ShowPage(HUDPAGE_Buildings);
  EXPECT_EQ(RunOnce(page), 1);
  host->ChooseTool(MAPTOOL_Road);
  EXPECT_EQ(RunOnce(roadOn), 1);
  EXPECT_EQ(RunOnce(roadOff), 0);
  host->ChooseTool(MAPTOOL_Demolish);
  EXPECT_EQ(RunOnce(roadOff), 1);
  EXPECT_EQ(RunOnce(dozer), 1);
}

// ---- switches, variables, the input filter

TEST_F(ScriptActions, TheMaskJoinsItsNames) {
  // Names joined by '+' combine into one mask, and the prefix is read without regard to case.
  // Spaces and a trailing '+' are tolerated, All gives every one of the 32 bits, and an empty
  // string gives 0.
  EXPECT_EQ(ParseInputMask(u"InputMask.HudButtonShop+InputMask.MapBuildingsOwned"), 0x1012u);
  EXPECT_EQ(ParseInputMask(u"inputmask.map + InputMask.Nothing+"), 0x1u);
  EXPECT_EQ(ParseInputMask(u"InputMask.All"), 0xFFFFFFFFu);
  EXPECT_EQ(ParseInputMask(u""), 0u);
  LoadScript("<Action type='SetInputFilter' active='true' inputMask='InputMask.HudButtonShop+InputMask.MapBuildingsOwned' "
             "Mouse1='true' mouse2='false'/>");
  Step();
  EXPECT_TRUE(host->FilterActive);
  EXPECT_EQ(host->FilterMask, 0x1012u);
  // 0x2 lies inside 0x1012 and 0x1 does not. With Mouse1 on and mouse2 off, only 0x2 with 1
  // passes; once the filter is switched off, 0x1 with 2 passes too.
  EXPECT_TRUE(host->Allows(0x2, 1));
  EXPECT_FALSE(host->Allows(0x2, 2));
  EXPECT_FALSE(host->Allows(0x1, 1));
  LoadScript("<Action type='SetInputFilter' active='false'/>");
  Step();
  EXPECT_TRUE(host->Allows(0x1, 2));
}

TEST_F(ScriptActions, LevelVariables) {
  // Variable names and boolean words match without regard to case ('housesgeneratebonuses',
  // 'TRUE', 'no'). The rectangle value reads as x y width height. The second load shows that an
  // empty value turns the rectangle off and sets the timer speed to 0.
  LoadScript(
      "<Action type='SetLevelVar' var='BuildingsCanGetBroken' value='TRUE'/>"
      "<Action type='SetLevelVar' var='housesgeneratebonuses' value='false'/>"
      "<Action type='SetLevelVar' var='BuildingsCanBeSelled' value='no'/>"
      "<Action type='SetLevelVar' var='CanCancelRepair' value='false'/>"
      "<Action type='SetLevelVar' var='CanCancelSale' value='false'/>"
      "<Action type='SetLevelVar' var='IncomeCollectionEnabled' value='false'/>"
      "<Action type='SetLevelVar' var='BuildingsInfoEnabled' value='false'/>"
      "<Action type='SetLevelVar' var='MaxBuildingUpgradeLevel' value='2'/>"
      "<Action type='SetLevelVar' var='SkipTutorialButtonVisible' value='true'/>"
      "<Action type='SetLevelVar' var='FixedConstructionRectangle' value='5 6 2 3'/>"
      "<Action type='SetLevelVar' var='RivalsBeforeSellTimerSpeed' value='2'/>");
  Step();
  EXPECT_TRUE(map->BuildingsCanGetBroken);
  EXPECT_FALSE(map->HousesGenerateBonuses);
  EXPECT_FALSE(map->BuildingsCanBeSelled);
  EXPECT_FALSE(map->CanCancelRepair);
  EXPECT_FALSE(map->CanCancelSale);
  EXPECT_FALSE(map->IncomeCollectionEnabled);
  EXPECT_FALSE(map->BuildingsInfoEnabled);
  EXPECT_EQ(map->MaxBuildingUpgradeLevel, 2);
  EXPECT_TRUE(map->SkipTutorialButtonVisible);
  // Setting SkipTutorialButtonVisible on the map also reaches the host.
  EXPECT_TRUE(host->SkipTutorialVisible);
  EXPECT_TRUE(map->FixedConstructionRectangle.IsOn);
  EXPECT_EQ(map->FixedConstructionRectangle.Area.X, 5);
  EXPECT_EQ(map->FixedConstructionRectangle.Area.Height, 3);
  EXPECT_EQ(map->RivalsBeforeSellTimerSpeed, 2);
  LoadScript("<Action type='SetLevelVar' var='FixedConstructionRectangle' value=''/>"
             "<Action type='SetLevelVar' var='RivalsBeforeSellTimerSpeed' value=''/>");
  Step();
  EXPECT_FALSE(map->FixedConstructionRectangle.IsOn);
  EXPECT_EQ(map->RivalsBeforeSellTimerSpeed, 0);
}

TEST_F(ScriptActions, BuildingVariables) {
  Building* house = Order(BDK_Bungalow, 4, 4);
  FinishJob(house);
  house->Id = "house";
  Building* shop = Order(BDK_Shop, 8, 4);
  FinishJob(shop);
  shop->Id = "shop";
  // Building ids match without regard to case ('HOUSE'), and CustomTitle is looked up like speech
  // text. IsDisplayedForSaleWithDiscount puts the shop up for sale at a price below its market
  // value.
  LoadScript(
      "<Action type='SetBuildingVar' buildingId='HOUSE' var='IsUndemolishable' value='true'/>"
      "<Action type='SetBuildingVar' buildingId='house' var='IsUnmarketable' value='true'/>"
      "<Action type='SetBuildingVar' buildingId='house' var='CustomTitle' value='Hud.Speech.ClickToContinue'/>"
      "<Action type='SetBuildingVar' buildingId='house' var='IsBroken' value='true'/>"
      "<Action type='SetBuildingVar' buildingId='shop' var='IsRival' value='true'/>"
      "<Action type='SetBuildingVar' buildingId='shop' var='StayOfferedForSaleFixedDuration' value='30'/>"
      "<Action type='SetBuildingVar' buildingId='shop' var='IsDisplayedForSaleWithDiscount' value='true'/>"
      "<Action type='SetBuildingVar' buildingId='nobody' var='IsRival' value='true'/>");
  Step();
  EXPECT_TRUE(house->IsUndemolishable);
  EXPECT_TRUE(house->IsUnmarketable);
  EXPECT_TRUE(house->IsBroken);
  EXPECT_EQ(Narrow(house->CustomTitle), "Click to continue");
  EXPECT_TRUE(shop->IsRival);
  EXPECT_EQ(shop->StayOfferedForSaleFixedDuration, 30);
  EXPECT_TRUE(shop->isForSale);
  EXPECT_LT(shop->Price, shop->GetMarketValue()) << "a fifth off";
}

// With IsServiceRadiusFixedVisible on, the shop's highlight and the served house's mark survive
// selecting and deselecting the shop; they end only when the script sets the variable to false.
TEST_F(ScriptActions, TheServiceAreaStaysShownForTheScript) {
  auto* shop = static_cast<ServiceBuilding*>(Order(BDK_Shop, 8, 4));
  FinishJob(shop);
  shop->Id = "shop";
  Building* house = Order(BDK_Bungalow, 10, 4);
  FinishJob(house);
  ASSERT_TRUE(shop->Serves(house));
  LoadScript("<Action type='SetBuildingVar' buildingId='shop' var='IsServiceRadiusFixedVisible' value='true'/>");
  Step();
  EXPECT_TRUE(shop->HighlightOn);
  EXPECT_TRUE(house->IsHighlighted);
  shop->Select();
  shop->Unselect();
  EXPECT_TRUE(house->IsHighlighted) << "deselecting keeps the fixed area";
  LoadScript("<Action type='SetBuildingVar' buildingId='shop' var='IsServiceRadiusFixedVisible' value='false'/>");
  Step();
  EXPECT_FALSE(house->IsHighlighted);
}

// ---- pauses and the player's actions

TEST_F(ScriptActions, APauseCancelsTheToolAndTheSelection) {
  // PauseGame also drops the chosen tool and the selection. The script then waits on 'go', and
  // ResumeGame ends the pause in the next step.
  Building* house = Order(BDK_Bungalow, 4, 4);
  FinishJob(house);
  house->Select();
  host->ChooseTool(MAPTOOL_Road);
  Script* script = LoadScript("<Action type='PauseGame'/><Action type='Wait' untilSwitch='go'/><Action type='ResumeGame'/>");
  Step();
  EXPECT_TRUE(map->IsGamePaused());
  EXPECT_EQ(map->GetTool(), MAPTOOL_None);
  EXPECT_EQ(map->SelectedBuilding, nullptr);
  map->FindSwitch("go").Value = true;
  Step();
  EXPECT_TRUE(script->IsFinished());
  EXPECT_FALSE(map->IsGamePaused());
}

// A script that resumes more often than it paused leaves the other pauses
// alone: the speech's pause is released by the speech, without a fault.
TEST_F(ScriptActions, AScriptResumesOnlyThePausesScriptsHold) {
  // Script one pauses once, so ScriptGamePauses is 1, and map->PauseGame adds a pause outside that
  // count. The two ResumeGame actions bring the count to 0, the extra one only logs, and the
  // outside pause keeps the game paused until its own ResumeGame.
  LoadScripts(
      "<Script><Action type='PauseGame'/></Script>"
      "<Script><Action type='Wait' untilSwitch='go'/><Action type='ResumeGame'/><Action type='ResumeGame'/></Script>");
  Step();
  ASSERT_EQ(map->ScriptGamePauses, 1);
  map->PauseGame();  // as a pausing speech holds it
  map->FindSwitch("go").Value = true;
  Testing::CapturedLog log;
  Step();
  EXPECT_EQ(map->ScriptGamePauses, 0);
  EXPECT_TRUE(map->IsGamePaused()) << "the speech's pause holds";
  EXPECT_NE(log.Text.find("ResumeGame: no script paused the game"), std::string::npos);
  map->ResumeGame();
  EXPECT_FALSE(map->IsGamePaused());
}

// CancelUserActions resets the tool to none but keeps a selection, unless unselectBuilding is set
// ('TRUE' works regardless of case).
TEST_F(ScriptActions, CancellingKeepsTheSelectionUnlessAsked) {
  host->ChooseTool(MAPTOOL_Demolish);
  LoadScript("<Action type='CancelUserActions'/>");
  Step();
  EXPECT_EQ(map->GetTool(), MAPTOOL_None);
  Building* house = Order(BDK_Bungalow, 4, 4);
  FinishJob(house);
  house->Select();
  LoadScript("<Action type='CancelUserActions'/>");
  Step();
  EXPECT_EQ(map->SelectedBuilding, house);
  LoadScript("<Action type='CancelUserActions' unselectBuilding='TRUE'/>");
  Step();
  EXPECT_EQ(map->SelectedBuilding, nullptr);
}

// ---- houses broken and given checks by the script

TEST_F(ScriptActions, ADamageWaitsForAHouseThatCanBreak) {
  // DamageBuilding stays on its action while no matching bungalow exists and while the ordered one
  // is unfinished. After FinishJob it breaks the house, gives it the id and asks the presenter for
  // the damage sound.
  Script* script = LoadScript("<Action type='DamageBuilding' buildingKind='Bungalow' setBuildingId='broken'/>");
  EXPECT_EQ(RunOnce(script), 0);
  Building* house = Order(BDK_Bungalow, 4, 4);
  EXPECT_EQ(RunOnce(script), 0) << "still under construction";
  FinishJob(house);
  EXPECT_EQ(RunOnce(script), 1);
  EXPECT_TRUE(house->IsBroken);
  EXPECT_EQ(house->Id, "broken");
  EXPECT_TRUE(presenter.Has("sound sounds/damage.ogg"));
}

// With the first house selected, DropCheck gives the second one the active, held bonus and the id
// 'lucky', and the whole action finishes in one update.
TEST_F(ScriptActions, ACheckGoesToAHouseThatIsNotSelected) {
  auto* first = static_cast<House*>(Order(BDK_Bungalow, 4, 4));
  auto* second = static_cast<House*>(Order(BDK_Bungalow, 7, 4));
  FinishJob(first);
  FinishJob(second);
  first->Select();
  Script* script = LoadScript("<Action type='DropCheck' setBuildingId='lucky'/>");
  EXPECT_EQ(RunOnce(script), 1);
  EXPECT_FALSE(first->BonusActive);
  EXPECT_TRUE(second->BonusActive);
  EXPECT_TRUE(second->BonusHeld);
  EXPECT_EQ(second->Id, "lucky");
}

}  // namespace
