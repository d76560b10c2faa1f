#include "game/town/ServiceAreaOutline.h"

#include <algorithm>
#include <cmath>

namespace Corvanta {

void ServiceAreaOutline::Update(float dt, bool wanted, bool hovered, int radius) {
  if (TargetRadius < 0) {
    DisplayedRadius = static_cast<float>(radius);
  } else if (radius != TargetRadius) {
    HoldTimer = HoldTime;
  }
  TargetRadius = radius;
  HoldTimer = std::max(0.0f, HoldTimer - dt);

  const float target = static_cast<float>(radius);
  const float step = SlideRate * dt;
  DisplayedRadius = DisplayedRadius < target ? std::min(target, DisplayedRadius + step)
                                             : std::max(target, DisplayedRadius - step);

  IsHovered = hovered;
  const bool show = wanted || hovered || HoldTimer > 0;
  if (show) {
    // The mouse alone shows a lighter outline than a selection.
    Strength = wanted || HoldTimer > 0 ? 1.0f : HoverOpacity;
    IsShown = true;
    HideRequested = false;
    Phase = std::min(1.0f, Phase + GrowRate * dt);
    return;
  }
  if (!IsShown) return;
  HideRequested = true;
  Phase = std::max(HiddenPhase, Phase - GrowRate * dt);
  if (Phase <= HiddenPhase) {
    IsShown = false;
    HideRequested = false;
  }
}

float ServiceAreaOutline::GetDrawnRadius() const {
  const float t = std::clamp(Phase, 0.0f, 1.0f);
  // Ease out: quick at first, settling at the full radius.
  const float ease = 1 - (1 - t) * (1 - t);
  return DisplayedRadius * ease;
}

float ServiceAreaOutline::GetOpacity() const {
  if (!IsShown) return 0;
  // Fading out keeps the strength it was shown with.
  return std::clamp(Phase, 0.0f, 1.0f) * Strength;
}

}  // namespace Corvanta
