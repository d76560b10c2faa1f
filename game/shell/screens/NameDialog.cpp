/*
 * A modal name prompt built from a text box child and the OK and Cancel buttons from Layout,
 * attached to a parent by Open. OnShown refills the box with the default name, sets Untouched and
 * asks OnUpdate to focus the box once it is attached. The TextBoxListener callbacks OnCharFilter
 * and OnKey clear that default name on the first printable key, Backspace or Delete. OnTextChanged
 * keeps OK enabled only for a usable name. OnButtonClick closes the dialog and passes the confirm
 * or cancel identifier to the listener.
 */
#include "game/shell/screens/NameDialog.h"

#include "game/shell/PlayerProfile.h"
#include "game/shell/Resources.h"
#include "game/ui/ControlResources.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/widgets/TextBox.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// The common dialog picture (466 x 254), centred.
constexpr float PanelX = 279, PanelY = 257, PanelWidth = 466, PanelHeight = 254;
// Inset 10 pixels on each side: x 289, width 446.
constexpr RectF CaptionRect{PanelX + 10, PanelY + 22, PanelWidth - 20, 36};
constexpr float BoxX = 382, BoxY = 322;  // the text box picture, 260 x 36
// The text area sits 12 pixels inside the box picture's left edge and 2 below its top: x 394, y
// 324.
constexpr RectF TextRect{BoxX + 12, BoxY + 2, 236, 32};

// OK at x 357 and Cancel at x 541 when both are shown; OnShown moves OK to OkAloneX when Cancel is
// hidden.
constexpr MenuButtonRow Layout[] = {
    {NAMEDIALOG_Ok, 357, 430, nullptr, MENUART_Dialog, "Dialog.Ok", MENUFONT_Bold13, MenuDarkCaption},
    {NAMEDIALOG_Cancel, 541, 430, nullptr, MENUART_Dialog, "Dialog.Cancel", MENUFONT_Bold13, MenuDarkCaption},
};
// Alone, OK stands in the middle.
constexpr float OkAloneX = 449;

}  // namespace

std::span<const MenuButtonRow> NameDialog::GetLayout() { return Layout; }

NameDialog::NameDialog(ButtonListener* listener, int confirmIdentifier, int cancelIdentifier)
    : MenuPanel(FadeSpeed, true), Listener(listener), ConfirmIdentifier(confirmIdentifier),
      CancelIdentifier(cancelIdentifier) {
  // The box's identifier is 0, and the listener callbacks below ignore the identifier they are
  // given.
  Box = new TextBox(0, this, Resources.FontBold13);
  Box->SetRect(TextRect);
  // The alpha byte is forced to opaque and only the RGB of MenuTextColor is kept.
  Box->Color = 0xFF000000 | (MenuTextColor & 0xFFFFFF);
  Box->MaxCharacters = MaxNameCharacters;
  // The typed text may reach 228 pixels, 8 less than the text area's width.
  Box->MaxTextWidth = static_cast<int>(TextRect.Width) - 8;
  AddChild(Box);
  BuildButtons(Layout);
  DefaultButton = NAMEDIALOG_Ok;
  CancelButton = NAMEDIALOG_Cancel;
}

void NameDialog::Open(WidgetContainer& parent, bool cancellable) {
  TESSEL_ASSERT(GetParent() == nullptr);
  // OnShown reads Cancellable to hide Cancel and to move OK, so it is set before the dialog is
  // attached.
  Cancellable = cancellable;
  parent.AddChild(this);
}

void NameDialog::OnShown() {
  RefreshButtons();
  Box->SetFont(Resources.FontBold13);
  Box->SetText(MenuText("EnterName.DefaultName"));
  Untouched = true;
  FindButton(NAMEDIALOG_Cancel)->SetVisible(Cancellable);
  // 357 when Cancel is shown, 449 when OK stands alone; y stays 430.
  FindButton(NAMEDIALOG_Ok)->SetPosition(Cancellable ? Layout[0].X : OkAloneX, Layout[0].Y);
  // Checks the default name straight away, so OK starts enabled or disabled to match it.
  OnTextChanged(0);
  // The box is attached after the dialog: it takes the keys on the next update.
  FocusBox = true;
}

void NameDialog::OnUpdate(float dt) {
  MenuPanel::OnUpdate(dt);
  // FocusBox stays set until the box is attached and a manager exists, so the focus is retried on
  // every update until then.
  if (FocusBox && Box->IsAttached() && GetManager()) {
    FocusBox = false;
    GetManager()->SetFocus(Box);
  }
}

void NameDialog::OnChar(int code) { Box->OnChar(code); }

WideString NameDialog::GetName() const { return Box->GetText(); }

void NameDialog::ReplaceOnFirstKey() {
  if (!Untouched) return;
  Untouched = false;
  Box->SetText(WideString());
}

void NameDialog::OnCharFilter(int, int character, bool&) {
  // Codes below 32, such as Backspace and Return, leave the default name in place. Any printable
  // character clears it before the box inserts it.
  if (character >= 32) ReplaceOnFirstKey();
}

void NameDialog::OnKey(int, int virtualKey) {
  // Return and Escape go to the panel's own handling, which is tied to DefaultButton and
  // CancelButton.
  if (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE) {
    MenuPanel::OnKeyDown(virtualKey);
  } else if (virtualKey == VK_BACK || virtualKey == VK_DELETE) {
    // The default name goes as a whole, as a typed key would replace it.
    ReplaceOnFirstKey();
    // The text may now be empty, so OK is checked again.
    OnTextChanged(0);
  }
}

void NameDialog::OnTextChanged(int) { FindButton(NAMEDIALOG_Ok)->SetDisabled(!IsUsableName(Box->GetText())); }

// The panel itself took the keys (a click beside the box): they belong to
// the box.
void NameDialog::OnKeyDown(int virtualKey) {
  // These are passed on as in OnKey, so Return and Escape keep working while the panel holds the
  // focus.
  if (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE) {
    MenuPanel::OnKeyDown(virtualKey);
    return;
  }
  // Moving the focus back first sends later keys straight to the box.
  if (GetManager()) GetManager()->SetFocus(Box);
  Box->OnKeyDown(virtualKey);
}

void NameDialog::OnButtonClick(int identifier) {
  // While the dialog fades out, further clicks are ignored, so the listener is told only once.
  if (IsClosing()) return;
  if (identifier == NAMEDIALOG_Ok) {
    // The name is checked again here, because OK may be triggered by a key rather than by a click
    // on the enabled button.
    if (!IsUsableName(Box->GetText())) return;
    Close();
    if (Listener) Listener->OnButtonClick(ConfirmIdentifier);
  } else if (identifier == NAMEDIALOG_Cancel && Cancellable) {
    Close();
    if (Listener) Listener->OnButtonClick(CancelIdentifier);
  }
}

void NameDialog::OnDraw(Canvas& canvas) {
  // Alpha 0.5 gives 127 << 24 combined with white RGB.
  uint32_t white = static_cast<uint32_t>(Alpha * 255) << 24 | 0xFFFFFF;
  if (Bitmap* panel = TheControlResources.DialogBackground)
    canvas.DrawImage(panel, white, PanelX, PanelY);
  else
    canvas.DrawImage(RectF{}, RectF{PanelX, PanelY, PanelWidth, PanelHeight}, nullptr, white & 0xFFF6EBD0);
  if (Bitmap* box = Resources.Image("images/interface/TextBox")) canvas.DrawImage(box, white, BoxX, BoxY);
  uint32_t title = static_cast<uint32_t>(Alpha * 255) << 24 | (MenuTitleColor & 0xFFFFFF);
  DrawCentredText(canvas, Resources.FontBold22, CaptionRect, MenuText("EnterName.Caption"), title);
}

}  // namespace Corvanta
