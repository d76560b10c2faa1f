/*
 * Builds and runs the window that presents a building kind which has become available. Show fills
 * the sheet from the kind, picks the caption and message from a group chosen by the kind, and
 * builds up to MaxInfoLines label and value lines. It then lays out the note. OnUpdate waits for
 * AppearDelay to reach 1, then fades in. When the window has faded out, it removes itself from its
 * parent. Pressing Ok hides the window and passes the click on to Listener.
 */
#include "game/ui/dialogs/DlgInfoConstruct.h"

#include <algorithm>
#include <cmath>

#include "game/rules/BuildingKind.h"
#include "game/shell/Resources.h"
#include "game/ui/ControlResources.h"
#include "game/ui/dialogs/InfoNoteLayout.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/Label.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// The window's layout, in screen pixels.
constexpr float BackX = 209, BackY = 148;
constexpr float NoteX = 218, NoteY = 245, NoteHeight = 224, NoteRule = 60;  // the rule under the title
constexpr float HeaderCentreX = 512, HeaderY = 175;
constexpr float TitleX = 243, TitleY = 271;
constexpr float MessageX = 231, MessageY = 226;
constexpr RectF DescriptionRect{243, 310, 250, 10};
constexpr float LinesGap = 8;
constexpr float LabelX = 243, ValueRight = 493;
constexpr float PictureCentreX = 655, PictureCentreY = 343;
constexpr float OkX = 454, OkY = 481;

constexpr uint32_t HeaderColor = 0x6A4C1B, TitleColor = 0x79644F, TextColor = 0x3A3A3A;

}  // namespace

DlgInfoConstruct::DlgInfoConstruct() {
  IsOwnedByParent = false;  // the HUD keeps it between showings
  IsFocusable = true;
  SetRect(0, 0, ScreenWidth, ScreenHeight);
  SetVisible(false);

  DescriptionLabel = new Label(Resources.Font16, WideString(), 0, ALIGN_Left | ALIGN_Top);
  AddChild(DescriptionLabel);

  OkButton = new Button(BUTTON_Ok, this);
  Bitmap* const* art = TheControlResources.DialogButton;
  if (art[0]) OkButton->SetImages(art[0], art[1], art[2], art[3]);
  OkButton->SetCaption(GetText("Dialog.Ok"), TheControlResources.DialogButtonFont);
  std::fill(std::begin(OkButton->CaptionColors), std::end(OkButton->CaptionColors), 0xFF404040);
  OkButton->SetPosition(OkX, OkY);
  AddChild(OkButton);
  ApplyAlpha();
}

DlgInfoConstruct::~DlgInfoConstruct() = default;

// Lines before LineCount are the ones drawn. Show resets the count to 0 and then fills the lines
// again.
void DlgInfoConstruct::AddLine(const char* textKey, const WideString& value) {
  int infoLineIdx = LineCount;
  TESSEL_ASSERT(infoLineIdx < MaxInfoLines);
  Lines[infoLineIdx] = InfoRow{GetText(textKey), value};
  ++LineCount;
}

void DlgInfoConstruct::Show(int bldKind) {
  TESSEL_ASSERT(bldKind != BDK_Unknown);
  TESSEL_ASSERT(GetParent() != NULL);
  Kind = bldKind;
  Sheet.Clear();
  Sheet.FillFromKind(bldKind);
  // Kinds from 24 up to BDK_ChineseGarden that are not houses count as decorations. Any other kind
  // counts as a building.
  const char* group = IsHouseKind(bldKind)                            ? "House"
                      : bldKind >= 24 && bldKind <= BDK_ChineseGarden ? "Decoration"
                                                                      : "Building";
  Caption = GetText(Format("BuildingUnlocked.%s.Caption", group));
  Message = GetText(Format("BuildingUnlocked.%s.Message", group));

  // Only a window that is not already visible waits again, starts from transparent and plays the
  // popup sound.
  if (!IsVisible()) {
    AppearDelay = 0;
    Alpha = 0;
    if (WidgetManager* manager = GetManager()) manager->PlaySound(TheControlResources.DialogPopup);
  }
  SetVisible(true);
  GetParent()->BringToFront(this);
  if (WidgetManager* manager = GetManager()) manager->SetFocus(this);

  LineCount = 0;
  if (Sheet.ConstructionPrice > 0) AddLine("Hud.Info.Value", FormatMoney(Sheet.ConstructionPrice));
  // The van count appears only from two vans upward.
  if (Sheet.VansNeeded >= 2) AddLine("Hud.Info.RequiresVans", FormatWide(u"%i", Sheet.VansNeeded));
  if (Sheet.Income > 0) AddLine("Hud.Info.Income", FormatMoney(Sheet.Income));
  if (Sheet.Population > 0) AddLine("Hud.Info.Population", FormatWide(u"%i", Sheet.Population));
  if (Sheet.AppearanceBonus > 0) AddLine("Hud.Info.AppearanceBonus", FormatWide(u"%i", Sheet.AppearanceBonus));
  // For example, an IncomeBonus of 0.125 becomes lround(12.5) = 13 and is shown as "13%". A bonus
  // that rounds to 0 adds no line.
  int bonusPercent = static_cast<int>(std::lround(Sheet.IncomeBonus * 100));
  if (bonusPercent > 0) AddLine("Hud.Info.IncomeBonus", FormatWide(u"%i%%", bonusPercent));

  float lineHeight = Resources.Font16 ? static_cast<float>(Resources.Font16->Height) : 0;
  float titleBottom = TitleY + (Resources.FontBold13 ? static_cast<float>(Resources.FontBold13->Height) : 0);
  InfoNoteLayout layout;
  // A description too long for the note with the lines under it is set smaller.
  for (Font* font : {Resources.Font16, Resources.FontDefault}) {
    DescriptionLabel->SetFont(font);
    DescriptionLabel->SetRect(DescriptionRect);
    DescriptionLabel->SetText(Sheet.Description);
    float descriptionHeight =
        static_cast<float>(DescriptionLabel->GetLines().size()) * (font ? static_cast<float>(font->Height) : 0);
    // The lines go below whichever is lower: the title's bottom or the note's rule at 245 + 60 =
    // 305. For example, with a title font 13 high the title ends at 284, so 305 is used.
    layout = InfoNoteLayout::Make(DescriptionRect.Y, std::max(titleBottom, NoteY + NoteRule), descriptionHeight,
                                  LinesGap, LineCount, lineHeight, NoteY + NoteHeight);
    DescriptionLabel->SetRect(DescriptionRect.X, layout.DescriptionTop, DescriptionRect.Width, descriptionHeight);
    if (layout.Fits) break;
  }
  LinesTop = layout.LinesTop;
  LineStep = layout.LineStep;

  OkButton->SetDisabled(false);
  Showing = true;
  Open.SetOpen(true);
  ApplyAlpha();
}

void DlgInfoConstruct::OnButtonClick(int identifier) {
  // A click during the fade-out is ignored, so the listener hears of each showing only once.
  if (identifier != BUTTON_Ok || !Showing) return;
  Hide();
  if (Listener) Listener->OnButtonClick(BUTTON_Ok);
}

void DlgInfoConstruct::OnKeyDown(int virtualKey) {
  if (virtualKey != VK_RETURN && virtualKey != VK_ESCAPE) return;
  WidgetManager* manager = GetManager();
  if (!Showing || (manager && manager->IsInputFilterSet())) return;
  OkButton->OnClick();
}

void DlgInfoConstruct::OnUpdate(float dt) {
  if (Showing) {
    // AppearDelay first climbs to 1 at AppearSpeed while Alpha stays 0. Only then does the window
    // start to fade in.
    if (AppearDelay < 1)
      AppearDelay = std::min(1.0f, AppearDelay + AppearSpeed * dt);
    else
      Alpha = std::min(1.0f, Alpha + FadeSpeed * dt);
  } else if (IsVisible()) {
    Alpha -= FadeSpeed * dt;
    if (Alpha <= 0) {
      Alpha = 0;
      // The children get the final zero alpha before the window leaves its parent. The return then
      // skips the ApplyAlpha at the end.
      ApplyAlpha();
      SetVisible(false);
      Open.SetOpen(false);
      if (WidgetContainer* parent = GetParent()) parent->RemoveChild(this);
      return;
    }
  }
  ApplyAlpha();
}

uint32_t DlgInfoConstruct::Faded(uint32_t rgb) const {
  return static_cast<uint32_t>(std::lround(std::clamp(Alpha, 0.0f, 1.0f) * 255)) << 24 | (rgb & 0xFFFFFF);
}

void DlgInfoConstruct::ApplyAlpha() {
  OkButton->Alpha = Alpha;
  DescriptionLabel->Color = Faded(TextColor);
}

void DlgInfoConstruct::OnDraw(Canvas& canvas) {
  if (Alpha <= 0) return;
  uint32_t white = Faded(0xFFFFFF);
  if (Bitmap* back = Resources.Image("images/interface/infowindow/Back")) canvas.DrawImage(back, white, BackX, BackY);
  if (Bitmap* note = Resources.Image("images/interface/infowindow/NoteShort"))
    canvas.DrawImage(note, white, NoteX, NoteY);

  if (Font* header = Resources.FontBold13) {
    float width = static_cast<float>(header->MeasureText(Caption));
    // The board shows the group's caption, and the note's title shows the kind's own caption from
    // the sheet.
    header->DrawText(canvas, std::round(HeaderCentreX - width / 2), HeaderY, Caption, Faded(HeaderColor));
    header->DrawText(canvas, TitleX, TitleY, Sheet.Caption, Faded(TitleColor));
  }
  if (Font* font = Resources.Font16) {
    uint32_t color = Faded(TextColor);
    font->DrawText(canvas, MessageX, MessageY, Message, color);
    float y = LinesTop;
    for (int i = 0; i < LineCount; ++i) {
      font->DrawText(canvas, LabelX, y, Lines[i].Label, color);
      // Each value ends at x 493, on the same line as its label.
      font->DrawText(canvas, ValueRight - static_cast<float>(font->MeasureText(Lines[i].Value)), y, Lines[i].Value,
                     color);
      y += LineStep;
    }
  }
  if (Bitmap* picture = Sheet.Picture)
    canvas.DrawImage(picture, white, std::round(PictureCentreX - static_cast<float>(picture->GetWidth()) / 2),
                     std::round(PictureCentreY - static_cast<float>(picture->GetHeight()) / 2));
}

}  // namespace Corvanta
