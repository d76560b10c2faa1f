// What the career map lays over its region: drifting clouds, the flags of
// the career's towns and the frame with its caption board and trophy shelf.
// The screen draws, in order: Background, Background2 (moving slowly to the
// right, a second copy 1024 px to its left), the flags, Borders, then the
// trophy buttons and its own buttons on the shelf.
#include <cmath>

#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"
#include "menuart/RegionMap.h"

namespace MenuArt {

namespace {

// 1024 x 768, transparent but for a few fair-weather clouds and the shadows
// they cast down and to the right; it repeats every 1024 px across.
Tools::Image DrawClouds() {
  Picture picture(1024, 768);
  cairo_t* cr = picture.Cr();
  struct Cloud {
    double X, Y, Size;
    uint64_t Seed;
  };
  const Cloud clouds[] = {{120, 96, 1.0, 1}, {470, 60, 0.8, 2}, {800, 150, 1.2, 3},
                          {330, 300, 0.6, 4}, {700, 620, 0.9, 5}, {990, 330, 0.7, 6}};
  auto puffs = [&](cairo_t* c, const Cloud& k, double dx, double dy) {
    TownArt::Rng rng(k.Seed);
    for (int i = 0; i < 7; ++i) {
      double px = k.X + dx + rng.Range(-46, 46) * k.Size, py = k.Y + dy + rng.Range(-12, 12) * k.Size;
      double r = rng.Range(16, 28) * k.Size;
      TownArt::Ellipse(c, px, py, r, r * 0.8);
    }
  };
  // Shadows first, far below the clouds, then the clouds: wrapped at the edges.
  for (double wrap : {-1024.0, 0.0, 1024.0}) {
    TownArt::ShadowPass(
        picture,
        [&](cairo_t* c) {
          for (const Cloud& k : clouds) puffs(c, k, wrap + 46, 64);
        },
        9, 0.16, Hex(0x1E2A3A));
  }
  for (double wrap : {-1024.0, 0.0, 1024.0}) {
    for (const Cloud& k : clouds) {
      ShapePath shape = [&](cairo_t* c) { puffs(c, k, wrap, 0); };
      cairo_push_group(cr);
      cairo_new_path(cr);
      shape(cr);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, k.Y - 30 * k.Size, 0, k.Y + 30 * k.Size);
      cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
      cairo_pattern_add_color_stop_rgb(p, 0.6, 0.96, 0.97, 1.0);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.83, 0.9);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 0.72);
    }
  }
  return picture.ToImage();
}

// 1024 x 768: a wooden frame round the map, the caption board hanging from
// its top (the caption in (312, 8, 400, 30), the town under the mouse in
// (332, 40, 360, 24)) and the trophy shelf along the bottom, from y 676:
// back button at (14, 698), play at (774, 698), ten trophies between them,
// 52 px apart, centred on x 512, their 64 x 64 pictures at y 690.
Tools::Image DrawBorders() {
  Picture picture(1024, 768);
  cairo_t* cr = picture.Cr();
  const double side = 10, shelf = 676;
  ShapePath frame = [=](cairo_t* c) {
    cairo_rectangle(c, 0, 0, 1024, 768);
    RoundedRect(c, side, side, 1024 - 2 * side, shelf - side, 8);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
  };
  // The frame's shadow falls on the map inside it.
  InterfaceArt::SoftShadow(picture, frame, 3, 4, 4, 0.5);
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  InterfaceArt::FillWith(cr, frame, InterfaceArt::VerticalGradient(0, 768, Palette::WoodLight, Palette::WoodDark));
  cairo_new_path(cr);
  frame(cr);
  cairo_clip(cr);
  WoodGrain(cr, 0, shelf, 1024, 768 - shelf, 971, 0.16);
  WoodGrain(cr, 0, 0, side, shelf, 973, 0.16);
  WoodGrain(cr, 1024 - side, 0, side, shelf, 975, 0.16);
  cairo_restore(cr);
  cairo_new_path(cr);
  RoundedRect(cr, side - 1.5, side - 1.5, 1024 - 2 * side + 3, shelf - side + 3, 9);
  SetColour(cr, Palette::Brass);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // The shelf's lip: a lit edge along its top, a groove under it.
  TownArt::Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, 0, shelf + 3, 1024, 3); }, Palette::WoodLight.Lighter(0.3), 0.6);
  TownArt::Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, 0, shelf + 6, 1024, 2); }, Palette::WoodDark.Darker(0.3), 0.5);
  // The niche the trophies stand in, lit from above.
  ShapePath niche = [](cairo_t* c) { RoundedRect(c, 252, 686, 520, 74, 10); };
  InterfaceArt::FillWith(cr, niche,
                         InterfaceArt::VerticalGradient(686, 760, Palette::WoodDark.Darker(0.35), Palette::Wood.Darker(0.1)));
  InterfaceArt::Bevel(cr, niche, 2.5, 0.0, 0.45);
  cairo_new_path(cr);
  RoundedRect(cr, 251.5, 685.5, 521, 75, 10.5);
  SetColour(cr, Palette::Brass, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The board the trophies stand on.
  TownArt::Fill(
      cr, [](cairo_t* c) { RoundedRect(c, 256, 742, 512, 12, 4); }, Palette::WoodLight, 0.9);
  TownArt::Fill(
      cr, [](cairo_t* c) { cairo_rectangle(c, 258, 742, 508, 2); }, Palette::White, 0.25);
  for (double x : {20.0, 1004.0})
    for (double y : {20.0, 660.0}) Screw(cr, x < 512 ? 5 : 1019, y, 2.6);
  // The caption board hangs from the frame's top.
  DrawPlate(picture, 302, -12, 420, 82);
  CaptionRule(cr, 350, 674, 39);
  for (double x : {314.0, 710.0}) Screw(cr, x, 34, 3.0);
  return picture.ToImage();
}

// 192 x 128: the four kinds of flag across (locked, open, completed,
// expert), normal in the top row and highlighted (under the mouse or
// selected) in the bottom row. Each cell is 48 x 64 with the pole's foot at
// (13, 60).
Tools::Image DrawFlags() {
  Picture picture(192, 128);
  cairo_t* cr = picture.Cr();
  const Colour cloths[] = {Hex(0xA4A8B0), Hex(0xD9482B), Hex(0x4E9A36), Hex(0xF2C94C)};
  for (int row = 0; row < 2; ++row) {
    for (int kind = 0; kind < 4; ++kind) {
      const double fx = kind * 48 + 13, fy = row * 64 + 60, top = fy - 50;
      const bool lit = row == 1;
      Colour cloth = lit ? cloths[kind].Lighter(0.12) : cloths[kind];
      const bool limp = kind == 0;
      ShapePath flag = [=](cairo_t* c) {
        if (limp) {
          cairo_move_to(c, fx + 1, top + 1);
          cairo_curve_to(c, fx + 10, top + 3, fx + 14, top + 2, fx + 18, top + 4);
          cairo_curve_to(c, fx + 16, top + 14, fx + 15, top + 22, fx + 14, top + 28);
          cairo_curve_to(c, fx + 8, top + 25, fx + 4, top + 26, fx + 1, top + 24);
        } else {
          cairo_move_to(c, fx + 1, top + 1);
          cairo_curve_to(c, fx + 10, top - 2, fx + 18, top + 5, fx + 29, top + 2);
          cairo_curve_to(c, fx + 27, top + 8, fx + 27, top + 13, fx + 30, top + 19);
          cairo_curve_to(c, fx + 19, top + 22, fx + 10, top + 15, fx + 1, top + 19);
        }
        cairo_close_path(c);
      };
      ShapePath pole = [=](cairo_t* c) { RoundedRect(c, fx - 1.5, top - 3, 3, fy - top + 2, 1.5); };
      if (lit) {
        // A warm light round cloth and pole, strong enough to find on a busy map.
        for (int pass = 0; pass < 2; ++pass) {
          Glow(picture, flag, Hex(0xFFF2B0), 4, 1.0);
          Glow(picture, pole, Hex(0xFFF2B0), 3, 0.9);
        }
      }
      // The mound at the foot, the pole's and the cloth's shadow on the ground.
      TownArt::BlobShadow(picture, fx + 7, fy - 1, 10, 3.5, 0.4);
      TownArt::Shade(
          cr, [=](cairo_t* c) { TownArt::Ellipse(c, fx, fy - 2, 7, 3.5); }, Hex(0x8A8A80), 0.8, 0.2, 0.1);
      TownArt::Shade(cr, pole, Hex(0xD9C7A0), 0.8, 0.25, 0.2);
      TownArt::Shade(
          cr, [=](cairo_t* c) { TownArt::Ellipse(c, fx, top - 3, 2.6, 2.6); }, Palette::Brass, 0.7, 0.35, 0.1);
      TownArt::Shade(cr, flag, cloth, 1.2, 0.2, 0.15);
      // A fold of light and shade across the cloth.
      cairo_save(cr);
      cairo_new_path(cr);
      flag(cr);
      cairo_clip(cr);
      TownArt::Fill(
          cr, [=](cairo_t* c) { cairo_rectangle(c, fx + 10, top - 4, 6, 30); }, Hex(0x000000), limp ? 0.06 : 0.12);
      cairo_restore(cr);
      // The kind's sign on the cloth: a padlock, a dot, a tick, a star.
      const double sx = fx + (limp ? 9 : 15), sy = top + (limp ? 13 : 10);
      if (kind == 0) {
        TownArt::Stroke(
            cr, [=](cairo_t* c) { cairo_arc(c, sx, sy - 2, 2.6, Pi, 2 * Pi); }, Hex(0x4A4E58), 1.4);
        TownArt::Fill(
            cr, [=](cairo_t* c) { RoundedRect(c, sx - 4, sy - 2, 8, 6.5, 1.2); }, Hex(0x4A4E58));
      } else if (kind == 1) {
        TownArt::Fill(
            cr, [=](cairo_t* c) { TownArt::Ellipse(c, sx, sy, 3.6, 3.6); }, Hex(0xFFFFFF), 0.95);
      } else if (kind == 2) {
        TownArt::Stroke(
            cr,
            [=](cairo_t* c) {
              cairo_move_to(c, sx - 5, sy);
              cairo_line_to(c, sx - 1.5, sy + 3.5);
              cairo_line_to(c, sx + 5, sy - 4);
            },
            Hex(0xFFFFFF), 2.2);
      } else {
        ShapePath star = [=](cairo_t* c) {
          for (int i = 0; i < 10; ++i) {
            double a = -Pi / 2 + i * Pi / 5, r = i % 2 ? 2.4 : 5.6;
            (i ? cairo_line_to : cairo_move_to)(c, sx + r * std::cos(a), sy + r * std::sin(a));
          }
          cairo_close_path(c);
        };
        TownArt::Shade(cr, star, Hex(0xFFFFFF), 0.8);
      }
    }
  }
  return picture.ToImage();
}

}  // namespace

void AddGlobalMapPictures(Recipes& out) {
  const std::string d = "Images/Interface/Map/";
  out.push_back({d + "Background", DrawRegionMap});
  out.push_back({d + "Background2", DrawClouds});
  out.push_back({d + "Borders", DrawBorders});
  out.push_back({d + "Flags", DrawFlags});
}

}  // namespace MenuArt
