#pragma once
// ServiceAreaOutline: how the outline of a service area comes and goes. It
// grows out of the building's footprint when the area is shown (selected,
// kept shown by a script, or under the mouse), shrinks back when it is let
// go, and slides to a new radius when the radius changes; after a change it
// stays two seconds even if nothing asks for it, so the player sees what
// changed (the workshop's alert widens its area while nobody looks).
// Presentation only: nothing the simulation keeps depends on it.

namespace Corvanta {

class ServiceAreaOutline {
public:
  static constexpr float GrowRate = 4;       // phase per second
  static constexpr float SlideRate = 6;      // squares per second
  static constexpr float HoldTime = 2;       // seconds after a radius change
  static constexpr float HiddenPhase = -0.1f;
  static constexpr float HoverOpacity = 0.6f;

  // wanted: selected or kept shown; hovered: the mouse is over the building.
  void Update(float dt, bool wanted, bool hovered, int radius);

  bool IsDrawn() const { return IsShown && Phase > 0; }
  // The radius to draw, in squares: the displayed radius scaled by the
  // phase's ease, so the outline grows out of the footprint.
  float GetDrawnRadius() const;
  float GetOpacity() const;

  float DisplayedRadius = 0;
  float Phase = HiddenPhase;  // -0.1 hidden .. 1 fully grown
  float HoldTimer = 0;
  bool IsShown = false;
  bool IsHovered = false;
  bool HideRequested = false;

private:
  float Strength = 1;
  int TargetRadius = -1;  // -1 until the first update
};

}  // namespace Corvanta
