/*
 * Places an arrow widget at a point and turns a script's free-form rotation into one of eight
 * directions, each with a unit vector and a turn for the picture. Each frame it fades in and
 * counts down its duration while bouncing along that vector. Once its duration has run out and its
 * switch is on, or once it is hidden, it fades out and then removes itself from its list and its
 * parent, and is deleted after the frame. JoinList and the destructor together keep the list from
 * holding a pointer to an arrow that is gone.
 */
#include "game/ui/characters/TutorialArrow.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Resources.h"
#include "game/town/Map.h"
#include "game/ui/characters/CharacterPortrait.h"
#include "tessel/Exception.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// Both components of a diagonal vector use this value, so the diagonal vectors have about the same
// unit length as the straight ones and bounce just as far.
constexpr float Diagonal = 0.70710707f;

struct DirectionInfo {
  Vector2 Vector;
  float Angle;  // the down-pointing picture turned counter-clockwise
};

// Indexed by ArrowDirection, so the entries must stay in the enum's order.
constexpr DirectionInfo Directions[ARROW_NumDirections] = {
    {{0, -1}, 180},                  // up
    {{-Diagonal, -Diagonal}, -135},  // up-left
    {{Diagonal, -Diagonal}, 135},    // up-right
    {{-1, 0}, -90},                  // left
    {{1, 0}, 90},                    // right
    {{0, 1}, 0},                     // down
    {{-Diagonal, Diagonal}, -45},    // down-left
    {{Diagonal, Diagonal}, 45},      // down-right
};

// The eighths of a turn from 0 degrees (right) counter-clockwise.
constexpr int DirectionOfEighth[8] = {ARROW_Right, ARROW_UpRight,  ARROW_Up,   ARROW_UpLeft,
                                      ARROW_Left,  ARROW_DownLeft, ARROW_Down, ARROW_DownRight};

}  // namespace

TutorialArrow::TutorialArrow(Vector2 point, float rotation, float duration, MapSwitch* untilSwitch)
    : Image(Resources.Image("images/hud/TutorialArrow")),
      Point(point),
      Direction(DirectionFromRotation(rotation)),
      Duration(duration),
      UntilSwitch(untilSwitch) {
  // A missing picture stops construction here rather than failing later when the arrow is drawn.
  if (!Image) throw AssertionFailedException("Resources::Tutorial.ImgPointerArrow != NULL", __FILE__, __LINE__);
  IsHitTestable = false;
}

// Leaving the list here means deleting an arrow early still takes its pointer out of the list.
TutorialArrow::~TutorialArrow() { LeaveList(); }

// Example: -90 gives fmod -90, plus 360 is 270, and 270 / 45 = 6, which is ARROW_Down. 350 / 45 ≈
// 7.78 rounds to 8, and 8 % 8 = 0, which is ARROW_Right. A NaN or infinite rotation counts as 0.
int TutorialArrow::DirectionFromRotation(float rotation) {
  // Scripts write any angle: -90 is 270, 350 is 0.
  float turn = std::isfinite(rotation) ? std::fmod(rotation, 360.0f) : 0;
  if (turn < 0) turn += 360;
  // lround rounds halves away from zero, so 22.5 degrees (0.5 eighths) goes to UpRight.
  int eighth = static_cast<int>(std::lround(turn / 45)) % 8;
  return DirectionOfEighth[eighth];
}

Vector2 TutorialArrow::GetDirectionVector(int direction) { return Directions[direction].Vector; }

float TutorialArrow::GetDirectionAngle(int direction) { return Directions[direction].Angle; }

// Leaving any earlier list first keeps the arrow in one list at most, and joining the same list
// twice never adds a second entry. A null list only leaves.
void TutorialArrow::JoinList(TutorialArrowList* list) {
  LeaveList();
  TheList = list;
  if (TheList) TheList->push_back(this);
}

void TutorialArrow::LeaveList() {
  if (!TheList) return;
  // Removes every entry for this arrow, not just the first.
  std::erase(*TheList, this);
  TheList = nullptr;
}

Vector2 TutorialArrow::GetTipPosition() const {
  // The offset goes from 0 to 30 and back. When it is 0 (for example at RunningTime 0), the tip
  // sits on the point.
  float bounce = std::fabs(std::sin(BounceSpeed * RunningTime)) * BounceHeight;
  Vector2 v = GetDirectionVector(Direction);
  // The offset is subtracted, so the tip moves back against the direction. A down arrow at the top
  // of its bounce is drawn 30 pixels above its point.
  return Vector2{Point.X - bounce * v.X, Point.Y - bounce * v.Y};
}

void TutorialArrow::OnUpdate(float dt) {
  // RunningTime keeps counting while the arrow fades out, so the bounce goes on without a jump.
  RunningTime += dt;
  if (Showing) {
    Alpha = std::min(1.0f, Alpha + FadeSpeed * dt);
    // Duration goes on falling below zero while the arrow waits for its switch. It ends only when
    // both conditions hold, and a null switch counts as on.
    Duration -= dt;
    if (Duration <= 0 && (!UntilSwitch || UntilSwitch->Value)) Showing = false;
    return;
  }
  Alpha -= FadeSpeed * dt;
  // The arrow is removed only once alpha has gone below zero, after the whole fade.
  if (Alpha >= 0) return;
  Alpha = 0;
  // Out of the tree now, deleted after the frame: the parent is updating us.
  TESSEL_ASSERT_AT(Manager != NULL, __FILE__, __LINE__);
  // The manager is kept before RemoveChild takes the arrow out of its parent, so DeleteLater can
  // still be reached afterwards.
  WidgetManager* manager = Manager;
  LeaveList();
  if (Parent) Parent->RemoveChild(this);
  manager->DeleteLater(this);
}

void TutorialArrow::OnDraw(Canvas& canvas) {
  Vector2 at = GetTipPosition();
  canvas.DrawImageRotated(Image, WhiteWithAlpha(Alpha), at.X, at.Y, GetDirectionAngle(Direction));
}

}  // namespace Corvanta
