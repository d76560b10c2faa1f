#pragma once
// HudKit: what the HUD's pictures share, over the interface art's Cairo
// helpers and the town's kit: wooden frames with a brass inlay, cream paper
// set into them, bevelled buttons in their four looks, the small pictograms
// that stand in for words, and the town's building pictures made small.
//
// The HUD carries no words of its own: captions, numbers and prices are the
// game's, drawn over these pictures in English or German, so every picture
// leaves plain room where they go.

#include <cairo.h>

#include <string>

#include "common/Image.h"
#include "interfaceart/Drawing.h"
#include "interfaceart/Palette.h"
#include "townart/Kit.h"

namespace HudArt {

using InterfaceArt::Bevel;
using InterfaceArt::Colour;
using InterfaceArt::FillWith;
using InterfaceArt::Hex;
using InterfaceArt::Pi;
using InterfaceArt::Picture;
using InterfaceArt::RoundedRect;
using InterfaceArt::SetColour;
using InterfaceArt::ShapePath;
using InterfaceArt::SoftShadow;
using InterfaceArt::VerticalGradient;
using TownArt::Ellipse;
using TownArt::Fill;
using TownArt::Mix;
using TownArt::OutlineOf;
using TownArt::Polygon;
using TownArt::Rng;
using TownArt::Shade;
using TownArt::Stroke;
namespace Palette = InterfaceArt::Palette;

// The accents that tell the construction pages and the clouds' title
// stripes apart: houses blue, other buildings the company's amber, scenery
// green, a rival's red.
namespace Accent {
constexpr Colour Houses = Hex(0x3F7FC0);
constexpr Colour Buildings = Hex(0xA9631F);
constexpr Colour Scenery = Hex(0x4E9A36);
constexpr Colour Rival = Hex(0xC0402B);
constexpr Colour Expert = Hex(0x1FA8C8);
constexpr Colour Money = Hex(0x3E8E3A);
}  // namespace Accent

// The four looks of a button, in the style of the dialog buttons: over is
// brighter, pressed darker and a pixel lower, disabled washed out.
enum ButtonLook { LOOK_Normal, LOOK_Pressed, LOOK_Disabled, LOOK_Over };
Colour InLook(const Colour& c, ButtonLook look);
double LookShift(ButtonLook look);  // how far the face sinks: 1 px when pressed

// A raised face of the given colour, lit from the top left, with a gloss on
// its upper half, an outline of its own hue and a soft shadow under it.
void ButtonFace(Picture& picture, const ShapePath& face, const Colour& colour, ButtonLook look, double radius);

// Wood: the path filled with planks lit from the top, a faint grain,
// bevelled edges. With inlay > 0 a brass line runs that far inside the edge
// (an inset rounded rectangle of the extents, radius inlayRadius).
void Wood(Picture& picture, const ShapePath& path, double inlay = 0, double inlayRadius = 6, uint64_t seed = 1);
// Cream paper set into a frame: lighter at the top left, in shadow along its
// top-left edge where the frame overhangs it.
void Paper(cairo_t* cr, const ShapePath& path, const Colour& light = Palette::PaperLight,
           const Colour& base = Palette::Paper);
// A small round brass stud, as the frames are held together with.
void Stud(cairo_t* cr, double cx, double cy, double r = 2.6);

void StarPath(cairo_t* cr, double cx, double cy, double r, double inner = 0.45);
// A rounded arrow pointing right (direction +1) or left (-1), its tip at the
// right (left) of the box.
void ArrowPath(cairo_t* cr, double x, double y, double w, double h, int direction);

// Pictograms, drawn into a box of the given size at (x, y): they are what
// the tabs, tools and panels show instead of words.
void HouseIcon(cairo_t* cr, double x, double y, double s, const Colour& roof, const Colour& wall);
void ShopIcon(cairo_t* cr, double x, double y, double s);
void WheelIcon(cairo_t* cr, double x, double y, double s);
void TreeIcon(cairo_t* cr, double x, double y, double s, const Colour& leaf);
void FountainIcon(cairo_t* cr, double x, double y, double s);
void PersonIcon(cairo_t* cr, double cx, double y, double s, const Colour& shirt, const Colour& hair);
void CoinStack(cairo_t* cr, double x, double y, double s, int coins);
void FlowerIcon(cairo_t* cr, double cx, double cy, double s);

// The picture of a building kind at an upgrade level, as the town draws it
// (townart), cut to what it shows and scaled to fit the box, centred in it
// and standing on its bottom. Several levels of one kind share the cut of
// the tallest so that they line up. Returns where a point of the town's
// picture landed: (X + px * Scale, Y + py * Scale).
struct Placement {
  double X, Y, Scale;
};
Placement DrawBuilding(cairo_t* cr, const std::string& kind, int level, double x, double y, double w, double h,
                       double maxScale = 1.0);
// The same in two steps, for a scene that draws under the building first.
// With stand 0.5 it is centred in the box's height instead of standing on
// its bottom (1).
Placement PlaceBuilding(const std::string& kind, double x, double y, double w, double h, double maxScale = 1.0,
                        double stand = 1.0);
void DrawBuildingAt(cairo_t* cr, const std::string& kind, int level, const Placement& at);
// Any of the town's pictures (by its name in the game) at a placement.
void DrawTownPicture(cairo_t* cr, const std::string& name, const Placement& at);

// Washes a rectangle of the picture out towards grey and lighter, as a
// disabled button's picture looks (amount and lighten 0..1).
void Desaturate(Picture& picture, int x, int y, int w, int h, double amount, double lighten);

// Cairo surface of an image (premultiplied ARGB), to draw it with.
cairo_surface_t* SurfaceOf(const Tools::Image& image);

}  // namespace HudArt
