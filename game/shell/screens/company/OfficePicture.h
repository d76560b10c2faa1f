#pragma once
// OfficePicture: the company's office drawn from the profile's progress,
// the scene the company screen (and the menus behind their panels) stand
// on. The ground and the plots, the office (or the site hut before the
// company has a name), each bought upgrade's building in the drawing order,
// then the gifts. The screen adds its animations: a building that lights up
// while pointed at, pulses just bought, and the office lighting up as a
// whole.

#include <cstdint>

#include "game/rules/OfficeUpgrade.h"

namespace Tessel {
class Canvas;
}

namespace Corvanta {

struct OfficeView {
  bool IsNamed = false;
  uint32_t Bought = 0;  // bit n: upgrade n
  uint32_t Gifts = 0;   // bit 0 the fountain, bit 1 the square
  // Drawn even while not bought, pulsing once a second.
  int Highlighted = OFUP_None;
  float HighlightTime = 0;
  // Pulsing twice a second while its time runs (the time counts up).
  int JustBought = OFUP_None;
  float JustBoughtTime = 0;
  bool IsNamingPulse = false;
  float NamingTime = 0;
  int CelebratedGift = 2;  // GIFT_None
  float GiftTime = 0;
  // 0..1: how much the office's own buildings light up.
  float OfficeTint = 0;
};

// The pulses' strengths (0..1) at a time: once a second, twice a second.
float SlowPulse(float seconds);
float FastPulse(float seconds);

// Whether a piece of the scene shows for the view (the upgrade layers and
// the gifts by their own rules).
bool IsOfficePieceShown(int pieceIndex, const OfficeView& view);

void DrawOfficePicture(Tessel::Canvas& canvas, const OfficeView& view);

}  // namespace Corvanta
