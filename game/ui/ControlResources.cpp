/*
 * Fills ControlResources in one of two ways. From a ResourceManager it fills them in parts: the
 * sounds, the common group and the HUD group. From a loaded GameResources record it fills every
 * handle at once, with sounds and pictures looked up by the same paths and fonts taken from the
 * record's fields. TheControlResources is the instance defined here; its handles stay null until
 * one of these routines runs.
 */
#include "game/ui/ControlResources.h"

#include "game/shell/Resources.h"

#include "tessel/resources/ResourceManager.h"

using namespace Tessel;

namespace Corvanta {

ControlResources TheControlResources;

// The channel counts and volumes of the catalogue's sound list.
void LoadControlSounds(ResourceManager& manager, ControlResources& r) {
  r.Click = manager.GetSound("sounds/click.ogg", 2);
  r.ClickDisabled = manager.GetSound("sounds/clickDisabled.ogg", 2);
  r.MouseEnter = manager.GetSound("sounds/mouseEnter.ogg", 1, 0.5f);
  r.DialogPopup = manager.GetSound("sounds/dialogPopup.ogg", 1);
}

void LoadCommonControlResources(ResourceManager& manager, ControlResources& r) {
  // The sounds are part of the common group, so loading that group also sets the sound handles.
  LoadControlSounds(manager, r);
  r.SliderBar = manager.LoadBitmap("images/interface/SliderBar");
  r.SliderPinActive = manager.LoadBitmap("images/interface/SliderPin_active");
  r.SliderPinInactive = manager.LoadBitmap("images/interface/SliderPin_inactive");
  r.CheckBoxNormal = manager.LoadBitmap("images/interface/CheckBox_normal");
  r.CheckBoxChecked = manager.LoadBitmap("images/interface/CheckBox_checked");
  r.DialogBackground = manager.LoadBitmap("images/interface/DialogSmall");
  // The suffixes follow the button-state order, so DialogButton[i] lines up with state i, which is
  // the order of arguments Button::SetImages expects.
  const char* states[4] = {"_normal", "_pressed", "_grey", "_over"};
  for (int i = 0; i < 4; ++i)
    r.DialogButton[i] = manager.LoadBitmap(String("images/interface/DialogButtonSmall") + states[i]);
  r.DialogCaptionFont = manager.GetFont("fonts/TrebuchetMSBold13");
  r.DialogTextFont = manager.GetFont("fonts/TrebuchetMSBold10");
  // The dialog text and the dialog buttons share one font.
  r.DialogButtonFont = manager.GetFont("fonts/TrebuchetMSBold10");
  r.ToolTipTitleFont = manager.GetFont("fonts/VerdanaBold8");
  r.ToolTipTextFont = manager.GetFont("fonts/VerdanaBold7");
}

void LoadHudControlResources(ResourceManager& manager, ControlResources& r) {
  // Only the lock and the tool tip frame are set here; every other handle is left as it was.
  r.Lock = manager.LoadBitmap("images/hud/Lock");
  r.ToolTipFrame = manager.LoadBitmap("images/hud/ToolTipBorder");
}

void FillControlResources(const GameResources& r, ControlResources& c) {
  // Only lookups in the record; nothing is loaded here.
  c.Click = r.Sound("sounds/click.ogg");
  c.ClickDisabled = r.Sound("sounds/clickDisabled.ogg");
  c.MouseEnter = r.Sound("sounds/mouseEnter.ogg");
  c.DialogPopup = r.Sound("sounds/dialogPopup.ogg");
  c.SliderBar = r.Image("images/interface/SliderBar");
  c.SliderPinActive = r.Image("images/interface/SliderPin_active");
  c.SliderPinInactive = r.Image("images/interface/SliderPin_inactive");
  c.CheckBoxNormal = r.Image("images/interface/CheckBox_normal");
  c.CheckBoxChecked = r.Image("images/interface/CheckBox_checked");
  c.DialogBackground = r.Image("images/interface/DialogSmall");
  const char* states[4] = {"_normal", "_pressed", "_grey", "_over"};
  for (int i = 0; i < 4; ++i) c.DialogButton[i] = r.Image(String("images/interface/DialogButtonSmall") + states[i]);
  c.Lock = r.Image("images/hud/Lock");
  c.ToolTipFrame = r.Image("images/hud/ToolTipBorder");
  // Fonts come from the record's own fields rather than from paths.
  c.DialogCaptionFont = r.FontBold13;
  c.DialogTextFont = r.FontDefault;
  c.DialogButtonFont = r.FontDefault;
  c.ToolTipTitleFont = r.FontSmallBold;
  c.ToolTipTextFont = r.FontSmallest;
}

}  // namespace Corvanta
