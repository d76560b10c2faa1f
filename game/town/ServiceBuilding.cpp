/*
 * Keeps track of which housing buildings each service building serves within its radius. Each link
 * is held twice: in the service's Served list and in the building's LinkedBuildings. AddServed and
 * RemoveServed change both lists together, tint the building while the area is shown, notify it
 * and recompute totals. RecomputeCoverage, ReleaseAll and the map-event handlers decide when to
 * make those calls as buildings and previews are added, moved, placed or removed. Every adding
 * path here first checks, through WouldTake or FindService, that the building has no service of
 * this kind yet.
 */
#include "game/town/ServiceBuilding.h"

#include <cmath>

#include "game/town/InfoRows.h"
#include "game/town/Map.h"
#include "tessel/Exception.h"

using namespace Tessel;

// Assertions that name NULL use TESSEL_ASSERT_AT directly: passed on through
// TESSEL_ASSERT the word would reach the text already expanded.

namespace Corvanta {

TESSEL_IMPLEMENT_ABSTRACT_CLASS(ServiceBuilding, Building);

namespace {

template <typename T>
void RemoveFrom(Array<T*>& list, T* item) {
  // IndexOf gives a negative index when the item is absent, so removing something not in the list
  // does nothing.
  int index = list.IndexOf(item);
  if (index >= 0) list.RemoveAt(index);
}

Building* AsBuilding(MapEntity* entity) {
  // Null and non-building entities both give nullptr, so callers need only one check.
  return entity && IsKindOf<Building>(entity) ? static_cast<Building*>(entity) : nullptr;
}

}  // namespace

ServiceBuilding::ServiceBuilding(BuildingKind kind) : Building(kind) {}

ServiceBuilding::~ServiceBuilding() {
  // Only the back-links are cleared here; the served buildings get no OnCoverageChanged and no
  // untint.
  for (Building* building : Served) RemoveFrom(building->LinkedBuildings, static_cast<Building*>(this));
  Served.Clear();
}

// ---- coverage

int ServiceBuilding::GetServiceRadius() const {
  // A non-negative override wins over the level balance, and with neither the radius is 0. The
  // map's upgrade bonus is added to either, so an override of 5 with a bonus of 1 gives 6.
  int radius = RadiusOverride >= 0 ? RadiusOverride : LevelBalance ? LevelBalance->Radius : 0;
  if (TheMap) radius += TheMap->GetUpgradeEffects().GetServiceRadiusBonus(Kind);
  return radius;
}

bool ServiceBuilding::Covers(const Building* building) const {
  TESSEL_ASSERT(LevelBalance);
  TESSEL_ASSERT(Square);
  TESSEL_ASSERT_AT(building != NULL, __FILE__, __LINE__);
  if (!building->Square) return false;
  // Square units: the service's footprint widened by radius - 0.5 on every
  // side, against the building's footprint, edges touching counting.
  const double h = GetServiceRadius() - 0.5;
  // Worked example: a service at X=10 with Width 2 and radius 3 gives h=2.5, so left=7.5 and
  // right=14.5. A building at bx=14 is covered on that axis, since 14<=14.5 and its right edge is
  // well past 7.5. A building at bx=15 is not.
  const double left = Square->X - h, right = Square->X + Width + h;
  const double top = Square->Y - h, bottom = Square->Y + Height + h;
  const int bx = building->Square->X, by = building->Square->Y;
  return bx <= right && bx + building->Width >= left && by <= bottom && by + building->Height >= top;
}

bool ServiceBuilding::CanServe() const { return TheMap && Square && LevelBalance; }

ServiceBuilding* ServiceBuilding::FindService(const Building* building, BuildingKind kind) {
  for (Building* service : building->LinkedBuildings)
    if (service->Kind == kind && IsKindOf<ServiceBuilding>(service)) return static_cast<ServiceBuilding*>(service);
  return nullptr;
}

// Self-service, off-grid buildings, empty buildings and buildings that already have a service of
// this kind are all refused.
bool ServiceBuilding::WouldTake(const Building* building) const {
  return building != this && building->Square && building->GetPotentialPopulation() > 0 && Covers(building) &&
         !FindService(building, Kind);
}

void ServiceBuilding::Tint(Building* building, bool on) {
  // A house being placed shows which services would serve it: the
  // services light up instead of the house.
  MapEntity* tinted = building->IsPreview ? static_cast<MapEntity*>(this) : building;
  if (!building->IsPreview && !HighlightOn) return;
  tinted->IsHighlighted = on;
  // Switching the tint off clears only the flag; the colour is left as it was.
  if (on) tinted->HighlightColour = ServiceHighlightColour;
}

void ServiceBuilding::AddServed(Building* bld) {
  TESSEL_ASSERT_AT(bld != NULL, __FILE__, __LINE__);
  TESSEL_ASSERT(bld->GetPotentialPopulation() > 0);
  // Adding a building already served is a no-op, so repeated events cannot duplicate entries in
  // either list.
  if (Serves(bld)) return;
  Served.Add(bld);
  bld->LinkedBuildings.Add(this);
  Tint(bld, true);
  // Both lists are linked before the building is told, so OnCoverageChanged sees the new service
  // among its LinkedBuildings.
  bld->OnCoverageChanged();
  RecomputeTotals();
}

void ServiceBuilding::RemoveServed(Building* building) {
  if (!building || !Serves(building)) return;
  RemoveFrom(Served, building);
  RemoveFrom(building->LinkedBuildings, static_cast<Building*>(this));
  Tint(building, false);
  building->OnCoverageChanged();
  RecomputeTotals();
}

void ServiceBuilding::SetRadiusOverride(int radius) {
  RadiusOverride = radius;
  // Coverage is rebuilt at once, so a building newly outside the changed radius is let go and one
  // newly inside is taken.
  RecomputeCoverage();
}

void ServiceBuilding::RecomputeCoverage() {
  if (!CanServe()) return;
  // The walk runs over a copy because RemoveServed removes from Served during the loop.
  Array<Building*> served = Served;
  for (Building* building : served)
    if (!Covers(building)) RemoveServed(building);
  // Taking buildings second means a building just let go can be taken again only if it is still
  // covered.
  Array<Building*> buildings = TheMap->Buildings;
  for (Building* building : buildings)
    if (building->GetPotentialPopulation() >= 1 && WouldTake(building)) AddServed(building);
}

void ServiceBuilding::ReleaseAll() {
  Array<Building*> served = Served;
  for (Building* building : served) {
    if (!Serves(building)) continue;  // a recomputation on the way let it go
    RemoveFrom(Served, building);
    // The back-link is cut before the search below, because WouldTake refuses a building that
    // still lists a service of this kind.
    RemoveFrom(building->LinkedBuildings, static_cast<Building*>(this));
    Tint(building, false);
    building->OnCoverageChanged();
    if (!TheMap) continue;
    // Handover goes in map order: the first other service of the same kind that can serve and
    // covers the building takes it.
    for (Building* other : TheMap->Buildings) {
      if (other == this || other->Kind != Kind || !IsKindOf<ServiceBuilding>(other)) continue;
      auto* service = static_cast<ServiceBuilding*>(other);
      if (service->CanServe() && service->WouldTake(building)) {
        service->AddServed(building);
        break;
      }
    }
  }
  Served.Clear();
  RecomputeTotals();
}

void ServiceBuilding::LeaveServices(Building* building) {
  // Only the lists are cleaned; no tint, notification or totals recomputation happens here.
  for (Building* service : building->LinkedBuildings)
    if (IsKindOf<ServiceBuilding>(service)) RemoveFrom(static_cast<ServiceBuilding*>(service)->Served, building);
  building->LinkedBuildings.Clear();
}

// ---- map events

void ServiceBuilding::OnBuildingAdded(MapEntity* entity) {
  Building* building = AsBuilding(entity);
  if (building && CanServe() && WouldTake(building)) AddServed(building);
}

void ServiceBuilding::OnBuildingRemoved(MapEntity* entity) {
  // When the service itself leaves, its buildings are handed on to other services. Another
  // building leaving is simply dropped, which does nothing if it was not served.
  if (entity == this)
    ReleaseAll();
  else if (Building* building = AsBuilding(entity))
    RemoveServed(building);
}

void ServiceBuilding::OnBuildingPlaced(Building* building) {
  Building::OnBuildingPlaced(building);
  if (building == this) {
    // Placing the service itself covers everything in reach at once.
    RecomputeCoverage();
    return;
  }
  // The house placed is no preview any more: its own tint takes over.
  if (Serves(building) && IsHighlighted && !HighlightOn && !IsSelected()) IsHighlighted = false;
  if (CanServe() && WouldTake(building)) AddServed(building);
}

void ServiceBuilding::OnPlacementMoved(Building* building) {
  // Runs while a building's placement moves: coverage follows the building, dropping it when it
  // moves out of reach.
  if (building == this || !CanServe() || building->GetPotentialPopulation() <= 0) return;
  // A building covered and already served by this service has FindService return this one, so
  // nothing changes.
  if (!Covers(building))
    RemoveServed(building);
  else if (!FindService(building, Kind))
    AddServed(building);
}

// ---- Building

void ServiceBuilding::SetSquare(MapSquare* square) {
  MapSquare* before = Square;
  Building::SetSquare(square);
  // A service that moves (the construct tool's preview does at every step)
  // serves what it covers from its new place. One being placed waits for its
  // OnBuildingPlaced: its construction job has not started yet.
  if (!square || square == before || !CanServe()) return;
  // Only a preview, or a service already in the map's Buildings, recomputes here.
  if (IsPreview || TheMap->Buildings.IndexOf(this) >= 0) RecomputeCoverage();
}

void ServiceBuilding::OnUpdate(float dt) {
  Building::OnUpdate(dt);
  if (IsPreview) return;
  // The outline counts as hovered only for a service that stands on a square and is not
  // demolished.
  const bool hovered = (IsMouseOver || IsMenuHovered) && Square && !IsDemolished;
  // Runs every frame with the current shown flag, hover state and radius, so a radius change shows
  // without a separate refresh.
  AreaOutline.Update(dt, HighlightOn, hovered, GetServiceRadius());
}

void ServiceBuilding::Select() {
  Building::Select();
  // The area is shown only if the base class really selected the building.
  if (IsSelected()) ShowArea(true);
}

void ServiceBuilding::Unselect() {
  Building::Unselect();
  // A level-fixed area stays shown after unselecting.
  if (!IsAreaFixedVisible) ShowArea(false);
}

void ServiceBuilding::SetAreaFixedVisible(bool on) {
  IsAreaFixedVisible = on;
  ShowArea(on || IsSelected());
}

void ServiceBuilding::ShowArea(bool on) {
  if (on == HighlightOn) return;
  // Tint acts only while the area is shown: on before tinting, off after.
  HighlightOn = true;
  for (Building* building : Served) Tint(building, on);
  HighlightOn = on;
}

void ServiceBuilding::GetInfo(BuildingInfoRows& rows) const {
  Building::GetInfo(rows);
  // Rounds to whole percent: a bonus of 0.125 gives lround(12.5) = 13, while 0.004 gives 0 and
  // adds no row.
  int percent = static_cast<int>(std::lround(GetIncomeBonus() * 100.0));
  if (percent >= 1) AddInfoRow(rows, "Hud.Info.IncomeBonus", percent);  // "%i%%"
}

void ServiceBuilding::OnJobFinished(JobKind job) {
  if (job == JOB_Construct) {
    // Now working: what it gives its buildings changes.
    Array<Building*> served = Served;
    // A copy is walked so the loop does not depend on Served staying unchanged while buildings
    // react.
    for (Building* building : served) building->OnCoverageChanged();
    RecomputeTotals();
  } else if (job == JOB_Demolish) {
    // A demolished service stops serving and hands its buildings to other services of its kind.
    ReleaseAll();
  }
}

}  // namespace Corvanta
