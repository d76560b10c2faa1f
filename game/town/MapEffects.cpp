#include "game/town/MapEffects.h"

#include "game/town/Building.h"
#include "game/town/Map.h"
#include "game/town/MapOverlay.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// Each effect's own generator starts from where it is, so two runs of a
// town show the same effects.
uint32_t SeedAt(float x, float y, float time) {
  return static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
         static_cast<uint32_t>(time * 1000) * 83492791u;
}

// The building's hover rectangle, with room above it for what rises.
RectF CelebrationArea(const Building& building) {
  const RectF& rect = building.InterfaceRect;
  return RectF{rect.X, rect.Y - rect.Height * 0.5f, rect.Width, rect.Height * 1.2f};
}

}  // namespace

PopupDollar* StartMoneyPopup(Map& map, const Building& building) {
  const RectF& rect = building.InterfaceRect;
  auto* popup = new PopupDollar(&map, rect.X + rect.Width / 2, rect.Y + rect.Height * 0.3f);
  map.GetOverlay().Add(popup);
  return popup;
}

Fireworks* StartConstructionFireworks(Map& map, const Building& building) {
  // Rockets and a little confetti for three seconds.
  const float rates[Fireworks::NumLaunchKinds] = {2.5f, 0.6f, 0};
  const RectF area = CelebrationArea(building);
  auto* fireworks = new Fireworks(area, 3, rates, SeedAt(area.X, area.Y, map.GameTime));
  map.GetOverlay().Add(fireworks);
  return fireworks;
}

Fireworks* StartAbilityFireworks(Map& map, const Building& building, float duration) {
  // Rockets now and then, confetti and balloons while the ability runs.
  const float rates[Fireworks::NumLaunchKinds] = {0.5f, 1, 0.7f};
  const RectF area = CelebrationArea(building);
  auto* fireworks = new Fireworks(area, duration, rates, SeedAt(area.X, area.Y, map.GameTime));
  map.GetOverlay().Add(fireworks);
  return fireworks;
}

FxExplosion* StartExplosion(Map& map, float x, float y, float scale) {
  auto* explosion = new FxExplosion(x, y, scale);
  map.GetOverlay().Add(explosion);
  return explosion;
}

}  // namespace Corvanta
