// The best players' screen: a score sheet with two tabs, career and
// sandbox, the tab in front joined to the sheet. The sandbox sheet has a
// town chooser between two arrow buttons; the career sheet has a plain
// ornament there. Twelve ruled rows under a header band, the first three
// marked with gold, silver and bronze rosettes.
//
// 982 x 672, drawn at (15, 8): the sheet (6, 44, 960, 610), the tabs
// (36, 6, 220, 46) and (264, 6, 220, 46). In the picture: the arrows at
// (305, 64) and (641, 64), the town's name in (355, 64, 280, 44), the header
// band (36, 122, 910, 34), rows of 38 from y 162, column edges at x 80, 300,
// 525, 625, 800 (name, company, days, company value, cash).
#include <cmath>

#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"

namespace MenuArt {

namespace {

constexpr double SheetX = 6, SheetY = 44, SheetW = 960, SheetH = 610;

void Tab(Picture& picture, double x, bool front) {
  cairo_t* cr = picture.Cr();
  const double y = 6, w = 220, h = SheetY + 12 - 6;  // down to where the sheet's paper begins
  ShapePath shape = [=](cairo_t* c) {
    cairo_move_to(c, x, y + h);
    cairo_line_to(c, x, y + 14);
    cairo_arc(c, x + 14, y + 14, 14, Pi, 1.5 * Pi);
    cairo_arc(c, x + w - 14, y + 14, 14, 1.5 * Pi, 2 * Pi);
    cairo_line_to(c, x + w, y + h);
    cairo_close_path(c);
  };
  if (!front) InterfaceArt::SoftShadow(picture, shape, 2, 2, 3, 0.3);
  InterfaceArt::FillWith(cr, shape, InterfaceArt::VerticalGradient(y, y + h, Palette::WoodLight, Palette::Wood));
  InterfaceArt::Bevel(cr, shape, 2.0, 0.35, 0.2);
  ShapePath paper = [=](cairo_t* c) {
    cairo_move_to(c, x + 9, y + h + 14);
    cairo_line_to(c, x + 9, y + 16);
    cairo_arc(c, x + 19, y + 19, 10, Pi, 1.5 * Pi);
    cairo_arc(c, x + w - 19, y + 19, 10, 1.5 * Pi, 2 * Pi);
    cairo_line_to(c, x + w - 9, y + h + 14);
    cairo_close_path(c);
  };
  Colour top = front ? Palette::PaperLight : Palette::PaperShade.Darker(0.04);
  Colour bottom = front ? Palette::PaperLight : Palette::PaperShade.Darker(0.1);
  InterfaceArt::FillWith(cr, paper, InterfaceArt::VerticalGradient(y + 9, y + h, top, bottom));
  if (!front) InterfaceArt::Bevel(cr, paper, 1.5, 0.0, 0.25);  // the front tab runs on into the sheet
}

// A rosette: a pleated disc in a medal's colour with two ribbon tails.
void Rosette(Picture& picture, double cx, double cy, const Colour& metal) {
  cairo_t* cr = picture.Cr();
  for (double side : {-1.0, 1.0}) {
    TownArt::Shade(
        cr,
        [=](cairo_t* c) {
          TownArt::Polygon(c, {cx + side * 2, cy, cx + side * 9, cy + 13, cx + side * 5, cy + 11, cx + side * 3, cy + 15,
                               cx - side * 2, cy + 2});
        },
        Hex(0x3F86C9), 0.7);
  }
  ShapePath pleats = [=](cairo_t* c) {
    for (int i = 0; i <= 24; ++i) {
      double a = i * Pi / 12, r = i % 2 ? 9.0 : 10.5;
      if (i == 0)
        cairo_move_to(c, cx + r * std::cos(a), cy + r * std::sin(a));
      else
        cairo_line_to(c, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(c);
  };
  InterfaceArt::SoftShadow(picture, pleats, 1, 2, 1, 0.35);
  TownArt::Shade(cr, pleats, metal, 0.9, 0.3, 0.15);
  TownArt::Shade(
      cr, [=](cairo_t* c) { TownArt::Ellipse(c, cx, cy, 5.5, 5.5); }, metal.Lighter(0.15), 0.8, 0.4, 0.2);
}

Tools::Image ScoreSheet(bool sandbox) {
  Picture picture(982, 672);
  cairo_t* cr = picture.Cr();
  Tab(picture, sandbox ? 36 : 264, false);
  DrawPanel(picture, SheetX, SheetY, SheetW, SheetH, {18, 12, 0.5});
  Tab(picture, sandbox ? 264 : 36, true);
  // The town chooser, or an ornament where the career has none.
  if (sandbox) {
    Recess(cr, 355, 64, 280, 44, 10, Palette::PaperShade);
  } else {
    CaptionRule(cr, 300, 470, 88);
    CaptionRule(cr, 520, 690, 88);
    TownArt::Shade(
        cr, [](cairo_t* c) { TownArt::Polygon(c, {495, 78, 505, 88, 495, 98, 485, 88}); }, Palette::Brass, 1.0, 0.3);
  }
  // The header band and the twelve rows.
  Recess(cr, 36, 122, 910, 34, 8, Palette::PaperShade.Darker(0.05));
  for (int row = 0; row < 12; ++row) {
    double y = 162 + row * 38;
    if (row % 2 == 0) {
      cairo_new_path(cr);
      RoundedRect(cr, 36, y + 1, 910, 36, 6);
      SetColour(cr, Palette::BrassLight, 0.18);
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 44, y + 37.5);
    cairo_line_to(cr, 938, y + 37.5);
    SetColour(cr, Palette::Brass, 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  for (double x : {80.0, 300.0, 525.0, 625.0, 800.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + 0.5, 128);
    cairo_line_to(cr, x + 0.5, 162 + 12 * 38 - 4);
    SetColour(cr, Palette::Wood, 0.22);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  const Colour medals[] = {Hex(0xF2C94C), Hex(0xC9CED6), Hex(0xCD8A4E)};
  for (int i = 0; i < 3; ++i) Rosette(picture, 58, 162 + i * 38 + 16, medals[i]);
  return picture.ToImage();
}

// 88 x 176: a round blue button per cell, left arrow in the left column,
// right in the right, rows normal, pressed, disabled, over.
Tools::Image DrawArrows() {
  Picture picture(88, 176);
  cairo_t* cr = picture.Cr();
  const ButtonState rows[] = {STATE_Normal, STATE_Pressed, STATE_Disabled, STATE_Over};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 2; ++column) {
      const double x = column * 44 + 4, y = row * 44 + 2, dy = rows[row] == STATE_Pressed ? 1 : 0;
      DrawButtonFace(picture, x, y, 36, 36, {Looks::Blue.Top, Looks::Blue.Bottom, Looks::Blue.Rim, 18}, rows[row]);
      const double cx = x + 18, cy = y + 18 + dy, s = column == 0 ? -1 : 1;
      ShapePath arrow = [=](cairo_t* c) {
        TownArt::Polygon(c, {cx + s * 9, cy, cx - s * 3, cy - 10, cx - s * 3, cy - 4.5, cx - s * 9, cy - 4.5,
                             cx - s * 9, cy + 4.5, cx - s * 3, cy + 4.5, cx - s * 3, cy + 10});
      };
      cairo_save(cr);
      cairo_translate(cr, 0.8, 1.2);
      TownArt::Fill(cr, arrow, Hex(0x102840), 0.35);
      cairo_restore(cr);
      TownArt::Fill(cr, arrow, rows[row] == STATE_Disabled ? Hex(0xE4E4E4) : Hex(0xFFFFFF));
      cairo_new_path(cr);
      arrow(cr);
      SetColour(cr, Looks::Blue.Rim, rows[row] == STATE_Disabled ? 0.3 : 0.6);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
    }
  }
  return picture.ToImage();
}

}  // namespace

void AddTopScoresPictures(Recipes& out) {
  const std::string d = "Images/Interface/TopScores/";
  out.push_back({d + "PanelCareer", [] { return ScoreSheet(false); }});
  out.push_back({d + "PanelSandbox", [] { return ScoreSheet(true); }});
  out.push_back({d + "Arrows", DrawArrows});
}

}  // namespace MenuArt
