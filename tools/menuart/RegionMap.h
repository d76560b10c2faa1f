#pragma once
// The career map's region and the towns on it (RegionMap.cpp draws the
// country, Settlements.cpp the villages and the harbour).

#include <vector>

#include "common/Image.h"
#include "interfaceart/Drawing.h"
#include "townart/Landscape.h"

namespace MenuArt {

// A career town: where its flag stands (the level's "mp", the foot of the
// flag's pole) and the landscape it is built in. The village is drawn
// around that point, leaving a little square free for the flag.
struct Settlement {
  const char* Name;
  double X, Y;
  TownArt::Landscape Land;
};
const std::vector<Settlement>& Settlements();

// Open ground kept free of woods, where later career towns can stand.
struct FreePlace {
  double X, Y;
  TownArt::Landscape Land;
};
const std::vector<FreePlace>& FreePlaces();

void DrawSettlement(InterfaceArt::Picture& picture, const Settlement& town);
// The harbour's quay, pier, boats and lighthouse.
void DrawHarbourFront(InterfaceArt::Picture& picture);

Tools::Image DrawRegionMap();

}  // namespace MenuArt
