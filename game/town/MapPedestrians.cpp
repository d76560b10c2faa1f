// Map: as many pedestrians as the town's population calls for. The traffic
// makes them; the map adds the missing ones and sends the surplus away.
// What every walker asks each frame is worked out here once.

#include <cmath>

#include "game/rules/Balance.h"
#include "game/town/Map.h"
#include "game/town/MapEntity.h"
#include "game/town/TownTraffic.h"

namespace Corvanta {

int Map::GetPedestrianTarget(int population) {
  // 0 for an empty town, 10 at 20 inhabitants, 14 at 40, towards 18.
  double people = population > 0 ? population : 0;
  return static_cast<int>(std::round(9 * std::cos(60 / (people + 20)) + 9));
}

void Map::UpdatePedestrians(bool midSmile) {
  if (!Traffic) return;
  // The population changes now and then; the target is asked every frame.
  if (PedestrianTargetPopulation != Population) {
    PedestrianTargetPopulation = Population;
    PedestrianTarget = GetPedestrianTarget(Population);
  }
  const int target = PedestrianTarget;
  while (Pedestrians.GetSize() < target) {
    MapEntity* pedestrian = Traffic->CreatePedestrian(midSmile);
    if (!pedestrian) break;
    Pedestrians.Add(pedestrian);
    AddEntity(pedestrian);
  }
  while (Pedestrians.GetSize() > target) {
    MapEntity* leaving = Pedestrians[0];
    Pedestrians.RemoveAt(0);
    Traffic->SendPedestrianAway(leaving);
  }
}

const Tessel::Array<int>& Map::GetPavementSquares() {
  if (PavementSquaresStale) {
    PavementSquaresStale = false;
    PavementSquares.Clear();
    for (int i = 0; i < GetSquareCount(); ++i)
      if (Squares[static_cast<size_t>(i)].WalkableCells != 0) PavementSquares.Add(i);
  }
  return PavementSquares;
}

void Map::UpdateSmileWait() {
  PedestrianSmileWait = Appearance > 0 ? static_cast<float>(Population) *
                                             Balance::Current().PedestriansSmileBasePeriodicity /
                                             static_cast<float>(Appearance)
                                       : -1;
}

}  // namespace Corvanta
