/*
 * Shared drawing helpers for the company art. The path builders (Circle, StarPath, HousePath) only
 * add to the current path and leave filling to the caller, while FillMetal and WoodFramedPaper
 * start their own paths, paint them, and leave cairo with no path. ForState derives a button state
 * from the normal face pixel by pixel, and StateColumn stacks one cell per state, with the enum's
 * value choosing each cell's row.
 */
#include "companyart/Ui.h"

#include <algorithm>
#include <cmath>

namespace CompanyArt {

namespace Ui {

using InterfaceArt::Pi;
using namespace InterfaceArt::Palette;

// Each Metal is a light, mid, dark triple; MetalGradient puts light at stop 0, mid at 0.45 and
// dark at 1.
const Metal Gold = {Hex(0xFFF0A8), Hex(0xF2C23C), Hex(0xA8731C)};
const Metal Silver = {Hex(0xFFFFFF), Hex(0xC8D0D8), Hex(0x7A8490)};
const Metal Bronze = {Hex(0xF6C8A0), Hex(0xC7834A), Hex(0x7A4522)};
const Metal Wood = {Hex(0xC8925A), Hex(0x8A5A2B), Hex(0x5E3B1A)};

// The order of steps sets the layering: shadow, then the wooden frame, then the paper over it,
// then the brass line along the paper's edge. A shadow of zero or less skips the shadow.
void WoodFramedPaper(Picture& picture, const ShapePath& frame, const ShapePath& paper, double shadow) {
  cairo_t* cr = picture.Cr();
  if (shadow > 0) InterfaceArt::SoftShadow(picture, frame, 3, 5, 4, shadow);
  double x1, y1, x2, y2;
  cairo_new_path(cr);
  frame(cr);
  // The frame's own extents set the wood gradient's span, so it runs from the frame's top to its
  // bottom wherever the frame sits.
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  InterfaceArt::FillWith(cr, frame, InterfaceArt::VerticalGradient(y1, y2, WoodLight, WoodDark));
  InterfaceArt::Bevel(cr, frame, 2.0, 0.35, 0.35);
  cairo_new_path(cr);
  paper(cr);
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  // The sheet's gradient runs from the top-left corner to 40% of the way across at the bottom; for
  // the trophy panel's 424-wide paper that ends at x1 + 169.6.
  cairo_pattern_t* sheet = cairo_pattern_create_linear(x1, y1, x1 + (x2 - x1) * 0.4, y2);
  cairo_pattern_add_color_stop_rgb(sheet, 0, PaperLight.R, PaperLight.G, PaperLight.B);
  cairo_pattern_add_color_stop_rgb(sheet, 1, Paper.R, Paper.G, Paper.B);
  InterfaceArt::FillWith(cr, paper, sheet);
  InterfaceArt::Bevel(cr, paper, 2.0, 0.0, 0.22);
  // The brass inlay between frame and paper.
  cairo_save(cr);
  // The save/restore pair keeps this stroke's colour and line width from reaching the caller's
  // later drawing.
  cairo_new_path(cr);
  paper(cr);
  InterfaceArt::SetColour(cr, Brass, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

cairo_pattern_t* MetalGradient(const Metal& metal, double x0, double y0, double x1, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, metal.Light.R, metal.Light.G, metal.Light.B);
  cairo_pattern_add_color_stop_rgb(p, 0.45, metal.Mid.R, metal.Mid.G, metal.Mid.B);
  // This extra stop, the mid colour at 92%, darkens the fill before it reaches the dark colour.
  cairo_pattern_add_color_stop_rgb(p, 0.7, metal.Mid.R * 0.92, metal.Mid.G * 0.92, metal.Mid.B * 0.92);
  cairo_pattern_add_color_stop_rgb(p, 1, metal.Dark.R, metal.Dark.G, metal.Dark.B);
  return p;
}

void FillMetal(cairo_t* cr, const ShapePath& path, const Metal& metal, double outline) {
  double x1, y1, x2, y2;
  cairo_new_path(cr);
  path(cr);
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  // The gradient ends 55% of the way across. fill_preserve keeps the path so the outline can
  // stroke the same shape, and an outline of zero or less skips the stroke.
  cairo_pattern_t* p = MetalGradient(metal, x1, y1, x1 + (x2 - x1) * 0.55, y2);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (outline > 0) {
    InterfaceArt::SetColour(cr, metal.Dark.Darker(0.3));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

// Starting a new sub-path avoids a joining line from the current point, so several circles can
// share one path.
void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation) {
  for (int i = 0; i < 10; ++i) {
    // There are ten vertices 36° apart, starting straight up. Even steps use the outer radius and
    // odd steps the inner one; for example, i = 1 sits at -54° on the inner radius.
    double a = -Pi / 2 + rotation + i * Pi / 5, r = i % 2 ? inner : outer;
    double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Both control points of each curve sit 0.12 × size out along a diagonal, which pinches the sides
// into four points at top, right, bottom and left. The shape is filled here in white at the given
// alpha.
void Sparkle(cairo_t* cr, double cx, double cy, double size, double alpha) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - size);
  cairo_curve_to(cr, cx + size * 0.12, cy - size * 0.12, cx + size * 0.12, cy - size * 0.12, cx + size, cy);
  cairo_curve_to(cr, cx + size * 0.12, cy + size * 0.12, cx + size * 0.12, cy + size * 0.12, cx, cy + size);
  cairo_curve_to(cr, cx - size * 0.12, cy + size * 0.12, cx - size * 0.12, cy + size * 0.12, cx - size, cy);
  cairo_curve_to(cr, cx - size * 0.12, cy - size * 0.12, cx - size * 0.12, cy - size * 0.12, cx, cy - size);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
}

// This adds a closed pentagon to the current path: walls from 0.45·s below the centre to 0.05·s
// above it, and the roof's peak 0.5·s above.
void HousePath(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.5, cy + s * 0.45);
  cairo_line_to(cr, cx - s * 0.5, cy - s * 0.05);
  cairo_line_to(cr, cx, cy - s * 0.5);
  cairo_line_to(cr, cx + s * 0.5, cy - s * 0.05);
  cairo_line_to(cr, cx + s * 0.5, cy + s * 0.45);
  cairo_close_path(cr);
}

Tools::Image ForState(const Tools::Image& normal, ButtonState state) {
  const int w = normal.GetWidth(), h = normal.GetHeight();
  Tools::Image out(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Pressed: the face a pixel lower.
      int sy = state == STATE_Pressed ? y - 1 : y;
      // For a pressed face, row y reads source row y - 1, so the face moves one pixel down and row
      // 0 is never written.
      if (sy < 0) continue;
      Tools::Rgba p = normal.At(x, sy);
      double r = p.R / 255.0, g = p.G / 255.0, b = p.B / 255.0;
      if (state == STATE_Pressed) {
        r *= 0.8, g *= 0.8, b *= 0.8;
      } else if (state == STATE_Disabled) {
        // Disabled keeps 15% of the colour around the luma, then maps the result into 0.2 to 0.95;
        // white becomes 0.95 and black 0.2. Alpha is kept in every state.
        double l = 0.3 * r + 0.59 * g + 0.11 * b;
        r = l + (r - l) * 0.15, g = l + (g - l) * 0.15, b = l + (b - l) * 0.15;
        r = r * 0.75 + 0.2, g = g * 0.75 + 0.2, b = b * 0.75 + 0.2;
      } else if (state == STATE_Hover) {
        // Brighter and a touch warmer.
        r = std::min(1.0, r * 1.1 + 0.06), g = std::min(1.0, g * 1.08 + 0.05), b = std::min(1.0, b * 1.0 + 0.02);
      }
      // q clamps to 0 to 1 and rounds to a byte; for example, 0.5 gives 127.5, which rounds to
      // 128.
      auto q = [](double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      out.At(x, y) = Tools::Rgba{q(r), q(g), q(b), p.A};
    }
  }
  out.BleedColourIntoTransparent();
  return out;
}

Tools::Image StateColumn(int w, int h, const std::function<void(Picture&, ButtonState)>& draw) {
  // The column is four cells tall. draw is called once for each state on a fresh picture, and the
  // result lands at row h × state, so the enum's order fixes the row order.
  Tools::Image column(w, h * 4);
  for (ButtonState state : {STATE_Normal, STATE_Pressed, STATE_Disabled, STATE_Hover}) {
    Picture face(w, h);
    draw(face, state);
    column.Blit(face.ToImage(), 0, h * int(state));
  }
  return column;
}

}  // namespace Ui

}  // namespace CompanyArt
