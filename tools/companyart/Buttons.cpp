// The company screen's own buttons, each a column of its four states
// (normal, pressed, disabled, hover): play on to the next level in green,
// the career map in blue, and the wooden page arrows beside the upgrades.
// The game writes the captions over the faces.
#include <cmath>

#include "companyart/Layout.h"
#include "companyart/Pictures.h"
#include "companyart/Ui.h"

namespace CompanyArt {

using InterfaceArt::Colour;
using InterfaceArt::Hex;
using InterfaceArt::Pi;
using InterfaceArt::Picture;
using InterfaceArt::RoundedRect;
using InterfaceArt::SetColour;
using InterfaceArt::ShapePath;
namespace Palette = InterfaceArt::Palette;

namespace {

// A big bevelled face with a brass rim and a gloss, the caption's room
// left clear; decorate adds the face's own marks under the gloss.
void BigFace(Picture& picture, int w, int h, Ui::ButtonState state, const Colour& top, const Colour& bottom,
             const std::function<void(cairo_t*, double dy)>& decorate) {
  // A pressed face sinks by one pixel. dy is added to every y below: the rim, the face, the gloss
  // and whatever decorate draws.
  cairo_t* cr = picture.Cr();
  const double dy = state == Ui::STATE_Pressed ? 1 : 0;
  // The rim is 3 px larger than the face on every side, and its corner radius is 3 larger (14
  // against 11), so the brass band keeps an even width round the corners. For example, with h = 60
  // the rim spans y 2 to 55 and the face spans y 5 to 52.
  ShapePath rim = [=](cairo_t* c) { RoundedRect(c, 3, 2 + dy, w - 6, h - 7, 14); };
  ShapePath face = [=](cairo_t* c) { RoundedRect(c, 6, 5 + dy, w - 12, h - 13, 11); };
  Colour t = top, b = bottom;
  // At most one of these three branches applies. The normal state keeps the colours it was given.
  // Disabled is first greyed and then lightened, so it reads as washed out rather than dark.
  if (state == Ui::STATE_Hover) t = t.Lighter(0.25), b = b.Lighter(0.15);
  if (state == Ui::STATE_Pressed) t = t.Darker(0.15), b = b.Darker(0.2);
  if (state == Ui::STATE_Disabled) t = t.Grey(0.9).Lighter(0.2), b = b.Grey(0.9).Lighter(0.25);
  // The shadow follows the rim, the outermost shape. A pressed button gets the smaller 1.5 value
  // in place of 3, and a disabled one gets a fainter 0.2 in place of 0.45.
  InterfaceArt::SoftShadow(picture, rim, 0, state == Ui::STATE_Pressed ? 1.5 : 3, 2,
                           state == Ui::STATE_Disabled ? 0.2 : 0.45);
  // Hover adds a second, pale yellow SoftShadow round the rim. It is drawn before the rim is
  // filled, so only its outer part shows.
  if (state == Ui::STATE_Hover) InterfaceArt::SoftShadow(picture, rim, 0, 0, 3, 0.6, Hex(0xFFF2B0));
  const Ui::Metal brass = state == Ui::STATE_Disabled ? Ui::Metal{Hex(0xE8E4DC), Hex(0xB8B2A8), Hex(0x8A847A)}
                                                      : Ui::Metal{Hex(0xFFF0A8), Hex(0xD9A84A), Hex(0x8A5A2B)};
  Ui::FillMetal(cr, rim, brass, 1.0);
  InterfaceArt::FillWith(cr, face, InterfaceArt::VerticalGradient(5 + dy, h - 8 + dy, t, b));
  // The clip to the face keeps the decoration and the gloss off the brass rim. The save/restore
  // pair lifts the clip again before the bevel is drawn.
  cairo_save(cr);
  cairo_new_path(cr);
  face(cr);
  cairo_clip(cr);
  // Decoration comes before the gloss so that the gloss lies over the face's own marks.
  decorate(cr, dy);
  if (state != Ui::STATE_Pressed) {
    cairo_new_path(cr);
    // The gloss covers the top 42% of the face height, inset 12 px from each side. With h = 60
    // that is (60 - 13) * 0.42 = 19.74 px. Its gradient spans the same height and fades from alpha
    // 0.4 (0.2 when disabled) to 0. A pressed face gets no gloss.
    RoundedRect(cr, 12, 7 + dy, w - 24, (h - 13) * 0.42, 8);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 7 + dy, 0, 7 + dy + (h - 13) * 0.42);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, state == Ui::STATE_Disabled ? 0.2 : 0.4);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
  }
  cairo_restore(cr);
  // The bevel's second value drops to 0 for a pressed face.
  InterfaceArt::Bevel(cr, face, 2.0, state == Ui::STATE_Pressed ? 0.0 : 0.35, 0.3);
}

Tools::Image DrawButtonPlay() {
  // StateColumn calls the lambda once per button state and stacks the results into the four-state
  // column.
  return Ui::StateColumn(PlayW, PlayH, [](Picture& picture, Ui::ButtonState state) {
    BigFace(picture, PlayW, PlayH, state, Hex(0x8ED45E), Hex(0x3E8A2A), [&](cairo_t* cr, double dy) {
      // Chevrons pointing on, faint in the face's corner.
      for (int i = 0; i < 2; ++i) {
        // The two chevrons begin 30 and 22 px from the right edge and are each 7 px wide. They sit
        // 3 px above the vertical middle and move with the press.
        const double x = PlayW - 30 + i * 8, y = PlayH / 2.0 - 3 + dy;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 9);
        cairo_line_to(cr, x + 7, y);
        cairo_line_to(cr, x, y + 9);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
      }
    });
  });
}

Tools::Image DrawButtonMap() {
  return Ui::StateColumn(MapW, MapH, [](Picture& picture, Ui::ButtonState state) {
    BigFace(picture, MapW, MapH, state, Hex(0x7FB8E6), Hex(0x2F6EA8), [&](cairo_t* cr, double dy) {
      // The faint lines of a map and a route across the face.
      for (double x = 18; x < MapW; x += 22) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x - 8, MapH);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, 14, MapH - 16 + dy);
      cairo_curve_to(cr, 40, MapH - 30 + dy, 90, MapH - 8 + dy, MapW - 16, MapH - 26 + dy);
      const double dash[] = {4, 4};
      cairo_set_dash(cr, dash, 2, 0);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // The dash is cleared after the stroke, because dash state stays on the context and would
      // otherwise dash every later stroke.
      cairo_set_dash(cr, nullptr, 0, 0);
    });
  });
}

// 96 x 368: the page arrows, a wooden tab with a brass chevron, left in
// column 0 and right in column 1.
Tools::Image DrawArrows() {
  // The sheet holds two columns of four state rows. Going by the 96 x 368 size above, each cell is
  // 48 x 92.
  Tools::Image sheet(2 * ArrowCellW, 4 * ArrowCellH);
  for (int side = 0; side < 2; ++side) {
    Tools::Image column = Ui::StateColumn(ArrowCellW, ArrowCellH, [&](Picture& picture, Ui::ButtonState state) {
      cairo_t* cr = picture.Cr();
      // For the right arrow, x maps to ArrowCellW - x. That mirrors the left-pointing tab and
      // chevron into a right-pointing pair within the same cell.
      if (side == 1) {
        cairo_translate(cr, ArrowCellW, 0);
        cairo_scale(cr, -1, 1);
      }
      const double dy = state == Ui::STATE_Pressed ? 1 : 0;
      ShapePath tab = [=](cairo_t* c) { RoundedRect(c, 6, 8 + dy, 36, 76, 12); };
      Colour top = Palette::WoodLight, bottom = Palette::WoodDark;
      if (state == Ui::STATE_Hover) top = top.Lighter(0.2), bottom = bottom.Lighter(0.15);
      if (state == Ui::STATE_Pressed) top = top.Darker(0.15), bottom = bottom.Darker(0.15);
      if (state == Ui::STATE_Disabled) top = top.Grey(0.85).Lighter(0.25), bottom = bottom.Grey(0.85).Lighter(0.3);
      cairo_save(cr);
      // cr's matrix is reset for the duration of this call, and the shape callback applies the
      // mirror itself on the context it is handed.
      cairo_identity_matrix(cr);
      InterfaceArt::SoftShadow(
          picture,
          [&](cairo_t* c) {
            if (side == 1) {
              cairo_translate(c, ArrowCellW, 0);
              cairo_scale(c, -1, 1);
            }
            tab(c);
          },
          2, 3, 2, state == Ui::STATE_Disabled ? 0.2 : 0.4);
      cairo_restore(cr);
      InterfaceArt::FillWith(cr, tab, InterfaceArt::VerticalGradient(8 + dy, 84 + dy, top, bottom));
      cairo_new_path(cr);
      // The brass inlay sits 3.5 px inside the tab, with a corner radius of 9 against the tab's
      // 12.
      RoundedRect(cr, 9.5, 11.5 + dy, 29, 69, 9);
      SetColour(cr, state == Ui::STATE_Disabled ? Hex(0xC8C2B8) : Palette::Brass, 0.9);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      // The chevron, pointing left (the right arrow is the mirror image).
      const Ui::Metal metal =
          state == Ui::STATE_Disabled ? Ui::Metal{Hex(0xF0EEE8), Hex(0xC8C2B8), Hex(0x8A847A)} : Ui::Gold;
      Ui::FillMetal(
          cr,
          [=](cairo_t* c) {
            // The point cy = 46 is the tab's vertical middle (8 + 76 / 2). The chevron runs from
            // cx - 9 to cx + 11, which centres it near the tab's middle at x = 24.
            const double cx = 22, cy = 46 + dy;
            cairo_move_to(c, cx - 9, cy);
            cairo_line_to(c, cx + 5, cy - 15);
            cairo_line_to(c, cx + 11, cy - 10);
            cairo_line_to(c, cx + 2, cy);
            cairo_line_to(c, cx + 11, cy + 10);
            cairo_line_to(c, cx + 5, cy + 15);
            cairo_close_path(c);
          },
          metal, 1.0);
    });
    // Column 0 takes the left arrow and column 1 the mirrored right arrow, at x offsets of 0 and
    // ArrowCellW.
    sheet.Blit(column, side * ArrowCellW, 0);
  }
  return sheet;
}

}  // namespace

void AddButtonPictures(Recipes& out) {
  // Each entry pairs a path in the company folder with its drawing function. The functions are
  // passed here, not called.
  const std::string folder = "images/interface/company/";
  out.push_back({folder + "ButtonPlay", DrawButtonPlay});
  out.push_back({folder + "ButtonMap", DrawButtonMap});
  out.push_back({folder + "Arrows", DrawArrows});
}

}  // namespace CompanyArt
