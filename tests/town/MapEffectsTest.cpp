// The effects over the town: their timelines, their launches, and that they
// live in the map's overlay without touching the game's generator.

#include <cmath>
#include <functional>

#include "game/town/MapEffects.h"
#include "game/town/MapOverlay.h"
#include "town/TownTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// Each test starts on a map of four rows of six '.' squares with a bungalow placed at square (1,
// 0), which gives the money popups a building to stand over.
class MapEffects : public TownTest {
protected:
  void SetUp() override {
    TownTest::SetUp();
    Build({"......", "......", "......", "......"});
    house = Place(BDK_Bungalow, 1, 0);
  }
  // Steps the whole map at a fixed 60 frames a second, so 60 frames make one simulated second and
  // 6 frames make 0.1 s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) map->Update(1.0f / 60);
  }
  Building* house = nullptr;
};

TEST(PopupDollarTimeline, GrowsSettlesRisesAndFadesOverOnePointThreeSeconds) {
  struct Case {
    float Time, Scale, Rise, Alpha;
  };
  // The cases trace the curves. The scale follows a sine from 1 up to 1.6 at 0.2 s (at 0.1 s that
  // is 1 + 0.6 × sin(π/4), about 1.424), then falls in a straight line back to 1 by 0.3 s, passing
  // 1.3 at 0.25 s. The rise waits until 0.5 s and then climbs 50 a second, reaching 20 at 0.9 s
  // and 40 at 1.3 s. The alpha stays 1 until 0.9 s and falls linearly to 0 at 1.3 s.
  const Case cases[] = {
      {0.0f, 1.0f, 0, 1},
      {0.1f, 1 + 0.6f * std::sin(3.14159265f / 4), 0, 1},
      {0.2f, 1.6f, 0, 1},
      {0.25f, 1.3f, 0, 1},
      {0.3f, 1.0f, 0, 1},
      {0.5f, 1.0f, 0, 1},
      {0.9f, 1.0f, 20, 1},
      {1.1f, 1.0f, 30, 0.5f},
      {1.3f, 1.0f, 40, 0},
  };
  // The sampled time is streamed into each failure, so a broken curve names the instant at which
  // it went wrong.
  for (const Case& c : cases) {
    EXPECT_NEAR(PopupDollar::GetScale(c.Time), c.Scale, 1e-4f) << c.Time;
    EXPECT_NEAR(PopupDollar::GetRise(c.Time), c.Rise, 1e-4f) << c.Time;
    EXPECT_NEAR(PopupDollar::GetAlpha(c.Time), c.Alpha, 1e-4f) << c.Time;
  }
}

TEST_F(MapEffects, EachEffectRunsInTheOverlayAndGoesWhenItIsOver) {
  struct Case {
    const char* Name;
    std::function<MapEffect*()> Start;
    float Seconds;  // it is gone after this long, not before
  };
  // Both effects run one after the other on the same map. Each is over before the next starts, so
  // the effect count refers only to the current case.
  const std::vector<Case> cases = {
      {"money popup", [&] { return StartMoneyPopup(*map, *house); }, PopupDollar::Duration},
      {"explosion", [&] { return StartExplosion(*map, 100, 60, 2); }, FxExplosion::GetDuration()},
  };
  for (const Case& c : cases) {
    MapEffect* effect = c.Start();
    ASSERT_EQ(effect->GetParent(), &map->GetOverlay()) << c.Name;
    // The duration is turned into whole frames; for example, 1.3 s becomes 78. Stopping two frames
    // short and then going four frames further lets the end fall a frame or two either side of the
    // exact time.
    const int frames = static_cast<int>(std::round(c.Seconds * 60));
    Frames(frames - 2);
    EXPECT_EQ(map->GetOverlay().GetEffectCount(), 1) << c.Name;
    Frames(4);
    EXPECT_EQ(map->GetOverlay().GetEffectCount(), 0) << c.Name;
  }
}

// The first popup starts at 0 s and the second at 0.5 s. After 60 more frames the first is 1.5 s
// old, past the 1.3 s at which its alpha reaches 0. The second, at 1.0 s, is still in the list and
// is now at its front.
TEST_F(MapEffects, TheMapKeepsItsRunningPopupsInAList) {
  PopupDollar* first = StartMoneyPopup(*map, *house);
  Frames(30);
  PopupDollar* second = StartMoneyPopup(*map, *house);
  ASSERT_EQ(map->GetOverlay().Popups.GetSize(), 2);
  EXPECT_EQ(map->GetOverlay().Popups[0], first);
  Frames(60);
  ASSERT_EQ(map->GetOverlay().Popups.GetSize(), 1);
  EXPECT_EQ(map->GetOverlay().Popups[0], second);
  // Over the building's middle, a little above its centre.
  EXPECT_FLOAT_EQ(second->X, house->InterfaceRect.X + house->InterfaceRect.Width / 2);
}

TEST_F(MapEffects, EffectsStandStillWhileTheGameIsPaused) {
  FxExplosion* explosion = StartExplosion(*map, 0, 0, 1);
  // While the game is paused, 120 frames leave the explosion's clock at 0. After resuming, 6
  // frames advance it by exactly 6/60 = 0.1 s.
  map->PauseGame();
  Frames(120);
  EXPECT_EQ(explosion->GetTime(), 0);
  map->ResumeGame();
  Frames(6);
  EXPECT_NEAR(explosion->GetTime(), 0.1f, 1e-4f);
}

TEST_F(MapEffects, FireworksLaunchEachKindAtItsRateAndDrawNothingFromTheGamesGenerator) {
  struct Case {
    const char* Name;
    float Rates[3];
    float Duration;
    int Min[3], Max[3];
  };
  // Rockets every 0.2..0.5 s over the rate, the others every 0.5..1 s.
  const std::vector<Case> cases = {
      {"rockets", {2, 0, 0}, 5, {20, 0, 0}, {51, 0, 0}},
      {"confetti and balloons", {0, 1, 2}, 6, {0, 6, 12}, {0, 13, 25}},
      {"none", {0, 0, 0}, 3, {0, 0, 0}, {0, 0, 0}},
  };
  // The bounds follow from the intervals in the comment above. Rockets at rate 2 go every 0.1 to
  // 0.25 s, so 5 s hold 20 to 50 of them. Confetti at rate 1 goes every 0.5 to 1 s, giving 6 to 12
  // launches in 6 s. Balloons at rate 2 go every 0.25 to 0.5 s, giving 12 to 24. Each maximum
  // allows one launch more.
  for (const Case& c : cases) {
    // The thread generator's state is read before the fireworks exist and compared once they are
    // gone. Any draw from the generator in between would change that state.
    const uint32_t state = Tessel::ThreadRandom().GetState();
    auto* fireworks = new Fireworks(Tessel::RectF{0, 0, 100, 100}, c.Duration, c.Rates, 99);
    map->GetOverlay().Add(fireworks);
    int firstAt[3] = {-1, -1, -1};
    int frame = 0;
    // The 20-second cap only keeps a show that never ends from looping forever. A normal run ends
    // earlier through the break below.
    while (map->GetOverlay().GetEffectCount() > 0 && frame < 60 * 20) {
      map->Update(1.0f / 60);
      ++frame;
      // The loop leaves before reading the launch counts once the overlay no longer holds the
      // effect.
      if (map->GetOverlay().GetEffectCount() == 0) break;
      for (int kind = 0; kind < 3; ++kind)
        if (firstAt[kind] < 0 && fireworks->GetLaunchCount(kind) > 0) firstAt[kind] = frame;
      // The counts are checked once, on the first frame past the duration; for a 5-second show
      // that is frame 301.
      if (frame == static_cast<int>(c.Duration * 60) + 1) {
        for (int kind = 0; kind < 3; ++kind) {
          EXPECT_GE(fireworks->GetLaunchCount(kind), c.Min[kind]) << c.Name << " " << kind;
          EXPECT_LE(fireworks->GetLaunchCount(kind), c.Max[kind]) << c.Name << " " << kind;
        }
      }
    }
    // firstAt counts updates from 1, so a first launch recorded at update 18 or 19 lies within
    // about 0.3 s of the start.
    for (int kind = 0; kind < 3; ++kind)
      if (c.Rates[kind] > 0) EXPECT_LE(firstAt[kind], 19) << c.Name << " " << kind;  // within 0.3 s
    // Over once the last burst has gone, a few seconds after the launches stop.
    EXPECT_LT(frame, static_cast<int>((c.Duration + Fireworks::BalloonLife + 0.5f) * 60)) << c.Name;
    // A count of 0 here shows the loop ended because the effect finished, not because it hit the
    // 20-second cap.
    EXPECT_EQ(map->GetOverlay().GetEffectCount(), 0) << c.Name;
    EXPECT_EQ(Tessel::ThreadRandom().GetState(), state) << c.Name;
  }
}

// Rates of 5 for rockets and balloons over 2 s give plenty of launches of both kinds in 120
// frames. Bursts with Age 0 are the ones launched during the update just run.
TEST_F(MapEffects, RocketsCycleThroughThreeColoursAndBalloonsAlternate) {
  const float rates[3] = {5, 0, 5};
  auto* fireworks = new Fireworks(Tessel::RectF{0, 0, 100, 100}, 2, rates, 7);
  map->GetOverlay().Add(fireworks);
  std::vector<int> rockets, balloons;
  for (int frame = 0; frame < 120; ++frame) {
    map->Update(1.0f / 60);
    // Those launched in this frame, in the order they went up.
    for (const Fireworks::Burst& burst : fireworks->GetBursts())
      if (burst.Age == 0) (burst.Kind == Fireworks::LAUNCH_Rocket ? rockets : balloons).push_back(burst.Variant);
  }
  // At least two full cycles must be seen: six rockets for the three colours and four balloons for
  // the two.
  ASSERT_GE(rockets.size(), 6u);
  ASSERT_GE(balloons.size(), 4u);
  // The variant must equal the launch index modulo 3 (or 2 for balloons), so the cycle starts at 0
  // and never skips or restarts.
  for (size_t i = 0; i < rockets.size(); ++i) EXPECT_EQ(rockets[i], static_cast<int>(i % 3)) << i;
  for (size_t i = 0; i < balloons.size(); ++i) EXPECT_EQ(balloons[i], static_cast<int>(i % 2)) << i;
}

}  // namespace
