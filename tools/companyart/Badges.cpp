/*
 * Draws the company screen's small emblems with cairo, each centred on a point and sized in
 * multiples of r, or of w and h for the tag, so one routine serves any size. Most filled shapes
 * are lambdas that only build a path and are handed to Ui::FillMetal, which takes its three tones
 * from a Ui::Metal or a braced colour list. Flat parts are built with plain cairo calls and filled
 * after SetColour. Each flat part starts a new path first, since cairo keeps the current path
 * between calls. Only RankBadge calls Laurel.
 */
#include "companyart/Badges.h"

#include <cmath>

namespace CompanyArt {

using InterfaceArt::Hex;
using InterfaceArt::Pi;
using InterfaceArt::RoundedRect;
using InterfaceArt::SetColour;
using Ui::Circle;
using Ui::FillMetal;

namespace {

// A laurel branch curving round the lower half of a circle.
void Laurel(cairo_t* cr, double cx, double cy, double r, const Ui::Metal& metal) {
  // There are two mirrored branches, side -1 and 1, with six leaves each.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 6; ++i) {
      // Pi/2 points straight down when y grows downwards. The leaves step 0.32 rad outward from
      // 0.35 rad, so each branch runs from 0.35 to 1.95 rad away from the bottom.
      double a = Pi / 2 + side * (0.35 + i * 0.32);
      double lx = cx + std::cos(a) * r, ly = cy + std::sin(a) * r;
      cairo_save(cr);
      cairo_translate(cr, lx, ly);
      // Each leaf is tilted three quarters of a right angle from its radius, toward its own side.
      cairo_rotate(cr, a + side * Pi / 2 * 0.75);
      FillMetal(
          cr,
          [&](cairo_t* c) {
            cairo_save(c);
            // A unit circle scaled into an ellipse r*0.2 by r*0.09 forms the leaf. cairo fixes
            // path points as they are added, so the ellipse survives the restore, while the
            // unscaled matrix is back for whatever FillMetal does next.
            cairo_scale(c, r * 0.2, r * 0.09);
            Circle(c, 0, 0, 1);
            cairo_restore(c);
          },
          metal, 0.6);
      cairo_restore(cr);
    }
  }
}

}  // namespace

void RankBadge(cairo_t* cr, double cx, double cy, double r, int rank) {
  static const Ui::Metal* metals[6] = {&Ui::Wood, &Ui::Bronze, &Ui::Bronze, &Ui::Silver, &Ui::Gold, &Ui::Gold};
  // rank indexes this six-entry table, so it must lie in 0..5: wood, bronze, bronze, silver, gold,
  // gold.
  const Ui::Metal& metal = *metals[rank];
  // Ribbon tails behind the medal from rank 2 on.
  if (rank >= 2) {
    // Ranks 4 and 5 get red ribbons and ranks 2 and 3 get blue ones. The right tail is drawn 15%
    // darker.
    const InterfaceArt::Colour ribbon = rank >= 4 ? Hex(0xC8453A) : Hex(0x2F6EA8);
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx + side * r * 0.15, cy + r * 0.3);
      cairo_line_to(cr, cx + side * r * 0.75, cy + r * 0.95);
      cairo_line_to(cr, cx + side * r * 0.5, cy + r * 0.85);
      cairo_line_to(cr, cx + side * r * 0.42, cy + r * 1.05);
      cairo_line_to(cr, cx + side * r * -0.1, cy + r * 0.4);
      cairo_close_path(cr);
      SetColour(cr, side < 0 ? ribbon : ribbon.Darker(0.15));
      cairo_fill(cr);
    }
  }
  if (rank >= 4) Laurel(cr, cx, cy, r * 0.86, Ui::Gold);
  // From rank 4 the laurel sits at 0.86r, so the medal shrinks from 0.78r to 0.68r to leave it
  // room.
  const double mr = r * (rank >= 4 ? 0.68 : 0.78);
  FillMetal(
      cr, [=](cairo_t* c) { Circle(c, cx, cy - r * 0.05, mr); }, metal, 1.3);
  // An inner disc at 78% of the medal, filled starting from a lightened dark tone, sets off a rim.
  FillMetal(
      cr, [=](cairo_t* c) { Circle(c, cx, cy - r * 0.05, mr * 0.78); },
      {metal.Dark.Lighter(0.2), metal.Mid, metal.Light}, 0.8);
  // The emblem's house on the medal.
  cairo_new_path(cr);
  Ui::HousePath(cr, cx, cy - r * 0.08, mr * 0.85);
  SetColour(cr, metal.Dark.Darker(0.25), 0.9);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The house's door is drawn in the metal's light tone.
  cairo_rectangle(cr, cx - mr * 0.09, cy + r * 0.02, mr * 0.18, mr * 0.28);
  SetColour(cr, metal.Light, 0.9);
  cairo_fill(cr);
  // Stars along the foot, one per rank.
  for (int i = 0; i < rank; ++i) {
    // Stars are 0.36 rad apart and centred on the bottom of the medal. For rank 3, i = 0..2 gives
    // Pi/2 - 0.36, Pi/2 and Pi/2 + 0.36. Rank 0 draws no stars.
    double a = Pi / 2 + (i - (rank - 1) / 2.0) * 0.36;
    // A radius of mr*1.02 about the medal's centre at cy - r*0.05 puts each star just past the
    // rim.
    double sx = cx + std::cos(a) * mr * 1.02, sy = cy - r * 0.05 + std::sin(a) * mr * 1.02;
    FillMetal(
        cr, [=](cairo_t* c) { Ui::StarPath(c, sx, sy, r * 0.16, r * 0.07); }, Ui::Gold, 0.6);
  }
  if (rank == 5) {
    // A little crown on top.
    FillMetal(
        cr,
        [=](cairo_t* c) {
          // t is the medal's top edge raised by 0.02r. The crown's points rise up to 0.95w above
          // it.
          const double t = cy - r * 0.05 - mr - r * 0.02, w = r * 0.36;
          cairo_move_to(c, cx - w, t);
          cairo_line_to(c, cx - w * 1.05, t - w * 0.7);
          cairo_line_to(c, cx - w * 0.45, t - w * 0.3);
          cairo_line_to(c, cx, t - w * 0.95);
          cairo_line_to(c, cx + w * 0.45, t - w * 0.3);
          cairo_line_to(c, cx + w * 1.05, t - w * 0.7);
          cairo_line_to(c, cx + w, t);
          cairo_close_path(c);
        },
        Ui::Gold, 0.8);
  }
  // The sparkle is brighter from rank 3 upward.
  Ui::Sparkle(cr, cx - mr * 0.45, cy - mr * 0.55, r * 0.14, rank >= 3 ? 0.9 : 0.5);
}

void PointsRosette(cairo_t* cr, double cx, double cy, double r) {
  const InterfaceArt::Colour blue = Hex(0x2F6EA8);
  // The two ribbon tails come first, the right one 20% darker, so the ring drawn next covers their
  // upper ends.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * r * 0.1, cy + r * 0.2);
    cairo_line_to(cr, cx + side * r * 0.6, cy + r * 1.0);
    cairo_line_to(cr, cx + side * r * 0.35, cy + r * 0.88);
    cairo_line_to(cr, cx + side * r * 0.22, cy + r * 1.05);
    cairo_line_to(cr, cx - side * r * 0.15, cy + r * 0.3);
    cairo_close_path(cr);
    SetColour(cr, side < 0 ? blue : blue.Darker(0.2));
    cairo_fill(cr);
  }
  // The pleated ring.
  cairo_new_path(cr);
  for (int i = 0; i < 24; ++i) {
    // 24 points every 15 degrees make the pleats, at 0.8r for even i and 0.72r for odd i.
    double a = i * Pi / 12, rr = i % 2 ? r * 0.72 : r * 0.8;
    double x = cx + std::cos(a) * rr, y = cy - r * 0.1 + std::sin(a) * rr;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  // The gradient runs from light blue at the top left to dark blue at the bottom right. The fill
  // keeps the ring's path for the outline. The pattern can be destroyed once set, since the
  // context holds its own reference.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r * 0.5, cy + r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.75, 0.95);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.33, 0.6);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Hex(0x1A3A60));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  FillMetal(
      cr, [=](cairo_t* c) { Circle(c, cx, cy - r * 0.1, r * 0.5); }, Ui::Gold, 1.0);
  // The star gets its own white-to-gold tones so it stands out on the gold disc.
  FillMetal(
      cr, [=](cairo_t* c) { Ui::StarPath(c, cx, cy - r * 0.08, r * 0.36, r * 0.15); },
      {Hex(0xFFFFFF), Hex(0xFFE680), Hex(0xC8901C)}, 0.7);
}

void CheckMark(cairo_t* cr, double cx, double cy, double r) {
  FillMetal(
      cr, [=](cairo_t* c) { Circle(c, cx, cy, r); }, {Hex(0xB8E68A), Hex(0x5DAA3E), Hex(0x2F6E25)}, 1.2);
  // The tick is built once per stroke, because each cairo_stroke uses up the path.
  auto tick = [=](cairo_t* c) {
    cairo_move_to(c, cx - r * 0.5, cy + r * 0.02);
    cairo_line_to(c, cx - r * 0.12, cy + r * 0.4);
    cairo_line_to(c, cx + r * 0.52, cy - r * 0.38);
  };
  // The round caps and joins stay set on cr after this returns.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  tick(cr);
  // A wide translucent dark stroke goes under a white stroke 0.22r wide. That leaves a dark edge
  // (0.36r - 0.22r) / 2 = 0.07r wide on each side.
  SetColour(cr, Hex(0x1E4A18), 0.6);
  cairo_set_line_width(cr, r * 0.36);
  cairo_stroke(cr);
  cairo_new_path(cr);
  tick(cr);
  SetColour(cr, Hex(0xFFFFFF));
  cairo_set_line_width(cr, r * 0.22);
  cairo_stroke(cr);
  Ui::Sparkle(cr, cx - r * 0.45, cy - r * 0.5, r * 0.2, 0.7);
}

void PriceTag(cairo_t* cr, double cx, double cy, double w, double h) {
  // x and y are the tag's top-left corner.
  const double x = cx - w / 2, y = cy - h / 2;
  auto tag = [=](cairo_t* c) {
    // The outline starts at the left point at mid height. The right corners use a radius of 3 that
    // does not scale with w or h.
    cairo_move_to(c, x, cy);
    cairo_line_to(c, x + h * 0.45, y);
    cairo_line_to(c, x + w - 3, y);
    cairo_arc(c, x + w - 3, y + 3, 3, -Pi / 2, 0);
    cairo_line_to(c, x + w, y + h - 3);
    cairo_arc(c, x + w - 3, y + h - 3, 3, 0, Pi / 2);
    cairo_line_to(c, x + h * 0.45, y + h);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  tag(cr);
  InterfaceArt::SetColour(cr, InterfaceArt::Palette::PaperLight);
  cairo_fill_preserve(cr);
  InterfaceArt::SetColour(cr, InterfaceArt::Palette::Brass);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The hole sits near the point, 0.42h from the tag's left end.
  Circle(cr, x + h * 0.42, cy, h * 0.13);
  InterfaceArt::SetColour(cr, InterfaceArt::Palette::Wood);
  cairo_fill(cr);
}

void Padlock(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  // The shackle is the upper half circle, Pi to 2Pi with y downwards. It is stroked wide and dark,
  // then traced again thin and light on the same arc as a highlight.
  cairo_arc(cr, cx, cy - r * 0.15, r * 0.45, Pi, 2 * Pi);
  SetColour(cr, Hex(0x5E6670));
  cairo_set_line_width(cr, r * 0.22);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - r * 0.15, r * 0.45, Pi, 2 * Pi);
  SetColour(cr, Hex(0xC8D0D8));
  cairo_set_line_width(cr, r * 0.1);
  cairo_stroke(cr);
  FillMetal(
      cr, [=](cairo_t* c) { RoundedRect(c, cx - r * 0.68, cy - r * 0.2, r * 1.36, r * 1.05, r * 0.18); }, Ui::Gold,
      1.2);
  cairo_new_path(cr);
  // The keyhole's circle and slot share one path and are filled together.
  Circle(cr, cx, cy + r * 0.22, r * 0.15);
  cairo_rectangle(cr, cx - r * 0.06, cy + r * 0.25, r * 0.12, r * 0.32);
  SetColour(cr, Hex(0x5E3B1A));
  cairo_fill(cr);
}

void ValueCoins(cairo_t* cr, double cx, double cy, double r) {
  for (int stack = 0; stack < 2; ++stack) {
    // Two stacks 0.62r apart stand on a common base at cy + 0.7r. The left one has 4 coins and the
    // right one 6.
    const double sx = cx - r * 0.35 + stack * r * 0.62, base = cy + r * 0.7;
    const int coins = stack == 0 ? 4 : 6;
    for (int i = 0; i < coins; ++i) {
      // Each coin sits 0.2r above the one below it.
      const double y = base - i * r * 0.2;
      FillMetal(
          cr, [=](cairo_t* c) { RoundedRect(c, sx - r * 0.38, y - r * 0.12, r * 0.76, r * 0.24, r * 0.11); }, Ui::Gold,
          0.8);
    }
    FillMetal(
        cr,
        [=](cairo_t* c) {
          cairo_save(c);
          // The top face rests on the highest coin. For the left stack that is base - 4 * 0.2r +
          // 0.02r = cy - 0.08r.
          cairo_translate(c, sx, base - coins * r * 0.2 + r * 0.02);
          cairo_scale(c, r * 0.38, r * 0.14);
          Circle(c, 0, 0, 1);
          cairo_restore(c);
        },
        Ui::Gold, 0.8);
  }
  // The arrow rising over them.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.85, cy + r * 0.1);
  cairo_line_to(cr, cx - r * 0.2, cy - r * 0.35);
  cairo_line_to(cr, cx + r * 0.1, cy - r * 0.1);
  cairo_line_to(cr, cx + r * 0.65, cy - r * 0.7);
  SetColour(cr, Hex(0x2F6E25));
  cairo_set_line_width(cr, r * 0.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The arrowhead is filled in the green still set from the line.
  cairo_new_path(cr);
  cairo_move_to(cr, cx + r * 0.85, cy - r * 0.9);
  cairo_line_to(cr, cx + r * 0.75, cy - r * 0.35);
  cairo_line_to(cr, cx + r * 0.3, cy - r * 0.8);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void OfficeIcon(cairo_t* cr, double cx, double cy, double r) {
  const InterfaceArt::Colour wall = Hex(0xF1E4C8), roof = Hex(0xC8553D);
  FillMetal(
      cr, [=](cairo_t* c) { cairo_rectangle(c, cx - r * 0.8, cy - r * 0.15, r * 1.6, r * 0.85); },
      {wall.Lighter(0.4), wall, wall.Darker(0.2)}, 1.0);
  FillMetal(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx - r * 0.95, cy - r * 0.1);
        cairo_line_to(c, cx - r * 0.6, cy - r * 0.6);
        cairo_line_to(c, cx + r * 0.6, cy - r * 0.6);
        cairo_line_to(c, cx + r * 0.95, cy - r * 0.1);
        cairo_close_path(c);
      },
      {roof.Lighter(0.3), roof, roof.Darker(0.25)}, 1.0);
  for (int i = 0; i < 4; ++i) {
    // Only windows 0 and 3 are drawn, at x offsets -0.62r and +0.46r, leaving the middle for the
    // door. Both go into one path and are filled once.
    if (i == 1 || i == 2) continue;
    cairo_rectangle(cr, cx - r * 0.62 + i * r * 0.36, cy + r * 0.05, r * 0.22, r * 0.22);
  }
  SetColour(cr, Hex(0x4D7AA8));
  cairo_fill(cr);
  cairo_rectangle(cr, cx - r * 0.13, cy + r * 0.2, r * 0.26, r * 0.5);
  SetColour(cr, Hex(0x2F5E8A));
  cairo_fill(cr);
  FillMetal(
      cr, [=](cairo_t* c) { Circle(c, cx, cy - r * 0.34, r * 0.12); }, Ui::Gold, 0.6);
}

}  // namespace CompanyArt
