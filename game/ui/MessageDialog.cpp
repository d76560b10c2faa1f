/*
 * Builds and runs the modal dialog. The constructor makes the two labels and one or two Buttons.
 * Layout centres the panel from the background picture's size. Fade, stepped in OnUpdate, drives
 * the colour of every child through ApplyFade. An answer or Close sets Closing, OnUpdate fades to
 * zero, and LeaveParent removes the dialog and resets it. OnDetach and OnAttach handle a parent
 * that drops the dialog mid-close: IsDone marks it, and the next attach removes it at once.
 */
#include "game/ui/MessageDialog.h"

#include <algorithm>
#include <cmath>

#include "game/ui/ControlResources.h"
#include "tessel/Exception.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// The background picture reaches this far beyond the panel's content.
constexpr float BackgroundOffsetX = 11, BackgroundOffsetY = 7;
constexpr float DefaultBackgroundWidth = 420, DefaultBackgroundHeight = 200;
constexpr float DefaultButtonWidth = 120, DefaultButtonHeight = 32;
constexpr uint32_t CaptionColor = 0xFF6A4C1B;
constexpr uint32_t TextColor = 0xFF4A331F;
constexpr uint32_t ButtonCaptionColor = 0xFF404040;

uint32_t Faded(uint32_t color, float fade) {
  // An alpha of 255 faded by 0.5 gives 128.
  return static_cast<uint32_t>(std::lround(static_cast<float>(color >> 24) * fade)) << 24 | (color & 0x00FFFFFF);
}

}  // namespace

MessageDialog::MessageDialog(int identifier, MessageDialogListener* listener, const WideString& caption,
                             const WideString& text, DialogButtons buttons)
    : Identifier(identifier), Listener(listener) {
  IsHitTestable = true;
  IsFilterExempt = true;
  IsOwnedByParent = false;  // its screen keeps it between showings
  SetRect(0, 0, ScreenWidth, ScreenHeight);
  CaptionLabel = new Label(TheControlResources.DialogCaptionFont, caption, CaptionColor, 15);
  TextLabel = new Label(TheControlResources.DialogTextFont, text, TextColor, 15);
  AddChild(CaptionLabel);
  AddChild(TextLabel);

  // The English words stand in until the text table is loaded.
  struct Choice {
    const char* TextKey;
    const char16_t* Fallback;
    int Answer;
  };
  std::vector<Choice> choices;
  if (buttons == DIALOGBUTTONS_Ok)
    choices = {{"Dialog.Ok", u"OK", DIALOGANSWER_Ok}};
  else
    choices = {{"Dialog.Yes", u"Yes", DIALOGANSWER_Yes}, {"Dialog.No", u"No", DIALOGANSWER_No}};
  for (const Choice& choice : choices) {
    // Each button's identifier is its index in Buttons, so OnButtonClick indexes Answers directly.
    auto* button = new Button(static_cast<int>(Buttons.size()), this);
    Bitmap* const* art = TheControlResources.DialogButton;
    // Only the normal picture is checked; Button falls back to it for any missing state picture.
    if (art[0])
      button->SetImages(art[0], art[1], art[2], art[3]);
    else
      button->SetSize(DefaultButtonWidth, DefaultButtonHeight);
    button->SetCaption(GetText(choice.TextKey, choice.Fallback), TheControlResources.DialogButtonFont);
    std::fill(std::begin(button->CaptionColors), std::end(button->CaptionColors), ButtonCaptionColor);
    AddChild(button);
    Buttons.push_back(button);
    Answers.push_back(choice.Answer);
  }
  Layout();
  // Fade is 0 here, so the dialog starts invisible.
  ApplyFade();
}

void MessageDialog::SetCaption(const WideString& caption) { CaptionLabel->SetText(caption); }
void MessageDialog::SetText(const WideString& text) { TextLabel->SetText(text); }

// The panel is centred on the screen: the caption along its top, the text
// in the middle, the buttons along its bottom.
void MessageDialog::Layout() {
  Bitmap* background = TheControlResources.DialogBackground;
  float backgroundWidth = background ? static_cast<float>(background->GetWidth()) : DefaultBackgroundWidth;
  float backgroundHeight = background ? static_cast<float>(background->GetHeight()) : DefaultBackgroundHeight;
  // A 420x200 background gives a 398x186 panel at (313, 291): trunc(604/2) + 11 and trunc(568/2) +
  // 7.
  PanelWidth = backgroundWidth - 2 * BackgroundOffsetX;
  PanelHeight = backgroundHeight - 2 * BackgroundOffsetY;
  PanelX = std::trunc((ScreenWidth - backgroundWidth) / 2) + BackgroundOffsetX;
  PanelY = std::trunc((ScreenHeight - backgroundHeight) / 2) + BackgroundOffsetY;

  float buttonHeight = Buttons.empty() ? 0 : Buttons[0]->Height;
  float buttonsTop = PanelY + PanelHeight - buttonHeight - 12;
  Font* captionFont = CaptionLabel->GetFont();
  float captionHeight = captionFont ? static_cast<float>(captionFont->Height) + 8 : 30;
  CaptionLabel->SetRect(PanelX + 10, PanelY + 8, PanelWidth - 20, captionHeight);
  float textTop = PanelY + 8 + captionHeight + 4;
  // A tall caption cannot give the text a negative height.
  TextLabel->SetRect(PanelX + 16, textTop, PanelWidth - 32, std::max(0.0f, buttonsTop - 6 - textTop));
  int count = static_cast<int>(Buttons.size());
  for (int i = 0; i < count; ++i) {
    Button* button = Buttons[static_cast<size_t>(i)];
    // Each button is centred in an equal share of the panel. With two buttons and a width of 398,
    // the centres sit 99.5 and 298.5 pixels in.
    float centre = PanelX + PanelWidth * (2 * i + 1) / (2 * count);
    button->SetPosition(std::trunc(centre - button->Width / 2), buttonsTop);
  }
}

void MessageDialog::Show(WidgetContainer& parent) {
  // A dialog closed while detached is still on its old parent, so it leaves that parent first.
  if (IsDone) LeaveParent();
  TESSEL_ASSERT(GetParent() == nullptr);
  parent.AddChild(this);
}

void MessageDialog::Close() {
  TESSEL_ASSERT(GetParent() != nullptr);
  if (IsDone) return;
  // Nothing is removed here; OnUpdate runs the fade and then calls LeaveParent.
  Closing = true;
}

void MessageDialog::LeaveParent() {
  IsDone = false;
  Closing = false;
  Fade = 0;
  ApplyFade();
  if (WidgetContainer* parent = GetParent()) parent->RemoveChild(this);
}

void MessageDialog::OnDetach() {
  // Detached during the fade-out, the dialog can no longer finish it, so it is marked done.
  if (Closing) IsDone = true;
}

void MessageDialog::OnAttach() {
  // Brought back after being marked done, it leaves at once, without a sound or focus.
  if (IsDone) {
    LeaveParent();
    return;
  }
  Fade = 0;
  Closing = false;
  ApplyFade();
  GetManager()->PlaySound(TheControlResources.DialogPopup);
  GetManager()->SetFocus(this);
}

void MessageDialog::ApplyFade() {
  CaptionLabel->Color = Faded(CaptionColor, Fade);
  TextLabel->Color = Faded(TextColor, Fade);
  for (Button* button : Buttons) button->Alpha = Fade;
}

void MessageDialog::OnKeyDown(int virtualKey) {
  // Return maps to index 0 and escape to index 1. Any other key maps past the end. With only an OK
  // button, escape does nothing.
  size_t index = virtualKey == VK_RETURN ? 0 : virtualKey == VK_ESCAPE ? 1 : Buttons.size();
  if (Closing || index >= Buttons.size() || Buttons[index]->IsDisabled()) return;
  // The key goes through the button's own click, as the mouse would.
  Buttons[index]->OnClick();
}

void MessageDialog::OnButtonClick(int identifier) {
  if (identifier >= 0 && identifier < static_cast<int>(Buttons.size())) Answer(identifier);
}

// The listener is told last: it may delete the dialog.
void MessageDialog::Answer(int buttonIndex) {
  // The Closing check stops a second answer, and IsShown rejects a dialog already marked done.
  if (Closing || !IsShown()) return;
  Close();
  if (Listener) Listener->OnDialogAnswer(Identifier, Answers[static_cast<size_t>(buttonIndex)]);
}

void MessageDialog::OnUpdate(float dt) {
  if (Closing) {
    // At speed 3, a full fade-out takes about a third of a second.
    Fade -= FadeSpeed * dt;
    if (Fade <= 0) {
      LeaveParent();
      // LeaveParent has already applied a fade of 0, so ApplyFade is skipped.
      return;
    }
  } else if (Fade < 1) {
    Fade = std::min(1.0f, Fade + FadeSpeed * dt);
  }
  ApplyFade();
}

void MessageDialog::OnDraw(Canvas& canvas) {
  if (IsDimming)
    canvas.DrawImage(RectF{}, RectF{0, 0, ScreenWidth, ScreenHeight}, nullptr,
                     static_cast<uint32_t>(std::lround(Fade * 127)) << 24);
  uint32_t white = Faded(0xFFFFFFFF, Fade);
  float x = PanelX - BackgroundOffsetX, y = PanelY - BackgroundOffsetY;
  // With a background picture only it is drawn; the plain panel and frame below are drawn only
  // without one.
  if (Bitmap* background = TheControlResources.DialogBackground) {
    canvas.DrawImage(background, white, x, y);
    return;
  }
  RectF panel{x, y, PanelWidth + 2 * BackgroundOffsetX, PanelHeight + 2 * BackgroundOffsetY};
  canvas.DrawImage(RectF{}, panel, nullptr, Faded(0xFFF6EBD0, Fade));
  canvas.DrawRect(panel, Faded(0xFF8A5A2B, Fade));
}

}  // namespace Corvanta
