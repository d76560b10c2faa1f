#include "game/ui/hud/HudLayout.h"

namespace Corvanta {

const ConstructionButtonRow* FindConstructionButton(int id) {
  for (const ConstructionButtonRow& row : ConstructionButtons)
    if (row.Id == id) return &row;
  return nullptr;
}

}  // namespace Corvanta
