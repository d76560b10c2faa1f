/*
 * Runs the landmarks that a level places unbuilt. CanConstruct gates the Construct menu button on
 * money and vans. OnMenuButton pays the price and starts the construction job. OnJobFinished marks
 * the landmark built, resets its ability and, for a bridge, lays the deck and road. Once built,
 * the stadium and airport earn from the whole town's population, and OnUpdate drives their ability
 * with that income. The menu is refreshed whenever money, vans or the build state change.
 */
#include "game/town/SpecialToConstruct.h"

#include "game/town/BridgeDeck.h"
#include "game/town/TownArt.h"
#include "game/town/InfoRows.h"
#include "game/town/Map.h"
#include "game/town/MapPresenter.h"
#include "game/town/Office.h"
#include "tessel/Exception.h"

using namespace Tessel;

// Assertions that name NULL use TESSEL_ASSERT_AT directly: passed on through
// TESSEL_ASSERT the word would reach the text already expanded.

namespace Corvanta {

TESSEL_IMPLEMENT_CLASS(SpecialToConstruct, SpecialBuilding);

// A default-made instance is a bridge.
SpecialToConstruct::SpecialToConstruct() : SpecialToConstruct(BDK_Bridge) {}

SpecialToConstruct::SpecialToConstruct(BuildingKind kind) : SpecialBuilding(kind) {}

// Until built, it never counts as working, whatever the base class says.
bool SpecialToConstruct::IsOperational() const { return IsBuilt && Building::IsOperational(); }

bool SpecialToConstruct::CanConstruct() const {
  // Also false while any job runs, so a second order cannot be placed during construction.
  if (IsBuilt || HasJob() || IsRival || !TheMap || !TheMap->TheOffice) return false;
  // Every van of the company counts, out on a job or not.
  return TheMap->BankAccount >= Balance->Levels[0].Value &&
         TheMap->TheOffice->GetVanCount() >= Balance->ConstructionVansCount;
}

// ---- people and money

int SpecialToConstruct::GetTownPopulation(bool potential) const {
  // Summed afresh, not the map's total: that is being recomputed while the
  // map asks this building for its income.
  int population = 0;
  if (TheMap)
    for (const Building* building : TheMap->Buildings)
      population += potential ? building->GetPotentialPopulation() : building->GetPopulation();
  return population;
}

// People count only once it is constructed, while the potential count ignores construction.
int SpecialToConstruct::GetPopulation() const { return IsConstructed() && LevelBalance ? LevelBalance->Population : 0; }

int SpecialToConstruct::GetPotentialPopulation() const { return LevelBalance ? LevelBalance->Population : 0; }

int SpecialToConstruct::GetIncome() const {
  // A rival's landmark pays its owner, not the player.
  if (!HasAbility() || !IsConstructed() || IsRival || !LevelBalance) return 0;
  // Example: a town population of 1200 and IncomePerVisitor of 2 give 2400.
  return GetTownPopulation(false) * LevelBalance->IncomePerVisitor;
}

int SpecialToConstruct::GetPotentialIncome() const {
  if (!HasAbility() || !LevelBalance) return 0;
  // Potential income ignores construction and rival ownership, and sums potential populations.
  return GetTownPopulation(true) * LevelBalance->IncomePerVisitor;
}

void SpecialToConstruct::GetInfo(BuildingInfoRows& rows) const {
  SpecialBuilding::GetInfo(rows);
  auto add = [&rows](const char* key, int value) { AddInfoRow(rows, key, value); };
  if (!IsBuilt) {
    add("Hud.Info.ConstructionCost", Balance->Levels[0].Value);
    add("Hud.Info.RequiresVans", Balance->ConstructionVansCount);
  }
  // Before construction, attendance shows what the town could house; after, the people it has.
  if (HasAbility()) add("Hud.Info.Attendance", GetTownPopulation(!IsConstructed()));
}

// ---- the menu

void SpecialToConstruct::FillMenu(BuildingMenuButtons& buttons) {
  BuildingMenuButton button;
  if (!IsBuilt) {
    button.Id = MENU_Construct;
    button.CaptionKey = "Hud.BuildingMenu.Construct";
    // The button stays in the menu while disabled, so a click reaches OnDisabledMenuButton and a
    // hint.
    button.IsEnabled = CanConstruct();
    buttons.Add(button);
  } else if (HasAbility()) {
    // The caption is the stadium's for a stadium and the airport's for every other ability kind.
    Ability.FillButton(*this, Kind == BDK_Stadium ? "Hud.StadiumMenu.HoldMatch" : "Hud.AirportMenu.CommercialFlight",
                       button);
    buttons.Add(button);
  }
}

void SpecialToConstruct::OnMenuButton(int id) {
  if (id == MENU_Construct) {
    TESSEL_ASSERT(CanConstruct());
    // Money is taken before the job starts. After StartJob, HasJob makes CanConstruct false, and
    // RefreshMenu then shows the button disabled.
    TheMap->TransferMoney(-Balance->Levels[0].Value);
    StartJob(JOB_Construct, false);
    TheMap->Broadcast(&MapListener::OnSpecialConstructionOrdered, static_cast<Building*>(this));
    RefreshMenu();
  } else if (id == MENU_SpecialAbility) {
    TESSEL_ASSERT(IsConstructed());
    const BuildingMenuButton* btnSpecialAbility = FindMenuButton(MENU_SpecialAbility);
    TESSEL_ASSERT_AT(btnSpecialAbility != NULL, __FILE__, __LINE__);
    // Asserts that the landmark is constructed and that the ability button is in the menu before
    // starting the ability.
    Ability.Start(*this, nullptr);
  } else {
    SpecialBuilding::OnMenuButton(id);
  }
}

void SpecialToConstruct::OnDisabledMenuButton(int id) {
  if (!TheMap) return;
  MapPresenter& presenter = TheMap->GetPresenter();
  if (id == MENU_Construct)
    presenter.ShowHint(TheMap->BankAccount < Balance->Levels[0].Value ? "AssistantHint.NoMoneyToConstructBuilding"
                                                                       : "AssistantHint.NoVansToConstructBuilding");
  else if (id == MENU_SpecialAbility)
    presenter.ShowHint("AssistantHint.WaitRechargingAbility");
  else
    SpecialBuilding::OnDisabledMenuButton(id);
}

// The construct button follows the money and the vans.
void SpecialToConstruct::OnMoneyChanged() {
  if (!IsBuilt) RefreshMenu();
}

void SpecialToConstruct::OnVanDelivered(Office* office) {
  // A delivered van can change the van count that CanConstruct checks.
  if (!IsBuilt) RefreshMenu();
}

// ---- running

void SpecialToConstruct::OnUpdate(float dt) {
  // The ability runs only on an own, constructed landmark that is not for sale, and it is given
  // the current income.
  if (HasAbility() && IsConstructed() && !IsRival && !isForSale && TheMap && LevelBalance)
    Ability.Update(*this, dt, GetIncome());
  SpecialBuilding::OnUpdate(dt);
}

void SpecialToConstruct::PutUpForSale(int price, int percentsOfOriginalPrice) {
  SpecialBuilding::PutUpForSale(price, percentsOfOriginalPrice);
  // A sale or an owner change restarts the ability from its reset state.
  Ability.Reset(*this);
}

void SpecialToConstruct::OnOwnerChanged() { Ability.Reset(*this); }

void SpecialToConstruct::OnJobFinished(JobKind job) {
  if (job != JOB_Construct) return;
  IsBuilt = true;
  // A built landmark no longer asks for a road connection.
  NeedsRoad = false;
  Ability.Reset(*this);
  if (Kind == BDK_Bridge) OpenBridge();
  RefreshMenu();
}

void SpecialToConstruct::OpenBridge() {
  if (!TheMap || !Square) return;
  if (!Deck) {
    // The deck is created once, so opening the bridge again adds no second deck.
    Deck = new BridgeDeck(*this);
    if (TheMap->Art) Deck->Image = TheMap->Art->BridgeFront;
    TheMap->AddEntity(Deck);
  }
  // A bridge built where the road already runs keeps the road as it is.
  if (Square->IsRoad) return;
  for (int i = 0; i < Width; ++i)
    if (MapSquare* square = TheMap->GetSquare(Square->X + i, Square->Y)) TheMap->SetRoad(square, true);
}

void SpecialToConstruct::OnRemovedFromMap() {
  // The deck goes with its bridge.
  if (Deck && TheMap) TheMap->RemoveEntity(Deck);
  // The pointer is cleared even without a map, so a later call does nothing with the deck.
  Deck = nullptr;
  SpecialBuilding::OnRemovedFromMap();
}

}  // namespace Corvanta
