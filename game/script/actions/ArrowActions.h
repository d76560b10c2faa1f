#pragma once
// ShowArrow points the tutorial arrow at a HUD item, a building, a button of
// a building's menu or a screen point; HighlightButton makes one of the HUD's
// tool buttons glow.

#include "game/script/ScriptAction.h"
#include "tessel/Geometry.h"

namespace Corvanta {

class Building;

// What the arrow or glow lasts for: seconds, then until the first switch.
struct ArrowTiming {
  float Duration = 0;
  MapSwitch* UntilSwitch = nullptr;
  bool ParseAttribute(Map* map, std::u16string_view name, const Tessel::WideString& value);
};

class ShowArrowAction : public InstantAction {
public:
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  void CheckContent() const override;
  bool Execute() override;

  Tessel::Vector2 Point;
  float Rotation = 0;
  bool HasRotation = false;
  Tessel::String OverBuildingId;
  Tessel::String OverHudItem;
  ArrowTiming Timing;
};

class HighlightButtonAction : public InstantAction {
public:
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  bool Execute() override;

  Tessel::String OverBuildingId;
  Tessel::String OverHudItem;
  ArrowTiming Timing;
};

// The menu button a script names ("sellbtn", "specialbtn"...) as the
// building's button id: -1 when the building can never have it, -2 for a
// name that is no menu button.
int FindMenuButtonId(const Building& building, std::string_view name);
bool IsMenuButtonName(std::string_view name);

}  // namespace Corvanta
