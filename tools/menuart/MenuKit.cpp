/*
 * Draws the menu screens' shared pieces (buttons, panels, plates, ribbons, screws, grain) with
 * cairo, and lays town pictures in as images. Most pieces describe their outline once as a
 * ShapePath lambda and pass it to the shared shadow, fill and bevel helpers, drawing back to
 * front: shadow or glow, gradient, bevel, then a rim stroke. Any clip or dash a function sets is
 * undone before it returns, so pieces can be drawn one after another on the same context. Town
 * pictures are drawn once per name and then served from a cache.
 */
#include "menuart/MenuKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "townart/Pictures.h"

namespace MenuArt {

namespace Looks {
// Field order: gradient top, bottom, rim, corner radius, gloss, own over gradient, then that
// gradient's top and bottom.
const ButtonLook Blue = {Hex(0x7DBBEB), Hex(0x2F6FB0), Hex(0x1F4A78), 14, true, true, Hex(0xA8D8FA), Hex(0x3F8AD6)};
// As the dialog buttons: over is warmer and brighter, not paler.
const ButtonLook Yellow = {Palette::BrassLight.Lighter(0.25), Palette::Brass, Palette::WoodDark, 13, true, true,
                           Hex(0xFFF3B8), Hex(0xF4BE3E)};
const ButtonLook Brown = {Hex(0xC48E55), Hex(0x7A4C22), Hex(0x4A2C10), 13, true, true, Hex(0xE0AC6A), Hex(0x9A6230)};
const ButtonLook Green = {Hex(0x9AD86E), Hex(0x4C9A32), Hex(0x2E6420), 14, true, true, Hex(0xBDF08E), Hex(0x5CB83A)};
// Cream keeps the defaults, gloss on and no own over gradient, so its over colours are derived
// below.
const ButtonLook Cream = {Hex(0xFFF8E6), Hex(0xE6D3A8), Hex(0x8A5A2B), 8};
}  // namespace Looks

void DrawButtonFace(Picture& picture, double x, double y, double w, double h, const ButtonLook& look,
                    ButtonState state) {
  cairo_t* cr = picture.Cr();
  // The pressed face, its gradient and its gloss all move down by this one dy.
  const double dy = state == STATE_Pressed ? 1 : 0;
  const double r = look.Radius;
  ShapePath face = [=](cairo_t* c) { RoundedRect(c, x, y + dy, w, h, r); };
  Colour top = look.Top, bottom = look.Bottom, rim = look.Rim;
  if (state == STATE_Over && look.OwnOver) {
    top = look.OverTop;
    bottom = look.OverBottom;
  } else if (state == STATE_Over) {
    // Brighter and a little warmer, not paler.
    top = top.Lighter(0.3);
    bottom = bottom.Lighter(0.22);
    // Warm shift after lightening: red times 1.06 capped at 1, blue times 0.96, so (0.5, 0.5, 0.5)
    // becomes (0.53, 0.5, 0.48).
    bottom = {std::min(1.0, bottom.R * 1.06), bottom.G, bottom.B * 0.96};
  } else if (state == STATE_Pressed) {
    top = top.Darker(0.18);
    bottom = bottom.Darker(0.22);
  } else if (state == STATE_Disabled) {
    top = top.Grey(0.9).Lighter(0.2);
    bottom = bottom.Grey(0.9).Lighter(0.25);
    rim = rim.Grey(0.8).Lighter(0.35);
  }
  // The shadow falls 3 px at rest and 1.5 px when pressed, and is half as strong when disabled.
  InterfaceArt::SoftShadow(picture, face, 0, state == STATE_Pressed ? 1.5 : 3, 2,
                           state == STATE_Disabled ? 0.2 : 0.4);
  // The zero-offset halo is drawn before the fill, so the face is laid over it.
  if (state == STATE_Over) InterfaceArt::SoftShadow(picture, face, 0, 0, 2, 0.55, Hex(0xFFF2B0));
  InterfaceArt::FillWith(cr, face, InterfaceArt::VerticalGradient(y + dy, y + h + dy, top, bottom));
  if (state == STATE_Pressed) {
    InterfaceArt::Bevel(cr, face, 2.5, 0.0, 0.3);  // sunk: the top edge in shadow
  } else {
    InterfaceArt::Bevel(cr, face, 2.0, state == STATE_Disabled ? 0.35 : 0.6, 0.2);
    if (look.Gloss) {
      cairo_save(cr);
      cairo_new_path(cr);
      face(cr);
      // Clipped to the face so the gloss stays inside its rounded corners.
      cairo_clip(cr);
      cairo_new_path(cr);
      // The gloss is 42 % of the face height, at most 22 px: h 40 gives 16.8, h 60 gives 22.
      const double gh = std::min(h * 0.42, 22.0);
      RoundedRect(cr, x + 6, y + 2 + dy, w - 12, gh, std::min(r, gh / 2));
      cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y + 2 + dy, 0, y + 2 + dy + gh);
      cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, state == STATE_Disabled ? 0.25 : 0.45);
      cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
      cairo_set_source(cr, gloss);
      cairo_fill(cr);
      cairo_pattern_destroy(gloss);
      cairo_restore(cr);
    }
  }
  cairo_new_path(cr);
  // Inset by half the 1.5 px line width, so the rim lies just inside the face's edge.
  RoundedRect(cr, x + 0.75, y + 0.75 + dy, w - 1.5, h - 1.5, r - 0.5);
  SetColour(cr, rim, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

Tools::Image ButtonPicture(int w, int h, const ButtonLook& look, ButtonState state, int inset) {
  Picture picture(w, h);
  // Example: w 200, h 50, inset 4 gives a 192 x 41 face at (4, 2), leaving 7 px below for the
  // shadow and the pressed drop.
  DrawButtonFace(picture, inset, 2, w - 2 * inset, h - inset - 5, look, state);
  return picture.ToImage();
}

void DrawStateColumn(Picture& picture, double x, int cellW, int cellH, const ButtonLook& look,
                     const FaceSymbol& symbol, int inset) {
  // Row order matches ButtonState's values, so row n holds state n.
  const ButtonState rows[] = {STATE_Normal, STATE_Pressed, STATE_Disabled, STATE_Over};
  for (int row = 0; row < 4; ++row) {
    // With cellH 50 and inset 4 the faces start at y 2, 52, 102 and 152, each 41 px tall.
    const double y = row * cellH + 2, h = cellH - inset - 5;
    DrawButtonFace(picture, x + inset, y, cellW - 2 * inset, h, look, rows[row]);
    // The symbol gets the face's left edge and middle, plus the pressed 1 px drop; with no symbol
    // only the faces are drawn.
    if (symbol) symbol(picture.Cr(), x + inset, y + h / 2 + (rows[row] == STATE_Pressed ? 1 : 0), rows[row]);
  }
}

void DrawPanel(Picture& picture, double x, double y, double w, double h, const PanelStyle& style) {
  cairo_t* cr = picture.Cr();
  // With the default style (radius 18, frame 11) the paper sits 11 px in with corner radius 10;
  // the paper radius never drops below 4.
  const double f = style.Frame, r = style.Radius;
  ShapePath frame = [=](cairo_t* c) { RoundedRect(c, x, y, w, h, r); };
  ShapePath paper = [=](cairo_t* c) { RoundedRect(c, x + f, y + f, w - 2 * f, h - 2 * f, std::max(4.0, r - 8)); };
  if (style.Shadow > 0) InterfaceArt::SoftShadow(picture, frame, 4, 6, 4, style.Shadow);
  InterfaceArt::FillWith(cr, frame, InterfaceArt::VerticalGradient(y, y + h, Palette::WoodLight, Palette::WoodDark));
  cairo_save(cr);
  cairo_new_path(cr);
  frame(cr);
  cairo_clip(cr);
  // Clipped to the frame; the seed comes from the panel's size, so panels of equal size get the
  // same seed.
  WoodGrain(cr, x, y, w, h, uint64_t(w * 7 + h), 0.12);
  cairo_restore(cr);
  InterfaceArt::Bevel(cr, frame, 2.0, 0.35, 0.35);
  cairo_new_path(cr);
  // The 2 px brass line sits 6.6 px in with the default frame, on wood the paper leaves uncovered.
  RoundedRect(cr, x + f * 0.6, y + f * 0.6, w - f * 1.2, h - f * 1.2, std::max(4.0, r - 5));
  SetColour(cr, Palette::Brass);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  cairo_pattern_t* sheet = cairo_pattern_create_linear(x, y, x + w * 0.4, y + h);
  cairo_pattern_add_color_stop_rgb(sheet, 0, Palette::PaperLight.R, Palette::PaperLight.G, Palette::PaperLight.B);
  cairo_pattern_add_color_stop_rgb(sheet, 1, Palette::Paper.R, Palette::Paper.G, Palette::Paper.B);
  InterfaceArt::FillWith(cr, paper, sheet);
  InterfaceArt::Bevel(cr, paper, 2.0, 0.0, 0.22);
  cairo_save(cr);
  cairo_new_path(cr);
  paper(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Clipped to the paper, so none of this stroke is drawn on the frame.
  RoundedRect(cr, x + f - 2, y + f - 2, w - 2 * f + 4, h - 2 * f + 4, std::max(4.0, r - 7));
  cairo_set_line_width(cr, 3);
  SetColour(cr, Palette::WoodDark, 0.18);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void CaptionRule(cairo_t* cr, double x0, double x1, double y) {
  cairo_new_path(cr);
  // The rule stops 6 px short of each 2.2 px dot; the 0.5 offset puts the 1 px line on one pixel
  // row.
  cairo_move_to(cr, x0 + 6, y + 0.5);
  cairo_line_to(cr, x1 - 6, y + 0.5);
  SetColour(cr, Palette::Brass, 0.6);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  for (double dotX : {x0, x1}) {
    cairo_new_path(cr);
    cairo_arc(cr, dotX, y + 0.5, 2.2, 0, 2 * Pi);
    SetColour(cr, Palette::Brass, 0.8);
    cairo_fill(cr);
  }
}

void Recess(cairo_t* cr, double x, double y, double w, double h, double r, const Colour& fill) {
  ShapePath well = [=](cairo_t* c) { RoundedRect(c, x, y, w, h, r); };
  // Darker at the top and lighter at the bottom, so the well reads as sunk.
  InterfaceArt::FillWith(cr, well, InterfaceArt::VerticalGradient(y, y + h, fill.Darker(0.06), fill.Lighter(0.3)));
  InterfaceArt::Bevel(cr, well, 2.0, 0.0, 0.2);
  cairo_new_path(cr);
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
  SetColour(cr, Palette::Wood, 0.45);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void DrawPlate(Picture& picture, double x, double y, double w, double h) {
  cairo_t* cr = picture.Cr();
  // Radius h / 3 up to 12: h 30 gives 10, h 48 gives 12; the rim stroke below uses the same
  // formula to follow these corners.
  ShapePath plate = [=](cairo_t* c) { RoundedRect(c, x, y, w, h, std::min(12.0, h / 3)); };
  InterfaceArt::SoftShadow(picture, plate, 2, 4, 3, 0.4);
  InterfaceArt::FillWith(
      cr, plate, InterfaceArt::VerticalGradient(y, y + h, Palette::BrassLight.Lighter(0.2), Palette::Brass.Darker(0.15)));
  InterfaceArt::Bevel(cr, plate, 1.6, 0.55, 0.3);
  ShapePath face = [=](cairo_t* c) { RoundedRect(c, x + 6, y + 6, w - 12, h - 12, std::min(8.0, h / 4)); };
  InterfaceArt::FillWith(cr, face, InterfaceArt::VerticalGradient(y + 6, y + h - 6, Palette::PaperLight, Palette::Paper));
  InterfaceArt::Bevel(cr, face, 1.5, 0.0, 0.25);
  cairo_new_path(cr);
  RoundedRect(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, std::min(12.0, h / 3) - 0.5);
  SetColour(cr, Palette::WoodDark, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void DrawRibbon(Picture& picture, double x, double y, double w, double h, const Colour& cloth) {
  cairo_t* cr = picture.Cr();
  // With h 40 a tail reaches 36 px out, tucks 7.2 px under the band, spans y + 14 to y + 54, and
  // is notched 25.2 px out.
  const double tail = h * 0.9, drop = h * 0.35;
  Colour back = cloth.Darker(0.3);
  // The two tails behind, forked, a little lower than the band.
  for (int side = 0; side < 2; ++side) {
    // s points outward, so one polygon formula mirrors for both ends.
    double s = side == 0 ? -1 : 1, ex = side == 0 ? x : x + w;
    ShapePath end = [=](cairo_t* c) {
      TownArt::Polygon(c, {ex - s * tail * 0.2, y + drop, ex + s * tail, y + drop, ex + s * tail * 0.7,
                           y + drop + h / 2, ex + s * tail, y + drop + h, ex - s * tail * 0.2, y + drop + h});
    };
    // Tails are drawn before the band, which then covers their inner parts.
    InterfaceArt::SoftShadow(picture, end, 2, 3, 2, 0.3);
    TownArt::Shade(cr, end, back, 1.2, 0.1, 0.1);
    // The fold where the tail turns under the band.
    ShapePath fold = [=](cairo_t* c) {
      TownArt::Polygon(c, {ex, y + h, ex - s * tail * 0.2, y + drop + h, ex - s * tail * 0.2, y + h});
    };
    TownArt::Fill(cr, fold, back.Darker(0.35));
  }
  ShapePath band = [=](cairo_t* c) {
    cairo_move_to(c, x, y);
    // Both edges arch up by control points 4 px above them, which is why the gradient starts at y
    // - 4.
    cairo_curve_to(c, x + w * 0.3, y - 4, x + w * 0.7, y - 4, x + w, y);
    cairo_line_to(c, x + w, y + h);
    cairo_curve_to(c, x + w * 0.7, y + h - 4, x + w * 0.3, y + h - 4, x, y + h);
    cairo_close_path(c);
  };
  InterfaceArt::SoftShadow(picture, band, 2, 4, 3, 0.35);
  InterfaceArt::FillWith(cr, band, InterfaceArt::VerticalGradient(y - 4, y + h, cloth.Lighter(0.25), cloth.Darker(0.12)));
  InterfaceArt::Bevel(cr, band, 1.5, 0.4, 0.25);
  // Stitching along both edges.
  for (double edge : {4.5, h - 4.5}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + 6, y + edge - 1.5);
    cairo_curve_to(cr, x + w * 0.3, y + edge - 5, x + w * 0.7, y + edge - 5, x + w - 6, y + edge - 1.5);
    const double dash[] = {4, 3};
    // The dash is cleared after each stroke so later strokes are solid.
    cairo_set_dash(cr, dash, 2, 0);
    SetColour(cr, cloth.Lighter(0.55), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  cairo_new_path(cr);
  band(cr);
  SetColour(cr, TownArt::OutlineOf(cloth), 0.9);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

void Glow(Picture& picture, const ShapePath& path, const Colour& colour, int blur, double alpha) {
  InterfaceArt::SoftShadow(picture, path, 0, 0, blur, alpha, colour);
}

void Screw(cairo_t* cr, double x, double y, double r) {
  // The highlight centre sits 0.4 r up and left, lighting the head from the top left.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, 0.2, x, y, r);
  Colour a = Palette::BrassLight.Lighter(0.3), b = Palette::Brass.Darker(0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, a.R, a.G, a.B);
  cairo_pattern_add_color_stop_rgb(p, 1, b.R, b.G, b.B);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * Pi);
  cairo_set_source(cr, p);
  // Preserving the path lets the outline stroke the same circle.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Palette::WoodDark, 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x - r * 0.6, y + r * 0.35);
  cairo_line_to(cr, x + r * 0.6, y - r * 0.35);
  SetColour(cr, Palette::WoodDark, 0.7);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

void WoodGrain(cairo_t* cr, double x, double y, double w, double h, uint64_t seed, double alpha) {
  TownArt::Rng rng(seed);
  const bool across = w >= h;
  const double length = across ? w : h, breadth = across ? h : w;
  // One line per 4 px of breadth, at least two: breadth 30 gives 7, breadth 5 gives 2.
  const int lines = std::max(2, int(breadth / 4));
  for (int i = 0; i < lines; ++i) {
    // Each line lies between 20 % and 80 % of its own band, keeping neighbours apart.
    double o = (i + rng.Range(0.2, 0.8)) * breadth / lines;
    double wob = rng.Range(0.5, 2.0), phase = rng.Range(0, 2 * Pi), period = rng.Range(60, 160);
    cairo_new_path(cr);
    // Steps of 4 px, so a length of 30 ends at 28.
    for (double t = 0; t <= length; t += 4) {
      double d = o + std::sin(t / period * 2 * Pi + phase) * wob;
      double px = across ? x + t : x + d, py = across ? y + d : y + t;
      if (t == 0)
        cairo_move_to(cr, px, py);
      else
        cairo_line_to(cr, px, py);
    }
    SetColour(cr, i % 3 == 0 ? Palette::WoodDark : Palette::WoodLight.Lighter(0.2), alpha * rng.Range(0.5, 1.0));
    cairo_set_line_width(cr, rng.Range(0.6, 1.4));
    cairo_stroke(cr);
  }
}

Tools::Image TownPicture(const std::string& name) {
  // A picture may be laid many times (trees along a road): draw it once.
  static std::map<std::string, Tools::Image> drawn;
  auto found = drawn.find(name);
  if (found != drawn.end()) return found->second;
  for (const TownArt::PictureRecipe& recipe : TownArt::AllPictures()) {
    // The first recipe with this exact name is drawn, and its result is cached before it is
    // returned.
    if (recipe.Name == name) return drawn[name] = recipe.Draw();
  }
  // Unknown names are not cached, so each failed lookup searches again.
  throw std::runtime_error("no town picture named " + name);
}

void PlaceImage(cairo_t* cr, const Tools::Image& image, double x, double y, double s, double alpha) {
  const int w = image.GetWidth(), h = image.GetHeight();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // Flush before writing pixels directly and mark dirty after, as cairo's direct access requires.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int py = 0; py < h; ++py) {
    auto* row = reinterpret_cast<uint32_t*>(data + py * stride);
    for (int px = 0; px < w; ++px) {
      const Tools::Rgba& p = image.At(px, py);
      // ARGB32 is premultiplied, so 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
      auto pre = [&](uint8_t c) { return uint32_t((c * p.A + 127) / 255); };
      row[px] = uint32_t(p.A) << 24 | pre(p.R) << 16 | pre(p.G) << 8 | pre(p.B);
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, surface, 0, 0);
  // Scale 1 copies pixels exactly; other scales are smoothed.
  cairo_pattern_set_filter(cairo_get_source(cr), s == 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

void PlaceTownPicture(cairo_t* cr, const std::string& name, double x, double y, double s) {
  PlaceImage(cr, TownPicture(name), x, y, s);
}

void WashOut(Tools::Image& image, double amount, double lighten) {
  for (Tools::Rgba& p : image.Data()) {
    // Grey first, then lighten; alpha is left unchanged.
    Colour c = Colour{p.R / 255.0, p.G / 255.0, p.B / 255.0}.Grey(amount).Lighter(lighten);
    p.R = uint8_t(std::lround(c.R * 255));
    p.G = uint8_t(std::lround(c.G * 255));
    p.B = uint8_t(std::lround(c.B * 255));
  }
}

}  // namespace MenuArt
