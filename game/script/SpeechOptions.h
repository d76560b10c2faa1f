#pragma once
// SpeechOptions: one speech as a level script or a hint asks for it. The
// portrait that shows it decides how these look; the script only reads them
// from its action's attributes.

#include "tessel/WideText.h"

namespace Corvanta {

struct MapSwitch;

enum SpeechMood : int {
  MOOD_Normal = 0,
  MOOD_Happy = 1,
  MOOD_Sad = 2,
};

struct SpeechOptions {
  Tessel::WideString Text;
  int Mood = MOOD_Normal;
  // 0 or less: the default anchor (15, 225).
  int X = 0;
  int Y = 0;
  bool LeftSide = false;  // read, but the portrait always sits at its anchor
  bool ClickMessage = false;
  bool IsCompact = false;
  bool HideOnClick = true;
  // Seconds; 0 or less: no time limit.
  float Duration = 0;
  // The speech stays until this switch is on; none for no switch.
  MapSwitch* UntilSwitch = nullptr;
  bool LockScreen = false;
  bool PauseGame = false;
  bool PauseScript = false;

  static constexpr int DefaultX = 15;
  static constexpr int DefaultY = 225;
  int GetAnchorX() const { return X > 0 ? X : DefaultX; }
  int GetAnchorY() const { return Y > 0 ? Y : DefaultY; }
};

}  // namespace Corvanta
