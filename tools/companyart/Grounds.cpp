// Around the office: the neighbours' houses, the social club and the
// community hall on the left, the garage, motor pool, van factory and
// recycling yard up the lane on the right, and the two gifts, the fountain
// on the forecourt and the town square at the street's end.
#include <cmath>

#include "companyart/Pieces.h"

namespace CompanyArt {

using TownArt::Block;
using TownArt::BlockShadow;
using TownArt::Door;
using TownArt::GableHouseX;
using TownArt::GableHouseY;
using TownArt::HipHouse;
using TownArt::TREE_Birch;
using TownArt::TREE_Bush;
using TownArt::TREE_Round;
using TownArt::Window;
using TownArt::WindowRow;

namespace {

// A parasol over a café table, seen from above.
void Parasol(Picture& p, double x, double y, const Colour& a, const Colour& b) {
  cairo_t* cr = p.Cr();
  TownArt::BlobShadow(p, x + 4, y + 3, 7, 4, 0.25);
  for (int i = 0; i < 8; ++i) {
    double a0 = i * Pi / 4, a1 = a0 + Pi / 4;
    Fill(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, y - 8);
          cairo_arc(c, x, y - 8, 7, a0, a1);
          cairo_close_path(c);
        },
        i % 2 ? a : b);
  }
  Stroke(
      cr, [=](cairo_t* c) { Ellipse(c, x, y - 8, 7, 7); }, OutlineOf(a), 0.6);
}

// A roll-up door, half open.
void RollUpDoor(cairo_t* cr, double x, double y, double w, double h) {
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); }, Hex(0x2A2E33));
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h * 0.55); }, Hex(0xD7DCE0), 0.7);
  for (double v = y + 2; v < y + h * 0.55; v += 2)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, v);
          cairo_line_to(c, x + w, v);
        },
        Hex(0x8A9096), 0.5, 0.8);
}

// A skip of the recycling yard: an open steel box seen from above and in
// front, with what it holds heaped inside.
void Skip(Picture& p, double x, double y, double w, double d, const Colour& paint, const Colour& load) {
  cairo_t* cr = p.Cr();
  const double h = 9;
  BlockShadow(p, x, y, w, d, h, 0.3);
  Shade(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {x, y + d - h, x + w, y + d - h, x + w - 2, y + d, x + 2, y + d});
      },
      paint, 0.9, 0.15, 0.15);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, y - h, w, d); }, paint.Darker(0.3), 0.9, 0.05, 0.05);
  Rng rng(uint64_t(x * 31 + y));
  for (int i = 0; i < int(w * d / 14); ++i) {
    double bx = x + rng.Range(2, w - 4), by = y - h + rng.Range(2, d - 3);
    Shade(
        cr, [=, len = rng.Range(2.5, 4.5)](cairo_t* c) { RoundedRect(c, bx, by, len, 2.2, 0.6); },
        load.Lighter(rng.Range(-0.1, 0.25)), 0.4);
  }
  for (double v : {y + d - h + 3.0, y + d - 3.0})
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x + 2, v);
          cairo_line_to(c, x + w - 2, v);
        },
        paint.Darker(0.25), 0.6);
}

}  // namespace

// A bungalow under a hipped terracotta roof, top left.
void DrawHouse1(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 14, y = 66, w = 74, d = 36, h = 17;
  BlockShadow(p, x, y, w, d, h + 10);
  HipHouse(cr, x, y, w, d, h, 15, Paint::Cream, Paint::Terracotta);
  const double top = y + d - h;
  Door(cr, x + w / 2 - 4, top + 4, 8, 13, Hex(0x3E7A4A));
  Window(cr, x + 8, top + 4, 13, 8);
  Window(cr, x + w - 21, top + 4, 13, 8);
  TownArt::FlowerBox(cr, x + 8, top + 13, 13);
  TownArt::FlowerBox(cr, x + w - 21, top + 13, 13);
  TownArt::PicketFence(cr, 8, 40, 132);
  TownArt::PicketFence(cr, 58, 100, 132);
  Trees(p, {Plant(TREE_Bush, 20, 118, 12, 131), Plant(TREE_Bush, 86, 120, 12, 132)});
}

// A two-storey house in blue siding behind the office.
void DrawHouse2(Picture& p) {
  cairo_t* cr = p.Cr();
  const Colour siding = Hex(0x8DB3D4), roof = Hex(0x4A4F5E);
  const double x = 322, y = 78, w = 80, d = 32, h = 28;
  BlockShadow(p, x, y, w, d, h + 10);
  GableHouseX(cr, x, y, w, d, h, 13, siding, roof);
  const double top = y + d - h;
  for (double v = top + 3; v < y + d; v += 3)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, v);
          cairo_line_to(c, x + w, v);
        },
        siding.Darker(0.15), 0.4, 0.6);
  TownArt::Chimney(cr, x + 12, y - h - 10, 6, 9, Paint::Brick);
  WindowRow(cr, x + 7, top + 3, 9, 8, 5, 6.5);
  Door(cr, x + 20, top + 15, 8, 13, Hex(0x2F5E8A));
  WindowRow(cr, x + 40, top + 17, 10, 8, 3, 5);
}

// A red brick house with its gable to the street, left of the office.
void DrawHouse3(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 136, y = 166, w = 56, d = 34, h = 17;
  BlockShadow(p, x, y, w, d, h + 12);
  GableHouseY(cr, x, y, w, d, h, 13, Paint::Brick, Paint::Slate);
  const double top = y + d - h;
  Door(cr, x + w / 2 - 4, top + 4, 8, 13, Hex(0x9A3A2E));
  Window(cr, x + 6, top + 4, 10, 8);
  Window(cr, x + w - 16, top + 4, 10, 8);
  TownArt::Shutters(cr, x + 6, top + 4, 10, 8, Hex(0x2F5A3A));
  TownArt::Shutters(cr, x + w - 16, top + 4, 10, 8, Hex(0x2F5A3A));
  TownArt::Chimney(cr, x + w - 14, y - h - 12, 5, 9, Paint::Brick.Darker(0.1));
  Trees(p, {Plant(TREE_Bush, 130, 206, 11, 141)});
}

// Social: the social club, a pavilion with a striped awning over a terrace
// of café tables, a boules court beside it.
void DrawSocial0(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 18, y = 150, w = 70, d = 34, h = 20;
  LawnPatch(p, 10, 142, 112, 88, 6);
  Flagstones(cr, 14, 186, 78, 32, Hex(0xE0D4BC), 7);
  Gravel(p, 96, 168, 22, 48, Hex(0xD8C8A4));
  BlockShadow(p, x, y, w, d, h + 8);
  GableHouseX(cr, x, y, w, d, h, 11, Hex(0xF4E2B8), Hex(0x3E7A4A));
  const double top = y + d - h;
  WindowRow(cr, x + 6, top + 6, 12, 9, 2, 4);
  Door(cr, x + 40, top + 6, 9, 14, Hex(0x8A5A2B));
  Window(cr, x + 54, top + 6, 10, 9);
  TownArt::Awning(cr, x + 2, top + 1, w - 4, 5, Hex(0x3E7A4A), Hex(0xF4F1EA));
  Parasol(p, 30, 206, Hex(0xF2F2F2), Hex(0xE8604A));
  Parasol(p, 54, 212, Hex(0xF2F2F2), Hex(0x3FA7C9));
  Parasol(p, 78, 204, Hex(0xF2F2F2), Hex(0xF2C23C));
  // Boules balls on the court.
  for (int i = 0; i < 4; ++i)
    Shade(
        cr, [=](cairo_t* c) { Ellipse(c, 102 + (i % 2) * 8, 178 + i * 8.5, 1.5, 1.5); }, Hex(0x9AA4AE), 0.4, 0.4);
  TownArt::Bench(cr, 98, 222);
  Trees(p, {Plant(TREE_Round, 114, 160, 22, 151)});
}

// Social2: the community hall, a broad hall with a tall gable in the
// middle, a round window and a flag, steps down to the path.
void DrawSocial1(Picture& p) {
  cairo_t* cr = p.Cr();
  const Colour wall = Hex(0xEADFC8), roof = Hex(0x8A4A3A);
  LawnPatch(p, 12, 232, 200, 90, 6);
  Flagstones(cr, 84, 290, 50, 38, Hex(0xE0D4BC), 7);
  // The two wings, then the tall middle.
  const double y = 244, d = 42, h = 20;
  BlockShadow(p, 18, y, 192, d, h + 10);
  GableHouseX(cr, 18, y, 66, d, h, 12, wall, roof);
  GableHouseX(cr, 134, y, 72, d, h, 12, wall, roof);
  const double mx = 84, mw = 50, mh = 30;
  BlockShadow(p, mx, y - 4, mw, d + 4, mh + 12);
  GableHouseY(cr, mx, y - 4, mw, d + 4, mh, 18, wall.Lighter(0.05), roof);
  const double top = y + d - h;
  WindowRow(cr, 24, top + 5, 8, 11, 4, 6);
  WindowRow(cr, 142, top + 5, 8, 11, 4, 7);
  const double mtop = y + d - mh;
  // Arched door, round window in the gable, the flag on the ridge.
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, mx + mw / 2 - 8, y + d);
        cairo_line_to(c, mx + mw / 2 - 8, y + d - 12);
        cairo_arc(c, mx + mw / 2, y + d - 12, 8, Pi, 2 * Pi);
        cairo_line_to(c, mx + mw / 2 + 8, y + d);
        cairo_close_path(c);
      },
      Hex(0x6A4A2A), 0.8);
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, mx + mw / 2, y + d);
        cairo_line_to(c, mx + mw / 2, y + d - 20);
      },
      Hex(0x3A2A1A), 0.7);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, mx + mw / 2, mtop - 2, 6, 6); }, Paint::White, 0.6);
  Window(cr, mx + mw / 2 - 4, mtop - 6, 8, 8);
  Window(cr, mx + 6, mtop + 6, 7, 10);
  Window(cr, mx + mw - 13, mtop + 6, 7, 10);
  Pennant(cr, mx + mw / 2, y - 4 - mh - 18, 12, Hex(0x3F86C9));
  for (int s = 0; s < 2; ++s)
    Shade(
        cr, [=](cairo_t* c) { cairo_rectangle(c, mx + 10 + s * 2, y + d + s * 2.0, mw - 20 - s * 4, 2.2); },
        Paint::Stone, 0.5);
  TownArt::FlowerBed(cr, 28, y + d + 4, 44, 7, 161);
  TownArt::FlowerBed(cr, 146, y + d + 4, 50, 7, 162);
  TownArt::Lamp(cr, 80, 300);
  TownArt::Lamp(cr, 138, 300);
}

// AutoService: the garage, two roll-up doors and a tyre stack.
void DrawAutoService0(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 564, y = 104, w = 108, d = 34, h = 22;
  LawnPatch(p, 556, 96, 126, 66, 6);
  Gravel(p, 553, 140, 127, 20, Hex(0xC9BFAE));
  BlockShadow(p, x, y, w, d, h);
  Block(cr, x, y, w, d, h, Hex(0xA9B6C2), Hex(0x7E8A96));
  for (double u = x + 3; u < x + w; u += 3)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, u, y - h + 1);
          cairo_line_to(c, u, y + d - h - 1);
        },
        Hex(0x66707A), 0.5, 0.6);
  const double top = y + d - h;
  RollUpDoor(cr, x + 6, top + 4, 28, h - 4);
  RollUpDoor(cr, x + 40, top + 4, 28, h - 4);
  Door(cr, x + 78, top + 8, 8, 14, Hex(0x3A5A7A));
  Window(cr, x + 90, top + 6, 12, 8);
  // The spanner sign.
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, x + 82, top - 4, 5.5, 5.5); }, Hex(0xE8762E), 0.8, 0.3, 0.1);
  cairo_save(cr);
  cairo_translate(cr, x + 82, top - 4);
  cairo_rotate(cr, -Pi / 4);
  Fill(
      cr,
      [](cairo_t* c) {
        cairo_rectangle(c, -0.8, -3.2, 1.6, 6.4);
        Ellipse(c, 0, -3.2, 1.8, 1.8);
        Ellipse(c, 0, 3.2, 1.5, 1.5);
      },
      Paint::White);
  cairo_restore(cr);
  for (int i = 0; i < 3; ++i) {
    double ty = y + d + 12 - i * 2.6;
    Shade(
        cr, [=](cairo_t* c) { Ellipse(c, x + w - 6, ty, 5, 2.6); }, Hex(0x2E2E30), 0.7, 0.2, 0.1);
    Fill(
        cr, [=](cairo_t* c) { Ellipse(c, x + w - 6, ty - 0.4, 2, 1); }, Hex(0x6A6A6E));
  }
  Van(p, x + 12, y + d + 4, true);
}

// AutoService2: the motor pool, a long carport with vans under it and a
// fuel pump at its end.
void DrawAutoService1(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 566, y = 168, w = 86, d = 28, h = 14;
  LawnPatch(p, 556, 162, 126, 64, 6);
  Gravel(p, 553, 164, 127, 58, Hex(0xC9BFAE));
  // The vans stand under the roof: drawn first, the roof over their tops.
  for (int i = 0; i < 3; ++i) Van(p, x + 6 + i * 27, y + 6, false);
  BlockShadow(p, x, y, w, d, 6, 0.22);
  for (double px : {x + 1, x + w - 3, x + w / 2 - 1})
    Shade(
        cr, [=](cairo_t* c) { cairo_rectangle(c, px, y + d - h, 2.5, h); }, Hex(0x8A949E), 0.5);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x - 2, y - h, w + 4, d - 8); }, Hex(0xD8DEE4), 0.9, 0.12, 0.1);
  for (double u = x + 4; u < x + w; u += 6)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, u, y - h + 1);
          cairo_line_to(c, u, y - h + d - 9);
        },
        Hex(0xA8B0B8), 0.6, 0.8);
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x - 2, y - h + d - 9, w + 4, 2.5); }, Paint::Brass);
  // The pump.
  const double fx = x + w + 10, fy = y + d;
  BlockShadow(p, fx, fy - 8, 7, 6, 12, 0.25);
  Block(cr, fx, fy - 8, 7, 6, 14, Hex(0xD9482B), Hex(0xE8604A));
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, fx + 1.5, fy - 14, 4, 3); }, Hex(0xFFF8E6));
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, fx + 7, fy - 6);
        cairo_curve_to(c, fx + 11, fy - 4, fx + 10, fy, fx + 8, fy + 1);
      },
      Hex(0x2E2E30), 0.8);
}

// AutoService3: the van factory, a hall with a saw-tooth roof, a chimney,
// and new vans lined up in front.
void DrawAutoService2(Picture& p) {
  cairo_t* cr = p.Cr();
  const double x = 562, y = 228, w = 112, d = 36, h = 22;
  LawnPatch(p, 556, 226, 126, 66, 6);
  Gravel(p, 553, 266, 127, 24, Hex(0xC9BFAE));
  BlockShadow(p, x, y, w, d, h + 6);
  Block(cr, x, y, w, d, h, Hex(0xC8B8A0), Hex(0x8A8F96));
  // Saw-tooth roof lights across the roof.
  for (int i = 0; i < 6; ++i) {
    const double tx = x + 4 + i * 18, ty = y - h + 4;
    Shade(
        cr,
        [=](cairo_t* c) {
          Polygon(c, {tx, ty + d - 8, tx, ty - 2, tx + 14, ty + d - 8});
        },
        Hex(0x9AA0A8), 0.6);
    Fill(
        cr,
        [=](cairo_t* c) {
          Polygon(c, {tx + 1, ty + d - 9, tx + 1, ty, tx + 5, ty + 4, tx + 5, ty + d - 9});
        },
        Paint::Glass, 0.9);
  }
  TownArt::Chimney(cr, x + w - 14, y - h - 18, 7, 20, Paint::Brick);
  const double top = y + d - h;
  RollUpDoor(cr, x + 8, top + 3, 34, h - 3);
  WindowRow(cr, x + 50, top + 5, 10, 8, 5, 2.5);
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, top + 1, w, 1.6); }, Paint::Brass);
  Emblem(cr, x + 84, top + 16, 3.5);
  for (int i = 0; i < 4; ++i) Van(p, x + 46 + i * 16, y + d + 4, false);
}

// Recycle: skips of bricks, timber and scrap, a heap of rubble and a small
// digger loading it.
void DrawRecycle(Picture& p) {
  cairo_t* cr = p.Cr();
  Gravel(p, 562, 294, 114, 62, Hex(0xBDB3A2));
  for (double x = 564; x <= 674; x += 10)
    Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x - 0.6, 292, 1.2, 5); }, Hex(0x7A7F86));
  Stroke(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 564, 293);
        cairo_line_to(c, 674, 293);
        cairo_line_to(c, 674, 352);
      },
      Hex(0x9AA0A8), 0.8, 0.9);
  Skip(p, 570, 312, 30, 16, Hex(0x3E7A4A), Paint::Brick);
  Skip(p, 606, 312, 30, 16, Hex(0x2F6EA8), Hex(0xC8A26A));
  Skip(p, 642, 312, 28, 16, Hex(0xE8B83A), Hex(0x9AA4AE));
  // The rubble heap and the digger.
  Shade(
      cr, [](cairo_t* c) { Ellipse(c, 596, 344, 16, 7); }, Hex(0xA89C8A), 0.8, 0.2, 0.15);
  Rng rng(171);
  for (int i = 0; i < 14; ++i) {
    double bx = rng.Range(584, 606), by = rng.Range(338, 347);
    Shade(
        cr, [=](cairo_t* c) { RoundedRect(c, bx, by, 3, 2, 0.5); }, Paint::Brick.Lighter(rng.Range(0, 0.3)), 0.3);
  }
  const double dx = 624, dy = 336;
  BlockShadow(p, dx, dy, 18, 10, 10, 0.3);
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, dx - 1, dy + 6, 20, 5, 2); }, Hex(0x3A3A3A), 0.6);
  Block(cr, dx + 2, dy, 14, 9, 8, Hex(0xF2C23C), Hex(0xF6D46A));
  TownArt::Window(cr, dx + 9, dy + 2, 5, 4);
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, dx + 3, dy - 4);
        cairo_line_to(c, dx - 8, dy - 9);
        cairo_line_to(c, dx - 14, dy + 2);
      },
      Hex(0xD9A520), 2.2);
  Shade(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {dx - 18, dy + 1, dx - 11, dy + 1, dx - 12, dy + 6, dx - 17, dy + 5});
      },
      Hex(0x6A6A6E), 0.6);
}

// Gift 0: a fountain of two tiers on the forecourt, a ring of flowers.
void DrawFountain(Picture& p) {
  cairo_t* cr = p.Cr();
  const double cx = 274, cy = 306;
  TownArt::BlobShadow(p, cx + 5, cy + 4, 40, 24, 0.25);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 41, 25); }, Hex(0x7A5638), 0.8, 0.1, 0.1);
  TownArt::DrawFlowers(cr, cx - 38, cy - 20, 76, 40, 70, 181, 1.3);
  // The basin: a stone rim around the water.
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy - 2, 32, 18); }, Paint::Stone, 1.0, 0.2, 0.1);
  cairo_new_path(cr);
  Ellipse(cr, cx, cy - 3, 27.5, 14.5);
  cairo_pattern_t* water = cairo_pattern_create_linear(cx - 28, cy - 16, cx + 28, cy + 12);
  cairo_pattern_add_color_stop_rgb(water, 0, 0.50, 0.86, 0.94);
  cairo_pattern_add_color_stop_rgb(water, 1, 0.14, 0.56, 0.78);
  cairo_set_source(cr, water);
  cairo_fill(cr);
  cairo_pattern_destroy(water);
  for (int k = 0; k < 5; ++k) {
    double rx = 8 + k * 4.2;
    Stroke(
        cr, [=](cairo_t* c) { Ellipse(c, cx, cy - 3, rx, rx * 0.52); }, Hex(0xE6FAFF), 0.6, 0.45 - k * 0.07);
  }
  // The column and the upper bowl, the jet falling back in a veil.
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, cx - 3, cy - 24, 6, 22, 2); }, Paint::Stone, 0.8, 0.3, 0.1);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy - 24, 13, 5); }, Paint::Stone, 0.9, 0.2, 0.1);
  Fill(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy - 24.5, 10.5, 3.4); }, Hex(0x5FB8D8));
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 10, cy - 24);
  cairo_curve_to(cr, cx - 14, cy - 18, cx - 16, cy - 10, cx - 17, cy - 5);
  cairo_line_to(cr, cx + 17, cy - 5);
  cairo_curve_to(cr, cx + 16, cy - 10, cx + 14, cy - 18, cx + 10, cy - 24);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xDFF6FF), 0.35);
  cairo_fill(cr);
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx, cy - 26);
        cairo_curve_to(c, cx - 1, cy - 38, cx + 1, cy - 42, cx, cy - 44);
      },
      Hex(0xEAF8FF), 2.4, 0.9);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy - 44, 2.6, 2); }, Hex(0xF4FCFF), 0.4, 0.3, 0.1);
  for (int i = 0; i < 8; ++i) {
    double a = Pi + i * Pi / 7;
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, cx, cy - 43);
          cairo_curve_to(c, cx + std::cos(a) * 6, cy - 46, cx + std::cos(a) * 10, cy - 38, cx + std::cos(a) * 11,
                         cy - 27);
        },
        Hex(0xE6FAFF), 0.7, 0.7);
  }
}

// Gift 1: the town square, paved from the street's end, a monument of the
// company's golden house on a plinth, benches, lamps and trees in tubs.
void DrawSquare(Picture& p) {
  cairo_t* cr = p.Cr();
  Flagstones(cr, 48, 334, 220, 132, Hex(0xDCCFB4), 10);
  // A ring of darker stones round the monument.
  const double cx = 150, cy = 372;
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 40, 24); }, Hex(0xC8B898), 0.8, 0.1, 0.05);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 30, 17); }, Hex(0x7A5638), 0.7, 0.1, 0.1);
  TownArt::DrawFlowers(cr, cx - 28, cy - 14, 56, 28, 60, 191, 1.3);
  // The monument: a plinth, the golden house on it.
  BlockShadow(p, cx - 8, cy - 6, 16, 12, 22, 0.3);
  Block(cr, cx - 8, cy - 6, 16, 12, 14, Paint::Stone, Paint::Stone.Lighter(0.1));
  const Colour gold = Hex(0xE8B83A);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, cx - 5.5, cy - 20 - 7, 11, 8); }, gold, 0.7, 0.4, 0.15);
  Shade(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {cx - 7.5, cy - 26.5, cx, cy - 34, cx + 7.5, cy - 26.5});
      },
      gold.Darker(0.1), 0.7, 0.4, 0.15);
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, cx - 1.3, cy - 23.5, 2.6, 4.5); }, gold.Darker(0.35));
  // Benches facing the monument, lamps at the corners, trees in tubs.
  TownArt::Bench(cr, cx - 50, cy + 2);
  TownArt::Bench(cr, cx + 41, cy + 2);
  for (double lx : {60.0, 240.0}) TownArt::Lamp(cr, lx, 346);
  for (double lx : {60.0, 240.0}) TownArt::Lamp(cr, lx, 404);
  Trees(p, {Plant(TREE_Round, 90, 350, 24, 192), Plant(TREE_Round, 212, 350, 24, 193),
            Plant(TREE_Birch, 74, 408, 24, 194), Plant(TREE_Round, 226, 410, 24, 195)});
}

}  // namespace CompanyArt
