// The pavements pedestrians walk on: the cells of every road shape, and the
// squares that get them as roads come and go.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/town/MapSquare.h"
#include "town/TownTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// The 8 x 8 cells as rows of '#' (pavement) and '.'.
std::vector<std::string> Picture(uint64_t cells) {
  // Each cell is bit row × 8 + column, so row 0 holds the lowest eight bits; bit 9, for example,
  // is row 1, column 1.
  std::vector<std::string> rows;
  for (int row = 0; row < 8; ++row) {
    std::string line;
    for (int column = 0; column < 8; ++column) line += (cells >> (row * 8 + column) & 1) ? '#' : '.';
    rows.push_back(line);
  }
  return rows;
}

// The masks read 1 for left, 2 for right, 4 for below and 8 for above. A lone square has kerbs in
// rows 1 and 6 and in columns 0 and 7. Each neighbour removes the kerb facing it, and a neighbour
// above or below carries columns 0 and 7 through rows 0 or 7 so the pavements join the next
// square.
TEST(Pavement, EveryRoadShapeHasItsPavementsAlongTheKerbsJoinedWhereRoadsMeet) {
  struct Case {
    int Mask;
    const char* Shape;
    std::vector<std::string> Cells;
  };
  const std::vector<Case> cases = {
      {0, "a lone square",
       {"........", "########", "#......#", "#......#", "#......#", "#......#", "########", "........"}},
      {1, "a dead end from the left",
       {"........", "########", ".......#", ".......#", ".......#", ".......#", "########", "........"}},
      {2, "a dead end from the right",
       {"........", "########", "#.......", "#.......", "#.......", "#.......", "########", "........"}},
      {3, "a street across",
       {"........", "########", "........", "........", "........", "........", "########", "........"}},
      {4, "a dead end from below",
       {"........", "########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#"}},
      {5, "a bend left and down",
       {"........", "########", ".......#", ".......#", ".......#", ".......#", "#......#", "#......#"}},
      {6, "a bend right and down",
       {"........", "########", "#.......", "#.......", "#.......", "#.......", "#......#", "#......#"}},
      {7, "a junction across and down",
       {"........", "########", "........", "........", "........", "........", "#......#", "#......#"}},
      {8, "a dead end from above",
       {"#......#", "#......#", "#......#", "#......#", "#......#", "#......#", "########", "........"}},
      {9, "a bend left and up",
       {"#......#", "#......#", ".......#", ".......#", ".......#", ".......#", "########", "........"}},
      {10, "a bend right and up",
       {"#......#", "#......#", "#.......", "#.......", "#.......", "#.......", "########", "........"}},
      {11, "a junction across and up",
       {"#......#", "#......#", "........", "........", "........", "........", "########", "........"}},
      {12, "a street up and down",
       {"#......#", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#"}},
      {13, "a junction up, down and left",
       {"#......#", "#......#", ".......#", ".......#", ".......#", ".......#", "#......#", "#......#"}},
      {14, "a junction up, down and right",
       {"#......#", "#......#", "#.......", "#.......", "#.......", "#.......", "#......#", "#......#"}},
      {15, "a crossing",
       {"#......#", "#......#", "........", "........", "........", "........", "#......#", "#......#"}},
  };
  // All 16 masks of the four neighbour bits must be listed, so a dropped case fails here instead
  // of passing unnoticed.
  ASSERT_EQ(cases.size(), 16u);
  for (const Case& c : cases) EXPECT_EQ(Picture(GetPavementCells(c.Mask)), c.Cells) << c.Mask << ": " << c.Shape;
}

class PavementSquares : public TownTest {};

// Every square is checked: a road square's cells equal those of its own mask, whatever shape it
// takes here, and any other square has none.
TEST_F(PavementSquares, ARoadSquareHasTheCellsOfItsMaskAndOtherSquaresNone) {
  Build({".....", ".###.", ".#...", "....."});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      const MapSquare* square = Square(x, y);
      EXPECT_EQ(square->WalkableCells, square->IsRoad ? GetPavementCells(square->RoadMask) : 0u) << x << "," << y;
    }
  }
}

// Two lone road squares sit with a gap between them. Filling the gap turns (1, 1) into a dead end
// open to the right, (3, 1) into one open to the left and (2, 1) into a street across. Lifting it
// again restores both lone shapes and clears the gap.
TEST_F(PavementSquares, LayingOrLiftingARoadRedrawsTheNeighboursPavements) {
  Build({".....", ".#.#.", "....."});
  const uint64_t lone = GetPavementCells(0);
  EXPECT_EQ(Square(1, 1)->WalkableCells, lone);
  EXPECT_EQ(Square(3, 1)->WalkableCells, lone);
  SetRoad(2, 1);
  EXPECT_EQ(Square(1, 1)->WalkableCells, GetPavementCells(ROAD_Right));
  EXPECT_EQ(Square(2, 1)->WalkableCells, GetPavementCells(ROAD_Left | ROAD_Right));
  EXPECT_EQ(Square(3, 1)->WalkableCells, GetPavementCells(ROAD_Left));
  SetRoad(2, 1, false);
  EXPECT_EQ(Square(1, 1)->WalkableCells, lone);
  EXPECT_EQ(Square(2, 1)->WalkableCells, 0u);
  EXPECT_EQ(Square(3, 1)->WalkableCells, lone);
}

TEST_F(PavementSquares, PavementsRunOnAcrossAJunctionWithoutAGap) {
  // From the pavement on the north side of the street, walking east along
  // row 1 of each square, then up the west side of the crossing road.
  Build({"..#..", "#####", "....."});
  // Row 1 of a street across is its north kerb. On the crossing square (2, 1) only columns 0 and 7
  // of row 1 are pavement, because the rest of that row lies on the road.
  for (int x = 0; x < 5; ++x)
    for (int column = 0; column < 8; ++column) {
      if (x == 2 && column > 0 && column < 7) continue;  // the crossing road itself
      // The cell bit is row × 8 + column, which is 8 + column here.
      EXPECT_TRUE(Square(x, 1)->WalkableCells >> (1 * 8 + column) & 1) << x << "," << column;
    }
  // Row 0 of the crossing road is the map's edge: its kerb closes it.
  for (int row = 1; row < 8; ++row) EXPECT_TRUE(Square(2, 0)->WalkableCells >> (row * 8) & 1) << row;
  // Bit 0, row 0 and column 0 of the crossing square, is where the west kerb going up meets the
  // street's north kerb.
  EXPECT_TRUE(Square(2, 1)->WalkableCells >> 0 & 1);  // the corner where the two meet
}

}  // namespace
