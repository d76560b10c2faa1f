/*
 * Builds a decoration entity from a prop, its level position and an optional picture that
 * LoadImage picks by season; adding and removing the entity keeps the map's Decors list in step.
 */
#include "game/town/MapDecor.h"

#include "game/rules/LevelFile.h"
#include "game/town/Map.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/resources/ResourceManager.h"

using namespace Tessel;

namespace Corvanta {

MapDecor::MapDecor(const DecorProp& prop, Point position, Bitmap* image)
    : Prop(prop), MapPosition(position), Image(image) {
  IsHitTestable = false;
  int width = image ? image->GetWidth() : 0;
  int height = image ? image->GetHeight() : 0;
  Point origin = prop.GetOrigin(width, height);
  // The prop's origin lands on the level position: position (100,200) with origin (16,30) puts the
  // rect at (84,170).
  SetRect(static_cast<float>(position.X - origin.X), static_cast<float>(position.Y - origin.Y),
          static_cast<float>(width), static_cast<float>(height));
  // Underlay props sort before all others: Y 300 gives -999700, below the -500000 cut that
  // Map::Draw uses for its underlay pass.
  SetDrawOrder(prop.IsUnderlay() ? UnderlayDrawOrder + position.Y : position.Y);
}

Bitmap* MapDecor::LoadImage(ResourceManager* resources, const DecorProp& prop, int decorSetting) {
  if (!resources || prop.Image.IsEmpty()) return nullptr;
  // A picture loaded for an earlier prop or level serves again: the props
  // of a town share a handful of pictures.
  auto load = [resources](const String& name) {
    Bitmap* loaded = resources->Find<Bitmap>(name);
    return loaded ? loaded : resources->LoadBitmap(name, true);
  };
  const char* season = decorSetting == DECOR_Snow ? "_Snow" : decorSetting == DECOR_Fall ? "_Fall" : nullptr;
  // A season without its own art falls through to the plain picture.
  if (season)
    if (Bitmap* seasonal = load(prop.Image + season)) return seasonal;
  return load(prop.Image);
}

void MapDecor::OnAddedToMap(Map* map) {
  MapEntity::OnAddedToMap(map);
  // The guard keeps a second add from listing the decor twice.
  if (map->Decors.IndexOf(this) < 0) map->Decors.Add(this);
}

void MapDecor::OnRemovedFromMap() {
  int index = TheMap ? TheMap->Decors.IndexOf(this) : -1;
  if (index >= 0) TheMap->Decors.RemoveAt(index);
}

void MapDecor::OnDraw(Canvas& canvas) {
  if (Image) canvas.DrawImage(Image, 0xFFFFFFFFu, 0, 0);
}

}  // namespace Corvanta
