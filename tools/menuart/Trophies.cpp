// The trophy buttons on the career map's shelf: ten statuettes on wooden
// plinths, 64 x 64 each, the plinth's foot at y 58. "_normal" is a trophy
// held, "_disabled" one not yet won (the same statuette in grey, as a
// promise), "_over" the warm halo the screen lays behind a held trophy (or
// over one not held) while the mouse is on it.
//   Rank1..Rank4   badges of bronze, silver, gold and gold with blue enamel,
//                  with one to four stars
//   BestHouse      a golden house          OneMillion  a stack of gold coins
//   BigPopulation  three little figures    Appearance  a silver flower
//   BestAppearance a golden flower in a wreath
//   CareerFinished the big cup
#include <cmath>

#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"

namespace MenuArt {

namespace {

const Colour Gold = Hex(0xF2C94C), Silver = Hex(0xC9CED6), Bronze = Hex(0xCD8A4E), Enamel = Hex(0x2F6FB0);

// Metal: a fill lit from the top left with a bright glint and a dark rim.
void Metal(cairo_t* cr, const ShapePath& path, const Colour& metal) {
  double x1, y1, x2, y2;
  cairo_new_path(cr);
  path(cr);
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_pattern_t* p = cairo_pattern_create_linear(x1, y1, x2, y2);
  Colour a = metal.Lighter(0.55), b = metal, c = metal.Darker(0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, a.R, a.G, a.B);
  cairo_pattern_add_color_stop_rgb(p, 0.45, b.R, b.G, b.B);
  cairo_pattern_add_color_stop_rgb(p, 1, c.R, c.G, c.B);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, TownArt::OutlineOf(metal));
  cairo_set_line_width(cr, 1.1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Star(cairo_t* c, double x, double y, double r) {
  for (int i = 0; i < 10; ++i) {
    double a = -Pi / 2 + i * Pi / 5, q = i % 2 ? r * 0.42 : r;
    (i ? cairo_line_to : cairo_move_to)(c, x + q * std::cos(a), y + q * std::sin(a));
  }
  cairo_close_path(c);
}

void Plinth(Picture& picture) {
  cairo_t* cr = picture.Cr();
  TownArt::BlobShadow(picture, 35, 58, 20, 3.5, 0.45);
  TownArt::Shade(
      cr, [](cairo_t* c) { RoundedRect(c, 17, 50, 30, 8, 2); }, Hex(0x6E4522), 1.0, 0.2, 0.15);
  TownArt::Shade(
      cr, [](cairo_t* c) { RoundedRect(c, 20, 46, 24, 5, 1.5); }, Hex(0x8A5A2B), 1.0, 0.25, 0.1);
  TownArt::Fill(
      cr, [](cairo_t* c) { cairo_rectangle(c, 26, 52, 12, 3); }, Palette::Brass, 0.9);
}

void RankBadge(Picture& picture, int rank) {
  cairo_t* cr = picture.Cr();
  const Colour metals[] = {Bronze, Silver, Gold, Gold};
  const Colour metal = metals[rank - 1];
  ShapePath shield = [](cairo_t* c) {
    cairo_move_to(c, 32, 8);
    cairo_curve_to(c, 38, 11, 44, 12, 48, 12);
    cairo_curve_to(c, 48, 30, 44, 40, 32, 47);
    cairo_curve_to(c, 20, 40, 16, 30, 16, 12);
    cairo_curve_to(c, 20, 12, 26, 11, 32, 8);
    cairo_close_path(c);
  };
  InterfaceArt::SoftShadow(picture, shield, 1.5, 2, 2, 0.4);
  Metal(cr, shield, metal);
  ShapePath field = [](cairo_t* c) {
    cairo_move_to(c, 32, 12.5);
    cairo_curve_to(c, 37, 15, 41, 15.5, 44, 15.5);
    cairo_curve_to(c, 44, 29, 41, 37, 32, 42.5);
    cairo_curve_to(c, 23, 37, 20, 29, 20, 15.5);
    cairo_curve_to(c, 23, 15.5, 27, 15, 32, 12.5);
    cairo_close_path(c);
  };
  TownArt::Shade(cr, field, rank == 4 ? Enamel : metal.Darker(0.12), 0.8, 0.2, 0.15);
  // One to four stars.
  const double rows[4][4][2] = {{{32, 27}},
                                {{27, 27}, {37, 27}},
                                {{32, 21}, {27, 31}, {37, 31}},
                                {{27, 22}, {37, 22}, {27, 32}, {37, 32}}};
  const double r = rank == 1 ? 7 : rank == 2 ? 5.2 : 4.6;
  for (int i = 0; i < rank; ++i) {
    double sx = rows[rank - 1][i][0], sy = rows[rank - 1][i][1];
    Metal(cr, [=](cairo_t* c) { Star(c, sx, sy, r); }, rank == 4 ? Gold : metal.Lighter(0.2));
  }
}

void GoldenHouse(Picture& picture) {
  cairo_t* cr = picture.Cr();
  ShapePath house = [](cairo_t* c) {
    TownArt::Polygon(c, {18, 26, 32, 12, 46, 26, 43, 26, 43, 46, 21, 46, 21, 26});
  };
  InterfaceArt::SoftShadow(picture, house, 1.5, 2, 2, 0.4);
  Metal(cr, house, Gold);
  Metal(cr, [](cairo_t* c) { TownArt::Polygon(c, {15, 27, 32, 10, 49, 27, 46, 29, 32, 15, 18, 29}); }, Gold.Darker(0.1));
  TownArt::Shade(
      cr, [](cairo_t* c) { RoundedRect(c, 29, 35, 7, 11, 1); }, Hex(0x8A5A2B), 0.8);
  TownArt::Shade(
      cr, [](cairo_t* c) { cairo_rectangle(c, 24, 30, 5, 5); }, Hex(0xFFF3B8), 0.7);
  TownArt::Shade(
      cr, [](cairo_t* c) { cairo_rectangle(c, 37, 30, 5, 5); }, Hex(0xFFF3B8), 0.7);
  Metal(cr, [](cairo_t* c) { cairo_rectangle(c, 39, 13, 4, 9); }, Gold.Darker(0.15));
}

void CoinStack(Picture& picture) {
  cairo_t* cr = picture.Cr();
  auto coin = [&](double x, double y) {
    ShapePath edge = [=](cairo_t* c) {
      cairo_move_to(c, x - 10, y);
      cairo_line_to(c, x - 10, y + 4);
      cairo_curve_to(c, x - 10, y + 8, x + 10, y + 8, x + 10, y + 4);
      cairo_line_to(c, x + 10, y);
      cairo_close_path(c);
    };
    Metal(cr, edge, Gold.Darker(0.15));
    Metal(cr, [=](cairo_t* c) { TownArt::Ellipse(c, x, y, 10, 4); }, Gold);
  };
  InterfaceArt::SoftShadow(
      picture, [](cairo_t* c) { cairo_rectangle(c, 16, 20, 34, 26); }, 1.5, 2, 3, 0.3);
  for (int i = 0; i < 4; ++i) coin(25, 40 - i * 5);
  for (int i = 0; i < 2; ++i) coin(40, 40 - i * 5);
  // The top coin of the tall stack stands up, showing its face with a dollar.
  ShapePath face = [](cairo_t* c) { TownArt::Ellipse(c, 37, 20, 10, 10); };
  InterfaceArt::SoftShadow(picture, face, 1, 1.5, 1, 0.35);
  Metal(cr, face, Gold);
  TownArt::Stroke(
      cr, [](cairo_t* c) { TownArt::Ellipse(c, 37, 20, 7.5, 7.5); }, Gold.Darker(0.3), 0.8, 0.8);
  // The dollar sign, drawn as strokes: an S and a bar through it.
  TownArt::Stroke(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 40.2, 16.4);
        cairo_curve_to(c, 39, 14.6, 34, 14.6, 34, 17.6);
        cairo_curve_to(c, 34, 20.4, 40.4, 19.4, 40.4, 22.6);
        cairo_curve_to(c, 40.4, 25.6, 35, 25.6, 33.8, 23.6);
        cairo_move_to(c, 37.1, 13.2);
        cairo_line_to(c, 37.1, 26.8);
      },
      Gold.Darker(0.45), 1.5);
}

void Figures(Picture& picture) {
  cairo_t* cr = picture.Cr();
  const double at[][3] = {{22, 26, 0.85}, {42, 26, 0.85}, {32, 22, 1.0}};
  InterfaceArt::SoftShadow(
      picture, [](cairo_t* c) { RoundedRect(c, 14, 14, 36, 33, 8); }, 1.5, 2, 3, 0.25);
  for (auto& f : at) {
    const double x = f[0], y = f[1], s = f[2];
    Metal(cr, [=](cairo_t* c) {
      cairo_move_to(c, x - 9 * s, y + 20 * s);
      cairo_curve_to(c, x - 9 * s, y + 8 * s, x + 9 * s, y + 8 * s, x + 9 * s, y + 20 * s);
      cairo_close_path(c);
    }, Gold.Darker(0.08));
    Metal(cr, [=](cairo_t* c) { TownArt::Ellipse(c, x, y + 2 * s, 5.5 * s, 5.5 * s); }, Gold);
  }
}

void Flower(Picture& picture, const Colour& metal, bool wreath) {
  cairo_t* cr = picture.Cr();
  if (wreath) {
    // Laurel branches curving up both sides.
    for (double s : {-1.0, 1.0}) {
      TownArt::Stroke(
          cr, [=](cairo_t* c) { cairo_arc(c, 32, 28, 15, s < 0 ? 0.6 * Pi : 0.05 * Pi, s < 0 ? 0.95 * Pi : 0.4 * Pi); },
          Hex(0x4E9A36), 1.4);
      for (int i = 0; i < 5; ++i) {
        double a = (s < 0 ? 0.62 : 0.38) * Pi + s * -0.0 + (s < 0 ? i : -i) * 0.16 * Pi * 1.0;
        double lx = 32 + 15 * std::cos(a), ly = 28 + 15 * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, a + (s < 0 ? 0.6 : -0.6));
        TownArt::Shade(
            cr, [](cairo_t* c) { TownArt::Ellipse(c, 0, 0, 4.5, 2); }, Hex(0x6FBF4A), 0.7, 0.25, 0.1);
        cairo_restore(cr);
      }
    }
  }
  // Stem and a leaf, then eight petals round a heart.
  TownArt::Stroke(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 32, 46);
        cairo_curve_to(c, 31, 40, 33, 34, 32, 28);
      },
      metal.Darker(0.3), 2.2);
  Metal(cr, [](cairo_t* c) { TownArt::Ellipse(c, 37, 39, 5, 2.5); }, metal.Darker(0.05));
  InterfaceArt::SoftShadow(
      picture, [](cairo_t* c) { TownArt::Ellipse(c, 32, 24, 13, 13); }, 1.5, 2, 2, 0.35);
  for (int i = 0; i < 8; ++i) {
    double a = i * Pi / 4;
    cairo_save(cr);
    cairo_translate(cr, 32 + 7 * std::cos(a), 24 + 7 * std::sin(a));
    cairo_rotate(cr, a);
    Metal(cr, [](cairo_t* c) { TownArt::Ellipse(c, 0, 0, 6, 3.6); }, metal);
    cairo_restore(cr);
  }
  Metal(cr, [](cairo_t* c) { TownArt::Ellipse(c, 32, 24, 4.5, 4.5); }, wreath ? Hex(0xD9822B) : metal.Darker(0.15));
}

void Cup(Picture& picture) {
  cairo_t* cr = picture.Cr();
  ShapePath bowl = [](cairo_t* c) {
    cairo_move_to(c, 19, 10);
    cairo_line_to(c, 45, 10);
    cairo_curve_to(c, 45, 26, 40, 32, 32, 33);
    cairo_curve_to(c, 24, 32, 19, 26, 19, 10);
    cairo_close_path(c);
  };
  InterfaceArt::SoftShadow(picture, bowl, 1.5, 2, 2, 0.4);
  // Handles.
  for (double s : {-1.0, 1.0})
    TownArt::Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, 32 + s * 13, 13);
          cairo_curve_to(c, 32 + s * 21, 12, 32 + s * 21, 24, 32 + s * 10, 27);
        },
        Gold.Darker(0.25), 2.6);
  Metal(cr, bowl, Gold);
  Metal(cr, [](cairo_t* c) { RoundedRect(c, 29.5, 32, 5, 8, 1); }, Gold.Darker(0.1));
  Metal(cr, [](cairo_t* c) { RoundedRect(c, 23, 40, 18, 6, 2); }, Gold.Darker(0.05));
  Metal(cr, [](cairo_t* c) { TownArt::Ellipse(c, 32, 10, 13, 2.6); }, Gold.Lighter(0.15));
  Metal(cr, [](cairo_t* c) { Star(c, 32, 20, 5.5); }, Gold.Lighter(0.35));
}

void Statuette(Picture& picture, int kind) {
  Plinth(picture);
  switch (kind) {
    case 0: case 1: case 2: case 3: RankBadge(picture, kind + 1); break;
    case 4: GoldenHouse(picture); break;
    case 5: CoinStack(picture); break;
    case 6: Figures(picture); break;
    case 7: Flower(picture, Silver, false); break;
    case 8: Flower(picture, Gold, true); break;
    default: Cup(picture); break;
  }
}

Tools::Image TrophyNormal(int kind) {
  Picture picture(64, 64);
  Statuette(picture, kind);
  return picture.ToImage();
}

// Not won yet: the statuette's shape in pale grey, a little faded.
Tools::Image TrophyDisabled(int kind) {
  Picture picture(64, 64);
  Statuette(picture, kind);
  Tools::Image image = picture.ToImage();
  WashOut(image, 1.0, 0.3);
  for (Tools::Rgba& p : image.Data()) p.A = uint8_t(p.A * 0.8 + 0.5);
  return image;
}

// The halo: a warm ring of light with a few glints, open in the middle so
// that over a grey trophy it lights the edges and leaves the shape readable.
Tools::Image TrophyOver(int) {
  Picture picture(64, 64);
  cairo_t* cr = picture.Cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(32, 30, 4, 32, 30, 31);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.96, 0.7, 0.25);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 0.9, 0.45, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.4, 0.0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  const double glints[][3] = {{12, 14, 4}, {52, 18, 3}, {50, 46, 3.5}, {14, 44, 2.5}};
  for (auto& g : glints) {
    const double x = g[0], y = g[1], r = g[2];
    TownArt::Fill(
        cr,
        [=](cairo_t* c) {
          TownArt::Polygon(c, {x, y - r * 2, x + r * 0.4, y - r * 0.4, x + r * 2, y, x + r * 0.4, y + r * 0.4, x,
                               y + r * 2, x - r * 0.4, y + r * 0.4, x - r * 2, y, x - r * 0.4, y - r * 0.4});
        },
        Hex(0xFFFCE8), 0.9);
  }
  return picture.ToImage();
}

}  // namespace

void AddTrophyButtonPictures(Recipes& out) {
  const char* names[] = {"Rank1",      "Rank2",         "Rank3",      "Rank4",          "BestHouse",
                         "OneMillion", "BigPopulation", "Appearance", "BestAppearance", "CareerFinished"};
  for (int kind = 0; kind < 10; ++kind) {
    const std::string stem = std::string("images/Interface/Map/") + names[kind];
    out.push_back({stem + "_normal", [kind] { return TrophyNormal(kind); }});
    out.push_back({stem + "_disabled", [kind] { return TrophyDisabled(kind); }});
    out.push_back({stem + "_over", [kind] { return TrophyOver(kind); }});
  }
}

}  // namespace MenuArt
