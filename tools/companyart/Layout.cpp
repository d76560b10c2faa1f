/*
 * Keeps the single table of the company screen's scene pieces and a lookup of a piece by name.
 * ScenePieces builds the table once, on its first call, as a function-local static and returns a
 * reference to it, so every caller sees the same entries. Pointers from FindScenePiece therefore
 * stay valid for the rest of the program. Callers draw the non-upgrade pieces from the top of the
 * table down. They then draw the upgrade layers by matching Which against UpgradeDrawingOrder, and
 * the gifts last.
 */
#include "companyart/Layout.h"

#include "companyart/Pieces.h"

namespace CompanyArt {

// Which holds an upgrade id for the NotBought and Upgrade rules and a gift bit for the Gift and
// NoGift rules. The other rules ignore it and carry 0. A plot and its building pair up through
// Which. For example, Office2_base (NotBought, 8) shows the empty ground until upgrade 8 is
// bought, and then Office2 (Upgrade, 8) is drawn there instead. Square_base and Square do the same
// with gift bit 1.
const std::vector<ScenePiece>& ScenePieces() {
  // Upgrade ids: 0 Fund, 1 Management, 2 MoneyStore, 3 AutoService, 4 Social,
  // 5 AutoService2, 6 Recycle, 7 Development2, 8 MoneyStore2, 9 ClockTower,
  // 10 Management2, 11 Social2, 12 AutoService3, 13 Residence.
  static const std::vector<ScenePiece> pieces = {
      // The ground, the roads, the plots still empty.
      {"Layer0", 0, 0, 1024, 768, PIECE_Always, 0, DrawLayer0},
      {"Layer1", 4, 55, 1020, 499, PIECE_Always, 0, DrawLayer1},
      {"RoadPart1", 389, 538, 635, 79, PIECE_Always, 0, DrawRoadPart1},
      {"RoadPart2", 760, 124, 79, 435, PIECE_Always, 0, DrawRoadPart2},
      {"Square_base", 64, 480, 343, 219, PIECE_NoGift, 1, DrawSquareBase},
      {"Office1_base", 346, 266, 121, 80, PIECE_NotBought, 0, DrawOffice1Base},
      {"Management1_base", 617, 263, 131, 83, PIECE_NotBought, 1, DrawManagement1Base},
      {"Office2_base", 635, 149, 110, 77, PIECE_NotBought, 8, DrawOffice2Base},
      {"Office3_base", 489, 331, 109, 38, PIECE_NotBought, 10, DrawOffice3Base},
      {"Recycle_base", 838, 434, 181, 105, PIECE_NotBought, 6, DrawRecycleBase},
      // Trees and neighbours, then the office itself (or the site hut).
      {"Layer2", 0, 11, 1024, 497, PIECE_Always, 0, DrawLayer2},
      {"House1", 6, 64, 153, 139, PIECE_Always, 0, DrawHouse1},
      {"House2", 473, 52, 164, 139, PIECE_Always, 0, DrawHouse2},
      {"House3", 180, 194, 136, 128, PIECE_Always, 0, DrawHouse3},
      {"Office0_base", 445, 235, 193, 109, PIECE_Unnamed, 0, DrawOffice0Base},
      {"Office0", 446, 175, 224, 194, PIECE_Named, 0, DrawOffice0},
      // The upgrades' layers, in their drawing order.
      {"Social0", 10, 185, 192, 165, PIECE_Upgrade, 4, DrawSocial0},
      {"Social1", 13, 263, 331, 234, PIECE_Upgrade, 11, DrawSocial1},
      {"AutoService0", 824, 118, 200, 130, PIECE_Upgrade, 3, DrawAutoService0},
      {"AutoService1", 824, 226, 200, 118, PIECE_Upgrade, 5, DrawAutoService1},
      {"AutoService2", 824, 274, 200, 169, PIECE_Upgrade, 12, DrawAutoService2},
      {"Office1", 343, 230, 146, 130, PIECE_Upgrade, 0, DrawOffice1},
      {"Management1", 618, 220, 150, 147, PIECE_Upgrade, 1, DrawManagement1},
      {"Bank", 643, 325, 132, 122, PIECE_Upgrade, 2, DrawBank},
      {"Development", 337, 95, 132, 139, PIECE_Upgrade, 7, DrawDevelopment},
      {"Office2", 637, 73, 129, 166, PIECE_Upgrade, 8, DrawOffice2},
      {"ClockTower", 515, 74, 62, 166, PIECE_Upgrade, 9, DrawClockTower},
      {"Office3", 473, 283, 151, 97, PIECE_Upgrade, 10, DrawOffice3},
      {"Recycle", 838, 434, 182, 105, PIECE_Upgrade, 6, DrawRecycle},
      {"Office4", 163, 56, 192, 165, PIECE_Upgrade, 13, DrawOffice4},
      // The gifts.
      {"Fountain", 344, 385, 142, 123, PIECE_Gift, 0, DrawFountain},
      {"Square", 67, 478, 340, 226, PIECE_Gift, 1, DrawSquare},
  };
  // The static is built once; since C++11 that first initialisation is thread-safe, and later
  // calls only return the reference.
  return pieces;
}

const ScenePiece* FindScenePiece(const std::string& name) {
  // A linear, case-sensitive search that returns the first match. Every name in the table is
  // distinct, so a name finds at most one piece.
  for (const ScenePiece& piece : ScenePieces())
    if (piece.Name == name) return &piece;
  // An unknown name gives nullptr, which the caller must test before use.
  return nullptr;
}

}  // namespace CompanyArt
