#pragma once
// TownCar: what the wandering cars and the new citizens' cars share. A car
// crosses the grid square by square as the construction vans do
// (VanManoeuvre): each square it enters gets a turn kind (straight, left,
// back, right) that decides how far it drives inside it and where its
// heading changes; the car itself decides the turns (WanderCar by chance,
// NewCitizenCar by its route).
//
// A car keeps its square as a column and row rather than a pointer, so that
// a car driving off the map's edge or into a building goes on smoothly
// where there is no square to stand on. Its colour is a raw draw of the
// game's generator, turned into one of the model's rows only when drawn:
// the simulation draws the same numbers whether or not there are pictures.

#include "game/town/MapEntity.h"

namespace Corvanta {

struct MapSquare;

class TownCar : public MapEntity {
  TESSEL_DECLARE_CLASS(TownCar)
public:
  // Drawn over what stands up to 6 pixels below its centre.
  static constexpr int DrawOrderOffset = 6;

  explicit TownCar(int model = 0);

  // The square at the car's column and row, none off the grid.
  MapSquare* GetCurrentSquare() const;
  // The square next to the car's in a direction (0 east, 1 north, 2 west,
  // 3 south), none off the grid.
  MapSquare* GetNeighbour(int direction) const;
  bool IsRoadAt(int direction) const;
  // Its pixel position on the map (the centre of the car), worked out from
  // where it drives.
  Tessel::Vector2 GetCentre() const;
  float GetScreenX() const { return GetCentre().X; }
  float GetScreenY() const { return GetCentre().Y; }

  // The widget stands at the car's centre; it is drawn over what stands up
  // to DrawOrderOffset pixels below it.
  void PlaceForDrawing() override;
  void OnDraw(Tessel::Canvas& canvas) override;

  // ---- data
  int Model;
  unsigned ColourDraw = 0;
  int SquareX = 0, SquareY = 0;
  int Heading = 0;
  int Turn = 0;
  float Progress = 0;
  float Speed = 0;
  float Opacity = 0;

protected:
  // Sets the car on a square with a heading and a progress.
  void PlaceOn(const MapSquare& square, int heading, float progress);
  // Moves on by the distance (square units) through as many squares as it
  // covers; each square entered goes to EnterSquare, which sets the next
  // turn. Stops early when EnterSquare sets IsStopped.
  void Drive(float distance);
  virtual void EnterSquare() = 0;
  void DigestCar(StateDigest& digest) const;

  bool IsStopped = false;
};

// The steps of the four headings, in columns and rows.
constexpr int HeadingDX[4] = {1, 0, -1, 0};
constexpr int HeadingDY[4] = {0, -1, 0, 1};

}  // namespace Corvanta
