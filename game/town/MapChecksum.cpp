// Map: a digest of the simulation's state, to tell whether two runs went
// the same way (replays, bots, the determinism tests). It covers everything
// the simulation keeps and decides: squares, buildings with their timers,
// vans, cars and pedestrians, goals, money, the clock and the switches.
// What is only shown (fades of indicators, animation clocks) stays out, so
// that a drawn run and a headless one compare equal.
//
// What each kind of entity adds is written here, in one place, so that the
// list of what the checksum covers can be read as a whole.

#include "game/town/Commercial.h"
#include "game/town/ConstructionVan.h"
#include "game/town/Dealership.h"
#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "game/town/Office.h"
#include "game/town/SaveStream.h"
#include "game/town/SpecialToConstruct.h"
#include "game/town/StateDigest.h"
#include "game/town/Workshop.h"
#include "game/town/WorkshopVan.h"

namespace Corvanta {

void StateDigest::AddSquare(const MapSquare* square) {
  Add(square ? square->X : -1);
  Add(square ? square->Y : -1);
}

namespace {

void AddAbility(StateDigest& digest, const SpecialAbility& ability) {
  digest.Add(ability.RoundsLeft);
  digest.Add(ability.AbilityTimer);
  digest.Add(ability.AbilityShowing);
  digest.Add(ability.IsReady);
}

void AddRoute(StateDigest& digest, const SquareRoute& route) {
  digest.Add(route.GetSize());
  for (const MapSquare* square : route) digest.AddSquare(square);
}

}  // namespace

// ---- buildings

void Building::DigestState(StateDigest& digest) const {
  digest.Add(static_cast<int>(Kind));
  digest.AddSquare(Square);
  digest.Add(Level);
  digest.Add(static_cast<int>(JobRequired));
  digest.Add(JobProgress);
  digest.Add(jobDoSelf);
  digest.Add(JobCost);
  digest.Add(static_cast<int>(VansAssigned.size()));
  digest.Add(IsPreview);
  digest.Add(IsRival);
  digest.Add(IsBroken);
  digest.Add(WasBought);
  digest.Add(IsUnmarketable);
  digest.Add(IsUndemolishable);
  digest.Add(isForSale);
  digest.Add(SaleFixedFlag);
  digest.Add(SaleTimer);
  digest.Add(Price);
  digest.Add(IsConnected);
  AddRoute(digest, RoadRoute);
  digest.Add(NewTimer);
  digest.Add(IsNewShown);
  digest.Add(OfferCount);
  digest.Add(IsBeingWorked);
  digest.Add(IsBeingDemolished);
}

void House::DigestState(StateDigest& digest) const {
  Building::DigestState(digest);
  digest.Add(BreakTimer);
  digest.Add(BonusActive);
  digest.Add(BonusPeriod);
  digest.Add(BonusElapsed);
  digest.Add(BonusAmount);
  digest.Add(BonusHeld);
  digest.Add(Cars.GetSize());
}

void Office::DigestState(StateDigest& digest) const {
  Building::DigestState(digest);
  digest.Add(Vans.GetSize());
  digest.Add(SpeedUpActive);
  digest.Add(SpeedUpTimer);
  digest.Add(SpeedUpButton.IsEnabled);
  digest.Add(IsDeliveringVan);
  digest.Add(DeliveryTimer);
}

void ServiceBuilding::DigestState(StateDigest& digest) const {
  Building::DigestState(digest);
  digest.Add(RadiusOverride);
  digest.Add(Served.GetSize());
  for (const Building* building : Served) digest.AddEntity(building);
}

void Commercial::DigestState(StateDigest& digest) const {
  ServiceBuilding::DigestState(digest);
  AddAbility(digest, Ability);
  digest.Add(AnimationPhase);
}

void Dealership::DigestState(StateDigest& digest) const {
  Commercial::DigestState(digest);
  digest.Add(TaxiTimer);
  digest.Add(Taxis.GetSize());
}

void Workshop::DigestState(StateDigest& digest) const {
  ServiceBuilding::DigestState(digest);
  digest.Add(AbilityActive);
  digest.Add(AbilityTimer);
  digest.Add(AlertButton.IsEnabled);
}

void SpecialToConstruct::DigestState(StateDigest& digest) const {
  Building::DigestState(digest);
  digest.Add(IsBuilt);
  AddAbility(digest, Ability);
}

// ---- vans

void ConstructionVan::DigestState(StateDigest& digest) const {
  digest.Add(static_cast<int>(state));
  digest.AddEntity(objective);
  digest.Add(DepartureDelay);
  AddRoute(digest, path);
  digest.Add(squareIdx);
  digest.Add(NeedsNewPath);
  digest.Add(Visibility);
  digest.Add(Heading);
  digest.Add(Turn);
  digest.Add(Progress);
  digest.Add(Speed);
  digest.Add(IsVisible());
}

void WorkshopVan::DigestState(StateDigest& digest) const {
  digest.AddEntity(home.Get());
  digest.AddEntity(target.Get());
  digest.Add(Leaving);
  digest.Add(FastFade);
  digest.Add(WaitTimer);
  AddRoute(digest, pathSquares);
  digest.Add(pathSquareIdx);
  digest.Add(Heading);
  digest.Add(Turn);
  digest.Add(Progress);
  digest.Add(Speed);
  digest.Add(Visibility);
  digest.Add(IsVisible());
}

// ---- the map

uint64_t Map::ComputeChecksum() const {
  StateDigest digest;
  for (int i = 0; i < Buildings.GetSize(); ++i) digest.Order.emplace(Buildings[i], i);
  digest.Add(Columns);
  digest.Add(Rows);
  for (const MapSquare& square : Squares) {
    digest.Add(square.IsRoad);
    digest.Add(square.IsForbidden);
    digest.Add(square.IsPremium);
    digest.Add(square.CanBuild);
    digest.Add(square.CanRoad);
    digest.Add(square.RoadMask);
    if (square.Entity)
      digest.AddEntity(square.Entity);
    else
      digest.Add(-2);
  }
  digest.Add(Buildings.GetSize());
  for (const Building* building : Buildings) building->DigestState(digest);
  // Everything else on the map (vans, decorations) in the order the map
  // keeps them: by draw order, ties in the order they came; then the cars
  // and pedestrians in the order they came.
  int others = 0;
  for (const Tessel::Widget* child = GetFirstChild(); child; child = child->GetNextSibling()) {
    const auto* entity = static_cast<const MapEntity*>(child);
    if (digest.Order.count(entity)) continue;
    ++others;
    entity->DigestState(digest);
  }
  digest.Add(others);
  digest.Add(TrafficEntities.GetSize());
  for (const MapEntity* entity : TrafficEntities) entity->DigestState(digest);
  digest.Add(Pedestrians.GetSize());
  for (const Building* building : JobQueue) digest.AddEntity(building);
  // Goals by their saved records: the kinds' own counters too.
  digest.Add(Goals.GetSize());
  for (const MapGoal* goal : Goals) {
    digest.Add(goal->IsMet);
    digest.Add(goal->IsInactive);
    digest.Add(goal->IsInvisible);
    if (goal->KindId == GOAL_Unknown) continue;
    SaveWriter record;
    goal->Save(record);
    digest.Add(std::string_view(record.Bytes));
  }
  for (const std::unique_ptr<MapSwitch>& named : Switches) {
    digest.Add(std::string_view(named->Name.CStr()));
    digest.Add(named->Value);
  }
  digest.Add(BankAccount);
  digest.Add(WorkCount);
  digest.Add(DemolishCount);
  digest.Add(TotalIncome);
  digest.Add(TotalPotentialIncome);
  digest.Add(Population);
  digest.Add(PotentialPopulation);
  digest.Add(Appearance);
  digest.Add(GameTime);
  digest.Add(PayDayProgress);
  digest.Add(Day);
  digest.Add(LastPayDayIncome);
  digest.Add(NextRivalOfferTime);
  digest.Add(HasIncomeBuilding);
  digest.Add(IsWon);
  digest.Add(VictoryHandled);
  digest.Add(IsPlayingOvertime);
  digest.Add(WinBankAccount);
  digest.Add(StartDelayActive);
  digest.Add(StartDelayTimer);
  digest.Add(NextAmbientTime);
  digest.Add(pauseGameCount);
  digest.Add(pauseScriptCount);
  digest.Add(BuildingsInfoEnabled);
  digest.Add(IncomeCollectionEnabled);
  digest.Add(RivalsBeforeSellTimerSpeed);
  digest.Add(BuildingsCanBeSelled);
  digest.Add(CanCancelRepair);
  digest.Add(CanCancelSale);
  digest.Add(BuildingsCanGetBroken);
  digest.Add(HousesGenerateBonuses);
  digest.Add(MaxBuildingUpgradeLevel);
  digest.Add(OfficeUpgrades);
  return digest.Hash;
}

}  // namespace Corvanta
