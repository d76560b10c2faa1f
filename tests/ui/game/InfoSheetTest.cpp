// The info sheet: what a building or a kind tells, as the clouds and
// windows show it: title stripes, captions, formatted values, warnings,
// job progress and pictures.

#include "game/rules/Balance.h"
#include "game/shell/Resources.h"
#include "game/ui/clouds/InfoSheet.h"
#include "tessel/Format.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "town/BuildingTestSupport.h"
#include "ui/game/CloudFixture.h"

using namespace Corvanta;
using Tessel::GetText;
using Tessel::WideString;

namespace Testing {
namespace {

// Each test gets the town pictures, the base building fixture and an empty town built from eight
// strings of ten empty squares.
class InfoSheetTest : public BuildingTest {
protected:
  void SetUp() override {
    LoadTownPictures();
    BuildingTest::SetUp();
    Build({"..........", "..........", "..........", "..........", "..........", "..........", "..........",
           ".........."});
  }
  void TearDown() override {
    BuildingTest::TearDown();
    // The shipped balance is installed again after each test, so a balance a test installs never
    // reaches the next one.
    Balance::Install(ShippedBalance());
  }
};

// Being a rival takes precedence over the kind: a rival bungalow and a rival shop both get the
// rival stripe. A decoration such as the Chinese garden gets its own stripe, while a bridge or a
// stadium counts as an ordinary building.
TEST_F(InfoSheetTest, TheTitleStripeTellsRivalsHousesDecorationsAndOtherBuildingsApart) {
  struct Case {
    int Kind;
    bool Rival;
    int Stripe;
  };
  const Case cases[] = {
      {BDK_Bungalow, false, InfoSheet::STRIPE_House},
      {BDK_Chateau, false, InfoSheet::STRIPE_House},
      {BDK_Bungalow, true, InfoSheet::STRIPE_Rival},
      {BDK_Shop, true, InfoSheet::STRIPE_Rival},
      {BDK_Office, false, InfoSheet::STRIPE_Building},
      {BDK_Workshop, false, InfoSheet::STRIPE_Building},
      {BDK_Dealership, false, InfoSheet::STRIPE_Building},
      {BDK_Tree, false, InfoSheet::STRIPE_Decoration},
      {BDK_ChineseGarden, false, InfoSheet::STRIPE_Decoration},
      {BDK_Bridge, false, InfoSheet::STRIPE_Building},
      {BDK_Stadium, false, InfoSheet::STRIPE_Building},
  };
  // The failure message names the kind and the rival flag, so a failing row can be found.
  for (const Case& c : cases)
    EXPECT_EQ(InfoSheet::GetTitleStripe(c.Kind, c.Rival), c.Stripe) << GetBuildingKindName(c.Kind) << " " << c.Rival;
}

// Money rows go through the money format, and counts stay plain numbers. The income bonus gets a
// percent sign, so 15 shows as "15%". The company value uses the 64-bit money format because
// 6,000,000,000 is beyond a 32-bit int.
TEST_F(InfoSheetTest, ValuesAreFormattedAsTheirRowNeeds) {
  struct Case {
    const char* Key;
    int64_t Value;
    WideString Text;
  };
  const Case cases[] = {
      {"Hud.Info.CompanyValue", 6000000000ll, Tessel::FormatMoney64(6000000000ull)},
      {"Hud.Info.Income", 1200, Tessel::FormatMoney(1200)},
      {"Hud.Info.PotentialIncome", 90, Tessel::FormatMoney(90)},
      {"Hud.Info.UpgradedIncome", 150, Tessel::FormatMoney(150)},
      {"Hud.Info.Value", 56000, Tessel::FormatMoney(56000)},
      {"Hud.Info.ConstructionCost", 380000, Tessel::FormatMoney(380000)},
      {"Hud.Info.SaleIncome", 300, Tessel::FormatMoney(300)},
      {"Hud.Progress.ForSale", 4500, Tessel::FormatMoney(4500)},
      {"Hud.Info.Population", 1200, u"1200"},
      {"Hud.Info.NumberOfVans", 3, u"3"},
      {"Hud.Info.Attendance", 48, u"48"},
      {"Hud.Info.IncomeBonus", 15, u"15%"},
  };
  // This pins the money format itself, with 1200 giving "$1,200", so the cases below compare
  // against a known shape.
  EXPECT_EQ(Tessel::FormatMoney(1200), u"$1,200");
  for (const Case& c : cases) EXPECT_EQ(InfoSheet::FormatValue(c.Key, c.Value), c.Text) << c.Key;
}

// The house has no road to the office and is broken, so its sheet gives the repair warning first
// and the road warning second.
TEST_F(InfoSheetTest, ABrokenUnconnectedHouseWarnsTwiceAndShowsItsRowsWithTheirValues) {
  PlaceOffice(0, 0);
  House* house = PlaceHouse(5, 5);
  house->SetBroken(true);
  InfoSheet sheet;
  sheet.FillFromBuilding(*house);
  EXPECT_EQ(sheet.Caption, GetText("Hud.Info.Bungalow"));
  EXPECT_EQ(sheet.Description, GetText("Hud.Info.Description.Bungalow"));
  EXPECT_EQ(sheet.Price, house->GetMarketValue());
  EXPECT_EQ(sheet.TitleStripe, InfoSheet::STRIPE_House);
  ASSERT_EQ(sheet.Warnings.size(), 2u);
  EXPECT_EQ(sheet.Warnings[0], GetText("Hud.Info.Hint.RepairRequired"));
  EXPECT_EQ(sheet.Warnings[1], GetText("Hud.Info.Hint.RoadRequired"));
  // Every row with a value reaches the sheet, formatted.
  int row = 0;
  // Hint keys become warnings, not rows. Every other key must appear as a row, in the order
  // InfoKeys gives, with its label and formatted value.
  for (const std::string& key : InfoKeys(house)) {
    if (key.starts_with("Hud.Info.Hint.")) continue;
    // This guard keeps the index inside the fixed row array before the row is read.
    ASSERT_LT(row, InfoSheet::MaxRows);
    EXPECT_EQ(sheet.Rows[row].Label, GetText(key.c_str()));
    EXPECT_EQ(sheet.Rows[row].Value, InfoSheet::FormatValue(key.c_str(), InfoValue(house, key)));
    ++row;
  }
  EXPECT_EQ(sheet.GetRowCount(), row);
}

// The job's progress is the sheet's last row. 0.426 shows as "42%", so 42.6 is cut down to 42 and
// not rounded to 43.
TEST_F(InfoSheetTest, ARunningJobShowsHowFarItHasGotAndASaleItsPrice) {
  PlaceOffice(0, 0);
  Building* house = Order(BDK_Bungalow, 5, 5);
  house->JobProgress = 0.426f;
  InfoSheet sheet;
  sheet.FillFromBuilding(*house);
  int last = sheet.GetRowCount() - 1;
  ASSERT_GE(last, 0);
  EXPECT_EQ(sheet.Rows[last].Label, GetText("Hud.Progress.Construct"));
  EXPECT_EQ(sheet.Rows[last].Value, u"42%");

  FinishJob(house);
  // Once the house is finished and put up for sale, the last row becomes the sale's price.
  house->PutUpForSale(7000, 120);
  sheet.Clear();
  sheet.FillFromBuilding(*house);
  last = sheet.GetRowCount() - 1;
  EXPECT_EQ(sheet.Rows[last].Label, GetText("Hud.Progress.ForSale"));
  EXPECT_EQ(sheet.Rows[last].Value, Tessel::FormatMoney(7000));
}

// A custom title replaces the kind's caption, and the rival flag still decides the stripe.
TEST_F(InfoSheetTest, ATitledBuildingKeepsItsTitleAndARivalsIsStripedRed) {
  Building* shop = Place(BDK_Shop, 3, 3);
  shop->CustomTitle = u"Corner Store";
  shop->SetRival(true);
  InfoSheet sheet;
  sheet.FillFromBuilding(*shop);
  EXPECT_EQ(sheet.Caption, u"Corner Store");
  EXPECT_EQ(sheet.TitleStripe, InfoSheet::STRIPE_Rival);
}

// Levels count from zero and picture names count from one, so level 2 shows picture "03".
TEST_F(InfoSheetTest, ABuildingsPictureIsTheInfoPrintOfItsLevel) {
  House* house = PlaceHouse(5, 5, BDK_BrickHouse);
  house->SetLevel(2);
  InfoSheet sheet;
  sheet.FillFromBuilding(*house);
  // This check keeps the comparison below from passing when both sides are null.
  ASSERT_NE(Resources.Image("images/buildings/BrickHouse/Info/03"), nullptr);
  EXPECT_EQ(sheet.Picture, Resources.Image("images/buildings/BrickHouse/Info/03"));
  // A kind's sheet shows its best: the fourth picture of a house, the only one of a shop.
  sheet.Clear();
  sheet.FillFromKind(BDK_BrickHouse);
  EXPECT_EQ(sheet.Picture, Resources.Image("images/buildings/BrickHouse/Info/04"));
  sheet.Clear();
  sheet.FillFromKind(BDK_Shop);
  EXPECT_EQ(sheet.Picture, Resources.Image("images/buildings/Shop/Info/01"));
}

// A kind's sheet is filled from its first level's record. Vans are counted only for
// non-decorations, income only for houses and the income bonus only for decorations. Population is
// floored at zero, and no rows appear.
TEST_F(InfoSheetTest, AKindsSheetComesFromItsFirstLevelsRecord) {
  for (BuildingKind kind : {BDK_Bungalow, BDK_Mansion, BDK_Workshop, BDK_Shop, BDK_Tree, BDK_ChineseGarden}) {
    SCOPED_TRACE(GetBuildingKindName(kind));
    const BuildingBalance& record = Balance::Current().GetBuilding(kind);
    InfoSheet sheet;
    sheet.FillFromKind(kind);
    EXPECT_EQ(sheet.Kind, kind);
    EXPECT_EQ(sheet.Caption, GetText(GetKindTitleKey(kind)));
    EXPECT_EQ(sheet.ConstructionPrice, record.Levels[0].Value);
    EXPECT_EQ(sheet.VansNeeded, IsDecorationKind(kind) ? 0 : record.ConstructionVansCount);
    EXPECT_EQ(sheet.Income, IsHouseKind(kind) ? record.Levels[0].Income : 0);
    EXPECT_EQ(sheet.Population, std::max(0, record.Levels[0].Population));
    EXPECT_EQ(sheet.IncomeBonus, IsDecorationKind(kind) ? record.Levels[0].SpecialAbilityValue : 0);
    EXPECT_EQ(sheet.GetRowCount(), 0);
  }
}

}  // namespace
}  // namespace Testing
