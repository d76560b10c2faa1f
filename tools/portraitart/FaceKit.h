#pragma once
// FaceKit: the shapes every portrait is made of, over the interface art's
// Cairo helpers, and the one head geometry that hair, hats, glasses and
// features are all placed by.
//
// A portrait is drawn in head space: the skull's centre at (0, 0), y down,
// sizes in pixels of a normal portrait. The head may be turned towards the
// viewer's left or right (three-quarter view); the face's features then
// slide towards that side and the far eye narrows. Light comes from the top
// left, as in the rest of the game: fills are lighter at their top left and
// outlined in a darker shade of their own hue.

#include <cairo.h>

#include <vector>

#include "interfaceart/Drawing.h"
#include "interfaceart/Palette.h"

namespace PortraitArt {

using InterfaceArt::Colour;
using InterfaceArt::Hex;
using InterfaceArt::Pi;
using InterfaceArt::Picture;
using InterfaceArt::RoundedRect;
using InterfaceArt::SetColour;
using InterfaceArt::ShapePath;

enum class Mood { Normal, Happy, Sad };

struct Point {
  double X, Y;
};

struct Circle {
  double X, Y, R;
};

Colour Mix(const Colour& a, const Colour& b, double t);
// The outline colour of a fill: the same hue, darker, never black.
Colour OutlineOf(const Colour& fill);

// Fills with a gradient lit from the top left of the path's extents and
// strokes the outline (width 0: none) in the fill's own darker hue.
void Shade(cairo_t* cr, const ShapePath& path, const Colour& fill, double outline = 1.2, double light = 0.16,
           double shade = 0.16);
void Fill(cairo_t* cr, const ShapePath& path, const Colour& fill, double alpha = 1.0);
void Stroke(cairo_t* cr, const ShapePath& path, const Colour& colour, double width, double alpha = 1.0);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A soft round spot, full in the middle and fading to nothing at the rim.
void Glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& colour, double alpha);
// Circles merged into one bumpy shape (curls, clouds): every outline first,
// then every fill over them, so only the outer rim stays outlined.
void Blob(cairo_t* cr, const std::vector<Circle>& circles, const Colour& fill, double outline = 1.2);
// A smooth closed curve through the points (Catmull-Rom turned into Béziers).
void SmoothLoop(cairo_t* cr, const std::vector<Point>& points);
// A smooth open curve through the points; joined to the current path
// instead of starting a new piece when `join` is set.
void SmoothLine(cairo_t* cr, const std::vector<Point>& points, bool join = false);

struct Head {
  double Rx = 29, Ry = 34;  // half width and half height of the skull
  double Turn = 0;          // -1 looking to the viewer's left .. 1 to the right
  double Jaw = 0.28;        // how much the face narrows towards the chin
  double EyeRx = 5.2, EyeRy = 6.2, EyeGap = 11;

  double Side() const { return Turn < 0 ? -1 : 1; }
  // The face's centre line; features are placed relative to it.
  double FaceX() const { return Turn * Rx * 0.32; }
  double EyeY() const { return Ry * 0.14; }
  double MouthY() const { return EyeY() + Ry * 0.56; }
  double ChinY() const { return Ry; }
  // A point of the skull's outline at the angle (0 right, Pi/2 the chin),
  // pushed out by grow pixels.
  Point Contour(double angle, double grow = 0) const;
  void Path(cairo_t* cr, double grow = 0) const;
  // Eye centres and half widths, left and right as the viewer sees them.
  Point LeftEye() const;
  Point RightEye() const;
  double LeftEyeRx() const;
  double RightEyeRx() const;
  // Where a feature at face offset u (across) lands: the far half of the
  // face is foreshortened.
  double FaceOffset(double u) const;
};

// The area the closed-eyes picture covers: both eyes with a margin for the
// lash line. Everything a mood changes in the eyes stays inside it; brows
// and cheeks stay outside.
constexpr double EyeMargin = 2.5;
void EyeMaskPath(cairo_t* cr, const Head& head);
void EyeBox(const Head& head, double& x0, double& y0, double& x1, double& y1);

}  // namespace PortraitArt
