/*
 * The options panel holds a full-screen check box and sliders for sound and music volume, and
 * applies each change to MyGameApp at once. OnShown loads the controls from the app's current
 * values. Slider changes arrive in OnSliderChanged. OnUpdate adds up the time since the last test
 * sound, so dragging the sound slider plays a sound at most once per TestSoundInterval. OnClosed
 * saves the player profiles when a current profile exists.
 */
#include "game/shell/screens/OptionsDialog.h"

#include <cmath>

#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "game/ui/CheckBox.h"
#include "game/ui/ControlResources.h"
#include "game/ui/Slider.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr float BackX = 268, BackY = 196;  // "Options/Back", 488 x 364
constexpr RectF CaptionRect{274, 212, 466, 36};
struct LabelRow {
  const char* TextKey;
  RectF Rect;
};
// Each label's text is centred vertically in its rect and drawn from the rect's left edge.
constexpr LabelRow Labels[] = {
    {"Options.Fullscreen", {346, 280, 230, 28}},
    {"Options.SoundVolume", {346, 350, 170, 28}},
    {"Options.MusicVolume", {346, 414, 170, 28}},
};
constexpr float CheckBoxX = 588, CheckBoxY = 270;
// The slider's bar lies 17 pixels below its top.
constexpr float SliderX = 520, SoundSliderY = 340, MusicSliderY = 404;

constexpr MenuButtonRow Layout[] = {
    {OPTIONS_Ok, 448, 474, nullptr, MENUART_Dialog, "Dialog.Ok", MENUFONT_Bold13, MenuDarkCaption},
};

}  // namespace

std::span<const MenuButtonRow> OptionsDialog::GetLayout() { return Layout; }

OptionsDialog::OptionsDialog(MyGameApp& app) : MenuPanel(FadeSpeed, true), App(app) {
  FullScreen = new CheckBox(OPTIONS_FullScreen, this);
  FullScreen->SetPosition(CheckBoxX, CheckBoxY);
  AddChild(FullScreen);
  SoundSlider = new Slider(this);
  SoundSlider->SetPosition(SliderX, SoundSliderY);
  AddChild(SoundSlider);
  MusicSlider = new Slider(this);
  MusicSlider->SetPosition(SliderX, MusicSliderY);
  AddChild(MusicSlider);
  BuildButtons(Layout);
  DefaultButton = OPTIONS_Ok;
  // OK is both the default and the cancel button, so Return and Escape each simply close the
  // panel.
  CancelButton = OPTIONS_Ok;
}

void OptionsDialog::OnShown() {
  RefreshButtons();
  // The check box takes its size from the CheckBoxNormal bitmap, and only when that bitmap is
  // loaded.
  if (Bitmap* box = TheControlResources.CheckBoxNormal)
    FullScreen->SetSize(static_cast<float>(box->GetWidth()), static_cast<float>(box->GetHeight()));
  FullScreen->SetChecked(!App.Windowed);
  // The app stores volumes as 0 to 100 and the sliders use 0 to 1: a volume of 75 becomes 0.75.
  SoundSlider->SetValue(static_cast<float>(App.SoundVolume) / 100);
  MusicSlider->SetValue(static_cast<float>(App.MusicVolume) / 100);
  // Starting at the full interval lets the first sound-slider change play a test sound
  // immediately.
  SinceTestSound = TestSoundInterval;
  TestSounds = 0;
}

void OptionsDialog::OnButtonClick(int identifier) {
  if (identifier == OPTIONS_Ok) {
    Close();
  } else if (identifier == OPTIONS_FullScreen) {
    // Windowed mode is the opposite of the box's checked state.
    App.SetWindowed(!FullScreen->IsChecked());
    // A refused window leaves the box as the screen really is.
    FullScreen->SetChecked(!App.Windowed);
  }
}

void OptionsDialog::OnSliderChanged(Slider* slider) {
  // The slider value is scaled back to 0 to 100 and rounded: 0.456 becomes 46.
  int volume = static_cast<int>(std::lround(slider->GetValue() * 100));
  if (slider == MusicSlider) {
    App.SetMusicVolume(volume);
    return;
  }
  App.SetSoundVolume(volume);
  // The volume is applied on every change, but the test sound is throttled. With an interval of
  // 0.2 seconds, changes made 0.05 seconds apart play a sound only on every fourth change.
  if (SinceTestSound < TestSoundInterval) return;
  SinceTestSound = 0;
  ++TestSounds;
  if (GetManager()) GetManager()->PlaySound(TheControlResources.MouseEnter);
}

void OptionsDialog::OnUpdate(float dt) {
  // This counter is reset only when a test sound plays.
  SinceTestSound += dt;
  MenuPanel::OnUpdate(dt);
}

void OptionsDialog::OnClosed() {
  // With no current profile, nothing is saved.
  if (App.GetCurrentProfile()) App.SavePlayerProfiles();
}

void OptionsDialog::OnDraw(Canvas& canvas) {
  static constexpr MenuPictureRow Pictures[] = {{"Images/Interface/Options/Back", BackX, BackY}};
  DrawMenuPictures(canvas, Pictures, Alpha);
  uint32_t alpha = static_cast<uint32_t>(std::lround(Alpha * 255)) << 24;
  DrawCentredText(canvas, Resources.FontBold22, CaptionRect, MenuText("Options.Caption"),
                  alpha | (MenuTitleColor & 0xFFFFFF));
  if (Font* font = Resources.FontBold13)
    for (const LabelRow& label : Labels)
      font->DrawText(canvas, label.Rect.X,
                     label.Rect.Y + std::trunc((label.Rect.Height - static_cast<float>(font->Height)) / 2),
                     MenuText(label.TextKey), alpha | (MenuTextColor & 0xFFFFFF));
}

}  // namespace Corvanta
