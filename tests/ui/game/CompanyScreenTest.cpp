// The company screen: its layout tables, the rules of the upgrade row,
// buying an upgrade (available, too dear, locked), the first visit's
// introduction and tutorial, and the after-level sequence.

#include <algorithm>
#include <numeric>
#include <set>

#include "game/shell/Trophies.h"
#include "game/shell/screens/company/CompanyLayout.h"
#include "game/shell/screens/company/CompanyNameDialog.h"
#include "game/ui/clouds/OfficeUpgradeInfoCloud.h"
#include "game/shell/screens/company/FireworksEffect.h"
#include "game/shell/screens/company/OfficePicture.h"
#include "game/shell/screens/company/UpgradeButton.h"
#include "game/shell/screens/company/UpgradeShelf.h"
#include "game/ui/MessageDialog.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/text/LocalizedText.h"
#include "ui/game/CompanyFixture.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// Looks the key up in the loaded localized texts, the same source the screen uses.
std::u16string Text(const char* key) { return Tessel::LocalizedText::Instance().GetText(Tessel::String(key)); }

uint32_t Bits(std::initializer_list<int> upgrades) {
  uint32_t bits = 0;
  // Upgrade ids become bits: {0, 1, 3} gives 0b1011, which is 11.
  for (int upgrade : upgrades) bits |= 1u << upgrade;
  return bits;
}

// By default the company is named, with 1000 points and 20 levels, so only the bought mask decides
// availability.
PlayerProfile ProfileWith(uint32_t bought, int points = 1000, int levels = 20) {
  PlayerProfile profile;
  profile.CompanyName = u"Acme Homes";
  profile.OfficeUpgradesBought = bought;
  profile.RewardPoints = points;
  profile.Career.NumLevelsCompleted = levels;
  return profile;
}

// ---- the layout tables

TEST(CompanyLayout, TheDisplayAndDrawingOrdersEachHoldEveryUpgradeOnce) {
  for (const int* order : {UpgradeDisplayOrder, UpgradeDrawingOrder}) {
    // A set of all N entries that has N members, smallest 0 and largest N - 1, means each upgrade
    // appears exactly once.
    std::set<int> seen(order, order + OFUP_NumUpgrades);
    EXPECT_EQ(seen.size(), size_t(OFUP_NumUpgrades));
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), OFUP_NumUpgrades - 1);
  }
}

TEST(CompanyLayout, EachUpgradeHasItsBuildingOnTheScreenAndLinesLeadToLaterUpgrades) {
  for (int upgrade = 0; upgrade < OFUP_NumUpgrades; ++upgrade) {
    const OfficePiece* piece = FindUpgradePiece(upgrade);
    ASSERT_NE(piece, nullptr) << upgrade;
    EXPECT_GE(piece->X, 0) << piece->Name;
    EXPECT_LE(piece->X + piece->Width, 1024) << piece->Name;
    EXPECT_LE(piece->Y + piece->Height, 768) << piece->Name;
    // A line never loops: following it ends.
    int steps = 0;
    // A negative successor ends a line. More than 13 steps means a cycle.
    for (int next = UpgradeSuccessor[upgrade]; next >= 0; next = UpgradeSuccessor[next]) ASSERT_LT(++steps, 14);
  }
  // The office's own buildings are the ones lit together.
  std::set<int> office(UpgradeDrawingOrder + FirstOfficeDrawingPosition,
                       UpgradeDrawingOrder + LastOfficeDrawingPosition + 1);
  // The drawing positions from First to Last inclusive, hence the + 1 on the end.
  EXPECT_EQ(office, (std::set<int>{0, 1, 2, 7, 8, 9, 10}));
}

TEST(CompanyLayout, TheFountainNeedsTheFundAndTheEmptyPlotsGoOnceBuilt) {
  struct Case {
    const char* Piece;
    uint32_t Bought, Gifts;
    bool Named, Shown;
  } cases[] = {
      {"Fountain", 0, 1, true, false},    {"Fountain", Bits({0}), 1, true, true},
      {"Square", 0, 2, true, true},       {"Square_base", 0, 2, true, false},
      {"Office1_base", 0, 0, true, true}, {"Office1_base", Bits({0}), 0, true, false},
      {"Office0", 0, 0, false, false},    {"Office0_base", 0, 0, false, true},
      {"Office0", 0, 0, true, true},      {"Bank", Bits({2}), 0, true, true},
  };
  for (const Case& c : cases) {
    OfficeView view;
    view.IsNamed = c.Named;
    view.Bought = c.Bought;
    view.Gifts = c.Gifts;
    const OfficePiece* piece = FindOfficePiece(c.Piece);
    ASSERT_NE(piece, nullptr) << c.Piece;
    // The piece's index is its distance from the start of OfficePieces.
    EXPECT_EQ(IsOfficePieceShown(static_cast<int>(piece - OfficePieces), view), c.Shown) << c.Piece;
  }
}

// ---- the rules of the row

class UpgradeShelf : public testing::Test {
protected:
  // No screen is built: these tests call the row's functions directly, needing only the texts and
  // art.
  void SetUp() override { LoadCompanyContent(); }
};

TEST_F(UpgradeShelf, BoughtComeFirstThenAvailableThenLockedEachInDisplayOrder) {
  Balance rules = PlainCompanyRules();
  // With 20 levels completed, 30 locks this upgrade.
  rules.OfficeUpgrades[OFUP_Recycle].NeedLevelsCompleted = 30;
  rules.OfficeUpgrades[OFUP_Social2].RequiredUpgrades = Bits({OFUP_Social});
  PlayerProfile profile = ProfileWith(Bits({0, 1, 3}));
  UpgradeOrder sorted = SortUpgrades(profile, rules);
  // Bought 0, 1, 3 come first, then the available ones, then the two locked ids, 6 and 11, at the
  // end in display order.
  EXPECT_EQ(sorted, (UpgradeOrder{0, 1, 3, 4, 2, 5, 7, 8, 9, 10, 12, 13, 6, 11}));
  // The row opens on the first card after the bought ones.
  EXPECT_EQ(GetFirstVisibleOnShowing(sorted, profile), 3);
}

TEST_F(UpgradeShelf, WithTheFundTheSiteOfficeAndTheGarageBoughtTheRowOpensAtTheFourth) {
  // The shipped order: 0, 1, 3, then 4, 2, 5, 6, ...
  PlayerProfile profile = ProfileWith(Bits({0, 1, 3}));
  UpgradeOrder sorted = SortUpgrades(profile, PlainCompanyRules());
  EXPECT_EQ(sorted, (UpgradeOrder{0, 1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(GetFirstVisibleOnShowing(sorted, profile), 3);
  PlayerProfile everything = ProfileWith(0x3FFF);
  // All 14 bought: 14 - 5 = 9, so the last five cards fill the row.
  EXPECT_EQ(GetFirstVisibleOnShowing(SortUpgrades(everything, PlainCompanyRules()), everything), 9)
      << "five cards always fill the row";
}

TEST_F(UpgradeShelf, AnUpgradeIsLockedByLevelsOrMissingRequirementsButNeverOnceBought) {
  Balance rules = PlainCompanyRules();
  // Upgrade 5 costs 300, needs 6 levels and requires upgrade 3.
  rules.OfficeUpgrades[5] = OfficeUpgradeBalance{300, 6, Bits({3})};
  struct Case {
    uint32_t Bought;
    int Points, Levels;
    bool Locked, TooExpensive, IsBought;
  } cases[] = {
      {Bits({3}), 300, 6, false, false, false},  // available and affordable
      {Bits({3}), 299, 6, false, true, false},   // one point short
      {Bits({3}), 900, 5, true, false, false},   // a level short
      {0, 900, 6, true, false, false},           // the garage missing, though affordable
      {Bits({5}), 0, 0, false, false, true},     // bought: neither locked nor dear
  };
  for (const Case& c : cases) {
    UpgradeStanding standing = GetUpgradeStanding(ProfileWith(c.Bought, c.Points, c.Levels), 5, rules);
    EXPECT_EQ(standing.IsLocked, c.Locked) << c.Bought << " " << c.Points << " " << c.Levels;
    EXPECT_EQ(standing.IsTooExpensive, c.TooExpensive) << c.Bought << " " << c.Points << " " << c.Levels;
    EXPECT_EQ(standing.IsBought, c.IsBought);
    // The price is reported in every case, even once the upgrade is bought.
    EXPECT_EQ(standing.Price, 300);
  }
}

TEST_F(UpgradeShelf, AHoveredCardLightsTheLastBoughtBuildingOfItsLine) {
  Balance rules = PlainCompanyRules();
  rules.OfficeUpgrades[OFUP_ClockTower].RequiredUpgrades = Bits({OFUP_Management2});
  struct Case {
    uint32_t Bought;
    int Hovered, Lit;
  } cases[] = {
      // The fund with the site office and the vault bought, not the depot: the vault.
      {Bits({0, 1, 2}), OFUP_Fund, OFUP_MoneyStore},
      {Bits({0, 1}), OFUP_Fund, OFUP_Management},
      {Bits({0, 2}), OFUP_Fund, OFUP_Fund},  // the line breaks at the site office
      {Bits({0, 1, 2, 7}), OFUP_Management, OFUP_Development2},
      {Bits({0}), OFUP_MoneyStore, OFUP_MoneyStore},  // available: itself
      {Bits({0}), OFUP_ClockTower, OFUP_None},        // locked: nothing
      {Bits({0}), OFUP_None, OFUP_None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetHighlightForHover(ProfileWith(c.Bought), c.Hovered, rules), c.Lit) << c.Bought << " " << c.Hovered;
}

TEST_F(UpgradeShelf, TheAssistantSaysWhyAnUpgradeCannotBeBought) {
  Balance rules = PlainCompanyRules();
  // The Residence needs two upgrades and 10 levels, and the clock tower only 9 levels.
  rules.OfficeUpgrades[OFUP_Residence] = OfficeUpgradeBalance{800, 10, Bits({OFUP_Management, OFUP_MoneyStore})};
  rules.OfficeUpgrades[OFUP_ClockTower] = OfficeUpgradeBalance{250, 9, 0};
  std::u16string missingTwo =
      Tessel::FormatWide(Text("CompanyScreen.Assistant.UpgradeRequired"),
                         GetUpgradeTitle(OFUP_Management) + u", " + GetUpgradeTitle(OFUP_MoneyStore));
  struct Case {
    PlayerProfile Profile;
    int Upgrade;
    std::u16string Said;
  } cases[] = {
      {ProfileWith(Bits({OFUP_Fund})), OFUP_Fund, Text("CompanyScreen.Assistant.UpgradePurchased")},
      {ProfileWith(0), OFUP_Residence, missingTwo},
      {ProfileWith(Bits({OFUP_Management})), OFUP_Residence,
       Tessel::FormatWide(Text("CompanyScreen.Assistant.UpgradeRequired"), GetUpgradeTitle(OFUP_MoneyStore))},
      // Every requirement there, only the career too short: said, not asserted.
      {ProfileWith(0, 1000, 3), OFUP_ClockTower,
       Tessel::FormatWide(Text("CompanyScreen.Assistant.UpgradeNeedsLevels"), 9)},
      {ProfileWith(0, 99), OFUP_Fund, Text("CompanyScreen.Assistant.NotEnoughPoints")},
  };
  // Bought, missing upgrades, too few levels and too few points each give their own sentence.
  for (const Case& c : cases) EXPECT_EQ(ExplainUnavailableUpgrade(c.Profile, c.Upgrade, rules), c.Said) << c.Upgrade;
  // Both sides of the comparisons are built with FormatWide. These checks make sure the argument
  // really reaches the text, so an empty format cannot pass on both sides.
  EXPECT_NE(missingTwo.find(u", "), std::u16string::npos);
  EXPECT_NE(Tessel::FormatWide(Text("CompanyScreen.Assistant.UpgradeNeedsLevels"), 9).find(u"9"), std::u16string::npos);
}

// ---- buying

class CompanyPurchase : public CompanyTest {
protected:
  void SetUp() override {
    // With the fund already bought, no tutorial starts.
    Host->Profile.OfficeUpgradesBought = Bits({OFUP_Fund});  // no tutorial
    Visit();
    // 0.6 s is past the start delay; at 0.2 s clicks are still ignored.
    Run(0.6f);
  }
};

TEST_F(CompanyPurchase, AnAvailableUpgradeIsConfirmedThenPaidBuiltAndCelebrated) {
  UpgradeButton& card = Screen->GetUpgradeButton(OFUP_Management);
  ASSERT_TRUE(card.IsVisible());
  float x = card.X;
  ClickOn(card);
  MessageDialog* dialog = Screen->GetConfirmDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->IsShown());
  EXPECT_EQ(dialog->GetTextLabel().GetText(), Text("CompanyScreen.ConfirmUpgrade.Management"));
  EXPECT_EQ(Screen->GetUpgradeToConfirm(), OFUP_Management);
  Run(0.1f);
  EXPECT_EQ(Screen->GetHighlightedUpgrade(), OFUP_Management) << "the building shows while it is asked about";
  ClickOn(dialog->GetButton(0));
  EXPECT_EQ(Host->Profile.OfficeUpgradesBought, Bits({OFUP_Fund, OFUP_Management}));
  // 250 - 100 = 150, the plain price of every upgrade.
  EXPECT_EQ(Host->Profile.RewardPoints, 150);
  EXPECT_EQ(Host->Saves, 1) << "the purchase is written at once";
  EXPECT_EQ(Screen->GetUpgradeToConfirm(), CompanyScreen::NoUpgrade);
  EXPECT_EQ(Screen->GetJustBought(), OFUP_Management);
  EXPECT_TRUE(Screen->GetFireworks()->IsRunning());
  EXPECT_TRUE(card.IsBought());
  // The row is not re-sorted after the purchase, so the card keeps its place.
  EXPECT_EQ(card.X, x) << "the row is sorted again on the next visit only";
  EXPECT_EQ(Screen->GetOfficeAreaCount(), 3) << "the office, the fund and the new site office";
  // 3.1 s is just past the three-second pulse.
  Run(3.1f);
  EXPECT_EQ(Screen->GetJustBought(), CompanyScreen::NoUpgrade) << "its pulse lasts three seconds";
}

TEST_F(CompanyPurchase, NoKeepsThePoints) {
  ClickOn(Screen->GetUpgradeButton(OFUP_Management));
  // Button 1 is No.
  ClickOn(Screen->GetConfirmDialog()->GetButton(1));
  EXPECT_EQ(Host->Profile.OfficeUpgradesBought, Bits({OFUP_Fund}));
  EXPECT_EQ(Host->Profile.RewardPoints, 250);
  EXPECT_EQ(Screen->GetUpgradeToConfirm(), CompanyScreen::NoUpgrade);
  EXPECT_EQ(Host->Saves, 0);
}

TEST_F(CompanyPurchase, AnUpgradeTooDearIsExplainedNotAsked) {
  // 50 points cannot pay the 100 price, so the card is disabled and explained instead of
  // confirmed.
  Host->Profile.RewardPoints = 50;
  // A second visit re-reads the changed points.
  Visit();
  Run(0.6f);
  UpgradeButton& card = Screen->GetUpgradeButton(OFUP_Management);
  EXPECT_TRUE(card.IsDisabled());
  ClickOn(card);
  EXPECT_TRUE(Screen->GetConfirmDialog() == nullptr || !Screen->GetConfirmDialog()->IsShown());
  EXPECT_EQ(Line(), Text("CompanyScreen.Assistant.NotEnoughPoints"));
  EXPECT_EQ(Host->Profile.OfficeUpgradesBought, Bits({OFUP_Fund}));
}

// The card's cloud makes way for the assistant's word on it, and comes back
// for the next card.
TEST_F(CompanyPurchase, TheCloudOfACardBeingExplainedStaysAway) {
  Host->Profile.RewardPoints = 50;
  Visit();
  Run(0.6f);
  UpgradeButton& card = Screen->GetUpgradeButton(OFUP_Management);
  Tessel::Vector2 at = card.LocalToScreen(card.Width / 2, card.Height / 2);
  MoveTo(at.X, at.Y);
  // Half a second of hovering brings up the card's cloud.
  Run(0.5f);
  ASSERT_NE(Screen->GetUpgradeCloud(), nullptr);
  EXPECT_TRUE(Screen->GetUpgradeCloud()->IsShowing()) << "the hovered card's cloud";
  ClickOn(card);
  EXPECT_EQ(Line(), Text("CompanyScreen.Assistant.NotEnoughPoints"));
  Run(1);
  EXPECT_FALSE(Screen->GetUpgradeCloud()->IsShowing()) << "the speech is not covered";
}

TEST_F(CompanyPurchase, AnUpgradeLockedOnlyByTheCareerSaysHowFarToGo) {
  // The profile has 4 levels completed, so this card is locked only by the career.
  Host->Rules.OfficeUpgrades[OFUP_MoneyStore].NeedLevelsCompleted = 9;
  Visit();
  Run(0.6f);
  UpgradeButton& card = Screen->GetUpgradeButton(OFUP_MoneyStore);
  ASSERT_TRUE(card.IsLocked());
  while (!card.IsVisible()) Screen->OnButtonClick(COMPANYBTN_PageRight);
  ClickOn(card);
  EXPECT_EQ(Line(), Tessel::FormatWide(Text("CompanyScreen.Assistant.UpgradeNeedsLevels"), 9));
  // Once said, the assistant goes.
  EXPECT_TRUE(RunUntil([&] { return Assistant->GetParent() == nullptr; }, 15));
}

TEST_F(CompanyPurchase, AnUpgradeLockedByAnotherNamesIt) {
  Host->Rules.OfficeUpgrades[OFUP_AutoService2].RequiredUpgrades = Bits({OFUP_AutoService});
  Visit();
  Run(0.6f);
  UpgradeButton& card = Screen->GetUpgradeButton(OFUP_AutoService2);
  while (!card.IsVisible()) Screen->OnButtonClick(COMPANYBTN_PageRight);
  ClickOn(card);
  EXPECT_EQ(Line(),
            Tessel::FormatWide(Text("CompanyScreen.Assistant.UpgradeRequired"), GetUpgradeTitle(OFUP_AutoService)));
}

TEST_F(CompanyPurchase, NothingAnswersTheMouseDuringTheStartDelay) {
  // The new visit restarts the start delay, so 0.2 s later neither the card nor Play answers.
  Visit();
  Run(0.2f);
  ClickOn(Screen->GetUpgradeButton(OFUP_Management));
  EXPECT_TRUE(Screen->GetConfirmDialog() == nullptr || !Screen->GetConfirmDialog()->IsShown());
  ClickOn(Screen->GetButton(COMPANYBTN_Play));
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(CompanyPurchase, PagesTurnOneCardAtATimeWithinTheRow) {
  // With only the fund bought, the row opens one card in.
  EXPECT_EQ(Screen->GetFirstVisible(), 1);
  Screen->OnButtonClick(COMPANYBTN_PageLeft);
  EXPECT_EQ(Screen->GetFirstVisible(), 0);
  EXPECT_TRUE(Screen->GetButton(COMPANYBTN_PageLeft).IsDisabled());
  Screen->OnButtonClick(COMPANYBTN_PageLeft);
  EXPECT_EQ(Screen->GetFirstVisible(), 0);
  // Twenty clicks go past the end, and the page stops at LastFirstVisible.
  for (int i = 0; i < 20; ++i) Screen->OnButtonClick(COMPANYBTN_PageRight);
  EXPECT_EQ(Screen->GetFirstVisible(), LastFirstVisible);
  EXPECT_TRUE(Screen->GetButton(COMPANYBTN_PageRight).IsDisabled());
  int visible = 0;
  for (int upgrade = 0; upgrade < OFUP_NumUpgrades; ++upgrade) {
    UpgradeButton& card = Screen->GetUpgradeButton(upgrade);
    if (!card.IsVisible()) continue;
    ++visible;
    EXPECT_EQ(card.Y, UpgradeButtonsY);
  }
  EXPECT_EQ(visible, NumVisibleUpgrades);
}

TEST_F(CompanyPurchase, TheButtonsLeaveForTheLevelTheMapOrTheMenu) {
  ClickOn(Screen->GetButton(COMPANYBTN_Play));
  ClickOn(Screen->GetButton(COMPANYBTN_GotoMap));
  ClickOn(Screen->GetOfficeArea(0));
  // The office area leads to the map, as the Map button does.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"play", "map", "map"}));
  // The main menu is asked for first; escape does the same.
  PressKey(Tessel::VK_ESCAPE);
  ASSERT_TRUE(Screen->GetConfirmDialog()->IsShown());
  EXPECT_EQ(Screen->GetConfirmDialog()->GetCaptionLabel().GetText(), Text("CompanyScreen.ConfirmQuit.Caption"));
  ClickOn(Screen->GetConfirmDialog()->GetButton(0));
  // Yes on the quit question asks for the main menu, and the dialog closes at the same time.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"main menu"}));
  EXPECT_FALSE(Screen->GetConfirmDialog()->IsShown()) << "gone at once with the screen";
}

TEST_F(CompanyPurchase, AnyOtherButtonIdentifierIsAnError) {
  // An identifier no button uses throws an assertion exception.
  EXPECT_THROW(Screen->OnButtonClick(25), Tessel::AssertionFailedException);
}

TEST_F(CompanyPurchase, TheOfficeTakesClicksWhereItsBuildingsStand) {
  struct Case {
    bool Named;
    uint32_t Bought;
    int Areas;
  } cases[] = {
      {false, 0, 0},
      {true, 0, 1},
      {true, Bits({0, 1, 2}), 4},
      {true, Bits({3, 4, 5}), 1},  // the garage and the club are not the office
      {true, 0x3FFF, NumClickableOfficeButtons},
  };
  // The same screen is visited again for each case, with the profile changed before each visit.
  for (const Case& c : cases) {
    Host->Profile.CompanyName = c.Named ? u"Acme Homes" : u"";
    Host->Profile.OfficeUpgradesBought = c.Bought;
    Visit();
    EXPECT_EQ(Screen->GetOfficeAreaCount(), c.Areas) << c.Named << " " << c.Bought;
  }
}

// ---- the first visits

TEST_F(CompanyTest, AnUnnamedCompanyIsNamedThenShownItsOffice) {
  // Clearing the name starts the introduction at step 0.
  Host->Profile.CompanyName.clear();
  Visit();
  EXPECT_EQ(Screen->GetIntroStep(), 0);
  EXPECT_FALSE(Screen->GetTipArea(0).IsVisible()) << "no rank before the company has a name";
  EXPECT_EQ(NextLine(), Text("CompanyScreen.Assistant.NameCompany1"));
  EXPECT_EQ(Screen->GetIntroStep(), 1);
  for (int upgrade = 0; upgrade < OFUP_NumUpgrades; ++upgrade)
    EXPECT_FALSE(Screen->GetUpgradeButton(upgrade).IsVisible());

  ClickLineAway();
  EXPECT_EQ(Screen->GetIntroStep(), 2);
  CompanyNameDialog* dialog = Screen->GetNameDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->GetParent(), Screen.get());
  EXPECT_EQ(dialog->GetName(), Text("EnterCompanyName.DefaultName"));
  EXPECT_TRUE(dialog->IsSelected());
  // A typed key comes as its key, then its character.
  PressKey('B');
  for (char16_t c : std::u16string(u"Bob & Co")) Manager().OnChar(c);
  EXPECT_EQ(dialog->GetName(), u"Bob & Co") << "typing replaces the suggestion";
  PressKey(Tessel::VK_RETURN);
  // Return commits the typed name to the profile.
  EXPECT_EQ(Host->Profile.CompanyName, u"Bob & Co");
  EXPECT_EQ(Host->Saves, 1) << "the name is written at once";
  EXPECT_TRUE(Screen->GetFireworks()->IsRunning());

  EXPECT_EQ(NextLine(), Text("CompanyScreen.Assistant.NameCompany2"));
  EXPECT_EQ(Screen->GetIntroStep(), 3);
  EXPECT_TRUE(Screen->IsNamingPulse());
  EXPECT_TRUE(Screen->GetTipArea(0).IsVisible());
  EXPECT_TRUE(Screen->GetTipArea(1).IsVisible());

  ClickLineAway();
  EXPECT_EQ(Line(), Text("CompanyScreen.Assistant.WelcomeToOffice"));
  EXPECT_EQ(Screen->GetIntroStep(), 4);
  ASSERT_EQ(Screen->GetArrowCount(), 2);
  EXPECT_EQ(Screen->GetArrow(0)->Direction, ARROW_Right);
  EXPECT_EQ(Screen->GetArrow(1)->Direction, ARROW_Left);
  EXPECT_GT(Screen->GetOfficePulse(), 0);

  ClickLineAway();
  EXPECT_EQ(Screen->GetIntroStep(), CompanyScreen::IntroDone);
  EXPECT_EQ(Assistant->GetParent(), nullptr);
  EXPECT_EQ(Screen->GetArrowCount(), 0);
  EXPECT_EQ(Screen->GetTutorialStep(), CompanyScreen::TutorialDone) << "the tutorial waits for the next visit";
}

TEST_F(CompanyTest, AnEmptyNameLeavesTheCompanyUnnamedAndTheQuestionOpen) {
  Host->Profile.CompanyName.clear();
  Visit();
  NextLine();
  ClickLineAway();
  // Backspace clears the suggestion. A name of spaces alone is refused, and the dialog stays at
  // step 2.
  PressKey(Tessel::VK_BACK);
  for (char16_t c : std::u16string(u"   ")) Manager().OnChar(c);
  PressKey(Tessel::VK_RETURN);
  Run(1);
  EXPECT_TRUE(Host->Profile.CompanyName.empty());
  EXPECT_EQ(Screen->GetNameDialog()->GetParent(), Screen.get());
  EXPECT_EQ(Screen->GetIntroStep(), 2);
}

TEST_F(CompanyTest, TheGoToMapButtonEndsTheOfficeTourEarly) {
  Host->Profile.CompanyName.clear();
  Visit();
  NextLine();
  ClickLineAway();
  PressKey(Tessel::VK_RETURN);
  NextLine();
  ClickLineAway();
  ASSERT_EQ(Screen->GetIntroStep(), 4);
  // Going to the map at step 4 still asks the host for the map, after closing the tour.
  Screen->OnButtonClick(COMPANYBTN_GotoMap);
  EXPECT_EQ(Screen->GetIntroStep(), CompanyScreen::IntroDone);
  EXPECT_EQ(Assistant->GetParent(), nullptr);
  EXPECT_EQ(Screen->GetArrowCount(), 0);
  EXPECT_EQ(Screen->GetOfficePulse(), 0);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"map"}));
}

TEST_F(CompanyTest, TheFirstVisitWithANameTeachesTheFirstPurchase) {
  // 100 points is exactly the price, so the first card can be bought.
  Host->Profile.RewardPoints = 100;
  Visit();
  EXPECT_EQ(Screen->GetTutorialStep(), 0);
  EXPECT_EQ(NextLine(), Text("CompanyScreen.Assistant.UpgradeTutor1"));

  ClickLineAway();
  EXPECT_EQ(Line(), Text("CompanyScreen.Assistant.UpgradeTutor2"));
  ASSERT_EQ(Screen->GetArrowCount(), 1);
  EXPECT_EQ(Screen->GetArrow(0)->Direction, ARROW_DownLeft) << "at the points";

  ClickLineAway();
  EXPECT_EQ(Line(), Text("CompanyScreen.Assistant.UpgradeTutor3"));
  EXPECT_EQ(Screen->GetArrowCount(), NumVisibleUpgrades) << "one over each card";

  ClickLineAway();
  EXPECT_EQ(Screen->GetTutorialStep(), 4);
  EXPECT_EQ(Line(), Text("CompanyScreen.Assistant.UpgradeTutor4"));
  EXPECT_EQ(Screen->GetArrowCount(), 1);
  // The filter lets only the fund card through, so the other card and Play do nothing.
  EXPECT_TRUE(Manager().IsInputFilterSet());
  // Only the first card answers now.
  ClickOn(Screen->GetUpgradeButton(OFUP_Management));
  EXPECT_TRUE(Screen->GetConfirmDialog() == nullptr || !Screen->GetConfirmDialog()->IsShown());
  ClickOn(Screen->GetButton(COMPANYBTN_Play));
  EXPECT_TRUE(TakeCalls().empty());
  ClickOn(Screen->GetUpgradeButton(OFUP_Fund));
  ASSERT_NE(Screen->GetConfirmDialog(), nullptr);
  ASSERT_TRUE(Screen->GetConfirmDialog()->IsShown());
  ClickOn(Screen->GetConfirmDialog()->GetButton(0));
  EXPECT_EQ(Host->Profile.OfficeUpgradesBought, Bits({OFUP_Fund}));

  // The tutorial picks up the purchase on a frame after it, so the next line needs a short run.
  Run(0.05f);  // the purchase is seen on the next frame
  EXPECT_EQ(Line(), Text("CompanyScreen.Assistant.UpgradeTutor5"));
  EXPECT_EQ(Screen->GetTutorialStep(), 5);
  EXPECT_FALSE(Manager().IsInputFilterSet());
  EXPECT_EQ(Screen->GetArrowCount(), 0);
  ClickLineAway();
  EXPECT_EQ(Line(), Text("CompanyScreen.Assistant.UpgradeTutor6"));
  ClickLineAway();
  EXPECT_EQ(Line(), Text("CompanyScreen.Assistant.UpgradeTutor7"));
  ClickLineAway();
  EXPECT_EQ(Screen->GetTutorialStep(), CompanyScreen::TutorialDone);
  EXPECT_EQ(Assistant->GetParent(), nullptr);
}

TEST_F(CompanyTest, ATutorialWhoseFirstCardCannotBeBoughtEndsWithoutHoldingThePlayer) {
  // 40 points cannot buy the first card. After Tutor1-3 the tutorial jumps to Tutor7 without the
  // filter.
  Host->Profile.RewardPoints = 40;
  Visit();
  NextLine();
  ClickLineAway();
  ClickLineAway();
  ClickLineAway();
  EXPECT_EQ(Line(), Text("CompanyScreen.Assistant.UpgradeTutor7"));
  EXPECT_FALSE(Manager().IsInputFilterSet());
  ClickLineAway();
  EXPECT_EQ(Screen->GetTutorialStep(), CompanyScreen::TutorialDone);
}

TEST_F(CompanyTest, EscapeWaitsForTheIntroductionToEnd) {
  // A named company with nothing bought starts the tutorial, and escape is ignored until it ends.
  Visit();  // named, nothing bought: the tutorial
  NextLine();
  PressKey(Tessel::VK_ESCAPE);
  EXPECT_TRUE(Screen->GetConfirmDialog() == nullptr || !Screen->GetConfirmDialog()->IsShown());
}

// ---- the after-level sequence

class CompanyNews : public CompanyTest {
protected:
  void SetUp() override {
    // The fund is bought so no tutorial runs before the news.
    Host->Profile.OfficeUpgradesBought = Bits({OFUP_Fund});
    LevelResult result;
    // 3000 passes 100, 500 and 2000, which is rank 3.
    result.PropertyValue = 3000;  // rank 3 of the thresholds 100, 500, 2000, 5000, 9000
    result.LevelName = "Town";
    Host->Profile.CareerRecords.Add(result);
  }
  // What the visit brings, item by item, each taken as the player would.
  std::vector<std::string> PlayTheSequence() {
    std::vector<std::string> events;
    // Up to six rounds. Each waits at most 3 s for a trophy dialog, a line or a gift; gift kind 2
    // means no gift. A dialog is closed and its closing calls dropped, a line is ended, and a gift
    // is given 8 s.
    for (int item = 0; item < 6; ++item) {
      RunUntil([&] { return Host->TrophyDialogShown || !Line().empty() || Screen->GetCelebratedGift() != 2; }, 3);
      if (Host->TrophyDialogShown) {
        for (const std::string& call : TakeCalls()) events.push_back(call);
        CloseTrophy();
        TakeCalls();
        Run(0.1f);
      } else if (!Line().empty()) {
        std::u16string line = Line();
        events.push_back(line == Text("CompanyScreen.Assistant.SandboxUnlocked")  ? "sandbox line"
                         : line == Text("CompanyScreen.Assistant.TrophyAcquired") ? "trophy line"
                                                                                  : "other line");
        if (line == Text("CompanyScreen.Assistant.TrophyAcquired")) {
          EXPECT_TRUE(Screen->GetButton(COMPANYBTN_GotoMap).IsHighlighted());
          EXPECT_GT(Screen->GetOfficePulse(), 0);
        }
        Assistant->EndLine();
        RunUntil([&] { return Line() != line; }, 3);
      } else if (Screen->GetCelebratedGift() != 2) {
        events.push_back("gift " + std::to_string(Screen->GetCelebratedGift()));
        Run(8);
      }
    }
    return events;
  }
};

TEST_F(CompanyNews, RankTrophyThenSandboxThenTrophyLineThenGift) {
  Screen->NewRankTrophy = true;
  Screen->SandboxUnlocked = true;
  Screen->TrophyAcquired = true;
  Screen->GiftKind = 1;
  Visit();
  EXPECT_EQ(Screen->GetRankIndex(), 3);
  EXPECT_EQ(PlayTheSequence(),
            (std::vector<std::string>{"award 2 close 24 new", "sandbox line", "trophy line", "gift 1"}));
  EXPECT_TRUE(Screen->IsRankTrophyShown());
  EXPECT_TRUE(Screen->IsGiftShown());
}

TEST_F(CompanyNews, EachItemComesOnlyWhenItWasBrought) {
  struct Case {
    bool Rank, Sandbox, Trophy;
    int Gift;
    std::vector<std::string> Events;
  } cases[] = {
      {false, false, false, 2, {}},
      {false, false, false, 0, {"gift 0"}},
      {false, false, true, 0, {"trophy line", "gift 0"}},
      {true, false, true, 2, {"award 2 close 24 new", "trophy line"}},
      {false, true, false, 2, {"sandbox line"}},
  };
  // One screen serves every case; the flags are set before each Visit.
  for (const Case& c : cases) {
    Screen->NewRankTrophy = c.Rank;
    Screen->SandboxUnlocked = c.Sandbox;
    Screen->TrophyAcquired = c.Trophy;
    Screen->GiftKind = c.Gift;
    Visit();
    EXPECT_EQ(PlayTheSequence(), c.Events) << c.Rank << c.Sandbox << c.Trophy << c.Gift;
  }
}

TEST_F(CompanyNews, ATrophyDialogAlreadyOpenHoldsTheSequence) {
  Screen->NewRankTrophy = true;
  // While the application's dialog is open the screen waits. Within 0.1 s of its closing, the
  // award follows.
  Host->TrophyDialogShown = true;  // the application presents another trophy
  Visit();
  Run(2);
  EXPECT_TRUE(TakeCalls().empty());
  Host->TrophyDialogShown = false;
  Run(0.1f);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"award 2 close 24 new"}));
}

TEST_F(CompanyNews, ARankTrophyBelowTheSecondRankIsAnError) {
  // 200 passes only the 100 threshold, which is rank 1. The assertion throws from within a frame
  // update.
  Host->Profile.CareerRecords[0].PropertyValue = 200;  // rank 1
  Screen->NewRankTrophy = true;
  Visit();
  EXPECT_THROW(Run(0.6f), Tessel::AssertionFailedException);
}

}  // namespace
