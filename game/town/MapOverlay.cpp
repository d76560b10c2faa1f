/*
 * Holds the map's effects as child widgets. Add gives each effect the map and also files money
 * popups in Popups. Update advances the children, then collects the finished ones first and only
 * afterwards unlinks each from Popups and the widget tree and deletes it, so the sibling chain is
 * never cut mid-walk. The destructor deletes whatever remains.
 */
#include "game/town/MapOverlay.h"

#include <vector>

#include "game/town/Map.h"
#include "game/town/MapEffect.h"
#include "game/town/PopupDollar.h"

namespace Corvanta {

TESSEL_IMPLEMENT_CLASS(MapEffect, MapEntity);

MapOverlay::MapOverlay(Map& map) : TheMap(map) { IsHitTestable = false; }

MapOverlay::~MapOverlay() {
  while (Tessel::Widget* effect = GetFirstChild()) delete effect;
}

void MapOverlay::Add(MapEffect* effect) {
  effect->TheMap = &TheMap;
  AddChild(effect);
  if (auto* popup = dynamic_cast<PopupDollar*>(effect)) Popups.Add(popup);
}

void MapOverlay::Update(float dt) {
  Tessel::Widget::Update(dt);
  std::vector<MapEffect*> finished;
  for (Tessel::Widget* child = GetFirstChild(); child; child = child->GetNextSibling()) {
    auto* effect = static_cast<MapEffect*>(child);
    if (effect->IsFinished()) finished.push_back(effect);
  }
  for (MapEffect* effect : finished) {
    int popup = Popups.IndexOf(dynamic_cast<PopupDollar*>(effect));
    if (popup >= 0) Popups.RemoveAt(popup);
    RemoveChild(effect);
    delete effect;
  }
}

}  // namespace Corvanta
