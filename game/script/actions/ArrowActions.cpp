/*
 * Parses and runs the ShowArrow and HighlightButton actions, and maps a script's menu button names
 * to a building's button ids. ShowArrow without a building takes its point and rotation from a
 * named HUD item or from its own attributes. With a building, it waits until a building has that
 * id, then aims at the building's centre, its bonus corner, or a menu button whose point the host
 * reports. HighlightButton acts only for the HUD's tool buttons.
 */
#include "game/script/actions/ArrowActions.h"

#include "game/rules/NameCompare.h"
#include "game/script/HudItems.h"
#include "game/script/ScriptHost.h"
#include "game/town/Building.h"
#include "game/town/Commercial.h"
#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "game/town/SpecialToConstruct.h"
#include "game/town/Workshop.h"

namespace Corvanta {

using Tessel::String;

namespace {

constexpr const char* MenuButtonNames[] = {"cancelbtn", "sellbtn", "repairbtn", "specialbtn", "buyvanbtn",
                                           "constructbtn"};

// These are the kinds whose menu carries the "specialbtn" button.
bool HasAbilityButton(int kind) {
  return IsCommercialKind(kind) || kind == BDK_Workshop || kind == BDK_Office || kind == BDK_Stadium ||
         kind == BDK_StadiumCheap || kind == BDK_Airport;
}

// Returns the first building whose id matches regardless of case, or null while no building has
// it.
Building* FindBuildingById(const Map& map, const String& id) {
  for (Building* building : map.Buildings)
    if (building->Id.CompareNoCase(id) == 0) return building;
  return nullptr;
}

}  // namespace

bool IsMenuButtonName(std::string_view name) {
  for (const char* known : MenuButtonNames)
    if (EqualsNoCase(name, known)) return true;
  return false;
}

// Cancel is checked first and holds for every kind; each later name is tested against the kind.
// For example, "specialbtn" gives MENU_SpeedUp on an office, MENU_Alert on a workshop, and -1 on a
// kind HasAbilityButton rejects. A name outside these reaches -2.
int FindMenuButtonId(const Building& building, std::string_view name) {
  int kind = building.Kind;
  if (EqualsNoCase(name, "cancelbtn")) return MENU_Cancel;
  if (EqualsNoCase(name, "sellbtn")) return kind == BDK_Office ? -1 : MENU_Sell;
  if (EqualsNoCase(name, "repairbtn")) return IsHouseKind(kind) ? MENU_Repair : -1;
  if (EqualsNoCase(name, "buyvanbtn")) return kind == BDK_Office ? MENU_BuyVan : -1;
  if (EqualsNoCase(name, "constructbtn"))
    return IsSpecialKind(kind) && kind != BDK_SteelWorks ? MENU_Construct : -1;
  if (EqualsNoCase(name, "specialbtn")) {
    if (!HasAbilityButton(kind)) return -1;
    if (kind == BDK_Office) return MENU_SpeedUp;
    if (kind == BDK_Workshop) return MENU_Alert;
    if (IsSpecialKind(kind)) return MENU_SpecialAbility;
    return MENU_Ability;
  }
  return -2;
}

bool ArrowTiming::ParseAttribute(Map* map, std::u16string_view name, const Tessel::WideString& value) {
  if (IsAttribute(name, "duration")) {
    Duration = ParseFloatAttribute(value);
  } else if (IsAttribute(name, "untilSwitch")) {
    Tessel::Array<String> names = ParseNameList(value);
    // Only the first name in the list is used; an empty list leaves no switch.
    UntilSwitch = names.IsEmpty() ? nullptr : GetSwitch(map, names[0], false);
  } else {
    return false;
  }
  return true;
}

// ---- ShowArrow

void ShowArrowAction::ParseAttribute(std::u16string_view name, const Tessel::WideString& value) {
  if (Timing.ParseAttribute(TheMap, name, value)) return;
  if (IsAttribute(name, "point")) {
    Tessel::Point point = Tessel::ParsePoint(value);
    Point = Tessel::Vector2{static_cast<float>(point.X), static_cast<float>(point.Y)};
  } else if (IsAttribute(name, "rotation")) {
    Rotation = ParseFloatAttribute(value);
    HasRotation = true;
  } else if (IsAttribute(name, "overBuildingId")) {
    OverBuildingId = Tessel::ToNarrow(value);
  } else if (IsAttribute(name, "overHudItem")) {
    OverHudItem = Tessel::ToNarrow(value);
  }
}

void ShowArrowAction::CheckContent() const {
  // This is checked at load time. Without a building, the item must be a HUD item; with one, only
  // "bonus" or a menu button name is accepted.
  if (OverHudItem.IsEmpty()) return;
  if (OverBuildingId.IsEmpty()) {
    if (!FindHudItem(OverHudItem.View()))
      ThrowContentError(String("overHudItem '") + OverHudItem + "' is no HUD item.");
  } else if (!EqualsNoCase(OverHudItem.View(), "bonus") && !IsMenuButtonName(OverHudItem.View())) {
    ThrowContentError(String("overHudItem '") + OverHudItem + "' is no button of a building.");
  }
}

bool ShowArrowAction::Execute() {
  ScriptHost* host = GetHost();
  // Without a host the action finishes at once and shows no arrow.
  if (!host) return true;
  if (OverBuildingId.IsEmpty()) {
    Tessel::Vector2 point = Point;
    float rotation = Rotation;
    // A named HUD item overrides both the point and the rotation attributes.
    if (const HudItem* item = OverHudItem.IsEmpty() ? nullptr : FindHudItem(OverHudItem.View())) {
      point = Tessel::Vector2{static_cast<float>(item->X), static_cast<float>(item->Y)};
      rotation = item->Rotation;
    }
    host->AddTutorialArrow(point, rotation, Timing.Duration, Timing.UntilSwitch);
    return true;
  }
  // A building named by a script may come later (a setBuildingId of a
  // building yet to be placed): wait for it.
  Building* building = FindBuildingById(*TheMap, OverBuildingId);
  if (!building) return false;
  // 270 points down.
  float rotation = HasRotation ? Rotation : 270;
  const Tessel::RectF& rect = building->InterfaceRect;
  Tessel::Vector2 point;
  if (OverHudItem.IsEmpty()) {
    // The centre of the building's interface rectangle, converted from map-local to screen
    // coordinates.
    point = TheMap->LocalToScreen(rect.X + rect.Width / 2, rect.Y + rect.Height / 2);
  } else if (EqualsNoCase(OverHudItem.View(), "bonus")) {
    // A point 15 in from the rectangle's bottom-right corner.
    point = TheMap->LocalToScreen(rect.X + rect.Width - 15, rect.Y + rect.Height - 15);
  } else {
    int buttonId = FindMenuButtonId(*building, OverHudItem.View());
    if (buttonId < 0) return true;  // a button this building never has
    Tessel::Vector2 button;
    // False retries on the next update until the menu has made the button.
    if (!host->GetMenuButtonPoint(building, buttonId, button)) return false;
    // The arrow sits 36 right and 8 below the button's point and turns to 225 degrees, ignoring
    // the rotation attribute.
    point = Tessel::Vector2{button.X + 36, button.Y + 8};
    rotation = 225;
  }
  host->AddTutorialArrow(point, rotation, Timing.Duration, Timing.UntilSwitch);
  return true;
}

// ---- HighlightButton

void HighlightButtonAction::ParseAttribute(std::u16string_view name, const Tessel::WideString& value) {
  if (Timing.ParseAttribute(TheMap, name, value)) return;
  if (IsAttribute(name, "overBuildingId"))
    OverBuildingId = Tessel::ToNarrow(value);
  else if (IsAttribute(name, "overHudItem"))
    OverHudItem = Tessel::ToNarrow(value);
}

bool HighlightButtonAction::Execute() {
  ScriptHost* host = GetHost();
  // Highlights tied to a building, and those without an item, do nothing and finish.
  if (!host || OverHudItem.IsEmpty() || !OverBuildingId.IsEmpty()) return true;
  const HudItem* item = FindHudItem(OverHudItem.View());
  // Items that are not tool buttons are skipped, and the action still finishes.
  if (item && item->IsToolButton) host->HighlightHudButton(String(item->Name), Timing.Duration, Timing.UntilSwitch);
  return true;
}

}  // namespace Corvanta
