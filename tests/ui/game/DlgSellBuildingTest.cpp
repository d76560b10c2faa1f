// The sale dialog: the percentage from the slider and its snapping, Min and
// Max, the price, OK and Cancel, the tutorial's masks and where the dialog
// goes on the screen.

#include <cmath>

#include "game/town/MapListener.h"
#include "game/ui/dialogs/DlgSellBuilding.h"
#include "tessel/Format.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "ui/game/CloudFixture.h"

using namespace Corvanta;
using Tessel::GetText;

namespace Testing {
namespace {

// Records, in order, every percent the map is told about, so a test can check how many changes
// reached it and their values.
class PercentListener : public MapListener {
public:
  void OnSalePercentChanged(Building* building, int percent) override { Percents.push_back(percent); }
  std::vector<int> Percents;
};

// SetUp selects a duplex and marks its sale dialog open. The listener is removed in TearDown only
// after the dialog has been destroyed.
class DlgSellBuildingTest : public CloudTest {
protected:
  void SetUp() override {
    CloudTest::SetUp();
    House = Place(BDK_Duplex, 8, 3);
    map->SelectedBuilding = House;
    House->SellDialogOpen = true;
    map->AddListener(&Percents);
    Dialog = std::make_unique<DlgSellBuilding>();
    Manager().AddChild(Dialog.get());
  }
  void TearDown() override {
    Dialog.reset();
    map->RemoveListener(&Percents);
    CloudTest::TearDown();
  }
  // The screen point of a slider value (whole pixels, as the mouse gives them).
  Tessel::Vector2 SliderPoint(float value) {
    Tessel::Vector2 slider = Dialog->GetSlider().GetScreenPosition();
    // Y + 20 picks a row inside the slider. For example, value 0.26 gives slider.X + BarLeft +
    // 0.26 * BarLength, rounded to a whole pixel.
    return {std::round(slider.X + Slider::BarLeft + value * Slider::BarLength), slider.Y + 20};
  }
  void Drag(float from, float to) {
    Tessel::Vector2 a = SliderPoint(from), b = SliderPoint(to);
    MoveTo(a.X, a.Y);
    Manager().OnMouseDown(static_cast<int>(a.X), static_cast<int>(a.Y), 1);
    MoveTo(b.X, b.Y);
    Manager().OnMouseUp(static_cast<int>(b.X), static_cast<int>(b.Y), 1);
    // Update(0) handles the release without moving time forward, so the snap is visible before the
    // next check.
    Manager().Update(0);
  }
  void ClickButton(int id) {
    Button& button = Dialog->GetButton(id);
    Tessel::Vector2 at = button.GetScreenPosition();
    Click(at.X + button.Width / 2, at.Y + button.Height / 2);
  }
  int PriceAt(int percent) const {
    // The product is computed in 64 bits so that value * percent cannot overflow before the
    // division. For example, 30000 at 150 % gives 45000 before RoundPrice.
    return Tessel::RoundPrice(static_cast<int>(static_cast<int64_t>(House->GetMarketValue()) * percent / 100));
  }

  Building* House = nullptr;
  PercentListener Percents;
  std::unique_ptr<DlgSellBuilding> Dialog;
};

TEST(DlgSellBuildingPercent, TheSliderGivesFiftyToOneHundredFiftyPercentInStepsOfFive) {
  struct Case {
    float Value;
    int Percent;
  };
  // The cases fit 50 + value * 100, rounded to the nearest 5 with halves going up, then clamped to
  // 50..150. For example, 0.125 gives 62.5, which becomes 65, while 0.1249 gives 60. 0.974 gives
  // 147.4, which becomes 145.
  const Case cases[] = {{0, 50},       {1, 150},    {0.5f, 100}, {0.26f, 75},   {0.24f, 75},  {0.125f, 65},
                        {0.1249f, 60}, {-0.5f, 50}, {1.7f, 150}, {0.975f, 150}, {0.974f, 145}};
  for (const Case& c : cases) EXPECT_EQ(DlgSellBuilding::PercentFromSlider(c.Value), c.Percent) << c.Value;
}

TEST_F(DlgSellBuildingTest, ShowingStartsAtTheMarketPrice) {
  Dialog->Show(House);
  EXPECT_EQ(Dialog->GetMarketValue(), House->GetMarketValue());
  EXPECT_EQ(Dialog->GetPercent(), 100);
  // The middle of the bar, 0.5, is the point that maps to 100 %.
  EXPECT_EQ(Dialog->GetSlider().GetValue(), 0.5f);
  EXPECT_EQ(Dialog->GetPrice(), PriceAt(100));
  EXPECT_EQ(Dialog->GetPriceText(), Tessel::FormatMoney(PriceAt(100)));
  EXPECT_EQ(Dialog->GetMarketLine(),
            GetText("Hud.DialogSell.MarketPriceCaption") + u" " + Tessel::FormatMoney(House->GetMarketValue()));
  Run(0.4f);
  EXPECT_EQ(Dialog->Alpha, 1);
}

TEST_F(DlgSellBuildingTest, ReleasingTheSliderSnapsItToItsStepAndTellsTheMap) {
  Dialog->Show(House);
  Run(0.4f);
  // 0.26 gives 75 %, and the slider snaps to 0.25, since (75 - 50) / 100 = 0.25. Each release
  // notifies the map once.
  Drag(0.5f, 0.26f);
  EXPECT_EQ(Dialog->GetPercent(), 75);
  EXPECT_FLOAT_EQ(Dialog->GetSlider().GetRawValue(), 0.25f);
  EXPECT_EQ(Dialog->GetPrice(), PriceAt(75));
  EXPECT_EQ(Percents.Percents, std::vector<int>{75});

  // Past either end of the bar.
  Drag(0.25f, -0.4f);
  EXPECT_EQ(Dialog->GetPercent(), 50);
  EXPECT_EQ(Dialog->GetSlider().GetRawValue(), 0);
  Drag(0, 1.3f);
  EXPECT_EQ(Dialog->GetPercent(), 150);
  EXPECT_EQ(Dialog->GetSlider().GetRawValue(), 1);
  EXPECT_EQ(Dialog->GetPrice(), PriceAt(150));
  EXPECT_EQ(Percents.Percents, (std::vector<int>{75, 50, 150}));
}

TEST_F(DlgSellBuildingTest, MinAndMaxSetTheEndsAndTellTheMap) {
  Dialog->Show(House);
  Run(0.4f);
  // Min and Max move the slider to its ends and notify the map just as a drag does.
  ClickButton(DlgSellBuilding::BUTTON_Min);
  EXPECT_EQ(Dialog->GetPercent(), 50);
  EXPECT_EQ(Dialog->GetSlider().GetRawValue(), 0);
  EXPECT_EQ(Dialog->GetPrice(), PriceAt(50));
  ClickButton(DlgSellBuilding::BUTTON_Max);
  EXPECT_EQ(Dialog->GetPercent(), 150);
  EXPECT_EQ(Dialog->GetSlider().GetRawValue(), 1);
  EXPECT_EQ(Dialog->GetPriceText(), Tessel::FormatMoney(PriceAt(150)));
  EXPECT_EQ(Percents.Percents, (std::vector<int>{50, 150}));
}

TEST_F(DlgSellBuildingTest, OkPutsTheBuildingUpForSaleAtTheShownPriceAndClosesTheDialog) {
  Dialog->Show(House);
  Run(0.4f);
  Drag(0.5f, 0.8f);
  const int shown = Dialog->GetPrice();
  // 0.8 gives 50 + 80 = 130 %.
  ASSERT_EQ(Dialog->GetPercent(), 130);
  ClickButton(DlgSellBuilding::BUTTON_Ok);
  EXPECT_TRUE(House->isForSale);
  EXPECT_EQ(House->Price, shown);
  EXPECT_FALSE(House->SellDialogOpen);
  EXPECT_EQ(listener.Only("OnBuildingPutUpForSale").size(), 1u);
  EXPECT_FALSE(Dialog->IsShowing());
  // After OK, the button and slider are disabled, so a click during the fade cannot repeat the
  // sale.
  EXPECT_TRUE(Dialog->GetButton(DlgSellBuilding::BUTTON_Ok).IsDisabled());
  EXPECT_TRUE(Dialog->GetSlider().IsDisabled());
  // A second click while it fades does nothing.
  ClickButton(DlgSellBuilding::BUTTON_Ok);
  EXPECT_EQ(listener.Only("OnBuildingPutUpForSale").size(), 1u);
  Run(0.4f);
  EXPECT_FALSE(Dialog->IsVisible());
}

TEST_F(DlgSellBuildingTest, CancelLeavesTheBuildingAsItWas) {
  Dialog->Show(House);
  Run(0.4f);
  ClickButton(DlgSellBuilding::BUTTON_Max);
  ClickButton(DlgSellBuilding::BUTTON_Cancel);
  EXPECT_FALSE(House->isForSale);
  EXPECT_FALSE(House->SellDialogOpen);
  EXPECT_FALSE(Dialog->IsShowing());
}

TEST_F(DlgSellBuildingTest, TheTutorialFilterLetsThroughOnlyTheControlsOfItsMask) {
  struct Case {
    int Id;
    uint32_t Mask;
  };
  // OK and Cancel have masks of their own, while Min, Max and the slider share 0x8000000.
  const Case masks[] = {{DlgSellBuilding::BUTTON_Ok, 0x10000000},
                        {DlgSellBuilding::BUTTON_Cancel, 0},
                        {DlgSellBuilding::BUTTON_Min, 0x8000000},
                        {DlgSellBuilding::BUTTON_Max, 0x8000000}};
  for (const Case& c : masks) EXPECT_EQ(Dialog->GetButton(c.Id).InputMask, c.Mask) << c.Id;
  EXPECT_EQ(Dialog->GetSlider().InputMask, 0x8000000u);

  Dialog->Show(House);
  Run(0.4f);
  // With the filter set to the slider's mask, OK is ignored but Max still works. Switching the
  // filter to OK's mask then lets the sale go through at 150 %.
  Manager().SetInputFilter(true, true, false, false, 0x8000000);
  ClickButton(DlgSellBuilding::BUTTON_Ok);
  EXPECT_TRUE(Dialog->IsShowing());
  ClickButton(DlgSellBuilding::BUTTON_Max);
  EXPECT_EQ(Dialog->GetPercent(), 150);
  Manager().SetInputFilter(true, true, false, false, 0x10000000);
  ClickButton(DlgSellBuilding::BUTTON_Ok);
  EXPECT_FALSE(Dialog->IsShowing());
  EXPECT_EQ(House->Price, PriceAt(150));
}

TEST_F(DlgSellBuildingTest, TheDialogIsCentredOnItsBuildingAndKeptOnTheScreen) {
  struct Case {
    BuildingKind Kind;
    int X, Y;
  };
  const Case cases[] = {{BDK_Shop, 0, 0}, {BDK_Shop, 18, 6}, {BDK_Shop, 12, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.X);
    Building* building = Place(c.Kind, c.X, c.Y);
    map->SelectedBuilding = building;
    map->SetPosition(0, 0);
    const Tessel::RectF& area = building->InterfaceRect;
    // The dialog's centre is the building's rectangle centre, kept within 150..874 across and
    // 80..618 down. The origin is that centre minus (155, 95): a centre of 100 across is raised to
    // 150, giving X = -5.
    float centreX = std::clamp(area.X + area.Width / 2, 150.0f, 1024.0f - 150);
    float centreY = std::clamp(area.Y + area.Height / 2, 80.0f, 768.0f - 150);
    Dialog->Show(building);
    EXPECT_EQ(Dialog->X, centreX - 155);
    EXPECT_EQ(Dialog->Y, centreY - 95);
  }
  // A scrolled map moves the building on the screen.
  Building* shop = Place(BDK_Shop, 14, 4);
  map->SelectedBuilding = shop;
  // The expectation subtracts the 200-pixel scroll from the rectangle's centre and applies no
  // clamping, so this building must stay inside the bounds.
  map->SetPosition(-200, -20);
  Dialog->Show(shop);
  EXPECT_EQ(Dialog->X, shop->InterfaceRect.X + shop->InterfaceRect.Width / 2 - 200 - 155);
}

}  // namespace
}  // namespace Testing
