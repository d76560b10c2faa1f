/*
 * Builds the selected building's menu bar from Building::MenuButtons. Show picks the owner, and
 * Rebuild replaces every button with one per menu entry, each cut from one strip of icons and
 * given a tutorial mask and a tool tip. Follow places the row under the building. Each frame
 * OnUpdate keeps the enabled states and the building's IsMenuHovered in step, and it hides the bar
 * once the building is deselected or its menu is closed. Presses, enabled or not, go back to the
 * building.
 */
#include "game/ui/hud/BuildingMenuBar.h"
#include <cmath>

#include "game/script/InputMask.h"
#include "game/shell/Resources.h"
#include "game/town/Building.h"
#include "game/town/Commercial.h"
#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "game/town/SpecialToConstruct.h"
#include "game/town/Workshop.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"

namespace Corvanta {

namespace {

// Column numbers in the MenuButtons strips; the source rectangle of icon n starts at n x
// ButtonSize.
enum MenuIcon : int {
  ICON_Cancel = 0,
  ICON_Buy = 1,
  ICON_Sell = 2,
  ICON_Upgrade = 3,
  ICON_Repair = 4,
  ICON_Special = 5,
  ICON_Construct = 6,
  ICON_Info = 7,
};

// The tutorial masks of the buttons, by what they do.
uint32_t MaskOf(int icon, const Building& building) {
  switch (icon) {
    case ICON_Cancel: return INPUT_MapBuildingCancel;
    // An office's buy button buys a van and gets the van mask.
    case ICON_Buy: return building.Kind == BDK_Office ? INPUT_MapOfficeBuyVan : INPUT_MapBuildingBuy;
    case ICON_Sell: return INPUT_MapBuildingSell;
    case ICON_Upgrade: return INPUT_MapBuildingUpgrade;
    case ICON_Repair: return INPUT_MapBuildingRepair;
    case ICON_Special: return INPUT_MapBuildingSpecial;
    default: return INPUT_MapBuildingSpecial;
  }
}

}  // namespace

BuildingMenuBar::BuildingMenuBar(Map* map) : TheMap(map) {
  SetRect(0, 0, 0, ButtonSize);
  SetVisible(false);
  // Only its buttons take the mouse; between them the map does.
  IsHitTestable = false;
}

// Example: an office's MENU_BuyVan shows ICON_Buy, while every button of a steel works other than
// cancel, buy and sell falls to ICON_Special.
int BuildingMenuBar::IconOf(const Building& building, int id) {
  if (id == MENU_Cancel) return ICON_Cancel;
  if (id == MENU_Buy) return ICON_Buy;
  if (id == MENU_Sell) return ICON_Sell;
  if (IsHouseKind(building.Kind)) return id == MENU_Upgrade ? ICON_Upgrade : ICON_Repair;
  if (building.Kind == BDK_Office) return id == MENU_BuyVan ? ICON_Buy : ICON_Special;
  if (IsSpecialKind(building.Kind) && building.Kind != BDK_SteelWorks)
    return id == MENU_Construct ? ICON_Construct : ICON_Special;
  return ICON_Special;
}

void BuildingMenuBar::Show(Building* building) {
  // A building whose menu is not shown counts as none, so the bar hides.
  Owner = building && building->MenuShown ? building : nullptr;
  Rebuild();
}

void BuildingMenuBar::Rebuild() {
  for (Button* button : Buttons) {
    // Tool tips are hidden before the buttons are deleted so none stays on screen.
    button->HideToolTip();
    RemoveChild(button);
    delete button;
  }
  Buttons.clear();
  Ids.clear();
  if (!Owner) {
    SetVisible(false);
    return;
  }
  Tessel::LocalizedText& texts = Tessel::LocalizedText::Instance();
  const char* states[4] = {"images/buildings/MenuButtons_normal", "images/buildings/MenuButtons_pressed",
                           "images/buildings/MenuButtons_disabled", "images/buildings/MenuButtons_over"};
  int index = 0;
  for (const BuildingMenuButton& item : Owner->MenuButtons) {
    int icon = IconOf(*Owner, item.Id);
    auto* button = new Button(item.Id, this);
    button->SetImages(Resources.Image(states[0]), Resources.Image(states[1]), Resources.Image(states[2]),
                      Resources.Image(states[3]),
                      Tessel::RectF{static_cast<float>(icon) * ButtonSize, 0, ButtonSize, ButtonSize});
    // Buttons 44 apart and 40 pixels wide leave a 4-pixel gap.
    button->SetPosition(static_cast<float>(index) * Spacing, 0);
    button->SetDisabled(!item.IsEnabled);
    button->InputMask = MaskOf(icon, *Owner);
    // The caption key is used when the entry has no tool tip key.
    Tessel::WideString tip = texts.GetText(item.ToolTipKey.IsEmpty() ? item.CaptionKey : item.ToolTipKey);
    auto* toolTip = new ToolTip(tip);
    if (item.HasPrice)
      toolTip->AddExtraLine(texts.GetText(Tessel::String("Hud.BuildingMenu.Price")), Tessel::FormatMoney(item.Price));
    button->SetToolTip(toolTip);
    AddChild(button);
    Buttons.push_back(button);
    Ids.push_back(item.Id);
    ++index;
  }
  // n buttons span (n - 1) x 44 + 40, so three buttons are 128 wide; an empty menu hides the bar.
  SetSize(Buttons.empty() ? 0 : static_cast<float>(Buttons.size() - 1) * Spacing + ButtonSize, ButtonSize);
  SetVisible(!Buttons.empty());
  Follow();
}

Button* BuildingMenuBar::FindMenuButton(int id) const {
  for (size_t i = 0; i < Ids.size(); ++i)
    if (Ids[i] == id) return Buttons[i];
  return nullptr;
}

// Centred under the building's interface rectangle, kept on the screen
// above the bottom panel.
void BuildingMenuBar::Follow() {
  if (!Owner) return;
  const Tessel::RectF& rect = Owner->InterfaceRect;
  Tessel::Vector2 below = TheMap->LocalToScreen(rect.X + rect.Width / 2, rect.Y + rect.Height + 4);
  // x stays within 4..1020 - Width and y within 60..610, above the bottom panel; both are rounded
  // to whole pixels.
  float x = std::clamp(below.X - Width / 2, 4.0f, 1020 - Width);
  float y = std::clamp(below.Y, 60.0f, 650 - ButtonSize);
  SetPosition(std::round(x), std::round(y));
}

void BuildingMenuBar::OnUpdate(float dt) {
  if (!Owner) return;
  // The bar closes itself when the building is deselected or closes its menu.
  if (!Owner->MenuShown || TheMap->SelectedBuilding != Owner) {
    Show(nullptr);
    return;
  }
  // The progress bars and enabled states move with the building's state.
  for (size_t i = 0; i < Ids.size(); ++i)
    if (const BuildingMenuButton* item = Owner->FindMenuButton(Ids[i])) Buttons[i]->SetDisabled(!item->IsEnabled);
  // Hovering the bar or any of its buttons counts, so the building knows the mouse is on its menu.
  Owner->IsMenuHovered = IsHovered() || std::any_of(Buttons.begin(), Buttons.end(), [](Button* b) { return b->IsHovered(); });
  Follow();
}

void BuildingMenuBar::OnButtonClick(int identifier) {
  if (Owner) Owner->PressMenuButton(identifier);
}

// Disabled presses reach the building as well; it decides what they do.
void BuildingMenuBar::OnButtonDisabledClick(int identifier) {
  if (Owner) Owner->PressMenuButton(identifier);
}

}  // namespace Corvanta
