// The office and what the upgrades add to it, from the two-floor office of
// a newly named company to the head office with its clock tower, bank and
// the residence beside it. Cream walls and terracotta roofs with brass
// trims tie the extensions to the house they grow from.
#include <cmath>

#include "companyart/Pieces.h"

namespace CompanyArt {

using TownArt::Block;
using TownArt::BlockShadow;
using TownArt::Door;
using TownArt::GableHouseX;
using TownArt::GableHouseY;
using TownArt::HipHouse;
using TownArt::TREE_Bush;
using TownArt::TREE_Round;
using TownArt::Window;
using TownArt::WindowRow;

namespace {

// A column with a base and a capital, standing on y (its foot) to y - h.
void Column(cairo_t* cr, double x, double y, double h, double w, const Colour& stone) {
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x - w / 2, y - h, w, h); }, stone, 0.6, 0.3, 0.15);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x - w / 2 - 1, y - h - 1.5, w + 2, 2); }, stone.Lighter(0.1), 0.5);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x - w / 2 - 1, y - 1.5, w + 2, 1.5); }, stone.Darker(0.05), 0.5);
}

// A triangular pediment over a front from x0 to x1 whose top edge is y.
void Pediment(cairo_t* cr, double x0, double x1, double y, double rise, const Colour& stone) {
  Shade(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {x0, y, x1, y, (x0 + x1) / 2, y - rise});
      },
      stone, 0.9, 0.15, 0.1);
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, x0 + 3, y - 1);
        cairo_line_to(c, (x0 + x1) / 2, y - rise + 2);
        cairo_line_to(c, x1 - 3, y - 1);
      },
      stone.Darker(0.2), 0.6, 0.8);
}

// A sign board over a door: wood with the emblem and brass lines standing
// for lettering the picture never carries.
void SignBoard(cairo_t* cr, double x, double y, double w, double h) {
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, x, y, w, h, 1.5); }, Paint::WoodDark, 0.8);
  Emblem(cr, x + h / 2 + 1, y + h / 2, h * 0.36);
  Fill(
      cr,
      [=](cairo_t* c) {
        cairo_rectangle(c, x + h + 1, y + h * 0.3, w - h - 4, 1.2);
        cairo_rectangle(c, x + h + 1, y + h * 0.6, (w - h - 4) * 0.7, 1.2);
      },
      Paint::BrassLight);
}

}  // namespace

// Two floors under a hipped roof: footprint (305, 168) 112 x 56.
void DrawOffice0(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 305, y = 168, w = 112, d = 56, h = 40;
  LawnPatch(p, x - 4, y - 4, w + 8, d + 6, 4);
  BlockShadow(p, x, y, w, d, h + 14);
  HipHouse(cr, x, y, w, d, h, 16, Paint::Cream, Paint::Terracotta);
  const double top = y + d - h;
  // A plinth of stone, cornice between the floors.
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, y + d - 5, w, 5); }, Paint::Stone.Darker(0.08), 0.8);
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, top + 19, w, 1.6); }, Paint::Brass, 0.8);
  for (double wx : {x + 8.0, x + 24.0, x + 40.0, x + 62.0, x + 78.0, x + 94.0}) {
    Window(cr, wx, top + 6, 10, 10);
    Window(cr, wx, top + 24, 10, 10);
  }
  // The door in the middle, its sign over it and lamps each side.
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + 50, top + 21, 12, 14); }, Paint::Stone, 0.6);
  Door(cr, x + 52, top + 23, 8, 12, Hex(0x2F5E8A));
  SignBoard(cr, x + 41, top - 2, 30, 7);
  TownArt::Lamp(cr, x + 47, y + d - 4);
  TownArt::Lamp(cr, x + 65, y + d - 4);
  // Chimneys on the roof.
  TownArt::Chimney(cr, x + 18, y - h - 6, 6, 9, Paint::Brick);
  TownArt::Chimney(cr, x + 90, y - h - 6, 6, 9, Paint::Brick);
  Pennant(cr, x + 2, y + d + 2, 34, Paint::Brass);
  Pennant(cr, x + w - 2, y + d + 2, 34, Hex(0x3F86C9));
}

// Fund: a low wing to the left with the charity's heart over its door.
void DrawOffice1(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 237, y = 184, w = 68, d = 40, h = 24;
  LawnPatch(p, x - 3, y - 2, w + 4, d + 4, 4);
  BlockShadow(p, x, y, w, d, h + 10);
  GableHouseX(cr, x, y, w, d, h, 12, Paint::Cream.Lighter(0.05), Paint::Terracotta.Darker(0.05));
  const double top = y + d - h;
  WindowRow(cr, x + 6, top + 7, 10, 10, 2, 5);
  Window(cr, x + 52, top + 7, 10, 10);
  TownArt::FlowerBox(cr, x + 6, top + 18, 25);
  TownArt::FlowerBox(cr, x + 52, top + 18, 10);
  Door(cr, x + 38, top + 9, 9, 15, Hex(0x3E7A4A));
  TownArt::Awning(cr, x + 35, top + 5, 15, 4, Hex(0xE8604A), Hex(0xF4F1EA));
  // A heart on a brass disc over the awning.
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, x + 42.5, top - 1, 4.5, 4.5); }, Paint::Brass, 0.6, 0.35, 0.15);
  Fill(
      cr,
      [=](cairo_t* c) {
        const double cx = x + 42.5, cy = top - 1.5;
        cairo_move_to(c, cx, cy + 2.8);
        cairo_curve_to(c, cx - 4, cy, cx - 2.5, cy - 3.2, cx, cy - 1.2);
        cairo_curve_to(c, cx + 2.5, cy - 3.2, cx + 4, cy, cx, cy + 2.8);
      },
      Hex(0xD9482B));
  // A donation box by the door, on its post.
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + 55.5, y + d + 1, 1.2, 6); }, Hex(0x5E5A56));
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, x + 52.5, y + d - 4, 7, 6, 1); }, Hex(0xD9482B), 0.6);
  Trees(p, {Plant(TREE_Bush, x + 2, y + d + 2, 12, 101)});
}

// Management: the site office, a flat-roofed block with a yellow band.
void DrawManagement1(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 418, y = 182, w = 74, d = 42, h = 32;
  LawnPatch(p, x - 1, y - 2, w + 4, d + 4, 4);
  BlockShadow(p, x, y, w, d, h);
  Block(cr, x, y, w, d, h, Hex(0xE9DCC4), Hex(0xA8A296));
  const double top = y + d - h;
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, top + 1, w, 3); }, Hex(0xF2C23C));
  for (int f = 0; f < 2; ++f) WindowRow(cr, x + 5, top + 7 + f * 13, 9, 8, 6, 2.9);
  Door(cr, x + 32, top + 20, 10, 12, Hex(0x5E6A78));
  // A hard hat on the parapet's sign.
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, x + 26, top - 9, 22, 8, 1.5); }, Paint::WoodDark, 0.7);
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, x + 31, top - 3);
        cairo_arc(c, x + 37, top - 3, 5, Pi, 2 * Pi);
        cairo_close_path(c);
      },
      Hex(0xF2C23C), 0.6, 0.3, 0.1);
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + 30, top - 3.5, 14, 1.4); }, Hex(0xD9A520));
  // On the roof: a plan table under a sunshade and an air vent.
  Block(cr, x + 52, y - h + 8, 12, 8, 4, Hex(0x9AA0A8), Hex(0xB8BEC6));
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, x + 10, y - h + 10, 16, 10, 1); }, Hex(0x3F6FA8), 0.6);
  for (int i = 1; i < 4; ++i)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x + 11, y - h + 10 + i * 2.5);
          cairo_line_to(c, x + 25, y - h + 10 + i * 2.5);
        },
        Hex(0xDDEBF8), 0.4, 0.8);
  Van(p, x + 56, y + d + 3, true);
}

// MoneyStore: the vault, a little temple of stone with a round vault door
// set into its pediment.
void DrawBank(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 438, y = 244, w = 58, d = 38, h = 24;
  LawnPatch(p, x - 4, y - 3, w + 8, d + 8, 4);
  BlockShadow(p, x, y, w, d, h + 10);
  Block(cr, x, y, w, d, h, Paint::Stone, Hex(0x7F8A9A));
  const double top = y + d - h;
  // Steps, columns, pediment.
  for (int s = 0; s < 3; ++s)
    Shade(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x - 2 + s * 2, y + d - 1 + (2 - s) * 1.6, w + 4 - s * 4, 2); },
        Paint::Stone.Lighter(0.1), 0.5);
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + 4, top + 3, w - 8, h - 3); }, Paint::Stone.Darker(0.25));
  Door(cr, x + w / 2 - 5, top + 9, 10, 15, Hex(0x6A4A2A));
  for (int i = 0; i < 5; ++i) Column(cr, x + 5 + i * 12, y + d, h - 2, 4, Paint::Stone);
  Pediment(cr, x - 2, x + w + 2, top + 1, 13, Paint::Stone.Lighter(0.05));
  // The vault door: a brass wheel in a steel ring.
  const double cx = x + w / 2, cy = top - 4;
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 5.5, 5.5); }, Hex(0x9AA4AE), 0.7, 0.3, 0.15);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 3.6, 3.6); }, Paint::Brass, 0.6, 0.35, 0.1);
  for (int k = 0; k < 3; ++k) {
    double a = k * Pi / 3;
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, cx - std::cos(a) * 3, cy - std::sin(a) * 3);
          cairo_line_to(c, cx + std::cos(a) * 3, cy + std::sin(a) * 3);
        },
        Paint::WoodDark, 0.7);
  }
  Planter(p, x - 1, y + d + 5, 4, 111);
  Planter(p, x + w + 1, y + d + 5, 4, 112);
}

// Development2: the workshop depot, a timber barn with its gable to the
// front, timber and pipes stacked beside it.
void DrawDevelopment(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 240, y = 106, w = 52, d = 34, h = 22;
  Gravel(p, 228, 104, 76, 40, Hex(0xC9BFAE));
  BlockShadow(p, x, y, w, d, h + 12);
  const Colour boards = Hex(0xA8543A);
  GableHouseY(cr, x, y, w, d, h, 14, boards, Hex(0x59606E));
  const double top = y + d - h;
  cairo_save(cr);
  cairo_new_path(cr);
  Polygon(cr, {x, y + d, x + w, y + d, x + w, top, x + w / 2, top - 14, x, top});
  cairo_clip(cr);
  for (double u = x + 3; u < x + w; u += 3)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, u, top - 14);
          cairo_line_to(c, u, y + d);
        },
        boards.Darker(0.25), 0.45, 0.7);
  cairo_restore(cr);
  // The big double door with its white cross braces, a loft window.
  const double dx = x + 14, dw = 24, dy = top + 6;
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, dx, dy, dw, h - 6); }, Hex(0x7A3A28), 0.7);
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_rectangle(c, dx + 1, dy + 1, dw / 2 - 1, h - 8);
        cairo_rectangle(c, dx + dw / 2, dy + 1, dw / 2 - 1, h - 8);
        cairo_move_to(c, dx + 1, dy + 1);
        cairo_line_to(c, dx + dw / 2, dy + h - 7);
        cairo_move_to(c, dx + dw - 1, dy + 1);
        cairo_line_to(c, dx + dw / 2, dy + h - 7);
      },
      Paint::White, 0.8, 0.9);
  Window(cr, x + w / 2 - 4, top - 7, 8, 6);
  // Stacks of timber and pipes, a spanner on the sign.
  for (int i = 0; i < 3; ++i)
    Shade(
        cr, [=](cairo_t* c) { RoundedRect(c, 231, 128 - i * 3.0, 8, 3, 0.8); }, Hex(0xD9A86A), 0.6);
  for (int i = 0; i < 4; ++i)
    Shade(
        cr, [=](cairo_t* c) { Ellipse(c, 296 + (i % 2) * 3.2, 130 - (i / 2) * 3.0, 1.6, 1.6); }, Hex(0x8A949E), 0.5);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, x + w / 2, top + 2, 3.4, 3.4); }, Hex(0xE8762E), 0.6, 0.3, 0.1);
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, top + 2);
  cairo_rotate(cr, -Pi / 4);
  Fill(
      cr, [](cairo_t* c) { cairo_rectangle(c, -0.6, -2.2, 1.2, 4.4); }, Paint::White);
  cairo_restore(cr);
}

// MoneyStore2: the company bank, a tower of stone and glass with a golden
// coin at its crown.
void DrawOffice2(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 432, y = 106, w = 56, d = 36, h = 54;
  LawnPatch(p, x - 4, y - 2, w + 6, d + 4, 4);
  BlockShadow(p, x, y, w, d, h * 0.7);
  Block(cr, x, y, w, d, h, Paint::Stone, Hex(0x9AA4AE));
  const double top = y + d - h;
  cairo_new_path(cr);
  cairo_rectangle(cr, x + 5, top + 10, w - 10, h - 24);
  cairo_pattern_t* glass = cairo_pattern_create_linear(x, top, x + w * 0.7, y + d);
  cairo_pattern_add_color_stop_rgb(glass, 0, 0.72, 0.86, 0.95);
  cairo_pattern_add_color_stop_rgb(glass, 0.55, 0.40, 0.62, 0.82);
  cairo_pattern_add_color_stop_rgb(glass, 1, 0.26, 0.44, 0.64);
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  for (double u = x + 5 + 6.5; u < x + w - 5; u += 6.5)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, u, top + 10);
          cairo_line_to(c, u, y + d - 14);
        },
        Paint::Stone, 0.9);
  for (double v = top + 10 + 6; v < y + d - 14; v += 6)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x + 5, v);
          cairo_line_to(c, x + w - 5, v);
        },
        Paint::Stone.Darker(0.05), 0.6, 0.8);
  Fill(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {x + 5, top + 10, x + 22, top + 10, x + 5, top + 30});
      },
      Hex(0xFFFFFF), 0.18);
  // The ground floor: an arched door between two pillars.
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, y + d - 14, w, 14); }, Paint::Stone.Darker(0.05), 0.8);
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, x + w / 2 - 6, y + d);
        cairo_line_to(c, x + w / 2 - 6, y + d - 8);
        cairo_arc(c, x + w / 2, y + d - 8, 6, Pi, 2 * Pi);
        cairo_line_to(c, x + w / 2 + 6, y + d);
        cairo_close_path(c);
      },
      Hex(0x3A5070), 0.7);
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, top + 1, w, 2); }, Paint::Brass, 0.9);
  // The golden coin on the crown, stamped with the emblem's house.
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, x + w / 2, top + 4, 7, 7); }, Hex(0xE8B83A), 0.9, 0.4, 0.2);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, x + w / 2, top + 4, 5, 5); }, Hex(0xF2C84A), 0.5, 0.3, 0.1);
  Fill(
      cr,
      [=](cairo_t* c) {
        const double cx = x + w / 2, cy = top + 4;
        Polygon(c, {cx - 2.6, cy + 2.4, cx - 2.6, cy - 0.2, cx, cy - 2.6, cx + 2.6, cy - 0.2, cx + 2.6, cy + 2.4});
      },
      Hex(0xB8862A));
}

// ClockTower: a brick tower rising from the office's roof, a clock on each
// face we see, a copper spire with a golden ball.
void DrawClockTower(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 349, y = 138, w = 24, d = 12, h = 58;
  BlockShadow(p, x, y, w, d, 14, 0.25);
  Block(cr, x, y, w, d, h, Paint::Brick, Paint::Brick.Darker(0.1));
  const double top = y + d - h;
  for (double v = top + 4; v < y + d; v += 3)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, v);
          cairo_line_to(c, x + w, v);
        },
        Paint::Brick.Lighter(0.25), 0.4, 0.5);
  // Stone corners and a cornice.
  for (double cx : {x, x + w - 3})
    Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, cx, top, 3, h); }, Paint::Stone, 0.9);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x - 2, top - 1, w + 4, 3); }, Paint::Stone, 0.6);
  // The clock.
  const double cx = x + w / 2, cy = top + 11;
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 8, 8); }, Paint::Brass, 0.8, 0.3, 0.1);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 6.6, 6.6); }, Hex(0xFFF8E6), 0.5, 0.05, 0.1);
  for (int k = 0; k < 12; ++k) {
    double a = k * Pi / 6;
    Fill(
        cr, [=](cairo_t* c) { Ellipse(c, cx + std::cos(a) * 5.4, cy + std::sin(a) * 5.4, 0.45, 0.45); },
        Paint::WoodDark);
  }
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx, cy);
        cairo_line_to(c, cx, cy - 4.4);
        cairo_move_to(c, cx, cy);
        cairo_line_to(c, cx + 3, cy + 1.2);
      },
      Paint::WoodDark, 0.9);
  // Louvred belfry under the spire.
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + 6, top + 24, w - 12, 10); }, Hex(0x3A2A20));
  for (double v = top + 26; v < top + 34; v += 2)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x + 6, v);
          cairo_line_to(c, x + w - 6, v);
        },
        Paint::Stone.Darker(0.2), 0.6);
  // The spire over the roof square (x, y - h) w x d.
  const double sy = y - h, apex = sy - 24;
  Shade(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {x - 2, sy + d + 1, x + w / 2, apex, x + w + 2, sy + d + 1});
      },
      Paint::Copper, 0.9, 0.15, 0.1);
  Shade(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {x + w / 2, apex, x + w + 2, sy + d + 1, x + w + 2, sy - 1});
      },
      Paint::Copper.Darker(0.2), 0.9, 0.05, 0.1);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, x + w / 2, apex - 1.5, 2, 2); }, Paint::BrassLight, 0.6, 0.3, 0.1);
}

// Management2: the head office's portico, four columns under a pediment
// with the emblem, a broad stair and flags.
void DrawOffice3(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 329, y = 222, w = 64, d = 20, h = 30;
  BlockShadow(p, x, y, w, d, h * 0.6, 0.25);
  // The floor of the portico and its stair.
  for (int s = 0; s < 3; ++s)
    Shade(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x - 4 + s * 2, y + d - 3 + (2 - s) * 2.0, w + 8 - s * 4, 2.5); },
        Paint::Stone.Lighter(0.15), 0.5);
  // Roof slab seen from above, then the columns in front of the door.
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, y - h, w, d); }, Paint::Terracotta.Darker(0.05), 0.9, 0.12, 0.08);
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + 4, y + d - h + 2, w - 8, h - 4); }, Hex(0x4A3A2A), 0.55);
  Door(cr, x + w / 2 - 7, y + d - 18, 14, 16, Hex(0x2F5E8A));
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + w / 2 - 7, y + d - 20, 14, 2); }, Paint::Brass);
  for (int i = 0; i < 4; ++i) Column(cr, x + 6 + i * 17.3, y + d - 1, h - 3, 5, Paint::White);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x - 2, y + d - h - 1, w + 4, 4); }, Paint::White, 0.7);
  Pediment(cr, x - 3, x + w + 3, y + d - h - 1, 14, Paint::White);
  Emblem(cr, x + w / 2, y + d - h - 6, 4.5);
  Pennant(cr, x - 10, y + d + 4, 40, Paint::Brass);
  Pennant(cr, x + w + 10, y + d + 4, 40, Paint::Terracotta);
}

// Residence: a villa of white stone under a slate roof with a golden
// cupola, a pool and a clipped garden.
void DrawOffice4(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 126, y = 84, w = 86, d = 36, h = 26;
  LawnPatch(p, 116, 78, 106, 66, 6);
  TownArt::Pool(p, 178, 124, 34, 15);
  TownArt::FlowerBed(cr, 124, 127, 30, 8, 121);
  BlockShadow(p, x, y, w, d, h + 16);
  HipHouse(cr, x, y, w, d, h, 14, Hex(0xF7F3EA), Hex(0x4A5060));
  const double top = y + d - h;
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, top + 12, w, 1.4); }, Paint::Brass, 0.8);
  for (double wx : {x + 6.0, x + 18.0, x + 60.0, x + 72.0}) {
    Window(cr, wx, top + 2, 8, 8);
    Window(cr, wx, top + 15, 8, 9);
    TownArt::Shutters(cr, wx, top + 15, 8, 9, Hex(0x3E6A8A));
  }
  // A bay with columns in the middle, the cupola over it.
  for (int i = 0; i < 3; ++i) Column(cr, x + 33 + i * 10, y + d, h - 2, 3, Paint::White);
  Door(cr, x + w / 2 - 4, top + 13, 8, 13, Hex(0x6A4A2A));
  Pediment(cr, x + 28, x + 58, top, 9, Paint::White);
  const double cx = x + w / 2, cy = y - h - 2;
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, cx - 7, cy - 6, 14, 8); }, Paint::White, 0.7);
  for (double u : {cx - 4.5, cx, cx + 4.5}) Window(cr, u - 1.2, cy - 4.5, 2.4, 5);
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx - 8, cy - 6);
        cairo_curve_to(c, cx - 8, cy - 15, cx + 8, cy - 15, cx + 8, cy - 6);
        cairo_close_path(c);
      },
      Hex(0xE8B83A), 0.8, 0.4, 0.15);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy - 14, 1.5, 1.5); }, Paint::BrassLight, 0.5);
  Trees(p, {Plant(TREE_Bush, 120, 110, 13, 122), Plant(TREE_Round, 216, 104, 20, 123),
            Plant(TREE_Bush, 160, 134, 10, 124)});
  TownArt::Bench(cr, 198, 138);
}

}  // namespace CompanyArt
