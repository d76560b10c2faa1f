/*
 * Headless implementations of presenter callbacks and of the sale dialog's controls, which the bot
 * uses to put buildings on the market.
 */
#include "game/sim/SimPresenter.h"

#include <algorithm>

#include "game/town/Building.h"
#include "game/town/Map.h"

namespace Corvanta {

void SimPresenter::ShowHint(const char* textKey) {
  // Drops the oldest hint when full, so at most MaxHints are kept, the newest last.
  if (Hints.size() >= MaxHints) Hints.erase(Hints.begin());
  Hints.emplace_back(textKey);
}

void SaleDialogDriver::ChoosePercent(int percent) {
  // Clamps to the building's sale range before the scripts are told, so they never see a
  // percentage the slider could not reach.
  Percent = std::clamp(percent, static_cast<int>(Building::MinSalePercent), static_cast<int>(Building::MaxSalePercent));
  Building* building = GetBuilding();
  if (building && building->TheMap) building->TheMap->Broadcast(&MapListener::OnSalePercentChanged, building, Percent);
}

void SaleDialogDriver::Confirm() {
  Building* building = GetBuilding();
  if (!building) return;
  int price = building->GetSalePrice(Percent);
  // The dialog is over once the building is on the market.
  building->SellDialogOpen = false;
  // The presenter is cleared before PutUpForSale, so any presenter callbacks it triggers find no
  // dialog still open.
  Presenter.SaleDialog = nullptr;
  building->PutUpForSale(price, Percent);
  // Reset so the next dialog starts at the market value, as a freshly opened slider would.
  Percent = 100;
}

void SaleDialogDriver::Close() {
  if (Building* building = GetBuilding()) building->SellDialogOpen = false;
  Presenter.SaleDialog = nullptr;
  Percent = 100;
}

}  // namespace Corvanta
