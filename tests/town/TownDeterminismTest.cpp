// The town's state as one checksum: it covers everything the simulation
// keeps, a level played twice from one seed agrees with itself every game
// day, and a drawn run with its effects ends where a headless one does.

#include <functional>
#include <map>
#include <memory>

#include "game/rules/LevelFile.h"
#include "game/rules/PropCatalogue.h"
#include "game/town/ConstructionVan.h"
#include "game/town/MapEffects.h"
#include "game/town/MapGoal.h"
#include "game/town/TownArt.h"
#include "game/town/Workshop.h"
#include "game/town/WorkshopVan.h"
#include "support/RecordingGraphicsDevice.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/text/LocalizedText.h"
#include "town/TrafficTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// ---- what the checksum covers

class TestGoal : public MapGoal {
public:
  explicit TestGoal(Map* map) : MapGoal(map) {}
  // Does nothing, so IsMet changes only when a test flips it.
  void Evaluate(float) override {}
};

class StateChecksum : public TrafficTest {
protected:
  void SetUp() override {
    TrafficTest::SetUp();
    Build({"....................", "####################", "....................", "....................",
           "....................", "####################", "...................."});
    // The office is placed directly and given two vans.
    auto* office = new Office();
    map->PlaceBuilding(office, 0, 2, false);
    office->AddVans(2);
    workshop = static_cast<Workshop*>(Place(BDK_Workshop, 4, 2));
    house = PlaceHouse(8, 2);
    // A bungalow under construction gives the vans a job to drive out to.
    Place(BDK_Bungalow, 12, 2)->StartJob(JOB_Construct, false);
    goal = new TestGoal(map.get());
    map->Goals.Add(goal);
    map->Start();
    // 720 frames pass before any test runs, so vans, cars and pedestrians exist; the coverage test
    // asserts the last two.
    Frames(60 * 12);  // vans out, cars driving, people walking
  }
  Workshop* workshop = nullptr;
  House* house = nullptr;
  MapGoal* goal = nullptr;
};

TEST_F(StateChecksum, CoversEverythingTheSimulationKeeps) {
  struct Case {
    const char* Name;
    std::function<void()> Change;
  };
  const std::vector<Case> cases = {
      {"a van's progress", [&] { map->TheOffice->Vans[0]->Progress += 0.01f; }},
      {"a van's state", [&] { map->TheOffice->Vans[1]->DepartureDelay += 1; }},
      {"the workshop van's wait", [&] { workshop->Van->WaitTimer += 1; }},
      {"a house's break timer", [&] { house->BreakTimer += 1; }},
      {"a house's bonus check", [&] { house->BonusElapsed += 1; }},
      {"the office's speed-up timer", [&] { map->TheOffice->SpeedUpTimer += 1; }},
      {"the office's delivery", [&] { map->TheOffice->DeliveryTimer += 1; }},
      {"a goal met", [&] { goal->IsMet = !goal->IsMet; }},
      {"a pedestrian's life", [&] { All<Pedestrian>().at(0)->Life += 1; }},
      {"a car's drive", [&] { All<WanderCar>().at(0)->SquaresLeft += 1; }},
      {"the workshop's ability", [&] { workshop->AbilityTimer += 1; }},
      {"the money", [&] { map->BankAccount += 1; }},
  };
  ASSERT_FALSE(All<Pedestrian>().empty());
  ASSERT_FALSE(All<WanderCar>().empty());
  for (const Case& c : cases) {
    // Taken twice before the change to show the checksum is stable on its own; the changes pile up
    // from case to case, so each case takes a new baseline.
    const uint64_t before = map->ComputeChecksum();
    EXPECT_EQ(map->ComputeChecksum(), before) << c.Name;
    c.Change();
    // Each change of simulation state on its own has to move the checksum.
    EXPECT_NE(map->ComputeChecksum(), before) << c.Name;
  }
}

TEST_F(StateChecksum, LeavesOutWhatIsOnlyShown) {
  const uint64_t before = map->ComputeChecksum();
  map->TheOffice->AnimationFrame += 1;
  map->TheOffice->IndicatorFade = 1.5f;
  StartMoneyPopup(*map, *house);
  All<Pedestrian>().at(0)->IconOpacity = 0.5f;
  // The animation frame, indicator fade, money popup and icon opacity are drawing state only, and
  // none of them may change the checksum.
  EXPECT_EQ(map->ComputeChecksum(), before);
}

// ---- a level played through

// Fills every picture of the town with a stand-in, as if the game had
// loaded its data.
class StandInArt {
public:
  StandInArt() {
    TownArtSource source;
    // Every image asked for gets its own 40 x 40 bitmap, owned by Pictures, so the pointers in Art
    // stay valid while this object lives.
    source.Image = [this](const Tessel::String&) {
      Pictures.push_back(std::make_unique<Tessel::Bitmap>(40, 40, Tessel::PIXEL_A8R8G8B8));
      return Pictures.back().get();
    };
    LoadTownArt(source, Art);
  }
  TownArt Art;

private:
  std::vector<std::unique_ptr<Tessel::Bitmap>> Pictures;
};

// The game's presenter as far as the town's effects go.
class EffectsPresenter : public MapPresenter {
public:
  explicit EffectsPresenter(Map& map) : TheMap(map) {}
  // Each callback passes the building or position on to the town's own effect starter with the map
  // this presenter was built for.
  void ShowMoneyPopup(Building* building, int) override { StartMoneyPopup(TheMap, *building); }
  void StartFireworks(Building* building) override { StartConstructionFireworks(TheMap, *building); }
  void StartExplosion(float x, float y, float scale) override { Corvanta::StartExplosion(TheMap, x, y, scale); }
  void ShowAbilityEffect(Building* building, float duration) override {
    StartAbilityFireworks(TheMap, *building, duration);
  }
  Map& TheMap;
};

class LevelRun : public TrafficTest {
protected:
  static void SetUpTestSuite() {
    // Props and texts load once for the suite, are shared by every Play call and are deleted after
    // the last test.
    Props = new PropCatalogue(PropCatalogue::Load(CORVANTA_DATA_DIR "/Props.xml"));
    Texts = new Tessel::LocalizedText();
    Texts->Load(CORVANTA_DATA_DIR "/Text.csv", "English");
  }
  static void TearDownTestSuite() {
    delete Props;
    delete Texts;
  }

  // The first plot of the kind's size, row by row, all of it free and
  // beside a road.
  bool FindPlot(BuildingKind kind, int& plotX, int& plotY) {
    // Scans top to bottom, then left to right, within the playground; every square of the
    // footprint has to be buildable, and at least one square in the row just below it has to be a
    // road.
    const BuildingFootprint footprint = GetBuildingFootprint(kind);
    for (int y = map->Playground.Y; y + footprint.Height <= map->Playground.Y + map->Playground.Height; ++y)
      for (int x = map->Playground.X; x + footprint.Width <= map->Playground.X + map->Playground.Width; ++x) {
        bool free = true, road = false;
        for (int j = 0; j < footprint.Height && free; ++j)
          for (int i = 0; i < footprint.Width && free; ++i) free = map->GetSquare(x + i, y + j)->CanBuild;
        for (int i = 0; i < footprint.Width && free && !road; ++i) {
          const MapSquare* below = map->GetSquare(x + i, y + footprint.Height);
          // The square below may be missing at the grid's edge, so it is checked for null before
          // use.
          road = below && below->IsRoad;
        }
        if (free && road) {
          plotX = x;
          plotY = y;
          return true;
        }
      }
    return false;
  }

  // Plays the level for the days: the player orders a house every other
  // day while the money lasts and tears down the oldest one now and then.
  // The checksum at the end of every day.
  std::vector<uint64_t> Play(uint32_t seed, int days, bool drawn) {
    // Each call starts from a freshly set-up map, so one test can play several runs one after
    // another.
    SetUp();
    // Seeded before the art, level and houses are made, so two calls with one seed draw the same
    // random numbers.
    Tessel::SeedRand(seed);
    StandInArt art;
    EffectsPresenter effects(*map);
    RecordingGraphicsDevice device;
    Tessel::Canvas canvas(&device);
    if (drawn) {
      map->Art = &art.Art;
      // Only a drawn run gets art and the effects presenter; a headless run has neither.
      map->Presenter = &effects;
    }
    map->LoadLevel(LevelFile::Load(Tessel::String(CORVANTA_DATA_DIR "/levels/Harbourside.xml"), *Props, *Texts));
    map->TheOffice->AddVans(3);
    map->Start();
    map->BankAccount = 200000;
    std::vector<uint64_t> sums;
    std::vector<Building*> ordered;
    auto order = [&] {
      int x, y;
      if (!FindPlot(BDK_TwoStorey, x, y)) return;
      Building* house = CreateBuilding(BDK_TwoStorey);
      map->PlaceBuilding(house, x, y, true);
      ordered.push_back(house);
    };
    order();
    int day = map->Day;
    // Stops after the days asked for, or after 216000 frames (an hour at 60 frames a second), so a
    // level whose day never turns cannot hang the test.
    for (int frame = 0; static_cast<int>(sums.size()) < days && frame < 60 * 60 * 60; ++frame) {
      // Frame lengths cycle through five values, 1/60 plus 0 to 0.002 seconds (frame 3 gets 1/60 +
      // 0.0015), so the steps are uneven but the same in every run.
      map->Update(1.0f / 60 + (frame % 5) * 0.0005f);
      if (drawn) {
        // The recorded calls are cleared every frame so the recording does not grow over the run.
        device.Calls.clear();
        canvas.Reset();
        map->Draw(canvas);
        canvas.Finish();
      }
      // The run records a checksum and acts only on a frame where the day changed.
      if (map->Day == day) continue;
      day = map->Day;
      sums.push_back(map->ComputeChecksum());
      // Even days order a house; every fifth day the oldest ordered house is torn down if it can
      // be.
      if (day % 2 == 0) order();
      if (day % 5 == 0 && !ordered.empty() && ordered.front()->CanDemolish()) {
        ordered.front()->TryDemolish();
        ordered.erase(ordered.begin());
      }
    }
    // TearDown runs before the art, presenter and device go out of scope, so the map is gone while
    // they still exist.
    TearDown();
    return sums;
  }

  static PropCatalogue* Props;
  static Tessel::LocalizedText* Texts;
};

PropCatalogue* LevelRun::Props = nullptr;
Tessel::LocalizedText* LevelRun::Texts = nullptr;

TEST_F(LevelRun, TheSameSeedGivesTheSameTownEveryDay) {
  const std::vector<uint64_t> first = Play(5, 12, false);
  ASSERT_EQ(first.size(), 12u);
  EXPECT_EQ(Play(5, 12, false), first);
  // Another seed has to give other sums, so the checksum really follows the random draws.
  EXPECT_NE(Play(6, 12, false), first);
}

TEST_F(LevelRun, ADrawnRunWithItsEffectsEndsWhereAHeadlessOneDoes) {
  const std::vector<uint64_t> headless = Play(9, 12, false);
  ASSERT_EQ(headless.size(), 12u);
  // Drawing and its effects must leave the simulation as it was, so the daily sums equal the
  // headless ones.
  EXPECT_EQ(Play(9, 12, true), headless);
}

}  // namespace
