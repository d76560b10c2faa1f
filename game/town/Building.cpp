/*
 * Drives one building of the town through its life on the map: its kind, size and per-level
 * balance, its picture's place and draw order, ownership and sale to and from the rival, its job,
 * its road route to the office, the info cloud and the selection menu. The constructor fixes the
 * kind and size; OnAddedToMap sets level 0 and registers it as a map listener, and SetSquare
 * places the picture over its footprint. Each frame OnUpdate advances work, sale timers, the
 * new-building marker and the info cloud. Ownership, breakdowns and road changes go through
 * setters and listener callbacks that broadcast events, recompute the map's totals and rebuild the
 * menu. The map's SelectedBuilding, AreaMembers, listener list and presenter are shared with it.
 */
#include "game/town/Building.h"

#include <cmath>

#include "game/rules/LevelFile.h"
#include "game/town/Map.h"
#include "game/town/MapPresenter.h"
#include "game/town/Office.h"
#include "game/town/TownArt.h"
#include "tessel/Exception.h"
#include "tessel/Random.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/text/MoneyFormat.h"

using namespace Tessel;

// Assertions that name NULL use TESSEL_ASSERT_AT directly: passed on through
// TESSEL_ASSERT the word would reach the text already expanded.

namespace Corvanta {

TESSEL_IMPLEMENT_CLASS(Building, MapEntity);

namespace {

const Balance& Rules() { return Balance::Current(); }

// The kinds the map keeps in AreaMembers.
bool TakesAreaEffects(int kind) {
  return IsHouseKind(kind) || IsCommercialOrWorkshopKind(kind) || kind == BDK_Fountain || kind == BDK_Park ||
         kind == BDK_ChineseGarden;
}

// Removes only the first occurrence; an item that is not in the list is ignored.
template <typename T>
void RemoveFrom(Array<T*>& list, T* item) {
  int index = list.IndexOf(item);
  if (index >= 0) list.RemoveAt(index);
}

}  // namespace

// A default-built building is a bungalow.
Building::Building() : Building(BDK_Bungalow) {}

// Kind folds a cheap stadium into Stadium, while the footprint and Balance below are looked up
// with the kind as passed.
Building::Building(BuildingKind kind) : Kind(kind == BDK_StadiumCheap ? BDK_Stadium : kind) {
  BuildingFootprint footprint = GetBuildingFootprint(kind);
  // An unknown kind asserts, yet Width and Height are still copied from the footprint.
  if (footprint.Width <= 0 || footprint.Height <= 0) TESSEL_ASSERT(!"Bad house ID.");
  Width = footprint.Width;
  Height = footprint.Height;
  // A cheap stadium is a Stadium that keeps its own prices.
  Balance = &Rules().GetBuilding(kind);
  InputMask = OwnedInputMask;
  ImageOffset = Balance->Levels[0].ImageOffset;
  NewTimer = Rules().BuildingJustConstructedTime;
  // The flags come from Kind, so a cheap stadium gets a Stadium's flags.
  SetClassFlagsByKind();
  // A size in pixels from the footprint; SetSquare later replaces it with the picture's size.
  SetSize(static_cast<float>(Width * MapSquare::Size), static_cast<float>(Height * MapSquare::Size));
}

Building::~Building() {
  if (TheMap) TheMap->ForgetBuilding(this);
}

// NeedsRoad holds for the same kinds as TownSurvey's NeedsRoad, so the survey only offers sites
// that this building's road check would accept.
void Building::SetClassFlagsByKind() {
  NeedsRoad = IsHouseKind(Kind) || IsCommercialOrWorkshopKind(Kind) || IsSpecialKind(Kind);
  RivalMayOffer = IsHouseKind(Kind) || IsCommercialKind(Kind);
  BuildsInstantly = Kind == BDK_Office || IsDecorationKind(Kind);
  DemolishesInstantly = IsDecorationKind(Kind);
}

// Decorations and special kinds do not count as buildings here.
bool Building::IsBuilding() const { return !IsDecorationKind(Kind) && !IsSpecialKind(Kind); }
bool Building::IsSpecial() const { return IsSpecialKind(Kind); }
bool Building::IsSelected() const { return TheMap && TheMap->SelectedBuilding == this; }

// ---- on the map

void Building::OnAddedToMap(Map* map) {
  // SetLevel comes first so the level's balances are in place before listeners and totals use
  // them; the AreaMembers check keeps the list free of duplicates.
  MapEntity::OnAddedToMap(map);
  SetLevel(0);
  map->AddListener(this);
  if (TakesAreaEffects(Kind) && map->AreaMembers.IndexOf(this) < 0) map->AreaMembers.Add(this);
}

// The info cloud and menu go even when there is no map; then the building stops listening and the
// totals are recomputed without it.
void Building::OnRemovedFromMap() {
  HideInfo();
  RemoveMenu();
  if (!TheMap) return;
  TheMap->RemoveListener(this);
  RemoveFrom(TheMap->AreaMembers, this);
  TheMap->RecomputeTotals();
}

// Walks the footprint row by row; squares for which GetSquare returns null are left out.
SquareRoute Building::GetFootprintSquares() const {
  SquareRoute squares;
  if (!TheMap || !Square) return squares;
  for (int j = 0; j < Height; ++j)
    for (int i = 0; i < Width; ++i)
      if (MapSquare* square = TheMap->GetSquare(Square->X + i, Square->Y + j)) squares.Add(square);
  return squares;
}

// The picture is centred on the footprint and shifted by ImageOffset: with a footprint 64 pixels
// wide and a picture 80 wide, x is the square's position minus 8 plus the offset, rounded.
void Building::SetSquare(MapSquare* square) {
  Square = square;
  if (!square) return;
  Bitmap* image = GetImage();
  float footprintWidth = static_cast<float>(Width * MapSquare::Size);
  float footprintHeight = static_cast<float>(Height * MapSquare::Size);
  float imageWidth = image ? static_cast<float>(image->GetWidth()) : footprintWidth;
  float imageHeight = image ? static_cast<float>(image->GetHeight()) : footprintHeight;
  float x = std::round(square->Position.X + (footprintWidth - imageWidth) / 2 + static_cast<float>(ImageOffset.X));
  float y = std::round(square->Position.Y + (footprintHeight - imageHeight) / 2 + static_cast<float>(ImageOffset.Y));
  SetRect(x, y, imageWidth, imageHeight);
  // The draw order is the footprint's bottom edge in pixels, so a building further down the screen
  // is drawn over one further up.
  SetDrawOrder(static_cast<int>(square->Position.Y + footprintHeight));
  IsOnPremium = false;
  // Any premium square in the footprint makes the building premium.
  for (MapSquare* covered : GetFootprintSquares()) IsOnPremium = IsOnPremium || covered->IsPremium;
  RecomputeInterfaceRect();
}

// The level's InterfaceRect is taken relative to the square, or to the entity's position when
// there is none; a zero width or height falls back to the footprint's size.
void Building::RecomputeInterfaceRect() {
  RectF rect = LevelBalance ? LevelBalance->InterfaceRect : RectF{};
  float x = Square ? Square->Position.X : X;
  float y = Square ? Square->Position.Y : Y;
  InterfaceRect.X = x + rect.X;
  InterfaceRect.Y = y + rect.Y;
  InterfaceRect.Width = rect.Width > 0 ? rect.Width : static_cast<float>(Width * MapSquare::Size);
  InterfaceRect.Height = rect.Height > 0 ? rect.Height : static_cast<float>(Height * MapSquare::Size);
}

// The point comes in local coordinates and is moved into map coordinates; on a square, only
// InterfaceRect counts, edges included, not the whole picture.
bool Building::Contains(float x, float y) const {
  if (!Square) return MapEntity::Contains(x, y);
  float mapX = X + x, mapY = Y + y;
  return mapX >= InterfaceRect.X && mapX <= InterfaceRect.X + InterfaceRect.Width && mapY >= InterfaceRect.Y &&
         mapY <= InterfaceRect.Y + InterfaceRect.Height;
}

void Building::RecomputeTotals() {
  if (TheMap) TheMap->RecomputeTotals();
}

// ---- state setters

void Building::SetLevel(int level) {
  // Levels run from 0 to NumUpgrades: with NumUpgrades 2, level 2 leaves NextLevelBalance null.
  // Setting the same level again does nothing.
  if (level == Level) return;
  TESSEL_ASSERT(level >= 0);
  TESSEL_ASSERT(level <= Balance->NumUpgrades);
  Level = level;
  LevelBalance = &Balance->Levels[level];
  NextLevelBalance = level < Balance->NumUpgrades ? &Balance->Levels[level + 1] : nullptr;
  RecomputeTotals();
  // The level's picture may have another size.
  if (Square) SetSquare(Square);
  // Called even without a square, since the rectangle falls back to the entity's position.
  RecomputeInterfaceRect();
}

// A delay drawn uniformly between the balance's minimum and maximum.
void Building::DrawDelayRangeSaleTimer() {
  SaleTimer = RandRange(static_cast<float>(Rules().ForSaleDelayTimeMin), static_cast<float>(Rules().ForSaleDelayTimeMax));
}

// The input mask is updated before any event goes out, so listeners see the new owner's input
// state.
void Building::SetRival(bool rival) {
  IsRival = rival;
  UpdateInputMask();
  // Whichever way it went, the sale is over: a price is only kept while
  // the building is on offer (a saved game knows the offer by it).
  isForSale = false;
  Price = 0;
  if (rival) {
    // Stored and saved, never counted down: the map picks the offers.
    DrawDelayRangeSaleTimer();
    // A rival's building stays off the market for the delay just drawn.
    if (TheMap) TheMap->Broadcast(&MapListener::OnBuildingSoldToRival, this);
  } else if (TheMap) {
    TheMap->NoteIncomeBuilding(this);
    TheMap->Broadcast(&MapListener::OnBuildingBought, this);
  }
  // OnOwnerChanged, totals and menu run for either direction.
  OnOwnerChanged();
  RecomputeTotals();
  RefreshMenu();
}

// An unchanged state returns early, so no repeated broken or repaired event is broadcast.
void Building::SetBroken(bool broken) {
  if (broken == IsBroken) return;
  IsBroken = broken;
  if (TheMap) TheMap->Broadcast(broken ? &MapListener::OnBuildingBroken : &MapListener::OnBuildingRepaired, this);
  RecomputeTotals();
}

// A price of 0 means the market value; a 20 percent discount on 1000 gives RoundPrice(800). fixed
// is stored before either branch, and in UpdateSale it keeps a rival's offer from expiring.
void Building::SetDisplayedForSale(bool show, int price, int discountPercent, bool fixed) {
  if (price == 0) price = GetMarketValue();
  if (discountPercent > 0)
    price = RoundPrice(static_cast<int>((1.0 - discountPercent / 100.0) * static_cast<double>(price)));
  SaleFixedFlag = fixed;
  if (show) {
    // Always passes 100 percent, so the offer lasts the normal time.
    PutUpForSale(price, 100);
  } else {
    isForSale = false;
    SaleTimer = 0;
    Price = 0;
    RecomputeTotals();
    RefreshMenu();
  }
}

// The sale delay is redrawn whether the flag goes on or off.
void Building::SetUnmarketable(bool on) {
  IsUnmarketable = on;
  if (on) {
    isForSale = false;
    Price = 0;
  }
  DrawDelayRangeSaleTimer();
  RecomputeTotals();
  RefreshMenu();
}

void Building::SetUndemolishable(bool on) { IsUndemolishable = on; }

// Turning the flag off does not hide a cloud that is already shown.
void Building::SetInfoFixedVisible(bool on) {
  IsInfoFixedVisible = on;
  if (on) ShowInfo();
}

// ---- values

bool Building::IsOperational() const { return !IsPreview && JobRequired != JOB_Construct; }

// The level's value times the market ratio, rounded: a value of 1000 with a ratio of 0.8 gives
// RoundPrice(800).
int Building::GetMarketValue() const {
  if (!LevelBalance) return 0;
  return RoundPrice(static_cast<int>(LevelBalance->Value * static_cast<double>(Rules().MarketToConstructionValueRatio)));
}

// At the top level there is no next value, so the current market value is returned.
int Building::GetUpgradedMarketValue() const {
  if (!NextLevelBalance) return GetMarketValue();
  return RoundPrice(
      static_cast<int>(NextLevelBalance->Value * static_cast<double>(Rules().MarketToConstructionValueRatio)));
}

// A preview or a building under construction gives no happiness.
int Building::GetHappiness() const { return IsOperational() && LevelBalance ? LevelBalance->Happiness : 0; }

// A negative level falls back to the level-0 picture.
Bitmap* Building::GetImage() const {
  if (!TheMap || !TheMap->Art) return nullptr;
  return TheMap->Art->GetBuildingImage(Kind, Level < 0 ? 0 : Level, TheMap->DecorSetting);
}

// Rows come in a fixed order: hints, income, upgraded income, population, appearance, then job
// progress. The for-sale row appears only when there is no job.
void Building::GetInfo(BuildingInfoRows& rows) const {
  auto add = [&rows](const char* key, int value, bool hasValue, float progress = -1) {
    BuildingInfoRow row;
    row.TextKey = key;
    row.Value = value;
    row.HasValue = hasValue;
    row.Progress = progress;
    rows.Add(row);
  };
  // The repair hint is dropped once a repair job is under way, since the repair progress row then
  // shows instead.
  if (!IsRival && IsBroken && JobRequired != JOB_Repair) add("Hud.Info.Hint.RepairRequired", 0, false);
  if (!IsRival && !IsPreview && Square && NeedsRoad && !IsConnected) add("Hud.Info.Hint.RoadRequired", 0, false);
  if (IsOperational()) {
    if (GetIncome() > 0 || GetPotentialIncome() > 0) add("Hud.Info.Income", GetIncome(), true);
  } else if (GetPotentialIncome() > 0) {
    add("Hud.Info.PotentialIncome", GetPotentialIncome(), true);
  }
  if (NextLevelBalance && GetUpgradedIncome() > 0) add("Hud.Info.UpgradedIncome", GetUpgradedIncome(), true);
  if (GetPotentialPopulation() > 0) add("Hud.Info.Population", GetPopulation(), true);
  if (LevelBalance && LevelBalance->Happiness > 0) add("Hud.Info.AppearanceBonus", LevelBalance->Happiness, true);
  switch (JobRequired) {
    case JOB_Construct: add("Hud.Progress.Construct", 0, false, JobProgress); break;
    case JOB_Repair: add("Hud.Progress.Repair", 0, false, JobProgress); break;
    case JOB_Upgrade: add("Hud.Progress.Upgrade", 0, false, JobProgress); break;
    case JOB_Demolish: add("Hud.Progress.Demolish", 0, false, JobProgress); break;
    case JOB_None:
      if (isForSale) add("Hud.Progress.ForSale", Price, true);
      break;
  }
}

// ---- just-constructed marker

void Building::ResetJustConstructedMarker() {
  NewTimer = 0;
  IsNewShown = false;
}

// The marker counts down only while the building works, so construction time does not use it up;
// reaching zero clears both fields.
void Building::UpdateJustConstructedMarker(float dt) {
  if (NewTimer <= 0 || !IsOperational()) return;
  IsNewShown = true;
  NewTimer -= dt;
  if (NewTimer <= 0) ResetJustConstructedMarker();
}

// ---- saved games and level files

void Building::WriteSave(BuildingSaveRecord& record) const {
  // A building without a square is saved at (0,0). isForSale is not written, because ReadSave
  // rebuilds it from Price.
  record.Id = Id;
  record.Level = Level;
  record.SquareX = Square ? Square->X : 0;
  record.SquareY = Square ? Square->Y : 0;
  record.JobRequired = JobRequired;
  record.SaleTimer = SaleTimer;
  record.Price = Price;
  record.StayOfferedForSaleFixedDuration = StayOfferedForSaleFixedDuration;
  record.IsPreview = IsPreview;
  record.IsBroken = IsBroken;
  record.WasBought = WasBought;
  record.IsRival = IsRival;
  record.IsUnmarketable = IsUnmarketable;
  record.IsUndemolishable = IsUndemolishable;
}

void Building::ReadSave(const BuildingSaveRecord& record) {
  Id = record.Id;
  SaleTimer = record.SaleTimer;
  Price = record.Price;
  // A building is on offer exactly while it has a price.
  isForSale = Price > 0;
  StayOfferedForSaleFixedDuration = record.StayOfferedForSaleFixedDuration;
  IsPreview = record.IsPreview;
  IsBroken = record.IsBroken;
  WasBought = record.WasBought;
  IsRival = record.IsRival;
  // IsRival is set just before this call because UpdateInputMask reads it.
  UpdateInputMask();
  IsUnmarketable = record.IsUnmarketable;
  IsUndemolishable = record.IsUndemolishable;
}

// Flags are set before SetLevel so that its totals see the owner and sale state. SetBroken comes
// last and broadcasts only when the level marks the building as broken.
void Building::LoadFromLevel(const LevelBuilding& level) {
  Id = level.Id;
  CustomTitle = level.CustomTitle;
  // A level's rivals own their buildings from the start: no ownership event.
  IsRival = level.IsRival;
  UpdateInputMask();
  if (IsRival) DrawDelayRangeSaleTimer();
  IsUnmarketable = level.IsUnmarketable;
  IsUndemolishable = level.IsUndemolishable;
  // A negative priority is clamped to 0.
  SalePriority = level.SalePriority > 0 ? level.SalePriority : 0;
  SetLevel(level.Upgrade);
  SetBroken(level.IsBroken);
}

// ---- update and drawing

void Building::OnUpdate(float dt) {
  // A preview only runs its info cloud: no work, sale or marker.
  if (IsPreview) {
    UpdateInfoCloud(dt);
    return;
  }
  UpdateWork(dt);
  // A finished demolition has taken the building off the map.
  if (IsDemolished || GetParent() != TheMap) return;
  UpdateSale(dt);
  UpdateJustConstructedMarker(dt);
  UpdateInfoCloud(dt);
}

// ---- mouse

void Building::OnMouseEnter() { IsMouseOver = true; }

// A selected building keeps its cloud when the mouse leaves it; the selection handles hiding.
void Building::OnMouseLeave() {
  IsMouseOver = false;
  if (!IsSelected()) {
    HoverTimer = 0;
    if (!IsInfoFixedVisible) HideInfo();
  }
}

void Building::OnMouseDown(float x, float y, int button) {
  // Only button 1 selects, and only while no map tool is active and the building is not a preview.
  if (button != 1 || IsPreview || !TheMap || TheMap->GetTool() != MAPTOOL_None) return;
  if (!IsSelected()) Select();
}

void Building::UpdateInfoCloud(float dt) {
  if (!TheMap) return;
  if (IsPreview) {
    // A commercial building's preview shows what it would earn there.
    if (IsCommercialKind(Kind) && Square) {
      OperationalTime += dt;
      if (OperationalTime >= 0.45f) ShowInfo();
    }
    return;
  }
  bool over = IsMouseOver || IsMenuHovered;
  // While selected, hovering keeps the hide timer at zero; away from the building the timer counts
  // to the hide delay. Unselected, hovering counts to the show delay.
  if (IsSelected()) {
    if (over) {
      HoverTimer = 0;
      ShowInfo();
    } else if (IsInfoShown && !IsInfoFixedVisible) {
      HoverTimer += dt;
      if (HoverTimer >= Rules().BuildingInfoHideDelay) HideInfo();
    }
  } else if (over) {
    HoverTimer += dt;
    if (HoverTimer >= Rules().BuildingInfoShowDelay) ShowInfo();
  }
}

void Building::ShowInfo() {
  // Does nothing when clouds are disabled or already shown, so the event goes out once per
  // showing.
  if (!TheMap || !TheMap->BuildingsInfoEnabled || IsInfoShown) return;
  IsInfoShown = true;
  TheMap->GetPresenter().ShowInfoCloud(this, true);
  TheMap->Broadcast(&MapListener::OnBuildingInfoShown, this);
}

void Building::HideInfo() {
  if (!IsInfoShown) return;
  IsInfoShown = false;
  HoverTimer = 0;
  if (TheMap) TheMap->GetPresenter().ShowInfoCloud(this, false);
}

// ---- selection and menu

void Building::Select() {
  // The previous selection is cleared first. SelectedBuilding is set before BuildMenu and the
  // broadcast, since IsSelected and the menu read it.
  if (!TheMap || IsSelected()) return;
  if (TheMap->SelectedBuilding) TheMap->SelectedBuilding->Unselect();
  TESSEL_ASSERT_AT(TheMap->SelectedBuilding == NULL, __FILE__, __LINE__);
  TheMap->SelectedBuilding = this;
  ShowInfo();
  TheMap->GetPresenter().PlaySound(TownSounds::Select);
  BuildMenu();
  TheMap->Broadcast(&MapListener::OnBuildingSelected, this);
}

void Building::Unselect() {
  // Fixed-visible info survives unselection; the map's selection is cleared only if it still
  // points here.
  if (SellDialogOpen) CloseSaleDialog();
  if (!IsInfoFixedVisible) HideInfo();
  RemoveMenu();
  if (IsSelected()) TheMap->SelectedBuilding = nullptr;
}

void Building::BuildMenu() {
  MenuButtons.Clear();
  auto add = [this](int id, const char* caption, bool enabled, bool hasPrice = false, int price = 0) {
    BuildingMenuButton button;
    button.Id = id;
    button.CaptionKey = caption;
    button.IsEnabled = enabled;
    button.HasPrice = hasPrice;
    button.Price = price;
    MenuButtons.Add(button);
  };
  // Exactly one branch applies: a rival offers Buy; a job offers Cancel; an offer offers Cancel;
  // otherwise the kind's own buttons and Sell.
  if (IsRival) {
    // The price line only while there is a price to pay.
    add(MENU_Buy, "Hud.BuildingMenu.Buy", CanBuy(), isForSale, RoundPrice(Price));
  } else if (HasJob()) {
    // A job the building does itself (a workshop's repair) cannot be called off.
    if (!jobDoSelf) add(MENU_Cancel, "Hud.BuildingMenu.Cancel", true);
  } else if (isForSale) {
    add(MENU_Cancel, "Hud.BuildingMenu.Cancel", true);
  } else {
    FillMenu(MenuButtons);
    if (RivalMayOffer && TheMap && TheMap->BuildingsCanBeSelled && !IsUnmarketable)
      add(MENU_Sell, "Hud.BuildingMenu.Sell", CanSell());
  }
  MenuShown = true;
  if (TheMap) TheMap->GetPresenter().MenuChanged(this);
}

void Building::RefreshMenu() {
  if (MenuShown) BuildMenu();
}

void Building::RemoveMenu() {
  if (!MenuShown) return;
  MenuButtons.Clear();
  MenuShown = false;
  IsMenuHovered = false;
  if (TheMap) TheMap->GetPresenter().MenuChanged(this);
}

const BuildingMenuButton* Building::FindMenuButton(int id) const {
  for (const BuildingMenuButton& button : MenuButtons)
    if (button.Id == id) return &button;
  return nullptr;
}

void Building::PressMenuButton(int id) {
  const BuildingMenuButton* button = FindMenuButton(id);
  if (!button) return;
  // A disabled button still reacts, with a hint; an id with no button does nothing.
  if (button->IsEnabled)
    OnMenuButton(id);
  else
    OnDisabledMenuButton(id);
}

void Building::OnMenuButton(int id) {
  switch (id) {
    case MENU_Cancel: Cancel(); break;
    case MENU_Buy: Buy(); break;
    case MENU_Sell: OpenSaleDialog(); break;
    default: break;
  }
}

void Building::OnDisabledMenuButton(int id) {
  if (id != MENU_Buy || !TheMap) return;
  // A rival's building between offers is not the player's money's fault.
  if (!isForSale)
    TheMap->GetPresenter().ShowHint("AssistantHint.NotForSale");
  else
    TheMap->GetPresenter().ShowHint(IsHouseKind(Kind) ? "AssistantHint.NoMoneyToBuyHouse"
                                                      : "AssistantHint.NoMoneyToBuyBuilding");
}

// ---- ownership and sale

bool Building::CanBuy() const {
  // The balance is widened to 64 bits before the price is taken off; a purchase that leaves
  // exactly zero is allowed.
  return IsRival && isForSale && TheMap && static_cast<int64_t>(TheMap->BankAccount) - Price >= 0;
}

bool Building::CanSell() const {
  return TheMap && TheMap->BuildingsCanBeSelled && !IsUnmarketable && !IsRival && !IsBroken && !HasJob();
}

void Building::Buy() {
  TESSEL_ASSERT(CanBuy());
  // The price is paid before SetRival, which sets Price to 0.
  TheMap->TransferMoney(-Price);
  WasBought = true;
  SetRival(false);
  TheMap->GetPresenter().PlaySound(TownSounds::Coin);
}

int Building::GetSalePrice(int percent) const {
  // 64-bit product: a value of 1000 at 120 percent gives RoundPrice(1200).
  return RoundPrice(static_cast<int>(static_cast<int64_t>(GetMarketValue()) * percent / 100));
}

void Building::OpenSaleDialog() {
  TESSEL_ASSERT(CanSell());
  SellDialogOpen = true;
  TheMap->GetPresenter().OpenSaleDialog(this);
  TheMap->Broadcast(&MapListener::OnSellDialogOpened, this);
}

void Building::CloseSaleDialog() {
  if (!SellDialogOpen) return;
  SellDialogOpen = false;
  if (TheMap) TheMap->GetPresenter().CloseSaleDialog(this);
}

void Building::PutUpForSale(int price, int percentsOfOriginalPrice) {
  // 50 to 150 percent maps linearly onto Min, Norm and Max: 75 gives Min + (Norm - Min) / 2, and
  // 125 gives Norm + (Max - Norm) / 2. A fixed duration overrides this.
  TESSEL_ASSERT(percentsOfOriginalPrice >= 50);
  TESSEL_ASSERT(percentsOfOriginalPrice <= 150);
  Price = price;
  isForSale = true;
  const Corvanta::Balance& rules = Rules();
  float duration;
  if (StayOfferedForSaleFixedDuration > 0)
    duration = StayOfferedForSaleFixedDuration;
  else if (percentsOfOriginalPrice > 100)
    duration = rules.BuildingAuctionTimeNorm + (rules.BuildingAuctionTimeMax - rules.BuildingAuctionTimeNorm) *
                                                   static_cast<float>(percentsOfOriginalPrice - 100) / 50;
  else
    duration = rules.BuildingAuctionTimeMin + (rules.BuildingAuctionTimeNorm - rules.BuildingAuctionTimeMin) *
                                                  static_cast<float>(percentsOfOriginalPrice - 50) / 50;
  // Scaled by a factor between 0.75 and 1.25 when RandUnit lies in 0..1.
  SaleTimer = duration * (1 + 0.25f * (2 * RandUnit() - 1));
  if (TheMap) TheMap->GetPresenter().PlaySound(TownSounds::ForSale);
  RecomputeTotals();
  RefreshMenu();
  if (TheMap) TheMap->Broadcast(&MapListener::OnBuildingPutUpForSale, this);
}

void Building::UpdateSale(float dt) {
  // An owned building on offer sells to the rival when its timer runs out; a rival's offer lapses
  // instead, unless it is fixed or unmarketable, and a new delay is drawn.
  if (!isForSale) return;
  if (!IsRival) {
    SaleTimer -= dt;
    if (SaleTimer >= 0) return;
    // The price is copied because SetRival clears Price.
    int price = Price;
    TheMap->TransferMoney(price);
    TheMap->GetPresenter().ShowMoneyPopup(this, price);
    TheMap->GetPresenter().PlaySound(TownSounds::Coin);
    SetRival(true);
  } else if (RivalMayOffer && !IsUnmarketable && !SaleFixedFlag) {
    SaleTimer -= dt;
    if (SaleTimer >= 0) return;
    isForSale = false;
    Price = 0;
    DrawDelayRangeSaleTimer();
    RecomputeTotals();
    RefreshMenu();
  }
}

// ---- road route to the office

bool Building::IsOnRoute(const MapSquare* square) const {
  // The route's first and last entries are skipped, so only its inner squares count.
  for (int i = 1; i + 1 < RoadRoute.GetSize(); ++i)
    if (RoadRoute[i] == square) return true;
  return false;
}

void Building::UpdateRoadConnection() {
  if (!TheMap || !Square || IsPreview || !NeedsRoad || Kind == BDK_Office) return;
  // A known route whose inner squares are all still road is kept without searching again.
  if (IsConnected && RoadRoute.GetSize() > 2) {
    bool stillValid = true;
    for (int i = 1; i + 1 < RoadRoute.GetSize() && stillValid; ++i) stillValid = RoadRoute[i]->IsRoad;
    if (stillValid) return;
  }
  Office* office = TheMap->TheOffice;
  if (office && office->Square) {
    // With no office on a square, IsConnected keeps its old value, but the cloud below is
    // refreshed anyway.
    IsConnected = TheMap->FindRoute(office, this, RoadRoute);
    if (IsConnected) TheMap->Broadcast(&MapListener::OnBuildingConnected, this);
  }
  TheMap->GetPresenter().RefreshInfoCloud(this);
}

void Building::OnRoadAdded(MapSquare* square) {
  // Only an unconnected building that needs a road reacts; vans waiting for it are sent once it
  // joins the network.
  if (!NeedsRoad || IsConnected) return;
  UpdateRoadConnection();
  if (IsWaitingForVans()) TheMap->DispatchVans();
}

void Building::OnRoadRemoved(MapSquare* square) {
  if (!square || !IsOnRoute(square)) return;
  // Clearing IsConnected first makes UpdateRoadConnection skip the kept-route shortcut and search
  // again.
  IsConnected = false;
  UpdateRoadConnection();
}

void Building::OnBuildingPlaced(Building* building) {
  // Only placing this building or the office can change its route, so other placements are
  // ignored.
  if (building == this || (TheMap && building == TheMap->TheOffice)) UpdateRoadConnection();
}

}  // namespace Corvanta
