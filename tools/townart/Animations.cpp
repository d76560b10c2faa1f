// What moves on the buildings, laid over their pictures by the map, and
// what the special actions show. Each overlay has the size of its kind's
// picture and draws only the moving part, at the place the kind's drawing
// (Civic.cpp, Decorations.cpp, Specials.cpp) gives it, so the map draws it
// at the picture's own corner:
//  - images/buildings/Office/Animation/FlagSmall/01..15 (12 x 18) and
//    FlagBig/01..15 (14 x 22): a flag on its mast, one waving loop; the
//    office flies three of them on its roof, five frames apart;
//  - images/buildings/Shop/Animation/Clock/00..11: the hands of the clock
//    under the shop's sign going round;
//  - images/buildings/Dealership/Animation/Car/00..39: a car turning on
//    its turntable; Flags/00..09: the bunting from the showroom to the
//    pylon sign, swinging;
//  - images/buildings/Park/Animation/00..04: two butterflies over the
//    flower bed; ChineseGarden/Animation/00..07: koi circling in the pond;
//  - the special actions: Shop/Animation/SpecialAction/50 (a half-price
//    banner) and LettersGlow (a glow over its letters, pulsed by the map);
//    Cinema/Animation/SpecialAction/00..02 (searchlights and flash bulbs at
//    a premiere); Stadium/Animation/SpecialAction/01, 02 (the crowd waving
//    and the floodlights blazing during a match);
//  - images/buildings/IconIncomePlus: 72 x 24, the bonus badge of a house
//    in its three steps side by side: bronze, silver, gold.
#include <cmath>
#include <cstdio>

#include "townart/BuildingShapes.h"
#include "townart/Pictures.h"

namespace TownArt {

namespace {

const Colour Brass = Hex(0xC99A3C), CompanyBlue = Hex(0x2F5E8A), White = Hex(0xFFFFFF), Ink = Hex(0x3B2A1A);

// A picture of the kind's size, its footprint where the kind's drawing has it.
struct Overlay {
  explicit Overlay(const char* kind)
      : Shape(*FindBuildingShape(kind)), P(Shape.PictureWidth(), Shape.PictureHeight()), X(SidePad), Y(Shape.Rise) {}
  const BuildingShape& Shape;
  Picture P;
  double X, Y;
};

void Glow(cairo_t* cr, double x, double y, double r, const Colour& c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.R, c.G, c.B, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.R, c.G, c.B, 0);
  cairo_new_path(cr);
  Ellipse(cr, x, y, r, r);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Text(cairo_t* cr, const char* text, double cx, double cy, double size, const Colour& colour) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  SetColour(cr, colour);
  cairo_show_text(cr, text);
  cairo_new_path(cr);
}

// ---- the office's flags

Tools::Image OfficeFlag(bool big, int frame) {
  const int width = big ? 14 : 12, height = big ? 22 : 18;
  const double flagW = big ? 11 : 9, flagH = big ? 7 : 6;
  Picture picture(width, height);
  cairo_t* cr = picture.Cr();
  const double phase = 2 * Pi * frame / 15.0, mast = 1.5, top = 1.5;
  // The cloth: a wave running out from the mast, hanging a little at the fly.
  auto wave = [=](double u) { return 1.1 * std::sin(phase - u * 4.2) * u; };
  ShapePath cloth = [=](cairo_t* c) {
    cairo_move_to(c, mast + 0.6, top + 0.5);
    for (int i = 1; i <= 8; ++i) {
      double u = i / 8.0;
      cairo_line_to(c, mast + 0.6 + flagW * u, top + 0.5 + wave(u) + u * 0.8);
    }
    for (int i = 8; i >= 0; --i) {
      double u = i / 8.0;
      cairo_line_to(c, mast + 0.6 + flagW * u, top + 0.5 + flagH + wave(u) + u * 0.8);
    }
    cairo_close_path(c);
  };
  Shade(cr, cloth, CompanyBlue, 0.6, 0.2, 0.1);
  // A brass band across it and the emblem's dot.
  cairo_save(cr);
  cairo_new_path(cr);
  cloth(cr);
  cairo_clip(cr);
  Fill(
      cr,
      [=](cairo_t* c) {
        for (int i = 0; i <= 8; ++i) {
          double u = i / 8.0;
          double y = top + 0.5 + flagH * 0.45 + wave(u) + u * 0.8;
          if (i == 0)
            cairo_move_to(c, mast + 0.6, y);
          else
            cairo_line_to(c, mast + 0.6 + flagW * u, y);
        }
        for (int i = 8; i >= 0; --i) {
          double u = i / 8.0;
          cairo_line_to(c, mast + 0.6 + flagW * u, top + 0.5 + flagH * 0.65 + wave(u) + u * 0.8);
        }
        cairo_close_path(c);
      },
      Brass);
  cairo_restore(cr);
  // The mast, lit on its left, with a gilt knob.
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, mast, top);
        cairo_line_to(c, mast, height - 0.5);
      },
      Hex(0x8A8F96), 1.2);
  Fill(
      cr, [=](cairo_t* c) { Ellipse(c, mast, top - 0.2, 1.2, 1.2); }, Brass.Lighter(0.2));
  return picture.ToImage();
}

// ---- the shop's clock

Tools::Image ShopClock(int frame) {
  Overlay o("Shop");
  cairo_t* cr = o.P.Cr();
  // Where DrawShop hangs its clock: under the sign board.
  const double hx = o.X + 6, top = o.Y + 14 + 34 - 26, cx = hx + 34, cy = top + 1;
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 4, 4); }, Hex(0xFFFFFF), 0.9, 0.05, 0.15);
  // The long hand goes round once a loop, the short one a twelfth.
  const double minute = 2 * Pi * frame / 12.0, hour = 2 * Pi * (3 + frame / 12.0) / 12.0;
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx, cy);
        cairo_line_to(c, cx + 2.9 * std::sin(minute), cy - 2.9 * std::cos(minute));
      },
      Ink, 0.7);
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx, cy);
        cairo_line_to(c, cx + 2.0 * std::sin(hour), cy - 2.0 * std::cos(hour));
      },
      Ink, 0.9);
  return o.P.ToImage();
}

// ---- the dealership

// A car seen from above, turned by the angle (0 = facing right).
void TopViewCar(cairo_t* cr, double cx, double cy, double angle, const Colour& paint) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  Shade(
      cr, [](cairo_t* c) { RoundedRect(c, -10, -5, 20, 10, 3); }, paint, 0.8, 0.25, 0.12);
  Fill(
      cr, [](cairo_t* c) { RoundedRect(c, -4, -4, 9, 8, 2); }, paint.Lighter(0.15));
  Fill(
      cr,
      [](cairo_t* c) {
        RoundedRect(c, 3.5, -3.8, 3, 7.6, 1);   // the windscreen
        RoundedRect(c, -6.5, -3.6, 2.2, 7.2, 1);  // the rear window
      },
      Hex(0x2A4058), 0.9);
  Fill(
      cr,
      [](cairo_t* c) {
        cairo_rectangle(c, 9, -4, 1, 2);
        cairo_rectangle(c, 9, 2, 1, 2);
      },
      Hex(0xFFF6C8));
  cairo_restore(cr);
}

Tools::Image DealershipCar(int frame) {
  Overlay o("Dealership");
  cairo_t* cr = o.P.Cr();
  const double cx = o.X + 137, cy = o.Y + 97;
  GroundShadow(
      o.P, [=](cairo_t* c) { Ellipse(c, cx, cy, 14, 9); }, 1.5, 1.5, 2, 0.3);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 14, 9); }, Hex(0xC8CCD2), 0.8, 0.2, 0.15);
  Stroke(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 11, 7); }, Hex(0xF2C23C), 0.8, 0.8);
  const double angle = 2 * Pi * frame / 40.0;
  // Squashed in depth like the ground it stands on.
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 2);
  cairo_scale(cr, 1, 0.8);
  TopViewCar(cr, 0, 0, angle, Hex(0xD9482B));
  cairo_restore(cr);
  return o.P.ToImage();
}

Tools::Image DealershipFlags(int frame) {
  Overlay o("Dealership");
  cairo_t* cr = o.P.Cr();
  // The line DrawDealership strings from the showroom's corner to the pylon.
  const double hx = o.X + 8, hw = 92, top = o.Y + 12 + 40 - 26, toX = o.X + 140;
  const Colour pennants[] = {Hex(0x3F86C9), Hex(0xE8E8E8), Hex(0x2E2E30), Hex(0xD9482B), Hex(0x6FBF4A),
                             Hex(0xF2C23C)};
  const double phase = 2 * Pi * frame / 10.0;
  Stroke(
      cr,
      [=](cairo_t* c) {
        for (int i = 0; i <= 20; ++i) {
          double t = i / 20.0, x = hx + hw + (toX - hx - hw) * t, y = top + 2 + std::sin(t * Pi) * 6 + 10 * t;
          if (i == 0)
            cairo_move_to(c, x, y);
          else
            cairo_line_to(c, x, y);
        }
      },
      Hex(0x5A5A5A), 0.5, 0.8);
  for (int i = 0; i <= 10; ++i) {
    double t = i / 10.0, bx = hx + hw + (toX - hx - hw) * t, by = top + 2 + std::sin(t * Pi) * 6 + 10 * t;
    // Each pennant swings on the line, the wave running along it.
    double swing = 1.4 * std::sin(phase + i * 0.8);
    Fill(
        cr, [=](cairo_t* c) { Polygon(c, {bx - 1.6, by, bx + 1.6, by, bx + swing, by + 3.6}); }, pennants[i % 6]);
  }
  return o.P.ToImage();
}

// ---- the parks

void Butterfly(cairo_t* cr, double x, double y, double open, const Colour& wings) {
  for (int side : {-1, 1})
    Fill(
        cr, [=](cairo_t* c) { Ellipse(c, x + side * 1.3 * open, y, 1.4 * open + 0.3, 1.6); }, wings, 0.95);
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x - 0.3, y - 1.2, 0.6, 2.4); }, Hex(0x3A2A1A));
}

Tools::Image ParkAnimation(int frame) {
  Overlay o("Park");
  cairo_t* cr = o.P.Cr();
  // Over the flower bed DrawPark lays at (X + 46, Y + 50), 22 x 12.
  const double cx = o.X + 57, cy = o.Y + 50, t = 2 * Pi * frame / 5.0;
  Butterfly(cr, cx - 6 + 4 * std::cos(t), cy - 7 + 2 * std::sin(2 * t), frame % 2 ? 0.4 : 1, Hex(0xF2C23C));
  Butterfly(cr, cx + 5 + 3 * std::cos(t + 2), cy - 3 + 2 * std::sin(t + 1), frame % 2 ? 1 : 0.4, White);
  return o.P.ToImage();
}

void Koi(cairo_t* cr, double x, double y, double heading, const Colour& body, const Colour& patch) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, heading);
  Fill(
      cr, [](cairo_t* c) { Polygon(c, {-4.5, 0, -6.5, -1.6, -6.5, 1.6}); }, body, 0.9);
  Fill(
      cr, [](cairo_t* c) { Ellipse(c, 0, 0, 4.2, 1.5); }, body);
  Fill(
      cr, [](cairo_t* c) { Ellipse(c, 1, -0.2, 1.5, 0.9); }, patch);
  cairo_restore(cr);
}

Tools::Image ChineseGardenAnimation(int frame) {
  Overlay o("ChineseGarden");
  cairo_t* cr = o.P.Cr();
  // In the near half of the pond DrawChineseGarden lays at (X + 62, Y + 86),
  // 44 x 20, below its bridge.
  const double cx = o.X + 62, cy = o.Y + 92, t = 2 * Pi * frame / 8.0;
  for (int fish = 0; fish < 2; ++fish) {
    double a = t + fish * Pi;
    double x = cx + 24 * std::cos(a), y = cy + 6 * std::sin(a);
    // Swimming round: heading along the circle.
    double heading = std::atan2(6 * std::cos(a), -24 * std::sin(a));
    Koi(cr, x, y, heading, fish ? Hex(0xF4F1EA) : Hex(0xE8762E), fish ? Hex(0xD9482B) : Hex(0xF4F1EA));
  }
  // A ring spreading where one of them broke the surface.
  const double ring = 1 + 1.2 * (frame % 4);
  Stroke(
      cr, [=](cairo_t* c) { Ellipse(c, cx - 8, cy + 4, ring * 1.8, ring * 0.7); }, White, 0.6,
      0.6 * (1 - (frame % 4) / 4.0));
  return o.P.ToImage();
}

// ---- the special actions

Tools::Image ShopSaleBanner() {
  Overlay o("Shop");
  cairo_t* cr = o.P.Cr();
  const double hx = o.X + 6, top = o.Y + 14 + 34 - 26;
  // Over the shop front, between the awnings and the windows.
  const double bx = hx + 10, by = top + 9, bw = 48, bh = 11;
  GroundShadow(
      o.P, [=](cairo_t* c) { RoundedRect(c, bx, by, bw, bh, 2); }, 1, 1.5, 1, 0.35);
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, bx, by, bw, bh, 2); }, Hex(0xD9482B), 1.0, 0.2, 0.1);
  Stroke(
      cr, [=](cairo_t* c) { RoundedRect(c, bx + 1.5, by + 1.5, bw - 3, bh - 3, 1.5); }, Hex(0xFFE08A), 0.6, 0.9);
  Text(cr, "-50%", bx + bw / 2, by + bh / 2, 8, White);
  return o.P.ToImage();
}

Tools::Image ShopLettersGlow() {
  Overlay o("Shop");
  cairo_t* cr = o.P.Cr();
  const double hx = o.X + 6, top = o.Y + 14 + 34 - 26;
  const double cx = hx + 34, cy = top + 14.5;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 2.6, 1);
  Glow(cr, 0, 0, 11, Hex(0xFFE98A), 0.75);
  cairo_restore(cr);
  Text(cr, "-50%", cx, cy, 8, Hex(0xFFF8D0));
  return o.P.ToImage();
}

Tools::Image CinemaPremiere(int frame) {
  Overlay o("Cinema");
  cairo_t* cr = o.P.Cr();
  const double hx = o.X + 10, hy = o.Y + 14, hw = 140, hd = 60, hh = 36;
  const double roof = hy - hh, front = hy + hd - hh;
  // Two searchlights on the roof's front corners, their beams crossing.
  for (int light = 0; light < 2; ++light) {
    const double lx = light ? hx + hw - 12 : hx + 12, ly = roof + 10;
    const double angle = -Pi / 2 + (light ? -1 : 1) * (0.25 + 0.22 * frame);
    const double length = 70, spread = 0.09;
    cairo_pattern_t* p = cairo_pattern_create_linear(lx, ly, lx + length * std::cos(angle), ly + length * std::sin(angle));
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.98, 0.85, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.98, 0.85, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, lx, ly);
    cairo_line_to(cr, lx + length * std::cos(angle - spread), ly + length * std::sin(angle - spread));
    cairo_line_to(cr, lx + length * std::cos(angle + spread), ly + length * std::sin(angle + spread));
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Shade(
        cr, [=](cairo_t* c) { Ellipse(c, lx, ly, 3, 2); }, Hex(0x5A6068), 0.6);
  }
  // Flash bulbs popping along the red carpet in front of the doors.
  Rng rng(uint64_t(frame) * 977 + 5);
  const double carpetX = hx + hw / 2;
  for (int i = 0; i < 4; ++i) {
    const double x = carpetX + rng.Range(-26, 26), y = front + rng.Range(30, 62);
    Glow(cr, x, y, 5, White, 0.9);
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x - 3, y);
          cairo_line_to(c, x + 3, y);
          cairo_move_to(c, x, y - 3);
          cairo_line_to(c, x, y + 3);
        },
        White, 0.6);
  }
  return o.P.ToImage();
}

Tools::Image StadiumMatch(int frame) {
  Overlay o("Stadium");
  cairo_t* cr = o.P.Cr();
  const double cx = o.X + 100, cy = o.Y + 80 - 16, rx = 92, ry = 68;
  // The crowd: scarves and flags in the tiers around the pitch, a wave of
  // them up one frame and the other.
  Rng rng(uint64_t(frame) * 31 + 7);
  const Colour colours[] = {Hex(0xD9482B), Hex(0xF4F1EA), Hex(0x3F86C9), Hex(0xF2C23C)};
  for (int i = 0; i < 260; ++i) {
    const double a = rng.Range(0, 2 * Pi), r = rng.Range(0.80, 0.97);
    const double x = cx + rx * r * std::cos(a), y = cy + ry * r * std::sin(a);
    // Not on the pitch.
    if (std::abs(x - cx) < 58 && std::abs(y - cy) < 38) continue;
    Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x - 0.8, y - 1.2, 1.6, 1.6); }, colours[rng.Below(4)], 0.9);
  }
  // The floodlights blazing.
  for (double fx : {o.X + 14.0, o.X + 186.0})
    for (double fy : {o.Y + 24.0, o.Y + 150.0}) Glow(cr, fx, fy - 44, frame ? 11 : 9, Hex(0xFFF6C8), 0.8);
  return o.P.ToImage();
}

// ---- the bonus badge

Tools::Image BonusBadge() {
  Picture picture(72, 24);
  cairo_t* cr = picture.Cr();
  const Colour metals[3] = {Hex(0xC07A3A), Hex(0xB8C0C8), Hex(0xF2C23C)};
  for (int step = 0; step < 3; ++step) {
    const double cx = 12 + step * 24, cy = 11.5;
    GroundShadow(
        picture, [=](cairo_t* c) { Ellipse(c, cx, cy, 10, 10); }, 1, 1.5, 1, 0.35);
    Shade(
        cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 10, 10); }, metals[step], 1.0, 0.3, 0.15);
    Stroke(
        cr, [=](cairo_t* c) { Ellipse(c, cx, cy, 7.5, 7.5); }, metals[step].Lighter(0.35), 0.8, 0.9);
    // One leaf more for each step.
    for (int leaf = 0; leaf <= step; ++leaf) {
      const double lx = cx - step * 2.2 + leaf * 4.4;
      Fill(
          cr, [=](cairo_t* c) { Polygon(c, {lx, cy - 6, lx + 1.6, cy - 3.6, lx - 1.6, cy - 3.6}); },
          Hex(0x4E9A36));
    }
    Text(cr, "+$", cx, cy + 2, 8, Ink);
  }
  return picture.ToImage();
}

}  // namespace

void AddAnimationPictures(Recipes& out) {
  char name[96];
  for (int big = 0; big < 2; ++big)
    for (int frame = 1; frame <= 15; ++frame) {
      std::snprintf(name, sizeof name, "images/buildings/Office/Animation/%s/%02i", big ? "FlagBig" : "FlagSmall",
                    frame);
      out.push_back({name, [big, frame] { return OfficeFlag(big != 0, frame - 1); }});
    }
  for (int frame = 0; frame < 12; ++frame) {
    std::snprintf(name, sizeof name, "images/buildings/Shop/Animation/Clock/%02i", frame);
    out.push_back({name, [frame] { return ShopClock(frame); }});
  }
  for (int frame = 0; frame < 40; ++frame) {
    std::snprintf(name, sizeof name, "images/buildings/Dealership/Animation/Car/%02i", frame);
    out.push_back({name, [frame] { return DealershipCar(frame); }});
  }
  for (int frame = 0; frame < 10; ++frame) {
    std::snprintf(name, sizeof name, "images/buildings/Dealership/Animation/Flags/%02i", frame);
    out.push_back({name, [frame] { return DealershipFlags(frame); }});
  }
  for (int frame = 0; frame < 5; ++frame) {
    std::snprintf(name, sizeof name, "images/buildings/Park/Animation/%02i", frame);
    out.push_back({name, [frame] { return ParkAnimation(frame); }});
  }
  for (int frame = 0; frame < 8; ++frame) {
    std::snprintf(name, sizeof name, "images/buildings/ChineseGarden/Animation/%02i", frame);
    out.push_back({name, [frame] { return ChineseGardenAnimation(frame); }});
  }
  out.push_back({"images/buildings/Shop/Animation/SpecialAction/50", ShopSaleBanner});
  out.push_back({"images/buildings/Shop/Animation/SpecialAction/LettersGlow", ShopLettersGlow});
  for (int frame = 0; frame < 3; ++frame) {
    std::snprintf(name, sizeof name, "images/buildings/Cinema/Animation/SpecialAction/%02i", frame);
    out.push_back({name, [frame] { return CinemaPremiere(frame); }});
  }
  for (int frame = 1; frame <= 2; ++frame) {
    std::snprintf(name, sizeof name, "images/buildings/Stadium/Animation/SpecialAction/%02i", frame);
    out.push_back({name, [frame] { return StadiumMatch(frame - 1); }});
  }
  out.push_back({"images/buildings/IconIncomePlus", BonusBadge});
}

}  // namespace TownArt
