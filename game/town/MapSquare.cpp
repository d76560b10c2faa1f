#include "game/town/MapSquare.h"

#include "tessel/Exception.h"

namespace Corvanta {

namespace {

// The road image holds sixteen corner pieces; each mask picks one per
// quarter: a piece that continues the road on the sides that have one, and a
// kerb (or nothing, see the diagonal rule) on the others.
constexpr int8_t CornerPieces[16][4] = {
    {10, 11, 14, 15}, {0, 11, 4, 15}, {10, 1, 14, 5}, {0, 1, 4, 5},    //
    {10, 11, 6, 7},   {0, 11, 12, 7}, {10, 1, 6, 13}, {0, 1, 12, 13},  //
    {2, 3, 14, 15},   {8, 3, 4, 15},  {2, 9, 14, 5},  {8, 9, 4, 5},    //
    {2, 3, 6, 7},     {8, 3, 12, 7},  {2, 9, 6, 13},  {8, 9, 12, 13},
};

}  // namespace

const int8_t* GetRoadCornerPieces(int roadMask) {
  TESSEL_ASSERT(roadMask >= 0 && roadMask < 16);
  return CornerPieces[roadMask];
}

uint64_t GetPavementCells(int roadMask) {
  TESSEL_ASSERT(roadMask >= 0 && roadMask < 16);
  auto cell = [](int column, int row) { return uint64_t{1} << (row * PavementCellsPerSide + column); };
  uint64_t cells = cell(0, 1) | cell(7, 1) | cell(0, 6) | cell(7, 6);
  for (int row = 1; row <= 6; ++row) {
    if (!(roadMask & ROAD_Left)) cells |= cell(0, row);
    if (!(roadMask & ROAD_Right)) cells |= cell(7, row);
  }
  // Along the kerb where no road goes on; only the corners where one does,
  // so that the pavement turns the corner into the crossing road's.
  if (roadMask & ROAD_Above)
    cells |= cell(0, 0) | cell(7, 0);
  else
    for (int column = 1; column <= 6; ++column) cells |= cell(column, 1);
  if (roadMask & ROAD_Below)
    cells |= cell(0, 7) | cell(7, 7);
  else
    for (int column = 1; column <= 6; ++column) cells |= cell(column, 6);
  return cells;
}

}  // namespace Corvanta
