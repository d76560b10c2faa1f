// The clouds that tell about what is not on the map: a kind under its
// construction button, an office upgrade on the company screen and a career
// level on the global map.

#include <cmath>

#include "game/rules/Balance.h"
#include "game/rules/OfficeUpgrade.h"
#include "game/shell/Resources.h"
#include "game/ui/clouds/KindInfoCloud.h"
#include "game/ui/clouds/LevelInfoCloud.h"
#include "game/ui/clouds/OfficeUpgradeInfoCloud.h"
#include "tessel/Format.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/ResourceManager.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/Label.h"
#include "town/BuildingTestSupport.h"
#include "ui/game/CloudFixture.h"

using namespace Corvanta;
using Tessel::GetText;
using Tessel::Vector2;
using Tessel::WideString;

namespace Testing {
namespace {

// Each test gets a new KindInfoCloud that reads the fixture's map and sits under the widget
// manager, so frames and updates reach it as they would in play.
class KindInfoCloudTest : public CloudTest {
protected:
  void SetUp() override {
    CloudTest::SetUp();
    Cloud = new KindInfoCloud;
    // Set before any ShowKind, because the colour test reads the map's bank account and office
    // through the cloud.
    Cloud->TheMap = map.get();
    Manager().AddChild(Cloud);
  }
  // The colours the glyphs of the main font image were drawn in.
  std::vector<uint32_t> GlyphColours() {
    // Draws a fresh frame and keeps only the quads cut from the default font's main image, so the
    // colours are those of text glyphs and not of icons or the frame.
    std::vector<uint32_t> colours;
    for (const auto& call : DrawFrame())
      if (call.Image == Resources.FontDefault->GetMainImage())
        for (const Tessel::Quad& q : call.Quads) colours.push_back(q.Diffuse);
    return colours;
  }
  static bool Has(const std::vector<uint32_t>& colours, uint32_t colour) {
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
  }
  KindInfoCloud* Cloud = nullptr;
};

// Each kind's button column puts the tip 84 pixels right of the one before, from 55 to 559. The
// shop and the tree share the bungalow's column at 55. Tail 3 keeps the tip 8 right of the cloud's
// left edge, so the bungalow's cloud starts at X 47. Every tip ends 28 below the cloud, at y 696.
TEST_F(KindInfoCloudTest, TheCloudPointsAtTheColumnOfItsKindsButtonFromAbove) {
  struct Case {
    BuildingKind Kind;
    float TipX;
  };
  const Case cases[] = {
      {BDK_Bungalow, 55},    {BDK_BrickHouse, 139}, {BDK_Workshop, 139}, {BDK_Fountain, 139}, {BDK_Duplex, 223},
      {BDK_Dealership, 223}, {BDK_TwoStorey, 307},  {BDK_Statue, 307},   {BDK_Cinema, 391},   {BDK_Apartments, 475},
      {BDK_Chateau, 559},    {BDK_Shop, 55},        {BDK_Tree, 55},
  };
  for (const Case& c : cases) {
    // The trace names the kind, so a failure in the loop shows which case broke.
    SCOPED_TRACE(GetBuildingKindName(c.Kind));
    Cloud->ShowKind(c.Kind);
    EXPECT_EQ(Cloud->GetKind(), c.Kind);
    EXPECT_EQ(Cloud->Tail, 3);
    EXPECT_EQ(Cloud->X + 8, c.TipX);
    EXPECT_EQ(Cloud->Y + Cloud->Height + 28, 696);
    // Hidden between cases, so each ShowKind starts from a hidden cloud and no earlier kind's size
    // or tail carries over.
    Cloud->Hide();
  }
}

TEST_F(KindInfoCloudTest, AHouseTellsItsIncomeResidentsAndAppearanceAndADecorationItsBonus) {
  // Level 0 of the balance entry is the one the sheet is expected to show for a kind not yet
  // built.
  const BuildingLevelBalance& house = Balance::Current().GetBuilding(BDK_Chateau).Levels[0];
  Cloud->ShowKind(BDK_Chateau);
  const InfoSheet& sheet = Cloud->GetSheet();
  // Exactly three rows for a house: income, a residents row whose label is not checked here, and
  // the appearance bonus.
  ASSERT_EQ(sheet.GetRowCount(), 3);
  EXPECT_EQ(sheet.Rows[0].Label, GetText("Hud.Info.Income"));
  EXPECT_EQ(sheet.Rows[0].Value, Tessel::FormatMoney(house.Income));
  EXPECT_EQ(sheet.Rows[1].Value, Tessel::FormatWide(u"%i", house.Population));
  EXPECT_EQ(sheet.Rows[2].Label, GetText("Hud.Info.AppearanceBonus"));
  EXPECT_EQ(sheet.TitleStripe, InfoSheet::STRIPE_House);
  EXPECT_EQ(sheet.Caption, GetText("Hud.Info.Chateau"));

  const BuildingLevelBalance& park = Balance::Current().GetBuilding(BDK_Park).Levels[0];
  // Asserted first, because a zero bonus would make the percent check below pass on "0%" and prove
  // nothing.
  ASSERT_GT(park.SpecialAbilityValue, 0);
  Cloud->ShowKind(BDK_Park);
  int last = Cloud->GetSheet().GetRowCount() - 1;
  EXPECT_EQ(Cloud->GetSheet().Rows[last].Label, GetText("Hud.Info.IncomeBonus"));
  EXPECT_EQ(Cloud->GetSheet().Rows[last].Value,
            Tessel::FormatWide(u"%i%%", static_cast<int>(std::lround(park.SpecialAbilityValue * 100))));
  EXPECT_EQ(Cloud->GetSheet().VansNeeded, 0);
  EXPECT_EQ(Cloud->GetSheet().TitleStripe, InfoSheet::STRIPE_Decoration);
}

TEST_F(KindInfoCloudTest, ThePriceTurnsRedWhileTheBankCannotPayItAndTheVansWhileTheOfficeLacksThem) {
  // The office is given one van, and placing it must make it the map's office, which the cloud
  // counts vans from.
  auto* office = new VanOffice(1);
  map->PlaceBuilding(office, 0, 0, false);
  ASSERT_EQ(map->TheOffice, office);
  const int price = Balance::Current().GetBuilding(BDK_Chateau).Levels[0].Value;
  const uint32_t red = 0xFFFF6464, white = 0xFFFFFFFF;
  Cloud->ShowKind(BDK_Chateau);
  // A short run lets the cloud update from the map before VansNeeded is read.
  Run(0.2f);
  ASSERT_EQ(Cloud->GetSheet().VansNeeded, 2);

  struct Case {
    int Bank;
    int Vans;
    bool AnyRed;
  };
  // Red appears unless both limits are met. A bank holding exactly the price counts as able to
  // pay, and two vans meet the need of two.
  const Case cases[] = {{price - 1, 1, true}, {price, 1, true}, {price - 1, 2, true}, {price, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Bank);
    SCOPED_TRACE(c.Vans);
    map->BankAccount = c.Bank;
    // Cut back to one van, then topped up, so each case has exactly c.Vans vans whatever the case
    // before left.
    office->Vans.resize(1);
    while (static_cast<int>(office->Vans.size()) < c.Vans) office->Vans.push_back(std::make_unique<FakeVan>());
    auto colours = GlyphColours();
    EXPECT_EQ(Has(colours, red), c.AnyRed);
    EXPECT_TRUE(Has(colours, white));  // the caption
  }

  // The van on the caption's line left of the price tag, its count between them.
  auto vans = QuadsOf("images/hud/InfoVan");
  ASSERT_EQ(vans.size(), 1u);
  // The van's top and bottom fall within -4 and 23 of the cloud's top, which is the caption's
  // line.
  EXPECT_GE(vans[0].Position[0].Y - Cloud->Y, -4);
  EXPECT_LE(vans[0].Position[2].Y - Cloud->Y, 23);
  auto tags = QuadsOf("images/hud/InfoPrice");
  ASSERT_EQ(tags.size(), 1u);
  // The tag's left edge sits 79 left of the cloud's right edge (84 - 5): a 240-wide cloud puts it
  // at 161.
  EXPECT_EQ(tags[0].Position[0].X - Cloud->X, Cloud->Width - 84 + 5);
  float countWidth = static_cast<float>(Resources.FontDefault->MeasureText(u"x2"));
  // The gap between the van and the tag must hold the text "x2" for the count.
  EXPECT_LE(vans[0].Position[2].X + countWidth, tags[0].Position[0].X);
}

TEST_F(KindInfoCloudTest, AKindThatNeedsSeveralVansGetsRoomForThemBesideItsCaption) {
  Cloud->ShowKind(BDK_Mansion);
  float oneVan = Cloud->Width;
  Cloud->ShowKind(BDK_Chateau);
  float caption = static_cast<float>(Resources.FontDefault->MeasureText(Cloud->GetSheet().Caption));
  // The width is at least the larger of 240 and caption + 112, rounded down to even. A 151-pixel
  // caption gives 263, and floor(131.5) * 2 = 262.
  EXPECT_GE(Cloud->Width, std::floor((std::max(240.0f, caption + 79 + 33)) / 2) * 2);
  EXPECT_GE(oneVan, 240);
}

// A fresh OfficeUpgradeInfoCloud under the manager for each test, with no map needed.
class OfficeUpgradeCloudTest : public CloudTest {
protected:
  void SetUp() override {
    CloudTest::SetUp();
    Cloud = new OfficeUpgradeInfoCloud;
    Manager().AddChild(Cloud);
  }
  OfficeUpgradeInfoCloud* Cloud = nullptr;
};

TEST_F(OfficeUpgradeCloudTest, TheRequirementsLineNamesTheMissingUpgradesInIdOrder) {
  struct Case {
    uint32_t Bought;
    const char16_t* Line;  // null: no line
  };
  // The Residence is checked against a bitmask of bought upgrades. With none bought both names
  // appear in id order, and with both requirements bought the line goes away.
  const Case cases[] = {
      {0, u"Requires: Company Bank, Head Office"},
      {1u << OFUP_Management2, u"Requires: Company Bank"},
      {(1u << OFUP_Management2) | (1u << OFUP_MoneyStore2), nullptr},
  };
  // Keeps the height from the last case that had a line, to compare with the final case that has
  // none.
  float heightWithLine = 0;
  for (const Case& c : cases) {
    Cloud->ShowUpgrade(OFUP_Residence, Vector2{300, 500}, c.Bought);
    ASSERT_EQ(Cloud->HasRequirementsLine(), c.Line != nullptr);
    if (c.Line) {
      EXPECT_EQ(Cloud->GetRequirementsLine(), WideString(c.Line));
      heightWithLine = Cloud->Height;
    }
  }
  // Dropping the line takes off one Font16 line and its 10 pixels of spacing.
  EXPECT_EQ(Cloud->Height, heightWithLine - Resources.Font16->Height - 10);
  EXPECT_EQ(Cloud->GetCaption(), GetText("OfficeUpgradeInfo.Residence"));
  EXPECT_EQ(Cloud->GetPrice(), u"800");
  EXPECT_EQ(Cloud->GetBonusLineCount(), 0);
}

TEST_F(OfficeUpgradeCloudTest, EachBonusLineSitsBesideItsIconAndTheCloudGrowsToHoldThem) {
  // The second auto-service upgrade, with the first one bought, is expected to list three bonuses
  // in this key order.
  Cloud->ShowUpgrade(OFUP_AutoService2, Vector2{300, 500}, 1u << OFUP_AutoService);
  ASSERT_EQ(Cloud->GetBonusLineCount(), 3);
  const char* keys[] = {"OfficeUpgradeInfo.BonusVanAcceleration", "OfficeUpgradeInfo.BonusVanVelocity2",
                        "OfficeUpgradeInfo.BonusVanPrice"};
  float lineHeight = static_cast<float>(Resources.Font16->Height);
  float description = Cloud->GetDescriptionLabel()->Height;
  for (int i = 0; i < 3; ++i) {
    Tessel::Label* label = Cloud->GetBonusLabel(i);
    EXPECT_EQ(label->GetText(), GetText(keys[i]));
    EXPECT_EQ(label->X, 44);
    // One line each, centred in a 32-pixel row.
    EXPECT_EQ(label->Y, 25 + std::ceil(description) + 10 + lineHeight + 32 * i + std::round((32 - label->Height) / 2));
  }
  EXPECT_EQ(Cloud->Height, std::ceil(description) + 40 + lineHeight + 3 * 32 + 10);
  EXPECT_EQ(static_cast<int>(Cloud->Width) % 2, 0);
  EXPECT_GE(Cloud->Width, 308);
}

TEST_F(OfficeUpgradeCloudTest, TheCloudLeansLeftWhenItWouldLeaveTheScreenOnTheRight) {
  // At x 200 there is room on the right: tail 3, the tip 8 right of the left edge, so X is 192.
  Cloud->ShowUpgrade(OFUP_Fund, Vector2{200, 500}, 0);
  EXPECT_EQ(Cloud->Tail, 3);
  EXPECT_EQ(Cloud->X, 200 - 8);
  EXPECT_EQ(Cloud->Y, 500 - Cloud->Height - 28);
  // At x 900 tail 4 is chosen and the cloud lies to the left, its tip 8 in from its right edge.
  Cloud->ShowUpgrade(OFUP_Recycle, Vector2{900, 500}, 0);
  EXPECT_EQ(Cloud->Tail, 4);
  EXPECT_EQ(Cloud->X, 900 - Cloud->Width + 8);
  EXPECT_TRUE(Cloud->IsShowing());
}

// The thumbnails come from their own resource manager rooted at the data folder. The values point
// at a folder that does not exist, so by default no picture loads.
class LevelInfoCloudTest : public CloudTest {
protected:
  void SetUp() override {
    CloudTest::SetUp();
    Thumbnails = std::make_unique<Tessel::ResourceManager>(CORVANTA_DATA_DIR "/");
    Cloud = new LevelInfoCloud(Thumbnails.get());
    Manager().AddChild(Cloud);
    Values.Profile = "Alice";
    // Level is zero-based: level 2 is captioned "3." below.
    Values.Level = 2;
    Values.NumLevelsCompleted = 3;
    Values.NumCareerLevels = 10;
    Values.Title = u"Green Hills";
    Values.Population = 150;
    Values.PropertyValue = 420000;
    Values.ThumbnailPath = "/nonexistent/Alice/Level03";
    Values.Point = Vector2{300, 200};
  }
  // Reset after the base tear-down, so the manager the cloud was built with still exists while
  // that tear-down runs.
  void TearDown() override {
    CloudTest::TearDown();
    Thumbnails.reset();
  }
  std::unique_ptr<Tessel::ResourceManager> Thumbnails;
  LevelInfoCloud* Cloud = nullptr;
  LevelInfoValues Values;
};

// With no thumbnail the height is 28 + two Font16 lines + 8: 68 for a 16-pixel font. Tail 5 sets
// the tip 28 left of the cloud and 8 below its top, so X is 328 and Y is 192.
TEST_F(LevelInfoCloudTest, WithoutAThumbnailTheCloudIsShortAndPointsFromTheRightOfTheFlag) {
  Cloud->ShowLevel(Values);
  EXPECT_EQ(Cloud->GetCaption(), u"3. Green Hills");
  EXPECT_EQ(Cloud->GetThumbnail(), nullptr);
  EXPECT_EQ(Cloud->Height, 28 + 2 * Resources.Font16->Height + 8);
  EXPECT_EQ(Cloud->Tail, 5);
  EXPECT_EQ(Cloud->X, 300 + 28);
  EXPECT_EQ(Cloud->Y, 200 - 8);
  EXPECT_GE(Cloud->Width, 208);

  // Near the right edge tail 7 puts the tip 28 past the cloud's right side, so the cloud ends at
  // 872.
  Values.Point = Vector2{900, 200};
  Values.Level = 1;
  Cloud->ShowLevel(Values);
  EXPECT_EQ(Cloud->Tail, 7);
  EXPECT_EQ(Cloud->X + Cloud->Width + 28, 900);
}

TEST_F(LevelInfoCloudTest, TheThumbnailIsLoadedOnceIntoItsGroupAndUnloadedWhenTheCloudLeaves) {
  // A shipped image of 610 x 400 stands in as the thumbnail. The cloud grows to 618 wide, 4 on
  // each side, and 36 + two lines + 8 taller than the picture.
  Values.ThumbnailPath = CORVANTA_DATA_DIR "/images/interface/infowindow/Back";  // 610 x 400
  Cloud->ShowLevel(Values);
  ASSERT_NE(Cloud->GetThumbnail(), nullptr);
  EXPECT_EQ(Cloud->GetThumbnail()->Group, "LEVELS_THUMBNAILS");
  EXPECT_EQ(Cloud->Width, 610 + 8);
  EXPECT_EQ(Cloud->Height, 400 + 36 + 2 * Resources.Font16->Height + 8);
  EXPECT_EQ(Thumbnails->BaseFolder, CORVANTA_DATA_DIR "/");
  // After loading, the manager's current group is back to empty.
  EXPECT_EQ(Thumbnails->CurrentGroup, "");

  // Hidden and shown again: the picture is not read twice.
  Tessel::Bitmap* thumbnail = Cloud->GetThumbnail();
  Cloud->Hide();
  // Hide resets the level to -1, yet the bitmap pointer survives and is reused by the next
  // ShowLevel.
  EXPECT_EQ(Cloud->GetLevel(), -1);
  EXPECT_FALSE(Cloud->IsVisible());
  Cloud->ShowLevel(Values);
  EXPECT_TRUE(Cloud->IsVisible());
  EXPECT_EQ(Cloud->GetThumbnail(), thumbnail);

  // Leaving the manager unloads the picture and clears the cloud's pointer. The test then deletes
  // the cloud itself.
  Manager().RemoveChild(Cloud);
  EXPECT_EQ(Thumbnails->Find<Tessel::Bitmap>(Values.ThumbnailPath), nullptr);
  EXPECT_EQ(Cloud->GetThumbnail(), nullptr);
  delete Cloud;
}

}  // namespace
}  // namespace Testing
