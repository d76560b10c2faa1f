// The office's own rules: the price and purchase of vans, the speed-up
// ability, what it tells about itself, and its saved state.

#include <utility>

#include "tessel/Exception.h"
#include "town/VanTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// Offices here stand at (0, 1) above a road in row 3 of a 10 × 5 map. The bank holds 100000 so
// prices do not get in the way unless a test lowers the balance.
class OfficeRules : public VanTest {
protected:
  void SetUp() override {
    VanTest::SetUp();
    Build({
        "..........",
        "..........",
        "..........",
        "##########",
        "..........",
    });
    map->BankAccount = 100000;
  }
  // Selecting the office builds its menu, which Button reads.
  Office* PlaceSelectedOffice(int vans) {
    Office* office = PlaceRealOffice(0, 1, vans);
    office->Select();
    return office;
  }
  // Looks the button up on realOffice. A missing button records a failure and returns a static
  // default, so the caller's field reads still have an object to read.
  const BuildingMenuButton& Button(int id) {
    const BuildingMenuButton* button = realOffice->FindMenuButton(id);
    EXPECT_NE(button, nullptr) << id;
    static const BuildingMenuButton none;
    return button ? *button : none;
  }
};

// The discounts multiply. The third auto service alone takes 30% off (7000), the second alone
// takes 15% off (8500), and both together give 10000 × 0.85 × 0.7 = 5950.
TEST_F(OfficeRules, AVanCostsLessWithTheAutoServiceUpgrades) {
  ChangeRules([](Balance& rules) { rules.ConstructionVanCost = 10000; });
  struct Case {
    uint32_t Upgrades;
    int Cost;
  } cases[] = {
      {0, 10000},
      {1u << OFUP_AutoService3, 7000},
      {1u << OFUP_AutoService2, 8500},
      {1u << OFUP_AutoService2 | 1u << OFUP_AutoService3, 5950},
  };
  Office* office = PlaceRealOffice(0, 1, 0);
  for (const Case& c : cases) {
    // The upgrades change under the same placed office between cases, so the price is worked out
    // from the map's current upgrades on each call.
    map->OfficeUpgrades = c.Upgrades;
    EXPECT_EQ(office->GetConstructionVanCost(), c.Cost) << c.Upgrades;
  }
}

// Delivery takes 5 s at a price of 10000. The money leaves at the press (100000 down to 90000),
// and the button stays disabled while a van is coming. A second press only shows a hint and
// charges nothing.
TEST_F(OfficeRules, ABoughtVanIsPaidAtOnceAndDeliveredLater) {
  ChangeRules([](Balance& rules) {
    rules.ConstructionVanCost = 10000;
    rules.ConstructionVanSupplyTime = 5;
  });
  Office* office = PlaceSelectedOffice(1);
  ASSERT_TRUE(Button(MENU_BuyVan).IsEnabled);
  EXPECT_EQ(Button(MENU_BuyVan).CaptionKey, "Hud.BuildingMenu.BuyVan");
  EXPECT_EQ(Button(MENU_BuyVan).Price, 10000);
  office->PressMenuButton(MENU_BuyVan);
  EXPECT_EQ(map->BankAccount, 90000);
  EXPECT_EQ(officeEvents.VanEvents, std::vector<std::string>{"OnVanBought"});
  EXPECT_TRUE(office->IsDeliveringVan);
  EXPECT_FALSE(Button(MENU_BuyVan).IsEnabled);
  office->PressMenuButton(MENU_BuyVan);
  EXPECT_TRUE(presenter.Has("hint AssistantHint.DeliveringVan"));
  EXPECT_EQ(map->BankAccount, 90000);

  Run(4.9f);
  EXPECT_EQ(office->GetVanCount(), 1);
  // At 4.9 s of 5 the van has not arrived, and the button's progress is about 4.9 / 5 = 0.98.
  EXPECT_NEAR(Button(MENU_BuyVan).Progress, 0.98f, 0.03f);
  EXPECT_FALSE(presenter.Has("sound sounds/vanAdded.ogg"));
  // The extra 0.2 s crosses the 5-second mark, so the van arrives, the sound plays and the button
  // is enabled again.
  Run(0.2f);
  EXPECT_EQ(office->GetVanCount(), 2);
  EXPECT_FALSE(office->IsDeliveringVan);
  EXPECT_TRUE(presenter.Has("sound sounds/vanAdded.ogg"));
  EXPECT_EQ(officeEvents.VanEvents, (std::vector<std::string>{"OnVanBought", "OnVanDelivered"}));
  EXPECT_TRUE(Button(MENU_BuyVan).IsEnabled);
}

// A supply time of 0 skips the delivery state altogether: the van is counted during the press
// itself.
TEST_F(OfficeRules, WithoutASupplyTimeTheVanIsThereAtOnce) {
  ChangeRules([](Balance& rules) { rules.ConstructionVanSupplyTime = 0; });
  Office* office = PlaceSelectedOffice(1);
  office->PressMenuButton(MENU_BuyVan);
  EXPECT_EQ(office->GetVanCount(), 2);
  EXPECT_FALSE(office->IsDeliveringVan);
  EXPECT_TRUE(presenter.Has("sound sounds/vanAdded.ogg"));
  EXPECT_TRUE(Button(MENU_BuyVan).IsEnabled);
}

// 98 vans plus one bought makes 99, the limit. The refused press leaves the account untouched and
// shows the hint for lacking money, even with the maximum in the bank.
TEST_F(OfficeRules, TheNinetyNinthVanIsTheLast) {
  ChangeRules([](Balance& rules) { rules.ConstructionVanSupplyTime = 0; });
  map->BankAccount = Map::MaxMoney;
  Office* office = PlaceSelectedOffice(98);
  ASSERT_TRUE(Button(MENU_BuyVan).IsEnabled);
  office->PressMenuButton(MENU_BuyVan);
  EXPECT_EQ(office->GetVanCount(), 99);
  EXPECT_FALSE(Button(MENU_BuyVan).IsEnabled);
  int money = map->BankAccount;
  office->PressMenuButton(MENU_BuyVan);
  EXPECT_EQ(office->GetVanCount(), 99);
  EXPECT_EQ(map->BankAccount, money);
  EXPECT_TRUE(presenter.Has("hint AssistantHint.NoMoneyToBuyVan"));
}

TEST_F(OfficeRules, AVanThatWouldOverdrawTheAccountCannotBeBought) {
  ChangeRules([](Balance& rules) { rules.ConstructionVanCost = 10000; });
  // 9999 is one short of the 10000 price. The single unit transferred makes the balance equal the
  // price, which is enough, so a purchase may bring the account down to exactly 0.
  map->BankAccount = 9999;
  PlaceSelectedOffice(1);
  EXPECT_FALSE(Button(MENU_BuyVan).IsEnabled);
  map->TransferMoney(1);  // the button follows the money
  EXPECT_TRUE(Button(MENU_BuyVan).IsEnabled);
}

// BuildMenu is called after buying so that the menu reflects the new upgrade.
TEST_F(OfficeRules, TheSpeedUpIsOfferedOnlyWithTheSecondAutoService) {
  Office* office = PlaceSelectedOffice(1);
  EXPECT_EQ(office->FindMenuButton(MENU_SpeedUp), nullptr);
  Buy(OFUP_AutoService2);
  office->BuildMenu();
  ASSERT_NE(office->FindMenuButton(MENU_SpeedUp), nullptr);
  EXPECT_EQ(Button(MENU_SpeedUp).ToolTipKey, "Hud.BuildingMenu.Haste");
}

TEST_F(OfficeRules, TheSpeedUpRunsForItsPeriodAndThenRecharges) {
  ChangeRules([](Balance& rules) {
    rules.OfficeSpeedUpPeriod = 10;
    rules.OfficeSpeedUpCooldown = 20;
  });
  Buy(OFUP_AutoService2);
  Office* office = PlaceSelectedOffice(1);
  EXPECT_FALSE(Button(MENU_SpeedUp).IsEnabled);
  Run(0.05f, 0.01f);  // ready a hundredth of a second into the level
  EXPECT_TRUE(Button(MENU_SpeedUp).IsEnabled);
  // A progress of -1 marks a ready ability and 1 marks one just used; values in between show how
  // much of the period is left.
  EXPECT_FLOAT_EQ(Button(MENU_SpeedUp).Progress, -1);
  EXPECT_EQ(officeEvents.AbilityEvents, std::vector<std::string>{"OnSpecialAbilityReady"});

  office->PressMenuButton(MENU_SpeedUp);
  EXPECT_TRUE(office->SpeedUpActive);
  EXPECT_TRUE(presenter.Has("sound sounds/haste.ogg"));
  EXPECT_FALSE(Button(MENU_SpeedUp).IsEnabled);
  EXPECT_FLOAT_EQ(Button(MENU_SpeedUp).Progress, 1);
  office->PressMenuButton(MENU_SpeedUp);
  EXPECT_TRUE(presenter.Has("hint AssistantHint.WaitRechargingAbility"));

  Run(5);
  EXPECT_NEAR(Button(MENU_SpeedUp).Progress, 0.5f, 0.02f);  // the period runs down
  Run(5.1f);
  EXPECT_FALSE(office->SpeedUpActive);
  Run(19.8f);
  EXPECT_FALSE(Button(MENU_SpeedUp).IsEnabled);
  Run(0.3f);
  EXPECT_TRUE(Button(MENU_SpeedUp).IsEnabled);
  EXPECT_EQ(officeEvents.AbilityEvents,
            (std::vector<std::string>{"OnSpecialAbilityReady", "OnSpecialAbilityUsed", "OnSpecialAbilityReady"}));
}

// Without a cooldown the button is enabled as soon as the 1-second period ends; this is checked
// 1.3 s after the press.
TEST_F(OfficeRules, WithoutACooldownTheSpeedUpIsReadyAgainAtOnce) {
  ChangeRules([](Balance& rules) {
    rules.OfficeSpeedUpPeriod = 1;
    rules.OfficeSpeedUpCooldown = 0;
  });
  Buy(OFUP_AutoService2);
  Office* office = PlaceSelectedOffice(1);
  Run(0.1f);
  office->PressMenuButton(MENU_SpeedUp);
  ASSERT_TRUE(office->SpeedUpActive);
  Run(1.3f);
  EXPECT_FALSE(office->SpeedUpActive);
  EXPECT_TRUE(Button(MENU_SpeedUp).IsEnabled);
}

// Each case rebuilds the map with SetUp and removes it with TearDown. The first auto service gives
// a factor of 1.2, the second gives 1.4, and the active speed-up gives the rule's multiplier of 2.
TEST_F(OfficeRules, TheSpeedUpMakesVansDriveFaster) {
  struct Case {
    const char* Name;
    bool SpeedUp;
    uint32_t Upgrades;
    float Factor;
  } cases[] = {
      {"plain", false, 0, 1.0f},
      {"auto service", false, 1u << OFUP_AutoService, 1.2f},
      {"second auto service", false, 1u << OFUP_AutoService2, 1.4f},
      {"speed-up", true, 0, 2.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    ChangeRules([](Balance& rules) { rules.OfficeSpeedUpMultiplier = 2; });
    map->OfficeUpgrades = c.Upgrades;
    Office* office = PlaceRealOffice(0, 1, 1);
    office->SpeedUpActive = c.SpeedUp;
    Order(BDK_Bungalow, 5, 0);  // above the road's far end
    // The first update sends the van off. Measuring over the second update keeps the departure out
    // of the distance.
    map->Update(0.01f);         // the van leaves
    ConstructionVan* van = Van(0);
    float before = van->Progress;
    map->Update(0.01f);
    // The distance moved in 0.01 s must be the van's speed times the case's factor, for example
    // 0.01 × Speed × 1.4 with the second auto service.
    EXPECT_NEAR(van->Progress - before, 0.01f * van->Speed * c.Factor, 1e-4f) << c.Name;
    TearDown();
  }
}

// The order sends one of the three vans out, so the office reports 3 vans, of which 2 are free.
// The company value row carries whatever the map reports, which is checked to be above 0.
TEST_F(OfficeRules, ItTellsTheCompanysValueHowManyVansItHasAndHowManyAreFree) {
  Office* office = PlaceRealOffice(0, 1, 3);
  Order(BDK_Bungalow, 5, 0);
  ASSERT_GT(map->GetCompanyValue(), 0u);
  BuildingInfoRows rows;
  office->GetInfo(rows);
  std::vector<std::string> keys;
  for (const BuildingInfoRow& row : rows)
    keys.push_back(std::string(row.TextKey.CStr()) + " " + std::to_string(row.Value));
  EXPECT_EQ(keys, (std::vector<std::string>{"Hud.Info.AppearanceBonus 2",
                                            "Hud.Info.CompanyValue " + std::to_string(map->GetCompanyValue()),
                                            "Hud.Info.NumberOfVans 3", "Hud.Info.NumberOfFreeVans 2"}));
}

// A 10 s speed-up pressed at 0.1 s has about 7 s left after 3 more seconds. The save records that
// remaining time together with a van count of 4, which includes the van out on the order.
TEST_F(OfficeRules, ASavedOfficeComesBackWithItsVansAtHomeAndItsSpeedUpRunning) {
  ChangeRules([](Balance& rules) { rules.OfficeSpeedUpPeriod = 10; });
  Buy(OFUP_AutoService2);
  Office* office = PlaceRealOffice(0, 1, 4);
  Run(0.1f);
  office->Select();
  office->PressMenuButton(MENU_SpeedUp);
  Order(BDK_Bungalow, 5, 0);
  Run(3);
  OfficeSaveRecord saved;
  office->WriteOfficeSave(saved);
  EXPECT_EQ(saved.VanCount, 4);
  EXPECT_TRUE(saved.SpeedUpActive);
  EXPECT_NEAR(saved.SpeedUpTimer, 7, 0.15f);

  // A fresh map is set up and the upgrade bought again. The loaded office starts with no vans and
  // takes all four from the record.
  SetUp();
  Buy(OFUP_AutoService2);
  Office* loaded = PlaceRealOffice(0, 1, 0);
  loaded->ReadOfficeSave(saved);
  ASSERT_EQ(loaded->GetVanCount(), 4);
  // Every van comes back idle, aimed at its office and hidden, even the one that was driving when
  // the office was saved.
  for (ConstructionVan* van : loaded->Vans) {
    EXPECT_EQ(van->state, ConstructionVan::STATE_Idle);
    EXPECT_EQ(van->objective, loaded);
    EXPECT_FALSE(van->IsVisible());
  }
  EXPECT_TRUE(loaded->SpeedUpActive);
  // The speed-up resumes with its saved 7 s: it is still on after 6.9 s and off by 7.2 s.
  Run(6.9f);
  EXPECT_TRUE(loaded->SpeedUpActive);
  Run(0.3f);
  EXPECT_FALSE(loaded->SpeedUpActive);
}

}  // namespace

namespace {

// Places an office with a given owner and level title straight onto the map. The office is stored
// in realOffice so that Button still works.
class OfficeOwnership : public OfficeRules {
protected:
  Office* PlaceOwnedOffice(const OfficeOwner& owner, const char16_t* levelTitle = u"") {
    realOffice = new Office();
    realOffice->Owner = owner;
    realOffice->CustomTitle = levelTitle;
    map->PlaceBuilding(realOffice, 0, 1, false);
    return realOffice;
  }
};

// The cases show look 1 from 600000 through 5999999 and look 2 from 6000000 up, so reaching 150000
// alone changes nothing. An owner without a profile gets look 0 whatever value is recorded.
TEST_F(OfficeOwnership, TheOwnersRankPicksTheOfficesLook) {
  ChangeRules([](Balance& rules) {
    rules.CompanyValueRankLevels.Clear();
    for (uint64_t level : {150000ull, 600000ull, 2500000ull, 6000000ull, 12000000ull})
      rules.CompanyValueRankLevels.Add(level);
  });
  struct Case {
    bool HasProfile;
    uint64_t Recorded;
    int Look;
  } cases[] = {
      {false, 99000000, 0}, {true, 0, 0},       {true, 150000, 0},   {true, 600000, 1},
      {true, 5999999, 1},   {true, 6000000, 2}, {true, 99000000, 2},
  };
  // Each case needs a fresh map because each one places its office on the same square.
  for (const Case& c : cases) {
    SetUp();
    OfficeOwner owner;
    owner.HasProfile = c.HasProfile;
    owner.RecordedCompanyValues = c.Recorded;
    EXPECT_EQ(PlaceOwnedOffice(owner)->Level, c.Look) << c.HasProfile << " " << c.Recorded;
    TearDown();
  }
}

// An owner with a profile lends its title only when the level gives none, and a level title wins.
// Without a profile the title stays empty even though the owner has one.
TEST_F(OfficeOwnership, AnUntitledOfficeTakesTheOwnersTitle) {
  OfficeOwner owner;
  owner.HasProfile = true;
  owner.Title = u"Office of Ann";
  EXPECT_EQ(PlaceOwnedOffice(owner)->CustomTitle, u"Office of Ann");
  SetUp();
  EXPECT_EQ(PlaceOwnedOffice(owner, u"Head office")->CustomTitle, u"Head office");
  SetUp();
  owner.HasProfile = false;
  EXPECT_EQ(PlaceOwnedOffice(owner)->CustomTitle, u"");
}

TEST_F(OfficeOwnership, AnOfficeWithoutOwnerTakesTheMapsAndTellsTheProfilesCompanyValue) {
  // The game tells the map who plays before the level is built; the value
  // outgrows 32 bits once special buildings have been sold.
  map->StartSettings.Owner.HasProfile = true;
  map->StartSettings.Owner.Title = u"Office of Ann";
  map->StartSettings.Owner.RecordedCompanyValues = 6000000000ull;
  // A default owner makes the office take the map's start owner. The value 6000000000 is above
  // 2^32 = 4294967296, so the info row must hold it in 64 bits to report it intact.
  Office* office = PlaceOwnedOffice(OfficeOwner());
  EXPECT_EQ(office->CustomTitle, u"Office of Ann");
  BuildingInfoRows rows;
  office->GetInfo(rows);
  const BuildingInfoRow* value = nullptr;
  for (const BuildingInfoRow& row : rows)
    if (row.TextKey == "Hud.Info.CompanyValue") value = &row;
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->Value, 6000000000ll);
}

// The hint waits for the ability. Selecting before the first update shows nothing, while selecting
// after 0.1 s shows the hint once and sets the owner's flag. Later selections do not repeat it.
TEST_F(OfficeOwnership, TheAssistantTellsAboutTheReadySpeedUpOnce) {
  Buy(OFUP_AutoService2);
  OfficeOwner owner;
  owner.HasProfile = true;
  Office* office = PlaceOwnedOffice(owner);
  office->Select();  // not ready yet
  EXPECT_TRUE(presenter.Only("hint ").empty());
  office->Unselect();
  Run(0.1f);
  office->Select();
  EXPECT_EQ(presenter.Only("hint "), std::vector<std::string>{"AssistantHint.OfficeSpeedUpAvailable"});
  EXPECT_TRUE(office->Owner.HasSeenSpeedUpHint);
  office->Unselect();
  office->Select();
  EXPECT_EQ(presenter.Only("hint ").size(), 1u);
}

}  // namespace

namespace {

// The message and trace of the assertion the action fails with.
template <typename Action>
std::pair<std::string, std::string> FailureOf(Action action) {
  // Only the assertion exception is caught; anything else escapes and fails the test. An action
  // that returns normally gives the pair "no failure" and an empty trace, which shows plainly in a
  // failed comparison.
  try {
    action();
  } catch (const Tessel::AssertionFailedException& e) {
    return {e.Message.CStr(), e.Trace.CStr()};
  }
  return {"no failure", ""};
}

// Each step breaks one precondition. It then checks the asserted expression as text, along with a
// trace made of four spaces, "at" and the function's signature.
TEST_F(OfficeRules, ContractViolationsFailWithTheirExpressionAndTrace) {
  Office* office = PlaceRealOffice(0, 1, 1);
  Building* idle = Place(BDK_Shop, 5, 1);
  map->JobQueue.Add(idle);  // queued without a job
  auto queued = FailureOf([&] { office->ProcessWorkersTasks(); });
  EXPECT_EQ(queued.first, "bld->JobRequired != JOB_None");
  EXPECT_EQ(queued.second, "    at Office::ProcessWorkersTasks()\n");
  // Clearing the queue keeps the entry without a job away from the later steps.
  map->JobQueue.Clear();

  Van(0)->state = ConstructionVan::STATE_FadeOut;
  auto fading = FailureOf([&] { Van(0)->Goto(idle); });
  EXPECT_EQ(fading.first, "!\"Invalid call. Van isn't ready to go to objective.\"");
  EXPECT_EQ(fading.second, "    at ConstructionVan::Goto( Building* )\n");
  // The van is set back to idle before the next steps use the office.
  Van(0)->state = ConstructionVan::STATE_Idle;

  map->BankAccount = 0;
  office->Select();
  // With an empty account, a call straight to OnMenuButton fails its assertion on the transfer,
  // whereas pressing a disabled button elsewhere only shows a hint.
  EXPECT_EQ(FailureOf([&] { office->OnMenuButton(MENU_BuyVan); }).first,
            "TheMap->CanTransferMoney( -GetConstructionVanCost() )");
  EXPECT_EQ(FailureOf([] { ConstructionVan van(nullptr); }).first, "office != NULL");
  // An office that was never placed on a map has no parent, so adding vans to it fails.
  Office loose;
  EXPECT_EQ(FailureOf([&] { loose.AddVans(1); }).first, "Parent != NULL");
}

}  // namespace
