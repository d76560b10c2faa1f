#include "game/script/Script.h"

#include "game/town/Map.h"
#include "tessel/Exception.h"

namespace Corvanta {

Script::Script(Map* map) : TheMap(map) {}

Script::~Script() {
  // The actions stop listening before the map's lists go.
  Actions.clear();
}

void Script::AddAction(std::unique_ptr<ScriptAction> action) {
  action->TheMap = TheMap;
  action->TheScript = this;
  Actions.push_back(std::move(action));
}

void Script::Restart() {
  if (Position < GetActionCount()) Actions[static_cast<size_t>(Position)]->Abandon();
  Position = 0;
  RestartRequested = true;
}

void Script::Update(float dt) {
  TESSEL_ASSERT(TheMap != NULL);
  if (TheMap->AreScriptsPaused()) return;
  RestartRequested = false;
  while (Position < GetActionCount()) {
    ScriptAction& action = *Actions[static_cast<size_t>(Position)];
    bool finished = action.Run(dt);
    // A restart sends the script back to its first action: it goes on from
    // there on the next update, so a script that restarts at once never
    // loops within one.
    if (RestartRequested) break;
    if (!finished) break;
    ++Position;
    if (TheMap->AreScriptsPaused()) break;
  }
}

}  // namespace Corvanta
