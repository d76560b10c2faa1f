/*
 * Geometry of one square crossing on the right-hand lane. PlaceInSquare works along and across the
 * heading, then rotates into the square's own coordinates. Each turn pivots at a fixed progress:
 * 0.7 for left, 0.7 and 1.1 for back, and 0.3 for right. GetDiagonalPicture opens a short window
 * just around each pivot, and CanChangeTurn refuses a new turn once the car is past a limit of
 * either turn.
 */
#include "game/town/VanManoeuvre.h"

#include "game/town/MapSquare.h"

namespace Corvanta {

namespace {

// How far into each manoeuvre its way can still be changed.
constexpr float ChangeLimits[4] = {0.7f, 1.1f, 1.5f, 0.3f};

}  // namespace

// Expects orthogonal neighbours; the same square gives 1 (north).
int GetStepDirection(const MapSquare& from, const MapSquare& to) {
  if (to.X > from.X) return 0;
  if (to.X < from.X) return 2;
  return to.Y > from.Y ? 3 : 1;
}

// Both limits must still lie ahead. For example, going straight (0.7) and switching to right (0.3)
// at progress 0.5 fails.
bool CanChangeTurn(int currentTurn, int newTurn, float progress) {
  return newTurn == currentTurn || (progress < ChangeLimits[currentTurn & 3] && progress < ChangeLimits[newTurn & 3]);
}

VanPlacement PlaceInSquare(int heading, int turn, float progress) {
  // a runs along the heading, b across it; 0.7 is the right-hand lane.
  float a = progress, b = 0.7f;
  int sprite = heading;
  // Heading 1 (north) going straight at progress 0.5 keeps a = 0.5 and b = 0.7, which maps to U
  // 0.7, V 0.5.
  switch (turn & 3) {
    case TURN_Straight: break;
    case TURN_Left:
      // Past the pivot the car slides across from b 0.7 to 0 at length 1.4, leaving at a 0.7.
      if (progress >= 0.7f) {
        a = 0.7f;
        b = 0.7f - (progress - 0.7f);
        sprite = heading + 1;
      }
      break;
    case TURN_Back:
      if (progress >= 1.1f) {
        a = 0.7f - (progress - 1.1f);
        b = 0.3f;
        sprite = heading + 2;
      } else if (progress >= 0.7f) {
        a = 0.7f;
        b = 0.7f - (progress - 0.7f);
        sprite = heading + 1;
      }
      break;
    case TURN_Right:
      // b grows from 0.7 to 1.0 at length 0.6, leaving at a 0.3.
      if (progress >= 0.3f) {
        a = 0.3f;
        b = progress - 0.3f + 0.7f;
        sprite = heading + 3;
      }
      break;
  }
  VanPlacement placement;
  placement.SpriteDirection = sprite % 4;
  switch (heading & 3) {
    case 0: placement.U = a, placement.V = b; break;
    case 1: placement.U = b, placement.V = 1 - a; break;
    case 2: placement.U = 1 - a, placement.V = 1 - b; break;
    default: placement.U = 1 - b, placement.V = a; break;
  }
  return placement;
}

int GetDiagonalPicture(int heading, int turn, float progress) {
  auto inside = [progress](float from, float to) { return progress > from && progress < to; };
  int diagonal = -1;
  switch (turn & 3) {
    case TURN_Left:
      if (inside(0.68f, 0.78f)) diagonal = heading;
      break;
    case TURN_Back:
      if (inside(0.68f, 0.78f))
        diagonal = heading;
      else if (inside(1.08f, 1.18f))
        diagonal = heading + 1;
      break;
    case TURN_Right:
      if (inside(0.28f, 0.38f)) diagonal = heading + 3;
      break;
    default: break;
  }
  // A right turn from east (heading 0) at progress 0.3 gives d = 3, so the result is 7, the
  // diagonal between south and east.
  return diagonal < 0 ? -1 : 4 + diagonal % 4;
}

}  // namespace Corvanta
