/*
 * Shows one trophy of the career map's shelf as a button. Its identifier is the kind plus one.
 * SetHeld chooses between the coloured and grey pictures and loads the halo. OnUpdate eases
 * HoverFactor toward 1 while a held, enabled button is hovered. OnDraw scales the button about its
 * centre by that factor and places the halo behind it or over it.
 */
#include "game/shell/screens/company/TrophyButton.h"

#include <algorithm>

#include "game/shell/Resources.h"
#include "game/shell/Trophies.h"
#include "tessel/Exception.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// Indexed by kind. Slot 0 is null because the constructor and GetPictureStem both assert that the
// kind lies above the tutorial trophy.
const char* const KindNames[TROPHY_NumTrophies] = {
    nullptr,      "Rank1",         "Rank2",      "Rank3",          "Rank4",          "BestHouse",
    "OneMillion", "BigPopulation", "Appearance", "BestAppearance", "CareerFinished",
};

}  // namespace

// Starts unheld, so the grey pictures and the halo are loaded at once.
TrophyButton::TrophyButton(int kind, ButtonListener* listener) : Button(kind + 1, listener), Kind(kind) {
  TESSEL_ASSERT(kind > TROPHY_TutorialFinished && kind < TROPHY_NumTrophies);
  SetSize(Size, Size);
  SetHeld(false);
}

String TrophyButton::GetPictureStem(int kind) {
  TESSEL_ASSERT(kind > TROPHY_TutorialFinished && kind < TROPHY_NumTrophies);
  return String("images/Interface/Map/") + KindNames[kind];
}

// Ten across the bottom of the map, 52 apart, centred on the screen.
Vector2 TrophyButton::GetShelfPosition(int kind) { return Vector2{512 + 52 * static_cast<float>(kind - 6) - 6, 690}; }

// Reloads all three pictures on every call, and the halo may come back null. When the chosen face
// is missing, the button keeps its previous images. The third image slot always takes the grey
// picture.
void TrophyButton::SetHeld(bool held) {
  String stem = GetPictureStem(Kind);
  Bitmap* normal = Resources.Image(stem + "_normal");
  Bitmap* grey = Resources.Image(stem + "_disabled");
  Halo = Resources.Image(stem + "_over");
  Held = held;
  Bitmap* face = held ? normal : grey;
  if (face) SetImages(face, face, grey, face);
}

// Moves HoverFactor a share of the remaining distance to its target each frame. With dt 0.05 the
// share is 0.5, so the factor goes from 0 to 0.5 and then to 0.75. The min keeps a long frame from
// overshooting the target.
void TrophyButton::OnUpdate(float dt) {
  Button::OnUpdate(dt);
  float target = IsHovered() && Held && !IsDisabled() ? 1.0f : 0.0f;
  HoverFactor += (target - HoverFactor) * std::min(1.0f, HoverRate * dt);
}

// Scaling about the button's centre lets it grow outward in place, up to 1.15 times its size.
void TrophyButton::OnDraw(Canvas& canvas) {
  float scale = GetDrawScale();
  canvas.PushState();
  canvas.Scale(scale, scale, Width / 2, Height / 2);
  // The alpha byte is truncated here, not rounded.
  uint32_t white = static_cast<uint32_t>(std::clamp(Alpha, 0.0f, 1.0f) * 255) << 24 | 0xFFFFFF;
  bool lit = Held && !IsDisabled();
  // A held, enabled trophy draws its halo first, so the halo sits behind the statuette.
  if (IsHovered() && lit && Halo) canvas.DrawImage(Halo, white, 0, 0);
  DrawStateImage(canvas, GetDrawState(), white, canvas.GetState().BlendMode);
  // A grey or disabled trophy draws its halo last, laid over the picture.
  if (IsHovered() && !lit && Halo) canvas.DrawImage(Halo, white, 0, 0);
  canvas.PopState();
}

}  // namespace Corvanta
