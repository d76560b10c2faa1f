// The three tool buttons at the HUD's right edge and the post they hang on.
//
//  - images/hud/ToolButtons_normal, _pressed, _over: 130 x 42. The HUD cuts
//    46 x 42 from x 0 (road builder), 42 (bulldozer) and 84 (information):
//    the cuts overlap by 4 pixels, so each face keeps to x 42i + 5 .. 42i + 40
//    and nothing of one button shows in its neighbour's cut.
//  - images/hud/ToolPanel: 56 x 226, drawn at (968, 542): a wooden post from
//    behind the buttons (978, 550 .. 676) down to the screen's corner; the
//    goals board covers its foot when it is shown.
#include "hudart/HudKit.h"
#include "hudart/Pictures.h"

namespace HudArt {

namespace {

enum Tool { TOOL_Road, TOOL_Bulldozer, TOOL_Info };

void RoadIcon(cairo_t* cr, double cx, double cy) {
  // A road running away from us, its centre line dashed.
  ShapePath verge = [=](cairo_t* c) {
    Polygon(c, {cx - 15, cy + 13, cx + 15, cy + 13, cx + 6, cy - 13, cx - 6, cy - 13});
  };
  Shade(cr, verge, Hex(0x6FBF4A), 1.0, 0.2, 0.1);
  ShapePath road = [=](cairo_t* c) {
    Polygon(c, {cx - 11, cy + 13, cx + 11, cy + 13, cx + 4, cy - 13, cx - 4, cy - 13});
  };
  Shade(cr, road, Hex(0x6E6A66), 1.0, 0.2, 0.1);
  for (double t : {0.08, 0.45, 0.78}) {
    const double y0 = cy + 13 - t * 26, y1 = y0 - (1 - t * 0.6) * 6;
    const double w0 = 1.8 * (1 - t * 0.5), w1 = 1.8 * (1 - (t + 0.2) * 0.5);
    Fill(
        cr,
        [=](cairo_t* c) {
          Polygon(c, {cx - w0, y0, cx + w0, y0, cx + w1, y1, cx - w1, y1});
        },
        Hex(0xF4E9A8));
  }
}

void BulldozerIcon(cairo_t* cr, double cx, double cy) {
  // Side view: tracks, a yellow body with its cab, the blade in front (left).
  const Colour yellow = Hex(0xF2B632);
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, cx - 9, cy + 4, 23, 8, 4); }, Hex(0x4A4644), 1.0, 0.15, 0.1);
  for (double wx : {cx - 5, cx + 2.5, cx + 10}) {
    Fill(
        cr, [=](cairo_t* c) { Ellipse(c, wx, cy + 8, 2.3, 2.3); }, Hex(0x9A948E));
  }
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, cx - 8, cy - 3, 21, 8, 2); }, yellow, 1.0, 0.25, 0.1);
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, cx + 1, cy - 12, 11, 10, 2); }, yellow, 1.0, 0.25, 0.1);
  Fill(
      cr, [=](cairo_t* c) { RoundedRect(c, cx + 3.5, cy - 9.5, 6.5, 5, 1); }, Hex(0xBFE0F0));
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx - 7, cy + 1);
        cairo_line_to(c, cx - 12, cy + 4);
      },
      Hex(0x6A5A3A), 2.0);
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx - 16, cy - 5);
        cairo_curve_to(c, cx - 12, cy - 2, cx - 12, cy + 8, cx - 15, cy + 12);
        cairo_line_to(c, cx - 11, cy + 12);
        cairo_curve_to(c, cx - 9, cy + 7, cx - 9, cy - 1, cx - 12.5, cy - 5);
        cairo_close_path(c);
      },
      Hex(0x9A948E), 1.0, 0.3, 0.1);
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx + 4, cy - 12);
        cairo_line_to(c, cx + 4, cy - 15);
      },
      Hex(0x4A4644), 1.5);
}

void InfoIcon(cairo_t* cr, double cx, double cy) {
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 12, 12); }, Hex(0x3F86C9), 1.2, 0.3, 0.12);
  Stroke(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 10.2, 10.2); }, Palette::White, 0.9, 0.45);
  Fill(
      cr,
      [=](cairo_t* c) {
        Ellipse(c, cx, cy - 6, 2.1, 2.1);
        cairo_new_sub_path(c);
        Polygon(c, {cx - 3.2, cy - 2.5, cx + 1.8, cy - 2.5, cx + 1.8, cy + 5, cx + 3.4, cy + 5,   cx + 3.4, cy + 7.5,
                    cx - 3.4, cy + 7.5, cx - 3.4, cy + 5,   cx - 1.8, cy + 5, cx - 1.8, cy - 0.3, cx - 3.2, cy - 0.3});
      },
      Palette::White);
}

Tools::Image DrawToolButtons(ButtonLook look) {
  Picture picture(130, 42);
  cairo_t* cr = picture.Cr();
  for (int i = 0; i < 3; ++i) {
    const double x = 42.0 * i, dy = LookShift(look);
    cairo_save(cr);
    cairo_rectangle(cr, i == 0 ? 0 : x + 4, 0, i == 2 ? 46 : (i == 0 ? 42 : 38), 42);
    cairo_clip(cr);
    ShapePath face = [=](cairo_t* c) { RoundedRect(c, x + 5.5, 2.5 + dy, 34, 35, 9); };
    ButtonFace(picture, face, Palette::Brass.Lighter(0.2), look, 9);
    const double cx = x + 22.5, cy = 20 + dy;
    switch (Tool(i)) {
      case TOOL_Road: RoadIcon(cr, cx, cy); break;
      case TOOL_Bulldozer: BulldozerIcon(cr, cx + 0.5, cy + 1); break;
      case TOOL_Info: InfoIcon(cr, cx, cy); break;
    }
    if (look == LOOK_Pressed) Fill(cr, face, Hex(0x3B2A1A), 0.12);
    cairo_restore(cr);
  }
  return picture.ToImage();
}

Tools::Image DrawToolPanel() {
  Picture picture(56, 226);
  cairo_t* cr = picture.Cr();
  ShapePath post = [](cairo_t* c) { RoundedRect(c, 3, 2, 70, 240, 12); };
  SoftShadow(picture, post, -2, 0, 3, 0.4);
  Wood(picture, post, 0, 6, 21);
  cairo_new_path(cr);
  RoundedRect(cr, 6.5, 5.5, 70, 240, 9);
  SetColour(cr, Palette::Brass, 0.9);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Hooks the buttons hang from, between them.
  for (double y : {50.0, 92.0}) Stud(cr, 10, y, 2);
  return picture.ToImage();
}

}  // namespace

void AddToolPictures(Recipes& out) {
  out.push_back({"images/hud/ToolButtons_normal", [] { return DrawToolButtons(LOOK_Normal); }});
  out.push_back({"images/hud/ToolButtons_pressed", [] { return DrawToolButtons(LOOK_Pressed); }});
  out.push_back({"images/hud/ToolButtons_over", [] { return DrawToolButtons(LOOK_Over); }});
  out.push_back({"images/hud/ToolPanel", DrawToolPanel});
}

}  // namespace HudArt
