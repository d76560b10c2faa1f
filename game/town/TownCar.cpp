/*
 * Shared square-by-square driving for town cars. Drive adds distance to Progress and, each time
 * Progress passes the current manoeuvre's length, carries the excess into the next square and
 * calls the subclass's EnterSquare to pick the next turn. GetCentre turns column, row, heading,
 * turn and progress into map pixels through PlaceInSquare. PlaceForDrawing and OnDraw use that
 * position and the car's diagonal or straight picture. Without a map the car has no squares and no
 * position, and without art it draws nothing.
 */
#include "game/town/TownCar.h"

#include <algorithm>

#include "game/town/Map.h"
#include "game/town/StateDigest.h"
#include "game/town/TownArt.h"
#include "game/town/VanManoeuvre.h"
#include "tessel/graphics/Canvas.h"

using namespace Tessel;

namespace Corvanta {

TESSEL_IMPLEMENT_ABSTRACT_CLASS(TownCar, MapEntity);

TownCar::TownCar(int model) : Model(model) {
  IsTraffic = true;
  IsHitTestable = false;
  SetVisible(false);
}

MapSquare* TownCar::GetCurrentSquare() const { return TheMap ? TheMap->GetSquare(SquareX, SquareY) : nullptr; }

MapSquare* TownCar::GetNeighbour(int direction) const {
  // Masking lets callers pass sums such as Heading + 3 (the right-hand side) without wrapping them
  // first.
  direction &= 3;
  return TheMap ? TheMap->GetSquare(SquareX + HeadingDX[direction], SquareY + HeadingDY[direction]) : nullptr;
}

bool TownCar::IsRoadAt(int direction) const {
  const MapSquare* square = GetNeighbour(direction);
  return square && square->IsRoad;
}

void TownCar::PlaceOn(const MapSquare& square, int heading, float progress) {
  SquareX = square.X;
  SquareY = square.Y;
  Heading = heading & 3;
  Progress = progress;
  IsStopped = false;
}

void TownCar::Drive(float distance) {
  Progress += distance;
  // The length is read again after each EnterSquare, since that call changes Turn. For example,
  // Progress 0.9 going straight plus 0.3 gives 1.2, which is at least 1.0, so the car enters the
  // next square at 0.2. Once IsStopped is set, any excess stays on the current square.
  while (!IsStopped && Progress >= GetManoeuvreLength(Turn)) {
    Progress -= GetManoeuvreLength(Turn);
    // The turn is applied before the step, so a left turn (1) taken while heading east (0) leaves
    // the square northwards, with a row step of -1.
    Heading = (Heading + Turn) & 3;
    SquareX += HeadingDX[Heading];
    SquareY += HeadingDY[Heading];
    Turn = TURN_Straight;
    EnterSquare();
  }
}

Vector2 TownCar::GetCentre() const {
  if (!TheMap) return Vector2{};
  const VanPlacement placement = PlaceInSquare(Heading, Turn, Progress);
  const float left = static_cast<float>(TheMap->SquaresOffset.X + MapSquare::Size * SquareX);
  const float top = static_cast<float>(TheMap->SquaresOffset.Y + MapSquare::Size * SquareY);
  return Vector2{left + MapSquare::Size * placement.U, top + MapSquare::Size * placement.V};
}

void TownCar::PlaceForDrawing() {
  const Vector2 centre = GetCentre();
  SetPosition(centre.X, centre.Y);
  SetDrawOrder(static_cast<int>(centre.Y) + DrawOrderOffset);
}

void TownCar::DigestCar(StateDigest& digest) const {
  digest.Add(Model);
  digest.Add(ColourDraw);
  digest.Add(SquareX);
  digest.Add(SquareY);
  digest.Add(Heading);
  digest.Add(Turn);
  digest.Add(Progress);
  digest.Add(Speed);
  digest.Add(Opacity);
  digest.Add(IsStopped);
  digest.Add(IsVisible());
}

void TownCar::OnDraw(Canvas& canvas) {
  if (!TheMap || !TheMap->Art) return;
  const TownArt& art = *TheMap->Art;
  const int diagonal = GetDiagonalPicture(Heading, Turn, Progress);
  // Inside a turn's window the diagonal picture is tried first; a model without one falls back to
  // the straight picture facing the car's current way.
  Bitmap* image = diagonal >= 0 ? art.GetCarImage(Model, ColourDraw, diagonal) : nullptr;
  if (!image) image = art.GetCarImage(Model, ColourDraw, PlaceInSquare(Heading, Turn, Progress).SpriteDirection);
  if (!image) return;
  // Opacity at 0.99 or above draws fully opaque; otherwise it is clamped and scaled, so 0.5 gives
  // alpha 127 in the top byte over white.
  const uint32_t alpha = Opacity < 0.99f ? static_cast<uint32_t>(std::clamp(Opacity, 0.0f, 1.0f) * 255) : 255u;
  const float width = static_cast<float>(image->GetWidth()), height = static_cast<float>(image->GetHeight());
  canvas.DrawImage(image, alpha << 24 | 0x00FFFFFFu, -width / 2, -height / 2);
}

}  // namespace Corvanta
