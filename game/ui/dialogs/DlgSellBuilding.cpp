/*
 * Runs the sale dialog. The constructor builds its four buttons and the price slider from the
 * ButtonRows table. Show fills the dialog for one building and places it, and the slider and
 * button handlers keep Percent, Price and PriceText in step through SetPercent. OnUpdate moves
 * Alpha towards 1 while Showing and towards 0 after Close; at 0 it hides the widget and drops the
 * building. ApplyAlpha copies Alpha to the children, and OnDraw draws the background and texts
 * with it. Only settled percentages are broadcast to the map.
 */
#include "game/ui/dialogs/DlgSellBuilding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/shell/Resources.h"
#include "game/town/Building.h"
#include "game/town/Map.h"
#include "game/town/MapListener.h"
#include "game/ui/ControlResources.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr float DefaultScreenWidth = 1024, DefaultScreenHeight = 768;
// Where the dialog's middle may lie, from the screen's edges.
constexpr float CentreMarginX = 150, CentreMarginTop = 80, CentreMarginBottom = 150;
// 155 is half of DialogWidth, so the chosen middle lands at the dialog's horizontal centre.
constexpr float CentreOffsetX = 155, CentreOffsetY = 95;

// The layout over "images/hud/DialogSellBackground" (drawn at (-1, -1)).
constexpr float CaptionY = 12;
constexpr RectF MarketBand{16, 40, 278, 25};
constexpr float PriceCaptionX = 30, PriceRight = 280, PriceY = 70;
constexpr float SliderX = 62, SliderY = 92;

constexpr uint32_t CaptionColor = 0x6A4C1B, MarketColor = 0xFFF6AE, PriceColor = 0x4A331F;

// One button of the dialog; Id also indexes Buttons, so every Id must be below NumButtons.
struct ButtonRow {
  int Id;
  float X, Y;
  const char* TextKey;
  const char* Images;  // "images/hud/DialogSellButtonMin": _normal, _pressed, _over; none: the dialog button
  uint32_t Mask;
};
constexpr ButtonRow ButtonRows[] = {
    {DlgSellBuilding::BUTTON_Ok, 24, 150, "Dialog.Ok", nullptr, DlgSellBuilding::OkMask},
    {DlgSellBuilding::BUTTON_Cancel, 160, 150, "Dialog.Cancel", nullptr, 0},
    {DlgSellBuilding::BUTTON_Min, 10, 100, "Hud.DialogSell.Min", "images/hud/DialogSellButtonMin",
     DlgSellBuilding::PriceMask},
    {DlgSellBuilding::BUTTON_Max, 250, 100, "Hud.DialogSell.Max", "images/hud/DialogSellButtonMax",
     DlgSellBuilding::PriceMask},
};

}  // namespace

DlgSellBuilding::DlgSellBuilding() {
  IsOwnedByParent = false;  // the HUD keeps it between showings
  SetRect(0, 0, DialogWidth, DialogHeight);
  SetVisible(false);

  for (const ButtonRow& row : ButtonRows) {
    auto* button = new Button(row.Id, this);
    // A missing picture leaves the button at a fixed size (50 by 30 for Min and Max, 126 by 47 for
    // OK and Cancel), so it still takes clicks and shows its caption.
    if (row.Images) {
      String name(row.Images);
      Bitmap* normal = Resources.Image(name + "_normal");
      if (normal)
        button->SetImages(normal, Resources.Image(name + "_pressed"), normal, Resources.Image(name + "_over"));
      else
        button->SetSize(50, 30);
      button->SetCaption(GetText(row.TextKey), Resources.FontDefault);
    } else {
      Bitmap* const* art = TheControlResources.DialogButton;
      if (art[0])
        button->SetImages(art[0], art[1], art[2], art[3]);
      else
        button->SetSize(126, 47);
      button->SetCaption(GetText(row.TextKey), TheControlResources.DialogButtonFont);
      // The dialog buttons' captions take one opaque dark grey in every state.
      std::fill(std::begin(button->CaptionColors), std::end(button->CaptionColors), 0xFF404040);
    }
    button->InputMask = row.Mask;
    button->SetPosition(row.X, row.Y);
    AddChild(button);
    Buttons[row.Id] = button;
  }
  PriceSlider = new Slider(this);
  PriceSlider->InputMask = PriceMask;
  PriceSlider->SetPosition(SliderX, SliderY);
  AddChild(PriceSlider);
  // The dialog starts hidden, so its controls start off too; Show turns them on.
  EnableControls(false);
  ApplyAlpha();
}

DlgSellBuilding::~DlgSellBuilding() = default;

// Example: 0.5 gives round(10) + 10 = 20, so 100; 0.13 gives round(2.6) = 3, so 5 x 13 = 65.
// Values outside 0..1 are clamped first, so the result never leaves 50..150.
int DlgSellBuilding::PercentFromSlider(float value) {
  return 5 * (static_cast<int>(std::round(std::clamp(value, 0.0f, 1.0f) * 20)) + 10);
}

void DlgSellBuilding::Show(Building* bld) {
  TESSEL_ASSERT(bld != NULL);
  Map* map = bld->TheMap;
  TESSEL_ASSERT(map != NULL);
  TESSEL_ASSERT(map->SelectedBuilding != NULL);
  TESSEL_ASSERT(bld->LevelBalance != NULL);
  TheBuilding = bld;
  MarketValue = bld->GetMarketValue();
  // The slider's middle matches the 100% set just below.
  PriceSlider->SetValue(0.5f);
  SetPercent(100);
  MarketLine = FormatWide(u"%ls %ls", GetText("Hud.DialogSell.MarketPriceCaption"), FormatMoney(MarketValue));

  // Over the building's middle, kept on the screen.
  const RectF& area = bld->InterfaceRect;
  Vector2 centre = map->LocalToScreen(area.X + area.Width / 2, area.Y + area.Height / 2);
  WidgetManager* manager = GetManager();
  float screenWidth = manager && manager->Width > 0 ? manager->Width : DefaultScreenWidth;
  float screenHeight = manager && manager->Height > 0 ? manager->Height : DefaultScreenHeight;
  // With a 1024 by 768 screen the middle stays within 150..874 across and 80..618 down.
  centre.X = std::clamp(centre.X, CentreMarginX, screenWidth - CentreMarginX);
  centre.Y = std::clamp(centre.Y, CentreMarginTop, screenHeight - CentreMarginBottom);
  // The screen position less the own position is the parent's screen origin, so the local position
  // set below puts the dialog's corner at the clamped middle less the offsets.
  Vector2 parentOrigin = GetScreenPosition();
  parentOrigin.X -= X;
  parentOrigin.Y -= Y;
  SetPosition(centre.X - CentreOffsetX - parentOrigin.X, centre.Y - CentreOffsetY - parentOrigin.Y);

  // A dialog still fading out keeps its Alpha and fades back in from there; only a hidden one
  // starts from transparent.
  if (!IsVisible()) Alpha = 0;
  Showing = true;
  EnableControls(true);
  SetVisible(true);
  // Lifted over the parent's other children so it draws above them.
  if (WidgetContainer* parent = GetParent()) parent->BringToFront(this);
  ApplyAlpha();
}

// TheBuilding stays set until the fade-out ends in OnUpdate, so IsShowing, not GetBuilding, tells
// whether the dialog is still open.
void DlgSellBuilding::Close() {
  Showing = false;
  EnableControls(false);
}

void DlgSellBuilding::EnableControls(bool enabled) {
  for (Button* button : Buttons) button->SetDisabled(!enabled);
  PriceSlider->SetDisabled(!enabled);
}

void DlgSellBuilding::SetPercent(int percent) {
  Percent = percent;
  // The product is taken in 64 bits so a large market value times 150 cannot overflow int. For
  // example, 12345 at 65% is 802425 / 100 = 8024 before RoundPrice.
  Price = RoundPrice(static_cast<int>(static_cast<int64_t>(MarketValue) * percent / 100));
  PriceText = FormatMoney(Price);
}

// Skipped when the dialog has no building or the building has no map.
void DlgSellBuilding::BroadcastPercent() {
  if (TheBuilding && TheBuilding->TheMap)
    TheBuilding->TheMap->Broadcast(&MapListener::OnSalePercentChanged, TheBuilding, Percent);
}

void DlgSellBuilding::OnSliderChanged(Slider* slider) {
  int percent = PercentFromSlider(slider->GetValue());
  // While the slider is dragged only the price follows; nothing is broadcast until it is let go.
  if (percent != Percent) SetPercent(percent);
}

void DlgSellBuilding::OnSliderReleased(Slider* slider) {
  // Snaps the slider to its step: percent p goes back to (p - 50) / 100, so 65 becomes 0.15. This
  // is the inverse of PercentFromSlider.
  SetPercent(PercentFromSlider(slider->GetValue()));
  slider->SetValue(static_cast<float>(Percent - 50) / 100);
  BroadcastPercent();
}

void DlgSellBuilding::OnButtonClick(int identifier) {
  // Clicks after Close, during the fade-out, or with no building do nothing.
  if (!Showing || !TheBuilding) return;
  switch (identifier) {
    case BUTTON_Ok:
      // The dialog is over once the building is on the market; a flag left
      // set would keep the house from its bonuses for good.
      TheBuilding->SellDialogOpen = false;
      TheBuilding->PutUpForSale(Price, Percent);
      Close();
      break;
    case BUTTON_Cancel:
      TheBuilding->SellDialogOpen = false;
      Close();
      break;
    case BUTTON_Min:
    case BUTTON_Max:
      // The slider's ends 0 and 1 give the same 50 and 150 that PercentFromSlider does, so a later
      // drag starts from the right place.
      PriceSlider->SetValue(identifier == BUTTON_Min ? 0.0f : 1.0f);
      SetPercent(identifier == BUTTON_Min ? 50 : 150);
      BroadcastPercent();
      break;
    default: break;
  }
}

void DlgSellBuilding::OnUpdate(float dt) {
  if (Showing) {
    // At FadeSpeed 3 per second a full fade takes a third of a second.
    Alpha = std::min(1.0f, Alpha + FadeSpeed * dt);
  } else if (IsVisible()) {
    Alpha -= FadeSpeed * dt;
    if (Alpha <= 0) {
      Alpha = 0;
      SetVisible(false);
      TheBuilding = nullptr;
    }
  }
  ApplyAlpha();
}

uint32_t DlgSellBuilding::Faded(uint32_t rgb) const {
  // Alpha goes into the top byte: 0.5 gives lround(127.5) = 128, so 0x80 sits over the colour's
  // low 24 bits.
  return static_cast<uint32_t>(std::lround(std::clamp(Alpha, 0.0f, 1.0f) * 255)) << 24 | (rgb & 0xFFFFFF);
}

void DlgSellBuilding::ApplyAlpha() {
  for (Button* button : Buttons) button->Alpha = Alpha;
  PriceSlider->Alpha = Alpha;
}

void DlgSellBuilding::OnDraw(Canvas& canvas) {
  // Nothing is drawn once the dialog is fully faded; OnUpdate hides the widget at that point.
  if (Alpha <= 0) return;
  if (Bitmap* background = Resources.Image("images/hud/DialogSellBackground"))
    canvas.DrawImage(background, Faded(0xFFFFFF), -1, -1);
  // Centres text across DialogWidth, rounded to whole pixels; a missing font draws nothing.
  auto centred = [&](Font* font, float y, const WideString& text, uint32_t color) {
    if (!font) return;
    float width = static_cast<float>(font->MeasureText(text));
    font->DrawText(canvas, std::round((DialogWidth - width) / 2), y, text, color);
  };
  centred(Resources.FontBold13, CaptionY, GetText("Hud.DialogSell.Caption"), Faded(CaptionColor));
  // The line is centred down MarketBand too: with a 15-pixel font, 40 + (25 - 15) / 2 = 45.
  if (Font* font = Resources.FontDefault)
    centred(font, std::round(MarketBand.Y + (MarketBand.Height - static_cast<float>(font->Height)) / 2), MarketLine,
            Faded(MarketColor));
  if (Font* font = Resources.FontBold13) {
    font->DrawText(canvas, PriceCaptionX, PriceY, GetText("Hud.DialogSell.PriceCaption"), Faded(PriceColor));
    // The price is right-aligned on PriceRight.
    font->DrawText(canvas, PriceRight - static_cast<float>(font->MeasureText(PriceText)), PriceY, PriceText,
                   Faded(PriceColor));
  }
}

}  // namespace Corvanta
