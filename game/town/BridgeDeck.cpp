#include "game/town/BridgeDeck.h"

#include "game/town/Building.h"
#include "game/town/MapSquare.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"

namespace Corvanta {

BridgeDeck::BridgeDeck(const Building& bridge) {
  IsHitTestable = false;
  // Over the bridge's picture, whose size it shares.
  SetRect(bridge.X, bridge.Y, bridge.GetRect().Width, bridge.GetRect().Height);
  // 40 above the bridge's own order (the bottom of its row).
  const float rowTop = bridge.Square ? bridge.Square->Position.Y : bridge.Y;
  SetDrawOrder(static_cast<int>(rowTop) + MapSquare::Size - 40);
}

void BridgeDeck::OnDraw(Tessel::Canvas& canvas) {
  if (Image) canvas.DrawImage(Image, 0xFFFFFFFFu, 0, 0);
}

}  // namespace Corvanta
