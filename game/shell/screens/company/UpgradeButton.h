#pragma once
// UpgradeButton: one office upgrade's card in the row along the company
// screen's bottom. Its pictures come from the upgrade sheets (the bought
// sheet once bought); an unbought card shows its price on its tag, a locked
// one lies under a canvas cover with a padlock. Grey (disabled or locked)
// cards still report presses, as disabled clicks: the assistant explains.

#include "game/ui/Button.h"

namespace Corvanta {

// A button whose four states are cells of one sheet, a row step apart.
class SheetButton : public Button {
public:
  using Button::Button;
  void SetSheet(Tessel::Bitmap* sheet, const Tessel::RectF& normalCell, float rowStep);
};

class UpgradeButton : public SheetButton {
public:
  UpgradeButton(int upgrade, Tessel::ButtonListener* listener);

  void SetBought(bool bought);
  void SetPrice(int price);
  bool IsBought() const { return Bought; }
  int GetPrice() const { return Price; }
  int GetUpgrade() const { return Identifier; }

  void OnDraw(Tessel::Canvas& canvas) override;

private:
  bool Bought = false;
  int Price = 0;
  Tessel::WideString PriceText;
};

}  // namespace Corvanta
