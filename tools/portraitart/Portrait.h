#pragma once
// Portraits: a character's head and shoulders on a transparent ground with
// a soft shadow down and to the right, and the closed-eyes picture the game
// blinks over it.
//
// The game draws the closed-eyes picture unscaled at a fixed offset per
// character, so each face is laid out from that offset: head space is
// placed so that the top-left corner of the eyes' box lands on it. The
// closed-eyes picture is then cut from the same figure drawn with closed
// eyes, through a mask of the eyes: laid over any mood at that offset it
// matches the skin, glasses and hair around it to the pixel.

#include "common/Image.h"
#include "portraitart/Cast.h"

namespace PortraitArt {

// Every normal portrait is 130 x 150, every big one 160 x 180.
constexpr int PortraitWidth = 130, PortraitHeight = 150;
constexpr int BigWidth = 160, BigHeight = 180;
constexpr double BigScale = 1.22;

Tools::Image DrawPortrait(const Recipe& recipe, Mood mood, bool big);
Tools::Image DrawClosedEyes(const Recipe& recipe, bool big);
// The stranger's portrait: a plain silhouette.
Tools::Image DrawNoPhoto();

}  // namespace PortraitArt
