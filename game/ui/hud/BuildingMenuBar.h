#pragma once
// BuildingMenuBar: the selected building's menu as a row of round buttons
// under the building (cancel, buy, sell, upgrade, repair, its ability,
// construct), following the map as it scrolls. The building decides the
// buttons (Building::MenuButtons); a press goes back to it.

#include <vector>

#include "game/ui/Button.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class Building;
class Map;

class BuildingMenuBar : public Tessel::Widget, public Tessel::ButtonListener {
public:
  static constexpr float ButtonSize = 40, Spacing = 44;

  explicit BuildingMenuBar(Map* map);

  // Shows the building's menu (none: hides the bar).
  void Show(Building* building);
  Building* GetBuilding() const { return Owner; }
  // The button of the building's menu with that id, or none.
  Button* FindMenuButton(int id) const;

  void OnUpdate(float dt) override;
  void OnButtonClick(int identifier) override;
  void OnButtonDisabledClick(int identifier) override;

  // The icon of the menu strip a button shows (0 cancel ... 7 information).
  static int IconOf(const Building& building, int buttonId);

private:
  void Rebuild();
  void Follow();

  Map* TheMap;
  Building* Owner = nullptr;
  std::vector<Button*> Buttons;  // children, in menu order
  std::vector<int> Ids;
};

}  // namespace Corvanta
