#pragma once
// The office scene: the company's grounds drawn as the town draws its map
// (seen from above and in front, light from the top left), only closer:
// one town pixel is 1.5 screen pixels here, so the office and its
// neighbours fill the 1024 x 768 screen at a size where their details read.
//
// Every piece of the scene is drawn in scene units (screen pixels / 1.5)
// with the whole screen as its frame; a piece's picture is then the piece's
// rectangle cut out of that frame (Layout.h). Drawn this way, pieces that
// are made separately line up when the game lays them over each other, and
// the same drawing can be shrunk into an upgrade button.

#include <vector>

#include "interfaceart/Drawing.h"
#include "townart/Architecture.h"
#include "townart/Flora.h"

namespace CompanyArt {

using InterfaceArt::Colour;
using InterfaceArt::Hex;
using InterfaceArt::Pi;
using InterfaceArt::Picture;
using InterfaceArt::RoundedRect;
using InterfaceArt::SetColour;
using InterfaceArt::ShapePath;
using TownArt::Ellipse;
using TownArt::Fill;
using TownArt::Mix;
using TownArt::OutlineOf;
using TownArt::Polygon;
using TownArt::Rng;
using TownArt::Shade;
using TownArt::Stroke;
using TownArt::Texel;
using TownArt::TreeKind;
using TownArt::TreeSpec;

// Screen pixels per scene unit.
constexpr double Zoom = 1.5;

// The grounds lie in spring, whatever the career's towns look like.
const TownArt::LandPalette& Land();

// Colours the office and its neighbours share.
namespace Paint {
constexpr Colour Cream = Hex(0xF1E4C8);
constexpr Colour Stone = Hex(0xE4DCCB);
constexpr Colour Terracotta = Hex(0xC8553D);
constexpr Colour Slate = Hex(0x59606E);
constexpr Colour Brick = Hex(0xB5543A);
constexpr Colour Brass = Hex(0xC99A3C);
constexpr Colour BrassLight = Hex(0xF2D27A);
constexpr Colour Wood = Hex(0x8A5A2B);
constexpr Colour WoodDark = Hex(0x5E3B1A);
constexpr Colour Copper = Hex(0x5FA38A);
constexpr Colour White = Hex(0xF4F1EA);
constexpr Colour Glass = Hex(0x7FB0D6);
constexpr Colour Tarmac = Hex(0x6E6A66);
constexpr Colour Flagstone = Hex(0xD8CDB8);
}  // namespace Paint

TreeSpec Plant(TreeKind kind, double x, double y, double size, uint64_t seed);

// Paints every pixel of a rectangle (scene units) from a function of the
// scene position under it, through whatever scale the picture is drawn at.
void PaintArea(Picture& picture, double x, double y, double w, double h,
               const std::function<Texel(double x, double y)>& texel);

// Signed distance to a rounded rectangle, negative inside.
double RoundRectDistance(double x, double y, double x0, double y0, double x1, double y1, double r);

// A mown lawn over a rounded rectangle, its edge trimmed.
void LawnPatch(Picture& picture, double x, double y, double w, double h, double r = 5);
// Flagstones over a rounded rectangle.
void Flagstones(cairo_t* cr, double x, double y, double w, double h, const Colour& stone, double slab = 8);
// A gravel surface with a soft rim.
void Gravel(Picture& picture, double x, double y, double w, double h, const Colour& colour);
// A stretch of road as the map's road tiles draw it: asphalt between kerbed
// pavements. Horizontal roads run along x, vertical ones along y.
void RoadAlongX(Picture& picture, double x0, double x1, double y, double width);
void RoadAlongY(Picture& picture, double x, double y0, double y1, double width);

// Survey pegs and tape around a plot: the sign that something will be built.
void SurveyPegs(cairo_t* cr, double x, double y, double w, double h);
// Trees in scene units, drawn farthest first over one shadow.
void Trees(Picture& picture, const std::vector<TreeSpec>& trees);

// A van of the company, parked, seen from above (white with a brass stripe).
void Van(Picture& picture, double x, double y, bool across, const Colour& body = Hex(0xF4F1EA));
// A flag pole with a pennant in the company's brass.
void Pennant(cairo_t* cr, double x, double y, double pole, const Colour& cloth);
// The company's emblem: a brass disc with a little house on it.
void Emblem(cairo_t* cr, double cx, double cy, double r);
// A flower tub or planter.
void Planter(Picture& picture, double x, double y, double r, uint64_t seed);

}  // namespace CompanyArt
