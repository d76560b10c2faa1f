#pragma once
// MapEntity: everything that stands or moves on the map (buildings,
// decorations, vans, cars, pedestrians). A widget that the map updates
// every frame and draws in ascending draw order, so that what stands lower
// on the screen covers what stands behind.
//
// Most entities are children of the map. The traffic (the cars and the
// pedestrians, IsTraffic) is kept apart, in the order it came: the map
// updates it after the other entities and places it on screen only when
// it draws, among the others by draw order. A town without a window thus
// never positions nor sorts its traffic.

#include <cstdint>

#include "tessel/widgets/Widget.h"

namespace Corvanta {

class Map;
class StateDigest;

class MapEntity : public Tessel::Widget {
  TESSEL_DECLARE_CLASS(MapEntity)
public:
  MapEntity() = default;

  // True for the buildings the info tool opens (houses, office, workshop,
  // commercial buildings), false for decorations and everything else.
  virtual bool IsBuilding() const { return false; }
  // True for the special buildings (kinds 30..36).
  virtual bool IsSpecial() const { return false; }

  // The map calls these when it takes the entity in and lets it go (the
  // entity is on the map in between).
  virtual void OnAddedToMap(Map* map) { TheMap = map; }
  virtual void OnRemovedFromMap() {}

  // The bottom pixel row on the map; the map re-sorts its entities when it
  // changes.
  int GetDrawOrder() const { return DrawOrder; }
  // The traffic is sorted where it is drawn and asks the map for no sort.
  void SetDrawOrder(int drawOrder);

  // On its map now: a child of it, or in its traffic.
  bool IsOnMap() const { return IsTraffic ? InTraffic && TheMap : IsChildOfItsMap(); }
  // The traffic puts its widget where it stands and sets its draw order
  // here; the map calls it before it draws.
  virtual void PlaceForDrawing() {}

  // Adds what the entity keeps of the simulation (not what it only shows)
  // to the map's checksum.
  virtual void DigestState(StateDigest& digest) const {}

  Map* TheMap = nullptr;
  // A car or a pedestrian (see above); set once, by its class.
  bool IsTraffic = false;
  // A hidden car or pedestrian waits this long (seconds) to come back. The
  // map counts the wait down without updating the entity, and updates it
  // again in the frame the wait runs out.
  float RespawnTimer = 0;
  // Set by the demolish and information tools over the hovered entity.
  bool IsHighlighted = false;
  uint32_t HighlightColour = 0;

private:
  friend class Map;

  bool IsChildOfItsMap() const;

  int DrawOrder = 0;
  bool InTraffic = false;  // in its map's traffic
};

}  // namespace Corvanta
