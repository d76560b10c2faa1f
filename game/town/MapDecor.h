#pragma once
// MapDecor: a decoration prop of the level (a pond, a rock, a tree that is
// no building): a picture at a map position, drawn with the entities, or
// beneath them for props whose z-order is negative.

#include "game/rules/PropCatalogue.h"
#include "game/town/MapEntity.h"

namespace Tessel {
class Bitmap;
class ResourceManager;
}

namespace Corvanta {

class MapDecor : public MapEntity {
public:
  // The position is the level file's, before the prop's origin is
  // subtracted; image may be null (no art).
  MapDecor(const DecorProp& prop, Tessel::Point position, Tessel::Bitmap* image);

  // The prop's picture for the level's season ("_Snow", "_Fall" after its
  // name) where the art has one, else its own; null without art.
  static Tessel::Bitmap* LoadImage(Tessel::ResourceManager* resources, const DecorProp& prop, int decorSetting);

  void OnAddedToMap(Map* map) override;
  void OnRemovedFromMap() override;
  void OnDraw(Tessel::Canvas& canvas) override;

  // Drawn before every entity that is not an underlay prop.
  static constexpr int UnderlayDrawOrder = -1000000;

  DecorProp Prop;
  Tessel::Point MapPosition;
  Tessel::Bitmap* Image;
};

}  // namespace Corvanta
