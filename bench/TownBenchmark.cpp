// The town simulation's hot paths: the road path search over a large
// network, a frame of a map with many buildings, and whole game days of a
// started town, and of the largest level with and without its traffic.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "game/rules/Balance.h"
#include "game/rules/LevelFile.h"
#include "game/rules/PropCatalogue.h"
#include "game/town/Building.h"
#include "game/town/BuildingFactory.h"
#include "game/town/GameTraffic.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "tessel/Random.h"
#include "tessel/text/LocalizedText.h"

using namespace Corvanta;

namespace {

// A grid of streets: every fourth row and column is road.
std::unique_ptr<Map> MakeStreetGrid(int size) {
  auto map = std::make_unique<Map>();
  map->SetSize(size, size);
  map->Playground = Tessel::Rect{0, 0, size, size};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) map->GetSquare(x, y)->IsRoad = x % 4 == 0 || y % 4 == 0;
  map->InitSquareFlags();
  return map;
}

void InstallRules() { Balance::Install(Balance::Load(CORVANTA_DATA_DIR "/BalanceSettings.xml")); }

void BM_PathSearchAcrossTheTown(benchmark::State& state) {
  InstallRules();
  const int size = static_cast<int>(state.range(0));
  std::unique_ptr<Map> map = MakeStreetGrid(size);
  // Two trees in blocks at opposite corners of the town.
  Building* from = CreateBuilding(BDK_Tree);
  Building* to = CreateBuilding(BDK_Tree);
  map->PlaceBuilding(from, 1, 1, false);
  map->PlaceBuilding(to, size - 3, size - 3, false);
  SquareRoute route;
  for (auto _ : state) {
    bool found = map->FindRoute(from, to, route);
    benchmark::DoNotOptimize(found);
  }
  state.counters["route"] = route.GetSize();
  state.counters["squares"] = size * size;
}
BENCHMARK(BM_PathSearchAcrossTheTown)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_PathSearchFromARoadSquare(benchmark::State& state) {
  InstallRules();
  std::unique_ptr<Map> map = MakeStreetGrid(256);
  Building* to = CreateBuilding(BDK_Shop);
  map->PlaceBuilding(to, 129, 129, false);
  SquareRoute route;
  for (auto _ : state) {
    bool found = map->FindRoute(map->GetSquare(0, 0), to, route);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_PathSearchFromARoadSquare)->Unit(benchmark::kMicrosecond);

// One frame of a town of many houses: sales running down, repairs done by
// the houses themselves, rival offers, markers, and the totals after each.
void BM_MapUpdateWithManyBuildings(benchmark::State& state) {
  InstallRules();
  Tessel::SeedRand(1);
  std::unique_ptr<Map> map = MakeStreetGrid(128);
  map->BankAccount = 1000000;
  int count = 0;
  for (int y = 1; y + 3 < 128 && count < state.range(0); y += 4) {
    for (int x = 1; x + 3 < 128 && count < state.range(0); x += 4, ++count) {
      Building* house = CreateBuilding(BDK_Bungalow);
      map->PlaceBuilding(house, x, y, false);
      switch (count % 4) {
        case 0: house->PutUpForSale(house->GetSalePrice(150), 150); break;
        case 1:
          house->SetBroken(true);
          house->StartJob(JOB_Repair, true, 1000);
          break;
        case 2:
          house->SetRival(true);
          house->isForSale = true;
          house->SaleTimer = 1000;
          break;
        default: house->NewTimer = 1000; break;
      }
    }
  }
  map->Start();
  for (auto _ : state) map->Update(1.0f / 60);
  state.counters["buildings"] = map->Buildings.GetSize();
}
BENCHMARK(BM_MapUpdateWithManyBuildings)->Arg(200)->Arg(900)->Unit(benchmark::kMicrosecond);

// Whole game days of a started town at 60 frames a second: pay days, rival
// offers and their sales, bonus checks, the pedestrians' count and
// the totals. Items are days: items per second is days simulated per second.
void BM_GameDaysOfATown(benchmark::State& state) {
  InstallRules();
  Tessel::SeedRand(1);
  std::unique_ptr<Map> map = MakeStreetGrid(128);
  map->BankAccount = 100000;
  int count = 0;
  for (int y = 1; y + 3 < 128 && count < state.range(0); y += 4) {
    for (int x = 1; x + 3 < 128 && count < state.range(0); x += 4, ++count) {
      Building* house = CreateBuilding(count % 3 == 0 ? BDK_TwoStorey : BDK_Bungalow);
      map->PlaceBuilding(house, x, y, false);
      if (count % 5 == 0) house->SetRival(true);
    }
  }
  // Without vans no repair would come: the houses stay whole, so that every
  // day does the same work.
  map->BuildingsCanGetBroken = false;
  map->StartSettings.OfficeUpgrades = 1u << OFUP_Fund;
  map->Start();
  const int framesPerDay = Balance::Current().PayDayTime * 60;
  for (auto _ : state)
    for (int frame = 0; frame < framesPerDay; ++frame) map->Update(1.0f / 60);
  state.SetItemsProcessed(state.iterations());
  state.counters["buildings"] = map->Buildings.GetSize();
  state.counters["day"] = map->Day;
}
BENCHMARK(BM_GameDaysOfATown)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);

// The largest shipped level with houses along its roads and its vans at
// work on a house a day, with or without the game's traffic: the houses'
// cars, the new citizens and the pedestrians.
class BusyLargestTown {
public:
  explicit BusyLargestTown(bool traffic) {
    InstallRules();
    Tessel::SeedRand(1);
    static const PropCatalogue props = PropCatalogue::Load(CORVANTA_DATA_DIR "/Props.xml");
    static const Tessel::LocalizedText& texts = *[] {
      auto* loaded = new Tessel::LocalizedText();  // kept for the whole run
      loaded->Load(CORVANTA_DATA_DIR "/Text.csv", "English");
      return loaded;
    }();
    map = std::make_unique<Map>();
    if (traffic) GameTraffic::Install(*map);
    map->LoadLevel(LevelFile::Load(CORVANTA_DATA_DIR "/levels/SunsetIsles.xml", props, texts));
    map->InitSquareFlags();
    int houses = 0;
    while (houses < 50 && PlaceHouse(false)) ++houses;
    map->BuildingsCanGetBroken = false;
    map->BankAccount = 10000000;
    if (map->TheOffice) map->TheOffice->AddVans(4);
    map->Start();
  }

  // Each day a house is ordered where there is room, or the oldest ordered
  // one torn down: the vans are always at work.
  void RunDay() {
    if (PlaceHouse(true)) {
      ordered.push_back(map->Buildings[map->Buildings.GetSize() - 1]);
    } else if (!ordered.empty()) {
      if (ordered.front()->CanDemolish()) ordered.front()->TryDemolish();
      ordered.erase(ordered.begin());
    }
    const int framesPerDay = Balance::Current().PayDayTime * 60;
    for (int frame = 0; frame < framesPerDay; ++frame) map->Update(1.0f / 60);
  }

  std::unique_ptr<Map> map;

private:
  // A house on the first free plot that has a road below it.
  bool PlaceHouse(bool withJob) {
    for (int y = map->Playground.Y; y + 3 <= map->Playground.Y + map->Playground.Height; ++y)
      for (int x = map->Playground.X; x + 3 <= map->Playground.X + map->Playground.Width; ++x) {
        bool free = true, road = false;
        for (int j = 0; j < 3 && free; ++j)
          for (int i = 0; i < 3 && free; ++i) free = map->GetSquare(x + i, y + j)->CanBuild;
        for (int i = 0; i < 3 && free && !road; ++i) road = map->GetSquare(x + i, y + 3)->IsRoad;
        if (!free || !road) continue;
        map->PlaceBuilding(CreateBuilding(BDK_TwoStorey), x, y, withJob);
        return true;
      }
    return false;
  }

  std::vector<Building*> ordered;
};

// Whole game days of the busy largest level, without traffic (0) and with
// it (1). Items are days.
void BM_GameDaysOfTheLargestLevel(benchmark::State& state) {
  BusyLargestTown town(state.range(0) != 0);
  for (auto _ : state) town.RunDay();
  state.SetItemsProcessed(state.iterations());
  state.counters["buildings"] = town.map->Buildings.GetSize();
  state.counters["entities"] = town.map->GetChildCount();
  state.counters["cars_and_walkers"] = town.map->TrafficEntities.GetSize();
  state.counters["pedestrians"] = town.map->Pedestrians.GetSize();
}
BENCHMARK(BM_GameDaysOfTheLargestLevel)->ArgName("traffic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same two towns side by side in one run, a day of each in turn, so
// both see the same machine: days per second of each, and the share of a
// day that the traffic costs. The budget is half: "within_budget" says
// whether the traffic kept to it.
void BM_TrafficShareOfTheLargestLevel(benchmark::State& state) {
  BusyLargestTown plain(false), busy(true);
  using Clock = std::chrono::steady_clock;
  Clock::duration plainTime{}, busyTime{};
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    plain.RunDay();
    Clock::time_point middle = Clock::now();
    busy.RunDay();
    plainTime += middle - start;
    busyTime += Clock::now() - middle;
  }
  const double plainSeconds = std::chrono::duration<double>(plainTime).count();
  const double busySeconds = std::chrono::duration<double>(busyTime).count();
  const double days = static_cast<double>(state.iterations());
  const double share = busySeconds > 0 ? std::max(0.0, busySeconds - plainSeconds) / busySeconds : 0;
  state.counters["days_per_s"] = plainSeconds > 0 ? days / plainSeconds : 0;
  state.counters["days_per_s_traffic"] = busySeconds > 0 ? days / busySeconds : 0;
  state.counters["traffic_share"] = share;
  state.counters["within_budget"] = share <= 0.5 ? 1 : 0;
}
BENCHMARK(BM_TrafficShareOfTheLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
