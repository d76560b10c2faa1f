#pragma once
// The company screen's layout as data: where each piece of the office scene
// lies and when it shows (the table the art was drawn with), the fixed
// orders over the upgrades, the screen's buttons and tool-tip areas, and the
// spots the fireworks and the pointer arrows use. The screen's code only
// says what the widgets do; a test walks these tables.

#include <cstdint>

#include "game/rules/OfficeUpgrade.h"
#include "game/ui/characters/TutorialArrow.h"
#include "tessel/Geometry.h"

namespace Corvanta {

// ---- the office scene

enum OfficePieceRule {
  OFFICEPIECE_Always,
  OFFICEPIECE_Named,      // the company has a name
  OFFICEPIECE_Unnamed,    // it has none yet
  OFFICEPIECE_NotBought,  // upgrade Which is not bought: its empty plot
  OFFICEPIECE_Upgrade,    // the layer of upgrade Which
  OFFICEPIECE_Gift,       // gift bit Which is held (the fountain also needs the Fund)
  OFFICEPIECE_NoGift,     // gift bit Which is not held: the plot the gift will take
};

struct OfficePiece {
  const char* Name;  // under images/interface/company/background/
  float X, Y, Width, Height;
  OfficePieceRule Rule;
  int Which;
};

// In the order the scene is drawn; the upgrade layers follow the drawing order below.
extern const OfficePiece OfficePieces[];
extern const int NumOfficePieces;
const OfficePiece* FindUpgradePiece(int upgrade);
const OfficePiece* FindGiftPiece(int gift);
const OfficePiece* FindOfficePiece(const char* name);

// ---- the three orders over the upgrades

// The upgrade buttons, left to right within their group (bought, available, locked).
constexpr int UpgradeDisplayOrder[OFUP_NumUpgrades] = {0, 1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// The upgrade layers of the office picture, back to front.
constexpr int UpgradeDrawingOrder[OFUP_NumUpgrades] = {4, 11, 3, 5, 12, 0, 1, 2, 7, 8, 9, 10, 6, 13};
// The next upgrade of the same line (the office highlight follows it), or OFUP_None.
constexpr int UpgradeSuccessor[OFUP_NumUpgrades] = {1, 2, 7, 5, 11, 12, -1, -1, -1, -1, -1, -1, -1, -1};
// Drawing positions 5..11 are the office's own buildings: they light up
// together when the office is pointed at.
constexpr int FirstOfficeDrawingPosition = 5, LastOfficeDrawingPosition = 11;

// ---- buttons

enum CompanyButton : int {
  // 0..13: the upgrade buttons, by upgrade
  COMPANYBTN_PageLeft = 14,
  COMPANYBTN_PageRight = 15,
  COMPANYBTN_Play = 16,
  COMPANYBTN_GotoMap = 17,
  COMPANYBTN_MainMenu = 18,
  COMPANYBTN_Office = 19,
  COMPANYBTN_ConfirmNo = 20,
  COMPANYBTN_PurchaseYes = 21,
  COMPANYBTN_QuitYes = 22,
  COMPANYBTN_CompanyNamed = 23,
  COMPANYBTN_TrophyClosed = 24,
  COMPANYBTN_Last = COMPANYBTN_TrophyClosed,
};

// Where the art's picture goes: the design's position less the picture's
// margin of shadow around the face.
struct CompanyButtonRow {
  int Id;
  float X, Y;
  const char* Caption;  // text key, or null
};
extern const CompanyButtonRow CompanyButtonRows[5];

constexpr int NumVisibleUpgrades = 5;
constexpr int LastFirstVisible = OFUP_NumUpgrades - NumVisibleUpgrades;  // 9
constexpr float UpgradeButtonsX = 42, UpgradeButtonsY = 678, UpgradeButtonStep = 155;
constexpr float UpgradeButtonWidth = 159, UpgradeButtonHeight = 90;
// The upgrade sheets: upgrade u in column u % 7 and block u / 7, each block
// the four states one under the other.
constexpr int UpgradeSheetColumns = 7;
constexpr float UpgradeSheetBlockHeight = 360;
// The price reads centred on this point of an unbought button.
constexpr float PriceCentreX = 80, PriceCentreY = 77;
// Identifier 0 carries this mask: the first-purchase tutorial lets only it through.
constexpr uint32_t TutorialUpgradeMask = 0x40000000;

// The page arrows: Arrows.png, column 0 left and 1 right, rows of the states.
constexpr float PageArrowWidth = 48, PageArrowHeight = 92;

// Tool-tip areas over the top bar and the points.
struct CompanyTipArea {
  const char* Text;
  Tessel::RectF Rect;
};
extern const CompanyTipArea CompanyTipAreas[3];  // rank, company value, points

// ---- the drawing of the bars

constexpr float RankCaptionX = 60, RankCaptionY = 1, RankNameX = 60, RankNameY = 20;
constexpr float RankBadgeX = 2, RankBadgeY = 2;
constexpr float RankBarX = 61, RankBarY = 44, RankBarWidth = 235;
constexpr float ValueCaptionX = 425, ValueCaptionY = 1, ValueX = 425, ValueY = 20;
constexpr float TitleX = 610, TitleY = 0, CompanyNameCentreX = 737, CompanyNameCentreY = 27;
constexpr float Bottom1X = 0, Bottom1Y = 618, Bottom2X = 856, Bottom2Y = 606;
constexpr float PointsX = 55, PointsCentreY = 655;
// Misc.png: 56 x 56 cells: 0..5 the rank badges, 6 a check mark, 7 a price
// tag, 8 a padlock, 9 the points medal.
constexpr float MiscCell = 56;
constexpr int MiscCheckMark = 6, MiscPadlock = 8;

// ---- office areas and effects

constexpr int NumClickableOfficeButtons = 7;
// The office itself (once named), then the upgrades whose buildings are
// part of it; their rectangles are their pieces'.
constexpr int OfficeAreaUpgrades[NumClickableOfficeButtons - 1] = {0, 1, 2, 7, 8, 9};

constexpr float PurchaseFireworksSeconds = 7, NamingFireworksSeconds = 10, GiftSeconds = 7;
constexpr float JustBoughtSeconds = 3, NamingPulseSeconds = 3;
const Tessel::RectF NamingFireworksRect{323, 83, 438, 379};
// The gifts' spots: the fountain, the square.
const Tessel::RectF GiftFireworksRects[2] = {{343, 392, 137, 129}, {69, 496, 332, 203}};

// ---- pointer arrows

// The directions are the tutorial arrows' own (ArrowDirection).
constexpr int MaxPointerArrows = 5;
struct ArrowDirectionRow {
  float DX, DY;  // the unit vector it points along
  float Angle;   // the rotation of the picture, which points down
};
extern const ArrowDirectionRow ArrowDirections[8];

struct ArrowPlace {
  float X, Y;
  ArrowDirection Direction;
};
// The introduction's arrows at the office; the tutorial's at the points and at the five buttons.
extern const ArrowPlace OfficeArrows[2];
constexpr ArrowPlace PointsArrow{90, 630, ARROW_DownLeft};
extern const ArrowPlace UpgradeArrows[NumVisibleUpgrades];

}  // namespace Corvanta
