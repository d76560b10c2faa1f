#pragma once
// Where everything of the HUD lies on the 1024 x 768 screen and what each
// button is: the construction buttons of the three pages, the tool, page,
// level-end and menu buttons, and the tool-tip areas of the top panel.

#include <cstdint>

#include "game/rules/BuildingKind.h"
#include "tessel/WideText.h"

namespace Tessel {
class Font;
}

namespace Corvanta {

// The HUD's button identifiers.
enum HudButtonId : int {
  HUDBUTTON_TabHouses = 0,
  HUDBUTTON_TabBuildings = 1,
  HUDBUTTON_TabScenery = 2,
  HUDBUTTON_FirstConstruction = 3,
  HUDBUTTON_LastConstruction = 19,
  HUDBUTTON_RoadBuilder = 20,
  HUDBUTTON_Bulldozer = 21,
  HUDBUTTON_Information = 22,
  HUDBUTTON_SkipTutorial = 23,
  HUDBUTTON_LevelEnd = 24,
  HUDBUTTON_Menu = 27,
};

struct ConstructionButtonRow {
  int Page;
  const char* Key;  // caption and tool tip: "Hud.Btn.Bungalow"
  int Id;
  uint32_t Mask;
  BuildingKind Kind;
  // What unlocks it in a career ("" never locked).
  const char* UnlockName;
};

constexpr ConstructionButtonRow ConstructionButtons[] = {
    {0, "Hud.Btn.Bungalow", 3, 0x240, BDK_Bungalow, ""},
    {0, "Hud.Btn.BrickHouse", 4, 0x440, BDK_BrickHouse, "BrickHouse"},
    {0, "Hud.Btn.Duplex", 6, 0x40, BDK_Duplex, "Duplex"},
    {0, "Hud.Btn.TwoStorey", 5, 0x40, BDK_TwoStorey, "TwoStorey"},
    {0, "Hud.Btn.Mansion", 8, 0x40, BDK_Mansion, "Mansion"},
    {0, "Hud.Btn.Apartments", 7, 0x40, BDK_Apartments, "Apartments"},
    {0, "Hud.Btn.Chateau", 9, 0x40, BDK_Chateau, "Chateau"},
    {1, "Hud.Btn.Shop", 11, 0x1080, BDK_Shop, "Shop"},
    {1, "Hud.Btn.Workshop", 10, 0x880, BDK_Workshop, "Workshop"},
    {1, "Hud.Btn.Dealership", 14, 0x2080, BDK_Dealership, "Dealership"},
    {1, "Hud.Btn.AmusementPark", 12, 0x80, BDK_AmusementPark, "AmusementPark"},
    {1, "Hud.Btn.Cinema", 13, 0x80, BDK_Cinema, "Cinema"},
    {2, "Hud.Btn.Tree", 15, 0x4100, BDK_Tree, "Tree"},
    {2, "Hud.Btn.Fountain", 16, 0x8100, BDK_Fountain, "Fountain"},
    {2, "Hud.Btn.Park", 17, 0x100, BDK_Park, "Park"},
    {2, "Hud.Btn.Statue", 18, 0x100, BDK_Statue, "Statue"},
    {2, "Hud.Btn.ChineseGarden", 19, 0x100, BDK_ChineseGarden, "ChineseGarden"},
};

constexpr int NumPages = 3;
constexpr float ConstructionButtonY = 693;
constexpr float ConstructionButtonWidth = 84, ConstructionButtonHeight = 64;
// The dark band at the bottom of a construction card, for its name and price.
constexpr float CardTextTop = 35, CardTextBottom = 59;

// The goals panel in the lower right corner: the first goal's pin at
// GoalsTop, its text 9 lower; the last line must end above GoalsBottom.
constexpr float GoalsTop = 685, GoalsBottom = 766, GoalTextWidth = 375;
// From one goal line to the next: the font's height while the lines fit,
// closer when they would not.
float GetGoalLineStep(int lines, float fontHeight);

class Button;
// The card's name (its text entry's first one or two lines) and price, laid
// out in the band.
void SetCardTexts(Button& card, Tessel::Font* font, const Tessel::WideString& name, const Tessel::WideString& price);

struct PageTab {
  int Id;
  float X, Y;
  uint32_t Mask;
  const char* Name;  // "PageHouses": images/hud/<Name>, <Name>Label_*, <Name>Buttons_*
};

constexpr PageTab PageTabs[NumPages] = {
    {HUDBUTTON_TabHouses, 28, 656, 0x8, "PageHouses"},
    {HUDBUTTON_TabBuildings, 207, 656, 0x10, "PageBuildings"},
    {HUDBUTTON_TabScenery, 383, 656, 0x20, "PageScenery"},
};

struct ToolButtonRow {
  int Id;
  float X, Y;
  float SourceX;  // in the tool sheet, 46 x 42
  uint32_t Mask;
  const char* TipKey;
};

constexpr ToolButtonRow ToolButtons[] = {
    {HUDBUTTON_RoadBuilder, 978, 550, 0, 0x10000, "Hud.Tip.RoadBuilder"},
    {HUDBUTTON_Bulldozer, 978, 592, 42, 0x20000, "Hud.Tip.Buldozer"},
    {HUDBUTTON_Information, 978, 634, 84, 0, "Hud.Tip.Information"},
};

struct TipArea {
  float X, Y, Width, Height;
  const char* Key;
};

constexpr TipArea TopTipAreas[] = {
    {0, 0, 45, 55, "Hud.Tip.Date"},           {45, 0, 40, 55, "Hud.Tip.ExpertDate"},
    {160, 0, 230, 35, "Hud.Tip.Income"},      {450, 0, 140, 35, "Hud.Tip.BankAccount"},
    {670, 0, 75, 35, "Hud.Tip.Population"},   {815, 0, 75, 35, "Hud.Tip.Appearance"},
};

constexpr float LevelEndX = 725, LevelEndY = 697;
constexpr float MenuX = 940, MenuY = 0;
constexpr float SkipTutorialX = 780, SkipTutorialY = 640;

// The row of the table for a construction button identifier, or none.
const ConstructionButtonRow* FindConstructionButton(int id);

}  // namespace Corvanta
