#pragma once
// The tutorial's input mask: the bits the widgets of the HUD and the map
// carry (Widget::InputMask) and the names level scripts give them.

#include <cstdint>
#include <string_view>

namespace Corvanta {

enum InputMaskBits : uint32_t {
  INPUT_Map = 0x1,
  INPUT_MapBuildingsOwned = 0x2,
  INPUT_MapBuildingsRival = 0x4,
  INPUT_MapBuildings = 0x6,
  INPUT_HudPageHouses = 0x48,
  INPUT_HudPageBuildings = 0x90,
  INPUT_HudPageScenery = 0x120,
  INPUT_HudButtonBungalow = 0x208,
  INPUT_HudButtonBrickHouse = 0x408,
  INPUT_HudButtonWorkshop = 0x810,
  INPUT_HudButtonShop = 0x1010,
  INPUT_HudButtonDealership = 0x2010,
  INPUT_HudButtonTree = 0x4020,
  INPUT_HudButtonFountain = 0x8020,
  INPUT_HudButtonRoadBuilder = 0x10000,
  INPUT_HudButtonBuldozer = 0x20000,
  INPUT_MapBuildingUpgrade = 0x100000,
  INPUT_MapBuildingBuy = 0x200000,
  INPUT_MapBuildingSell = 0x400000,
  INPUT_MapBuildingRepair = 0x800000,
  INPUT_MapBuildingSpecial = 0x1000000,
  INPUT_MapBuildingCancel = 0x2000000,
  INPUT_MapOfficeBuyVan = 0x4000000,
  INPUT_SellDialogPlusMinus = 0x8000000,
  INPUT_SellDialogOk = 0x10000000,
  INPUT_All = 0xFFFFFFFF,
};

// The value of one name ("InputMask.HudButtonShop", any case); 0 for a name
// that is none.
uint32_t InputMaskFromName(std::u16string_view name);
// The names joined by "+", or'ed together; names that are none add nothing.
uint32_t ParseInputMask(std::u16string_view text);

}  // namespace Corvanta
