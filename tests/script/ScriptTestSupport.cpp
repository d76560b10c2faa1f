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
  // The map's scripts go before the host they listen to.
  map.reset();
  host.reset();
  GoalTest::TearDown();
}

Script* ScriptTest::LoadScripts(const std::string& scriptElements) {
  int first = map->Scripts.GetSize();
  Tessel::XmlReader xml = ReaderOf("<LevelScripts>" + scriptElements + "</LevelScripts>", "levels/Test.script.xml");
  ReadLevelScripts(*map, xml);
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
