// The level's goals, written in white (an expert goal in light blue) on a
// board in the HUD's lower right corner, each after a tick box.
//
//  - images/hud/GoalsPanel: 420 x 88, drawn in the corner (604, 680): a
//    slate in a wooden frame, dark so that the white lettering reads. It
//    meets the construction tray at x 604; the goals' text runs from x 634
//    to 1008 and from y 694 down.
//  - images/hud/GoalPin_unchecked: 22 x 26 at (612, y): a paper box whose
//    middle (9, 16) lies on the middle of the goal's first line (y + 9).
//  - images/hud/GoalPin_checked: 22 x 26, the tick alone, laid over the box
//    (the HUD drops it in from four times its size).
#include "hudart/HudKit.h"
#include "hudart/Pictures.h"

namespace HudArt {

namespace {

const Colour Slate = Hex(0x33473B);

Tools::Image DrawGoalsPanel() {
  Picture picture(420, 88);
  cairo_t* cr = picture.Cr();
  ShapePath frame = [](cairo_t* c) { RoundedRect(c, 0.5, 0.5, 440, 110, 11); };
  Wood(picture, frame, 0, 6, 31);
  ShapePath board = [](cairo_t* c) { RoundedRect(c, 7, 7, 430, 100, 6); };
  FillWith(cr, board, VerticalGradient(7, 88, Slate.Lighter(0.08), Slate.Darker(0.12)));
  // Chalk that was wiped off: wide faint strokes.
  cairo_save(cr);
  cairo_new_path(cr);
  board(cr);
  cairo_clip(cr);
  Rng rng(41);
  for (int i = 0; i < 14; ++i) {
    const double x = rng.Range(0, 420), y = rng.Range(10, 88), len = rng.Range(30, 90);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len / 3, y - rng.Range(2, 6), x + 2 * len / 3, y + rng.Range(2, 6), x + len, y);
    SetColour(cr, Palette::White, rng.Range(0.025, 0.05));
    cairo_set_line_width(cr, rng.Range(5, 11));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Bevel(cr, board, 2.5, 0.0, 0.45);
  cairo_new_path(cr);
  board(cr);
  SetColour(cr, Palette::WoodDark.Darker(0.2), 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_new_path(cr);
  RoundedRect(cr, 3.5, 3.5, 440, 110, 9);
  SetColour(cr, Palette::Brass, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A piece of chalk lying on the frame's ledge.
  Shade(
      cr, [](cairo_t* c) { RoundedRect(c, 300, 2, 16, 4, 2); }, Hex(0xF4F1EA), 0.6, 0.1, 0.15);
  return picture.ToImage();
}

ShapePath PinBox() {
  return [](cairo_t* c) { RoundedRect(c, 2.5, 9.5, 13, 13, 2.5); };
}

Tools::Image DrawGoalPinUnchecked() {
  Picture picture(22, 26);
  cairo_t* cr = picture.Cr();
  ShapePath box = PinBox();
  SoftShadow(picture, box, 1, 1.5, 1, 0.5);
  FillWith(cr, box, VerticalGradient(9.5, 22.5, Palette::PaperLight, Palette::PaperShade));
  Bevel(cr, box, 1.5, 0.0, 0.3);
  cairo_new_path(cr);
  box(cr);
  SetColour(cr, Palette::Wood);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return picture.ToImage();
}

Tools::Image DrawGoalPinChecked() {
  Picture picture(22, 26);
  cairo_t* cr = picture.Cr();
  auto tick = [](cairo_t* c) {
    cairo_move_to(c, 4.5, 15);
    cairo_line_to(c, 9, 20.5);
    cairo_curve_to(c, 12, 13, 15.5, 7.5, 20, 3.5);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_save(cr);
  cairo_translate(cr, 0.8, 1.2);
  cairo_new_path(cr);
  tick(cr);
  SetColour(cr, Hex(0x10180C), 0.35);
  cairo_set_line_width(cr, 5.0);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  tick(cr);
  SetColour(cr, OutlineOf(Palette::LeafDark));
  cairo_set_line_width(cr, 5.0);
  cairo_stroke(cr);
  cairo_new_path(cr);
  tick(cr);
  SetColour(cr, Hex(0x7BD152));
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 5.5, 14.5);
  cairo_line_to(cr, 8.8, 18.6);
  cairo_move_to(cr, 11.5, 12.5);
  cairo_curve_to(cr, 14, 8.5, 16.5, 6, 19, 4);
  SetColour(cr, Palette::White, 0.5);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  return picture.ToImage();
}

}  // namespace

void AddGoalPictures(Recipes& out) {
  out.push_back({"images/hud/GoalsPanel", DrawGoalsPanel});
  out.push_back({"images/hud/GoalPin_unchecked", DrawGoalPinUnchecked});
  out.push_back({"images/hud/GoalPin_checked", DrawGoalPinChecked});
}

}  // namespace HudArt
