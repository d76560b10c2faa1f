/*
 * Maps the type names that level scripts write to constructors of action classes by scanning a
 * fixed table without regard to case. Each entry's Make instantiation carries its constructor
 * arguments as template arguments. This lets one class, such as WaitBuildingEventAction, serve
 * many names that differ only in the event or flag they pass. An unknown name yields null, which
 * ReadAction logs and leaves out.
 */
#include "game/script/ScriptActionFactory.h"


#include "game/rules/NameCompare.h"
#include "game/script/actions/ArrowActions.h"
#include "game/script/actions/BuildingWaits.h"
#include "game/script/actions/GoalWaits.h"
#include "game/script/actions/HouseActions.h"
#include "game/script/actions/HudWaits.h"
#include "game/script/actions/SpeechAction.h"
#include "game/script/actions/StateActions.h"

namespace Corvanta {

namespace {

using Maker = std::unique_ptr<ScriptAction> (*)();

// The arguments are non-type template parameters, so each argument list is its own stateless
// function that fits the plain function pointer Maker. For example, Make<WaitHudToolAction,
// MAPTOOL_Road, true>() returns make_unique<WaitHudToolAction>(MAPTOOL_Road, true).
template <typename T, auto... Arguments>
std::unique_ptr<ScriptAction> Make() {
  return std::make_unique<T>(Arguments...);
}

// Name is as scripts write it. Create builds a new object on every call, so each Action element
// gets its own instance.
struct ActionType {
  const char* Name;
  // The flag arguments in the table mean: true is the portrait wait for WaitSpeechHiddenAction,
  // completion for WaitGoalAction, setting for SwitchAction, the visible flag for
  // SetGoalFlagAction, and DropCheck for HouseEventAction.
  Maker Create;
};

// Names match without case, so "showspeech" finds ShowSpeech. The first match wins and a later
// duplicate is never reached, so names must stay unique. A class added here needs its header
// included above.
constexpr ActionType Types[] = {
    {"Wait", Make<WaitAction>},
    {"WaitBuildingDisplayedForSale", Make<WaitBuildingEventAction, BUILDINGEVENT_DisplayedForSale>},
    {"WaitBuildingSaleOffer", Make<WaitBuildingEventAction, BUILDINGEVENT_SaleOffer>},
    {"WaitBuildingSaleStarted", Make<WaitBuildingEventAction, BUILDINGEVENT_SaleStarted>},
    {"WaitBuildingSelled", Make<WaitBuildingEventAction, BUILDINGEVENT_Sold>},
    {"WaitStartPlaceBuilding", Make<WaitBuildingEventAction, BUILDINGEVENT_StartPlace>},
    {"WaitBuildingPlaced", Make<WaitBuildingEventAction, BUILDINGEVENT_Placed>},
    {"WaitBuildingPlacedWithoutRoadOnEastCoast",
     Make<WaitBuildingEventAction, BUILDINGEVENT_PlacedWithoutRoadOnEastCoast>},
    {"WaitBuildingConstructed", Make<WaitBuildingEventAction, BUILDINGEVENT_Constructed>},
    {"WaitBuildingSelected", Make<WaitBuildingEventAction, BUILDINGEVENT_Selected>},
    {"WaitBuildingBought", Make<WaitBuildingEventAction, BUILDINGEVENT_Bought>},
    {"WaitBuildingUpgradeStarted", Make<WaitBuildingEventAction, BUILDINGEVENT_UpgradeStarted>},
    {"WaitBuildingUpgraded", Make<WaitBuildingEventAction, BUILDINGEVENT_Upgraded>},
    {"WaitBuildingDamaged", Make<WaitBuildingEventAction, BUILDINGEVENT_Damaged>},
    {"WaitBuildingRepairStarted", Make<WaitBuildingEventAction, BUILDINGEVENT_RepairStarted>},
    {"WaitBuildingRepaired", Make<WaitBuildingEventAction, BUILDINGEVENT_Repaired>},
    {"WaitBuildingConnectedToOffice", Make<WaitBuildingEventAction, BUILDINGEVENT_ConnectedToOffice>},
    {"WaitBuildingSpecialAbilityReady", Make<WaitBuildingEventAction, BUILDINGEVENT_SpecialAbilityReady>},
    {"WaitBuildingSpecialAbilityActivated", Make<WaitBuildingEventAction, BUILDINGEVENT_SpecialAbilityActivated>},
    {"WaitBuildingInfoShown", Make<WaitBuildingEventAction, BUILDINGEVENT_InfoShown>},
    {"WaitBuildingCheckCollected", Make<WaitBuildingEventAction, BUILDINGEVENT_CheckCollected>},
    {"WaitBuildingActionCanceled", Make<WaitBuildingEventAction, BUILDINGEVENT_ActionCanceled>},
    {"WaitOfficeVanOrderingStarted", Make<WaitBuildingEventAction, BUILDINGEVENT_VanOrderingStarted>},
    {"WaitSpecialConstructionStarted", Make<WaitBuildingEventAction, BUILDINGEVENT_SpecialConstructionStarted>},
    {"WaitSpeechTextHidden", Make<WaitSpeechHiddenAction, false>},
    {"WaitSpeechPortraitHidden", Make<WaitSpeechHiddenAction, true>},
    {"WaitHousesTabActivated", Make<WaitHudPageAction, HUDPAGE_Houses>},
    {"WaitBuildingsTabActivated", Make<WaitHudPageAction, HUDPAGE_Buildings>},
    {"WaitDecorationsTabActivated", Make<WaitHudPageAction, HUDPAGE_Decorations>},
    {"WaitRoadToolActivated", Make<WaitHudToolAction, MAPTOOL_Road, true>},
    {"WaitRoadToolDeactivated", Make<WaitHudToolAction, MAPTOOL_Road, false>},
    {"BuldozerToolActivated", Make<WaitHudToolAction, MAPTOOL_Demolish, true>},
    {"BuldozerToolDeactivated", Make<WaitHudToolAction, MAPTOOL_Demolish, false>},
    {"WaitGoalCompleted", Make<WaitGoalAction, true>},
    {"WaitGoalFailed", Make<WaitGoalAction, false>},
    {"HighlightButton", Make<HighlightButtonAction>},
    {"ShowArrow", Make<ShowArrowAction>},
    {"ShowSpeech", Make<ShowSpeechAction, SPEECH_Plain>},
    {"ShowSpeechSimple", Make<ShowSpeechAction, SPEECH_Simple>},
    {"ShowSpeechModal", Make<ShowSpeechAction, SPEECH_Modal>},
    {"ShowSpeechUntilSwitch", Make<ShowSpeechAction, SPEECH_UntilSwitch>},
    {"SetSwitch", Make<SwitchAction, true>},
    {"ClearSwitch", Make<SwitchAction, false>},
    {"SetBuildingVar", Make<SetBuildingVarAction>},
    {"SetLevelVar", Make<SetLevelVarAction>},
    {"SetInputFilter", Make<SetInputFilterAction>},
    {"RestartScript", Make<RestartScriptAction>},
    {"SetGoalActive", Make<SetGoalFlagAction, false>},
    {"SetGoalVisible", Make<SetGoalFlagAction, true>},
    {"PauseGame", Make<PauseGameAction>},
    {"ResumeGame", Make<ResumeGameAction>},
    {"CancelUserActions", Make<CancelUserActionsAction>},
    {"DamageBuilding", Make<HouseEventAction, false>},
    {"DropCheck", Make<HouseEventAction, true>},
};

}  // namespace

// A returned action belongs to the caller; null means no entry's name matched the type.
std::unique_ptr<ScriptAction> CreateScriptAction(std::u16string_view type) {
  for (const ActionType& entry : Types)
    if (EqualsNoCase(type, entry.Name)) return entry.Create();
  return nullptr;
}

}  // namespace Corvanta
