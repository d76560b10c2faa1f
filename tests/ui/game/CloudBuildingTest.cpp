// A building's info cloud: its width from the caption, price, rows and
// warnings, the row bands, the labels, and how it follows its building and
// keeps out of the pointer's way unless it is pinned.

#include <algorithm>
#include <cmath>
#include <set>

#include "game/shell/Resources.h"
#include "game/ui/clouds/InfoCloud.h"
#include "tessel/Format.h"
#include "tessel/graphics/Font.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/Label.h"
#include "ui/game/CloudFixture.h"

using namespace Corvanta;
using Tessel::GetText;
using Tessel::RectF;

namespace Testing {
namespace {

// Each test starts with a "Hut" whose screen rectangle runs from (400, 350) to (480, 410); the
// tests edit its rows, warnings and value before adding a cloud.
class InfoCloudTest : public CloudTest {
protected:
  void SetUp() override {
    CloudTest::SetUp();
    Owner = std::make_unique<SheetBuilding>();
    Owner->CustomTitle = u"Hut";
    Owner->InterfaceRect = RectF{400, 350, 80, 60};
  }
  // The clouds hold a raw pointer to Owner (AddCloud passes Owner.get()), so they must be removed
  // before it is reset.
  void TearDown() override {
    CloudTest::TearDown();  // the clouds go first
    Owner.reset();
  }
  // The cloud joins the manager hidden, as the fading test checks, until Show is called.
  InfoCloud* AddCloud() {
    auto* cloud = new InfoCloud(Owner.get());
    Manager().AddChild(cloud);
    return cloud;
  }
  static float Measure(Tessel::Font* font, const Tessel::WideString& text) {
    return static_cast<float>(font->MeasureText(text));
  }

  std::unique_ptr<SheetBuilding> Owner;
};

// Each case edits the same owner and adds a new cloud; earlier clouds stay in the manager. A cloud
// is at least 200 wide, or 250 wide with a warning. With a price, the width is caption plus price
// plus 20 rounded down to even: 231 + 70 + 20 = 321, halved and floored to 160, gives 320.
TEST_F(InfoCloudTest, TheWidthComesFromTheCaptionThePriceTheRowsAndTheWarnings) {
  Tessel::Font* caption = Resources.FontDefault;
  const std::u16string longTitle = u"The Grand Old Emporium of Everything";
  struct Case {
    const char* Name;
    std::u16string Title;
    int Value;
    bool Warning;
    float Width;
  };
  const float priced =
      std::floor((Measure(caption, longTitle) + Measure(caption, Tessel::FormatMoney(125000)) + 20) / 2) * 2;
  const Case cases[] = {
      {"short caption, nothing else", u"Hut", 0, false, 200},
      {"one warning", u"Hut", 0, true, 250},
      {"a price on a short caption", u"Hut", 1000, false, 200},
      {"a price on a long caption", longTitle, 125000, false, priced},
  };
  // Ensures the priced case cannot pass by landing on one of the minimum widths.
  ASSERT_GT(priced, 250) << "the long caption must need more than the warning's width";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Owner->CustomTitle = c.Title;
    Owner->Value = c.Value;
    Owner->Rows.clear();
    if (c.Warning) Owner->AddWarning("Hud.Info.Hint.RoadRequired");
    InfoCloud* cloud = AddCloud();
    cloud->Refresh(true);
    EXPECT_EQ(cloud->Width, c.Width);
  }
}

// A row needs its label in the smallest font, 4 + 20 of spacing, the value in small bold, and 4
// more. The widest row sets the width, floored to even, so 233 becomes 232.
TEST_F(InfoCloudTest, RowsWidenTheCloudToTheWidestLabelAndValueAndItsWidthIsEven) {
  Owner->AddRow("Hud.Info.UpgradedIncome", 999999999);
  Owner->AddRow("Hud.Info.Income", 70);
  InfoCloud* cloud = AddCloud();
  cloud->Refresh(true);
  float widest = Measure(Resources.FontSmallest, GetText("Hud.Info.UpgradedIncome")) + 4 + 20 +
                 Measure(Resources.FontSmallBold, Tessel::FormatMoney(999999999)) + 4;
  ASSERT_GT(widest, 200);
  EXPECT_EQ(cloud->Width, std::floor(widest / 2) * 2);
  EXPECT_EQ(static_cast<int>(cloud->Width) % 2, 0);
}

// Five rows are given, but the sheet keeps four. The dark band lies behind the second and fourth
// rows.
TEST_F(InfoCloudTest, TheSecondAndFourthRowsLieOnTheDarkBandAndAFifthRowIsNeverShown) {
  for (const char* key : {"Hud.Info.Income", "Hud.Info.Population", "Hud.Info.AppearanceBonus", "Hud.Info.IncomeBonus",
                          "Hud.Info.Attendance"})
    Owner->AddRow(key, 5);
  InfoCloud* cloud = AddCloud();
  cloud->Show(false);
  Run(0.5f);
  ASSERT_EQ(cloud->GetSheet().GetRowCount(), 4);
  EXPECT_EQ(cloud->GetSheet().Rows[3].Label, GetText("Hud.Info.IncomeBonus"));

  // Rows start under the caption and the description, 14 apart.
  float firstRow = 23 + cloud->GetDescriptionLabel()->Height + 5;
  std::set<float> bandRows;
  // Each band quad starts one pixel above its row, hence the subtracted 1.
  for (const Tessel::Quad& q : QuadsOf("images/hud/PopupCloudDark")) bandRows.insert(q.Position[0].Y - cloud->Y - 1);
  EXPECT_EQ(bandRows, (std::set<float>{firstRow + 14, firstRow + 3 * 14}));
  // Each band spans the cloud from 2 pixels left of it to 2 right of it.
  float left = 1e9f, right = -1e9f;
  for (const Tessel::Quad& q : QuadsOf("images/hud/PopupCloudDark")) {
    left = std::min(left, q.Position[0].X - cloud->X);
    right = std::max(right, q.Position[2].X - cloud->X);
  }
  EXPECT_EQ(left, -2);
  EXPECT_EQ(right, cloud->Width + 2);
  // Height: caption, description, four rows, margin.
  EXPECT_EQ(cloud->Height, 25 + cloud->GetDescriptionLabel()->Height + 5 + 4 * 14 + 8);
}

// Each warning label starts at 32 and is the cloud's width minus 36 wide, so it ends 4 from the
// right edge. Its icon sits at 4 with the same top.
TEST_F(InfoCloudTest, WarningsGetARedLabelEachBesideTheWarningIcon) {
  Owner->AddRow("Hud.Info.Income", 70);
  Owner->AddWarning("Hud.Info.Hint.RepairRequired");
  Owner->AddWarning("Hud.Info.Hint.RoadRequired");
  InfoCloud* cloud = AddCloud();
  cloud->Show(false);
  Run(0.5f);
  auto labels = cloud->GetWarningLabels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->GetText(), GetText("Hud.Info.Hint.RepairRequired"));
  EXPECT_EQ(labels[0]->X, 32);
  EXPECT_EQ(labels[0]->Width, cloud->Width - 36);
  EXPECT_EQ(labels[0]->Color, 0xFFFF0000u);
  // A warning takes its text's height and 5, at least its icon's height.
  float step = std::max(labels[0]->Height + 5, 22.0f + 1);
  EXPECT_EQ(labels[1]->Y, labels[0]->Y + step);
  EXPECT_EQ(cloud->Height, labels[1]->Y + step + 8);
  auto icons = QuadsOf("images/hud/InfoIconWarning");
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_LE(icons[0].Position[2].Y, icons[1].Position[0].Y);
  EXPECT_EQ(icons[1].Position[0].X - cloud->X, 4);
  EXPECT_EQ(icons[1].Position[0].Y - cloud->Y, labels[1]->Y);

  // Repaired and connected: the labels go.
  Owner->Rows.resize(1);
  cloud->Refresh(false);
  EXPECT_TRUE(cloud->GetWarningLabels().empty());
  EXPECT_EQ(cloud->GetChildCount(), 1);  // the description
  EXPECT_EQ(cloud->Width, 200);
}

// An unpinned cloud appears with tail 3 above its building: X is the building's centre 440 minus
// 8, and the bottom is 28 above the building's top at 350. It fades in fully within 0.2 s, and its
// description's alpha follows.
TEST_F(InfoCloudTest, ShowingFadesTheCloudInAtItsBuildingAndHidingFadesItOut) {
  InfoCloud* cloud = AddCloud();
  EXPECT_FALSE(cloud->IsVisible());
  cloud->Show(false);
  EXPECT_TRUE(cloud->IsVisible());
  EXPECT_EQ(cloud->Tail, 3);
  EXPECT_EQ(cloud->X, 440 - 8);
  EXPECT_EQ(cloud->Y, 350 - 28 - cloud->Height);
  Run(0.2f);
  EXPECT_EQ(cloud->Alpha, 1);
  EXPECT_EQ(cloud->GetDescriptionLabel()->Color >> 24, 255u);
  cloud->Hide();
  Run(0.2f);
  EXPECT_FALSE(cloud->IsVisible());
  EXPECT_EQ(cloud->GetDescriptionLabel()->Color >> 24, 0u);
}

// With the pointer over it, the cloud moves to tail 6 at the building's right edge 480 plus 28,
// and keeps that place after the pointer has gone.
TEST_F(InfoCloudTest, AnUnpinnedCloudMovesAwayFromThePointerAndStaysAwayWhenItLeaves) {
  InfoCloud* cloud = AddCloud();
  cloud->Show(false);
  Run(0.2f);
  ASSERT_EQ(cloud->Tail, 3);
  MoveTo(cloud->X + cloud->Width / 2, cloud->Y + cloud->Height / 2);
  Run(0.05f);
  EXPECT_EQ(cloud->Tail, 6);
  EXPECT_EQ(cloud->X, 480 + 28);
  // No flipping back once the pointer has gone: the new place is as good.
  MoveTo(5, 700);
  Run(0.1f);
  EXPECT_EQ(cloud->Tail, 6);
}

// With the building's top at 60, a cloud above would not fit, so it takes tail 5 on the right at
// 480 + 28.
TEST_F(InfoCloudTest, ACloudPushedOffTheScreenAreaMovesBesideItsBuildingButNeverBelowIt) {
  Owner->InterfaceRect = RectF{400, 60, 80, 60};
  InfoCloud* cloud = AddCloud();
  cloud->Show(false);
  Run(0.1f);
  // Above would cover the top panel, below is not allowed: to the right.
  EXPECT_EQ(cloud->Tail, 5);
  EXPECT_EQ(cloud->X, 480 + 28);
}

// Show(true) pins the cloud. Neither the pointer nor the building moving to (1000, 10) moves it,
// and a refresh that adds a row keeps X and the bottom edge, so the cloud grows upward.
TEST_F(InfoCloudTest, APinnedCloudStaysWhereItWasPutEvenOverThePointerOrOffTheScreen) {
  InfoCloud* cloud = AddCloud();
  cloud->Show(true);
  Run(0.2f);
  RectF placed = cloud->GetRect();
  MoveTo(cloud->X + cloud->Width / 2, cloud->Y + cloud->Height / 2);
  Run(0.1f);
  EXPECT_EQ(cloud->GetRect(), placed);
  Owner->InterfaceRect = RectF{1000, 10, 80, 60};
  Run(0.1f);
  EXPECT_EQ(cloud->GetRect(), placed);
  // Its contents may still change; the tip stays.
  Owner->AddRow("Hud.Info.Income", 70);
  cloud->Refresh(false);
  EXPECT_EQ(cloud->X, placed.X);
  EXPECT_EQ(cloud->Y + cloud->Height, placed.Y + placed.Height);
}

// Caption and price share the default font's glyph picture, so they are told apart by colour: the
// gold price must end within a few pixels of 4 from the right edge, and the white caption starts
// no further left than 2.
TEST_F(InfoCloudTest, ThePriceIsDrawnRightAlignedInGoldBesideTheWhiteCaption) {
  Owner->Value = 3400;
  InfoCloud* cloud = AddCloud();
  cloud->Show(false);
  Run(0.2f);
  Tessel::Bitmap* glyphs = Resources.FontDefault->GetMainImage();
  float goldRight = -1e9f, whiteLeft = 1e9f;
  int gold = 0;
  for (const auto& call : DrawFrame()) {
    if (call.Image != glyphs) continue;
    for (const Tessel::Quad& q : call.Quads) {
      if (q.Diffuse == 0xFFFFD800u) {
        ++gold;
        goldRight = std::max(goldRight, q.Position[2].X - cloud->X);
      } else if (q.Diffuse == 0xFFFFFFFFu) {
        whiteLeft = std::min(whiteLeft, q.Position[0].X - cloud->X);
      }
    }
  }
  EXPECT_GT(gold, 0);
  EXPECT_LE(goldRight, cloud->Width - 4 + 1);
  EXPECT_GE(goldRight, cloud->Width - 4 - 2);
  EXPECT_GE(whiteLeft, 4 - 2);
}

}  // namespace
}  // namespace Testing
