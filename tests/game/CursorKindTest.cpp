// The game's cursor picture for each situation of the mouse and the tool.

#include <gtest/gtest.h>

#include "game/shell/CursorKind.h"

using namespace Corvanta;

namespace {

// Each row names a situation and the cursor ChooseCursorKind must give for it. The rows show that
// dragging gives the drag cursor even off the map. Over a tool's own button, road, bulldozer and
// information keep their plain cursor whatever TargetValid says, while construct falls back to the
// arrow.
TEST(CursorKind, FollowsTheToolWhereItWorksAndTheDragOfTheMap) {
  struct Case {
    const char* Name;
    CursorSituation Situation;
    int Kind;
  };
  // Every situation built here has InLevel set, so only the default-constructed row covers being
  // outside a level. The target argument defaults to false, meaning not over a building or road.
  auto at = [](bool overMap, bool overButton, bool dragging, MapTool tool, bool valid, bool target = false) {
    CursorSituation s;
    s.InLevel = true;
    s.OverMap = overMap;
    s.OverToolButton = overButton;
    s.DragScrolling = dragging;
    s.Tool = tool;
    s.TargetValid = valid;
    s.OverBuildingOrRoad = target;
    return s;
  };
  // Construct shows the arrow when valid and a refused cursor only when not. For the bulldozer
  // both rows pass TargetValid false, so its refused cursor follows OverBuildingOrRoad rather than
  // TargetValid alone.
  const Case cases[] = {
      {"no level", CursorSituation{}, CURSOR_Arrow},
      {"off the map and its buttons", at(false, false, false, MAPTOOL_Road, true), CURSOR_Arrow},
      {"dragging the map", at(true, false, true, MAPTOOL_None, false), CURSOR_DragScroll},
      {"dragging past the map's edge", at(false, false, true, MAPTOOL_None, false), CURSOR_DragScroll},
      {"no tool", at(true, false, false, MAPTOOL_None, false), CURSOR_Arrow},
      {"construct, valid", at(true, false, false, MAPTOOL_Construct, true), CURSOR_Arrow},
      {"construct, refused", at(true, false, false, MAPTOOL_Construct, false), CURSOR_ConstructRefused},
      {"construct, over a tool button", at(false, true, false, MAPTOOL_Construct, false), CURSOR_Arrow},
      {"road, valid", at(true, false, false, MAPTOOL_Road, true), CURSOR_Road},
      {"road, refused", at(true, false, false, MAPTOOL_Road, false), CURSOR_RoadRefused},
      {"road, over its button", at(false, true, false, MAPTOOL_Road, false), CURSOR_Road},
      {"bulldozer over a house it may not take", at(true, false, false, MAPTOOL_Demolish, false, true),
       CURSOR_DemolishRefused},
      {"bulldozer over open ground", at(true, false, false, MAPTOOL_Demolish, false, false), CURSOR_Demolish},
      {"bulldozer over its button", at(false, true, false, MAPTOOL_Demolish, false, true), CURSOR_Demolish},
      {"information", at(true, false, false, MAPTOOL_ShowInfo, false), CURSOR_Information},
      {"information over its button", at(false, true, false, MAPTOOL_ShowInfo, false), CURSOR_Information},
  };
  // The case's name goes with each failure, so a failing row is found without counting the table.
  for (const Case& c : cases) EXPECT_EQ(ChooseCursorKind(c.Situation), c.Kind) << c.Name;
}

}  // namespace
