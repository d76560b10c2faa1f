/*
 * Defines the company screen's data tables. The office-scene pieces are listed in drawing order,
 * each with the rule and Which value that decide when it shows. Beside them are the screen's five
 * fixed buttons, its tool-tip areas, the arrow directions and the arrow spots. The lookups scan
 * OfficePieces in order and return the first matching piece, or null.
 */
#include "game/shell/screens/company/CompanyLayout.h"

#include <cstring>
#include <iterator>

namespace Corvanta {

// Mirrors the table the office was drawn with (tools/companyart/Layout.cpp):
// a piece drawn later never stands behind one drawn earlier.
const OfficePiece OfficePieces[] = {
    // The ground, the roads, the plots still empty.
    {"Layer0", 0, 0, 1024, 768, OFFICEPIECE_Always, 0},
    {"Layer1", 4, 55, 1020, 499, OFFICEPIECE_Always, 0},
    {"RoadPart1", 389, 538, 635, 79, OFFICEPIECE_Always, 0},
    {"RoadPart2", 760, 124, 79, 435, OFFICEPIECE_Always, 0},
    {"Square_base", 64, 480, 343, 219, OFFICEPIECE_NoGift, 1},
    {"Office1_base", 346, 266, 121, 80, OFFICEPIECE_NotBought, OFUP_Fund},
    {"Management1_base", 617, 263, 131, 83, OFFICEPIECE_NotBought, OFUP_Management},
    {"Office2_base", 635, 149, 110, 77, OFFICEPIECE_NotBought, OFUP_MoneyStore2},
    {"Office3_base", 489, 331, 109, 38, OFFICEPIECE_NotBought, OFUP_Management2},
    {"Recycle_base", 838, 434, 181, 105, OFFICEPIECE_NotBought, OFUP_Recycle},
    // Trees and neighbours, then the office itself (or the site hut).
    {"Layer2", 0, 11, 1024, 497, OFFICEPIECE_Always, 0},
    {"House1", 6, 64, 153, 139, OFFICEPIECE_Always, 0},
    {"House2", 473, 52, 164, 139, OFFICEPIECE_Always, 0},
    {"House3", 180, 194, 136, 128, OFFICEPIECE_Always, 0},
    {"Office0_base", 445, 235, 193, 109, OFFICEPIECE_Unnamed, 0},
    {"Office0", 446, 175, 224, 194, OFFICEPIECE_Named, 0},
    // The upgrades' layers.
    {"Social0", 10, 185, 192, 165, OFFICEPIECE_Upgrade, OFUP_Social},
    {"Social1", 13, 263, 331, 234, OFFICEPIECE_Upgrade, OFUP_Social2},
    {"AutoService0", 824, 118, 200, 130, OFFICEPIECE_Upgrade, OFUP_AutoService},
    {"AutoService1", 824, 226, 200, 118, OFFICEPIECE_Upgrade, OFUP_AutoService2},
    {"AutoService2", 824, 274, 200, 169, OFFICEPIECE_Upgrade, OFUP_AutoService3},
    {"Office1", 343, 230, 146, 130, OFFICEPIECE_Upgrade, OFUP_Fund},
    {"Management1", 618, 220, 150, 147, OFFICEPIECE_Upgrade, OFUP_Management},
    {"Bank", 643, 325, 132, 122, OFFICEPIECE_Upgrade, OFUP_MoneyStore},
    {"Development", 337, 95, 132, 139, OFFICEPIECE_Upgrade, OFUP_Development2},
    {"Office2", 637, 73, 129, 166, OFFICEPIECE_Upgrade, OFUP_MoneyStore2},
    {"ClockTower", 515, 74, 62, 166, OFFICEPIECE_Upgrade, OFUP_ClockTower},
    {"Office3", 473, 283, 151, 97, OFFICEPIECE_Upgrade, OFUP_Management2},
    {"Recycle", 838, 434, 182, 105, OFFICEPIECE_Upgrade, OFUP_Recycle},
    {"Office4", 163, 56, 192, 165, OFFICEPIECE_Upgrade, OFUP_Residence},
    // The gifts.
    {"Fountain", 344, 385, 142, 123, OFFICEPIECE_Gift, 0},
    {"Square", 67, 478, 340, 226, OFFICEPIECE_Gift, 1},
};
// The count is taken from the table itself, so adding a row updates it.
const int NumOfficePieces = static_cast<int>(std::size(OfficePieces));

namespace {

// Returns the first piece with this rule and Which. FindGiftPiece(1) gives Square, not
// Square_base, because the base carries NoGift.
const OfficePiece* FindPiece(OfficePieceRule rule, int which) {
  for (const OfficePiece& piece : OfficePieces)
    if (piece.Rule == rule && piece.Which == which) return &piece;
  return nullptr;
}

}  // namespace

// Only pieces with the Upgrade rule match: for Recycle this is the upgrade layer, never its
// NotBought base.
const OfficePiece* FindUpgradePiece(int upgrade) { return FindPiece(OFFICEPIECE_Upgrade, upgrade); }
const OfficePiece* FindGiftPiece(int gift) { return FindPiece(OFFICEPIECE_Gift, gift); }

// Exact match on Name; the first piece with that name is returned.
const OfficePiece* FindOfficePiece(const char* name) {
  for (const OfficePiece& piece : OfficePieces)
    if (std::strcmp(piece.Name, name) == 0) return &piece;
  return nullptr;
}

// Play and the career map stand in the bottom right corner on Bottom2; the
// main menu's small button sits at (870, 10), its picture 3 and 2 pixels out.
const CompanyButtonRow CompanyButtonRows[5] = {
    {COMPANYBTN_Play, 871, 689, "CompanyScreen.Play"},
    {COMPANYBTN_GotoMap, 870, 620, "CompanyScreen.GotoMap"},
    {COMPANYBTN_MainMenu, 867, 8, "CompanyScreen.MainMenu"},
    {COMPANYBTN_PageLeft, -3, 677, nullptr},
    {COMPANYBTN_PageRight, 816, 677, nullptr},
};

// Rectangles in screen coordinates, over the top bar and the points.
const CompanyTipArea CompanyTipAreas[3] = {
    {"CompanyScreen.Tip.Rank", {0, 0, 240, 60}},
    {"CompanyScreen.Tip.CompanyValue", {340, 0, 260, 60}},
    {"CompanyScreen.Tip.Points", {2, 626, 138, 47}},
};

// Indexed by ArrowDirection. Each row is the unit vector the arrow points along and the rotation
// of its picture. The picture points down, so down is 0°, up 180° and left -90°, and the diagonals
// use 1/√2 ≈ 0.70710678.
const ArrowDirectionRow ArrowDirections[8] = {
    {0, -1, 180}, {-0.70710678f, -0.70710678f, -135}, {0.70710678f, -0.70710678f, 135}, {-1, 0, -90}, {1, 0, 90},
    {0, 1, 0},    {-0.70710678f, 0.70710678f, -45},   {0.70710678f, 0.70710678f, 45},
};

// Two arrows facing each other across the office at y 340.
const ArrowPlace OfficeArrows[2] = {{450, 340, ARROW_Right}, {630, 340, ARROW_Left}};
// One downward arrow per visible upgrade button, on the button row at y 680.
const ArrowPlace UpgradeArrows[NumVisibleUpgrades] = {
    {120, 680, ARROW_Down}, {277, 680, ARROW_Down}, {431, 680, ARROW_Down},
    {586, 680, ARROW_Down}, {742, 680, ARROW_Down},
};

}  // namespace Corvanta
