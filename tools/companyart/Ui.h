#pragma once
// The company screen's interface pieces share the interface's look: cream
// paper in wooden frames with brass inlays, bevelled buttons lit from the
// top left, gold that shines. These are the few shapes they are made of,
// over the interface art's drawing helpers.

#include <functional>

#include "common/Image.h"
#include "interfaceart/Drawing.h"
#include "interfaceart/Palette.h"

namespace CompanyArt {

namespace Ui {

using InterfaceArt::Colour;
using InterfaceArt::Hex;
using InterfaceArt::Picture;
using InterfaceArt::ShapePath;

// A wooden frame around cream paper: the panel of every dialog.
void WoodFramedPaper(Picture& picture, const ShapePath& frame, const ShapePath& paper, double shadow = 0.4);
// A metal fill lit from the top left: gold, silver, bronze.
struct Metal {
  Colour Light, Mid, Dark;
};
extern const Metal Gold, Silver, Bronze, Wood;
cairo_pattern_t* MetalGradient(const Metal& metal, double x0, double y0, double x1, double y1);
void FillMetal(cairo_t* cr, const ShapePath& path, const Metal& metal, double outline = 1.2);
// A circle as a new sub-path, for paths made of several shapes.
void Circle(cairo_t* cr, double cx, double cy, double r);
// A five-pointed star path centred on (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation = 0);
// A small white glint: a four-pointed sparkle.
void Sparkle(cairo_t* cr, double cx, double cy, double size, double alpha = 0.9);
// The company's little house, as on the emblem.
void HousePath(cairo_t* cr, double cx, double cy, double size);

// A button face in its four states, rows stacked as the game's buttons read
// them: normal, pressed, disabled, hover. draw paints the normal face into
// a cell-sized picture; the other states are made from it.
enum ButtonState { STATE_Normal, STATE_Pressed, STATE_Disabled, STATE_Hover };
Tools::Image StateColumn(int w, int h, const std::function<void(Picture&, ButtonState)>& draw);
// The same face changed for a state: pressed darker and a pixel lower,
// disabled washed out, hover brighter.
Tools::Image ForState(const Tools::Image& normal, ButtonState state);

}  // namespace Ui

}  // namespace CompanyArt
