#pragma once
// TownSurvey: what the bot looks at before it builds. The road squares the
// office's vans can reach, the anchors where a building of a kind may stand
// (free squares in the playground, beside a reachable road when it needs
// one, at the level's fixed anchor while a script holds one), what a service
// standing there would cover, and the straight roads that open new ground
// when no anchor is left.
//
// A survey is a snapshot: it is made afresh whenever the bot thinks, since
// every placement and road changes the answers.

#include <functional>
#include <optional>
#include <vector>

#include "game/rules/BuildingKind.h"
#include "tessel/Geometry.h"

namespace Corvanta {

class Building;
class Map;

class TownSurvey {
public:
  explicit TownSurvey(const Map& map);

  // A road square joined to the office's road network.
  bool IsReachableRoad(int x, int y) const;
  // The footprint of the kind with its top-left square at the anchor stands
  // on free ground and, for a kind that needs a road, touches a reachable
  // road on one of its sides.
  bool CanStand(BuildingKind kind, Tessel::Point anchor) const;
  // Every anchor where CanStand holds, row by row.
  std::vector<Tessel::Point> FindAnchors(BuildingKind kind) const;
  // Footprint squares on premium ground.
  int CountPremium(BuildingKind kind, Tessel::Point anchor) const;
  // Free squares around the footprint that touch a reachable road: ground
  // a house could use and a decoration would take away.
  int CountRoadsideNeighbours(BuildingKind kind, Tessel::Point anchor) const;

  // Whether a service of the kind at the anchor would reach the building
  // (the footprint widened by the radius less half a square, edges touching).
  bool WouldCover(BuildingKind serviceKind, Tessel::Point anchor, const Building& building) const;
  // Whether the building at the anchor would lie in the service's area.
  bool WouldBeCovered(BuildingKind kind, Tessel::Point anchor, const Building& service) const;
  // The area a service of the kind would serve from the anchor, in squares:
  // what touches it is covered.
  struct Area {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Touches(Tessel::Point anchor, BuildingFootprint footprint) const {
      return anchor.X <= Right && anchor.X + footprint.Width >= Left && anchor.Y <= Bottom &&
             anchor.Y + footprint.Height >= Top;
    }
  };
  Area GetServiceArea(BuildingKind serviceKind, Tessel::Point anchor) const;
  // The anchors of houses (of the bungalow's footprint) left, computed once.
  const std::vector<Tessel::Point>& GetHouseAnchors() const;
  // How many of those anchors' footprints a square lies in: the house
  // sites a building there would take.
  int CountHouseSitesOver(int x, int y) const;
  // House anchors whose footprint touches the area.
  int CountHouseSitesIn(const Area& area) const;

  // A straight road from a square beside the reachable network out over
  // free ground, chosen for the new anchors of the kind it opens (only
  // those the filter takes, when one is given).
  struct RoadPlan {
    Tessel::Point From, To;
    int NewAnchors = 0;
  };
  using AnchorFilter = std::function<bool(Tessel::Point)>;
  std::optional<RoadPlan> PlanRoad(BuildingKind kind, const AnchorFilter& wanted = nullptr) const;

  const Map& TheMap;

private:
  bool IsFree(int x, int y) const;
  bool IsInside(int x, int y) const;
  int IndexOf(int x, int y) const;
  int ServiceRadius(BuildingKind kind) const;
  // CanStand with some squares taken as roads (a planned road).
  bool CanStandWith(BuildingKind kind, BuildingFootprint footprint, Tessel::Point anchor,
                    const std::vector<char>& roads) const;

  int Columns = 0, Rows = 0;
  std::vector<char> Reachable;
  mutable std::optional<std::vector<Tessel::Point>> HouseAnchors;
  void CountHouseSites() const;
  mutable std::vector<int> SitesOver;  // per square
  mutable std::vector<int> SitesUpTo;  // anchors with x' < x and y' < y, (Columns + 1) x (Rows + 1)
};

}  // namespace Corvanta
