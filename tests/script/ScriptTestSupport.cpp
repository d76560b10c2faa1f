/*
 * Builds the script fixture on the goal fixture's town. SetUp binds a headless script host to the
 * map. LoadScripts wraps XML script elements in a LevelScripts root and reads them into the map.
 * Step advances the map before the host, and TearDown closes the town before the goal fixture's
 * own teardown.
 */
#include "script/ScriptTestSupport.h"

#include "game/script/LevelScripts.h"
#include "rules/RulesTestSupport.h"

using namespace Corvanta;

namespace Testing {

void ScriptTest::SetUp() {
  GoalTest::SetUp();
  host = std::make_unique<HeadlessScriptHost>(*map);
  map->TheScriptHost = host.get();
}

void ScriptTest::TearDown() {
  CloseTown();
  GoalTest::TearDown();
}

void ScriptTest::CloseTown() {
  if (map) {
    for (MapScript* script : map->Scripts) delete script;
    map->Scripts.Clear();
  }
  host.reset();
  map.reset();
}

Script* ScriptTest::LoadScripts(const std::string& scriptElements) {
  int first = map->Scripts.GetSize();
  Tessel::XmlReader xml = ReaderOf("<LevelScripts>" + scriptElements + "</LevelScripts>", "levels/Test.script.xml");
  ReadLevelScripts(*map, xml);
  // Null when the read appended no script, so an empty or failing snippet yields null rather than
  // an older script.
  return map->Scripts.GetSize() > first ? static_cast<Script*>(map->Scripts[first]) : nullptr;
}

std::string ScriptTest::ErrorOfScripts(const std::string& scriptElements) {
  return ContentErrorOf([&] { LoadScripts(scriptElements); });
}

void ScriptTest::Step(float dt) {
  map->Update(dt);
  host->Update(dt);
}

}  // namespace Testing
