// The information windows: a building's, with its walk through the town,
// and a newly unlocked kind's, with its delay before it appears.

#include "game/rules/Balance.h"
#include "game/shell/Resources.h"
#include "game/ui/dialogs/DlgInfoBuilding.h"
#include "game/ui/dialogs/DlgInfoConstruct.h"
#include "tessel/Format.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/GraphicsDevice.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/Label.h"
#include "ui/game/CloudFixture.h"

using namespace Corvanta;
using Tessel::GetText;
using Tessel::WideString;

namespace Testing {
namespace {

// Fixture that gives each test a fresh DlgInfoBuilding added to the manager. TearDown destroys the
// window before the base fixture's teardown runs.
class DlgInfoBuildingTest : public CloudTest {
protected:
  void SetUp() override {
    CloudTest::SetUp();
    Window = std::make_unique<DlgInfoBuilding>();
    Manager().AddChild(Window.get());
  }
  void TearDown() override {
    Window.reset();
    CloudTest::TearDown();
  }
  std::unique_ptr<DlgInfoBuilding> Window;
};

// The tree at (15,0) and the park at (8,3) are scenery. The walk skips them and goes row by row,
// then left to right: office, shop, the bungalow at (4,3), workshop, then the bungalow at (0,5).
TEST_F(DlgInfoBuildingTest, TheArrowsWalkTheBuildingsInReadingOrderSkippingSceneryAndWrapRound) {
  Building* office = Place(BDK_Office, 0, 0);
  Building* shop = Place(BDK_Shop, 10, 0);
  Place(BDK_Tree, 15, 0);
  Building* first = Place(BDK_Bungalow, 4, 3);
  Place(BDK_Park, 8, 3);
  Building* workshop = Place(BDK_Workshop, 16, 4);
  Building* second = Place(BDK_Bungalow, 0, 5);
  const std::vector<Building*> order = {office, shop, first, workshop, second};
  // Each step forward must reach the next entry and each step back the previous one, wrapping at
  // both ends. For i = 0 going back, (0 + 5 - 1) % 5 = 4, which is second. Adding order.size()
  // before subtracting keeps the unsigned index from going below zero.
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(DlgInfoBuilding::FindNeighbour(order[i], 1), order[(i + 1) % order.size()]);
    EXPECT_EQ(DlgInfoBuilding::FindNeighbour(order[i], -1), order[(i + order.size() - 1) % order.size()]);
  }

  // Through the window's buttons.
  Window->Show(second);
  // 0.4 s is long enough for the fade-in to reach full alpha (the fade test checks this), so the
  // clicks land on a fully shown window.
  Run(0.4f);
  // The right-hand arrow goes forward. From second, the last building in the order, it wraps round
  // to office.
  Click(608 + 20, 156 + 23);
  EXPECT_EQ(Window->GetBuilding(), office);
  // The left-hand arrow goes back. From office it wraps to second, and one more click reaches
  // workshop, whose caption the sheet then shows.
  Click(368 + 20, 156 + 23);
  EXPECT_EQ(Window->GetBuilding(), second);
  Click(368 + 20, 156 + 23);
  EXPECT_EQ(Window->GetBuilding(), workshop);
  EXPECT_EQ(Window->GetSheet().Caption, GetText("Hud.Info.Workshop"));
}

// The tree is there only to be skipped. With a single non-scenery building, both directions come
// back to the same house.
TEST_F(DlgInfoBuildingTest, TheOnlyBuildingIsItsOwnNeighbour) {
  Building* house = Place(BDK_Bungalow, 4, 3);
  Place(BDK_Tree, 0, 0);
  EXPECT_EQ(DlgInfoBuilding::FindNeighbour(house, 1), house);
  EXPECT_EQ(DlgInfoBuilding::FindNeighbour(house, -1), house);
}

// The flag stays false from Show until the fade-out has finished, not merely until the close
// click.
TEST_F(DlgInfoBuildingTest, WhileTheWindowIsOpenTheFlagSaysSoUntilItHasFadedOut) {
  Building* house = Place(BDK_Bungalow, 4, 3);
  EXPECT_TRUE(InfoWindowFlag::NoInfoWindowOpen());
  Window->Show(house);
  EXPECT_FALSE(InfoWindowFlag::NoInfoWindowOpen());
  EXPECT_EQ(Manager().GetFocusedWidget(), Window.get());
  Run(0.2f);
  // The tolerance of 0.07 allows for frame timing. At 0.2 s the alpha is expected to be about 0.6,
  // not exactly half.
  EXPECT_NEAR(Window->Alpha, 0.6f, 0.07f);
  Run(0.2f);
  EXPECT_EQ(Window->Alpha, 1);
  // The close button. IsShowing drops at once, but the flag still reports a window open during the
  // fade-out.
  Click(454 + 63, 476 + 23);
  EXPECT_FALSE(Window->IsShowing());
  EXPECT_FALSE(InfoWindowFlag::NoInfoWindowOpen());
  Run(0.4f);
  EXPECT_FALSE(Window->IsVisible());
  EXPECT_TRUE(InfoWindowFlag::NoInfoWindowOpen());
  // Once the fade-out is over, the window no longer holds the building.
  EXPECT_EQ(Window->GetBuilding(), nullptr);
}

TEST_F(DlgInfoBuildingTest, EnterAndEscapeCloseTheWindowUnlessATutorialHoldsTheInput) {
  Building* house = Place(BDK_Bungalow, 4, 3);
  for (int key : {Tessel::VK_RETURN, Tessel::VK_ESCAPE}) {
    SCOPED_TRACE(key);
    Window->Show(house);
    // A filter with the first two flags true and mask 0x1 stands for a tutorial holding the input.
    // The key must leave the window open while it is on.
    Manager().SetInputFilter(true, true, false, false, 0x1);
    Manager().OnKeyDown(key);
    EXPECT_TRUE(Window->IsShowing());
    // Clearing the filter lets the same key close the window.
    Manager().SetInputFilter(false, false, false, false, 0);
    Manager().OnKeyDown(key);
    EXPECT_FALSE(Window->IsShowing());
    // Lets the fade-out finish so that the next key's Show starts from a closed window.
    Run(0.4f);
  }
}

// A brick house at level 2 is expected to show two stars and the picture ending in 03. As a
// rival's house, that picture is drawn grey.
TEST_F(DlgInfoBuildingTest, TheWindowShowsTheValueTheRowsTheStarsAndARivalsPictureInGrey) {
  Building* house = Place(BDK_BrickHouse, 4, 3);
  house->SetLevel(2);
  house->SetRival(true);
  Window->Show(house);
  Run(0.4f);
  EXPECT_EQ(Window->GetValueLabel(), GetText("Hud.Info.Value"));
  EXPECT_EQ(Window->GetValueText(), Tessel::FormatMoney(house->GetMarketValue()));
  EXPECT_EQ(Window->GetDescriptionLabel()->GetText(), GetText("Hud.Info.Description.BrickHouse"));
  EXPECT_EQ(Window->GetDescriptionLabel()->GetRect().X, 243);
  EXPECT_EQ(Window->GetStarCount(), 2);

  auto stars = QuadsOf("images/interface/infowindow/Star");
  ASSERT_EQ(stars.size(), 2u);
  // The second star's corner is 39 pixels right of x 506.
  EXPECT_EQ(stars[1].Position[0].X, 506 + 39);
  EXPECT_EQ(stars[1].Position[0].Y, 436);
  Tessel::Bitmap* picture = Picture("images/buildings/BrickHouse/Info/03");
  bool grey = false;
  // grey is only set when the picture is drawn at all, so the EXPECT_TRUE after the loop also
  // fails if the picture never appears in the frame.
  for (const auto& call : DrawFrame())
    if (call.Image == picture) {
      grey = call.ColorMode == Tessel::COLOR_Grey;
      ASSERT_EQ(call.Quads.size(), 1u);
      EXPECT_EQ(call.Quads[0].Position[0].X, 655 - 125);
      EXPECT_EQ(call.Quads[0].Position[0].Y, 338 - 95);
    }
  EXPECT_TRUE(grey);

  // The player's own house in colour.
  house->SetRival(false);
  Window->Show(house);
  for (const auto& call : DrawFrame()) {
    if (call.Image == picture) {
      EXPECT_EQ(call.ColorMode, Tessel::COLOR_Modulate);
    }
  }
}

// The fixture is the window's button listener, so OkClicks counts each time the window reports its
// OK button.
class DlgInfoConstructTest : public CloudTest, public Tessel::ButtonListener {
protected:
  void SetUp() override {
    CloudTest::SetUp();
    Window = std::make_unique<DlgInfoConstruct>();
    Window->Listener = this;
    Manager().AddChild(Window.get());
  }
  void TearDown() override {
    Window.reset();
    CloudTest::TearDown();
  }
  void OnButtonClick(int identifier) override { ++OkClicks; }
  std::unique_ptr<DlgInfoConstruct> Window;
  int OkClicks = 0;
};

TEST_F(DlgInfoConstructTest, HousesDecorationsAndOtherBuildingsAreAnnouncedEachInTheirWords) {
  struct Case {
    BuildingKind Kind;
    const char* Group;
  };
  // Two kinds from each group. The caption and message keys come from the group name, while the
  // sheet caption comes from the kind itself.
  const Case cases[] = {{BDK_Bungalow, "House"},      {BDK_Chateau, "House"},   {BDK_Workshop, "Building"},
                        {BDK_Dealership, "Building"}, {BDK_Tree, "Decoration"}, {BDK_ChineseGarden, "Decoration"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(GetBuildingKindName(c.Kind));
    Window->Show(c.Kind);
    EXPECT_EQ(Window->GetCaption(), GetText(Tessel::Format("BuildingUnlocked.%s.Caption", c.Group)));
    EXPECT_EQ(Window->GetMessage(), GetText(Tessel::Format("BuildingUnlocked.%s.Message", c.Group)));
    EXPECT_EQ(Window->GetSheet().Caption, GetText(GetKindTitleKey(c.Kind)));
  }
}

TEST_F(DlgInfoConstructTest, TheLinesListOnlyWhatTheKindHasInTheirOrder) {
  const BuildingLevelBalance& chateau = Balance::Current().GetBuilding(BDK_Chateau).Levels[0];
  Window->Show(BDK_Chateau);
  // Expected order: value, vans, income, population, appearance bonus. The chateau needs two vans,
  // so the vans line appears.
  std::vector<std::pair<WideString, WideString>> expected = {
      {GetText("Hud.Info.Value"), Tessel::FormatMoney(chateau.Value)},
      {GetText("Hud.Info.RequiresVans"), u"2"},
      {GetText("Hud.Info.Income"), Tessel::FormatMoney(chateau.Income)},
      {GetText("Hud.Info.Population"), Tessel::FormatWide(u"%i", chateau.Population)},
      {GetText("Hud.Info.AppearanceBonus"), Tessel::FormatWide(u"%i", chateau.Happiness)},
  };
  ASSERT_EQ(Window->GetLineCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < Window->GetLineCount(); ++i) {
    EXPECT_EQ(Window->GetLine(i).Label, expected[static_cast<size_t>(i)].first);
    EXPECT_EQ(Window->GetLine(i).Value, expected[static_cast<size_t>(i)].second);
  }
  // One van: no line for it.
  Window->Show(BDK_Bungalow);
  EXPECT_NE(Window->GetLine(1).Label, GetText("Hud.Info.RequiresVans"));
  // The park's last line is expected to be the income bonus.
  Window->Show(BDK_Park);
  EXPECT_EQ(Window->GetLine(Window->GetLineCount() - 1).Label, GetText("Hud.Info.IncomeBonus"));
}

TEST_F(DlgInfoConstructTest, TheWindowWaitsAThirdOfASecondThenFadesInAndLeavesItsParentWhenClosed) {
  Window->Show(BDK_Shop);
  EXPECT_FALSE(InfoWindowFlag::NoInfoWindowOpen());
  // During the first 0.3 s the window waits at alpha 0. By 0.36 s the delay has reached 1, and 0.4
  // s more completes the fade-in.
  Run(0.3f);
  EXPECT_EQ(Window->Alpha, 0);
  Run(0.06f);
  EXPECT_EQ(Window->GetAppearDelay(), 1);
  Run(0.4f);
  EXPECT_EQ(Window->Alpha, 1);

  // The next kind follows in the same window without a new delay.
  Window->Show(BDK_Cinema);
  EXPECT_EQ(Window->Alpha, 1);

  // OK reports the click to the listener and starts the close. The window stays a child of the
  // manager during the fade-out and is detached once the fade has ended.
  Click(454 + 63, 481 + 23);
  EXPECT_EQ(OkClicks, 1);
  EXPECT_FALSE(Window->IsShowing());
  Run(0.2f);
  EXPECT_EQ(Window->GetParent(), &Manager());
  Run(0.2f);
  EXPECT_EQ(Window->GetParent(), nullptr);
  EXPECT_TRUE(InfoWindowFlag::NoInfoWindowOpen());

  // Shown again later: the delay starts over.
  Manager().AddChild(Window.get());
  Window->Show(BDK_Workshop);
  EXPECT_EQ(Window->GetAppearDelay(), 0);
  EXPECT_EQ(Window->Alpha, 0);
}

}  // namespace
}  // namespace Testing
