/*
 * The actions here change the level's state: ParseAttribute stores raw attribute values,
 * CheckContent rejects bad ones with a content error, and Execute applies them to TheMap, the
 * script host or the script. Buildings and goals are found by id only when Execute runs, and a
 * missing one makes the action finish without effect. Variable names are compared without case,
 * against the two name tables below. Every Execute shown returns true, so each of these actions
 * finishes in the step it runs.
 */
#include "game/script/actions/StateActions.h"

#include "game/rules/NameCompare.h"
#include "game/script/InputMask.h"
#include "game/script/Script.h"
#include "game/script/ScriptHost.h"
#include "game/town/Building.h"
#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "game/town/ServiceBuilding.h"
#include "tessel/Log.h"
#include "tessel/text/LocalizedText.h"

namespace Corvanta {

using Tessel::String;
using Tessel::WideString;

namespace {

// IsLevelVar accepts exactly these names at load; a name listed here without a branch in
// SetLevelVarAction::Execute passes the check but changes nothing.
constexpr const char* LevelVars[] = {
    "RivalsBeforeSellTimerSpeed", "MaxBuildingUpgradeLevel", "BuildingsCanGetBroken",   "HousesGenerateBonuses",
    "BuildingsCanBeSelled",       "CanCancelRepair",         "CanCancelSale",           "IncomeCollectionEnabled",
    "BuildingsInfoEnabled",       "SkipTutorialButtonVisible", "FixedConstructionRectangle",
};

// The same rule holds for SetBuildingVarAction: listed names pass CheckContent, and Execute needs
// a branch for each.
constexpr const char* BuildingVars[] = {
    "IsRival",         "IsBroken",         "IsDisplayedForSale", "IsDisplayedForSaleWithDiscount",
    "IsUnmarketable",  "IsUndemolishable", "CustomTitle",        "IsInfoFixedVisible",
    "IsServiceRadiusFixedVisible", "StayOfferedForSaleFixedDuration",
};

bool IsVar(const String& var, const char* name) { return EqualsNoCase(var.View(), name); }

// "x y w h": four whole numbers, sizes not below 0.
bool IsRectangleText(const WideString& value) {
  // The trailing %c catches anything after the fourth number: "0 0 10 5" reads 4 and passes, "0 0
  // 10 5 x" reads 5 and fails, "0 0 -1 5" fails the sign test. Position as well as size must be
  // non-negative, and %i takes "010" as octal 8.
  String text = Tessel::ToNarrow(value);
  int values[4];
  char rest = 0;
  int read = std::sscanf(text.CStr(), "%i %i %i %i %c", &values[0], &values[1], &values[2], &values[3], &rest);
  return read == 4 && values[0] >= 0 && values[1] >= 0 && values[2] >= 0 && values[3] >= 0;
}

// Returns the first building whose id matches without case, or null when none does.
Building* FindBuildingById(const Map& map, const String& id) {
  for (Building* building : map.Buildings)
    if (building->Id.CompareNoCase(id) == 0) return building;
  return nullptr;
}

}  // namespace

bool IsLevelVar(std::string_view name) {
  for (const char* var : LevelVars)
    if (EqualsNoCase(name, var)) return true;
  return false;
}

bool IsBuildingVar(std::string_view name) {
  for (const char* var : BuildingVars)
    if (EqualsNoCase(name, var)) return true;
  return false;
}

// ---- Wait

void WaitAction::ParseAttribute(std::u16string_view name, const WideString& value) {
  if (IsAttribute(name, "duration")) {
    Duration = ParseFloatAttribute(value);
  } else if (IsAttribute(name, "untilSwitch")) {
    // A later untilSwitch replaces the earlier list; unlike SwitchAction, the switches are
    // resolved here while the attributes are read.
    Switches.Clear();
    for (const String& switchName : ParseNameList(value)) Switches.Add(GetSwitch(TheMap, switchName, false));
  }
}

// Both conditions must hold: with no switches only the time counts, and with Duration 0 the wait
// ends at the first check on which every switch is on.
bool WaitAction::IsDone() {
  if (Elapsed < Duration) return false;
  for (const MapSwitch* waited : Switches)
    if (!waited->Value) return false;
  return true;
}

// ---- SetSwitch, ClearSwitch

void SwitchAction::ParseAttribute(std::u16string_view name, const WideString& value) {
  if (IsAttribute(name, "switch")) SwitchName = Tessel::ToNarrow(value);
}

void SwitchAction::CheckContent() const {
  // An empty name is refused when the level loads rather than when the action runs.
  if (SwitchName.IsEmpty()) ThrowContentError("names no switch.");
}

bool SwitchAction::Execute() {
  GetSwitch(TheMap, SwitchName, Value)->Value = Value;
  return true;
}

// ---- SetBuildingVar

void SetBuildingVarAction::ParseAttribute(std::u16string_view name, const WideString& value) {
  if (IsAttribute(name, "buildingId"))
    BuildingId = Tessel::ToNarrow(value);
  else if (IsAttribute(name, "var"))
    Var = Tessel::ToNarrow(value);
  else if (IsAttribute(name, "value"))
    Value = value;
}

void SetBuildingVarAction::CheckContent() const {
  if (!IsBuildingVar(Var.View())) ThrowContentError(String("'") + Var + "' is no building variable.");
}

bool SetBuildingVarAction::Execute() {
  Building* building = FindBuildingById(*TheMap, BuildingId);
  if (!building) return true;
  // Parsed once for all flag variables; CustomTitle and StayOfferedForSaleFixedDuration read Value
  // themselves and ignore it.
  bool on = ParseTrue(Value);
  if (IsVar(Var, "IsRival")) {
    building->SetRival(on);
  } else if (IsVar(Var, "IsBroken")) {
    building->SetBroken(on);
  } else if (IsVar(Var, "IsDisplayedForSale") || IsVar(Var, "IsDisplayedForSaleWithDiscount")) {
    // A scripted offer stays until the script takes it back, unless the
    // script gave it a duration of its own.
    int discount = IsVar(Var, "IsDisplayedForSale") ? 0 : 20;
    // The last argument is read now: a fixed duration of, say, 30 set before the offer makes it
    // false, while one set after the offer has no effect on this call.
    building->SetDisplayedForSale(on, 0, discount, building->StayOfferedForSaleFixedDuration <= 0);
  } else if (IsVar(Var, "IsUnmarketable")) {
    building->SetUnmarketable(on);
  } else if (IsVar(Var, "IsUndemolishable")) {
    building->SetUndemolishable(on);
  } else if (IsVar(Var, "CustomTitle")) {
    building->CustomTitle = Tessel::LocalizedText::Instance().GetText(Tessel::ToNarrow(Value));
  } else if (IsVar(Var, "IsInfoFixedVisible")) {
    building->SetInfoFixedVisible(on);
  } else if (IsVar(Var, "IsServiceRadiusFixedVisible")) {
    // Buildings of other kinds, or ones that are not ServiceBuilding objects, are left alone.
    if (IsCommercialOrWorkshopKind(building->Kind))
      if (auto* service = dynamic_cast<ServiceBuilding*>(building)) service->SetAreaFixedVisible(on);
  } else if (IsVar(Var, "StayOfferedForSaleFixedDuration")) {
    building->StayOfferedForSaleFixedDuration = ParseFloatAttribute(Value);
  }
  return true;
}

// ---- SetLevelVar

void SetLevelVarAction::ParseAttribute(std::u16string_view name, const WideString& value) {
  if (IsAttribute(name, "var"))
    Var = Tessel::ToNarrow(value);
  else if (IsAttribute(name, "value"))
    Value = value;
}

void SetLevelVarAction::CheckContent() const {
  if (!IsLevelVar(Var.View())) ThrowContentError(String("'") + Var + "' is no level variable.");
  // An empty value is allowed and reaches SetFixedConstructionRectangle as an empty string.
  if (IsVar(Var, "FixedConstructionRectangle") && !Value.empty() && !IsRectangleText(Value))
    ThrowContentError(String("FixedConstructionRectangle '") + Tessel::ToNarrow(Value) +
                      "' is not four whole numbers x y width height.");
}

bool SetLevelVarAction::Execute() {
  Map& map = *TheMap;
  bool on = ParseTrue(Value);
  if (IsVar(Var, "RivalsBeforeSellTimerSpeed")) {
    // An empty value is given as 0 without going through ParseFloatAttribute.
    map.SetRivalsBeforeSellTimerSpeed(Value.empty() ? 0 : ParseFloatAttribute(Value));
  } else if (IsVar(Var, "MaxBuildingUpgradeLevel")) {
    map.SetMaxBuildingUpgradeLevel(ParseIntAttribute(Value));
  } else if (IsVar(Var, "BuildingsCanGetBroken")) {
    map.BuildingsCanGetBroken = on;
  } else if (IsVar(Var, "HousesGenerateBonuses")) {
    map.HousesGenerateBonuses = on;
  } else if (IsVar(Var, "BuildingsCanBeSelled")) {
    map.SetBuildingsCanBeSelled(on);
  } else if (IsVar(Var, "CanCancelRepair")) {
    map.CanCancelRepair = on;
    // Menus already open are rebuilt so that they show the new setting.
    map.RebuildOpenMenus();
  } else if (IsVar(Var, "CanCancelSale")) {
    map.CanCancelSale = on;
    map.RebuildOpenMenus();
  } else if (IsVar(Var, "IncomeCollectionEnabled")) {
    map.IncomeCollectionEnabled = on;
  } else if (IsVar(Var, "BuildingsInfoEnabled")) {
    map.BuildingsInfoEnabled = on;
  } else if (IsVar(Var, "SkipTutorialButtonVisible")) {
    map.SkipTutorialButtonVisible = on;
    // The map flag is set even without a host; only the visible button depends on one.
    if (ScriptHost* host = GetHost()) host->ShowSkipTutorialButton(on);
  } else if (IsVar(Var, "FixedConstructionRectangle")) {
    map.SetFixedConstructionRectangle(Tessel::ToNarrow(Value));
  }
  return true;
}

// ---- SetInputFilter

void SetInputFilterAction::ParseAttribute(std::u16string_view name, const WideString& value) {
  // Mouse1 to Mouse3 fill Buttons[0] to Buttons[2]; attributes left out keep the defaults, so the
  // left button stays on.
  if (IsAttribute(name, "active"))
    Active = ParseReaderBool(value);
  else if (IsAttribute(name, "inputMask"))
    Mask = ParseInputMask(value);
  else if (IsAttribute(name, "Mouse1"))
    Buttons[0] = ParseReaderBool(value);
  else if (IsAttribute(name, "Mouse2"))
    Buttons[1] = ParseReaderBool(value);
  else if (IsAttribute(name, "Mouse3"))
    Buttons[2] = ParseReaderBool(value);
}

bool SetInputFilterAction::Execute() {
  // Without a host the filter is not changed at all.
  if (ScriptHost* host = GetHost()) host->SetInputFilter(Active, Buttons[0], Buttons[1], Buttons[2], Mask);
  return true;
}

// ---- RestartScript

bool RestartScriptAction::Execute() {
  TheScript->Restart();
  return true;
}

// ---- SetGoalActive, SetGoalVisible

void SetGoalFlagAction::ParseAttribute(std::u16string_view name, const WideString& value) {
  // The flag attribute's name depends on the kind: SetGoalVisible reads "visible" with ParseTrue,
  // SetGoalActive reads "active" with ParseReaderBool, and each ignores the other's name.
  if (IsAttribute(name, "goalId"))
    GoalId = Tessel::ToNarrow(value);
  else if (IsAttribute(name, Visibility ? "visible" : "active"))
    On = Visibility ? ParseTrue(value) : ParseReaderBool(value);
}

bool SetGoalFlagAction::Execute() {
  MapGoal* goal = FindGoal(*TheMap, GoalId);
  if (!goal) return true;
  if (Visibility)
    goal->SetVisible(On);
  else
    goal->SetActive(On);
  return true;
}

// ---- PauseGame, ResumeGame, CancelUserActions

bool PauseGameAction::Execute() {
  // Same tool cancel as CancelUserActions, followed by the unselect and the pause.
  if (ScriptHost* host = GetHost())
    host->CancelTool(*TheMap);
  else
    TheMap->SetTool(MAPTOOL_None);
  TheMap->UnselectBuilding();
  TheMap->PauseGame();
  // Each pause counts once, so ResumeGame can tell a script's pause from another one.
  ++TheMap->ScriptGamePauses;
  return true;
}

bool ResumeGameAction::Execute() {
  // The load checks that some script pauses; a script that loops past its
  // pause, or runs ahead of the script that pauses, must still not take the
  // pause of a speech or a dialog.
  if (TheMap->ScriptGamePauses <= 0) {
    // The counter never drops below zero: an extra ResumeGame only logs and leaves the game
    // paused.
    Tessel::PrintLog("error: '%s'(%i): ResumeGame: no script paused the game.\n", SourcePath.CStr(), Line);
    return true;
  }
  --TheMap->ScriptGamePauses;
  TheMap->ResumeGame();
  return true;
}

void CancelUserActionsAction::ParseAttribute(std::u16string_view name, const WideString& value) {
  // Without this attribute the selected building stays selected.
  if (IsAttribute(name, "unselectBuilding")) UnselectBuilding = ParseTrue(value);
}

bool CancelUserActionsAction::Execute() {
  if (ScriptHost* host = GetHost())
    host->CancelTool(*TheMap);
  else
    TheMap->SetTool(MAPTOOL_None);
  if (UnselectBuilding) TheMap->UnselectBuilding();
  return true;
}

}  // namespace Corvanta
