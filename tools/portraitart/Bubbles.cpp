// Speech bubbles: cream paper with a brass rim, like the interface's
// panels, and the bouncing tutorial arrow.
//
// Sizes follow from where the game puts them (pw = portrait width):
// - Dialog and DialogBig are drawn at (x + pw / 2, y - height + 6) from the
//   speaker's anchor (x, y); their body runs 492 wide from the left edge
//   and from 118 (Dialog) or 158 (DialogBig) above the anchor down to it,
//   holding the name line and a text of 71 or 111 lines' height; the left
//   end hides behind the portrait.
// - DialogSmall is drawn at (x + pw - 30, y - 145); its body covers the
//   click area (30, 0, 310, 83) of the picture round the text at (42, 11,
//   280, 60), and its tail points back at the speaker.
// - The arrow points down, with its tip at the picture's centre: the game
//   turns it about the centre and sets the centre on the point it shows.
#include "interfaceart/Palette.h"
#include "portraitart/FaceKit.h"
#include "portraitart/Pictures.h"

namespace PortraitArt {

namespace {

namespace Palette = InterfaceArt::Palette;

// The body may be several overlapping pieces (a panel and its tail); the
// lit edge follows the panel alone.
void Bubble(Picture& picture, const ShapePath& body, const ShapePath& panel) {
  cairo_t* cr = picture.Cr();
  InterfaceArt::SoftShadow(picture, body, 3, 4, 3, 0.35);
  // The rim first and the paper over it: the tail and the body join
  // without a seam.
  Stroke(cr, body, Palette::Brass.Darker(0.25), 5.0);
  Stroke(cr, body, Palette::Brass, 3.0);
  cairo_pattern_t* paper = cairo_pattern_create_linear(0, 0, picture.Width() * 0.3, picture.Height());
  cairo_pattern_add_color_stop_rgb(paper, 0, Palette::PaperLight.R, Palette::PaperLight.G, Palette::PaperLight.B);
  cairo_pattern_add_color_stop_rgb(paper, 1, Palette::Paper.R, Palette::Paper.G, Palette::Paper.B);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  InterfaceArt::FillWith(cr, body, paper);
  // A light edge along the top, as on the interface's raised panels.
  InterfaceArt::Bevel(cr, panel, 1.5, 0.7, 0.08);
}

Tools::Image Speech(int height) {
  Picture picture(500, height);
  const double bodyHeight = height - 12;
  ShapePath panel = [=](cairo_t* c) { RoundedRect(c, 4.5, 6, 486.5, bodyHeight, 20); };
  Bubble(picture, panel, panel);
  return picture.ToImage();
}

}  // namespace

Tools::Image DrawDialog() { return Speech(130); }

Tools::Image DrawDialogBig() { return Speech(170); }

Tools::Image DrawDialogSmall() {
  Picture picture(346, 92);
  ShapePath panel = [](cairo_t* c) { RoundedRect(c, 26, 3.5, 312, 78, 18); };
  Bubble(
      picture,
      [=](cairo_t* c) {
        panel(c);
        // The tail turns the same way round as the body, so the two fill as one.
        cairo_new_sub_path(c);
        cairo_move_to(c, 46, 68);
        cairo_curve_to(c, 33, 74, 18, 78, 4, 80);
        cairo_curve_to(c, 14, 70, 24, 60, 34, 46);
        cairo_close_path(c);
      },
      panel);
  return picture.ToImage();
}

Tools::Image DrawTutorialArrow() {
  Picture picture(56, 112);
  cairo_t* cr = picture.Cr();
  ShapePath arrow = [](cairo_t* c) {
    cairo_move_to(c, 18, 9);
    cairo_curve_to(c, 18, 6, 19, 5, 22, 5);
    cairo_line_to(c, 34, 5);
    cairo_curve_to(c, 37, 5, 38, 6, 38, 9);
    cairo_line_to(c, 38, 28);
    cairo_line_to(c, 49, 28);
    cairo_curve_to(c, 52, 28, 53, 31, 51, 33);
    cairo_line_to(c, 30.5, 53.5);
    cairo_curve_to(c, 29, 55, 27, 55, 25.5, 53.5);
    cairo_line_to(c, 5, 33);
    cairo_curve_to(c, 3, 31, 4, 28, 7, 28);
    cairo_line_to(c, 18, 28);
    cairo_close_path(c);
  };
  // A dark halo all round, not a cast shadow: the arrow is turned to every
  // direction and must read on grass, water and snow alike.
  InterfaceArt::SoftShadow(picture, arrow, 0, 0, 2, 0.55, Hex(0x3A1E08));
  cairo_new_path(cr);
  arrow(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 5, 0, 55);
  const Colour top = Hex(0xFFD85A), tip = Hex(0xF28A22);
  cairo_pattern_add_color_stop_rgb(p, 0, top.R, top.G, top.B);
  cairo_pattern_add_color_stop_rgb(p, 1, tip.R, tip.G, tip.B);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Hex(0x9A4A12));
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  InterfaceArt::Bevel(cr, arrow, 2.0, 0.55, 0.2);
  return picture.ToImage();
}

}  // namespace PortraitArt
