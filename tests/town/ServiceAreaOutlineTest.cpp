// The service area's outline: how it grows, shrinks, slides to a new radius
// and holds after a change.

#include <gtest/gtest.h>

#include "game/town/ServiceAreaOutline.h"

using Corvanta::ServiceAreaOutline;

namespace {

// Steps the outline in fixed 0.05-second updates; the small margin keeps float drift from adding a
// step, because for 0.1 seconds the sum 0.05 + 0.05 can fall just below 0.1 and allow a third
// update.
void Advance(ServiceAreaOutline& outline, float seconds, bool wanted, bool hovered, int radius) {
  for (float t = 0; t < seconds - 1e-4f; t += 0.05f) outline.Update(0.05f, wanted, hovered, radius);
}

TEST(ServiceAreaOutline, GrowsWhenShownAndShrinksAwayWhenLetGo) {
  ServiceAreaOutline outline;
  // Neither wanted nor hovered for half a second, so the outline never appears.
  Advance(outline, 0.5f, false, false, 3);
  EXPECT_FALSE(outline.IsDrawn());
  Advance(outline, 0.1f, true, false, 3);
  EXPECT_TRUE(outline.IsDrawn());
  EXPECT_GT(outline.GetDrawnRadius(), 0);
  EXPECT_LT(outline.GetDrawnRadius(), 3);
  Advance(outline, 0.5f, true, false, 3);
  EXPECT_FLOAT_EQ(outline.GetDrawnRadius(), 3);
  EXPECT_FLOAT_EQ(outline.GetOpacity(), 1);
  // Once let go after being fully shown, it shrinks with HideRequested set, and half a second
  // later it is fully hidden.
  Advance(outline, 0.1f, false, false, 3);
  EXPECT_TRUE(outline.HideRequested);
  EXPECT_LT(outline.GetDrawnRadius(), 3);
  Advance(outline, 0.5f, false, false, 3);
  EXPECT_FALSE(outline.IsShown);
  EXPECT_FALSE(outline.HideRequested);
  EXPECT_FLOAT_EQ(outline.Phase, ServiceAreaOutline::HiddenPhase);
}

TEST(ServiceAreaOutline, TheMouseAloneShowsALighterOutline) {
  struct Case {
    bool Wanted, Hovered;
    float Opacity;
  };
  // Wanted wins over hovered, hover alone gives HoverOpacity, and neither gives zero.
  for (Case c : {Case{true, false, 1}, Case{false, true, ServiceAreaOutline::HoverOpacity}, Case{true, true, 1},
                 Case{false, false, 0}}) {
    ServiceAreaOutline outline;
    Advance(outline, 1, c.Wanted, c.Hovered, 2);
    EXPECT_FLOAT_EQ(outline.GetOpacity(), c.Opacity) << c.Wanted << c.Hovered;
  }
}

TEST(ServiceAreaOutline, ARadiusChangeSlidesAndHoldsTheAreaShownForTwoSeconds) {
  ServiceAreaOutline outline;
  Advance(outline, 0.2f, false, false, 2);
  ASSERT_FALSE(outline.IsShown);
  // The workshop's alert widens the area while nobody has it selected.
  Advance(outline, 0.1f, false, false, 5);
  EXPECT_TRUE(outline.IsShown);
  EXPECT_GT(outline.DisplayedRadius, 2);
  EXPECT_LT(outline.DisplayedRadius, 5);
  Advance(outline, 1.5f, false, false, 5);
  EXPECT_FLOAT_EQ(outline.DisplayedRadius, 5);
  EXPECT_FLOAT_EQ(outline.GetOpacity(), 1);
  // 2.6 seconds after the change, the outline has hidden again.
  Advance(outline, 1.0f, false, false, 5);
  EXPECT_FALSE(outline.IsShown);
}

}  // namespace
