// The map's traffic: updated apart from the other entities, placed and
// sorted only when the map is drawn (see MapEntity).

#include <algorithm>

#include "game/town/Map.h"
#include "game/town/MapEntity.h"

namespace Corvanta {

void Map::UpdateTraffic(float dt) {
  UpdateSmileWait();
  // However the loop ends, the slots of those removed in it are closed.
  struct Closing {
    Map& TheMap;
    ~Closing() {
      TheMap.IsUpdatingTraffic = false;
      if (!TheMap.HasEmptyTrafficSlots) return;
      TheMap.HasEmptyTrafficSlots = false;
      Tessel::Array<MapEntity*>& slots = TheMap.TrafficEntities;
      int kept = 0;
      for (int i = 0; i < slots.GetSize(); ++i)
        if (slots[i]) slots[kept++] = slots[i];
      slots.SetSize(kept);
    }
  } closing{*this};
  IsUpdatingTraffic = true;
  // By index: what comes during the update is updated in the same frame,
  // as a new child would be. Cars and walkers have no children of their
  // own (the map takes none in): their own update is all there is.
  for (int i = 0; i < TrafficEntities.GetSize(); ++i) {
    MapEntity* entity = TrafficEntities[i];
    if (!entity) continue;
    // A hidden car or walker only waits to come back: most of the traffic
    // at any time, and not worth a call each frame.
    if (!entity->IsVisible()) {
      entity->RespawnTimer -= dt;
      if (entity->RespawnTimer >= 0) continue;
    }
    entity->OnUpdate(dt);
  }
}

void Map::PlaceTrafficForDrawing() {
  DrawnTraffic.clear();
  for (MapEntity* entity : TrafficEntities) {
    if (!entity || !entity->IsVisible()) continue;
    entity->PlaceForDrawing();
    DrawnTraffic.push_back(entity);
  }
  // Ties in the order they came, so that a frame drawn twice looks the same.
  std::stable_sort(DrawnTraffic.begin(), DrawnTraffic.end(),
                   [](const MapEntity* a, const MapEntity* b) { return a->GetDrawOrder() < b->GetDrawOrder(); });
}

}  // namespace Corvanta
