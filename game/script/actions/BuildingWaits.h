/*
 * Declares the building events a level script can wait for, and one action class that waits for
 * any of them. The awaited event is fixed at construction. Each callback override turns a map
 * callback into its event and passes it to Hear. Only the awaited event, with a building the
 * filter accepts, ends the wait. OnBuildingPlaced can feed two different events.
 */
#pragma once
// The actions that wait for something to happen to a building of the
// filter: placed, constructed, bought, sold, upgraded, repaired, broken,
// selected, its ability ready or used, its check collected...

#include "game/script/ScriptAction.h"
#include "game/script/actions/BuildingFilter.h"

namespace Corvanta {

// No values are set explicitly, so each takes its position in this list. Only the sale-offer event
// reads an extra attribute, and only the selected event changes Start.
enum BuildingEvent : int {
  BUILDINGEVENT_DisplayedForSale,
  BUILDINGEVENT_SaleOffer,
  BUILDINGEVENT_SaleStarted,
  BUILDINGEVENT_Sold,
  BUILDINGEVENT_StartPlace,
  BUILDINGEVENT_Placed,
  // Heard from OnBuildingPlaced, besides Placed, for an unconnected building that is not a
  // decoration and lies beyond column 16.
  BUILDINGEVENT_PlacedWithoutRoadOnEastCoast,
  BUILDINGEVENT_Constructed,
  // Start unselects a matching building that is already selected, so the wait needs a fresh
  // selection.
  BUILDINGEVENT_Selected,
  BUILDINGEVENT_Bought,
  BUILDINGEVENT_UpgradeStarted,
  BUILDINGEVENT_Upgraded,
  BUILDINGEVENT_Damaged,
  BUILDINGEVENT_RepairStarted,
  BUILDINGEVENT_Repaired,
  BUILDINGEVENT_ConnectedToOffice,
  BUILDINGEVENT_SpecialAbilityReady,
  BUILDINGEVENT_SpecialAbilityActivated,
  BUILDINGEVENT_InfoShown,
  BUILDINGEVENT_CheckCollected,
  BUILDINGEVENT_ActionCanceled,
  // Comes from OnVanBought, with the office as the building.
  BUILDINGEVENT_VanOrderingStarted,
  BUILDINGEVENT_SpecialConstructionStarted,
};

class WaitBuildingEventAction : public WaitingAction {
public:
  // Each event gives one action type, and it cannot change after construction.
  explicit WaitBuildingEventAction(BuildingEvent awaited) : Awaited(awaited) {}

  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  void CheckContent() const override { Filter.CheckContent(*this); }
  void Start() override;

  void OnBuildingPutUpForSale(Building* b) override { Hear(BUILDINGEVENT_DisplayedForSale, b); }
  void OnSalePercentChanged(Building* b, int percent) override;
  void OnSellDialogOpened(Building* b) override { Hear(BUILDINGEVENT_SaleStarted, b); }
  void OnBuildingSoldToRival(Building* b) override { Hear(BUILDINGEVENT_Sold, b); }
  void OnBuildingAdded(MapEntity* entity) override;
  void OnBuildingPlaced(Building* b) override;
  void OnBuildingConstructed(Building* b) override { Hear(BUILDINGEVENT_Constructed, b); }
  void OnBuildingSelected(Building* b) override { Hear(BUILDINGEVENT_Selected, b); }
  void OnBuildingBought(Building* b) override { Hear(BUILDINGEVENT_Bought, b); }
  void OnUpgradeStarted(Building* b) override { Hear(BUILDINGEVENT_UpgradeStarted, b); }
  void OnBuildingUpgraded(Building* b) override { Hear(BUILDINGEVENT_Upgraded, b); }
  void OnBuildingBroken(Building* b) override { Hear(BUILDINGEVENT_Damaged, b); }
  void OnRepairStarted(Building* b) override { Hear(BUILDINGEVENT_RepairStarted, b); }
  void OnBuildingRepaired(Building* b) override { Hear(BUILDINGEVENT_Repaired, b); }
  void OnBuildingConnected(Building* b) override { Hear(BUILDINGEVENT_ConnectedToOffice, b); }
  void OnSpecialAbilityReady(Building* b) override { Hear(BUILDINGEVENT_SpecialAbilityReady, b); }
  void OnSpecialAbilityUsed(Building* b) override { Hear(BUILDINGEVENT_SpecialAbilityActivated, b); }
  void OnBuildingInfoShown(Building* b) override { Hear(BUILDINGEVENT_InfoShown, b); }
  void OnBonusCollected(Building* b) override { Hear(BUILDINGEVENT_CheckCollected, b); }
  void OnActionCancelled(Building* b) override { Hear(BUILDINGEVENT_ActionCanceled, b); }
  void OnVanBought(Office* office) override;
  void OnSpecialConstructionOrdered(Building* b) override { Hear(BUILDINGEVENT_SpecialConstructionStarted, b); }

  const BuildingEvent Awaited;
  BuildingFilter Filter;
  // Compared for equality with the new percentage in OnSalePercentChanged.
  int Offer = 0;  // WaitBuildingSaleOffer's percentage

private:
  // The single gate through which every override passes.
  void Hear(BuildingEvent event, Building* building);
};

}  // namespace Corvanta
