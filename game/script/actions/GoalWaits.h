#pragma once
// WaitGoalCompleted and WaitGoalFailed: the listed goals all met, or none
// of them met. A goal id the level does not have is left out with a line
// in the log, so a script never waits for a goal that cannot come.

#include "game/script/ScriptAction.h"
#include "tessel/Array.h"

namespace Corvanta {

class WaitGoalAction : public WaitingAction {
public:
  explicit WaitGoalAction(bool completed) : Completed(completed) {}
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  void Start() override;
  bool IsDone() override;
  void OnGoalCompleted(MapGoal* goal) override { Note(goal, true); }
  void OnGoalUncompleted(MapGoal* goal) override { Note(goal, false); }

  const bool Completed;
  Tessel::Array<Tessel::String> GoalIds;

private:
  void Note(MapGoal* goal, bool met);
  struct Entry {
    MapGoal* Goal = nullptr;
    bool IsMet = false;
  };
  Tessel::Array<Entry> Entries;
};

}  // namespace Corvanta
