#pragma once
// The HUD's items as level scripts name them: where the tutorial arrow
// points for each and at which rotation (degrees; 0 points right, 270 down).
// The points follow the HUD's layout of the 1024 x 768 screen.

#include <string_view>

namespace Corvanta {

struct HudItem {
  const char* Name;  // lower case, as scripts write it (compared without case)
  int X, Y;
  float Rotation;
  // One of the tool buttons that HighlightButton can make glow.
  bool IsToolButton;
};

// None for a name that is no HUD item.
const HudItem* FindHudItem(std::u16string_view name);
const HudItem* FindHudItem(std::string_view name);

}  // namespace Corvanta
