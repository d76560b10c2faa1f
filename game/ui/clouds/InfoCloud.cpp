/*
 * Keeps a building's InfoCloud in step with its InfoSheet. Show and Refresh fill the sheet from
 * the building, then Layout measures the caption, rows and warnings to find the cloud's size and
 * puts the description and warning labels in place. Every frame, OnUpdate works out the anchor,
 * screen bounds and pointer rectangles again and moves an unpinned cloud when it lies badly. The
 * labels are child widgets drawn apart from DrawContent, so ApplyLabelAlpha copies the cloud's
 * fade into their colours each frame. DrawContent draws the caption, price, rows and warning icons
 * at the same heights Layout gave.
 */
#include "game/ui/clouds/InfoCloud.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Resources.h"
#include "game/town/Building.h"
#include "game/town/Map.h"
#include "tessel/Exception.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/Label.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr int AlignLeftTop = ALIGN_Left | ALIGN_Top;
constexpr float DefaultScreenWidth = 1024, DefaultScreenHeight = 768;
constexpr float MouseMargin = 3;
constexpr uint32_t PriceColor = 0xFFD800, RowLabelColor = 0x4E4E4E, RowValueColor = 0x393939;

// Sets the label's text at that width and shrinks it to its lines.
void FitLabel(Label& label, const WideString& text, float x, float y, float width) {
  label.SetRect(x, y, width, 100);
  label.SetText(text);
  float lineHeight = label.GetFont() ? static_cast<float>(label.GetFont()->Height) : 0;
  label.SetRect(x, y, width, static_cast<float>(label.GetLines().size()) * lineHeight);
}

// The HasChild check means attaching a label that is already a child does not add it a second
// time.
void Attach(Widget& parent, Label& label) {
  if (!parent.HasChild(&label)) parent.AddChild(&label);
}

// Accepts null, so a description label that was never made can be passed as it is.
void Detach(Widget& parent, Label* label) {
  if (label && parent.HasChild(label)) parent.RemoveChild(label);
}

Label* MakeLabel(uint32_t color) {
  auto* label = new Label(Resources.FontSmallest, WideString(), color, AlignLeftTop);
  label->IsOwnedByParent = false;  // the cloud keeps it while it is not shown
  return label;
}

// Overlap is strict: rectangles that only share an edge (one ending at x 10, the next starting
// there) do not meet, so a cloud may touch the pointer's rectangle.
bool Meets(const RectF& a, const RectF& b) {
  return std::min(a.X + a.Width, b.X + b.Width) > std::max(a.X, b.X) &&
         std::min(a.Y + a.Height, b.Y + b.Height) > std::max(a.Y, b.Y);
}

// Edges count as inside, so a cloud exactly as big as the bounds still fits.
bool Inside(const RectF& inner, const RectF& outer) {
  return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
         inner.Y + inner.Height <= outer.Y + outer.Height;
}

}  // namespace

InfoCloud::InfoCloud(Building* owner) : infoOwner(owner) {
  TESSEL_ASSERT(infoOwner != NULL);
  FadeSpeed = DefaultFadeSpeed;
}

// The labels go before the widget base unlinks what is left.
InfoCloud::~InfoCloud() {
  // The unique_ptr members then delete the labels, since their parent does not own them.
  Detach(*this, descriptionText.get());
  for (auto& label : WarningLabels) Detach(*this, label.get());
}

std::vector<Label*> InfoCloud::GetWarningLabels() const {
  std::vector<Label*> labels;
  // Only the first WarningCount labels are returned. Labels past that count are spares, detached
  // but kept for reuse.
  for (int i = 0; i < WarningCount; ++i) labels.push_back(WarningLabels[static_cast<size_t>(i)].get());
  return labels;
}

void InfoCloud::Show(bool pinned) {
  TESSEL_ASSERT(GetParent() != NULL);
  // Pinned takes the new value on every call. The sheet is filled and placed only when the cloud
  // was not already showing, so opening a cloud that is already showing does not move it.
  Pinned = pinned;
  if (!Showing) {
    UpdateRects();
    Refresh(true);
  }
  Showing = true;
  if (!IsVisible()) {
    SetVisible(true);
    GetParent()->BringToFront(this);
  }
  ApplyLabelAlpha();
}

void InfoCloud::Refresh(bool force) {
  // Clearing first is needed because AddRow fills the first empty slot, so rows and warnings left
  // from the last fill would stay.
  Sheet.Clear();
  Sheet.FillFromBuilding(*infoOwner);
  TitleStripe = Sheet.TitleStripe;
  Layout(force);
}

void InfoCloud::Layout(bool force) {
  Font* captionFont = Resources.FontDefault;
  Font* labelFont = Resources.FontSmallest;
  Font* valueFont = Resources.FontSmallBold;
  TESSEL_ASSERT(captionFont != nullptr);
  TESSEL_ASSERT(labelFont != nullptr);
  TESSEL_ASSERT(valueFont != nullptr);

  // Example: a caption 150 pixels wide with a price 60 pixels wide gives 150 + 60 + 20 = 230,
  // above the 200 minimum for a cloud without warnings.
  float w = Sheet.Warnings.empty() ? PlainWidthMin : WarningWidthMin;
  float y = 25;
  float captionWidth = static_cast<float>(captionFont->MeasureText(Sheet.Caption));
  if (Sheet.Price > 0) captionWidth += static_cast<float>(captionFont->MeasureText(FormatMoney(Sheet.Price))) + 20;
  w = std::max(w, captionWidth);

  if (!Sheet.Description.empty()) {
    if (!descriptionText) descriptionText.reset(MakeLabel(DescriptionColor));
    Attach(*this, *descriptionText);
    FitLabel(*descriptionText, Sheet.Description, 4, y, w - 8);
    y += descriptionText->Height + 5;
  } else {
    Detach(*this, descriptionText.get());
  }

  int rows = Sheet.GetRowCount();
  float widestLabel = 0, widestValue = 0;
  for (int i = 0; i < rows; ++i) {
    widestLabel = std::max(widestLabel, static_cast<float>(labelFont->MeasureText(Sheet.Rows[i].Label)));
    widestValue = std::max(widestValue, static_cast<float>(valueFont->MeasureText(Sheet.Rows[i].Value)));
    y += RowHeight;
  }
  // Each row holds its label, a 20-pixel gap and its value, with 4 pixels of padding on each side.
  if (rows > 0) w = std::max(w, widestLabel + 4 + 20 + widestValue + 4);
  // Rounds the width down to an even number: 237.6 becomes 236.
  w = std::floor(w / 2) * 2;

  // Each warning's icon is taller than a line: the next warning starts
  // below it.
  Bitmap* icon = Resources.Image("images/hud/InfoIconWarning");
  float iconStep = icon ? static_cast<float>(icon->GetHeight()) + 1 : 0;
  // New labels are made only when there are more warnings than ever before. Later, when there are
  // fewer, the extra labels are detached rather than deleted.
  WarningCount = static_cast<int>(Sheet.Warnings.size());
  while (static_cast<int>(WarningLabels.size()) < WarningCount) WarningLabels.emplace_back(MakeLabel(WarningColor));
  for (size_t i = 0; i < WarningLabels.size(); ++i) {
    Label* label = WarningLabels[i].get();
    if (static_cast<int>(i) >= WarningCount) {
      Detach(*this, label);
      continue;
    }
    Attach(*this, *label);
    // Warning text starts at x 32, leaving room on the left for the icon drawn at x 4.
    FitLabel(*label, Sheet.Warnings[i], 32, y, w - 36);
    // Example: a one-line label 14 pixels high needs 19, but a 24-pixel icon needs 25, so the next
    // warning starts 25 lower.
    y += std::max(label->Height + 5, iconStep);
  }

  PopupCloud::SetSize(w, y + 8);
  ApplyLabelAlpha();
  // A pinned cloud only moves when it is opened.
  if (force || (!Pinned && IsBadlyPlaced())) Place(force);
}

void InfoCloud::UpdateRects() {
  WidgetContainer* parent = GetParent();
  Vector2 origin = GetScreenPosition();
  // Taking the cloud's own position away from its screen position leaves the parent's origin on
  // screen. The rectangles below use that origin to move into the parent's coordinates.
  origin.X -= X;
  origin.Y -= Y;

  // The building's rectangle is in map pixels.
  RectF anchor = infoOwner->InterfaceRect;
  if (Map* map = infoOwner->TheMap) {
    // Only the corner is converted, so the building's width and height stay in map pixels. A
    // building with no map keeps its rectangle as it is.
    Vector2 corner = map->LocalToScreen(anchor.X, anchor.Y);
    anchor.X = corner.X - origin.X;
    anchor.Y = corner.Y - origin.Y;
  }
  AnchorRect = anchor;

  WidgetManager* manager = GetManager();
  float screenWidth = manager && manager->Width > 0 ? manager->Width : DefaultScreenWidth;
  float screenHeight = manager && manager->Height > 0 ? manager->Height : DefaultScreenHeight;
  // At the default 768-pixel screen, the bounds start 90 pixels down and are 768 - 210 = 558
  // pixels tall.
  BoundsRect = RectF{-origin.X, TopPanelHeight - origin.Y, screenWidth, screenHeight - PanelsHeight};
  // Without a manager or a parent, MouseRect keeps its last value.
  if (manager && parent) {
    Point mouse = manager->GetMousePosition();
    // A 6 by 6 pixel square centred on the pointer.
    MouseRect = RectF{static_cast<float>(mouse.X) - origin.X - MouseMargin,
                      static_cast<float>(mouse.Y) - origin.Y - MouseMargin, 2 * MouseMargin, 2 * MouseMargin};
  }
}

bool InfoCloud::IsBadlyPlaced() const {
  RectF rect = GetRect();
  return !Inside(rect, BoundsRect) || Meets(rect, MouseRect);
}

void InfoCloud::OnUpdate(float dt) {
  // The base update runs first so that the label alpha set at the end of this method uses this
  // frame's fade.
  PopupCloud::OnUpdate(dt);
  if (IsVisible()) {
    UpdateRects();
    if (!Pinned && IsBadlyPlaced()) Place(false);
  }
  ApplyLabelAlpha();
}

void InfoCloud::ApplyLabelAlpha() {
  // Example: Alpha 0.5 gives lround(127.5) = 128, which is 0x80 in the top byte. Each colour keeps
  // its own RGB and gets the cloud's alpha.
  uint32_t alpha = static_cast<uint32_t>(std::lround(std::clamp(Alpha, 0.0f, 1.0f) * 255)) << 24;
  if (descriptionText) descriptionText->Color = alpha | (DescriptionColor & 0xFFFFFF);
  for (auto& label : WarningLabels) label->Color = alpha | (WarningColor & 0xFFFFFF);
}

void InfoCloud::DrawContent(Canvas& canvas) {
  // Nothing is drawn once the cloud has all but faded out, and nothing is drawn if a font is
  // missing.
  if (Alpha <= 0.001f) return;
  Font* captionFont = Resources.FontDefault;
  Font* labelFont = Resources.FontSmallest;
  Font* valueFont = Resources.FontSmallBold;
  if (!captionFont || !labelFont || !valueFont) return;

  captionFont->DrawText(canvas, 4, 2, Sheet.Caption, Faded(0xFFFFFF));
  if (Sheet.Price > 0) DrawRightAligned(canvas, captionFont, Width - 4, 2, FormatMoney(Sheet.Price), Faded(PriceColor));

  float y = 23;
  // The description counts toward the height only while it is attached, matching Layout, which
  // detaches it when the sheet has no description.
  if (descriptionText && HasChild(descriptionText.get())) y += descriptionText->Height + 5;
  int rows = Sheet.GetRowCount();
  for (int i = 0; i < rows; ++i) {
    // The second and fourth rows get a background stripe.
    if (i == 1 || i == 3) DrawRowBackground(canvas, y);
    labelFont->DrawText(canvas, 4, y, Sheet.Rows[i].Label, Faded(RowLabelColor));
    DrawRightAligned(canvas, valueFont, Width - 4, y, Sheet.Rows[i].Value, Faded(RowValueColor));
    y += RowHeight;
  }

  // Icons are drawn at each warning label's own Y, so they line up with the heights Layout gave.
  if (Bitmap* icon = Resources.Image("images/hud/InfoIconWarning"))
    for (int i = 0; i < WarningCount; ++i)
      canvas.DrawImage(icon, Faded(0xFFFFFF), 4, WarningLabels[static_cast<size_t>(i)]->Y);
}

}  // namespace Corvanta
