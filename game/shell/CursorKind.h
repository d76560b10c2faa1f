#pragma once
// Which of the eight pictures of the game's cursor strip shows: a tool's
// own where the tool works (the map, or the HUD's tool buttons that choose
// it), the grabbing hand while the map is dragged, the arrow elsewhere.

#include "game/town/MapTool.h"

namespace Corvanta {

enum CursorKind : int {
  CURSOR_Arrow = 0,
  CURSOR_Demolish = 1,
  CURSOR_Road = 2,
  CURSOR_ConstructRefused = 3,
  CURSOR_DragScroll = 4,
  CURSOR_DemolishRefused = 5,
  CURSOR_RoadRefused = 6,
  CURSOR_Information = 7,
};

struct CursorSituation {
  bool InLevel = false;
  bool OverMap = false;
  bool OverToolButton = false;  // one of the HUD's road, bulldozer, information buttons
  bool DragScrolling = false;
  MapTool Tool = MAPTOOL_None;
  bool TargetValid = false;     // the tool's current target on the map
  bool OverBuildingOrRoad = false;
};

int ChooseCursorKind(const CursorSituation& situation);

}  // namespace Corvanta
