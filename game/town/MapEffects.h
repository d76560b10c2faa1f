#pragma once
// The effects as the game starts them over the town: what the presenter
// does when the town tells it that money came in, a house was finished, a
// building was blown up or an ability started. Each is put in the map's
// overlay and removes itself when it is over.

#include <cstdint>

#include "game/town/Fireworks.h"
#include "game/town/FxExplosion.h"
#include "game/town/PopupDollar.h"

namespace Corvanta {

class Building;
class Map;

// The dollar over the building (MapPresenter::ShowMoneyPopup).
PopupDollar* StartMoneyPopup(Map& map, const Building& building);
// A finished house's celebration (MapPresenter::StartFireworks).
Fireworks* StartConstructionFireworks(Map& map, const Building& building);
// A special ability's celebration over the building for the seconds it
// runs (MapPresenter::ShowAbilityEffect).
Fireworks* StartAbilityFireworks(Map& map, const Building& building, float duration);
// The demolition's blast at a map pixel (MapPresenter::StartExplosion).
FxExplosion* StartExplosion(Map& map, float x, float y, float scale);

}  // namespace Corvanta
