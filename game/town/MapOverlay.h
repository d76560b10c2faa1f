#pragma once
// MapOverlay: the map's top layer, drawn over every entity: the effects
// (MapEffect) that decorate events. It moves with the map, so an effect at
// a map pixel stays over its building while the view scrolls. The map keeps
// its running money popups in a list of their own (Popups).

#include "tessel/Array.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class Map;
class MapEffect;
class PopupDollar;

class MapOverlay : public Tessel::Widget {
public:
  explicit MapOverlay(Map& map);
  ~MapOverlay() override;

  // The overlay takes the effect; it runs until it has finished.
  void Add(MapEffect* effect);
  // Every effect advances; those finished are deleted.
  void Update(float dt) override;
  int GetEffectCount() const { return GetChildCount(); }

  Tessel::Array<PopupDollar*> Popups;

private:
  Map& TheMap;
};

}  // namespace Corvanta
