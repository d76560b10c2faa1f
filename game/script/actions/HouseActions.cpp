/*
 * Finds the first house on the map that qualifies, then breaks it or drops a donation check on it,
 * and gives it the filter's SetId.
 */
#include "game/script/actions/HouseActions.h"

#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/MapPresenter.h"

namespace Corvanta {

void HouseEventAction::ParseAttribute(std::u16string_view name, const Tessel::WideString& value) {
  // Only the kind and the ids are read. The rival and owned flags keep their defaults, and
  // Qualifies does not check them.
  if (IsAttribute(name, "buildingKind") || IsAttribute(name, "buildingId") || IsAttribute(name, "setBuildingId"))
    Filter.ParseAttribute(name, value);
}

bool HouseEventAction::Qualifies(const House& house) const {
  if (Filter.Kind != BDK_Any && house.Kind != Filter.Kind) return false;
  if (!Filter.Id.IsEmpty() && house.Id.CompareNoCase(Filter.Id) != 0) return false;
  // A check drops only on a house with no active bonus, that is not the selected building, and
  // that allows a check.
  if (DropsCheck) return !house.BonusActive && &house != TheMap->SelectedBuilding && house.CanDropDonationCheck();
  // Breaking needs a connected house that can break.
  return house.IsConnected && house.CanBreak();
}

bool HouseEventAction::Execute() {
  // Houses are tried in the map's order, and the first that qualifies wins.
  for (Building* building : TheMap->Buildings) {
    if (!IsHouseKind(building->Kind)) continue;
    auto* house = dynamic_cast<House*>(building);
    if (!house || !Qualifies(*house)) continue;
    if (DropsCheck) {
      house->DropDonationCheck(true);
    } else {
      house->SetBroken(true);
      TheMap->GetPresenter().PlaySound("sounds/damage.ogg");
    }
    Filter.Apply(house);
    return true;
  }
  // None qualifies yet: again on the next update.
  return false;
}

}  // namespace Corvanta
