// The level scripts file and the scripts' update: what is read, what is
// left out, what stops a level from loading, and how a script advances.

#include "game/script/LevelScripts.h"
#include "game/script/actions/StateActions.h"
#include "rules/RulesTestSupport.h"
#include "script/ScriptTestSupport.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <fstream>

using namespace Corvanta;
using namespace Testing;

namespace {

class LevelScriptsFile : public ScriptTest {};

// Tag, attribute and type names are matched without regard to case (ACTION, TYPE, setswitch,
// Script). Elements other than Action, such as Note, are skipped. A Script nested under Group and
// Chapter is still found, and scripts join map->Scripts in the order the file gives them.
TEST_F(LevelScriptsFile, ScriptsAtAnyDepthWithTheirActionsInOrder) {
  // LoadScripts returns the first script loaded, so the nested second one is reached through
  // map->Scripts[1].
  Script* first = LoadScripts(
      "<script><ACTION TYPE='setswitch' Switch='a'/><Note/><Action type='Wait' duration='2'/></script>"
      "<Group><Chapter><Script><Action type='ClearSwitch' switch='b'/></Script></Chapter></Group>");
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(map->Scripts.GetSize(), 2);
  EXPECT_EQ(first->GetActionCount(), 2);
  EXPECT_NE(dynamic_cast<SwitchAction*>(first->GetAction(0)), nullptr);
  EXPECT_NE(dynamic_cast<WaitAction*>(first->GetAction(1)), nullptr);
  EXPECT_EQ(static_cast<Script*>(map->Scripts[1])->GetActionCount(), 1);
  // A freshly loaded script stands at its first action, position 0.
  EXPECT_EQ(first->GetPosition(), 0);
}

// Of the four Action elements only the SetSwitch one is kept. An unknown type, a missing type and
// an empty type are each dropped with a log line rather than a content error, so the script still
// loads.
TEST_F(LevelScriptsFile, UnknownAndUntypedActionsAreLeftOutWithALine) {
  CapturedLog log;
  Script* script =
      LoadScript("<Action type='Teleport'/><Action/><Action type=''/><Action type='SetSwitch' switch='s'/>");
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->GetActionCount(), 1);
  EXPECT_NE(log.Text.find("an Action of type 'Teleport' is no action"), std::string::npos) << log.Text;
  EXPECT_NE(log.Text.find("an Action without a type is left out"), std::string::npos) << log.Text;
}

// A root named Scripts instead of LevelScripts is reported in the log together with the file name.
// The call returns normally and adds nothing to the map.
TEST_F(LevelScriptsFile, AnotherRootIsLoggedAndLoadsNothing) {
  CapturedLog log;
  Tessel::XmlReader xml = ReaderOf("<Scripts><Script><Action type='SetSwitch' switch='s'/></Script></Scripts>",
                                   "levels/Other.script.xml");
  ReadLevelScripts(*map, xml);
  EXPECT_TRUE(map->Scripts.IsEmpty());
  EXPECT_NE(log.Text.find("error: 'levels/Other.script.xml': Missing root element 'LevelScripts'.\n"),
            std::string::npos)
      << log.Text;
}

// The root name is matched without regard to case, and a root with no children leaves map->Scripts
// empty.
TEST_F(LevelScriptsFile, AnEmptyRootLoadsNoScripts) {
  Tessel::XmlReader xml = ReaderOf("<levelscripts/>");
  ReadLevelScripts(*map, xml);
  EXPECT_TRUE(map->Scripts.IsEmpty());
}

// What a running game could only fail on is found while the level loads,
// named by file, line and action; the map then gets none of the scripts.
TEST_F(LevelScriptsFile, ValuesThatCannotBeUsedAreContentErrors) {
  struct Case {
    const char* Action;
    const char* Error;
  } cases[] = {
      {"<Action type='WaitBuildingPlaced' buildingKind='Castle'/>",
       "Action WaitBuildingPlaced: buildingKind 'Castle' is no building kind."},
      {"<Action type='DamageBuilding' buildingKind='Shoe'/>",
       "Action DamageBuilding: buildingKind 'Shoe' is no building kind."},
      {"<Action type='SetLevelVar' var='FixedConstructionRectangle' value='3 4 two 2'/>",
       "Action SetLevelVar: FixedConstructionRectangle '3 4 two 2' is not four whole numbers x y width height."},
      {"<Action type='SetLevelVar' var='FixedConstructionRectangle' value='3 4 2 -1'/>",
       "Action SetLevelVar: FixedConstructionRectangle '3 4 2 -1' is not four whole numbers x y width height."},
      {"<Action type='SetLevelVar' var='Gravity' value='1'/>", "Action SetLevelVar: 'Gravity' is no level variable."},
      {"<Action type='SetBuildingVar' buildingId='x' var='Colour'/>",
       "Action SetBuildingVar: 'Colour' is no building variable."},
      {"<Action type='ResumeGame'/>", "Action ResumeGame: no PauseGame comes before it."},
      {"<Action type='SetSwitch'/>", "Action SetSwitch: names no switch."},
      {"<Action type='ShowArrow' overHudItem='moon'/>", "Action ShowArrow: overHudItem 'moon' is no HUD item."},
      {"<Action type='ShowArrow' overBuildingId='a' overHudItem='goals'/>",
       "Action ShowArrow: overHudItem 'goals' is no button of a building."},
  };
  for (const Case& c : cases) {
    std::string error = ErrorOfScripts(std::string("<Script>\n<Action type='SetSwitch' switch='ok'/>\n") + c.Action +
                                       "</Script>");
    EXPECT_EQ(error, std::string("'levels/Test.script.xml'(3): ") + c.Error) << c.Action;
    // The whole file is rejected: even the valid first action leaves no script on the map.
    EXPECT_TRUE(map->Scripts.IsEmpty()) << c.Action;
  }
}

// Three files are loaded into the same map. A pause in one script and a resume in another are
// accepted in either script order, while a resume ahead of a pause inside one script is rejected.
TEST_F(LevelScriptsFile, PausesAreCountedAcrossTheFileInItsOrder) {
  LoadScripts(
      "<Script><Action type='PauseGame'/></Script>"
      "<Script><Action type='Wait' untilSwitch='go'/><Action type='ResumeGame'/></Script>");
  EXPECT_EQ(map->Scripts.GetSize(), 2);
  EXPECT_EQ(ErrorOfScripts("<Script><Action type='ResumeGame'/><Action type='PauseGame'/></Script>"),
            "'levels/Test.script.xml'(1): Action ResumeGame: no PauseGame comes before it.");
  // Scripts run side by side: the pause may stand in a later one.
  LoadScripts(
      "<Script><Action type='Wait' untilSwitch='go'/><Action type='ResumeGame'/></Script>"
      "<Script><Action type='PauseGame'/></Script>");
  // The two accepted files stay on the map, giving 2 + 2 = 4 scripts; the rejected file in between
  // added none.
  EXPECT_EQ(map->Scripts.GetSize(), 4);
}

// The unclosed Action element makes the XML malformed. The error only has to name the file, and
// nothing is loaded.
TEST_F(LevelScriptsFile, AFileThatIsNotWellFormedIsAContentError) {
  std::string error = ErrorOfScripts("<Script><Action type='SetSwitch' switch='a'></Script>");
  EXPECT_NE(error.find("levels/Test.script.xml"), std::string::npos) << error;
  EXPECT_TRUE(map->Scripts.IsEmpty());
}

// LoadLevelScripts raises a content error naming a file that does not exist yet; once the file is
// written, the same path loads its one script.
TEST_F(LevelScriptsFile, AMissingFileIsAContentErrorOnlyWhenAsked) {
  TempFolder folder;
  std::string path = folder.Path() + "/Level.script.xml";
  EXPECT_NE(ContentErrorOf([&] { LoadLevelScripts(*map, path.c_str()); }).find("Level.script.xml"),
            std::string::npos);
  // The temporary ofstream is flushed and closed at the end of this statement, so the file is
  // complete before the next line reads it.
  std::ofstream(path) << "<LevelScripts><Script><Action type='SetSwitch' switch='x'/></Script></LevelScripts>";
  LoadLevelScripts(*map, path.c_str());
  EXPECT_EQ(map->Scripts.GetSize(), 1);
}

// ---- the update

class ScriptUpdate : public ScriptTest {};

// Both SetSwitch actions finish at once, so the Wait on 'a, b' is already met in the same update
// and the script reaches its end after one Update(0.1f).
TEST_F(ScriptUpdate, ActionsThatFinishAtOnceAllRunInOneUpdate) {
  Script* script = LoadScript(
      "<Action type='SetSwitch' switch='a'/><Action type='SetSwitch' switch='b'/>"
      "<Action type='Wait' untilSwitch='a, b'/><Action type='SetSwitch' switch='done'/>");
  script->Update(0.1f);
  EXPECT_TRUE(script->IsFinished());
  EXPECT_TRUE(SwitchOn("done"));
}

// Ten updates of 0.1 leave 'done' off and the eleventh sets it, so the 1-second wait has not ended
// after the first ten.
TEST_F(ScriptUpdate, AWaitCountsItsDurationFromItsStart) {
  Script* script = LoadScript("<Action type='Wait' duration='1'/><Action type='SetSwitch' switch='done'/>");
  for (int i = 0; i < 10; ++i) script->Update(0.1f);
  EXPECT_FALSE(SwitchOn("done"));
  script->Update(0.1f);
  EXPECT_TRUE(SwitchOn("done"));
}

// While map->PauseScripts holds, Update runs no action; after ResumeScripts the same call runs
// SetSwitch.
TEST_F(ScriptUpdate, NothingAdvancesWhileTheScriptsArePaused) {
  Script* script = LoadScript("<Action type='SetSwitch' switch='a'/>");
  map->PauseScripts();
  script->Update(0.1f);
  EXPECT_FALSE(SwitchOn("a"));
  map->ResumeScripts();
  script->Update(0.1f);
  EXPECT_TRUE(SwitchOn("a"));
}

// ShowSpeechSimple finishes at once, moving the position to 1, but it pauses the scripts. Update
// stops there instead of running the SetSwitch in the same call.
TEST_F(ScriptUpdate, APauseTakenByAnActionStopsTheRestOfTheUpdate) {
  Script* script = LoadScript("<Action type='ShowSpeechSimple' text='Hud.Speech.ClickToContinue'/>"
                              "<Action type='SetSwitch' switch='after'/>");
  script->Update(0.1f);
  EXPECT_EQ(script->GetPosition(), 1);
  EXPECT_FALSE(SwitchOn("after"));
  EXPECT_TRUE(map->AreScriptsPaused());
}

// A restart never loops within one update, however the script begins.
TEST_F(ScriptUpdate, ARestartGoesOnFromTheTopOnTheNextUpdate) {
  // A RestartScript as the first action keeps the position at 0 over five updates, so the
  // SetSwitch after it is never reached.
  Script* lone = LoadScript("<Action type='RestartScript'/><Action type='SetSwitch' switch='never'/>");
  for (int i = 0; i < 5; ++i) lone->Update(0.1f);
  EXPECT_EQ(lone->GetPosition(), 0);
  EXPECT_FALSE(SwitchOn("never"));

  // Here the restart follows two actions. One update runs them and returns to 0; clearing 'tick'
  // and updating again shows that the actions run once more.
  Script* loop = LoadScript(
      "<Action type='SetSwitch' switch='tick'/><Action type='ClearSwitch' switch='tock'/>"
      "<Action type='RestartScript'/>");
  loop->Update(0.1f);
  EXPECT_EQ(loop->GetPosition(), 0);
  EXPECT_TRUE(SwitchOn("tick"));
  map->FindSwitch("tick").Value = false;
  loop->Update(0.1f);
  EXPECT_TRUE(SwitchOn("tick")) << "the next update starts from the first action";
}

// The wait gives the id 'seen' to the first bungalow. After the restart, the same action object
// must register as a listener again and rename only the next bungalow.
TEST_F(ScriptUpdate, ARestartedWaitListensAfresh) {
  Script* script = LoadScript(
      "<Action type='WaitBuildingPlaced' buildingKind='Bungalow' setBuildingId='seen'/>"
      "<Action type='RestartScript'/>");
  script->Update(0.1f);
  Building* first = Order(BDK_Bungalow, 4, 4);
  EXPECT_EQ(first->Id, "seen");
  first->Id = "first";
  // This update passes the finished wait and the restart, which sets the position back to 0.
  script->Update(0.1f);
  EXPECT_EQ(script->GetPosition(), 0);
  // The wait is current again here and registers anew with map->Listeners.
  script->Update(0.1f);
  auto* wait = dynamic_cast<MapListener*>(script->GetAction(0));
  EXPECT_TRUE(map->Listeners.Contains(wait)) << "waits for another bungalow";
  Building* second = Order(BDK_Bungalow, 7, 4);
  EXPECT_EQ(second->Id, "seen");
  EXPECT_EQ(first->Id, "first");
}

// A WaitBuildingPlaced with no filter attributes is in map->Listeners only while it is the current
// action. It joins on the first update, and a tree is enough to end it. Once the script has moved
// to the next action, the wait has left the listeners.
TEST_F(ScriptUpdate, AWaitingActionListensOnlyWhileCurrent) {
  Script* script = LoadScript("<Action type='WaitBuildingPlaced'/><Action type='Wait' untilSwitch='never'/>");
  auto* wait = dynamic_cast<MapListener*>(script->GetAction(0));
  EXPECT_FALSE(map->Listeners.Contains(wait));
  script->Update(0.1f);
  EXPECT_TRUE(map->Listeners.Contains(wait));
  Order(BDK_Tree, 4, 4);
  script->Update(0.1f);
  EXPECT_EQ(script->GetPosition(), 1);
  EXPECT_FALSE(map->Listeners.Contains(wait));
}

}  // namespace
