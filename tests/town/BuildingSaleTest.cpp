// Ownership and sales: the player's sales, rival offers, buying, the menu,
// selection and the information cloud.

#include <algorithm>

#include "game/town/House.h"
#include "town/TownTestSupport.h"
#include "tessel/text/MoneyFormat.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// Each test starts from a five-row grid with a road across row 3, a test office at (0, 1), a
// Bungalow at (4, 0) and 10000 in the bank; events raised during setup are cleared so each test
// sees only its own.
class BuildingSale : public TownTest {
protected:
  void SetUp() override {
    TownTest::SetUp();
    Build({
        "..........",
        "..........",
        "..........",
        "##########",
        "..........",
    });
    office = PlaceOffice(0, 1);
    house = Place(BDK_Bungalow, 4, 0);
    map->BankAccount = 10000;
    listener.Events.clear();
  }
  TestOffice* office = nullptr;
  Building* house = nullptr;
};

TEST_F(BuildingSale, SaleDurationsFollowThePercentageWithAQuarterEitherWay) {
  Balance::Install(Balance());  // the default auction times 5, 10 and 50 s
  struct Case {
    int Percent;
    float Duration;
  };
  // Each case pairs a sale percentage with its base duration: 50, 100 and 150 take the three
  // auction times, and the points between are interpolated, so 125 lies halfway from 10 to 50 at
  // 30 s and 75 halfway from 5 to 10 at 7.5 s.
  for (Case c : {Case{150, 50}, Case{50, 5}, Case{100, 10}, Case{125, 30}, Case{75, 7.5f}}) {
    Tessel::RandomGenerator next = Tessel::ThreadRandom();
    // r is drawn from the thread's generator as it stands just before the sale, on the expectation
    // that PutUpForSale makes that same draw; the timer should be duration × (1 + 0.25(2r − 1)),
    // so at 125% r = 0.5 gives exactly 30 s and r = 0 gives 22.5 s.
    float r = static_cast<float>(next.Next()) / Tessel::RandMax;
    house->PutUpForSale(1000, c.Percent);
    EXPECT_NEAR(house->SaleTimer, c.Duration * (1 + 0.25f * (2 * r - 1)), 1e-3) << c.Percent;
    // Whatever r is, the timer must stay within a quarter of the base duration either way,
    // allowing a small float tolerance.
    EXPECT_GE(house->SaleTimer, c.Duration * 0.75f - 1e-3f);
    EXPECT_LE(house->SaleTimer, c.Duration * 1.25f + 1e-3f);
  }
}

TEST_F(BuildingSale, AFixedStayReplacesTheComputedDuration) {
  // A fixed stay of 4 s takes the place of the 50 s that 150% would give, but the same ±25% jitter
  // still applies, so the timer lands between 3 and 5 s.
  house->StayOfferedForSaleFixedDuration = 4;
  Tessel::RandomGenerator next = Tessel::ThreadRandom();
  float r = static_cast<float>(next.Next()) / Tessel::RandMax;
  house->PutUpForSale(1000, 150);
  EXPECT_NEAR(house->SaleTimer, 4 * (1 + 0.25f * (2 * r - 1)), 1e-4);
}

TEST_F(BuildingSale, PercentagesOutsideFiftyToOneHundredAndFiftyAreContractViolations) {
  // 49 and 151 sit just outside the allowed 50 to 150; each must throw instead of starting a sale,
  // and the message names the bound that failed.
  for (int percent : {49, 151}) {
    try {
      house->PutUpForSale(1000, percent);
      FAIL() << percent;
    } catch (const Tessel::AssertionFailedException& e) {
      EXPECT_EQ(e.Message, percent < 50 ? "percentsOfOriginalPrice >= 50" : "percentsOfOriginalPrice <= 150");
    }
  }
}

TEST_F(BuildingSale, ASaleThatRunsOutPassesTheHouseToTheRivalsForItsPrice) {
  house->PutUpForSale(7000, 100);
  EXPECT_TRUE(house->isForSale);
  EXPECT_EQ(listener.Only("OnBuildingPutUpForSale").size(), 1u);
  // A 100% sale lasts 10 s plus at most a quarter, 12.5 s, so 13 s is enough for it to run out.
  Run(13);
  EXPECT_TRUE(house->IsRival);
  EXPECT_FALSE(house->isForSale);
  // The rivals pay the asking price: 10000 + 7000.
  EXPECT_EQ(map->BankAccount, 17000);
  EXPECT_EQ(listener.Only("OnBuildingSoldToRival"), std::vector<std::string>{"OnBuildingSoldToRival Bungalow 4 0"});
  EXPECT_TRUE(presenter.Has("money 7000"));
  // The rival's delay before it may offer the house, drawn from its range.
  EXPECT_GE(house->SaleTimer, 20);
  EXPECT_LE(house->SaleTimer, 40);
}

TEST_F(BuildingSale, TheSalePriceIsTheRoundedShareOfTheMarketValue) {
  // 5000 x 1.2
  ASSERT_EQ(house->GetMarketValue(), 6000);
  // Worked: 6000 × 1.00 = 6000, × 1.50 = 9000, and × 0.73 = 4380 before RoundPrice.
  EXPECT_EQ(house->GetSalePrice(100), 6000);
  EXPECT_EQ(house->GetSalePrice(150), 9000);
  EXPECT_EQ(house->GetSalePrice(73), Tessel::RoundPrice(4380));
}

TEST_F(BuildingSale, CancellingASaleEndsIt) {
  house->PutUpForSale(7000, 100);
  house->Select();
  // Cancel ends the sale and zeroes both the price and the timer.
  house->PressMenuButton(MENU_Cancel);
  EXPECT_FALSE(house->isForSale);
  EXPECT_EQ(house->Price, 0);
  EXPECT_FLOAT_EQ(house->SaleTimer, 0);
}

TEST_F(BuildingSale, ASaleCannotBeCancelledWhileTheScriptForbidsIt) {
  house->PutUpForSale(7000, 100);
  // With cancelling forbidden the press leaves the sale running, drops the selection and shows a
  // hint.
  map->CanCancelSale = false;
  house->Select();
  house->PressMenuButton(MENU_Cancel);
  EXPECT_TRUE(house->isForSale);
  EXPECT_EQ(map->SelectedBuilding, nullptr);
  EXPECT_TRUE(presenter.Has("hint AssistantHint.CantCancelSale"));
}

TEST_F(BuildingSale, TheSellButtonOpensTheSaleDialog) {
  house->Select();
  listener.Events.clear();
  house->PressMenuButton(MENU_Sell);
  // The dialog flag lasts only as long as the selection: unselecting closes it.
  EXPECT_TRUE(house->SellDialogOpen);
  EXPECT_TRUE(presenter.Has("sale dialog"));
  EXPECT_EQ(listener.Events, std::vector<std::string>{"OnSellDialogOpened Bungalow 4 0"});
  house->Unselect();
  EXPECT_FALSE(house->SellDialogOpen);
}

TEST_F(BuildingSale, ScriptsShowABuildingForSaleAtADiscount) {
  // The third argument acts as a discount in percent: 20 off the 6000 market value asks 4800
  // before rounding, and the last argument sets SaleFixedFlag.
  house->SetDisplayedForSale(true, 0, 20, true);
  EXPECT_TRUE(house->isForSale);
  EXPECT_EQ(house->Price, Tessel::RoundPrice(4800));
  EXPECT_TRUE(house->SaleFixedFlag);
  house->SetDisplayedForSale(false, 0, 0, false);
  EXPECT_FALSE(house->isForSale);
  EXPECT_EQ(house->Price, 0);
}

// ---- rivals

TEST_F(BuildingSale, ARivalsOfferRunsDownAndEnds) {
  // The offer is set up by hand: after 1 s of its 2 s it is still open, after 2.5 s it has closed
  // and the timer has been refilled with the rival's wait of at least 20 s.
  house->SetRival(true);
  house->isForSale = true;  // the map chose it
  house->Price = 6000;
  house->SaleTimer = 2;
  Run(1);
  EXPECT_TRUE(house->isForSale);
  Run(1.5f);
  EXPECT_FALSE(house->isForSale);
  EXPECT_GE(house->SaleTimer, 20);
}

TEST_F(BuildingSale, AFixedOfferDoesNotRunDown) {
  house->SetRival(true);
  house->isForSale = true;
  house->SaleTimer = 1;
  // SaleFixedFlag freezes the timer: 3 s later it still reads 1 and the offer stays open.
  house->SaleFixedFlag = true;
  Run(3);
  EXPECT_TRUE(house->isForSale);
  EXPECT_FLOAT_EQ(house->SaleTimer, 1);
}

TEST_F(BuildingSale, AnUnmarketableBuildingLeavesTheMarket) {
  house->SetRival(true);
  house->isForSale = true;
  house->Price = 6000;
  // Making a rival's building unmarketable withdraws its current offer too, so it can no longer be
  // bought.
  house->SetUnmarketable(true);
  EXPECT_FALSE(house->isForSale);
  EXPECT_EQ(house->Price, 0);
  EXPECT_FALSE(house->CanBuy());
}

TEST_F(BuildingSale, BuyingFromARivalPaysItsPriceAndKeepsTheLevel) {
  // Level 2 is set first so the test can check that buying keeps it; the account goes from 10000
  // to 4000.
  house->SetLevel(2);
  house->SetRival(true);
  house->isForSale = true;
  house->Price = 6000;
  ASSERT_TRUE(house->CanBuy());
  house->Select();
  listener.Events.clear();
  house->PressMenuButton(MENU_Buy);
  EXPECT_EQ(map->BankAccount, 4000);
  EXPECT_FALSE(house->IsRival);
  EXPECT_TRUE(house->WasBought);
  EXPECT_EQ(house->Level, 2);
  EXPECT_EQ(listener.Only("OnBuildingBought"), std::vector<std::string>{"OnBuildingBought Bungalow 4 0"});
  EXPECT_TRUE(presenter.Has("sound sounds/houseBought.ogg"));
}

TEST_F(BuildingSale, ABuyTooDearForTheAccountGivesAHint) {
  Building* shop = Place(BDK_Shop, 8, 0);
  // Both buildings ask 20000 against 10000 in the bank, so Buy shows that price but is disabled;
  // pressing it gives a hint that differs for a house and for any other building, and takes no
  // money.
  for (Building* building : {house, shop}) {
    building->SetRival(true);
    building->isForSale = true;
    building->Price = 20000;
    building->Select();
    const BuildingMenuButton* buy = building->FindMenuButton(MENU_Buy);
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->IsEnabled);
    EXPECT_EQ(buy->Price, 20000);
    building->PressMenuButton(MENU_Buy);
  }
  EXPECT_EQ(presenter.Only("hint "), (std::vector<std::string>{"AssistantHint.NoMoneyToBuyHouse",
                                                              "AssistantHint.NoMoneyToBuyBuilding"}));
  EXPECT_EQ(map->BankAccount, 10000);
}

TEST_F(BuildingSale, ARivalsBuildingBetweenOffersShowsNoPriceAndSaysItIsNotForSale) {
  house->SetRival(true);
  house->Select();
  const BuildingMenuButton* buy = house->FindMenuButton(MENU_Buy);
  ASSERT_NE(buy, nullptr);
  EXPECT_FALSE(buy->IsEnabled);
  // Between offers a rival's Buy button is disabled and has no price, and pressing it says the
  // building is not for sale.
  EXPECT_FALSE(buy->HasPrice);
  house->PressMenuButton(MENU_Buy);
  EXPECT_EQ(presenter.Only("hint "), std::vector<std::string>{"AssistantHint.NotForSale"});
}

// ---- the menu

TEST_F(BuildingSale, TheMenuFollowsOwnershipJobAndSale) {
  // ids rebuilds the menu before reading it, so each check sees the state set just above it.
  auto ids = [&](Building* building) {
    std::vector<int> result;
    building->BuildMenu();
    for (const BuildingMenuButton& button : building->MenuButtons) result.push_back(button.Id);
    return result;
  };
  // A house's own buttons come before the sell button.
  EXPECT_EQ(ids(house), (std::vector<int>{MENU_Upgrade, MENU_Sell}));
  EXPECT_TRUE(house->FindMenuButton(MENU_Sell)->IsEnabled);
  house->IsBroken = true;
  // The comma operator rebuilds the menu first, then reads Sell: a broken house keeps the button
  // but disabled, unlike the map switch below, which removes it.
  EXPECT_FALSE((house->BuildMenu(), house->FindMenuButton(MENU_Sell)->IsEnabled));
  house->IsBroken = false;
  map->BuildingsCanBeSelled = false;
  EXPECT_EQ(ids(house), std::vector<int>{MENU_Upgrade});
  map->BuildingsCanBeSelled = true;
  // While an upgrade runs only Cancel is offered; during a workshop's repair there are no buttons,
  // and a house on sale again offers only Cancel.
  house->StartJob(JOB_Upgrade, false);
  EXPECT_EQ(ids(house), std::vector<int>{MENU_Cancel});
  house->Cancel();
  house->StartJob(JOB_Repair, true, 3);  // a workshop's repair
  EXPECT_TRUE(ids(house).empty());
  house->DoWork(10);
  house->PutUpForSale(1000, 100);
  EXPECT_EQ(ids(house), std::vector<int>{MENU_Cancel});
  // The office is never sold (its own buttons are about vans).
  std::vector<int> officeIds = ids(office);
  EXPECT_EQ(std::find(officeIds.begin(), officeIds.end(), MENU_Sell), officeIds.end());
  house->SetRival(true);
  // Once the house is a rival's, Buy is its only button.
  EXPECT_EQ(ids(house), std::vector<int>{MENU_Buy});
  EXPECT_EQ(house->FindMenuButton(MENU_Buy)->CaptionKey, "Hud.BuildingMenu.Buy");
}

// ---- selection and the cloud

TEST_F(BuildingSale, SelectingOneBuildingUnselectsTheOther) {
  Building* tree = Place(BDK_Tree, 9, 4);
  // Selecting opens both the menu and the cloud; selecting another building closes them on the
  // first, and each selection raises its own event.
  house->Select();
  EXPECT_TRUE(house->MenuShown);
  EXPECT_TRUE(house->IsInfoShown);
  tree->Select();
  EXPECT_EQ(map->SelectedBuilding, tree);
  EXPECT_FALSE(house->MenuShown);
  EXPECT_FALSE(house->IsInfoShown);
  EXPECT_EQ(listener.Only("OnBuildingSelected"),
            (std::vector<std::string>{"OnBuildingSelected Bungalow 4 0", "OnBuildingSelected Tree 9 4"}));
  map->SetTool(MAPTOOL_Road);  // a tool takes the selection away
  EXPECT_EQ(map->SelectedBuilding, nullptr);
}

TEST_F(BuildingSale, HoveringOpensTheCloudAfterTheDelay) {
  // The cloud needs the full delay: 0.5 s is short of it and 0.9 s past it; leaving closes it at
  // once, and with the info switch off even 2 s of hovering shows nothing.
  house->OnMouseEnter();
  Run(0.5f);  // the shipped delay is 0.8 s
  EXPECT_FALSE(house->IsInfoShown);
  Run(0.4f);
  EXPECT_TRUE(house->IsInfoShown);
  house->OnMouseLeave();
  EXPECT_FALSE(house->IsInfoShown);
  map->BuildingsInfoEnabled = false;
  house->OnMouseEnter();
  Run(2);
  EXPECT_FALSE(house->IsInfoShown);
}

TEST_F(BuildingSale, TheSelectedBuildingsCloudClosesAWhileAfterTheMouseLeft) {
  // For the selected building leaving does not close the cloud at once: it is still shown 4.5 s
  // later and gone by 5.5 s.
  house->Select();
  house->OnMouseEnter();
  Run(0.2f);
  house->OnMouseLeave();
  Run(4.5f);
  EXPECT_TRUE(house->IsInfoShown);
  Run(1);
  EXPECT_FALSE(house->IsInfoShown);
}

TEST_F(BuildingSale, TheJustConstructedMarkerRunsOnceTheBuildingWorks) {
  // The shop goes down as a construction site; the marker waits until the vans have arrived and
  // the building works, then shows for about 10 s.
  Building* shop = CreateBuilding(BDK_Shop);
  map->PlaceBuilding(shop, 8, 0, true);
  Run(1);
  EXPECT_FALSE(shop->IsNewShown);  // still a site
  office->ArriveAll(shop);
  Run(10.05f);
  ASSERT_TRUE(shop->IsOperational());
  EXPECT_TRUE(shop->IsNewShown);
  Run(10);
  EXPECT_FALSE(shop->IsNewShown);
}

TEST_F(BuildingSale, LevelsAreCheckedAndSetTheirBalanceRecords) {
  // Level 3 is the Bungalow's last here, so there is no next-level record and the upgraded value
  // equals the current one; level 4 trips the bound on NumUpgrades.
  house->SetLevel(3);
  EXPECT_EQ(house->NextLevelBalance, nullptr);
  EXPECT_EQ(house->GetUpgradedMarketValue(), house->GetMarketValue());
  try {
    house->SetLevel(4);
    FAIL() << "no assertion";
  } catch (const Tessel::AssertionFailedException& e) {
    EXPECT_EQ(e.Message, "level <= Balance->NumUpgrades");
  }
}

}  // namespace
