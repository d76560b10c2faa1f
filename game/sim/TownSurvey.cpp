/*
 * Answers a bot's questions about one state of the town: which road squares join the office's
 * network, where a building of a kind may stand, what a service there would reach, and which
 * straight road would open the most new sites. The constructor floods the road network once into
 * Reachable, a flag per square indexed y * Columns + x; every placement query then reads that flag
 * with the map's free and buildable flags. House anchors, the per-square site counts and the
 * summed-area table are built on first use and kept, so they describe the map as it was at that
 * first call. PlanRoad runs CanStandWith over trial roads marked in a scratch grid, without
 * changing the map.
 */
#include "game/sim/TownSurvey.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "game/rules/Balance.h"
#include "game/town/Building.h"
#include "game/town/Map.h"
#include "game/town/Office.h"

namespace Corvanta {

namespace {

// The same kinds for which Building::SetClassFlagsByKind sets NeedsRoad, so the survey and the
// building agree on which kinds need a road.
bool NeedsRoad(BuildingKind kind) {
  return IsHouseKind(kind) || IsCommercialOrWorkshopKind(kind) || IsSpecialKind(kind);
}

// The four orthogonal neighbour offsets, used by the flood fill, the roadside count and the road
// directions PlanRoad tries.
constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The longest road the bot lays in one drag.
constexpr int MaxRoadLength = 8;

}  // namespace

// Without an office, or with an office that has no square, Reachable stays all zero, so CanStand
// fails for every kind that needs a road and PlanRoad finds no starting square.
TownSurvey::TownSurvey(const Map& map) : TheMap(map), Columns(map.Columns), Rows(map.Rows) {
  Reachable.assign(static_cast<size_t>(Columns * Rows), 0);
  const Office* office = map.TheOffice;
  if (!office || !office->Square) return;
  // Breadth first over road squares from those beside the office.
  std::vector<int> frontier;
  const int ox = office->Square->X, oy = office->Square->Y;
  // The square is marked before it is pushed, so each road square enters the frontier at most once
  // and the fill ends.
  auto visit = [&](int x, int y) {
    if (!IsInside(x, y)) return;
    const MapSquare* square = map.GetSquare(x, y);
    int index = IndexOf(x, y);
    if (!square->IsRoad || Reachable[static_cast<size_t>(index)]) return;
    Reachable[static_cast<size_t>(index)] = 1;
    frontier.push_back(index);
  };
  // Seeds only the squares along the office's four edges, not its corners: a 2x2 office at (5,5)
  // tries (5,4), (6,4), (5,7), (6,7), (4,5), (4,6), (7,5) and (7,6).
  for (int i = 0; i < office->Width; ++i) {
    visit(ox + i, oy - 1);
    visit(ox + i, oy + office->Height);
  }
  for (int j = 0; j < office->Height; ++j) {
    visit(ox - 1, oy + j);
    visit(ox + office->Width, oy + j);
  }
  // Squares are popped from the back, last in first out; the set of marked squares is the same
  // whatever the order.
  while (!frontier.empty()) {
    int index = frontier.back();
    frontier.pop_back();
    int x = index % Columns, y = index / Columns;
    for (const auto& step : Steps) visit(x + step[0], y + step[1]);
  }
}

bool TownSurvey::IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < Columns && y < Rows; }

int TownSurvey::IndexOf(int x, int y) const { return y * Columns + x; }

bool TownSurvey::IsReachableRoad(int x, int y) const {
  return IsInside(x, y) && Reachable[static_cast<size_t>(IndexOf(x, y))] != 0;
}

// Out-of-map squares are never free; a free square must allow building and hold no entity.
bool TownSurvey::IsFree(int x, int y) const {
  const MapSquare* square = IsInside(x, y) ? TheMap.GetSquare(x, y) : nullptr;
  return square && square->CanBuild && !square->Entity;
}

// The empty vector means no planned road: isPlanned returns false at once when roads is empty.
bool TownSurvey::CanStand(BuildingKind kind, Tessel::Point anchor) const {
  static const std::vector<char> none;
  return CanStandWith(kind, GetBuildingFootprint(kind), anchor, none);
}

bool TownSurvey::CanStandWith(BuildingKind kind, BuildingFootprint footprint, Tessel::Point anchor,
                              const std::vector<char>& roads) const {
  // A non-positive width is how an unusable kind shows up, and such a kind stands nowhere.
  if (footprint.Width <= 0) return false;
  const ConstructionRectangle& fixed = TheMap.FixedConstructionRectangle;
  // While the fixed rectangle is on, its top-left corner is the only anchor that passes.
  if (fixed.IsOn && (anchor.X != fixed.Area.X || anchor.Y != fixed.Area.Y)) return false;
  auto isPlanned = [&](int x, int y) {
    return !roads.empty() && IsInside(x, y) && roads[static_cast<size_t>(IndexOf(x, y))] != 0;
  };
  // A square of a planned road counts as taken, so a trial road cannot run under the footprint it
  // is meant to serve.
  for (int j = 0; j < footprint.Height; ++j)
    for (int i = 0; i < footprint.Width; ++i)
      if (!IsFree(anchor.X + i, anchor.Y + j) || isPlanned(anchor.X + i, anchor.Y + j)) return false;
  if (!NeedsRoad(kind)) return true;
  auto isRoad = [&](int x, int y) { return IsReachableRoad(x, y) || isPlanned(x, y); };
  // Only squares along the edges count, not diagonals: a 2x1 footprint at (3,3) looks at (3,2),
  // (4,2), (3,4), (4,4), (2,3) and (5,3).
  for (int i = 0; i < footprint.Width; ++i)
    if (isRoad(anchor.X + i, anchor.Y - 1) || isRoad(anchor.X + i, anchor.Y + footprint.Height)) return true;
  for (int j = 0; j < footprint.Height; ++j)
    if (isRoad(anchor.X - 1, anchor.Y + j) || isRoad(anchor.X + footprint.Width, anchor.Y + j)) return true;
  return false;
}

// The footprint is looked up once and passed down instead of once per square; the scan is
// row-major, so anchors come top row first.
std::vector<Tessel::Point> TownSurvey::FindAnchors(BuildingKind kind) const {
  static const std::vector<char> none;
  const BuildingFootprint footprint = GetBuildingFootprint(kind);
  std::vector<Tessel::Point> anchors;
  for (int y = 0; y < Rows; ++y)
    for (int x = 0; x < Columns; ++x)
      if (CanStandWith(kind, footprint, Tessel::Point{x, y}, none)) anchors.push_back(Tessel::Point{x, y});
  return anchors;
}

// Squares for which GetSquare returns null add nothing to the count.
int TownSurvey::CountPremium(BuildingKind kind, Tessel::Point anchor) const {
  const BuildingFootprint footprint = GetBuildingFootprint(kind);
  int premium = 0;
  for (int j = 0; j < footprint.Height; ++j)
    for (int i = 0; i < footprint.Width; ++i) {
      const MapSquare* square = TheMap.GetSquare(anchor.X + i, anchor.Y + j);
      if (square && square->IsPremium) ++premium;
    }
  return premium;
}

// Counts footprint squares that have a reachable road on at least one side; the break keeps a
// square with two road neighbours at one. For a 2x2 footprint with a road along its top edge, the
// result is 2.
int TownSurvey::CountRoadsideNeighbours(BuildingKind kind, Tessel::Point anchor) const {
  const BuildingFootprint footprint = GetBuildingFootprint(kind);
  int count = 0;
  for (int j = 0; j < footprint.Height; ++j)
    for (int i = 0; i < footprint.Width; ++i) {
      int x = anchor.X + i, y = anchor.Y + j;
      for (const auto& step : Steps)
        if (IsReachableRoad(x + step[0], y + step[1])) {
          ++count;
          break;
        }
    }
  return count;
}

// The base radius is the one at level 0; upgrade effects add their bonus for the kind.
int TownSurvey::ServiceRadius(BuildingKind kind) const {
  return Balance::Current().GetBuilding(kind).Levels[0].Radius + TheMap.GetUpgradeEffects().GetServiceRadiusBonus(kind);
}

bool TownSurvey::WouldCover(BuildingKind serviceKind, Tessel::Point anchor, const Building& building) const {
  if (!building.Square) return false;
  const BuildingFootprint footprint = GetBuildingFootprint(serviceKind);
  // With radius 3, h is 2.5: a 2x2 service at (10,10) reaches x from 7.5 to 14.5, so a 2-wide
  // building at x 6 (right edge 8) is covered and one at x 5 (right edge 7) is not.
  const double h = ServiceRadius(serviceKind) - 0.5;
  const double left = anchor.X - h, right = anchor.X + footprint.Width + h;
  const double top = anchor.Y - h, bottom = anchor.Y + footprint.Height + h;
  const int bx = building.Square->X, by = building.Square->Y;
  return bx <= right && bx + building.Width >= left && by <= bottom && by + building.Height >= top;
}

// The same rectangle test as WouldCover, but the area comes from the existing service's square,
// size and kind.
bool TownSurvey::WouldBeCovered(BuildingKind kind, Tessel::Point anchor, const Building& service) const {
  if (!service.Square) return false;
  const BuildingFootprint footprint = GetBuildingFootprint(kind);
  const double h = ServiceRadius(service.Kind) - 0.5;
  const double left = service.Square->X - h, right = service.Square->X + service.Width + h;
  const double top = service.Square->Y - h, bottom = service.Square->Y + service.Height + h;
  return anchor.X <= right && anchor.X + footprint.Width >= left && anchor.Y <= bottom &&
         anchor.Y + footprint.Height >= top;
}

// The same bounds WouldCover uses, kept so that Area::Touches can test many anchors against one
// service.
TownSurvey::Area TownSurvey::GetServiceArea(BuildingKind serviceKind, Tessel::Point anchor) const {
  const BuildingFootprint service = GetBuildingFootprint(serviceKind);
  const double h = ServiceRadius(serviceKind) - 0.5;
  return Area{anchor.X - h, anchor.Y - h, anchor.X + service.Width + h, anchor.Y + service.Height + h};
}

// The bungalow's footprint stands for every house.
const std::vector<Tessel::Point>& TownSurvey::GetHouseAnchors() const {
  if (!HouseAnchors) HouseAnchors = FindAnchors(BDK_Bungalow);
  return *HouseAnchors;
}

// Builds both tables once; SitesOver being filled marks the work as done.
void TownSurvey::CountHouseSites() const {
  if (!SitesOver.empty()) return;
  const BuildingFootprint house = GetBuildingFootprint(BDK_Bungalow);
  SitesOver.assign(static_cast<size_t>(Columns * Rows), 0);
  // Anchors per square, 0 or 1 here, since the scan in FindAnchors yields each point once.
  std::vector<int> at(static_cast<size_t>(Columns * Rows), 0);
  for (Tessel::Point anchor : GetHouseAnchors()) {
    ++at[static_cast<size_t>(IndexOf(anchor.X, anchor.Y))];
    for (int j = 0; j < house.Height; ++j)
      for (int i = 0; i < house.Width; ++i)
        if (IsInside(anchor.X + i, anchor.Y + j)) ++SitesOver[static_cast<size_t>(IndexOf(anchor.X + i, anchor.Y + j))];
  }
  // The table has an extra zero row and column so that entry (x, y) sums anchors with x' < x and
  // y' < y, built as left + above - diagonal + this square.
  const size_t stride = static_cast<size_t>(Columns + 1);
  SitesUpTo.assign(stride * static_cast<size_t>(Rows + 1), 0);
  for (int y = 0; y < Rows; ++y)
    for (int x = 0; x < Columns; ++x)
      SitesUpTo[static_cast<size_t>(y + 1) * stride + static_cast<size_t>(x + 1)] =
          at[static_cast<size_t>(IndexOf(x, y))] +
          SitesUpTo[static_cast<size_t>(y) * stride + static_cast<size_t>(x + 1)] +
          SitesUpTo[static_cast<size_t>(y + 1) * stride + static_cast<size_t>(x)] -
          SitesUpTo[static_cast<size_t>(y) * stride + static_cast<size_t>(x)];
}

int TownSurvey::CountHouseSitesOver(int x, int y) const {
  CountHouseSites();
  return IsInside(x, y) ? SitesOver[static_cast<size_t>(IndexOf(x, y))] : 0;
}

int TownSurvey::CountHouseSitesIn(const Area& area) const {
  CountHouseSites();
  const BuildingFootprint house = GetBuildingFootprint(BDK_Bungalow);
  // Anchors with Left - width <= x <= Right and Top - height <= y <= Bottom.
  int x0 = std::max(0, static_cast<int>(std::ceil(area.Left - house.Width)));
  int y0 = std::max(0, static_cast<int>(std::ceil(area.Top - house.Height)));
  int x1 = std::min(Columns - 1, static_cast<int>(std::floor(area.Right)));
  int y1 = std::min(Rows - 1, static_cast<int>(std::floor(area.Bottom)));
  if (x0 > x1 || y0 > y1) return 0;
  const size_t stride = static_cast<size_t>(Columns + 1);
  auto upTo = [&](int x, int y) { return SitesUpTo[static_cast<size_t>(y) * stride + static_cast<size_t>(x)]; };
  // Inclusion and exclusion over the table give the anchor count in the rectangle [x0..x1] x
  // [y0..y1].
  return upTo(x1 + 1, y1 + 1) - upTo(x0, y1 + 1) - upTo(x1 + 1, y0) + upTo(x0, y0);
}

// From every reachable road square, tries a straight road in each of the four directions, one
// square longer at a time up to MaxRoadLength. Each length is scored separately, so the result can
// be any prefix of any ray.
std::optional<TownSurvey::RoadPlan> TownSurvey::PlanRoad(BuildingKind kind, const AnchorFilter& wanted) const {
  const BuildingFootprint footprint = GetBuildingFootprint(kind);
  if (footprint.Width <= 0) return std::nullopt;
  auto canRoad = [this](int x, int y) {
    const MapSquare* square = IsInside(x, y) ? TheMap.GetSquare(x, y) : nullptr;
    // A new road needs ground that allows roads, is not already road and holds no entity; the
    // first square that fails ends the ray.
    return square && square->CanRoad && !square->IsRoad && !square->Entity;
  };
  std::optional<RoadPlan> best;
  int bestScore = 0;
  static const std::vector<char> none;
  // One scratch grid, cleared before each ray, holds the squares the trial road has laid so far.
  std::vector<char> planned(Reachable.size(), 0);
  for (int y = 0; y < Rows; ++y)
    for (int x = 0; x < Columns; ++x) {
      if (!IsReachableRoad(x, y)) continue;
      for (const auto& step : Steps) {
        std::fill(planned.begin(), planned.end(), 0);
        // Anchors already counted for this ray, so that a longer road does not count an anchor
        // twice.
        std::set<std::pair<int, int>> counted;
        int newAnchors = 0;
        for (int length = 1; length <= MaxRoadLength; ++length) {
          int sx = x + step[0] * length, sy = y + step[1] * length;
          if (!canRoad(sx, sy)) break;
          planned[static_cast<size_t>(IndexOf(sx, sy))] = 1;
          // The anchors whose footprint touches the new square.
          for (int ay = sy - footprint.Height; ay <= sy + 1; ++ay)
            for (int ax = sx - footprint.Width; ax <= sx + 1; ++ax) {
              if (counted.count({ax, ay})) continue;
              Tessel::Point anchor{ax, ay};
              // An anchor is counted only if it cannot stand now but can once the planned road is
              // laid, so the count holds only ground the road opens.
              if (CanStandWith(kind, footprint, anchor, none) || !CanStandWith(kind, footprint, anchor, planned))
                continue;
              if (wanted && !wanted(anchor)) continue;
              counted.insert({ax, ay});
              ++newAnchors;
            }
          // Anchors the road itself now covers are lost again.
          for (auto it = counted.begin(); it != counted.end();) {
            if (CanStandWith(kind, footprint, Tessel::Point{it->first, it->second}, planned)) {
              ++it;
            } else {
              it = counted.erase(it);
              --newAnchors;
            }
          }
          // Few, short roads: new ground per square laid, then the shorter.
          int score = newAnchors * 16 - length;
          // The comparison is strict, so on a tie the plan found first in the row-major scan and
          // in Steps order is kept.
          if (newAnchors > 0 && score > bestScore) {
            bestScore = score;
            // From is the first square laid, beside the network; To is the last.
            best = RoadPlan{Tessel::Point{x + step[0], y + step[1]}, Tessel::Point{sx, sy}, newAnchors};
          }
        }
      }
    }
  return best;
}

}  // namespace Corvanta
