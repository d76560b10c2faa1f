// The building information windows: a wooden board with a note pinned on
// its left, where the game writes the building's lines, and the building's
// picture on its right.
//
//  - images/interface/infowindow/Back: 610 x 400, drawn at (209, 143) (the
//    building's window) or (209, 148) (a newly unlocked kind's). The board is
//    600 x 392 from (3, 1), so it is centred on x 512 like the caption; its
//    header holds the caption between the two arrow buttons (368 and 608 on
//    the screen), with a rule under it. The picture (centred on (655, 338))
//    and the stars (from (506, 436)) lie on plain paper.
//  - images/interface/infowindow/NoteTall: 290 x 268 at (218, 201), and
//    NoteShort: 290 x 224 at (218, 245): a sheet laid over the board's left
//    edge with a strip of tape at its top. The title goes about 28 pixels
//    below its top, over a faint rule at 56; the lines start below that; the
//    values end at x 492, 16 pixels inside its right edge, clear of the
//    stars.
//  - images/interface/infowindow/Arrows: 80 x 46, two 40 x 46 frames: the
//    left arrow at x 0, the right arrow at x 40.
//  - images/interface/infowindow/Star: 36 x 36, one per upgrade level, 39
//    pixels apart.
#include "hudart/HudKit.h"
#include "hudart/Pictures.h"

namespace HudArt {

namespace {

Tools::Image DrawBack() {
  Picture picture(610, 400);
  cairo_t* cr = picture.Cr();
  const double x = 3, y = 1, w = 600, h = 392;
  ShapePath frame = [=](cairo_t* c) { RoundedRect(c, x, y, w, h, 18); };
  SoftShadow(picture, frame, 3, 5, 4, 0.45);
  Wood(picture, frame, 5.5, 13, 61);
  ShapePath paper = [=](cairo_t* c) { RoundedRect(c, x + 11, y + 11, w - 22, h - 22, 10); };
  Paper(cr, paper);
  // The header's rule, between the arrows, with a brass dot at each end.
  const double ruleY = y + 56.5;
  cairo_new_path(cr);
  cairo_move_to(cr, 216, ruleY);
  cairo_line_to(cr, 392, ruleY);
  SetColour(cr, Palette::Brass, 0.6);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  for (double dotX : {210.0, 398.0}) {
    Fill(
        cr, [=](cairo_t* c) { Ellipse(c, dotX, ruleY, 2.2, 2.2); }, Palette::Brass, 0.8);
  }
  return picture.ToImage();
}

Tools::Image DrawNote(int height) {
  Picture picture(290, height);
  cairo_t* cr = picture.Cr();
  const double w = 285, h = height - 6;
  // A sheet, one corner lifted a little: the bottom right curls.
  ShapePath sheet = [=](cairo_t* c) {
    cairo_move_to(c, 1, 1);
    cairo_line_to(c, w, 1);
    cairo_line_to(c, w, h - 12);
    cairo_curve_to(c, w - 2, h - 4, w - 8, h, w - 16, h + 0.5);
    cairo_line_to(c, 1, h);
    cairo_close_path(c);
  };
  SoftShadow(picture, sheet, 2, 3, 3, 0.35);
  FillWith(cr, sheet, VerticalGradient(1, h, Hex(0xFFFDF6), Hex(0xF8F1DE)));
  cairo_new_path(cr);
  sheet(cr);
  SetColour(cr, Hex(0xD8C8A0));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The curl's underside.
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, w, h - 12);
        cairo_curve_to(c, w - 5, h - 9, w - 10, h - 6, w - 16, h + 0.5);
        cairo_curve_to(c, w - 8, h, w - 2, h - 4, w, h - 12);
        cairo_close_path(c);
      },
      Hex(0xE8DCC0), 0.6, 0.1, 0.1);
  // The rule under the title.
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 56.5);
  cairo_line_to(cr, w - 20, 56.5);
  SetColour(cr, Hex(0xC9B58A), 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // A strip of tape holding it to the board.
  cairo_save(cr);
  cairo_translate(cr, w / 2, 3);
  cairo_rotate(cr, -0.05);
  ShapePath tape = [](cairo_t* c) { Polygon(c, {-34, -6, 34, -6, 32, -2, 35, 2, 33, 7, -33, 7, -35, 3, -33, -1}); };
  Fill(cr, tape, Hex(0xF3E3B0), 0.75);
  Stroke(cr, tape, Hex(0xD6C08A), 0.6, 0.6);
  cairo_restore(cr);
  return picture.ToImage();
}

Tools::Image DrawArrows() {
  Picture picture(80, 46);
  cairo_t* cr = picture.Cr();
  for (int frame = 0; frame < 2; ++frame) {
    const double cx = frame * 40 + 20, cy = 21;
    cairo_save(cr);
    cairo_rectangle(cr, frame * 40, 0, 40, 46);
    cairo_clip(cr);
    ShapePath knob = [=](cairo_t* c) { Ellipse(c, cx, cy, 17, 17); };
    ButtonFace(picture, knob, Palette::Brass.Lighter(0.2), LOOK_Normal, 17);
    ShapePath arrow = [=](cairo_t* c) { ArrowPath(c, cx - 10, cy - 9, 20, 18, frame == 0 ? -1 : 1); };
    Fill(
        cr,
        [=](cairo_t* c) {
          cairo_translate(c, 0.6, 1);
          arrow(c);
          cairo_translate(c, -0.6, -1);
        },
        Palette::WoodDark, 0.35);
    Shade(cr, arrow, Palette::Wood, 1.0, 0.25, 0.1);
    cairo_restore(cr);
  }
  return picture.ToImage();
}

Tools::Image DrawStar() {
  Picture picture(36, 36);
  cairo_t* cr = picture.Cr();
  ShapePath star = [](cairo_t* c) { StarPath(c, 17.5, 18, 16, 0.48); };
  SoftShadow(picture, star, 1.2, 1.8, 1, 0.45);
  const Colour gold = Hex(0xF2C23C);
  FillWith(cr, star, VerticalGradient(2, 32, gold.Lighter(0.45), gold.Darker(0.08)));
  Bevel(cr, star, 1.2, 0.45, 0.2);
  cairo_new_path(cr);
  star(cr);
  SetColour(cr, OutlineOf(gold));
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  return picture.ToImage();
}

}  // namespace

void AddInfoWindowPictures(Recipes& out) {
  out.push_back({"images/interface/infowindow/Back", DrawBack});
  out.push_back({"images/interface/infowindow/NoteTall", [] { return DrawNote(268); }});
  out.push_back({"images/interface/infowindow/NoteShort", [] { return DrawNote(224); }});
  out.push_back({"images/interface/infowindow/Arrows", DrawArrows});
  out.push_back({"images/interface/infowindow/Star", DrawStar});
}

}  // namespace HudArt
