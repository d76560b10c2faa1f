/*
 * Draws the portrait's basic shapes with Cairo and holds the head geometry they are placed by.
 * Shade, Fill and Stroke each start a fresh path, let a ShapePath callback build it, then paint
 * it. Ellipse and the curve helpers only add to the current path, so they belong inside such
 * callbacks. Head::Contour maps an angle to an outline point and Path samples it. The eye centres
 * and radii all come from FaceOffset and the eye radii, so EyeMaskPath and EyeBox cover the same
 * area.
 */
#include "portraitart/FaceKit.h"

#include <algorithm>
#include <cmath>

namespace PortraitArt {

Colour Mix(const Colour& a, const Colour& b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

Colour OutlineOf(const Colour& fill) {
  // Darker and a little more saturated: the hue's own ink.
  Colour d = fill.Darker(0.5);
  // Pushing each channel 30% further from the mean l raises saturation, and the 0.04 floor keeps
  // the ink off black: a darkened (0.4, 0.2, 0.1) has l ≈ 0.233 and becomes (0.45, 0.19, 0.06).
  double l = (d.R + d.G + d.B) / 3;
  return {std::clamp(d.R + (d.R - l) * 0.3, 0.04, 1.0), std::clamp(d.G + (d.G - l) * 0.3, 0.04, 1.0),
          std::clamp(d.B + (d.B - l) * 0.3, 0.04, 1.0)};
}

void Shade(cairo_t* cr, const ShapePath& path, const Colour& fill, double outline, double light, double shade) {
  double x1, y1, x2, y2;
  cairo_new_path(cr);
  path(cr);
  // The gradient runs from the extents' top left corner to a point 60% across their bottom edge,
  // so the light falls diagonally; the lighter tint sits at 0, the plain fill at 0.55 and the
  // darker tint at 1.
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_pattern_t* p = cairo_pattern_create_linear(x1, y1, x1 + (x2 - x1) * 0.6, y2);
  Colour a = fill.Lighter(light), b = fill.Darker(shade);
  cairo_pattern_add_color_stop_rgb(p, 0, a.R, a.G, a.B);
  cairo_pattern_add_color_stop_rgb(p, 0.55, fill.R, fill.G, fill.B);
  cairo_pattern_add_color_stop_rgb(p, 1, b.R, b.G, b.B);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (outline > 0) {
    SetColour(cr, OutlineOf(fill));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void Fill(cairo_t* cr, const ShapePath& path, const Colour& fill, double alpha) {
  cairo_new_path(cr);
  path(cr);
  SetColour(cr, fill, alpha);
  cairo_fill(cr);
}

void Stroke(cairo_t* cr, const ShapePath& path, const Colour& colour, double width, double alpha) {
  cairo_new_path(cr);
  path(cr);
  SetColour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& colour, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.R, colour.G, colour.B, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.5, colour.R, colour.G, colour.B, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.R, colour.G, colour.B, 0);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Blob(cairo_t* cr, const std::vector<Circle>& circles, const Colour& fill, double outline) {
  if (circles.empty()) return;
  auto path = [&](cairo_t* c) {
    for (const Circle& k : circles) {
      cairo_new_sub_path(c);
      cairo_arc(c, k.X, k.Y, k.R, 0, 2 * Pi);
    }
  };
  if (outline > 0) {
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, OutlineOf(fill));
    // Every circle is stroked at twice the outline width before the fill; the fill then covers
    // each stroke's inner half and every overlap, so only a band of the given width shows round
    // the merged shape.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke(cr);
  }
  // With every arc drawn in the same direction, the winding rule counts overlaps as inside instead
  // of letting them cancel.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Shade(cr, path, fill, 0);
}

namespace {

// Catmull-Rom through p1..p2 as a Bézier segment.
void Segment(cairo_t* cr, const Point& p0, const Point& p1, const Point& p2, const Point& p3) {
  cairo_curve_to(cr, p1.X + (p2.X - p0.X) / 6, p1.Y + (p2.Y - p0.Y) / 6, p2.X - (p3.X - p1.X) / 6,
                 p2.Y - (p3.Y - p1.Y) / 6, p2.X, p2.Y);
}

}  // namespace

void SmoothLoop(cairo_t* cr, const std::vector<Point>& p) {
  const size_t n = p.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].X, p[0].Y);
  // Indices wrap modulo n, and i + n - 1 avoids unsigned underflow at i = 0; with three points the
  // first segment uses p[2], p[0], p[1], p[2].
  for (size_t i = 0; i < n; ++i) Segment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
  cairo_close_path(cr);
}

void SmoothLine(cairo_t* cr, const std::vector<Point>& p, bool join) {
  const size_t n = p.size();
  if (n < 2) return;
  if (join) {
    cairo_line_to(cr, p[0].X, p[0].Y);
  } else {
    cairo_move_to(cr, p[0].X, p[0].Y);
  }
  // End points stand in for their missing neighbours, so two points give the single segment
  // Segment(p0, p0, p1, p1), a straight line.
  for (size_t i = 0; i + 1 < n; ++i) Segment(cr, p[i ? i - 1 : 0], p[i], p[i + 1], p[std::min(n - 1, i + 2)]);
}

Point Head::Contour(double angle, double grow) const {
  const double c = std::cos(angle), s = std::sin(angle);
  const double low = std::max(0.0, s);
  // Narrower towards the chin, the chin moved towards where the head looks;
  // the back of the head rounder, the face's side a little flatter.
  double x = Rx * c * (1 - Jaw * std::pow(low, 1.4));
  // c * Turn < 0 picks the side facing away from the turn, widened by up to 7% and less towards
  // the chin; the side the head turns to is narrowed by up to 5%.
  if (c * Turn < 0) {
    x *= 1 + 0.07 * std::abs(Turn) * (1 - low);
  } else {
    x *= 1 - 0.05 * std::abs(Turn);
  }
  // Shifts the lower outline towards the turn, most at the chin: Turn 1 and Rx 29 move the chin
  // about 4.1 pixels.
  x += Turn * Rx * 0.14 * low * low;
  double y = Ry * s;
  if (grow != 0) {
    // Along the normal of the ellipse, close enough for these shapes.
    double nx = c / Rx, ny = s / Ry, len = std::hypot(nx, ny);
    x += grow * nx / len;
    y += grow * ny / len;
  }
  return {x, y};
}

void Head::Path(cairo_t* cr, double grow) const {
  constexpr int steps = 120;
  for (int i = 0; i < steps; ++i) {
    Point p = Contour(2 * Pi * i / steps, grow);
    if (i == 0) {
      cairo_new_sub_path(cr);
      cairo_move_to(cr, p.X, p.Y);
    } else {
      cairo_line_to(cr, p.X, p.Y);
    }
  }
  cairo_close_path(cr);
}

double Head::FaceOffset(double u) const {
  // The half of the face turned away from the viewer is seen at a slant.
  double squeeze = (u * Turn > 0) ? 1 - 0.3 * std::abs(Turn) : 1 + 0.04 * std::abs(Turn);
  return FaceX() + u * squeeze;
}

Point Head::LeftEye() const { return {FaceOffset(-EyeGap), EyeY()}; }
Point Head::RightEye() const { return {FaceOffset(EyeGap), EyeY()}; }
// Only the eye on the side the head turns to narrows, by up to 25% at full turn.
double Head::LeftEyeRx() const { return EyeRx * (Turn < 0 ? 1 - 0.25 * std::abs(Turn) : 1); }
double Head::RightEyeRx() const { return EyeRx * (Turn > 0 ? 1 - 0.25 * std::abs(Turn) : 1); }

void EyeMaskPath(cairo_t* cr, const Head& head) {
  Point l = head.LeftEye(), r = head.RightEye();
  Ellipse(cr, l.X, l.Y, head.LeftEyeRx() + EyeMargin, head.EyeRy + EyeMargin);
  Ellipse(cr, r.X, r.Y, head.RightEyeRx() + EyeMargin, head.EyeRy + EyeMargin);
}

void EyeBox(const Head& head, double& x0, double& y0, double& x1, double& y1) {
  Point l = head.LeftEye(), r = head.RightEye();
  x0 = l.X - head.LeftEyeRx() - EyeMargin;
  x1 = r.X + head.RightEyeRx() + EyeMargin;
  y0 = l.Y - head.EyeRy - EyeMargin;
  y1 = l.Y + head.EyeRy + EyeMargin;
}

}  // namespace PortraitArt
