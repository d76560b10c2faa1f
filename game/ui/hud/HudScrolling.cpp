// Scrolling a map larger than the screen: by the arrow keys or WASD at the
// rules' top speed, and by the mouse at a screen edge, starting slow and
// speeding up for as long as it stays there.

#include "game/rules/Balance.h"
#include "game/town/Map.h"
#include "game/ui/hud/Hud.h"
#include "tessel/app/GameAppBase.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/widgets/WidgetManager.h"

namespace Corvanta {

namespace {

// Along one axis with no key pressed: the edge speed of a mouse at the
// edge (direction +1 or -1; 0 away from the edges).
float EdgeMovement(float& speed, int direction, float dt, const Balance& rules) {
  if (direction == 0) {
    speed = 0;
    return 0;
  }
  if (speed != 0 && (speed > 0) == (direction > 0))
    speed += static_cast<float>(direction) * rules.MapScrollSpeedAccel * dt;
  else
    speed = static_cast<float>(direction) * rules.MapScrollSpeedMin;
  return speed * dt;
}

}  // namespace

void Hud::UpdateScrolling(float dt) {
  if (!TheMap->CanBeScrolled) return;
  Tessel::WidgetManager* manager = GetManager();
  if (!manager) return;
  if (TheMap->IsDragScrolling() || TheMap->IsGamePaused()) {
    EdgeSpeedX = EdgeSpeedY = 0;
    return;
  }
  const Balance& rules = Balance::Current();
  auto down = [](int key) { return Tessel::TheApp && (Tessel::TheApp->KeyboardState[key & 0xFF] & 0x80) != 0; };
  float step = rules.MapScrollSpeedMax * dt;
  float dx = 0, dy = 0;
  if (down(Tessel::VK_LEFT) || down('A')) dx += step;
  if (down(Tessel::VK_RIGHT) || down('D')) dx -= step;
  if (down(Tessel::VK_UP) || down('W')) dy += step;
  if (down(Tessel::VK_DOWN) || down('S')) dy -= step;
  if (dx != 0) EdgeSpeedX = 0;
  if (dy != 0) EdgeSpeedY = 0;
  Tessel::Point mouse = manager->GetMousePosition();
  if (dx == 0) {
    int direction = mouse.X <= 1 ? 1 : mouse.X > Width - 2 ? -1 : 0;
    dx = EdgeMovement(EdgeSpeedX, direction, dt, rules);
  }
  if (dy == 0) {
    int direction = mouse.Y <= 1 ? 1 : mouse.Y > Height - 2 ? -1 : 0;
    dy = EdgeMovement(EdgeSpeedY, direction, dt, rules);
  }
  if (dx != 0 || dy != 0) TheMap->ScrollTo(TheMap->ScrollOffset.X + dx, TheMap->ScrollOffset.Y + dy);
}

}  // namespace Corvanta
