#include "game/shell/CursorKind.h"

namespace Corvanta {

int ChooseCursorKind(const CursorSituation& s) {
  if (!s.InLevel || (!s.OverMap && !s.OverToolButton && !s.DragScrolling)) return CURSOR_Arrow;
  // Over a tool button the tool's own picture shows, never its refusal.
  const bool refusable = !s.TargetValid && !s.OverToolButton;
  switch (s.Tool) {
    case MAPTOOL_Construct: return refusable ? CURSOR_ConstructRefused : CURSOR_Arrow;
    case MAPTOOL_Road: return refusable ? CURSOR_RoadRefused : CURSOR_Road;
    case MAPTOOL_Demolish: return refusable && s.OverBuildingOrRoad ? CURSOR_DemolishRefused : CURSOR_Demolish;
    case MAPTOOL_ShowInfo: return CURSOR_Information;
    default: return s.DragScrolling ? CURSOR_DragScroll : CURSOR_Arrow;
  }
}

}  // namespace Corvanta
