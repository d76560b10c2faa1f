#pragma once
// Where every picture of the company screen goes. The screen is 1024 x 768;
// the pieces of the office scene lie at fixed places over each other, and
// their table is also the order the office picture is drawn in:
//
//   1. every piece whose rule holds, from the top of the table down: the
//      ground, the roads, the trees and neighbours, the office once the
//      company has a name, and a "_base" piece (what the ground shows
//      before) while its upgrade is not bought;
//   2. the upgrade layers in the upgrades' drawing order (4, 11, 3, 5, 12,
//      0, 1, 2, 7, 8, 9, 10, 6, 13), each while bought or highlighted;
//   3. the gifts: the fountain, then the square.
//
// A piece drawn later never stands behind one drawn earlier where they
// overlap, so this order is all the game needs. The rectangles are also the
// spots the purchase fireworks play over.

#include <string>
#include <vector>

#include "interfaceart/Drawing.h"

namespace CompanyArt {

enum PieceRule {
  PIECE_Always,
  PIECE_Named,      // the company has a name
  PIECE_Unnamed,    // it has none yet
  PIECE_NotBought,  // upgrade Which is not bought: the empty plot
  PIECE_Upgrade,    // the layer of upgrade Which
  PIECE_Gift,       // gift bit Which is held (the fountain also needs upgrade 0)
  PIECE_NoGift,     // gift bit Which is not held: the plot the gift will take
};

struct ScenePiece {
  std::string Name;  // under images/interface/company/background/
  int X, Y, W, H;    // the picture's place and size on the screen
  PieceRule Rule;
  int Which;
  void (*Draw)(InterfaceArt::Picture&);  // in scene units over the whole screen (Scene.h)
};

// In drawing order.
const std::vector<ScenePiece>& ScenePieces();
const ScenePiece* FindScenePiece(const std::string& name);

// The upgrades' identifiers in the order their layers are drawn.
constexpr int UpgradeDrawingOrder[14] = {4, 11, 3, 5, 12, 0, 1, 2, 7, 8, 9, 10, 6, 13};

// The interface pictures' places (top-left corners) and cells.
namespace Place {
constexpr int TopX = 0, TopY = 0;                   // Top: 1024 x 66
constexpr int TitleX = 610, TitleY = 0;             // Title: 254 x 60, the company's name centred on (737, 27)
constexpr int RankBadgeX = 2, RankBadgeY = 2;       // Misc cells 0..5, one per rank index
constexpr int RankBarX = 61, RankBarY = 44;         // RankProgress: 235 x 12, cropped to progress x 235
constexpr int Bottom1X = 0, Bottom1Y = 618;         // Bottom1: 868 x 150, the shelf and the points plaque
constexpr int Bottom2X = 856, Bottom2Y = 606;       // Bottom2: 168 x 162, behind Map and Play
constexpr int PointsIconX = 12, PointsIconY = 633;  // baked into Bottom1; the points read from x 55
}  // namespace Place

// Upgrade buttons: 159 x 90 cells, upgrade u in column u % 7 and block
// u / 7; each block holds the four states one under the other (normal,
// pressed, disabled, hover), so a block is 360 high and the sheet 1113 x 720.
constexpr int UpgradeCellW = 159, UpgradeCellH = 90, UpgradeColumns = 7;
// The price tag on an unbought button: the price reads centred on this point
// of the cell.
constexpr int PriceTagCentreX = 80, PriceTagCentreY = 77;

// Misc: 56 x 56 cells in a row: 0..5 the rank badges, 6 a check mark, 7 a
// price tag, 8 a padlock, 9 the reward-point medal.
constexpr int MiscCell = 56, MiscCells = 10;
// TooltipIcons: 48 x 48 cells, one for each kind of an upgrade's bonus in
// the order of BonusIcon.
constexpr int TooltipIconCell = 48, TooltipIconCells = 13;
// Arrows: 48 x 92 cells, column 0 left, column 1 right, rows normal,
// pressed, disabled, hover.
constexpr int ArrowCellW = 48, ArrowCellH = 92;
// ButtonPlay 150 x 76 and ButtonMap 150 x 64, states stacked the same way.
constexpr int PlayW = 150, PlayH = 76, MapW = 150, MapH = 64;

// Trophy pictures are 240 x 260, drawn with their centre on (513, 376); the
// trophy dialog's background covers the screen and is drawn at (0, 0).
constexpr int TrophyW = 240, TrophyH = 260;
// The loading bar: 274 x 72, the first 79 pixels its emblem.
constexpr int LoadingBarW = 274, LoadingBarH = 72;

}  // namespace CompanyArt
