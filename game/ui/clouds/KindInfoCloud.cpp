/*
 * Shows what a construction kind costs and gives, in a cloud whose tail points at that kind's
 * button column. ShowKind fills the InfoSheet from the kind's balance record and adds a row for
 * each positive value, then Layout sizes the cloud and places it. Layout measures the caption, the
 * price tag, the van count, the wrapped description and the rows. OnUpdate keeps the description
 * label's alpha in step with the cloud's fade. DrawContent draws the caption, the price, the rows
 * and the vans, and turns the price or the van count red when the map's bank account or the
 * office's vans fall short.
 */
#include "game/ui/clouds/KindInfoCloud.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Resources.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/Label.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// Only the RGB part is stored; Faded adds the current alpha byte when the colour is drawn.
constexpr uint32_t ShortColor = 0xFF6464;  // what the player cannot afford or staff yet
constexpr uint32_t RowLabelColor = 0x4E4E4E, RowValueColor = 0x393939;
constexpr float PriceTagInset = 5, PriceTagTop = -5;
constexpr float VanTextRight = 65, VanIconLeft = 26;
constexpr float PriceRoomBesideVans = 55;

}  // namespace

KindInfoCloud::KindInfoCloud() = default;

// The label is not owned by its parent (IsOwnedByParent is false) and is freed by the unique_ptr.
// It is therefore taken out of the child list here, before the member is destroyed.
KindInfoCloud::~KindInfoCloud() {
  if (DescriptionLabel && HasChild(DescriptionLabel.get())) RemoveChild(DescriptionLabel.get());
}

// Kinds that are not listed fall to column 0. Example: kind 21 gives column 3, so Layout puts the
// tip at x = 55 + 84 * 3 = 307.
int KindInfoCloud::GetColumn(int kind) {
  switch (kind) {
    case 1:
    case 16:
    case 26: return 1;
    case 3:
    case 23:
    case 27: return 2;
    case 2:
    case 21:
    case 28: return 3;
    case 5:
    case 22:
    case 29: return 4;
    case 4: return 5;
    case 6: return 6;
    default: return 0;
  }
}

void KindInfoCloud::ShowKind(int kind) {
  TESSEL_ASSERT(kind >= 0);
  // A repeated call for the kind already showing returns early, so the layout and the fade in
  // progress are kept.
  if (Showing && kind == Kind) return;
  Kind = kind;
  Sheet.Clear();
  Sheet.FillFromKind(kind);
  TitleStripe = Sheet.TitleStripe;
  // Rows are added only for positive values, in this order: income, population, appearance, income
  // bonus. GetRowCount reads no more than MaxRows of them.
  if (Sheet.Income > 0) Sheet.AddRow(GetText("Hud.Info.Income"), FormatMoney(Sheet.Income));
  if (Sheet.Population > 0) Sheet.AddRow(GetText("Hud.Info.Population"), FormatWide(u"%i", Sheet.Population));
  if (Sheet.AppearanceBonus > 0)
    Sheet.AddRow(GetText("Hud.Info.AppearanceBonus"), FormatWide(u"%i", Sheet.AppearanceBonus));
  // IncomeBonus is a fraction. For 0.125, lround(12.5) gives 13, shown as "13%". A bonus of 0.004
  // rounds to 0 and adds no row.
  int bonusPercent = static_cast<int>(std::lround(Sheet.IncomeBonus * 100));
  if (bonusPercent > 0) Sheet.AddRow(GetText("Hud.Info.IncomeBonus"), FormatWide(u"%i%%", bonusPercent));
  Layout();

  // Alpha is not set here. Because Showing is true, PopupCloud::OnUpdate ramps it up from its
  // current value. BringToFront keeps the cloud drawn over its siblings.
  Showing = true;
  SetVisible(true);
  if (WidgetContainer* parent = GetParent()) parent->BringToFront(this);
}

void KindInfoCloud::Layout() {
  Font* captionFont = Resources.FontDefault;
  Font* labelFont = Resources.FontSmallest;
  Font* valueFont = Resources.FontSmallBold;
  TESSEL_ASSERT(captionFont != nullptr);
  TESSEL_ASSERT(labelFont != nullptr);
  TESSEL_ASSERT(valueFont != nullptr);

  // Room for the price tag, and for the vans beside it.
  float captionWidth = static_cast<float>(captionFont->MeasureText(Sheet.Caption));
  // The 79 px leave room for the price tag, and 33 more for the vans. Example: a caption 150 px
  // wide gives 229, which the 240 minimum raises to 240. With several vans it gives 262.
  float captionRoom = captionWidth + 79;
  if (Sheet.VansNeeded > 1) captionRoom += 33;
  float w = std::max(MinWidth, captionRoom);
  if (Sheet.VansNeeded > 1) {
    // The caption, the van and its count, then the price tag.
    Bitmap* van = Resources.Image("images/hud/InfoVan");
    Bitmap* tag = Resources.Image("images/hud/InfoPrice");
    // When an image is missing, the van counts as VanIconLeft wide and the tag counts as nothing.
    float vanWidth = van ? static_cast<float>(van->GetWidth()) : VanIconLeft;
    float tagWidth = tag ? static_cast<float>(tag->GetWidth()) - PriceTagInset : 0;
    float vansWidth = static_cast<float>(captionFont->MeasureText(FormatWide(u"x%i", Sheet.VansNeeded)));
    w = std::max(w, 4 + captionWidth + 8 + vanWidth + vansWidth + 4 + tagWidth);
  }
  float y = 25;
  if (!Sheet.Description.empty()) {
    if (!DescriptionLabel) {
      DescriptionLabel = std::make_unique<Label>(labelFont, WideString(), DescriptionColor, ALIGN_Left | ALIGN_Top);
      DescriptionLabel->IsOwnedByParent = false;
    }
    if (!HasChild(DescriptionLabel.get())) AddChild(DescriptionLabel.get());
    // The first rect gives the width that the lines are counted against. The second shrinks the
    // label to its line count times the font height.
    DescriptionLabel->SetRect(4, 25, w - 8, 100);
    DescriptionLabel->SetText(Sheet.Description);
    DescriptionLabel->SetRect(
        4, 25, w - 8, static_cast<float>(DescriptionLabel->GetLines().size()) * static_cast<float>(labelFont->Height));
    // The 30 is the 25 px top plus a 5 px gap. Example: three lines of 12 px give a height of 36,
    // so the rows start at y = 66.
    y = DescriptionLabel->Height + 30;
  } else if (DescriptionLabel && HasChild(DescriptionLabel.get())) {
    RemoveChild(DescriptionLabel.get());
  }

  int rows = Sheet.GetRowCount();
  float widestLabel = 0, widestValue = 0;
  for (int i = 0; i < rows; ++i) {
    widestLabel = std::max(widestLabel, static_cast<float>(labelFont->MeasureText(Sheet.Rows[i].Label)));
    widestValue = std::max(widestValue, static_cast<float>(valueFont->MeasureText(Sheet.Rows[i].Value)));
    y += RowHeight;
  }
  if (rows > 0) w = std::max(w, widestLabel + 4 + 20 + widestValue + 4);
  // The width is rounded down to an even number: 241.5 becomes 240.
  w = std::floor(w / 2) * 2;

  // Tail 3 is set before the resize so that SetSize keeps the bottom edge. PointAt then puts the
  // tip, 8 px in from the left and 28 px below the cloud, on the button's top at ButtonTipY.
  SetTail(3);
  PopupCloud::SetSize(w, y + 8);
  PointAt(FirstColumnX + ColumnWidth * static_cast<float>(GetColumn(Kind)), ButtonTipY, 3);
}

void KindInfoCloud::OnUpdate(float dt) {
  PopupCloud::OnUpdate(dt);
  // The label is a child that draws itself, so its colour has to carry the fade. At Alpha 0.5 the
  // alpha byte is lround(127.5) = 128.
  if (DescriptionLabel)
    DescriptionLabel->Color =
        static_cast<uint32_t>(std::lround(std::clamp(Alpha, 0.0f, 1.0f) * 255)) << 24 | (DescriptionColor & 0xFFFFFF);
}

void KindInfoCloud::DrawContent(Canvas& canvas) {
  if (Alpha <= 0.001f) return;
  Font* captionFont = Resources.FontDefault;
  Font* labelFont = Resources.FontSmallest;
  Font* valueFont = Resources.FontSmallBold;
  if (!captionFont || !labelFont || !valueFont) return;
  uint32_t white = Faded(0xFFFFFF);

  captionFont->DrawText(canvas, 4, 2, Sheet.Caption, white);
  // The price is formatted even when it is under 1, because the van position below uses its width.
  WideString price = FormatMoney(Sheet.ConstructionPrice);
  if (Sheet.ConstructionPrice >= 1) {
    if (Bitmap* tag = Resources.Image("images/hud/InfoPrice"))
      canvas.DrawImage(tag, white, Width - static_cast<float>(tag->GetWidth()) + PriceTagInset, PriceTagTop);
    // Without a map, the price and the vans are drawn in white.
    bool affordable = !TheMap || TheMap->BankAccount >= Sheet.ConstructionPrice;
    DrawRightAligned(canvas, captionFont, Width - 4, 2, price, affordable ? white : Faded(ShortColor));
  }

  float y = 23;
  if (DescriptionLabel && HasChild(DescriptionLabel.get())) y += DescriptionLabel->Height + 5;
  int rows = Sheet.GetRowCount();
  for (int i = 0; i < rows; ++i) {
    // The second and the fourth row get the dark background stripe.
    if (i == 1 || i == 3) DrawRowBackground(canvas, y);
    labelFont->DrawText(canvas, 4, y, Sheet.Rows[i].Label, Faded(RowLabelColor));
    DrawRightAligned(canvas, valueFont, Width - 4, y, Sheet.Rows[i].Value, Faded(RowValueColor));
    y += RowHeight;
  }

  if (Sheet.VansNeeded >= 2) {
    WideString vans = FormatWide(u"x%i", Sheet.VansNeeded);
    float vansWidth = static_cast<float>(captionFont->MeasureText(vans));
    // The count's left edge sits 65 px in from the right edge. A price wider than 55 px pushes it
    // left by the excess: a 70 px price moves it 15 px.
    float x = std::round(Width - vansWidth - VanTextRight);
    float priceWidth = static_cast<float>(captionFont->MeasureText(price));
    if (priceWidth > PriceRoomBesideVans) x -= priceWidth - PriceRoomBesideVans;
    // Clear of the price tag, whatever its width.
    if (Bitmap* tag = Resources.Image("images/hud/InfoPrice"))
      x = std::min(x, Width - static_cast<float>(tag->GetWidth()) + PriceTagInset - vansWidth - 4);
    if (Bitmap* van = Resources.Image("images/hud/InfoVan")) {
      // On the caption's line, inside the title stripe.
      float top = std::round(2 + (static_cast<float>(captionFont->Height) - static_cast<float>(van->GetHeight())) / 2);
      canvas.DrawImage(van, white, x - VanIconLeft, top);
    }
    Office* office = TheMap ? TheMap->TheOffice : nullptr;
    // With a map but no office, the count is drawn red.
    bool staffed = !TheMap || (office && office->GetVanCount() >= Sheet.VansNeeded);
    captionFont->DrawText(canvas, x, 2, vans, staffed ? white : Faded(ShortColor));
  }
}

}  // namespace Corvanta
