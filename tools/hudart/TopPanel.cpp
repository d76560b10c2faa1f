// The top bar of the HUD, drawn at (0, 0) over the map: a wooden band with
// a paper strip that holds, left to right, the income block (its coins at
// x 158, the bar from x 190), the bank account (its bank at x 450, caption
// from x 480), the population and the appearance (their icons are separate
// pictures, shown only once unlocked) and, at the right end, the menu
// button. The calendar sheets of the date hang from its left end.
//
//  - images/hud/Top: 1024 x 56, the band 46 high (the game's values reach
//    y 41) and its shadow under it. Faint rules part the blocks at x 422,
//    630 and 798, so a hidden block leaves plain paper, not an empty frame.
//  - images/hud/TopIncomeEmpty, TopIncomeFull: 204 x 40, drawn at (190, 2);
//    the full one is cut to progress x 204 pixels from its left.
//  - images/hud/TopIncomeArrows: 32 x 20, two 16 x 20 frames: rising, falling.
//  - images/hud/TopPopulation, TopAppearance: 40 x 38, drawn at (662, 3) and
//    (806, 3).
//  - images/hud/TopTime: 46 x 58, drawn at (0, 0): a calendar sheet, its red
//    head for the day's caption, its paper for the day's digits.
//  - images/hud/TopTimeExpert: 42 x 58, drawn at (45, 0): the expert days'
//    sheet, its head in the expert colour.
//  - images/hud/TopMenuButton: 84 x 87, the menu button's states stacked in
//    three rows of 29: normal, pressed, hover. Its caption sits in (8, 4, 71, 20).
#include "hudart/HudKit.h"
#include "hudart/Pictures.h"

namespace HudArt {

namespace {

constexpr double BandBottom = 46, StripLeft = 150, StripRight = 934, StripTop = 3, StripBottom = 42;

void BankIcon(cairo_t* cr, double x, double y, double s) {
  // A small bank: steps, four columns and a pediment, in stone and brass.
  const Colour stone = Hex(0xE9DFC8);
  Shade(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {x, y + s * 0.36, x + s * 0.5, y + s * 0.06, x + s, y + s * 0.36});
      },
      Palette::Brass, 0.9, 0.3, 0.1);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + s * 0.06, y + s * 0.36, s * 0.88, s * 0.08); }, stone, 0.8);
  for (int i = 0; i < 4; ++i) {
    const double cx = x + s * (0.16 + i * 0.227);
    Shade(
        cr, [=](cairo_t* c) { cairo_rectangle(c, cx - s * 0.055, y + s * 0.44, s * 0.11, s * 0.4); }, stone, 0.8, 0.25,
        0.12);
  }
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + s * 0.02, y + s * 0.84, s * 0.96, s * 0.12); }, stone, 0.8);
  Fill(
      cr, [=](cairo_t* c) { Ellipse(c, x + s * 0.5, y + s * 0.26, s * 0.06, s * 0.06); }, Palette::PaperLight, 0.9);
}

Tools::Image DrawTop() {
  Picture picture(1024, 56);
  cairo_t* cr = picture.Cr();
  ShapePath band = [](cairo_t* c) { RoundedRect(c, -12, -12, 1048, BandBottom + 12, 8); };
  SoftShadow(picture, band, 0, 3, 3, 0.45);
  Wood(picture, band, 0, 6, 7);
  // The brass inlay runs along the band's lower edge only (the rest lies
  // off the screen).
  cairo_new_path(cr);
  cairo_move_to(cr, 0, BandBottom - 3.5);
  cairo_line_to(cr, 1024, BandBottom - 3.5);
  SetColour(cr, Palette::Brass);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, BandBottom - 2.6);
  cairo_line_to(cr, 1024, BandBottom - 2.6);
  SetColour(cr, Palette::BrassLight, 0.4);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // The paper strip the blocks are written on.
  ShapePath strip = [](cairo_t* c) {
    RoundedRect(c, StripLeft, StripTop, StripRight - StripLeft, StripBottom - StripTop, 7);
  };
  Paper(cr, strip);
  for (double x : {422.5, 630.5, 798.5}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, StripTop + 6);
    cairo_line_to(cr, x, StripBottom - 5);
    SetColour(cr, Palette::WoodDark, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 1, StripTop + 6);
    cairo_line_to(cr, x + 1, StripBottom - 5);
    SetColour(cr, Palette::White, 0.6);
    cairo_stroke(cr);
  }
  for (double x : {StripLeft - 8, StripRight + 3}) Stud(cr, x, 22);
  for (double x : {96.0, 124.0}) Stud(cr, x, 22, 2.2);
  CoinStack(cr, 160, 34, 24, 4);
  BankIcon(cr, 450, 9, 27);
  return picture.ToImage();
}

ShapePath IncomeBar() {
  return [](cairo_t* c) { RoundedRect(c, 1, 1.5, 202, 37, 8); };
}

Tools::Image DrawTopIncomeEmpty() {
  Picture picture(204, 40);
  cairo_t* cr = picture.Cr();
  ShapePath bar = IncomeBar();
  FillWith(cr, bar, VerticalGradient(1.5, 38.5, Palette::PaperShade.Darker(0.08), Palette::PaperShade.Lighter(0.35)));
  Bevel(cr, bar, 2.5, 0.0, 0.28);
  cairo_new_path(cr);
  bar(cr);
  SetColour(cr, Palette::Wood, 0.7);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  return picture.ToImage();
}

Tools::Image DrawTopIncomeFull() {
  Picture picture(204, 40);
  cairo_t* cr = picture.Cr();
  ShapePath bar = IncomeBar();
  const Colour green = Hex(0x8ED06A);
  FillWith(cr, bar, VerticalGradient(1.5, 38.5, green.Lighter(0.35), green.Darker(0.05)));
  // Light stripes slanting across, like a well-filled gauge.
  cairo_save(cr);
  cairo_new_path(cr);
  bar(cr);
  cairo_clip(cr);
  for (double x = -30; x < 220; x += 16) {
    cairo_new_path(cr);
    Polygon(cr, {x, 40, x + 7, 40, x + 27, 0, x + 20, 0});
    SetColour(cr, Palette::White, 0.12);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  RoundedRect(cr, 5, 3, 194, 14, 6);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 3, 0, 17);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.4);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
  cairo_restore(cr);
  Bevel(cr, bar, 1.5, 0.35, 0.15);
  cairo_new_path(cr);
  bar(cr);
  SetColour(cr, OutlineOf(green), 0.9);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  return picture.ToImage();
}

Tools::Image DrawTopIncomeArrows() {
  Picture picture(32, 20);
  cairo_t* cr = picture.Cr();
  for (int frame = 0; frame < 2; ++frame) {
    const bool rising = frame == 0;
    const double x = frame * 16;
    const Colour colour = rising ? Hex(0x4FAE3A) : Palette::Warning;
    cairo_save(cr);
    if (!rising) {
      // The falling arrow is the rising one upside down.
      cairo_translate(cr, 0, 20);
      cairo_scale(cr, 1, -1);
    }
    ShapePath arrow = [=](cairo_t* c) {
      Polygon(c, {x + 8, 1.5, x + 15, 10, x + 11, 10, x + 11, 18.5, x + 5, 18.5, x + 5, 10, x + 1, 10});
    };
    Shade(cr, arrow, colour, 1.2, 0.3, 0.1);
    cairo_restore(cr);
  }
  return picture.ToImage();
}

Tools::Image DrawTopPopulation() {
  Picture picture(40, 38);
  cairo_t* cr = picture.Cr();
  // Two residents, one a little behind the other.
  PersonIcon(cr, 26, 6, 26, Hex(0x3F7FC0), Hex(0x5A3A22));
  PersonIcon(cr, 15, 10, 27, Hex(0xD9822B), Hex(0x2E2118));
  return picture.ToImage();
}

Tools::Image DrawTopAppearance() {
  Picture picture(40, 38);
  cairo_t* cr = picture.Cr();
  FlowerIcon(cr, 18, 14, 34);
  // A glint: the town looks its best.
  cairo_new_path(cr);
  StarPath(cr, 33, 7, 5, 0.35);
  SetColour(cr, Hex(0xF6CF52));
  cairo_fill_preserve(cr);
  SetColour(cr, OutlineOf(Hex(0xF6CF52)));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  return picture.ToImage();
}

// A calendar sheet hanging from the bar: a coloured head with two rings,
// paper below with a page's corner turned up.
Tools::Image CalendarSheet(int width, const Colour& head) {
  Picture picture(width, 58);
  cairo_t* cr = picture.Cr();
  const double x = 2, y = 2, w = width - 4, h = 52;
  ShapePath sheet = [=](cairo_t* c) {
    cairo_move_to(c, x + 4, y);
    cairo_line_to(c, x + w - 4, y);
    cairo_arc(c, x + w - 4, y + 4, 4, -Pi / 2, 0);
    cairo_line_to(c, x + w, y + h - 7);
    cairo_line_to(c, x + w - 7, y + h);
    cairo_line_to(c, x + 4, y + h);
    cairo_arc(c, x + 4, y + h - 4, 4, Pi / 2, Pi);
    cairo_line_to(c, x, y + 4);
    cairo_arc(c, x + 4, y + 4, 4, Pi, 3 * Pi / 2);
    cairo_close_path(c);
  };
  SoftShadow(picture, sheet, 2, 2, 2, 0.4);
  FillWith(cr, sheet, VerticalGradient(y, y + h, Palette::PaperLight, Palette::Paper));
  cairo_new_path(cr);
  cairo_save(cr);
  sheet(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, 15);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 15);
  Colour a = head.Lighter(0.2), b = head.Darker(0.1);
  cairo_pattern_add_color_stop_rgb(p, 0, a.R, a.G, a.B);
  cairo_pattern_add_color_stop_rgb(p, 1, b.R, b.G, b.B);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + 15.5);
  cairo_line_to(cr, x + w, y + 15.5);
  SetColour(cr, OutlineOf(head), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The turned-up corner.
  Shade(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {x + w, y + h - 7, x + w - 7, y + h - 7, x + w - 7, y + h});
      },
      Palette::PaperShade, 0.7, 0.2, 0.05);
  cairo_new_path(cr);
  sheet(cr);
  SetColour(cr, OutlineOf(Palette::PaperShade), 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Two rings through the head.
  for (double rx : {x + w * 0.27, x + w * 0.73}) {
    Fill(
        cr, [=](cairo_t* c) { Ellipse(c, rx, y + 4.5, 1.8, 1.8); }, OutlineOf(head));
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, rx, y + 4.5);
          cairo_curve_to(c, rx - 0.5, y - 1, rx + 0.5, y - 3, rx + 0.4, y - 4);
        },
        Hex(0x8E8A86), 1.6);
  }
  return picture.ToImage();
}

Tools::Image DrawTopTime() { return CalendarSheet(46, Hex(0xC8452A)); }
Tools::Image DrawTopTimeExpert() { return CalendarSheet(42, Accent::Expert); }

Tools::Image DrawTopMenuButton() {
  Picture picture(84, 87);
  cairo_t* cr = picture.Cr();
  const ButtonLook looks[3] = {LOOK_Normal, LOOK_Pressed, LOOK_Over};
  for (int row = 0; row < 3; ++row) {
    const double top = row * 29, dy = LookShift(looks[row]);
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, 84, 29);
    cairo_clip(cr);
    // A plaque hanging from the bar's edge: its top lies above the row.
    ShapePath face = [=](cairo_t* c) { RoundedRect(c, 2, top - 8 + dy, 80, 34, 8); };
    ButtonFace(picture, face, Hex(0x7A3F22), looks[row], 8);
    cairo_new_path(cr);
    RoundedRect(cr, 5, top - 6 + dy, 74, 29, 6);
    SetColour(cr, Palette::Brass, looks[row] == LOOK_Pressed ? 0.7 : 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  return picture.ToImage();
}

}  // namespace

void AddTopPanelPictures(Recipes& out) {
  out.push_back({"images/hud/Top", DrawTop});
  out.push_back({"images/hud/TopIncomeEmpty", DrawTopIncomeEmpty});
  out.push_back({"images/hud/TopIncomeFull", DrawTopIncomeFull});
  out.push_back({"images/hud/TopIncomeArrows", DrawTopIncomeArrows});
  out.push_back({"images/hud/TopPopulation", DrawTopPopulation});
  out.push_back({"images/hud/TopAppearance", DrawTopAppearance});
  out.push_back({"images/hud/TopTime", DrawTopTime});
  out.push_back({"images/hud/TopTimeExpert", DrawTopTimeExpert});
  out.push_back({"images/hud/TopMenuButton", DrawTopMenuButton});
}

}  // namespace HudArt
