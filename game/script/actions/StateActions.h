#pragma once
// The actions that change what the level allows and shows: waits on time
// and switches, switches, building and level variables, the input filter,
// goals on and off, pauses, and the script's own restart.

#include "game/script/ScriptAction.h"
#include "tessel/Array.h"

namespace Corvanta {

// Wait: the duration has run out and every listed switch is on.
class WaitAction : public WaitingAction {
public:
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  void Start() override { Elapsed = 0; }
  void Tick(float dt) override { Elapsed += dt; }
  bool IsDone() override;
  void Finish() override {}

  float Duration = 0;
  Tessel::Array<MapSwitch*> Switches;
  float Elapsed = 0;
};

// SetSwitch and ClearSwitch.
class SwitchAction : public InstantAction {
public:
  explicit SwitchAction(bool value) : Value(value) {}
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  void CheckContent() const override;
  bool Execute() override;

  const bool Value;
  // Looked up when the action runs: a switch made by SetSwitch comes on
  // then, not while the level loads.
  Tessel::String SwitchName;
};

class SetBuildingVarAction : public InstantAction {
public:
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  void CheckContent() const override;
  bool Execute() override;

  Tessel::String BuildingId;
  Tessel::String Var;
  Tessel::WideString Value;
};

class SetLevelVarAction : public InstantAction {
public:
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  void CheckContent() const override;
  bool Execute() override;

  Tessel::String Var;
  Tessel::WideString Value;
};

// Without attributes the filter goes on for the left button and nothing.
class SetInputFilterAction : public InstantAction {
public:
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  bool Execute() override;

  bool Active = true;
  uint32_t Mask = 0;
  bool Buttons[3] = {true, false, false};
};

class RestartScriptAction : public InstantAction {
public:
  bool Execute() override;
};

// SetGoalActive and SetGoalVisible.
class SetGoalFlagAction : public InstantAction {
public:
  explicit SetGoalFlagAction(bool visibility) : Visibility(visibility) {}
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  bool Execute() override;

  const bool Visibility;
  Tessel::String GoalId;
  bool On = false;
};

class PauseGameAction : public InstantAction {
public:
  bool Execute() override;
};

// Checked against the file's PauseGame actions when the level loads.
class ResumeGameAction : public InstantAction {
public:
  bool Execute() override;
};

class CancelUserActionsAction : public InstantAction {
public:
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  bool Execute() override;
  bool UnselectBuilding = false;
};

// The level variables and building variables scripts may set.
bool IsLevelVar(std::string_view name);
bool IsBuildingVar(std::string_view name);

}  // namespace Corvanta
