/*
 * Routes the map's building callbacks into one Hear. Hear finishes the wait when the event is the
 * awaited one and the filter takes the building, which also gives it SetId.
 */
#include "game/script/actions/BuildingWaits.h"

#include "game/town/Building.h"
#include "game/town/Map.h"
#include "game/town/MapSquare.h"
#include "game/town/Office.h"

namespace Corvanta {

void WaitBuildingEventAction::ParseAttribute(std::u16string_view name, const Tessel::WideString& value) {
  if (Filter.ParseAttribute(name, value)) return;
  // The offer attribute counts only for the sale-offer wait.
  if (Awaited == BUILDINGEVENT_SaleOffer && IsAttribute(name, "offer")) Offer = ParseIntAttribute(value);
}

void WaitBuildingEventAction::Start() {
  WaitingAction::Start();
  // A building that is selected already must be selected anew.
  if (Awaited == BUILDINGEVENT_Selected && Filter.Matches(TheMap->SelectedBuilding)) TheMap->UnselectBuilding();
}

void WaitBuildingEventAction::Hear(BuildingEvent event, Building* building) {
  // Once done, later events are ignored, so SetId goes only to the first matching building.
  if (Done || event != Awaited) return;
  if (Filter.Take(building)) Done = true;
}

void WaitBuildingEventAction::OnSalePercentChanged(Building* building, int percent) {
  // Only an exact percentage counts: an offer of 50 hears 50, but not 40 or 60.
  if (percent == Offer) Hear(BUILDINGEVENT_SaleOffer, building);
}

void WaitBuildingEventAction::OnBuildingAdded(MapEntity* entity) {
  // Entities that are not buildings are ignored; the static cast relies on IsBuilding.
  if (entity && entity->IsBuilding()) Hear(BUILDINGEVENT_StartPlace, static_cast<Building*>(entity));
}

void WaitBuildingEventAction::OnBuildingPlaced(Building* building) {
  Hear(BUILDINGEVENT_Placed, building);
  // The east coast: beyond column 16, where no road reaches; decorations
  // need none.
  if (building && !building->IsConnected && building->Square && building->Square->X > 16 &&
      !IsDecorationKind(building->Kind))
    Hear(BUILDINGEVENT_PlacedWithoutRoadOnEastCoast, building);
}

void WaitBuildingEventAction::OnVanBought(Office* office) { Hear(BUILDINGEVENT_VanOrderingStarted, office); }

}  // namespace Corvanta
