/*
 * Draws office upgrade cards from sheet images. SheetButton maps the four button states to cells
 * stacked one row step apart on one sheet. UpgradeButton picks its cell from its upgrade number,
 * using the bought or base sheet. On top of that it draws nothing once bought, a cover and padlock
 * while locked, and otherwise the price centred on its tag.
 */
#include "game/shell/screens/company/UpgradeButton.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Resources.h"
#include "game/shell/screens/company/CompanyLayout.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr uint32_t PriceColor = 0xFF3B2A1A;
constexpr uint32_t GreyPriceColor = 0xFF736659;

}  // namespace

// State n takes the normal cell moved down by n row steps. With a row step of h, state 2 sits at Y
// + 2h. The button is resized to one cell.
void SheetButton::SetSheet(Bitmap* sheet, const RectF& normalCell, float rowStep) {
  for (int state = 0; state < NumStates; ++state) {
    Images[state] = sheet;
    Sources[state] =
        RectF{normalCell.X, normalCell.Y + rowStep * static_cast<float>(state), normalCell.Width, normalCell.Height};
  }
  SetSize(normalCell.Width, normalCell.Height);
}

// The identifier is the upgrade number. Upgrade 0 gets the tutorial's input mask.
UpgradeButton::UpgradeButton(int upgrade, ButtonListener* listener) : SheetButton(upgrade, listener) {
  SetSize(UpgradeButtonWidth, UpgradeButtonHeight);
  if (upgrade == 0) InputMask = TutorialUpgradeMask;
  SetBought(false);
}

// Upgrade u's cell lies in column u % UpgradeSheetColumns and block u / UpgradeSheetColumns.
// Inside its block, the states step down by one button height. The sheet pointer is stored even
// when it is null.
void UpgradeButton::SetBought(bool bought) {
  Bought = bought;
  int upgrade = Identifier;
  RectF cell{static_cast<float>(upgrade % UpgradeSheetColumns) * UpgradeButtonWidth,
             static_cast<float>(upgrade / UpgradeSheetColumns) * UpgradeSheetBlockHeight, UpgradeButtonWidth,
             UpgradeButtonHeight};
  Bitmap* sheet = Resources.Image(bought ? "images/interface/company/UpgradeButton_bought"
                                         : "images/interface/company/UpgradeButton_base");
  SetSheet(sheet, cell, UpgradeButtonHeight);
}

void UpgradeButton::SetPrice(int price) {
  Price = price;
  // The price is formatted as a plain integer, with no digit grouping.
  PriceText = FormatWide(u"%i", price);
}

void UpgradeButton::OnDraw(Canvas& canvas) {
  int state = GetDrawState();
  uint32_t white = static_cast<uint32_t>(std::lround(std::clamp(Alpha, 0.0f, 1.0f) * 255)) << 24 | 0xFFFFFF;
  DrawStateImage(canvas, state, white, canvas.GetState().BlendMode);
  if (Bought) return;  // the bought sheet carries its check mark
  // A locked card shows its cover and padlock instead of the price.
  if (IsLocked()) {
    if (Bitmap* cover = Resources.Image("images/interface/company/UpgradeButton_cover"))
      canvas.DrawImage(cover, white, 0, 0);
    // Takes cell MiscPadlock from the strip of square Misc cells and centres it across the card at
    // height 36, on whole pixels.
    if (Bitmap* misc = Resources.Image("images/interface/company/Misc"))
      canvas.DrawImage(RectF{MiscPadlock * MiscCell, 0, MiscCell, MiscCell},
                       RectF{std::trunc(Width / 2 - MiscCell / 2), std::trunc(36 - MiscCell / 2), MiscCell, MiscCell},
                       misc, white);
    return;
  }
  Font* font = Resources.FontDefault;
  if (!font) return;
  float width = static_cast<float>(font->MeasureText(PriceText));
  // The price drops one pixel while pressed, following the pressed face.
  float y = PriceCentreY - std::trunc(static_cast<float>(font->Height) / 2) + (state == BUTTONSTATE_Pressed ? 1 : 0);
  uint32_t color = state == BUTTONSTATE_Disabled ? GreyPriceColor : PriceColor;
  // The price uses the button's alpha, rounded, in place of the colour's own alpha byte.
  font->DrawText(canvas, std::trunc(PriceCentreX - width / 2), y, PriceText,
                 (static_cast<uint32_t>(std::lround(std::clamp(Alpha, 0.0f, 1.0f) * 255)) << 24) | (color & 0xFFFFFF));
}

}  // namespace Corvanta
