#pragma once
// DlgSellBuilding: the sale dialog over the building being sold. The player
// sets the asking price as a percentage of the market value, 50 to 150 in
// steps of 5, with the slider or the Min and Max buttons; the slider snaps
// to the step when it is let go. Every settled percentage is broadcast to
// the map's listeners (tutorial scripts wait for it). OK puts the building
// up for sale at the price shown; Cancel leaves it as it was.
//
// The HUD owns the dialog (the parent does not delete it), adds it once and
// calls Show from MapPresenter::OpenSaleDialog and Close from
// CloseSaleDialog; the dialog fades in and out at 3 per second and hides
// itself at the end. While it fades out its controls take no input.

#include "game/ui/Button.h"
#include "game/ui/Slider.h"
#include "game/ui/SliderListener.h"
#include "tessel/WideText.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class Building;

class DlgSellBuilding : public Tessel::Widget, public Tessel::ButtonListener, public SliderListener {
public:
  enum { BUTTON_Ok = 0, BUTTON_Cancel = 1, BUTTON_Min = 2, BUTTON_Max = 3, NumButtons = 4 };
  static constexpr float FadeSpeed = 3;  // per second
  static constexpr float DialogWidth = 310, DialogHeight = 206;
  // The tutorial's filter lets these through by mask.
  static constexpr uint32_t OkMask = 0x10000000, PriceMask = 0x8000000;

  DlgSellBuilding();
  ~DlgSellBuilding() override;

  // Over the building, which must be the map's selected one.
  void Show(Building* bld);
  // Fades out with the controls off.
  void Close();

  // 5 x (round(v x 20) + 10): 50..150 in steps of 5.
  static int PercentFromSlider(float value);

  Building* GetBuilding() const { return TheBuilding; }
  bool IsShowing() const { return Showing; }
  int GetMarketValue() const { return MarketValue; }
  int GetPercent() const { return Percent; }
  int GetPrice() const { return Price; }
  const Tessel::WideString& GetMarketLine() const { return MarketLine; }
  const Tessel::WideString& GetPriceText() const { return PriceText; }
  Button& GetButton(int id) const { return *Buttons[id]; }
  Slider& GetSlider() const { return *PriceSlider; }

  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  void OnButtonClick(int identifier) override;
  void OnSliderChanged(Slider* slider) override;
  void OnSliderReleased(Slider* slider) override;

  float Alpha = 0;

private:
  void SetPercent(int percent);
  void BroadcastPercent();
  void EnableControls(bool enabled);
  void ApplyAlpha();
  uint32_t Faded(uint32_t rgb) const;

  Building* TheBuilding = nullptr;
  int MarketValue = 0;
  int Percent = 100;
  int Price = 0;
  Tessel::WideString MarketLine, PriceText;
  Slider* PriceSlider;
  Button* Buttons[NumButtons];
  bool Showing = false;
};

}  // namespace Corvanta
