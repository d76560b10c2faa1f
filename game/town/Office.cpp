/*
 * Keeps a pool of construction vans, sends free ones to buildings waiting in the map's job queue,
 * sells new vans that arrive after a delivery time, and runs a timed speed-up ability with a
 * cooldown. Dispatch always goes through ProcessWorkersTasks, whose hold counter turns a request
 * made during a round into one more round once the outermost hold ends. Repairs are served before
 * other jobs, and each job takes the nearest free vans that can reach it. The per-frame update,
 * the menu buttons and the saved-game record all read and write the same delivery and speed-up
 * fields.
 */
#include "game/town/Office.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "game/rules/Balance.h"
#include "game/town/ConstructionVan.h"
#include "game/town/InfoRows.h"
#include "game/town/Map.h"
#include "game/town/MapPresenter.h"
#include "game/town/TownArt.h"
#include "tessel/Exception.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

// Assertions that name NULL use TESSEL_ASSERT_AT directly: passed on through
// TESSEL_ASSERT the word would reach the text already expanded.

namespace Corvanta {

namespace {

const Balance& Rules() { return Balance::Current(); }

}  // namespace

// The timer starts just under the cooldown, so while the speed-up button is not enabled, the first
// update of at least 0.01 s makes the ability ready.
Office::Office() : Building(BDK_Office), SpeedUpTimer(Rules().OfficeSpeedUpCooldown - 0.01f) {}

// Deletes from the back; the loop ends only because each deletion shrinks Vans.
Office::~Office() {
  // A van leaves the pool as it is deleted.
  while (!Vans.IsEmpty()) delete Vans[Vans.GetSize() - 1];
}

// ---- the van pool

void Office::AddVans(int count) {
  WidgetContainer* Parent = GetParent();
  TESSEL_ASSERT_AT(Parent != NULL, __FILE__, __LINE__);
  // Each van joins both the map and the pool. The queue is then dispatched at once so that the new
  // vans take waiting jobs, and the menu shows the new counts.
  for (int i = 0; i < count; ++i) {
    auto* van = new ConstructionVan(this);
    TheMap->AddEntity(van);
    Vans.Add(van);
  }
  ProcessWorkersTasks();
  RefreshMenu();
}

void Office::ForgetVan(ConstructionVan* van) {
  // A van not in the pool is ignored.
  int index = Vans.IndexOf(van);
  if (index >= 0) Vans.RemoveAt(index);
}

int Office::GetFreeVanCount() const {
  return static_cast<int>(
      std::count_if(Vans.begin(), Vans.end(), [](const ConstructionVan* van) { return van->IsFree(); }));
}

int Office::GetConstructionVanCost() const {
  int cost = Rules().ConstructionVanCost;
  // Without a map, the base price from the rules applies unchanged.
  return TheMap ? TheMap->GetUpgradeEffects().GetConstructionVanCost(cost) : cost;
}

bool Office::CanBuyVan() const {
  // False during a delivery, at MaxVans, or when the map cannot pay the cost.
  return TheMap && Vans.GetSize() < MaxVans && !IsDeliveringVan && TheMap->CanTransferMoney(-GetConstructionVanCost());
}

bool Office::HasSpeedUp() const { return TheMap && TheMap->GetUpgradeEffects().HasOfficeSpeedUp(); }

// ---- dispatch

Office::DispatchHold::DispatchHold(Office& office) : Held(office) { ++Held.DispatchHolds; }

// Only the last hold to end reruns a deferred dispatch, and never while an exception is unwinding,
// where a throw from a destructor would end the program. The flag is cleared before the rerun, so
// the rerun may set it again and be followed by another round.
Office::DispatchHold::~DispatchHold() noexcept(false) {
  if (--Held.DispatchHolds > 0 || !Held.IsDispatchPending || std::uncaught_exceptions() > 0) return;
  Held.IsDispatchPending = false;
  Held.ProcessWorkersTasks();
}

void Office::ProcessWorkersTasks() {
  try {
    // Asked again while dispatching (a van found itself home at once): the
    // queue is looked at once more when this round is over.
    if (DispatchHolds > 0) {
      IsDispatchPending = true;
      return;
    }
    {
      DispatchHold hold(*this);
      Dispatch();
    }
  }
  // Stands where the handler of the try above goes, under this function's name.
  TESSEL_TRACE("Office::ProcessWorkersTasks()")
}

void Office::Dispatch() {
  if (!TheMap) return;
  Array<Building*> repairs, others;
  // Jobs that already have vans are skipped. The rest split into repairs and others, each keeping
  // queue order.
  for (Building* bld : TheMap->JobQueue) {
    TESSEL_ASSERT_AT(bld != NULL, __FILE__, __LINE__);
    TESSEL_ASSERT(bld->JobRequired != JOB_None);
    if (!bld->VansAssigned.empty()) continue;
    (bld->JobRequired == JOB_Repair ? repairs : others).Add(bld);
  }
  if (repairs.IsEmpty() && others.IsEmpty()) return;
  std::vector<ConstructionVan*> freeVans;
  for (ConstructionVan* van : Vans)
    if (van->IsFree()) freeVans.push_back(van);
  if (freeVans.empty()) return;
  // One van per repair, in queue order. A repair that no free van can reach gets none and waits.
  for (Building* bld : repairs) {
    AssignVans(bld, 1, freeVans);
    if (freeVans.empty()) break;
  }
  for (int i = 0; i < others.GetSize() && !freeVans.empty(); ++i) {
    Building* bld = others[i];
    // For example, with 2 vans free, a construction needing 3 is passed over, and a later job
    // needing 1 still takes one.
    int needed = bld->JobRequired == JOB_Construct ? bld->Balance->ConstructionVansCount : 1;
    // A job that needs more vans than are free waits; a smaller one after
    // it may still be served.
    if (static_cast<int>(freeVans.size()) >= needed) AssignVans(bld, needed, freeVans);
  }
  RefreshMenu();
}

void Office::AssignVans(Building* building, int numVans, std::vector<ConstructionVan*>& freeVans) {
  TESSEL_ASSERT(numVans > 0);
  TESSEL_ASSERT(numVans <= (int)freeVans.size());
  struct Candidate {
    ConstructionVan* Van;
    int Distance;
  };
  std::vector<Candidate> chosen;
  // Keeps the numVans nearest reachable vans. The list fills first, then a closer van replaces the
  // farthest kept one. With numVans 2 and distances 5, 9, 3, the list holds {5, 9}, and then 3
  // replaces 9. A negative distance means the van cannot get there, and it is never chosen.
  for (ConstructionVan* van : freeVans) {
    int distance = van->GetDistanceTo(building);
    if (distance < 0) continue;
    if (static_cast<int>(chosen.size()) < numVans) {
      chosen.push_back({van, distance});
      continue;
    }
    auto farthest = std::max_element(chosen.begin(), chosen.end(), [](const Candidate& a, const Candidate& b) {
      return a.Distance < b.Distance;  // the first of equals stays the maximum
    });
    if (distance < farthest->Distance) *farthest = {van, distance};
  }
  // Nothing is assigned and freeVans stays unchanged, so the job is retried on a later dispatch.
  if (static_cast<int>(chosen.size()) < numVans) return;  // the job waits
  for (const Candidate& candidate : chosen) {
    // Taken out of freeVans so that later jobs in the same round cannot take it.
    freeVans.erase(std::find(freeVans.begin(), freeVans.end(), candidate.Van));
    candidate.Van->Goto(building);
    building->VansAssigned.push_back(candidate.Van);
  }
}

void Office::OnBuildingRemoved(MapEntity* entity) {
  Building::OnBuildingRemoved(entity);
  // The office's own vans are dealt with in OnRemovedFromMap.
  if (entity == this) return;
  // A building taken off the map with its crew still on the way (a level
  // script's removal) lets its vans go home, so none keeps a pointer to it.
  std::vector<ConstructionVan*> bound;
  for (ConstructionVan* van : Vans)
    if (van->objective == entity) bound.push_back(van);
  for (ConstructionVan* van : bound) {
    van->objective->VansAssigned.erase(van);
    van->GoHome();
  }
}

void Office::OnAddedToMap(Map* map) {
  Building::OnAddedToMap(map);
  // An owner with a profile is kept; any other owner is taken from the map's start settings.
  if (!Owner.HasProfile && map) Owner = map->StartSettings.Owner;
}

void Office::OnRemovedFromMap() {
  // The vans go with their office: no building keeps waiting for them.
  for (ConstructionVan* van : Vans) {
    // Unlinks the van from a job at another building only if that building is still in the map's
    // list.
    if (van->objective != this && TheMap && TheMap->Buildings.IndexOf(van->objective) >= 0)
      van->objective->VansAssigned.erase(van);
    van->OnRemovedFromMap();
    // The van leaves the map but stays in the pool until the destructor deletes it.
    if (TheMap) TheMap->RemoveChild(van);
    van->TheMap = nullptr;
  }
  Building::OnRemovedFromMap();
}

// ---- the owner

int Office::GetRankLook() const {
  if (!Owner.HasProfile) return 0;
  int reached = 0;
  // Counts the rank levels the recorded value has reached: 0 or 1 give look 0, 2 or 3 give 1, and
  // 4 or more give 2.
  for (uint64_t level : Rules().CompanyValueRankLevels)
    if (level <= Owner.RecordedCompanyValues) ++reached;
  return reached >= 4 ? 2 : reached >= 2 ? 1 : 0;
}

void Office::OnBuildingPlaced(Building* building) {
  Building::OnBuildingPlaced(building);
  if (building != this) return;
  if (CustomTitle.empty() && Owner.HasProfile) CustomTitle = Owner.Title;
  // The look never exceeds the building's number of upgrades.
  SetLevel(std::min(GetRankLook(), Balance->NumUpgrades));
}

void Office::Select() {
  Building::Select();
  // The hint is marked as seen only when the presenter reports that it was said, so each profile
  // gets it at most once.
  if (!HasSpeedUp() || !SpeedUpButton.IsEnabled || !Owner.HasProfile || Owner.HasSeenSpeedUpHint) return;
  if (TheMap->GetPresenter().SayOfficeSpeedUpHint()) Owner.HasSeenSpeedUpHint = true;
}

// ---- saved games

void Office::WriteOfficeSave(OfficeSaveRecord& record) const {
  record.VanCount = Vans.GetSize();
  record.SpeedUpActive = SpeedUpActive;
  record.SpeedUpTimer = SpeedUpTimer;
}

// The button starts disabled and showing progress. UpdateSpeedUp then either runs out the active
// period or counts the cooldown up to re-enable it. The vans are made anew through AddVans, which
// also dispatches.
void Office::ReadOfficeSave(const OfficeSaveRecord& record) {
  SpeedUpActive = record.SpeedUpActive;
  SpeedUpTimer = record.SpeedUpTimer;
  SpeedUpButton.IsEnabled = false;
  SpeedUpButton.IsProgressShown = true;
  if (record.VanCount > 0) AddVans(record.VanCount);
}

// ---- update

void Office::OnUpdate(float dt) {
  // Eleven frames per second, wrapping after 15.
  AnimationFrame += 11 * dt;
  if (AnimationFrame >= 15) AnimationFrame = 0;
  // Rises to 3 at 4 per second while the ability is ready, and falls at 6 per second otherwise.
  if (!HasSpeedUp())
    IndicatorFade = 0;
  else if (SpeedUpButton.IsEnabled)
    IndicatorFade = std::min(3.0f, IndicatorFade + 4 * dt);
  else
    IndicatorFade = std::max(0.0f, IndicatorFade - 6 * dt);
  UpdateDelivery(dt);
  UpdateSpeedUp(dt);
  Building::OnUpdate(dt);
}

void Office::UpdateDelivery(float dt) {
  if (!IsDeliveringVan) return;
  const float supplyTime = Rules().ConstructionVanSupplyTime;
  DeliveryTimer += dt;
  // A supply time of zero counts as complete and avoids dividing by zero.
  DeliveryProgress = supplyTime > 0 ? std::min(1.0f, DeliveryTimer / supplyTime) : 1;
  if (DeliveryTimer < supplyTime) {
    if (MenuShown)
      for (BuildingMenuButton& button : MenuButtons)
        if (button.Id == MENU_BuyVan) button.Progress = DeliveryProgress;
    return;
  }
  IsDeliveringVan = false;
  // -1 is the "no delivery" progress, the same value FillMenu shows when nothing is on the way.
  DeliveryProgress = -1;
  AddVans(1);
  TheMap->GetPresenter().PlaySound(TownSounds::VanAdded);
  RefreshMenu();
  TheMap->Broadcast(&MapListener::OnVanDelivered, this);
}

void Office::UpdateSpeedUp(float dt) {
  const Corvanta::Balance& rules = Rules();
  if (SpeedUpActive) {
    SpeedUpTimer -= dt;
    if (SpeedUpTimer < 0) {
      SpeedUpTimer = 0;
      SpeedUpActive = false;
    }
  } else if (!SpeedUpButton.IsEnabled) {
    // For example, with a cooldown of 20 s and the timer at 19.99, an update of 0.05 s brings the
    // timer to 20.04 and the ability is ready.
    if (SpeedUpTimer < rules.OfficeSpeedUpCooldown) SpeedUpTimer += dt;
    // Also with no cooldown at all: the ability is ready again at once.
    if (SpeedUpTimer >= rules.OfficeSpeedUpCooldown) {
      SpeedUpButton.IsProgressShown = false;
      SpeedUpButton.IsEnabled = true;
      RefreshMenu();
      TheMap->Broadcast(&MapListener::OnSpecialAbilityReady, this);
    }
  }
  // While active, the bar runs down from 1 as the period's remaining time falls. While cooling, it
  // shows the elapsed share: a timer of 5 in a 20 s cooldown gives 0.25.
  float span = SpeedUpActive ? rules.OfficeSpeedUpPeriod : rules.OfficeSpeedUpCooldown;
  SpeedUpButton.Progress = span > 0 ? std::clamp(SpeedUpTimer / span, 0.0f, 1.0f) : 1.0f;
  if (MenuShown)
    for (BuildingMenuButton& button : MenuButtons)
      if (button.Id == MENU_SpeedUp) button.Progress = SpeedUpButton.GetShownProgress();
}

// ---- menu

void Office::FillMenu(BuildingMenuButtons& buttons) {
  BuildingMenuButton buy;
  buy.Id = MENU_BuyVan;
  buy.CaptionKey = "Hud.BuildingMenu.BuyVan";
  buy.HasPrice = true;
  buy.Price = GetConstructionVanCost();
  buy.IsEnabled = CanBuyVan();
  // Shows the delivery bar only while a van is on its way.
  buy.Progress = IsDeliveringVan ? DeliveryProgress : -1;
  buttons.Add(buy);
  if (!HasSpeedUp()) return;
  buttons.Add(SpeedUpButton.MakeButton(MENU_SpeedUp, "Hud.BuildingMenu.Haste"));
}

void Office::OnMenuButton(int id) {
  switch (id) {
    case MENU_BuyVan: BuyVan(); break;
    case MENU_SpeedUp: UseSpeedUp(); break;
    default: Building::OnMenuButton(id); break;
  }
}

void Office::OnDisabledMenuButton(int id) {
  MapPresenter& presenter = TheMap->GetPresenter();
  switch (id) {
    case MENU_BuyVan:
      presenter.ShowHint(IsDeliveringVan ? "AssistantHint.DeliveringVan" : "AssistantHint.NoMoneyToBuyVan");
      break;
    case MENU_SpeedUp: presenter.ShowHint("AssistantHint.WaitRechargingAbility"); break;
    default: Building::OnDisabledMenuButton(id); break;
  }
}

void Office::BuyVan() {
  // One van at a time and no more than the limit, whoever presses.
  if (IsDeliveringVan || Vans.GetSize() >= MaxVans) return;
  // The price is read before the money moves, so a price that depends on money cannot change in
  // between.
  const int cost = GetConstructionVanCost();
  // The assertion's text is its expression as written.
  // clang-format off
  TESSEL_ASSERT(TheMap->CanTransferMoney( -GetConstructionVanCost() ));
  // clang-format on
  TheMap->TransferMoney(-cost);
  TheMap->Broadcast(&MapListener::OnVanBought, this);
  // With no supply time, the van arrives in this same call and no delivery state is set.
  if (Rules().ConstructionVanSupplyTime > 0) {
    DeliveryTimer = 0;
    IsDeliveringVan = true;
    DeliveryProgress = 0;
    RefreshMenu();
  } else {
    AddVans(1);
    TheMap->GetPresenter().PlaySound(TownSounds::VanAdded);
  }
}

void Office::UseSpeedUp() {
  if (!SpeedUpButton.IsEnabled) return;
  SpeedUpButton.IsEnabled = false;
  SpeedUpButton.IsProgressShown = true;
  SpeedUpButton.Progress = 1;
  // While active, the timer counts down from the full period.
  SpeedUpTimer = Rules().OfficeSpeedUpPeriod;
  SpeedUpActive = true;
  TheMap->Broadcast(&MapListener::OnSpecialAbilityUsed, this);
  TheMap->GetPresenter().PlaySound(TownSounds::Haste);
  RefreshMenu();
}

void Office::OnMoneyChanged() {
  // Whether a van can be paid for.
  RefreshMenu();
}

// ---- info

void Office::GetInfo(BuildingInfoRows& rows) const {
  Building::GetInfo(rows);
  // The player's company as its ranks count it: the values the profile's
  // levels have recorded; without a profile, this town's.
  const uint64_t value = Owner.HasProfile ? Owner.RecordedCompanyValues : TheMap ? TheMap->GetCompanyValue() : 0;
  // Capped at INT64_MAX so that the signed cast cannot turn a huge value negative.
  AddInfoRow(rows, "Hud.Info.CompanyValue", static_cast<int64_t>(std::min<uint64_t>(value, INT64_MAX)));
  AddInfoRow(rows, "Hud.Info.NumberOfVans", GetVanCount());
  AddInfoRow(rows, "Hud.Info.NumberOfFreeVans", GetFreeVanCount());
}

}  // namespace Corvanta
