// Bot: the frame, the order of its decisions, and its hands: the HUD's
// buttons and tools, the map's mouse, clicks on buildings and their menus.

#include "game/sim/Bot.h"

#include <algorithm>
#include <cstdio>

#include "game/rules/LevelProgression.h"
#include "game/script/HeadlessScriptHost.h"
#include "game/script/InputMask.h"
#include "game/sim/BotAbilities.h"
#include "game/sim/TownSurvey.h"
#include "game/town/Building.h"
#include "game/town/BuildingFactory.h"
#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "game/town/SpecialToConstruct.h"
#include "game/ui/hud/HudLayout.h"

namespace Corvanta {

namespace {

const ConstructionButtonRow* FindRow(BuildingKind kind) {
  for (const ConstructionButtonRow& row : ConstructionButtons)
    if (row.Kind == kind) return &row;
  return nullptr;
}

// The tool buttons' masks, as the HUD gives them.
uint32_t ToolMask(MapTool tool) {
  for (const ToolButtonRow& row : ToolButtons) {
    if (tool == MAPTOOL_Road && row.Id == HUDBUTTON_RoadBuilder) return row.Mask;
    if (tool == MAPTOOL_Demolish && row.Id == HUDBUTTON_Bulldozer) return row.Mask;
  }
  return 0;
}

}  // namespace

// ---- what the HUD offers

bool BotRules::IsUnlocked(const char* name) const {
  return !IsPlayingCareer || LevelProgression::Current().IsUnlocked(Tessel::String(name), CareerLevel);
}

bool BotRules::CanOrder(BuildingKind kind) const {
  const ConstructionButtonRow* row = FindRow(kind);
  if (!row) return false;
  // The HUD never locks the bungalow.
  return kind == BDK_Bungalow || IsUnlocked(row->UnlockName);
}

// ---- the frame

Bot::Bot(Map& map, HeadlessScriptHost& host, SimPresenter& presenter, BotRules rules)
    : TheMap(map), Host(host), Presenter(presenter), SaleDialog(presenter), Rules(rules) {}

void Bot::Update(float dt) {
  Clock += dt;
  if (Clock < NextThink) return;
  NextThink = Clock + ThinkInterval;
  if (!CanAct()) return;
  TownSurvey survey(TheMap);
  Survey = &survey;
  // With nothing to do, the next look comes later.
  if (!Think()) NextThink = Clock + IdleInterval;
  Survey = nullptr;
}

bool Bot::CanAct() const {
  // The start delay takes no input: the level's script comes first.
  if (!TheMap.IsStarted() || TheMap.StartDelayActive || TheMap.IsWon || TheMap.IsGamePaused()) return false;
  // A modal speech locks the screen until it is clicked away.
  if (Host.IsSpeaking() && !Host.Speeches.empty() && Host.Speeches.back().Options.LockScreen) return false;
  return true;
}

bool Bot::Think() {
  WantedMoney = 0;
  Committed = 0;
  // Refused anchors are tried again after a while: the ground may change.
  std::erase_if(Refused, [this](const Refusal& refusal) { return Clock - refusal.Time > 30; });
  if (SaleDialog.IsOpen()) return FinishSale();
  return BuyOffers() || CollectChecks() || FollowScripts() || FollowArrows() || RepairHouses() || PursueGoals() ||
         OrderWorkshop() || BuyVans() || UseAbilities() || Invest();
}

void Bot::Note(const std::string& what) {
  ++Moves;
  if (!KeepsLog) return;
  char time[32];
  std::snprintf(time, sizeof time, "%.2f ", static_cast<double>(TheMap.GameTime));
  Log.push_back(time + what);
}

// ---- the input filter

bool Bot::Allows(uint32_t mask) const { return Host.Allows(mask, 1); }

bool Bot::AllowsClickOn(const Building& building) const {
  return Allows(building.IsRival ? INPUT_MapBuildingsRival : INPUT_MapBuildingsOwned);
}

bool Bot::AllowsButton(const Building& building, int buttonId) const {
  // The masks the building menu's buttons carry, by what they do.
  uint32_t mask = INPUT_MapBuildingSpecial;
  if (buttonId == MENU_Cancel)
    mask = INPUT_MapBuildingCancel;
  else if (buttonId == MENU_Buy)
    mask = INPUT_MapBuildingBuy;
  else if (buttonId == MENU_Sell)
    mask = INPUT_MapBuildingSell;
  else if (IsHouseKind(building.Kind))
    mask = buttonId == MENU_Upgrade ? INPUT_MapBuildingUpgrade : INPUT_MapBuildingRepair;
  else if (building.Kind == BDK_Office && buttonId == MENU_BuyVan)
    mask = INPUT_MapOfficeBuyVan;
  return Allows(mask);
}

// ---- hands

bool Bot::OpenPage(int page) {
  if (page == Page) return true;
  if (page < 0 || page >= NumPages || !Allows(PageTabs[page].Mask)) return false;
  Host.ShowPage(page);
  Page = page;
  return true;
}

bool Bot::ChooseTool(MapTool tool) {
  if (TheMap.GetTool() == tool) return true;
  if (tool == MAPTOOL_Road && (!Rules.IsUnlocked("RoadBuilder") || !Allows(ToolMask(tool)))) return false;
  if (tool == MAPTOOL_Demolish && (!Rules.IsUnlocked("Buldozer") || !Allows(ToolMask(tool)))) return false;
  // Ending a tool: its held button again, the right button or Escape.
  Host.ChooseTool(tool);
  return true;
}

Tessel::Vector2 Bot::PixelOf(Tessel::Point anchor, int width, int height) const {
  return Tessel::Vector2{static_cast<float>(TheMap.SquaresOffset.X + MapSquare::Size * anchor.X + 20 * width),
                         static_cast<float>(TheMap.SquaresOffset.Y + MapSquare::Size * anchor.Y + 20 * height)};
}

bool Bot::IsOrderable(BuildingKind kind) const {
  const ConstructionButtonRow* row = FindRow(kind);
  return row && Rules.CanOrder(kind) && Allows(row->Mask) && Allows(INPUT_Map) &&
         (row->Page == Page || Allows(PageTabs[row->Page].Mask));
}

bool Bot::Order(BuildingKind kind, Tessel::Point anchor) {
  const ConstructionButtonRow* row = FindRow(kind);
  if (!row || !IsOrderable(kind)) return false;
  // The HUD's button is disabled without the money or the vans.
  const BuildingBalance& balance = Balance::Current().GetBuilding(kind);
  int vans = TheMap.TheOffice ? TheMap.TheOffice->GetVanCount() : 0;
  if (TheMap.BankAccount < balance.Levels[0].Value) return false;
  if (!IsDecorationKind(kind) && vans < balance.ConstructionVansCount) return false;
  if (!OpenPage(row->Page)) return false;
  MapTool before = TheMap.GetTool();
  if (before == MAPTOOL_Road || before == MAPTOOL_Demolish) ChooseTool(MAPTOOL_None);
  TheMap.StartConstruction(CreateBuilding(kind), false);
  Building* preview = TheMap.GetConstructBuilding();
  Tessel::Vector2 pixel = PixelOf(anchor, preview->Width, preview->Height);
  TheMap.OnMouseMove(pixel.X, pixel.Y);
  bool valid =
      TheMap.IsToolTargetValid() && preview->Square && preview->Square->X == anchor.X && preview->Square->Y == anchor.Y;
  if (valid) TheMap.OnMouseDown(pixel.X, pixel.Y, 1);
  TheMap.OnMouseUp(pixel.X, pixel.Y, 1);
  // Placed, the tool has ended; refused, the player calls it off.
  bool placed = valid && TheMap.GetTool() == MAPTOOL_None;
  if (TheMap.GetTool() != MAPTOOL_None) ChooseTool(MAPTOOL_None);
  char what[96];
  std::snprintf(what, sizeof what, "%s %s at %i %i", placed ? "order" : "refused", GetBuildingKindName(kind), anchor.X,
                anchor.Y);
  Note(what);
  if (!placed) Refused.push_back(Refusal{kind, anchor, Clock});
  return placed;
}

bool Bot::LayRoad(Tessel::Point from, Tessel::Point to) {
  if (!Allows(INPUT_Map) || !ChooseTool(MAPTOOL_Road)) return false;
  Tessel::Vector2 start = PixelOf(from, 1, 1), end = PixelOf(to, 1, 1);
  TheMap.OnMouseMove(start.X, start.Y);
  TheMap.OnMouseDown(start.X, start.Y, 1);
  TheMap.OnMouseMove(end.X, end.Y);
  TheMap.OnMouseUp(end.X, end.Y, 1);
  ChooseTool(MAPTOOL_None);
  const MapSquare* last = TheMap.GetSquare(to.X, to.Y);
  char what[96];
  std::snprintf(what, sizeof what, "road %i %i to %i %i", from.X, from.Y, to.X, to.Y);
  Note(what);
  return last && last->IsRoad;
}

bool Bot::Demolish(Building& building) {
  if (!building.Square || !building.CanDemolish() || !Allows(INPUT_Map) || !ChooseTool(MAPTOOL_Demolish)) return false;
  Tessel::Vector2 pixel =
      PixelOf(Tessel::Point{building.Square->X, building.Square->Y}, building.Width, building.Height);
  Note(std::string("demolish ") + GetBuildingKindName(building.Kind));
  TheMap.OnMouseMove(pixel.X, pixel.Y);
  TheMap.OnMouseDown(pixel.X, pixel.Y, 1);
  TheMap.OnMouseUp(pixel.X, pixel.Y, 1);
  ChooseTool(MAPTOOL_None);
  return true;
}

bool Bot::Click(Building& building) {
  if (building.IsPreview || !AllowsClickOn(building)) return false;
  if (TheMap.GetTool() != MAPTOOL_None) ChooseTool(MAPTOOL_None);
  // The middle of what the building shows for the mouse, in its own pixels.
  const Tessel::RectF& rect = building.InterfaceRect;
  float x = rect.X + rect.Width / 2 - building.X, y = rect.Y + rect.Height / 2 - building.Y;
  building.OnMouseDown(x, y, 1);
  building.OnMouseUp(x, y, 1);
  return true;
}

bool Bot::IsEnabled(Building& building, int buttonId) {
  const BuildingMenuButton* button = building.FindMenuButton(buttonId);
  return button && button->IsEnabled;
}

bool Bot::Press(Building& building, int buttonId) {
  if (!AllowsButton(building, buttonId)) return false;
  // A click on a house with a check collects it: the next one selects.
  for (int tries = 0; tries < 2 && !(building.MenuShown && TheMap.SelectedBuilding == &building); ++tries)
    if (!Click(building)) return false;
  if (TheMap.SelectedBuilding != &building || !IsEnabled(building, buttonId)) return false;
  char what[96];
  std::snprintf(what, sizeof what, "press %i on %s", buttonId, GetBuildingKindName(building.Kind));
  Note(what);
  building.PressMenuButton(buttonId);
  return true;
}

}  // namespace Corvanta
