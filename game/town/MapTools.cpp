// Map: the player's tools (construct, road, demolish, information) and the
// mouse that drives them.

#include <algorithm>

#include "game/town/Building.h"
#include "game/town/Map.h"
#include "game/town/MapPresenter.h"
#include "tessel/Exception.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

// Assertions that name NULL use TESSEL_ASSERT_AT directly: passed on through
// TESSEL_ASSERT the word would reach the text already expanded.

namespace Corvanta {

namespace {

// Highlight colours that the demolish and information tools pass to SetHighlighted.
constexpr uint32_t DemolishHighlight = 0xFFFF8080u;
constexpr uint32_t InfoHighlight = 0xFFC0FFC0u;

// The road bit of a towards its orthogonal neighbour b.
int BitTowards(const MapSquare* a, const MapSquare* b) {
  // b must be an orthogonal neighbour of a. The X tests ignore Y, so a diagonal square would get a
  // sideways bit, and a square away in neither way gives 0.
  if (b->X == a->X - 1) return ROAD_Left;
  if (b->X == a->X + 1) return ROAD_Right;
  if (b->Y == a->Y + 1) return ROAD_Below;
  if (b->Y == a->Y - 1) return ROAD_Above;
  return 0;
}

// Each square's mask plus the bits towards its neighbours in the chain.
void ComputePreviewMasks(const SquareRoute& squares, Array<int>& masks) {
  // Example: a chain from (2,3) to (3,3) gives the first square its RoadMask plus ROAD_Right and
  // the second its RoadMask plus ROAD_Left, so the preview draws the new pieces joined. masks ends
  // with one entry per square, at the same index.
  masks.Clear();
  for (int i = 0; i < squares.GetSize(); ++i) {
    int mask = squares[i]->RoadMask;
    if (i > 0) mask |= BitTowards(squares[i], squares[i - 1]);
    if (i + 1 < squares.GetSize()) mask |= BitTowards(squares[i], squares[i + 1]);
    masks.Add(mask);
  }
}

// The centre of the HUD button a building kind is ordered from (window x).
int GetHudButtonX(int kind) {
  // The button centres sit 84 pixels apart, starting at 48. Kinds without a button give -1, and
  // StartConstruction then leaves the preview where it is.
  switch (kind) {
    case BDK_Bungalow: case BDK_Workshop: case BDK_Tree: return 48;
    case BDK_BrickHouse: case BDK_Shop: case BDK_Fountain: return 132;
    case BDK_Duplex: case BDK_Dealership: case BDK_Park: return 216;
    case BDK_TwoStorey: case BDK_AmusementPark: case BDK_Statue: return 300;
    case BDK_Mansion: case BDK_Cinema: case BDK_ChineseGarden: return 384;
    case BDK_Apartments: return 468;
    case BDK_Chateau: return 552;
    default: return -1;
  }
}

const char* GetInvalidConstructionHint(const Map& map, const Building& building) {
  // Under a fixed rectangle, the bungalow, fountain and tree get their own hints. These are tested
  // first, so they win over the general house and decoration hints.
  if (map.FixedConstructionRectangle.IsOn) {
    if (building.Kind == BDK_Bungalow) return "AssistantHint.InvalidConstruction4";
    if (building.Kind == BDK_Fountain) return "AssistantHint.InvalidConstruction5";
    if (building.Kind == BDK_Tree) return "AssistantHint.InvalidConstruction6";
  }
  if (IsHouseKind(building.Kind)) return "AssistantHint.InvalidConstruction1";
  if (IsDecorationKind(building.Kind)) return "AssistantHint.InvalidConstruction3";
  return "AssistantHint.InvalidConstruction2";
}

const char* GetNoMoneyHint(const Building& building) {
  if (IsHouseKind(building.Kind)) return "AssistantHint.NoMoneyToConstructHouse";
  if (IsDecorationKind(building.Kind)) return "AssistantHint.NoMoneyToConstructDecor";
  return "AssistantHint.NoMoneyToConstructBuilding";
}

}  // namespace

// ---- tool selection

void Map::ClearToolState() {
  // constructBuilding is emptied before RemoveEntity, so the map no longer refers to the preview
  // it is removing.
  if (constructBuilding) {
    Building* preview = constructBuilding;
    constructBuilding = nullptr;
    RemoveEntity(preview);
  }
  accessRoad.Clear();
  accessRoadMasks.Clear();
  roadPath.Clear();
  roadPathMasks.Clear();
  roadStart = nullptr;
  isDraggingRoad = false;
  // Passing nullptr here unlights whatever entity a hover tool lit.
  SetHighlighted(nullptr, 0);
  hoveredSquare = nullptr;
  isTargetValid = false;
}

void Map::SetTool(MapTool tool) {
  // Clearing first removes the previous tool's preview and road previews, so a switch never leaves
  // them on the map.
  ClearToolState();
  activeTool = tool;
  // Any active tool lets the selected building go; switching to MAPTOOL_None keeps the selection.
  if (tool != MAPTOOL_None) UnselectBuilding();
  // Buildings take the mouse again, or no longer do.
  if (Manager) Manager->ReevaluateHover();
}

Widget* Map::HitTest(float x, float y) {
  // The map itself takes the mouse (its container tests it next).
  if (activeTool != MAPTOOL_None) return nullptr;
  return Widget::HitTest(x, y);
}

void Map::SetHighlighted(MapEntity* entity, uint32_t colour) {
  // Passing the entity already lit keeps its flag and only sets the colour. Passing nullptr
  // unlights the last entity and stores nothing.
  if (highlighted && highlighted != entity) highlighted->IsHighlighted = false;
  highlighted = entity;
  if (entity) {
    entity->IsHighlighted = true;
    entity->HighlightColour = colour;
  }
}

// The drag path wins over the access road for a square that is in both. Squares in neither give
// their own RoadMask, and a null square gives 0.
int Map::GetPreviewRoadMask(const MapSquare* square) const {
  for (int i = 0; i < roadPath.GetSize(); ++i)
    if (roadPath[i] == square) return roadPathMasks[i];
  for (int i = 0; i < accessRoad.GetSize(); ++i)
    if (accessRoad[i] == square) return accessRoadMasks[i];
  return square ? square->RoadMask : 0;
}

// ---- construct tool

void Map::StartConstruction(Building* building, bool byDrag) {
  TESSEL_ASSERT_AT(building != NULL, __FILE__, __LINE__);
  // SetTool must run before the preview is stored, because its ClearToolState would remove any
  // constructBuilding already set.
  SetTool(MAPTOOL_Construct);
  constructBuilding = building;
  constructionByDrag = byDrag;
  building->IsPreview = true;
  AddEntity(building);
  // It first appears over the HUD button it was ordered from.
  int buttonX = GetHudButtonX(building->Kind);
  if (buttonX >= 0) {
    float footprintWidth = static_cast<float>(building->Width * MapSquare::Size);
    float footprintHeight = static_cast<float>(building->Height * MapSquare::Size);
    // ScrollOffset is subtracted so that the button's window position becomes a map position; half
    // the footprint centres the preview on it.
    building->SetPosition(static_cast<float>(buttonX) - footprintWidth / 2 - ScrollOffset.X,
                          655 - footprintHeight / 2 - ScrollOffset.Y);
  }
}

void Map::MoveConstruction(float x, float y) {
  TESSEL_ASSERT_AT(constructBuilding != NULL, __FILE__, __LINE__);
  Building* building = constructBuilding;
  const int w = building->Width, h = building->Height;
  // The mouse marks the footprint's centre, so half the footprint less one square, (w x 40 - 40) /
  // 2, is taken off before dividing by the square size. Example: with SquaresOffset.X = 0, w = 2
  // and x = 100, the result is (100 - 20) / 40 = 2.
  int ax = static_cast<int>((x - static_cast<float>(SquaresOffset.X) - static_cast<float>((w * 40 - 40) / 2)) / 40);
  int ay = static_cast<int>((y - static_cast<float>(SquaresOffset.Y) - static_cast<float>((h * 40 - 40) / 2)) / 40);
  // The anchor is clamped to the playground first, then pulled back so the whole footprint fits.
  // With Playground.X = 0, Width = 10 and w = 2, an ax of 9 becomes 8.
  ax = std::clamp(ax, Playground.X, Playground.X + Playground.Width - 1);
  ay = std::clamp(ay, Playground.Y, Playground.Y + Playground.Height - 1);
  // Moved left and up so that the footprint ends inside the playground.
  ax = std::min(ax, Playground.X + Playground.Width - w);
  ay = std::min(ay, Playground.Y + Playground.Height - h);
  MapSquare* anchor = GetSquare(ax, ay);
  hoveredSquare = anchor;
  // These are reset before any early return, so a preview with no square never keeps an older
  // valid target or access road.
  isTargetValid = false;
  accessRoad.Clear();
  accessRoadMasks.Clear();
  // A playground smaller than the footprint leaves no square to stand on.
  if (!anchor) return;
  // Listeners are told only when the anchor really changes. One of them may end the tool, and then
  // constructBuilding no longer matches, so nothing more is done with the building.
  if (anchor != building->Square) {
    building->SetSquare(anchor);
    Broadcast(&MapListener::OnPlacementMoved, building);
    if (constructBuilding != building) return;  // a listener ended the tool
  }
  bool valid = true;
  // Every square of the footprint must exist and be CanBuild; the loops stop at the first one that
  // fails.
  for (int j = 0; j < h && valid; ++j)
    for (int i = 0; i < w && valid; ++i) {
      const MapSquare* square = GetSquare(ax + i, ay + j);
      valid = square && square->CanBuild;
    }
  // Under a fixed rectangle, only its top-left square is a valid anchor.
  if (valid && FixedConstructionRectangle.IsOn)
    valid = ax == FixedConstructionRectangle.Area.X && ay == FixedConstructionRectangle.Area.Y;
  isTargetValid = valid;
  // An access road is sought only for a valid spot, and only for a building that needs a road.
  if (valid && building->NeedsRoad) FindAccessRoad();
}

void Map::FindAccessRoad() {
  // The stub is cleared first, so a building that already touches a road ends up with none.
  accessRoad.Clear();
  accessRoadMasks.Clear();
  const Building* building = constructBuilding;
  const int ax = building->Square->X, ay = building->Square->Y;
  const int w = building->Width, h = building->Height;
  auto isRoad = [this](int x, int y) {
    const MapSquare* square = GetSquare(x, y);
    return square && square->IsRoad;
  };
  // A road on any square along the footprint's four sides means no stub is needed; squares that
  // touch only at a corner do not count.
  for (int i = 0; i < w; ++i)
    if (isRoad(ax + i, ay - 1) || isRoad(ax + i, ay + h)) return;
  for (int j = 0; j < h; ++j)
    if (isRoad(ax - 1, ay + j) || isRoad(ax + w, ay + j)) return;

  // Straight walks outward over buildable squares to the first square next
  // to a road; the first of the shortest wins, and five squares at most.
  int best = 6;
  SquareRoute walk;
  auto tryWalk = [&](int x, int y, int dx, int dy) {
    walk.Clear();
    for (;; x += dx, y += dy) {
      MapSquare* square = GetSquare(x, y);
      if (!square || !square->CanBuild) return;
      walk.Add(square);
      // A walk is cut off once it reaches best squares, before its last square is tested. A later
      // walk therefore replaces a found stub only if it is strictly shorter: after a 3-square
      // stub, any walk is dropped at its third square.
      if (walk.GetSize() >= best) return;
      // A buildable square with a road next to it ends the walk, and the whole walk up to and
      // including it becomes the stub.
      if (square->RoadMask != 0) {
        best = walk.GetSize();
        accessRoad = walk;
        return;
      }
    }
  };
  // The order of the walks decides ties: left then right for each row, then below then above for
  // each column.
  for (int j = 0; j < h; ++j) {
    tryWalk(ax - 1, ay + j, -1, 0);
    tryWalk(ax + w, ay + j, 1, 0);
  }
  for (int i = 0; i < w; ++i) {
    tryWalk(ax + i, ay + h, 0, 1);
    tryWalk(ax + i, ay - 1, 0, -1);
  }
  ComputePreviewMasks(accessRoad, accessRoadMasks);
}

void Map::CommitConstruction() {
  TESSEL_ASSERT_AT(constructBuilding != NULL, __FILE__, __LINE__);
  Building* building = constructBuilding;
  MapPresenter& presenter = GetPresenter();
  // An invalid spot, or a preview with no square, gets the hint for its kind and the error sound,
  // and the tool stays on for another try.
  if (!isTargetValid || !building->Square) {
    presenter.ShowHint(GetInvalidConstructionHint(*this, *building));
    presenter.PlaySound(TownSounds::Error);
    return;
  }
  // The HUD only offers what the player can pay, but the money may have
  // changed since: never a building for free.
  int price = building->Balance->Levels[0].Value;
  if (price > 0 && !CanTransferMoney(-price)) {
    presenter.ShowHint(GetNoMoneyHint(*building));
    presenter.PlaySound(TownSounds::Error);
    return;
  }
  if (price > 0) TransferMoney(-price);
  // Emptied before SetTool(MAPTOOL_None) at the end, whose ClearToolState would otherwise remove
  // the building just placed.
  constructBuilding = nullptr;
  // The stub is copied and the preview lists are cleared before the roads are laid, so from then
  // on GetPreviewRoadMask answers from the squares themselves.
  SquareRoute stub = accessRoad;
  accessRoad.Clear();
  accessRoadMasks.Clear();
  // The roads are laid before PlaceBuilding runs.
  for (MapSquare* square : stub) SetRoad(square, true);
  PlaceBuilding(building, building->Square->X, building->Square->Y, true);
  presenter.PlaySound(TownSounds::BuildingPlaced);
  SetTool(MAPTOOL_None);
}

// ---- road tool

void Map::OnRoadToolDown(MapSquare* square) {
  TESSEL_ASSERT_AT(square != NULL, __FILE__, __LINE__);
  if (!square->CanRoad) {
    GetPresenter().ShowHint("AssistantHint.InvalidRoad1");
    GetPresenter().PlaySound(TownSounds::Error);
    return;
  }
  roadStart = square;
  isDraggingRoad = true;
  // Moving to the start square itself builds a one-square path, so a click without a drag still
  // lays one road.
  OnRoadToolMove(square);
}

void Map::OnRoadToolMove(MapSquare* square) {
  TESSEL_ASSERT_AT(square != NULL, __FILE__, __LINE__);
  if (!isDraggingRoad) return;
  const int sx = roadStart->X, sy = roadStart->Y, cx = square->X, cy = square->Y;
  roadPath.Clear();
  // With withFirst false, a leg skips its first square, because the other leg already added that
  // corner.
  auto addRow = [this](int y, int fromX, int toX, bool withFirst) {
    int step = toX >= fromX ? 1 : -1;
    for (int x = withFirst ? fromX : fromX + step; x != toX + step; x += step) roadPath.Add(GetSquare(x, y));
  };
  auto addColumn = [this](int x, int fromY, int toY, bool withFirst) {
    int step = toY >= fromY ? 1 : -1;
    for (int y = withFirst ? fromY : fromY + step; y != toY + step; y += step) roadPath.Add(GetSquare(x, y));
  };
  // A shared row or column gives a straight line and records its direction; any other end gives an
  // L whose first leg follows the last straight drag. Example: from (2,2), a drag to (5,2) records
  // the row, and moving on to (5,4) gives (2,2) to (5,2), then (5,3) and (5,4), six squares.
  // Dragging back onto the start leaves the direction as it was.
  if (sy == cy) {
    addRow(sy, sx, cx, true);
    if (sx != cx) lastStraightAlongRow = true;
  } else if (sx == cx) {
    addColumn(sx, sy, cy, true);
    lastStraightAlongRow = false;
  } else if (lastStraightAlongRow) {
    addRow(sy, sx, cx, true);
    addColumn(cx, sy, cy, false);
  } else {
    addColumn(sx, sy, cy, true);
    addRow(cy, sx, cx, false);
  }
  // Every path square must be CanRoad; road squares stay CanRoad, so a path may cross existing
  // roads.
  isTargetValid = std::all_of(roadPath.begin(), roadPath.end(), [](const MapSquare* s) { return s->CanRoad; });
  ComputePreviewMasks(roadPath, roadPathMasks);
}

void Map::OnRoadToolUp() {
  if (!isDraggingRoad) return;
  // Path and validity are taken before the drag state is cleared, so the roads are laid with the
  // preview already gone.
  SquareRoute path = roadPath;
  bool valid = isTargetValid;
  isDraggingRoad = false;
  roadStart = nullptr;
  roadPath.Clear();
  roadPathMasks.Clear();
  if (valid) {
    for (MapSquare* square : path) SetRoad(square, true);
    GetPresenter().PlaySound(TownSounds::RoadPlaced);
  } else {
    GetPresenter().ShowHint("AssistantHint.InvalidRoad2");
    GetPresenter().PlaySound(TownSounds::Error);
  }
}

// ---- demolish tool

bool Map::IsRemovableRoad(const MapSquare* square) const {
  return square && !square->Entity && square->IsRoad && !square->IsForbidden;
}

void Map::OnDemolishHover(MapSquare* square) {
  TESSEL_ASSERT(activeTool == MAPTOOL_Demolish);
  TESSEL_ASSERT_AT(square != NULL, __FILE__, __LINE__);
  hoveredSquare = square;
  // Only a Building is highlighted and can be a valid target; any other entity leaves nothing lit
  // and the target invalid.
  Building* building = square->Entity && IsKindOf<Building>(square->Entity) ? static_cast<Building*>(square->Entity) : nullptr;
  isTargetValid = square->Entity ? building && building->CanDemolish() : IsRemovableRoad(square);
  SetHighlighted(building, DemolishHighlight);
  // Dragging with the button held erases roads.
  if (isLeftDown && !square->Entity && isTargetValid && !RoadBuilderLocked) {
    SetRoad(square, false);
    GetPresenter().PlaySound(TownSounds::RoadDemolished);
    isTargetValid = false;
  }
}

void Map::OnDemolishDown(MapSquare* square) {
  TESSEL_ASSERT(activeTool == MAPTOOL_Demolish);
  TESSEL_ASSERT_AT(square != NULL, __FILE__, __LINE__);
  // A building decides on its own demolition in TryDemolish. A road is removed only if it is
  // removable and roads are unlocked; anything else gets the error sound.
  if (square->Entity && IsKindOf<Building>(square->Entity)) {
    static_cast<Building*>(square->Entity)->TryDemolish();
  } else if (IsRemovableRoad(square) && !RoadBuilderLocked) {
    SetRoad(square, false);
    GetPresenter().PlaySound(TownSounds::RoadDemolished);
  } else {
    GetPresenter().PlaySound(TownSounds::Error);
  }
}

// ---- information tool

void Map::OnInfoHover(MapSquare* square) {
  TESSEL_ASSERT(activeTool == MAPTOOL_ShowInfo);
  TESSEL_ASSERT_AT(square != NULL, __FILE__, __LINE__);
  hoveredSquare = square;
  Building* building = square->Entity && IsKindOf<Building>(square->Entity) ? static_cast<Building*>(square->Entity) : nullptr;
  // Decorations and bridges tell nothing here.
  if (building && building->Kind >= 24 && building->Kind <= BDK_Bridge) building = nullptr;
  // The target is valid only for a building left after the kind filter.
  isTargetValid = building != nullptr;
  SetHighlighted(building, InfoHighlight);
}

void Map::OnInfoDown(MapSquare* square) {
  TESSEL_ASSERT(activeTool == MAPTOOL_ShowInfo);
  TESSEL_ASSERT_AT(square != NULL, __FILE__, __LINE__);
  if (!square->Entity || !IsKindOf<Building>(square->Entity)) return;
  Building* building = static_cast<Building*>(square->Entity);
  // Only a building for which IsBuilding or IsSpecial holds opens the window, and its menu is
  // built after the window opens.
  if (!building->IsBuilding() && !building->IsSpecial()) return;
  GetPresenter().OpenInfoDialog(building);
  building->BuildMenu();
}

// ---- mouse

void Map::OnMouseMove(float x, float y) {
  if (isDragScrolling) {
    // In window pixels: the map moves under the mouse while it scrolls.
    Vector2 mouse{x + X, y + Y};
    // Example: a drag that starts at window x 100 with ScrollOffset.X = 0 and moves to window x
    // 130 scrolls to 30, however far the map itself has moved.
    ScrollTo(dragScrollOffset.X + mouse.X - dragScrollStart.X, dragScrollOffset.Y + mouse.Y - dragScrollStart.Y);
    return;
  }
  switch (activeTool) {
    case MAPTOOL_Construct: MoveConstruction(x, y); break;
    case MAPTOOL_Road: {
      MapSquare* square = GetSquareAtPixel(x, y);
      hoveredSquare = square;
      if (isDraggingRoad) OnRoadToolMove(square);
      break;
    }
    case MAPTOOL_Demolish: OnDemolishHover(GetSquareAtPixel(x, y)); break;
    case MAPTOOL_ShowInfo: OnInfoHover(GetSquareAtPixel(x, y)); break;
    case MAPTOOL_None: break;
  }
}

void Map::OnMouseDown(float x, float y, int button) {
  // Button 2 first cancels an active tool. Only with no tool does it start drag scrolling,
  // capturing the mouse so the drag keeps working outside the map.
  if (button == 2) {
    if (activeTool != MAPTOOL_None) {
      SetTool(MAPTOOL_None);
    } else {
      isDragScrolling = true;
      dragScrollStart = Vector2{x + X, y + Y};
      dragScrollOffset = ScrollOffset;
      if (Manager) Manager->SetCapture(this);
    }
    return;
  }
  if (button != 1) return;
  isLeftDown = true;
  // The mouse is captured only while a tool is active, so later moves and the release still reach
  // the map.
  if (Manager && activeTool != MAPTOOL_None) Manager->SetCapture(this);
  switch (activeTool) {
    case MAPTOOL_Construct:
      MoveConstruction(x, y);
      // A building placed by click commits on the press; one placed by drag waits for the release.
      if (!constructionByDrag) CommitConstruction();
      break;
    case MAPTOOL_Road: OnRoadToolDown(GetSquareAtPixel(x, y)); break;
    case MAPTOOL_Demolish: OnDemolishDown(GetSquareAtPixel(x, y)); break;
    case MAPTOOL_ShowInfo: OnInfoDown(GetSquareAtPixel(x, y)); break;
    // A click on open ground lets the selected building go (a building
    // takes its own clicks).
    case MAPTOOL_None: UnselectBuilding(); break;
  }
}

void Map::OnMouseUp(float x, float y, int button) {
  if (button == 2) {
    // The capture is released only if this map holds it.
    if (isDragScrolling && Manager && Manager->GetCapturedWidget() == this) Manager->SetCapture(nullptr);
    isDragScrolling = false;
    return;
  }
  if (button != 1) return;
  isLeftDown = false;
  if (Manager && Manager->GetCapturedWidget() == this) Manager->SetCapture(nullptr);
  switch (activeTool) {
    case MAPTOOL_Construct:
      // Drag placement commits at the release point, provided the preview is still being placed.
      if (constructionByDrag && constructBuilding) {
        MoveConstruction(x, y);
        CommitConstruction();
      }
      break;
    case MAPTOOL_Road: OnRoadToolUp(); break;
    default: break;
  }
}

}  // namespace Corvanta
