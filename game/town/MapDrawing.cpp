// Map: the town drawn in layers: the background tiles and the props that
// lie flat on the ground (a pond, a field: their z-order is negative) make
// the underlay; the roads and the tools' marks come over it; then the
// outline of a service area that is shown; then the entities in draw order;
// the overlay's effects on top.

#include <algorithm>
#include <cmath>

#include "game/town/Building.h"
#include "game/town/Map.h"
#include "game/town/MapDecor.h"
#include "game/town/MapOverlay.h"
#include "game/town/ServiceBuilding.h"
#include "game/town/TownArt.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr float Tile = MapSquare::Size;
constexpr float Piece = MapSquare::Size / 2;

RectF RoadTile(int mask) { return RectF{(mask % 4) * Tile, (mask / 4) * Tile, Tile, Tile}; }
RectF CornerPiece(int piece) { return RectF{160 + (piece % 4) * Piece, (piece / 4) * Piece, Piece, Piece}; }

bool IsUnderlayEntity(const Widget* child) {
  return static_cast<const MapEntity*>(child)->GetDrawOrder() < MapDecor::UnderlayDrawOrder / 2;
}

void DrawChild(Canvas& canvas, Widget* child) {
  if (!child->IsVisible()) return;
  Transform2D saved = canvas.GetTransform();
  canvas.Translate(child->X, child->Y);
  child->Draw(canvas);
  canvas.SetTransform(saved);
}

// A nine-piece frame around the rectangle: corners as they are, edges and
// middle stretched.
void DrawNinePieces(Canvas& canvas, Bitmap* image, const RectF& rect, uint32_t colour) {
  const float piece = static_cast<float>(image->GetWidth()) / 3;
  const float columns[3][2] = {{rect.X, piece}, {rect.X + piece, rect.Width - 2 * piece},
                               {rect.X + rect.Width - piece, piece}};
  const float rows[3][2] = {{rect.Y, piece}, {rect.Y + piece, rect.Height - 2 * piece},
                            {rect.Y + rect.Height - piece, piece}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      canvas.DrawImage(RectF{column * piece, row * piece, piece, piece},
                       RectF{columns[column][0], rows[row][0], columns[column][1], rows[row][1]}, image, colour);
}

}  // namespace

void Map::Draw(Canvas& canvas) {
  OnDraw(canvas);
  Widget* child = GetFirstChild();
  for (; child && IsUnderlayEntity(child); child = child->GetNextSibling()) DrawChild(canvas, child);
  DrawRoads(canvas);
  DrawToolMarks(canvas);
  DrawServiceArea(canvas);
  // The traffic among the other entities: each car or walker just before
  // the first entity that stands lower on the screen.
  PlaceTrafficForDrawing();
  auto traffic = DrawnTraffic.begin();
  for (; child; child = child->GetNextSibling()) {
    const int order = static_cast<const MapEntity*>(child)->GetDrawOrder();
    for (; traffic != DrawnTraffic.end() && (*traffic)->GetDrawOrder() < order; ++traffic) DrawChild(canvas, *traffic);
    DrawChild(canvas, child);
  }
  for (; traffic != DrawnTraffic.end(); ++traffic) DrawChild(canvas, *traffic);
  TheOverlay->Draw(canvas);
}

void Map::OnDraw(Canvas& canvas) {
  // Background tiles, left to right and top to bottom.
  float y = 0;
  for (int row = 0; row < BackgroundRows; ++row) {
    float x = 0, rowHeight = 0;
    for (int column = 0; column < BackgroundColumns; ++column) {
      Bitmap* tile = BackgroundImages[column + row * BackgroundColumns];
      if (!tile) continue;
      canvas.DrawImage(tile, 0xFFFFFFFFu, x, y);
      x += static_cast<float>(tile->GetWidth());
      rowHeight = std::max(rowHeight, static_cast<float>(tile->GetHeight()));
    }
    y += rowHeight;
  }
}

void Map::DrawRoads(Canvas& canvas) {
  Bitmap* roads = Art ? Art->GetRoadImage(DecorSetting) : nullptr;
  // Only the squares inside the window.
  auto range = [](float scroll, float offset, float view, int count, int& first, int& last) {
    first = std::max(0, static_cast<int>(std::floor((-scroll - offset) / Tile)));
    last = std::min(count - 1, static_cast<int>(std::floor((-scroll - offset + view) / Tile)));
  };
  int firstX, lastX, firstY, lastY;
  range(ScrollOffset.X, static_cast<float>(SquaresOffset.X), ViewSize.X, Columns, firstX, lastX);
  range(ScrollOffset.Y, static_cast<float>(SquaresOffset.Y), ViewSize.Y, Rows, firstY, lastY);
  bool showPreview = (activeTool == MAPTOOL_Construct && isTargetValid) || (activeTool == MAPTOOL_Road && isDraggingRoad);
  for (int sy = firstY; sy <= lastY; ++sy) {
    for (int sx = firstX; sx <= lastX; ++sx) {
      const MapSquare& square = *GetSquare(sx, sy);
      const Vector2& p = square.Position;
      if (roads && square.IsRoad) {
        canvas.DrawImage(RoadTile(square.RoadMask), RectF{p.X, p.Y, Tile, Tile}, roads, 0xFFFFFFFFu);
      } else if (roads) {
        for (int corner = 0; corner < 4; ++corner) {
          if (square.Corners[corner] < 0) continue;
          RectF target{p.X + (corner % 2) * Piece, p.Y + (corner / 2) * Piece, Piece, Piece};
          canvas.DrawImage(CornerPiece(square.Corners[corner]), target, roads, 0xFFFFFFFFu);
        }
      }
      // The road tool shows where no road may go.
      if (activeTool == MAPTOOL_Road && !square.CanRoad) canvas.DrawRect(RectF{p.X, p.Y, Tile, Tile}, 0x40FF0000u);
    }
  }
  if (!showPreview || !roads) return;
  const SquareRoute& preview = activeTool == MAPTOOL_Road ? roadPath : accessRoad;
  for (const MapSquare* square : preview)
    canvas.DrawImage(RoadTile(GetPreviewRoadMask(square)), RectF{square->Position.X, square->Position.Y, Tile, Tile},
                     roads, 0x7FFFFFFFu);
}

void Map::DrawToolMarks(Canvas& canvas) {
  // The script's construction rectangle shows where the building must go
  // for as long as the restriction holds, whether or not a building is
  // being placed there.
  if (FixedConstructionRectangle.IsOn) {
    const Rect& area = FixedConstructionRectangle.Area;
    if (const MapSquare* corner = GetSquare(area.X, area.Y)) {
      const RectF rect{corner->Position.X, corner->Position.Y, area.Width * Tile, area.Height * Tile};
      TownArt::FillRect(canvas, Art, rect, 0x40FFFFFFu);
      canvas.DrawRect(rect, 0xA0FFFFFFu);
    }
  }
}

void Map::DrawServiceArea(Canvas& canvas) {
  Bitmap* outline = Art ? Art->ServiceRadius : nullptr;
  auto draw = [&](const Building* building) {
    const auto* service = dynamic_cast<const ServiceBuilding*>(building);
    if (!service || !service->Square) return;
    // A service being placed shows the area it would serve at once; a
    // placed one grows and shrinks its outline.
    const bool placing = service == constructBuilding;
    if (!placing && !service->AreaOutline.IsDrawn()) return;
    const float radius = (placing ? static_cast<float>(service->GetServiceRadius())
                                  : service->AreaOutline.GetDrawnRadius()) * Tile;
    const float opacity = placing ? 1.0f : service->AreaOutline.GetOpacity();
    // The footprint widened by the radius on every side.
    const RectF area{service->Square->Position.X - radius, service->Square->Position.Y - radius,
                     service->Width * Tile + 2 * radius, service->Height * Tile + 2 * radius};
    const uint32_t alpha = static_cast<uint32_t>(std::lround(opacity * 255)) << 24;
    const uint32_t colour = (service->ServiceHighlightColour & 0x00FFFFFFu) | alpha;
    if (outline && area.Width >= outline->GetWidth() && area.Height >= outline->GetHeight()) {
      DrawNinePieces(canvas, outline, area, colour);
      return;
    }
    canvas.DrawRect(area, colour);
  };
  for (const Building* building : Buildings) draw(building);
  if (constructBuilding && Buildings.IndexOf(constructBuilding) < 0) draw(constructBuilding);
}

}  // namespace Corvanta
