// Every shipped level script: it loads with its level, names only goals,
// buildings and texts that exist (in English and German), and runs without
// a fault while the town plays.

#include <filesystem>
#include <set>

#include "game/rules/LevelProgression.h"
#include "game/script/LevelStart.h"
#include "game/script/actions/ArrowActions.h"
#include "game/script/actions/BuildingWaits.h"
#include "game/script/actions/GoalWaits.h"
#include "game/script/actions/HouseActions.h"
#include "game/script/actions/SpeechAction.h"
#include "game/script/actions/StateActions.h"
#include "script/ScriptTestSupport.h"
#include "support/CapturedLog.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// Collects the names of the levels that have a script file, read from the levels folder under the
// data directory the build passes in.
std::vector<std::string> ShippedScriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(CORVANTA_DATA_DIR "/levels")) {
    std::string file = entry.path().filename().string();
    const std::string ending = ".script.xml";
    // The size check skips a file named only ".script.xml"; "Town.script.xml" yields "Town", which
    // StartShipped then loads as levels/Town.xml.
    if (file.size() > ending.size() && file.substr(file.size() - ending.size()) == ending)
      names.push_back(file.substr(0, file.size() - ending.size()));
  }
  // Directory iteration order is unspecified, so sorting keeps the runs and their traces in a
  // fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

class ShippedScripts : public ScriptTest {
protected:
  // A fresh map with the level started as the game starts it.
  void StartShipped(const std::string& name) {
    // Frees the previous level's scripts, host and map first, since each shipped level starts on
    // the same fixture in turn.
    CloseTown();
    map = std::make_unique<Map>();
    map->Presenter = &presenter;
    host = std::make_unique<HeadlessScriptHost>(*map);
    map->TheScriptHost = host.get();
    LevelFile level =
        LevelFile::Load((CORVANTA_DATA_DIR "/levels/" + name + ".xml").c_str(), *Props, Tessel::LocalizedText::Instance());
    // A fatal failure here returns only from this helper; the calling loop goes on with its next
    // steps.
    ASSERT_TRUE(level.HasScript);
    StartLevel(*map, level, 2);
  }
};

TEST_F(ShippedScripts, NameOnlyWhatTheirLevelsHave) {
  Tessel::LocalizedText german;
  german.Load(CORVANTA_DATA_DIR "/Text.csv", "German");
  std::vector<std::string> names = ShippedScriptNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    CapturedLog log;
    StartShipped(name);
    ASSERT_FALSE(map->Scripts.IsEmpty());
    // A level whose start logs anything containing "warning" fails, and the whole captured log is
    // printed.
    EXPECT_EQ(log.Text.find("warning"), std::string::npos) << log.Text;
    // Ids a script gives buildings count as the level's.
    std::set<std::string> buildingIds;
    for (Building* building : map->Buildings)
      if (!building->Id.IsEmpty()) buildingIds.insert(building->Id.CStr());
    // Actions from every script of the level go into one list, which is walked twice: first for
    // the ids the actions assign, then for the names they check.
    std::vector<ScriptAction*> actions;
    for (MapScript* mapScript : map->Scripts) {
      auto* script = static_cast<Script*>(mapScript);
      for (int i = 0; i < script->GetActionCount(); ++i) actions.push_back(script->GetAction(i));
    }
    for (ScriptAction* action : actions) {
      if (auto* wait = dynamic_cast<WaitBuildingEventAction*>(action))
        if (!wait->Filter.SetId.IsEmpty()) buildingIds.insert(wait->Filter.SetId.CStr());
      if (auto* house = dynamic_cast<HouseEventAction*>(action))
        if (!house->Filter.SetId.IsEmpty()) buildingIds.insert(house->Filter.SetId.CStr());
    }
    // An empty id names no building and passes; goal ids get no such exception and must all
    // resolve.
    auto expectBuilding = [&](const ScriptAction* action, const Tessel::String& id) {
      if (!id.IsEmpty())
        EXPECT_TRUE(buildingIds.count(id.CStr())) << action->Type.CStr() << " line " << action->Line << " names "
                                                  << id.CStr();
    };
    auto expectGoal = [&](const ScriptAction* action, const Tessel::String& id) {
      EXPECT_NE(FindGoal(*map, id), nullptr) << action->Type.CStr() << " line " << action->Line << " names goal "
                                            << id.CStr();
    };
    for (ScriptAction* action : actions) {
      if (auto* wait = dynamic_cast<WaitBuildingEventAction*>(action)) expectBuilding(action, wait->Filter.Id);
      if (auto* house = dynamic_cast<HouseEventAction*>(action)) expectBuilding(action, house->Filter.Id);
      if (auto* arrow = dynamic_cast<ShowArrowAction*>(action)) expectBuilding(action, arrow->OverBuildingId);
      if (auto* variable = dynamic_cast<SetBuildingVarAction*>(action)) expectBuilding(action, variable->BuildingId);
      if (auto* goals = dynamic_cast<WaitGoalAction*>(action))
        for (const Tessel::String& id : goals->GoalIds) expectGoal(action, id);
      if (auto* flag = dynamic_cast<SetGoalFlagAction*>(action)) expectGoal(action, flag->GoalId);
      if (auto* speech = dynamic_cast<ShowSpeechAction*>(action)) {
        // Each speech key must exist both in the text the game loaded and in the German table read
        // at the top of the test.
        EXPECT_TRUE(Tessel::LocalizedText::Instance().HasText(speech->TextKey)) << speech->TextKey.CStr();
        EXPECT_TRUE(german.HasText(speech->TextKey)) << speech->TextKey.CStr();
      }
    }
  }
}

// Played by a player who orders nothing: every speech is shown and clicked
// away, and the pauses they take are all released again. The town's clock
// stands still under the speeches that pause it.
TEST_F(ShippedScripts, RunWhileTheTownPlays) {
  for (const std::string& name : ShippedScriptNames()) {
    SCOPED_TRACE(name);
    StartShipped(name);
    // Stops at 120 seconds of game time or after 2400 frames; the frames cover 240 seconds, so the
    // clock may stand still for up to half of them under pausing speeches.
    for (int frame = 0; frame < 2400 && map->GameTime < 120; ++frame) Step(0.1f);
    // Fails if pausing speeches held the clock back so long that the frame budget ran out first.
    EXPECT_GE(map->GameTime, 119.0f);
    // Each level must have shown at least three speeches within its first two minutes.
    EXPECT_GE(host->Speeches.size(), 3u);
    EXPECT_FALSE(map->IsGamePaused());
    EXPECT_FALSE(map->AreScriptsPaused());
  }
}

}  // namespace
