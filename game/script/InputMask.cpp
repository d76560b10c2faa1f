/*
 * Turns the input mask names that level scripts write into the bits that widgets carry. One table
 * of names is searched without regard to case, and the parser ors together the bits of several
 * names joined by '+'. The static asserts tie the masks declared by the map and by buildings to
 * this enum, so the build stops if one side changes without the other.
 */
#include "game/script/InputMask.h"

#include "game/rules/NameCompare.h"
#include "game/rules/TokenList.h"
#include "game/town/Building.h"
#include "game/town/Map.h"

namespace Corvanta {

// The map and its buildings carry their bits themselves.
static_assert(Map::MapInputMask == INPUT_Map);
static_assert(Building::OwnedInputMask == INPUT_MapBuildingsOwned);
static_assert(Building::RivalInputMask == INPUT_MapBuildingsRival);

namespace {

struct MaskName {
  const char* Name;
  uint32_t Bits;
};

// Some values share bits: INPUT_MapBuildings is Owned | Rival (0x2 | 0x4 = 0x6), and
// INPUT_HudButtonBungalow & INPUT_HudPageHouses is 0x208 & 0x48 = 0x8. Each name is listed once,
// and InputMask.All gives every bit.
constexpr MaskName Names[] = {
    {"InputMask.Map", INPUT_Map},
    {"InputMask.MapBuildings", INPUT_MapBuildings},
    {"InputMask.MapBuildingsOwned", INPUT_MapBuildingsOwned},
    {"InputMask.MapBuildingsRival", INPUT_MapBuildingsRival},
    {"InputMask.HudPageHouses", INPUT_HudPageHouses},
    {"InputMask.HudPageBuildings", INPUT_HudPageBuildings},
    {"InputMask.HudPageScenery", INPUT_HudPageScenery},
    {"InputMask.HudButtonBungalow", INPUT_HudButtonBungalow},
    {"InputMask.HudButtonBrickHouse", INPUT_HudButtonBrickHouse},
    {"InputMask.HudButtonWorkshop", INPUT_HudButtonWorkshop},
    {"InputMask.HudButtonShop", INPUT_HudButtonShop},
    {"InputMask.HudButtonDealership", INPUT_HudButtonDealership},
    {"InputMask.HudButtonTree", INPUT_HudButtonTree},
    {"InputMask.HudButtonFountain", INPUT_HudButtonFountain},
    {"InputMask.HudButtonRoadBuilder", INPUT_HudButtonRoadBuilder},
    {"InputMask.HudButtonBuldozer", INPUT_HudButtonBuldozer},
    {"InputMask.MapBuildingUpgrade", INPUT_MapBuildingUpgrade},
    {"InputMask.MapBuildingBuy", INPUT_MapBuildingBuy},
    {"InputMask.MapBuildingSell", INPUT_MapBuildingSell},
    {"InputMask.MapBuildingRepair", INPUT_MapBuildingRepair},
    {"InputMask.MapBuildingSpecial", INPUT_MapBuildingSpecial},
    {"InputMask.MapBuildingCancel", INPUT_MapBuildingCancel},
    {"InputMask.MapOfficeBuyVan", INPUT_MapOfficeBuyVan},
    {"InputMask.SellDialogPlusMinus", INPUT_SellDialogPlusMinus},
    {"InputMask.SellDialogOk", INPUT_SellDialogOk},
    {"InputMask.All", INPUT_All},
};

}  // namespace

// Linear scan with no case; an unknown name returns 0, so when it is ored into a mask it adds no
// bits and raises no error.
uint32_t InputMaskFromName(std::u16string_view name) {
  for (const MaskName& entry : Names)
    if (EqualsNoCase(name, entry.Name)) return entry.Bits;
  return 0;
}

uint32_t ParseInputMask(std::u16string_view text) {
  uint32_t mask = 0;
  // The split drops empty pieces, such as the one between the two '+' in "a++b", before any
  // trimming happens.
  for (const Tessel::WideString& token : SplitList(text, u"+", TOKENS_DropEmpty)) {
    // Blanks around a name are the writer's layout, not part of it.
    size_t first = token.find_first_not_of(u" \t\r\n");
    size_t last = token.find_last_not_of(u" \t\r\n");
    // A piece made only of blanks has no first non-blank character and is skipped. For "
    // InputMask.Map " first is 2, last is 14, and the name is 14 - 2 + 1 = 13 characters long.
    if (first == Tessel::WideString::npos) continue;
    mask |= InputMaskFromName(std::u16string_view(token).substr(first, last - first + 1));
  }
  return mask;
}

}  // namespace Corvanta
