// The tutorial's bouncing arrows: the eight directions a rotation gives,
// the bounce, the fades and how an arrow leaves when it is done.

#include <cmath>
#include <limits>

#include "game/ui/characters/TutorialArrow.h"
#include "ui/game/CharacterFixture.h"

using namespace Corvanta;
using Tessel::Vector2;

namespace Testing {
namespace {

// Each test makes tutorial arrows through the fixture's Layer from a tip point, a rotation in
// degrees, a duration in seconds and an optional map switch. It then moves time forward with
// Manager().Update or Run and reads the arrow's tip, alpha and showing state, the layer's list and
// children, the drawn quads, hit tests and pending deletes. The static direction helpers are
// checked on their own, with no arrow made.
class TutorialArrowTest : public CharacterTest {};

TEST_F(TutorialArrowTest, ARotationPointsTheArrowToTheNearestOfEightDirections) {
  struct Case {
    float Rotation;
    int Direction;
  };
  // The cases pin down rounding and wrapping. 22 stays Right while 23 becomes UpRight, and 337.5
  // rounds to Right. 450 wraps to Up, -450 to Down and 3780 to Left, and NaN falls back to Right.
  const Case cases[] = {
      {0, ARROW_Right},         {45, ARROW_UpRight},    {90, ARROW_Up},
      {135, ARROW_UpLeft},      {180, ARROW_Left},      {225, ARROW_DownLeft},
      {270, ARROW_Down},        {315, ARROW_DownRight}, {350, ARROW_Right},
      {-90, ARROW_Down},        {22, ARROW_Right},      {23, ARROW_UpRight},
      {360, ARROW_Right},       {450, ARROW_Up},        {-450, ARROW_Down},
      {3600 + 180, ARROW_Left}, {337.5f, ARROW_Right},  {std::numeric_limits<float>::quiet_NaN(), ARROW_Right},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TutorialArrow::DirectionFromRotation(c.Rotation), c.Direction) << "rotation " << c.Rotation;
}

TEST_F(TutorialArrowTest, EachDirectionTurnsTheDownwardPictureTheSameWayItsVectorPoints) {
  // The picture points down (0, 1); turned counter-clockwise on the screen
  // by the angle, it must point along the direction's vector.
  for (int direction = 0; direction < ARROW_NumDirections; ++direction) {
    SCOPED_TRACE(direction);
    // The angle is negated because, with y growing downwards, a positive turn by the matrix below
    // looks clockwise on the screen.
    float radians = -TutorialArrow::GetDirectionAngle(direction) * 3.14159265f / 180;
    Vector2 turned{-std::sin(radians), std::cos(radians)};
    Vector2 v = TutorialArrow::GetDirectionVector(direction);
    EXPECT_NEAR(turned.X, v.X, 1e-4);
    EXPECT_NEAR(turned.Y, v.Y, 1e-4);
  }
}

TEST_F(TutorialArrowTest, PointingDownTheArrowBouncesAboveThePointByUpTo30Pixels) {
  TutorialArrow* arrow = Layer->AddTutorialArrow(Vector2{400, 300}, 270, 10, nullptr);
  EXPECT_EQ(arrow->GetDirection(), ARROW_Down);
  float lowest = 1e9f, highest = -1e9f;
  // 200 steps of 0.01 s cover 2 s, more than one bounce of 30·|sin(2t)|, which lasts about 1.57 s,
  // so both extremes of the tip appear.
  for (int frame = 0; frame < 200; ++frame) {
    Manager().Update(0.01f);
    Vector2 tip = arrow->GetTipPosition();
    EXPECT_FLOAT_EQ(tip.X, 400);
    lowest = std::min(lowest, tip.Y);
    highest = std::max(highest, tip.Y);
  }
  // Pointing down, the tip rises to 30 pixels above the point and comes back to it, and never goes
  // below it.
  EXPECT_NEAR(lowest, 270, 0.1f);
  EXPECT_NEAR(highest, 300, 0.1f);

  // Drawn unturned, centred on the tip.
  auto quads = QuadsOf(DrawFrame(), Picture("images/hud/TutorialArrow"));
  ASSERT_EQ(quads.size(), 1u);
  Vector2 tip = arrow->GetTipPosition();
  // Corners 0 and 2 lie 28 and 56 pixels from the tip, so the picture is 56 wide and 112 high.
  EXPECT_NEAR(quads[0].Position[0].X, tip.X - 28, 1e-3);
  EXPECT_NEAR(quads[0].Position[0].Y, tip.Y - 56, 1e-3);
  EXPECT_NEAR(quads[0].Position[2].X, tip.X + 28, 1e-3);
  EXPECT_NEAR(quads[0].Position[2].Y, tip.Y + 56, 1e-3);
}

TEST_F(TutorialArrowTest, PointingRightTheArrowIsTurnedAndBouncesToTheLeft) {
  TutorialArrow* arrow = Layer->AddTutorialArrow(Vector2{400, 300}, 350, 10, nullptr);
  // After 0.8 s the offset is 30·|sin(1.6)|, about 29.99 pixels.
  Run(0.8f);  // |sin(1.6)|: near the top of a bounce
  Vector2 tip = arrow->GetTipPosition();
  EXPECT_NEAR(tip.X, 400 - 30 * std::fabs(std::sin(1.6f)), 0.05f);
  EXPECT_FLOAT_EQ(tip.Y, 300);
  auto quads = QuadsOf(DrawFrame(), Picture("images/hud/TutorialArrow"));
  ASSERT_EQ(quads.size(), 1u);
  // Turned a quarter: 112 wide and 56 high on the screen.
  float left = std::min({quads[0].Position[0].X, quads[0].Position[1].X, quads[0].Position[2].X});
  float right = std::max({quads[0].Position[0].X, quads[0].Position[1].X, quads[0].Position[2].X});
  EXPECT_NEAR(right - left, 112, 1e-2);
}

TEST_F(TutorialArrowTest, AnArrowFadesInStaysFadesOutAndLeavesItsListAndParent) {
  // With a one-second arrow, alpha is about 0.5 at 0.125 s and full by 0.325 s. The arrow still
  // shows at 0.925 s and is hidden at 1.025 s. It stays listed while fading at 1.225 s and is gone
  // by 1.325 s.
  TutorialArrow* arrow = Layer->AddTutorialArrow(Vector2{100, 100}, 90, 1, nullptr);
  ASSERT_EQ(Layer->GetTutorialArrows().size(), 1u);
  EXPECT_TRUE(Layer->HasChild(arrow));
  Run(0.125f);
  EXPECT_NEAR(arrow->Alpha, 0.5f, 0.02f);
  Run(0.2f);
  EXPECT_EQ(arrow->Alpha, 1);
  Run(0.6f);
  EXPECT_TRUE(arrow->IsShowing());
  Run(0.1f);
  EXPECT_FALSE(arrow->IsShowing());
  Run(0.2f);
  EXPECT_EQ(Layer->GetTutorialArrows().size(), 1u) << "still fading";
  Run(0.1f);
  EXPECT_TRUE(Layer->GetTutorialArrows().empty());
  EXPECT_EQ(Layer->GetChildCount(), 0);
  EXPECT_EQ(Manager().GetPendingDeleteCount(), 0) << "deleted at the end of its frame";
}

TEST_F(TutorialArrowTest, ASwitchKeepsTheArrowAfterItsDuration) {
  MapSwitch& tabOpened = TheMap->GetSwitch("TabOpened", false);
  // While the switch is false the arrow outlives its 0.5 s. Once the switch is true, the next
  // update hides it.
  TutorialArrow* arrow = Layer->AddTutorialArrow(Vector2{100, 100}, 270, 0.5f, &tabOpened);
  Run(3);
  EXPECT_TRUE(arrow->IsShowing());
  tabOpened.Value = true;
  Run(0.01f);
  EXPECT_FALSE(arrow->IsShowing());
  Run(0.5f);
  EXPECT_TRUE(Layer->GetTutorialArrows().empty());
}

TEST_F(TutorialArrowTest, ArrowsLetTheMouseThrough) {
  Layer->AddTutorialArrow(Vector2{500, 400}, 270, 5, nullptr);
  Run(0.5f);
  // After 0.5 s the tip is near y 375, and the picture spans 56 pixels above and below it, so this
  // point lies on the arrow. The hit test still finds nothing.
  EXPECT_EQ(Manager().HitTest(500, 380), nullptr);
}

TEST_F(TutorialArrowTest, ClearingTakesEveryArrowAwayAtOnce) {
  for (float x : {100.0f, 200.0f, 300.0f}) Layer->AddTutorialArrow(Vector2{x, 100}, 270, 5, nullptr);
  Run(0.1f);
  // Clearing skips the fade and empties the list and the children within this one call.
  Layer->ClearTutorialArrows();
  EXPECT_TRUE(Layer->GetTutorialArrows().empty());
  EXPECT_EQ(Layer->GetChildCount(), 0);
  Manager().Update(0.01f);
  EXPECT_EQ(Manager().GetPendingDeleteCount(), 0);
}

TEST_F(TutorialArrowTest, ALayerDeletedWithItsArrowsLeavesNothingBehind) {
  TutorialArrow* kept = Layer->AddTutorialArrow(Vector2{100, 100}, 270, 5, nullptr);
  Layer->AddTutorialArrow(Vector2{200, 100}, 270, 5, nullptr);
  Layer->GetPortrait(1);
  // An arrow deleted on its own leaves the list too.
  Layer->RemoveChild(kept);
  // Deleting a removed arrow directly also takes it off the arrow list.
  delete kept;
  EXPECT_EQ(Layer->GetTutorialArrows().size(), 1u);
  Manager().RemoveChild(Layer);
  delete Layer;
  // Nulling Layer keeps any later use of the fixture from reaching the freed layer.
  Layer = nullptr;
  Manager().Update(0.01f);
}

}  // namespace
}  // namespace Testing
