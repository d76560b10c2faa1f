// The popup cloud: its frame pieces, the tails' tips, resizing round the
// tip, the automatic placement, the title stripe and the dark row bands.

#include <algorithm>
#include <cmath>

#include "game/ui/clouds/PopupCloud.h"
#include "tessel/Format.h"
#include "ui/game/CloudFixture.h"

using namespace Corvanta;
using Tessel::RectF;
using Tessel::Vector2;

namespace Testing {
namespace {

// AddCloud puts a new PopupCloud under the manager with its rect at the origin, so piece
// destinations read as offsets from the widget.
class PopupCloudTest : public CloudTest {
protected:
  PopupCloud* AddCloud(float width, float height) {
    auto* cloud = new PopupCloud;
    Manager().AddChild(cloud);
    cloud->SetRect(0, 0, width, height);
    return cloud;
  }
};

// Prints the actual rectangle on mismatch, with the piece name passed in.
void ExpectRect(const RectF& actual, const RectF& expected, const char* what) {
  EXPECT_EQ(actual, expected) << what << ": (" << actual.X << ", " << actual.Y << ", " << actual.Width << ", "
                              << actual.Height << ")";
}

// The frame reaches 32 outside the widget, and its 36-pixel corners overlap it by 4. The
// bottom-left corner is 58 wide to carry the tail, so the bottom edge starts at -32 + 58 = 26 and
// runs 170 to 196. Edge and centre sources are zero wide or high: one column or row of the anchor
// image stretched.
TEST_F(PopupCloudTest, TheNinePiecesOfTail3ShowTheBottomLeftTailAndStretchTheEdges) {
  PopupCloud* cloud = AddCloud(200, 80);
  cloud->PointAt(100, 300, 3);
  struct Expected {
    const char* Name;
    RectF Source, Destination;
  };
  const Expected pieces[] = {
      {"top left", {0, 0, 36, 36}, {-32, -32, 36, 36}},      {"top edge", {58, 0, 0, 36}, {4, -32, 192, 36}},
      {"top right", {80, 0, 36, 36}, {196, -32, 36, 36}},    {"left edge", {0, 58, 36, 0}, {-32, 4, 36, 72}},
      {"centre", {58, 58, 0, 0}, {4, 4, 192, 72}},           {"right edge", {80, 58, 36, 0}, {196, 4, 36, 72}},
      {"bottom left", {0, 80, 58, 36}, {-32, 76, 58, 36}},   {"bottom edge", {58, 80, 0, 36}, {26, 76, 170, 36}},
      {"bottom right", {80, 80, 36, 36}, {196, 76, 36, 36}},
  };
  // The pieces are compared in row order: top row 0-2, middle 3-5, bottom 6-8.
  for (int i = 0; i < PopupCloud::NumPieces; ++i) {
    ExpectRect(cloud->GetPiece(i).Source, pieces[i].Source, pieces[i].Name);
    ExpectRect(cloud->GetPiece(i).Destination, pieces[i].Destination, pieces[i].Name);
    EXPECT_EQ(cloud->GetPiece(i).Image, Picture("images/hud/PopupCloudAnchor"));
  }
}

TEST_F(PopupCloudTest, ForEveryTailTheFrameClosesRoundTheWidgetWithoutGapsOrOverlaps) {
  PopupCloud* cloud = AddCloud(150, 60);
  // For a 150 x 60 widget the top row runs -32..4, 4..146, 146..182, and each column closes the
  // same way from -32 to 92.
  for (int tail = 0; tail < PopupCloud::NumTails; ++tail) {
    SCOPED_TRACE(tail);
    cloud->PointAt(400, 400, tail);
    auto dest = [&](int i) { return cloud->GetPiece(i).Destination; };
    // Each band of three runs from 32 outside one edge to 32 outside the other.
    for (int row : {0, 6}) {
      EXPECT_EQ(dest(row).X, -32);
      EXPECT_EQ(dest(row).X + dest(row).Width, dest(row + 1).X);
      EXPECT_EQ(dest(row + 1).X + dest(row + 1).Width, dest(row + 2).X);
      EXPECT_EQ(dest(row + 2).X + dest(row + 2).Width, 150 + 32);
    }
    for (int column : {0, 2}) {
      EXPECT_EQ(dest(column).Y, -32);
      EXPECT_EQ(dest(column).Y + dest(column).Height, dest(column + 3).Y);
      EXPECT_EQ(dest(column + 3).Y + dest(column + 3).Height, dest(column + 6).Y);
      EXPECT_EQ(dest(column + 6).Y + dest(column + 6).Height, 60 + 32);
    }
    // Only the corner that carries the tail is cut 58 along the tail.
    int tailCorners = 0;
    for (int corner : {0, 2, 6, 8})
      if (dest(corner).Width == 58 || dest(corner).Height == 58) ++tailCorners;
    EXPECT_EQ(tailCorners, tail == 0 ? 0 : 1);
  }
}

TEST_F(PopupCloudTest, PointAtPutsTheTipOfEachTailOnThePoint) {
  struct Case {
    int Tail;
    Vector2 Tip;
  };
  const float w = 120, h = 50;
  // Above-tails (1, 2) put the tip 28 over the top, below-tails (3, 4) 28 under the bottom, and
  // side tails (5-8) 28 beyond the side, each 8 in from the near corner. Tail 0 is the centre, and
  // 9 is expected to give (0, 0).
  const Case cases[] = {
      {0, {w / 2, h / 2}}, {1, {8, -28}},     {2, {w - 8, -28}}, {3, {8, h + 28}},     {4, {w - 8, h + 28}},
      {5, {-28, 8}},       {6, {-28, h - 8}}, {7, {w + 28, 8}},  {8, {w + 28, h - 8}}, {9, {0, 0}},
  };
  PopupCloud* cloud = AddCloud(w, h);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Tail);
    EXPECT_EQ(PopupCloud::GetTipOffset(c.Tail, w, h), c.Tip);
    cloud->PointAt(500, 300, c.Tail);
    // PointAt subtracts the tip offset: tail 3 at (500, 300) puts the cloud at (492, 222).
    EXPECT_EQ(cloud->X, 500 - c.Tip.X);
    EXPECT_EQ(cloud->Y, 300 - c.Tip.Y);
  }
}

TEST_F(PopupCloudTest, ResizingKeepsTheTipWhereItWasAndTheSizeTheFrameNeeds) {
  struct Case {
    int Tail;
    float AskedWidth, AskedHeight;
    float Width, Height;
  };
  // Asked sizes are raised to the minimum the frame needs. Along a side that carries the tail it
  // is 30, elsewhere 8: tail 2 asked 10 x 4 becomes 30 x 8, tail 5 asked 4 x 10 becomes 8 x 30,
  // and tail 0 asked 2 x 2 becomes 8 x 8.
  const Case cases[] = {
      {0, 300, 90, 300, 90}, {1, 300, 90, 300, 90}, {2, 10, 4, 30, 8},     {3, 300, 90, 300, 90}, {4, 20, 20, 30, 20},
      {5, 4, 10, 8, 30},     {6, 300, 90, 300, 90}, {7, 300, 90, 300, 90}, {8, 100, 5, 100, 30},  {0, 2, 2, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Tail);
    PopupCloud* cloud = AddCloud(120, 50);
    cloud->PointAt(500, 300, c.Tail);
    cloud->SetSize(c.AskedWidth, c.AskedHeight);
    EXPECT_EQ(cloud->Width, c.Width);
    EXPECT_EQ(cloud->Height, c.Height);
    Vector2 tip = cloud->GetTipOffset();
    // The tip is recomputed for the new size and must still land on (500, 300).
    EXPECT_EQ(cloud->X + tip.X, 500);
    EXPECT_EQ(cloud->Y + tip.Y, 300);
    // The pieces follow the new size.
    EXPECT_EQ(cloud->GetPiece(4).Destination.Width, c.Width - 8);
  }
}

// Bounds span 0..1024 across and 90..648 down. The mouse rect starts far off-screen so it never
// overlaps a cloud by accident.
class PlacementTest : public PopupCloudTest {
protected:
  void SetUp() override {
    PopupCloudTest::SetUp();
    Cloud = AddCloud(200, 80);
    Cloud->BoundsRect = RectF{0, 90, 1024, 768 - 210};
    Cloud->MouseRect = RectF{-100, -100, 6, 6};
  }
  PopupCloud* Cloud = nullptr;
};

TEST_F(PlacementTest, ACloudOverTheMiddleOfTheScreenGoesAboveItsAnchorWithTheTailAtTheLeft) {
  Cloud->AnchorRect = RectF{400, 350, 80, 60};
  Cloud->Place(true);
  EXPECT_EQ(Cloud->Tail, 3);
  // The anchor's top centre is (440, 350). Tail 3 puts the cloud's left edge 8 before it, and its
  // bottom 28 above: Y = 350 - 80 - 28 = 242.
  EXPECT_EQ(Cloud->X, 440 - 8);
  EXPECT_EQ(Cloud->Y, 350 - 80 - 28);
}

TEST_F(PlacementTest, NearTheRightEdgeTheCloudLiesLeftOfItsTip) {
  for (float y : {120.0f, 300.0f, 560.0f}) {
    SCOPED_TRACE(y);
    Cloud->AnchorRect = RectF{960, y, 40, 40};
    Cloud->Place(true);
    // Only tails whose tip is at the cloud's right side keep it within the right edge: 4, 7 and 8.
    EXPECT_TRUE(Cloud->Tail == 4 || Cloud->Tail == 7 || Cloud->Tail == 8) << Cloud->Tail;
    EXPECT_LE(Cloud->X + Cloud->Width, 1024);
  }
}

TEST_F(PlacementTest, ThePlacementNeverPutsACloudBelowWhatItPointsAt) {
  // Even at the top of the screen, where below would be the only room.
  for (float x = 0; x <= 1000; x += 125)
    for (float y = -40; y <= 760; y += 100)
      for (bool force : {true, false}) {
        Cloud->PointAt(x, y, 3);
        Cloud->AnchorRect = RectF{x, y, 40, 40};
        Cloud->Place(force);
        EXPECT_NE(Cloud->Tail, 1) << x << ", " << y;
        EXPECT_NE(Cloud->Tail, 2) << x << ", " << y;
      }
}

TEST_F(PlacementTest, TheMouseOverTheCloudPushesItToTheNextTailInTheCircle) {
  Cloud->AnchorRect = RectF{400, 350, 80, 60};
  Cloud->Place(true);
  ASSERT_EQ(Cloud->Tail, 3);
  // The pointer in the middle of the cloud: tail 6 comes next after 3.
  Cloud->MouseRect = RectF{Cloud->X + 100, Cloud->Y + 40, 6, 6};
  Cloud->Place(false);
  EXPECT_EQ(Cloud->Tail, 6);
  Vector2 tip = Cloud->GetAnchorTip(6);
  // Tail 6 puts the tip 28 left of the cloud and 8 above its bottom, so the cloud sits right of
  // and above its anchor tip.
  EXPECT_EQ(Cloud->X, tip.X + 28);
  EXPECT_EQ(Cloud->Y, tip.Y - 80 + 8);
  // Where the pointer is not, the cloud stays.
  Cloud->MouseRect = RectF{-100, -100, 6, 6};
  Cloud->Place(false);
  EXPECT_EQ(Cloud->Tail, 6);
}

TEST_F(PlacementTest, WithEveryTailEquallyGoodThePlacementKeepsTheCurrentOne) {
  // Bounds so large that no tail leaves them, so nothing but the current tail can decide.
  Cloud->BoundsRect = RectF{-5000, -5000, 10000, 10000};
  Cloud->AnchorRect = RectF{400, 350, 80, 60};
  for (int tail : {3, 4, 5, 6, 7, 8}) {
    Vector2 tip = Cloud->GetAnchorTip(tail);
    // The cloud already points from the same tip that tail would give, so keeping it is a
    // tie-break and not a move.
    Cloud->PointAt(tip.X, tip.Y, tail);
    Cloud->Place(false);
    EXPECT_EQ(Cloud->Tail, tail);
  }
}

TEST_F(PopupCloudTest, ACloudFadesInAtSixPerSecondAndHidesAtTheEndOfItsFadeOut) {
  PopupCloud* cloud = AddCloud(200, 80);
  EXPECT_FALSE(cloud->IsVisible());
  cloud->FadeIn();
  EXPECT_TRUE(cloud->IsVisible());
  Manager().Update(0.1f);
  // 0.1 s raises Alpha by 0.6, so the rate is 6 per second. The next 0.1 s caps it at 1.
  EXPECT_NEAR(cloud->Alpha, 0.6f, 1e-5);
  Manager().Update(0.1f);
  EXPECT_EQ(cloud->Alpha, 1);
  cloud->FadeOut();
  Manager().Update(0.1f);
  // Still visible halfway through the fade-out: only reaching alpha 0 hides it.
  EXPECT_TRUE(cloud->IsVisible());
  Manager().Update(0.1f);
  EXPECT_EQ(cloud->Alpha, 0);
  EXPECT_FALSE(cloud->IsVisible());
}

TEST_F(PopupCloudTest, TheTitleStripeIsCutFromItsRowAndStretchedInTheMiddleOfAWideCloud) {
  struct Case {
    float Width;
    int Stripe;
    std::vector<std::pair<RectF, RectF>> Pieces;  // source, destination
  };
  const Case cases[] = {
      // 300 + 8 = 308 >= 257: both ends whole, column 128 over the rest.
      {300,
       2,
       {{{0, 27, 128, 27}, {-4, -4, 128, 27}},
        {{128, 27, 128, 27}, {176, -4, 128, 27}},
        {{128, 27, 0, 27}, {124, -4, 52, 27}}}},
      // 200 + 8 = 208: a half from each end.
      {200, 4, {{{0, 81, 104, 27}, {-4, -4, 104, 27}}, {{152, 81, 104, 27}, {100, -4, 104, 27}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Width);
    // Clearing the manager keeps the previous case's cloud out of the drawn quads.
    Manager().RemoveAllChildren(true, true);
    PopupCloud* cloud = AddCloud(c.Width, 80);
    cloud->TitleStripe = c.Stripe;
    cloud->FadeIn();
    // Set straight to 1 so the stripe draws fully without running the fade.
    cloud->Alpha = 1;
    auto quads = QuadsOf("images/hud/PopupCloudTitles");
    ASSERT_EQ(quads.size(), c.Pieces.size());
    for (size_t i = 0; i < quads.size(); ++i) {
      const Tessel::Quad& q = quads[i];
      // Source and destination are read off the quad's corners 0 and 2, the top-left and
      // bottom-right.
      RectF source{q.TexCoord[0].X, q.TexCoord[0].Y, q.TexCoord[2].X - q.TexCoord[0].X,
                   q.TexCoord[2].Y - q.TexCoord[0].Y};
      RectF destination{q.Position[0].X - cloud->X, q.Position[0].Y - cloud->Y, q.Position[2].X - q.Position[0].X,
                        q.Position[2].Y - q.Position[0].Y};
      ExpectRect(source, c.Pieces[i].first, "source");
      ExpectRect(destination, c.Pieces[i].second, "destination");
    }
  }
}

TEST_F(PopupCloudTest, ATransparentCloudDrawsNothingAndAnOpaqueOneDrawsItsNinePiecesInWhite) {
  PopupCloud* cloud = AddCloud(200, 80);
  cloud->FadeIn();
  // Below some small threshold nothing is drawn, not even a faint frame.
  cloud->Alpha = 0.005f;
  EXPECT_TRUE(QuadsOf("images/hud/PopupCloudAnchor").empty());
  cloud->Alpha = 0.5f;
  auto half = QuadsOf("images/hud/PopupCloudAnchor");
  ASSERT_EQ(half.size(), 9u);
  // At half alpha the colour is still white, and its alpha byte is 0x80.
  EXPECT_EQ(half[0].Diffuse, 0x80FFFFFFu);
  cloud->Alpha = 1;
  EXPECT_EQ(QuadsOf("images/hud/PopupCloudAnchor")[0].Diffuse, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace Testing
