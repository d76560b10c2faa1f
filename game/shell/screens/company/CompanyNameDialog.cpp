/*
 * Shows a modal prompt for the company's name: it covers the whole 1024x768 screen, dims it, and
 * draws a centred panel under its caption label, text box and Ok button children. SetName fills
 * the box and marks the whole text selected. The text box reports keys and characters to this
 * dialog, and those callbacks drop the selection, either keeping the name or emptying it. Each
 * update moves Fade up toward 1. After Close it runs Fade down to 0 and then removes the dialog
 * from its parent. ApplyFade copies Fade into the children's colours and the button's alpha.
 */
#include "game/shell/screens/company/CompanyNameDialog.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Resources.h"
#include "game/ui/ControlResources.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr uint32_t CaptionColor = 0xFF6A4C1B;
constexpr uint32_t NameColor = 0xFF3B2A1A;
constexpr uint32_t SelectionColor = 0x806A9FD4;
constexpr uint32_t ButtonCaptionColor = 0xFF404040;
constexpr float PanelWidth = 466, PanelHeight = 254;
constexpr float BoxWidth = 260, BoxHeight = 36;

// Scales only the alpha byte by the fade, clamped to 0..1, and keeps the RGB bits; e.g. 0xFF6A4C1B
// at 0.5 gives lround(127.5) = 128, so 0x806A4C1B.
uint32_t Faded(uint32_t color, float fade) {
  return static_cast<uint32_t>(std::lround(std::clamp(fade, 0.0f, 1.0f) * static_cast<float>(color >> 24))) << 24 |
         (color & 0x00FFFFFF);
}

}  // namespace

CompanyNameDialog::CompanyNameDialog(int identifier, ButtonListener* listener) {
  SetRect(0, 0, 1024, 768);
  IsFilterExempt = true;
  IsOwnedByParent = false;  // its screen keeps it
  CaptionLabel = new Label(TheControlResources.DialogCaptionFont, WideString(), CaptionColor, 15);
  AddChild(CaptionLabel);
  // Falls back to the dialog text font when the bold resource is not loaded.
  Box = new TextBox(0, this, Resources.FontBold13 ? Resources.FontBold13 : TheControlResources.DialogTextFont);
  Box->Color = NameColor;
  Box->MaxCharacters = MaxCharacters;
  AddChild(Box);
  OkButton = new Button(identifier, listener);
  AddChild(OkButton);
  // Runs again in OnAttach, so fonts and art loaded after construction still take effect.
  LayOut();
}

void CompanyNameDialog::LayOut() {
  // Truncation keeps the panel on whole pixels: (1024 - 466) / 2 = 279 and (768 - 254) / 2 = 257.
  PanelX = std::trunc((Width - PanelWidth) / 2);
  PanelY = std::trunc((Height - PanelHeight) / 2);
  CaptionLabel->SetFont(TheControlResources.DialogCaptionFont);
  CaptionLabel->SetRect(PanelX + 20, PanelY + 18, PanelWidth - 40, 40);
  // Sits 12 pixels inside the box art that OnDraw places at the same panel offset, so the text is
  // 236 wide and starts at PanelX + 115.
  Box->SetRect(PanelX + (PanelWidth - BoxWidth) / 2 + 12, PanelY + 92, BoxWidth - 24, BoxHeight);
  Box->MaxTextWidth = static_cast<int>(BoxWidth - 30);
  Bitmap* const* art = TheControlResources.DialogButton;
  // Only the first image is checked; without art the button gets a fixed 126x47 size so the
  // centring below still has a width.
  if (art[0])
    OkButton->SetImages(art[0], art[1], art[2], art[3]);
  else
    OkButton->SetSize(126, 47);
  OkButton->SetPosition(std::trunc(PanelX + (PanelWidth - OkButton->Width) / 2), PanelY + PanelHeight - 80);
  OkButton->SetCaption(LocalizedText::Instance().GetText(String("Dialog.Ok")), TheControlResources.DialogButtonFont);
  std::fill(std::begin(OkButton->CaptionColors), std::end(OkButton->CaptionColors), ButtonCaptionColor);
}

void CompanyNameDialog::SetCaption(const WideString& caption) { CaptionLabel->SetText(caption); }

void CompanyNameDialog::SetName(const WideString& name) {
  Box->SetText(name);
  Box->SetCursorIndex(static_cast<int>(name.size()));
  Selected = !name.empty();
}

void CompanyNameDialog::Close() { Closing = true; }

void CompanyNameDialog::OnAttach() {
  LayOut();
  // Each attach starts transparent and not closing, even if the last showing was removed in
  // mid-fade.
  Fade = 0;
  Closing = false;
  ApplyFade();
  GetManager()->PlaySound(TheControlResources.DialogPopup);
  // Keys then reach the text box, whose listener callbacks here handle the selection.
  GetManager()->SetFocus(Box);
}

// The selected name goes as a whole: typed over, or deleted.
void CompanyNameDialog::OnCharFilter(int identifier, int character, bool& handled) {
  // Characters below 32 are control codes; the keys behind them are handled in OnKey, so they
  // leave the selection alone here.
  if (!Selected || character < 32) return;
  Selected = false;
  Box->SetText(WideString());
}

void CompanyNameDialog::OnKey(int identifier, int virtualKey) {
  // The text box has the focus, so Return arrives here and is passed on to the confirming path.
  if (virtualKey == VK_RETURN) {
    OnKeyDown(virtualKey);
    return;
  }
  if (!Selected) return;
  if (virtualKey == VK_BACK || virtualKey == VK_DELETE) {
    Box->SetText(WideString());
    Selected = false;
  } else if (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) {
    // Moving the cursor keeps the name and drops the selection.
    Selected = false;
  }
  // A key that types comes before its character, which replaces the name.
}

void CompanyNameDialog::OnKeyDown(int virtualKey) {
  // Ignored while fading out or while the button is disabled, so a held Return cannot confirm
  // twice.
  if (virtualKey == VK_RETURN && !Closing && !OkButton->IsDisabled()) OkButton->OnClick();
}

void CompanyNameDialog::OnUpdate(float dt) {
  if (Closing) {
    // FadeSpeed is 3 per second, so a full fade takes a third of a second; dt 0.1 drops Fade by
    // 0.3.
    Fade -= FadeSpeed * dt;
    if (Fade <= 0) {
      Fade = 0;
      // Children are left fully transparent before leaving, and the early return skips a second
      // ApplyFade after removal.
      Closing = false;
      ApplyFade();
      if (WidgetContainer* parent = GetParent()) parent->RemoveChild(this);
      return;
    }
  } else {
    Fade = std::min(1.0f, Fade + FadeSpeed * dt);
  }
  ApplyFade();
}

void CompanyNameDialog::ApplyFade() {
  CaptionLabel->Color = Faded(CaptionColor, Fade);
  Box->Color = Faded(NameColor, Fade);
  OkButton->Alpha = Fade;
}

void CompanyNameDialog::OnDraw(Canvas& canvas) {
  // A veil whose RGB is zero and whose alpha follows the fade up to 127; at fade 0.5 the alpha is
  // lround(63.5) = 64.
  canvas.DrawImage(RectF{}, RectF{0, 0, Width, Height}, nullptr, static_cast<uint32_t>(std::lround(Fade * 127)) << 24);
  uint32_t white = Faded(0xFFFFFFFF, Fade);
  if (Bitmap* panel = Resources.Image("images/interface/DialogSmall"))
    canvas.DrawImage(panel, white, PanelX, PanelY);
  else
    canvas.DrawImage(RectF{}, RectF{PanelX, PanelY, PanelWidth, PanelHeight}, nullptr, Faded(0xFFF6EBD0, Fade));
  // The art is drawn without the 12-pixel inset that LayOut gives the child box.
  float boxX = PanelX + (PanelWidth - BoxWidth) / 2, boxY = PanelY + 92;
  if (Bitmap* box = Resources.Image("images/interface/TextBox")) canvas.DrawImage(box, white, boxX, boxY);
  // Marks the selection as a band from the box's left edge, as wide as the measured text plus 2, 6
  // pixels below its top and 24 tall.
  if (Selected && Box->GetFont()) {
    float width = static_cast<float>(Box->GetFont()->MeasureText(Box->GetText()));
    canvas.DrawImage(RectF{}, RectF{Box->X, Box->Y + 6, width + 2, BoxHeight - 12}, nullptr,
                     Faded(SelectionColor, Fade));
  }
}

}  // namespace Corvanta
