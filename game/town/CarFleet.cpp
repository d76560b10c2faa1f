/*
 * Keeps a building's cars in an array: Add appends one taken from the traffic, ShrinkTo releases
 * from the end, and Forget drops one without releasing it.
 */
#include "game/town/CarFleet.h"

#include "game/town/TownTraffic.h"

namespace Corvanta {

bool CarFleet::Add(TownTraffic& traffic, Building* owner, int model) {
  OwnedCar* car = traffic.AddCar(owner, model);
  if (!car) return false;
  Cars.Add(car);
  return true;
}

void CarFleet::ShrinkTo(int count) {
  if (count < 0) count = 0;
  while (Cars.GetSize() > count) {
    // From five cars, ShrinkTo(2) releases the fifth, fourth and third, in that order.
    OwnedCar* car = Cars[Cars.GetSize() - 1];
    Cars.RemoveAt(Cars.GetSize() - 1);
    car->Release();
  }
}

void CarFleet::Forget(OwnedCar* car) {
  int index = Cars.IndexOf(car);
  if (index >= 0) Cars.RemoveAt(index);
}

void CarFleet::RestartAll() {
  for (OwnedCar* car : Cars) car->Restart();
}

}  // namespace Corvanta
