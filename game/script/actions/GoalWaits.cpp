/*
 * Resolves the goal ids at Start and keeps a met flag per found goal, updated from the map's goal
 * callbacks. The wait is done when every flag equals Completed.
 */
#include "game/script/actions/GoalWaits.h"

#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "tessel/Log.h"

namespace Corvanta {

void WaitGoalAction::ParseAttribute(std::u16string_view name, const Tessel::WideString& value) {
  if (IsAttribute(name, "goalId")) GoalIds = ParseNameList(value);
}

void WaitGoalAction::Start() {
  WaitingAction::Start();
  // Cleared so that a restarted wait keeps no entries from before.
  Entries.Clear();
  for (const Tessel::String& id : GoalIds) {
    MapGoal* goal = FindGoal(*TheMap, id);
    if (!goal) {
      Tessel::PrintLog("warning: '%s'(%i): %s: the level has no goal '%s'; it is not waited for.\n",
                       SourcePath.CStr(), Line, Type.CStr(), id.CStr());
      continue;
    }
    // Seeded with the goal's current state, so a goal already met counts.
    Entries.Add(Entry{goal, goal->IsMet});
  }
}

void WaitGoalAction::Note(MapGoal* goal, bool met) {
  for (Entry& entry : Entries)
    if (entry.Goal == goal) entry.IsMet = met;
}

bool WaitGoalAction::IsDone() {
  for (const Entry& entry : Entries)
    if (entry.IsMet != Completed) return false;
  // With no entries (no ids, or none found) the wait ends at once.
  return true;
}

}  // namespace Corvanta
