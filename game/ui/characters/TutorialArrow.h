#pragma once
// TutorialArrow: a bouncing arrow that points the player at a spot on the
// screen (a HUD button, a building). It fades in, stays for its duration
// and then until its switch is on, fades out, and then takes itself out of
// its list and its parent and is deleted after the frame.
//
// The arrow's picture points down with its tip at the picture's centre; it
// is turned to one of eight directions and bounces back along the direction
// by up to 30 pixels, so the tip touches the point at the bottom of each
// bounce.

#include <vector>

#include "tessel/Geometry.h"
#include "tessel/widgets/Widget.h"

namespace Tessel {
class Bitmap;
}

namespace Corvanta {

struct MapSwitch;
class TutorialArrow;

using TutorialArrowList = std::vector<TutorialArrow*>;

enum ArrowDirection {
  ARROW_Up = 0,
  ARROW_UpLeft = 1,
  ARROW_UpRight = 2,
  ARROW_Left = 3,
  ARROW_Right = 4,
  ARROW_Down = 5,
  ARROW_DownLeft = 6,
  ARROW_DownRight = 7,
  ARROW_NumDirections = 8,
};

class TutorialArrow : public Tessel::Widget {
public:
  static constexpr float FadeSpeed = 4;      // alpha per second
  static constexpr float BounceHeight = 30;  // pixels
  static constexpr float BounceSpeed = 2;    // the offset is |sin(2 t)|: a bounce every pi / 2 s

  // The point in the parent's coordinates; rotation in degrees, counter-
  // clockwise from pointing right (90 up, 270 down), to the nearest eighth.
  TutorialArrow(Tessel::Vector2 point, float rotation, float duration, MapSwitch* untilSwitch);
  ~TutorialArrow() override;

  // The direction a rotation in degrees gives.
  static int DirectionFromRotation(float rotation);
  // Unit vector the arrow points along, and the picture's turn in degrees.
  static Tessel::Vector2 GetDirectionVector(int direction);
  static float GetDirectionAngle(int direction);

  // The list the arrow leaves when it has faded out (or is deleted).
  void JoinList(TutorialArrowList* list);
  // Fades out now, whatever its duration and switch.
  void Hide() { Showing = false; }

  Tessel::Vector2 GetPoint() const { return Point; }
  int GetDirection() const { return Direction; }
  bool IsShowing() const { return Showing; }
  float GetRunningTime() const { return RunningTime; }
  float GetRemainingDuration() const { return Duration; }
  // Where the picture's centre (the tip) is drawn now.
  Tessel::Vector2 GetTipPosition() const;

  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  float Alpha = 0;

private:
  void LeaveList();

  Tessel::Bitmap* Image;
  Tessel::Vector2 Point;
  int Direction;
  float Duration;
  MapSwitch* UntilSwitch;
  bool Showing = true;
  float RunningTime = 0;
  TutorialArrowList* TheList = nullptr;
};

}  // namespace Corvanta
