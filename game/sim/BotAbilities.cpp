/*
 * Maps a building to the menu button that starts its timed ability, and tells whether that button
 * can be pressed now. IsAbilityReady asks GetAbilityButton first, so a building without a button
 * is never ready. Commercial and landmark buildings read their ability's IsReady flag; the office
 * and the workshop read whether their button is enabled.
 */
#include "game/sim/BotAbilities.h"

#include "game/town/Commercial.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "game/town/SpecialToConstruct.h"
#include "game/town/Workshop.h"
#include "tessel/Object.h"

namespace Corvanta {

int GetAbilityButton(const Building& building) {
  const Map* map = building.TheMap;
  if (Tessel::IsKindOf<Commercial>(&building)) return MENU_Ability;
  if (Tessel::IsKindOf<SpecialToConstruct>(&building))
    return static_cast<const SpecialToConstruct&>(building).HasAbility() ? MENU_SpecialAbility : -1;
  // The office and the workshop get a button only once the map's upgrade effects grant the
  // speed-up or the alert, and a building with no map gets none.
  if (building.Kind == BDK_Office && map && map->GetUpgradeEffects().HasOfficeSpeedUp()) return MENU_SpeedUp;
  if (Tessel::IsKindOf<Workshop>(&building) && map && map->GetUpgradeEffects().HasWorkshopAlert()) return MENU_Alert;
  return -1;
}

bool IsAbilityReady(const Building& building) {
  if (building.IsRival || building.isForSale || GetAbilityButton(building) < 0) return false;
  if (Tessel::IsKindOf<Commercial>(&building))
    return building.IsOperational() && static_cast<const Commercial&>(building).Ability.IsReady;
  if (Tessel::IsKindOf<SpecialToConstruct>(&building)) {
    const auto& special = static_cast<const SpecialToConstruct&>(building);
    return special.IsConstructed() && special.Ability.IsReady;
  }
  if (building.Kind == BDK_Office) return static_cast<const Office&>(building).SpeedUpButton.IsEnabled;
  if (Tessel::IsKindOf<Workshop>(&building))
    return building.IsOperational() && static_cast<const Workshop&>(building).AlertButton.IsEnabled;
  return false;
}

}  // namespace Corvanta
