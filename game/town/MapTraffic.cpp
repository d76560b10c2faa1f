// The map's traffic: updated apart from the other entities, placed and
// sorted only when the map is drawn (see MapEntity).

#include <algorithm>

#include "game/town/Map.h"
#include "game/town/MapEntity.h"

namespace Corvanta {

void Map::UpdateTraffic(float dt) {
  UpdateSmileWait();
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
  IsUpdatingTraffic = false;
  if (!HasEmptyTrafficSlots) return;
  HasEmptyTrafficSlots = false;
  int kept = 0;
  for (int i = 0; i < TrafficEntities.GetSize(); ++i)
    if (TrafficEntities[i]) TrafficEntities[kept++] = TrafficEntities[i];
  TrafficEntities.SetSize(kept);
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
