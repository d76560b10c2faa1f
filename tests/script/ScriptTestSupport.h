#pragma once
// Level scripts over the goals' headless town (an open grid with a road
// along row 3 and the office at (0, 1), started and past its start delay),
// with the headless interface standing in for the HUD.

#include <memory>
#include <string>

#include "game/script/HeadlessScriptHost.h"
#include "game/script/Script.h"
#include "script/GoalTestSupport.h"

namespace Testing {

class ScriptTest : public GoalTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // The scripts of a file around the script elements, read as the level
  // start reads them; the first of them.
  Corvanta::Script* LoadScripts(const std::string& scriptElements);
  // One script of the actions.
  Corvanta::Script* LoadScript(const std::string& actions) {
    return LoadScripts("<Script>" + actions + "</Script>");
  }
  // The content error a file around the elements raises.
  std::string ErrorOfScripts(const std::string& scriptElements);
  // Frames of the map and the interface.
  void Step(float dt = 0.1f);
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) Step(dt);
  }
  // The switch's value; a switch no one made reads as off.
  bool SwitchOn(const char* name) { return map->FindSwitch(name).Value; }

  // The scripts first (they listen to the host), then the host (it knows
  // the map), then the map.
  void CloseTown();

  std::unique_ptr<Corvanta::HeadlessScriptHost> host;
};

}  // namespace Testing
