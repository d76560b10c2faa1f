// What people wear: the neck and shoulders with their clothes, hats,
// glasses and jewellery. A silhouette should say who someone is before the
// face does: the hard hat, the sun hat, the chain of office, the white coat.
#include <algorithm>
#include <cmath>

#include "portraitart/Parts.h"

namespace PortraitArt {

namespace {

// Fixed metal and pearl colours shared by the badge, chains, cap badge, strap buttons,
// stethoscope, glasses chain and earrings; unlike the recipe's colours they are the same for
// everyone.
const Colour Gold = Hex(0xE0B23A);
const Colour Silver = Hex(0xC9CED4);
const Colour PearlWhite = Hex(0xF6F1E6);

// Head-space layout of the upper body: Bx is the body's centre line, Nx and Nw the neck base's
// centre and half-width, Yn its height, Left and Right the shoulder half-widths either side of Bx,
// and Bottom where the sides end. DrawBody fills it and the collar, tie and lapel helpers read it.
struct Torso {
  double Bx, Nx, Nw, Yn, Left, Right, Bottom;

  // Traces the outline from the left end of the neckline out over the left shoulder, down a side
  // that flares 3 to 4 past Left, across Bottom, up the right side and back in. The last curve
  // dips to Yn + 4 between the neck edges, so the neckline is a shallow U that the neck shape
  // tucks into.
  void Path(cairo_t* c) const {
    cairo_move_to(c, Nx - Nw - 2, Yn - 3);
    cairo_curve_to(c, Nx - Nw - 10, Yn + 1, Bx - Left + 9, Yn, Bx - Left + 2, Yn + 8);
    cairo_curve_to(c, Bx - Left - 2, Yn + 12, Bx - Left - 3, Yn + 20, Bx - Left - 3, Yn + 30);
    cairo_line_to(c, Bx - Left - 4, Bottom);
    cairo_line_to(c, Bx + Right + 4, Bottom);
    cairo_line_to(c, Bx + Right + 3, Yn + 30);
    cairo_curve_to(c, Bx + Right + 3, Yn + 20, Bx + Right + 2, Yn + 12, Bx + Right - 2, Yn + 8);
    cairo_curve_to(c, Bx + Right - 9, Yn, Nx + Nw + 10, Yn + 1, Nx + Nw + 2, Yn - 3);
    cairo_curve_to(c, Nx + Nw - 1, Yn + 4, Nx - Nw + 1, Yn + 4, Nx - Nw - 2, Yn - 3);
    cairo_close_path(c);
  }
};

// Starts a fresh path so that no leftover path joins the clip. cairo_clip only ever narrows the
// clip, so callers wrap it in cairo_save and cairo_restore.
void Clip(cairo_t* cr, const ShapePath& path) {
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
}

// A row of small round things along a U under the chin: pearls, links.
void Necklace(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r, const Colour& colour,
              int count) {
  // Beads are spaced evenly along the chord with t running 0 to 1, and sag * 4t(1 - t) lowers them
  // most in the middle: with count 15 the eighth bead (i = 7, t = 0.5) hangs the full sag below
  // the ends. count must be at least 2, as t divides by count - 1.
  for (int i = 0; i < count; ++i) {
    double t = double(i) / (count - 1);
    double x = x0 + (x1 - x0) * t;
    double y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    Shade(
        cr, [=](cairo_t* c) { Ellipse(c, x, y, r, r); }, colour, 0.7, 0.4, 0.2);
  }
}

// One collar point per side, mirrored by side = -1 or +1: each runs from just above the neck edge
// down to 1 from the centre line at Yn + 5 and out to Nw + 7.
void ShirtCollar(cairo_t* cr, const Torso& t, const Colour& colour) {
  for (int side = -1; side <= 1; side += 2) {
    Shade(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, t.Nx + side * (t.Nw + 2), t.Yn - 6);
          cairo_line_to(c, t.Nx + side * 1.0, t.Yn + 5);
          cairo_line_to(c, t.Nx + side * (t.Nw + 7), t.Yn + 7);
          cairo_line_to(c, t.Nx + side * (t.Nw + 6), t.Yn - 3);
          cairo_close_path(c);
        },
        colour, 1.0, 0.25, 0.1);
  }
}

void Tie(cairo_t* cr, const Torso& t, const Colour& colour, bool bow) {
  // The bow is two triangles, each 8 wide and 9 tall, meeting at Nx just below the neckline, with
  // a small darker knot drawn over the point where they meet; it returns before the long tie is
  // drawn.
  if (bow) {
    const double y = t.Yn + 3;
    Shade(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, t.Nx, y);
          cairo_line_to(c, t.Nx - 8, y - 4.5);
          cairo_line_to(c, t.Nx - 8, y + 4.5);
          cairo_close_path(c);
          cairo_move_to(c, t.Nx, y);
          cairo_line_to(c, t.Nx + 8, y - 4.5);
          cairo_line_to(c, t.Nx + 8, y + 4.5);
          cairo_close_path(c);
        },
        colour, 1.0);
    Shade(
        cr, [&](cairo_t* c) { RoundedRect(c, t.Nx - 2.2, y - 2.6, 4.4, 5.2, 1.2); }, colour.Darker(0.1), 1.0);
    return;
  }
  // The long tie's blade runs from Yn + 4 to a point at Yn + 36, widening to 10 across at Yn + 30.
  Shade(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, t.Nx - 2.6, t.Yn + 4);
        cairo_line_to(c, t.Nx + 2.6, t.Yn + 4);
        cairo_line_to(c, t.Nx + 5, t.Yn + 30);
        cairo_line_to(c, t.Nx, t.Yn + 36);
        cairo_line_to(c, t.Nx - 5, t.Yn + 30);
        cairo_close_path(c);
      },
      colour, 1.0);
  // The knot is drawn after the blade and reaches Yn + 5, so it covers the blade's top edge.
  Shade(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, t.Nx - 4, t.Yn - 1);
        cairo_line_to(c, t.Nx + 4, t.Yn - 1);
        cairo_line_to(c, t.Nx + 2.6, t.Yn + 5);
        cairo_line_to(c, t.Nx - 2.6, t.Yn + 5);
        cairo_close_path(c);
      },
      colour.Darker(0.08), 1.0);
}

// Each lapel runs from the neck edge down to its tip at depth below Yn, then back up and out past
// the neck; DrawBody passes the V's depth less 2, so the tips end just above the V's bottom.
void JacketLapels(cairo_t* cr, const Torso& t, const Colour& jacket, double depth) {
  for (int side = -1; side <= 1; side += 2) {
    Shade(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, t.Nx + side * (t.Nw + 2), t.Yn - 4);
          cairo_line_to(c, t.Nx + side * 2, t.Yn + depth);
          cairo_line_to(c, t.Nx + side * 8, t.Yn + depth - 4);
          cairo_line_to(c, t.Nx + side * (t.Nw + 13), t.Yn + 10);
          cairo_line_to(c, t.Nx + side * (t.Nw + 9), t.Yn + 6);
          cairo_line_to(c, t.Nx + side * (t.Nw + 11), t.Yn + 1);
          cairo_close_path(c);
        },
        jacket.Lighter(0.06), 1.0, 0.15, 0.1);
  }
}

}  // namespace

// Draws in layers: neck, torso with its clipped details, neckline, then things worn on top, each
// later layer over the earlier ones.
void DrawBody(cairo_t* cr, const Sketch& k, double bodyX, double bottom, double left, double right) {
  const Recipe& r = k.R;
  const Head& h = k.H;
  const double build = r.Build;
  Torso t;
  t.Bx = bodyX;
  // The neck base sits 35% of the way from 0.35 * F(0) towards bodyX: for F(0) = 10 and bodyX = 20
  // that is 3.5 + 0.35 * 16.5, about 9.3, so the neck leans from the face towards the body's
  // centre.
  t.Nx = k.F(0) * 0.35 + (bodyX - k.F(0) * 0.35) * 0.35;
  // The neck widens with the square root of Build while the shoulders widen in proportion to it,
  // so a heavier build broadens the shoulders more than the neck.
  t.Nw = h.Rx * 0.34 * std::sqrt(build);
  t.Yn = h.Ry + 7;
  const double half = h.Rx * 1.78 * build;
  // Turning the head widens the shoulder on the back-of-head side and narrows the other by the
  // same share: half 40, T = 0.5 and S = +1 give Left 42 and Right 38.
  t.Left = half * (1 + 0.1 * k.T * k.S);
  t.Right = half * (1 - 0.1 * k.T * k.S);
  t.Bottom = bottom;
  // Broad shoulders move towards the middle first, then narrow, so that
  // neither they nor their shadow are cut by the picture's edge.
  const double margin = 9;
  // overLeft and overRight are how far each shoulder passes the usable edge, positive when it
  // does. If only one side overflows, the body moves away from it by that much, but no further
  // than the slack on the other side: overLeft 14 with overRight -10 moves Bx right by 10.
  const double overLeft = (left + margin) - (t.Bx - t.Left), overRight = (t.Bx + t.Right) - (right - margin);
  if (overLeft > 0 && overRight < 0) t.Bx += std::min(overLeft, -overRight);
  if (overRight > 0 && overLeft < 0) t.Bx -= std::min(overRight, -overLeft);
  // Whatever still overflows, including both sides at once where no shift is made, is taken off
  // the shoulder widths, so each edge stays margin inside left and right.
  t.Left = std::min(t.Left, t.Bx - left - margin);
  t.Right = std::min(t.Right, right - margin - t.Bx);

  // The neck, in the shadow of the chin.
  const double topX = k.F(0) * 0.4;
  // A trapezoid from under the jaw at 0.45 Ry, centred on topX, down to Yn + 4, below the torso's
  // neckline dip, so no gap shows between neck and clothes.
  auto neck = [&](cairo_t* c) {
    cairo_move_to(c, topX - t.Nw * 0.9, h.Ry * 0.45);
    cairo_line_to(c, topX + t.Nw * 0.9, h.Ry * 0.45);
    cairo_line_to(c, t.Nx + t.Nw, t.Yn + 4);
    cairo_line_to(c, t.Nx - t.Nw, t.Yn + 4);
    cairo_close_path(c);
  };
  Shade(cr, neck, r.Skin.Darker(0.08), 1.2);
  // The shadow under the chin is clipped to the neck, so the dark glow stays inside the neck's
  // outline and does not darken anything drawn behind it.
  cairo_save(cr);
  Clip(cr, neck);
  Glow(cr, k.F(0) * 0.5 + 2, h.Ry + 1, h.Rx * 0.6, 7, r.Skin.Darker(0.5), 0.45);
  cairo_restore(cr);

  auto torso = [&](cairo_t* c) { t.Path(c); };
  // The inner layer shows in a V at the front; with a jacket it runs down.
  const bool jacket = r.Extras & Lapels;
  const bool cardigan = r.Extras & Cardigan;
  // With a jacket the V runs 80% of the way from Yn to the bottom and ends flat, 6 wide, leaving
  // room for the lapels; a cardigan's V ends 26 below Yn, any other 15.
  const double depth = jacket ? (bottom - t.Yn) * 0.8 : (cardigan ? 26 : 15);
  auto vee = [&](cairo_t* c) {
    cairo_move_to(c, t.Nx - t.Nw - 2, t.Yn - 4);
    cairo_line_to(c, t.Nx + t.Nw + 2, t.Yn - 4);
    cairo_line_to(c, t.Nx + (jacket ? 3 : 0), t.Yn + depth);
    if (jacket) cairo_line_to(c, t.Nx - 3, t.Yn + depth);
    cairo_close_path(c);
  };

  // The torso is filled and then set as the clip for stripes, sleeve creases, the inner V, the
  // vest, the straps and the apron, so none of them pass its outline; the clip ends at the restore
  // after the apron, and everything after may overlap the edge.
  Shade(cr, torso, r.Main, 1.3, 0.14, 0.2);
  cairo_save(cr);
  Clip(cr, torso);
  // 25 stripes around Bx, upright 6.5 apart for a collared shirt and otherwise across 7 apart and
  // 160 long; their span is wider than the torso and the clip trims them.
  if (r.Extras & Stripes) {
    const bool upright = r.Neck == Neckline::Collar;
    for (int i = -12; i <= 12; ++i) {
      Stroke(
          cr,
          [&](cairo_t* c) {
            if (upright) {
              cairo_move_to(c, t.Bx + i * 6.5, t.Yn - 6);
              cairo_line_to(c, t.Bx + i * 6.5, bottom + 2);
            } else {
              cairo_move_to(c, t.Bx - 80, t.Yn + 4 + i * 7);
              cairo_line_to(c, t.Bx + 80, t.Yn + 4 + i * 7);
            }
          },
          r.Inner, 2.6, 0.9);
    }
  }
  // Arms at the sides: a crease where each sleeve meets the chest.
  for (int side = -1; side <= 1; side += 2) {
    // Each crease runs 10 inside its own side's edge, using Left on the left and Right on the
    // right, from Yn + 16 down past the bottom.
    double x = t.Bx + side * ((side < 0 ? t.Left : t.Right) - 10);
    Stroke(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, x + side * 2, t.Yn + 16);
          cairo_curve_to(c, x, t.Yn + 26, x - side * 1, bottom - 20, x - side * 1, bottom + 2);
        },
        r.Main.Darker(0.35), 1.2, 0.45);
  }
  // The V is drawn after the stripes, so the inner layer covers them at the front.
  if (r.Neck == Neckline::Vee || jacket || cardigan) {
    Shade(cr, vee, r.Inner, 1.0, 0.1, 0.1);
  }
  // Two vest panels, one per side, from near the neck edge out to 12 inside the shoulder and down
  // past the bottom, leaving a gap at the centre. Each panel gets its own clip for two light bands
  // at Yn + 24 and Yn + 36, each with a darker line along its lower edge.
  if (r.Extras & HiVis) {
    const Colour vest = r.Accent;
    for (int side = -1; side <= 1; side += 2) {
      auto panel = [&](cairo_t* c) {
        double w = side < 0 ? t.Left : t.Right;
        cairo_move_to(c, t.Nx + side * (t.Nw + 4), t.Yn - 2);
        cairo_line_to(c, t.Bx + side * (w - 12), t.Yn + 3);
        cairo_line_to(c, t.Bx + side * (w - 8), bottom + 2);
        cairo_line_to(c, t.Nx + side * 5, bottom + 2);
        cairo_line_to(c, t.Nx + side * 4, t.Yn + 20);
        cairo_close_path(c);
      };
      Shade(cr, panel, vest, 1.1, 0.15, 0.15);
      cairo_save(cr);
      Clip(cr, panel);
      for (double y : {t.Yn + 24.0, t.Yn + 36.0}) {
        Fill(
            cr, [&](cairo_t* c) { cairo_rectangle(c, t.Bx - 80, y, 160, 4.5); }, Hex(0xE6ECEF));
        Fill(
            cr, [&](cairo_t* c) { cairo_rectangle(c, t.Bx - 80, y + 3.5, 160, 1); }, Hex(0xA8B2B8));
      }
      cairo_restore(cr);
    }
  }
  // The bib is 30 wide from Yn + 22 and taller than the space below it, so the torso clip cuts it
  // off at the bottom. Each strap runs from 55% of that side's shoulder width down to the bib's
  // top corner, where a gold button sits.
  if (r.Extras & Straps) {
    const Colour denim = r.Accent;
    auto bib = [&](cairo_t* c) { RoundedRect(c, t.Nx - 15, t.Yn + 22, 30, bottom - t.Yn, 3); };
    Shade(cr, bib, denim, 1.1);
    Stroke(
        cr, [&](cairo_t* c) { RoundedRect(c, t.Nx - 12.5, t.Yn + 24.5, 25, bottom - t.Yn, 2); }, denim.Lighter(0.35),
        0.8, 0.7);
    for (int side = -1; side <= 1; side += 2) {
      auto strap = [&](cairo_t* c) {
        double w = side < 0 ? t.Left : t.Right;
        cairo_move_to(c, t.Bx + side * (w * 0.55), t.Yn - 1);
        cairo_line_to(c, t.Bx + side * (w * 0.55 + 7), t.Yn + 1);
        cairo_line_to(c, t.Nx + side * 13, t.Yn + 26);
        cairo_line_to(c, t.Nx + side * 7, t.Yn + 26);
        cairo_close_path(c);
      };
      Shade(cr, strap, denim, 1.0);
      Shade(
          cr, [&](cairo_t* c) { Ellipse(c, t.Nx + side * 10, t.Yn + 25, 2.3, 2.3); }, Gold, 0.8, 0.4);
    }
  }
  // The apron's bib widens from 26 at Yn + 12 to 34 past the bottom; its neck loops are stroked
  // first so the bib covers their lower ends, and a small pocket is outlined on it.
  if (r.Extras & Apron) {
    const Colour cloth = r.Accent;
    auto bib = [&](cairo_t* c) {
      cairo_move_to(c, t.Nx - 13, t.Yn + 12);
      cairo_line_to(c, t.Nx + 13, t.Yn + 12);
      cairo_line_to(c, t.Nx + 17, bottom + 2);
      cairo_line_to(c, t.Nx - 17, bottom + 2);
      cairo_close_path(c);
    };
    for (int side = -1; side <= 1; side += 2) {
      Stroke(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, t.Nx + side * 11, t.Yn + 13);
            cairo_curve_to(c, t.Nx + side * 10, t.Yn + 4, t.Nx + side * (t.Nw + 2), t.Yn - 1, t.Nx + side * (t.Nw + 1),
                           t.Yn - 5);
          },
          cloth.Darker(0.1), 2.6);
    }
    Shade(cr, bib, cloth, 1.1);
    Stroke(
        cr, [&](cairo_t* c) { RoundedRect(c, t.Nx - 8, t.Yn + 24, 16, 10, 1.5); }, cloth.Darker(0.3), 0.9, 0.8);
  }
  cairo_restore(cr);

  // Necklines.
  const Colour shirt = (jacket || cardigan) ? r.Inner : r.Main;
  // Necklines are drawn outside the torso clip, so a collar can stand above it. Vee draws nothing
  // here, as its V was filled inside the clip.
  switch (r.Neck) {
    case Neckline::Crew:
      // The crew edge follows the same curve as the end of Torso::Path, so it lines the neck
      // opening exactly.
      Stroke(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, t.Nx - t.Nw - 2, t.Yn - 3);
            cairo_curve_to(c, t.Nx - t.Nw + 1, t.Yn + 4, t.Nx + t.Nw - 1, t.Yn + 4, t.Nx + t.Nw + 2, t.Yn - 3);
          },
          shirt.Darker(0.15), 2.6);
      break;
    case Neckline::Collar: ShirtCollar(cr, t, shirt); break;
    case Neckline::Vee: break;
    case Neckline::Turtle: {
      // A rolled collar from 0.72 Ry down to Yn + 4, with 9 ribs 2.6 apart clipped to the roll.
      auto roll = [&](cairo_t* c) {
        RoundedRect(c, t.Nx - t.Nw - 3, h.Ry * 0.72, 2 * t.Nw + 6, t.Yn - h.Ry * 0.72 + 4, 4);
      };
      Shade(cr, roll, r.Main, 1.2);
      cairo_save(cr);
      Clip(cr, roll);
      for (int i = -4; i <= 4; ++i) {
        Stroke(
            cr,
            [&](cairo_t* c) {
              cairo_move_to(c, t.Nx + i * 2.6, h.Ry * 0.72);
              cairo_line_to(c, t.Nx + i * 2.6, t.Yn + 4);
            },
            r.Main.Darker(0.25), 0.8, 0.6);
      }
      cairo_restore(cr);
      break;
    }
    case Neckline::High:
      // Two standing flaps rising from just off the centre line up to 0.8 to 0.9 Ry, beside the
      // neck.
      for (int side = -1; side <= 1; side += 2) {
        Shade(
            cr,
            [&](cairo_t* c) {
              cairo_move_to(c, t.Nx + side * 2.5, t.Yn + 5);
              cairo_line_to(c, t.Nx + side * (t.Nw + 1), h.Ry * 0.8);
              cairo_line_to(c, t.Nx + side * (t.Nw + 6), h.Ry * 0.9);
              cairo_line_to(c, t.Nx + side * (t.Nw + 9), t.Yn + 2);
              cairo_close_path(c);
            },
            r.Main.Darker(0.1), 1.1, 0.15, 0.1);
      }
      break;
  }
  // Lapels come after the neckline, so they lie over any collar.
  if (jacket) JacketLapels(cr, t, r.Main, depth - 2);
  // The cardigan's front edges follow the V down and then drop straight to the bottom, half a unit
  // either side of Nx; three buttons 9 apart start 3 below the V.
  if (cardigan) {
    for (int side = -1; side <= 1; side += 2) {
      Stroke(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, t.Nx + side * (t.Nw + 2), t.Yn - 4);
            cairo_line_to(c, t.Nx + side * 0.5, t.Yn + depth);
            cairo_line_to(c, t.Nx + side * 0.5, bottom + 2);
          },
          r.Main.Darker(0.18), 2.4);
    }
    for (int i = 0; i < 3; ++i) {
      double y = t.Yn + depth + 3 + i * 9;
      Shade(
          cr, [&](cairo_t* c) { Ellipse(c, t.Nx - 3, y, 1.8, 1.8); }, Hex(0xF3EBDD), 0.7, 0.3);
    }
  }
  // The tie or bow is drawn after the collar and lapels, so it sits on top of them.
  if (r.Wear != Neckwear::None) Tie(cr, t, r.Accent, r.Wear == Neckwear::BowTie);
  // Pocket square and pencil are placed from Right and the badge from Left, which are screen sides
  // that do not flip with S. The square's dark slit is filled first and the cloth's peaks rise
  // above it.
  if (r.Extras & PocketSquare) {
    double x = t.Bx + t.Right * 0.45, y = t.Yn + 20;
    Fill(
        cr, [&](cairo_t* c) { cairo_rectangle(c, x - 6, y, 12, 1.4); }, r.Main.Darker(0.3));
    Shade(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, x - 5, y);
          cairo_line_to(c, x - 3, y - 4);
          cairo_line_to(c, x, y - 2);
          cairo_line_to(c, x + 3, y - 5);
          cairo_line_to(c, x + 5, y);
          cairo_close_path(c);
        },
        Hex(0xF4F1EA), 0.8);
  }
  // The pencil is drawn first and its pocket after, covering the pencil from y down; the clip
  // beside it is a thin rectangle at x + 3.
  if (r.Extras & PocketPencil) {
    double x = t.Bx + t.Right * 0.42, y = t.Yn + 21;
    Shade(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, x - 1.6, y + 2);
          cairo_line_to(c, x - 1.6, y - 8);
          cairo_line_to(c, x, y - 11);
          cairo_line_to(c, x + 1.6, y - 8);
          cairo_line_to(c, x + 1.6, y + 2);
          cairo_close_path(c);
        },
        Hex(0xF2C23C), 0.8);
    Shade(
        cr, [&](cairo_t* c) { cairo_rectangle(c, x + 3, y - 7, 2, 9); }, Hex(0x3A4A5A), 0.6);
    Shade(
        cr, [&](cairo_t* c) { RoundedRect(c, x - 6, y, 13, 11, 1.5); }, r.Main.Darker(0.04), 1.0, 0.1, 0.1);
  }
  // A gold disc with a darker ring, 45% of Left to the screen left of Bx.
  if (r.Extras & Badge) {
    double x = t.Bx - t.Left * 0.45, y = t.Yn + 22;
    Shade(
        cr, [&](cairo_t* c) { Ellipse(c, x, y, 4.2, 4.2); }, Gold, 1.0, 0.35, 0.15);
    Stroke(
        cr, [&](cairo_t* c) { Ellipse(c, x, y, 2.4, 2.4); }, Gold.Darker(0.3), 0.8, 0.8);
  }
  // 15 links hang from either side of the neck and sag 22, so the chain's lowest point is Yn + 23;
  // the pendant at Yn + 27 hangs just below it, with a smaller inset disc.
  if (r.Extras & MayorChain) {
    Necklace(cr, t.Nx - t.Nw - 10, t.Yn + 1, t.Nx + t.Nw + 10, t.Yn + 1, 22, 1.9, Gold, 15);
    Shade(
        cr, [&](cairo_t* c) { Ellipse(c, t.Nx, t.Yn + 27, 6, 6); }, Gold, 1.1, 0.4, 0.2);
    Shade(
        cr, [&](cairo_t* c) { Ellipse(c, t.Nx, t.Yn + 27, 3.4, 3.4); }, Hex(0xC8392B), 0.8, 0.3, 0.1);
  }
  // 11 pearls from just outside the neck edges at Yn - 3, sagging 9, so they lie close round the
  // neck.
  if (r.Extras & Pearls) {
    Necklace(cr, t.Nx - t.Nw - 3, t.Yn - 3, t.Nx + t.Nw + 3, t.Yn - 3, 9, 1.7, PearlWhite, 11);
  }
  // Two tubes start behind either side of the neck; the longer left one ends at Yn + 28 with a
  // large silver disc just below, the shorter right one at Yn + 22 with a small disc.
  if (r.Extras & Stethoscope) {
    const Colour tube = Hex(0x36414C);
    Stroke(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, t.Nx - t.Nw - 4, t.Yn - 5);
          cairo_curve_to(c, t.Nx - t.Nw - 8, t.Yn + 6, t.Nx - 12, t.Yn + 18, t.Nx - 10, t.Yn + 28);
          cairo_move_to(c, t.Nx + t.Nw + 4, t.Yn - 5);
          cairo_curve_to(c, t.Nx + t.Nw + 8, t.Yn + 6, t.Nx + 12, t.Yn + 14, t.Nx + 10, t.Yn + 22);
        },
        tube, 2.2);
    Shade(
        cr, [&](cairo_t* c) { Ellipse(c, t.Nx - 10, t.Yn + 31, 4, 4); }, Silver, 1.0, 0.4, 0.2);
    Shade(
        cr, [&](cairo_t* c) { Ellipse(c, t.Nx + 10, t.Yn + 23.5, 1.8, 1.8); }, Silver, 0.8);
  }
  // The scarf is a wide dark stroke under a narrower one in the wool colour, leaving a one-unit
  // edge either side, along the same U as the crew neckline but set higher.
  if (r.Extras & Scarf) {
    const Colour wool = r.Accent;
    Stroke(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, t.Nx - t.Nw - 4, t.Yn - 5);
          cairo_curve_to(c, t.Nx - t.Nw + 2, t.Yn + 5, t.Nx + t.Nw - 2, t.Yn + 5, t.Nx + t.Nw + 4, t.Yn - 5);
        },
        wool.Darker(0.45), 8.5);
    Stroke(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, t.Nx - t.Nw - 4, t.Yn - 5);
          cairo_curve_to(c, t.Nx - t.Nw + 2, t.Yn + 5, t.Nx + t.Nw - 2, t.Yn + 5, t.Nx + t.Nw + 4, t.Yn - 5);
        },
        wool, 6.5);
    // The hanging end sits 7 towards the face side, and the + k.S on its bottom corners and fringe
    // slants it slightly that way; five fringe strands 1.8 apart hang below Yn + 34.
    const double x = t.Nx + k.S * 7;
    auto end = [&](cairo_t* c) {
      cairo_move_to(c, x - 4, t.Yn + 2);
      cairo_line_to(c, x + 4, t.Yn + 2);
      cairo_line_to(c, x + 6 + k.S, t.Yn + 34);
      cairo_line_to(c, x - 2 + k.S, t.Yn + 34);
      cairo_close_path(c);
    };
    Shade(cr, end, wool, 1.1);
    Stroke(
        cr,
        [&](cairo_t* c) {
          for (int i = 0; i < 5; ++i) {
            double fx = x - 1.5 + k.S + i * 1.8;
            cairo_move_to(c, fx, t.Yn + 34);
            cairo_line_to(c, fx, t.Yn + 37);
          }
        },
        wool.Darker(0.15), 0.9);
  }
}

// Only the bandana has a back part. The knot point is the same one DrawHat uses, so the knot drawn
// there later covers where the tails start. The two tails hang away from the face, the second
// further out and lower: its tip is 9 back and 17 down from the knot.
void DrawHatBack(cairo_t* cr, const Sketch& k) {
  // The bandana's knot and tails hang behind the head.
  if (k.R.HatKind != Hat::Bandana) return;
  const Point knot = k.C(Pi + 0.55, 2);
  for (int i = 0; i < 2; ++i) {
    Shade(
        cr,
        [&](cairo_t* c) {
          MoveTo(c, knot);
          CurveTo(c, {knot.X - k.S * (7 + 3 * i), knot.Y + 2 + 4 * i}, {knot.X - k.S * (9 + 3 * i), knot.Y + 8 + 5 * i},
                  {knot.X - k.S * (5 + 4 * i), knot.Y + 13 + 4 * i});
          CurveTo(c, {knot.X - k.S * (3 + 2 * i), knot.Y + 8}, {knot.X - k.S * 1, knot.Y + 5}, knot);
          cairo_close_path(c);
        },
        k.R.HatColour, 1.0);
  }
}

void DrawHat(cairo_t* cr, const Sketch& k) {
  const Recipe& r = k.R;
  const Head& h = k.H;
  const double Rx = h.Rx, Ry = h.Ry;
  const Colour hat = r.HatColour;
  // A brim shades the forehead under it.
  auto brimShadow = [&](double y, double depth) {
    cairo_save(cr);
    cairo_new_path(cr);
    h.Path(cr);
    cairo_clip(cr);
    Glow(cr, k.F(0) + 2, y + 2, Rx * 1.2, depth, Hex(0x3A2418), 0.35);
    cairo_restore(cr);
  };
  switch (r.HatKind) {
    case Hat::None: break;
    // The dome follows the skull outline across the crown, from Pi + 0.36 to 2 Pi - 0.36 pushed
    // out 6, and the closing line makes its lower edge; the rim ellipse is drawn after the dome
    // and ridge, so it lies over their lower ends.
    case Hat::HardHat: {
      const double rim = -Ry * 0.4;
      brimShadow(rim + 2, 6);
      auto dome = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        k.Along(c, Pi + 0.36, 2 * Pi - 0.36, 6);
        cairo_close_path(c);
      };
      Shade(cr, dome, hat, 1.3, 0.3, 0.15);
      // The ridge from front to back.
      Shade(
          cr,
          [&](cairo_t* c) {
            double x = k.F(0) * 0.8;
            cairo_move_to(c, x - 4, rim - 2);
            cairo_curve_to(c, x - 5, -Ry * 0.9, x - 3, -Ry - 5, x - 1.5, -Ry - 6.5);
            cairo_line_to(c, x + 2.5, -Ry - 6.5);
            cairo_curve_to(c, x + 3, -Ry - 5, x + 4, -Ry * 0.9, x + 4, rim - 2);
            cairo_close_path(c);
          },
          hat.Lighter(0.15), 1.0, 0.3, 0.05);
      Shade(
          cr, [&](cairo_t* c) { Ellipse(c, k.F(0) * 0.55 + k.S * 2, rim, Rx + 8, 4.2); }, hat.Darker(0.05), 1.3, 0.2,
          0.2);
      // The highlight is placed without S, so it stays at the screen top left whichever way the
      // head looks, matching the fixed light.
      Glow(cr, -Rx * 0.45, -Ry * 0.95, 6, 4, Hex(0xFFFFFF), 0.6);
      break;
    }
    // The post cap is built from P, so its shape mirrors with the head; the band in trim colour
    // goes over the crown's foot, and the dark peak and badge follow the face through F.
    case Hat::PostCap: {
      const double band = -Ry * 0.46;
      brimShadow(band + 3, 6);
      auto crown = [&](cairo_t* c) {
        MoveTo(c, k.P(-Rx * 1.0, band));
        CurveTo(c, k.P(-Rx * 1.1, band - 8), k.P(-Rx - 6, -Ry - 2), k.P(-Rx - 5, -Ry - 4));
        CurveTo(c, k.P(-Rx + 2, -Ry - 13), k.P(Rx + 2, -Ry - 13), k.P(Rx + 5, -Ry - 4));
        CurveTo(c, k.P(Rx + 4, -Ry), k.P(Rx * 1.05, band - 8), k.P(Rx * 0.98, band));
        cairo_close_path(c);
      };
      Shade(cr, crown, hat, 1.3, 0.2, 0.15);
      Shade(
          cr,
          [&](cairo_t* c) {
            MoveTo(c, k.P(-Rx * 1.0, band));
            CurveTo(c, k.P(-Rx * 0.5, band + 2), k.P(Rx * 0.5, band + 2), k.P(Rx * 0.98, band));
            LineTo(c, k.P(Rx * 1.01, band - 6));
            CurveTo(c, k.P(Rx * 0.5, band - 4), k.P(-Rx * 0.5, band - 4), k.P(-Rx * 1.03, band - 6));
            cairo_close_path(c);
          },
          r.HatTrim, 1.0, 0.2, 0.1);
      // The peak, towards the face.
      Shade(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, k.F(-14), band + 1);
            cairo_curve_to(c, k.F(-8), band + 7, k.F(10), band + 8, k.F(18) + k.S * 3, band + 2);
            cairo_curve_to(c, k.F(10), band + 2.5, k.F(-6), band + 2.5, k.F(-14), band + 1);
            cairo_close_path(c);
          },
          Hex(0x1E2330), 1.0, 0.3, 0.1);
      Shade(
          cr, [&](cairo_t* c) { Ellipse(c, k.F(0), band - 8, 3.5, 3); }, Gold, 0.9, 0.4);
      break;
    }
    // The crown follows the outline from the back to the face side, pushed out 3, and returns
    // across the forehead at edge - 1 to its start. Seams meet at a button just off the crown's
    // top towards the face, and the peak reaches Rx + 14 out on the face side, using only the x of
    // P.
    case Hat::BaseballCap: {
      const double edge = -Ry * 0.45;
      brimShadow(edge + 4, 7);
      auto crown = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        k.Along(c, Pi + 0.48, 2 * Pi - 0.45, 3);
        CurveTo(c, {k.F(6), edge - 1}, {k.F(-8), edge - 1}, k.C(Pi + 0.48, 3));
        cairo_close_path(c);
      };
      Shade(cr, crown, hat, 1.3, 0.2, 0.15);
      Stroke(
          cr,
          [&](cairo_t* c) {
            Point top = k.C(Pi * 1.5 + 0.1 * k.S, 3);
            cairo_move_to(c, top.X, top.Y);
            cairo_curve_to(c, k.F(-2), -Ry * 0.9, k.F(-1), -Ry * 0.6, k.F(0), edge);
            cairo_move_to(c, top.X, top.Y);
            cairo_curve_to(c, k.X(-Rx * 0.6), -Ry * 0.85, k.X(-Rx * 0.8), -Ry * 0.6, k.X(-Rx * 0.9), -Ry * 0.48);
          },
          hat.Darker(0.3), 0.9, 0.6);
      Shade(
          cr,
          [&](cairo_t* c) {
            Point top = k.C(Pi * 1.5 + 0.1 * k.S, 3);
            Ellipse(c, top.X, top.Y + 0.5, 2.5, 1.8);
          },
          hat.Darker(0.1), 0.8);
      // The peak sticks out towards where the face looks.
      Shade(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, k.F(-10), edge - 1);
            cairo_curve_to(c, k.F(2), edge - 3, k.P(Rx + 8, 0).X, edge - 2, k.P(Rx + 14, 0).X, edge + 3);
            cairo_curve_to(c, k.P(Rx + 6, 0).X, edge + 7, k.F(0), edge + 6, k.F(-10), edge + 2);
            cairo_close_path(c);
          },
          hat.Darker(0.08), 1.2, 0.15, 0.2);
      break;
    }
    // The dome is ribbed by 17 curves 4.5 apart, clipped to it; the band over it is shaded a
    // little lighter and ribbed upright 3.2 apart between cuff - 14 and cuff + 6, clipped to the
    // band.
    case Hat::Beanie: {
      const double cuff = -Ry * 0.36;
      auto dome = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        k.Along(c, Pi + 0.32, 2 * Pi - 0.32, 4);
        cairo_close_path(c);
      };
      Shade(cr, dome, hat, 1.2, 0.2, 0.15);
      cairo_save(cr);
      Clip(cr, dome);
      for (int i = -8; i <= 8; ++i) {
        Stroke(
            cr,
            [&](cairo_t* c) {
              cairo_move_to(c, i * 4.5, -Ry - 6);
              cairo_curve_to(c, i * 4.2, -Ry * 0.8, i * 4.8, -Ry * 0.6, i * 5.0, cuff);
            },
            hat.Darker(0.2), 0.7, 0.5);
      }
      cairo_restore(cr);
      auto band = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        k.Along(c, Pi + 0.2, 2 * Pi - 0.2, 4.5);
        k.Along(c, 2 * Pi - 0.62, Pi + 0.62, 4.5);
        cairo_close_path(c);
      };
      Shade(cr, band, hat.Lighter(0.06), 1.2, 0.2, 0.15);
      cairo_save(cr);
      Clip(cr, band);
      for (int i = -12; i <= 12; ++i) {
        Stroke(
            cr,
            [&](cairo_t* c) {
              cairo_move_to(c, i * 3.2, cuff - 14);
              cairo_line_to(c, i * 3.2, cuff + 6);
            },
            hat.Darker(0.25), 0.8, 0.55);
      }
      cairo_restore(cr);
      break;
    }
    // The beret is drawn in its own frame, moved 3 towards the back and up to 0.84 Ry and tilted
    // by -0.22 S, so the tilt mirrors with the head; the arc is scaled into an ellipse for its
    // fold, and a small stalk stands at the top.
    case Hat::Beret: {
      cairo_save(cr);
      cairo_translate(cr, k.X(-3), -Ry * 0.84);
      cairo_rotate(cr, -0.22 * k.S);
      Shade(
          cr, [&](cairo_t* c) { Ellipse(c, 0, 0, Rx * 1.05, 9.5); }, hat, 1.3, 0.25, 0.15);
      Stroke(
          cr,
          [&](cairo_t* c) {
            cairo_save(c);
            cairo_scale(c, Rx * 0.95, 6.5);
            cairo_arc(c, 0, 0.45, 1, Pi * 0.15, Pi * 0.85);
            cairo_restore(c);
          },
          hat.Darker(0.3), 1.1, 0.6);
      Shade(
          cr, [&](cairo_t* c) { RoundedRect(c, -1.5, -12.5, 3, 4.5, 1); }, hat.Darker(0.1), 0.8);
      cairo_restore(cr);
      break;
    }
    // The brim is an ellipse 1.5 Rx wide centred at 0.35 F(0), with four rings each 4 narrower and
    // 1.6 shallower than the last. The crown, then the ribbon in trim colour, are drawn over the
    // brim.
    case Hat::SunHat: {
      const double y = -Ry * 0.66;
      const double cx = k.F(0) * 0.35;
      brimShadow(y + 8, 7);
      auto brim = [&](cairo_t* c) { Ellipse(c, cx, y, Rx * 1.5, 9.5); };
      Shade(cr, brim, hat, 1.2, 0.2, 0.15);
      cairo_save(cr);
      Clip(cr, brim);
      for (int i = 1; i <= 4; ++i) {
        Stroke(
            cr, [&](cairo_t* c) { Ellipse(c, cx, y, Rx * 1.5 - i * 4, 9.5 - i * 1.6); }, hat.Darker(0.2), 0.7, 0.45);
      }
      cairo_restore(cr);
      auto crown = [&](cairo_t* c) {
        cairo_move_to(c, cx - Rx * 0.95, y + 1);
        cairo_curve_to(c, cx - Rx * 0.98, y - 14, cx - Rx * 0.6, y - 19, cx, y - 19);
        cairo_curve_to(c, cx + Rx * 0.6, y - 19, cx + Rx * 0.98, y - 14, cx + Rx * 0.95, y + 1);
        cairo_curve_to(c, cx + Rx * 0.5, y + 4, cx - Rx * 0.5, y + 4, cx - Rx * 0.95, y + 1);
        cairo_close_path(c);
      };
      Shade(cr, crown, hat, 1.2, 0.25, 0.15);
      auto ribbon = [&](cairo_t* c) {
        cairo_move_to(c, cx - Rx * 0.96, y - 5);
        cairo_curve_to(c, cx - Rx * 0.5, y - 2, cx + Rx * 0.5, y - 2, cx + Rx * 0.96, y - 5);
        cairo_line_to(c, cx + Rx * 0.95, y + 1);
        cairo_curve_to(c, cx + Rx * 0.5, y + 4, cx - Rx * 0.5, y + 4, cx - Rx * 0.95, y + 1);
        cairo_close_path(c);
      };
      Shade(cr, ribbon, r.HatTrim, 1.0, 0.2, 0.1);
      // The flower sits on the ribbon towards the back of the head: five petals 72 degrees apart,
      // the first straight up, 3.2 from the centre.
      if (r.Extras & Flower) {
        const double fx = cx - k.S * Rx * 0.55, fy = y - 1;
        for (int i = 0; i < 5; ++i) {
          double a = -Pi / 2 + i * 2 * Pi / 5;
          Shade(
              cr, [&](cairo_t* c) { Ellipse(c, fx + 3.2 * std::cos(a), fy + 3.2 * std::sin(a), 2.8, 2.8); },
              Hex(0xF07AA0), 0.8, 0.3);
        }
        Shade(
            cr, [&](cairo_t* c) { Ellipse(c, fx, fy, 2, 2); }, Hex(0xF2C23C), 0.7, 0.3);
      }
      break;
    }
    // The band is clipped to the head outline grown by 3.5, which trims its ends at the sides; the
    // dots are clipped again to the band.
    case Hat::Bandana: {
      cairo_save(cr);
      cairo_new_path(cr);
      h.Path(cr, 3.5);
      cairo_clip(cr);
      auto band = [&](cairo_t* c) {
        MoveTo(c, k.P(-Rx - 6, -Ry * 0.25));
        CurveTo(c, k.P(-Rx * 0.4, -Ry * 0.85), k.P(Rx * 0.4, -Ry * 0.92), k.P(Rx + 6, -Ry * 0.6));
        LineTo(c, k.P(Rx + 6, -Ry * 0.82));
        CurveTo(c, k.P(Rx * 0.4, -Ry * 1.12), k.P(-Rx * 0.4, -Ry * 1.05), k.P(-Rx - 6, -Ry * 0.48));
        cairo_close_path(c);
      };
      Shade(cr, band, hat, 1.2, 0.2, 0.15);
      cairo_save(cr);
      Clip(cr, band);
      for (int i = 0; i < 9; ++i) {
        // Nine dots evenly spaced from -Rx - 4 to Rx + 4 follow an arch: at t = 0.5 the sine is 1
        // and y is -0.87 Ry, at t = 0 it is about -0.60 Ry + 1.5, and the last term tilts the row
        // by 3 from end to end.
        double t = i / 8.0;
        double x = -Rx - 4 + (2 * Rx + 8) * t;
        double y = -Ry * (0.37 + 0.5 * std::sin(Pi * (0.15 + 0.7 * t))) + (t - 0.5) * -3;
        Fill(
            cr, [&](cairo_t* c) { Ellipse(c, k.X(x), y, 1.2, 1.2); }, Hex(0xFFF4E8), 0.95);
      }
      // The first restore ends the band clip and the second the head clip, so the knot drawn next,
      // at the point DrawHatBack uses, can stand outside the head.
      cairo_restore(cr);
      cairo_restore(cr);
      const Point knot = k.C(Pi + 0.55, 2);
      Shade(
          cr, [&](cairo_t* c) { Ellipse(c, knot.X, knot.Y, 3.6, 3.2); }, hat, 1.0);
      break;
    }
  }
}

void DrawGlasses(cairo_t* cr, const Sketch& k) {
  const Recipe& r = k.R;
  const Head& h = k.H;
  if (r.GlassesKind == Glasses::None) return;
  const Colour frame = r.GlassesColour;
  // Round and half-moon frames are drawn thinner than the others.
  const double width = r.GlassesKind == Glasses::HalfMoon || r.GlassesKind == Glasses::Round ? 1.2 : 1.8;
  // Builds one lens around eye centre e with half-width rx; outer is -1 for the left eye and +1
  // for the right, so a cat-eye's wing sweeps away from the other lens. The half-moon lens is only
  // a lower half, from e.Y + 1.5 down to about e.Y + 6.4 at its middle.
  auto lens = [&](cairo_t* c, const Point& e, double rx, double outer) {
    const double ry = h.EyeRy;
    switch (r.GlassesKind) {
      case Glasses::Rectangular: RoundedRect(c, e.X - rx - 2.8, e.Y - ry + 0.3, 2 * rx + 5.6, 2 * ry + 1.5, 2.6); break;
      case Glasses::Round: Ellipse(c, e.X, e.Y + 0.5, rx + 2.6, ry + 1.6); break;
      case Glasses::HalfMoon:
        cairo_new_sub_path(c);
        cairo_move_to(c, e.X - rx - 2.5, e.Y + 1.5);
        cairo_line_to(c, e.X + rx + 2.5, e.Y + 1.5);
        cairo_curve_to(c, e.X + rx + 2.5, e.Y + 8, e.X - rx - 2.5, e.Y + 8, e.X - rx - 2.5, e.Y + 1.5);
        cairo_close_path(c);
        break;
      case Glasses::CatEye: {
        const double o = outer, in = -outer;
        cairo_new_sub_path(c);
        cairo_move_to(c, e.X + in * (rx + 2), e.Y - ry + 1.5);
        cairo_curve_to(c, e.X, e.Y - ry - 0.5, e.X + o * rx, e.Y - ry - 1, e.X + o * (rx + 4), e.Y - ry - 2.5);
        cairo_curve_to(c, e.X + o * (rx + 3.5), e.Y + 1, e.X + o * (rx + 1), e.Y + ry + 1.5, e.X, e.Y + ry + 1.2);
        cairo_curve_to(c, e.X + in * (rx + 1), e.Y + ry + 1, e.X + in * (rx + 2.5), e.Y + 2, e.X + in * (rx + 2),
                       e.Y - ry + 1.5);
        cairo_close_path(c);
        break;
      }
      case Glasses::None: break;
    }
  };
  const Point le = h.LeftEye(), re = h.RightEye();
  const double lrx = h.LeftEyeRx(), rrx = h.RightEyeRx();
  // Half-moon lenses sit low, so the glint, bridge and arm are lowered with them by shares of
  // lift.
  const double lift = r.GlassesKind == Glasses::HalfMoon ? 3.5 : 0;
  for (int side = 0; side < 2; ++side) {
    const Point e = side ? re : le;
    const double rx = side ? rrx : lrx;
    // Each lens is tinted faintly, given a glint clipped to its shape, and framed last so the
    // frame lies over both.
    Fill(
        cr, [&](cairo_t* c) { lens(c, e, rx, side ? 1 : -1); }, Hex(0xDDEEF6), 0.16);
    cairo_save(cr);
    cairo_new_path(cr);
    lens(cr, e, rx, side ? 1 : -1);
    cairo_clip(cr);
    Stroke(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, e.X - rx - 2, e.Y + 3 + lift);
          cairo_line_to(c, e.X + 1, e.Y - h.EyeRy);
        },
        Hex(0xFFFFFF), 1.4, 0.45);
    cairo_restore(cr);
    Stroke(
        cr, [&](cairo_t* c) { lens(c, e, rx, side ? 1 : -1); }, frame, width);
  }
  // The bridge and the arm to the ear at the back of the head.
  const double bridgeY = le.Y - 1 + lift * 0.5;
  Stroke(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, le.X + lrx + 2.5, bridgeY);
        cairo_curve_to(c, le.X + lrx + 4, bridgeY - 2, re.X - rrx - 4, bridgeY - 2, re.X - rrx - 2.5, bridgeY);
      },
      frame, width);
  // The arm leaves the outer edge of the eye nearer the back of the head, the left eye when
  // looking right, and runs to the skull outline at Pi pulled in by 1.
  const Point back = k.S > 0 ? le : re;
  const double backRx = k.S > 0 ? lrx : rrx;
  const Point ear = k.C(Pi, -1);
  Stroke(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, back.X - k.S * (backRx + 2.6), back.Y - 1 + lift * 0.3);
        cairo_line_to(c, ear.X + k.S * 1.5, h.EyeY() + 0.5);
      },
      frame, width);
  if (r.GlassesKind == Glasses::HalfMoon) {
    // A chain to keep them from getting lost.
    Stroke(
        cr,
        [&](cairo_t* c) {
          // The chain hangs from the arm's end at the ear down below the jaw to Ry + 10.
          cairo_move_to(c, ear.X + k.S * 1.5, h.EyeY() + 1);
          cairo_curve_to(c, ear.X - k.S * 2, h.Ry * 0.6, ear.X + k.S * 2, h.Ry * 1.1, ear.X + k.S * 6, h.Ry + 10);
        },
        Gold, 0.7, 0.8);
  }
}

void DrawJewellery(cairo_t* cr, const Sketch& k) {
  const Recipe& r = k.R;
  const Head& h = k.H;
  const Point ear = k.C(Pi);
  // Earrings hang from a lobe 2 in from the back of the outline towards the face and 10.5 below
  // the eye line.
  const double lobeX = ear.X + k.S * 2, lobeY = h.EyeY() + 10.5;
  if (r.Extras & HoopEarrings) {
    // A wider dark stroke under a narrower gold one gives the hoop a rim.
    Stroke(
        cr, [&](cairo_t* c) { Ellipse(c, lobeX, lobeY + 5, 4.2, 5); }, Gold.Darker(0.35), 2.6);
    Stroke(
        cr, [&](cairo_t* c) { Ellipse(c, lobeX, lobeY + 5, 4.2, 5); }, Gold, 1.6);
  }
  if (r.Extras & StudEarrings) {
    Shade(
        cr, [&](cairo_t* c) { Ellipse(c, lobeX, lobeY + 0.5, 1.9, 1.9); }, PearlWhite, 0.8, 0.4, 0.2);
  }
  if (r.Extras & PencilEar) {
    // The pencil runs from 6 behind the ear point to 9 in front, rising 4; (nx, ny) is the unit
    // normal times 1.7, the pencil's half-width, and the last 12% of its length tapers to the
    // point at (x1, y1). With dx = 15 and dy = 4, len is about 15.5.
    const double x0 = ear.X - k.S * 6, y0 = h.EyeY() - 5;
    const double x1 = ear.X + k.S * 9, y1 = h.EyeY() - 1;
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double nx = -dy / len * 1.7, ny = dx / len * 1.7;
    Shade(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, x0 + nx, y0 + ny);
          cairo_line_to(c, x1 + nx - dx * 0.12, y1 + ny - dy * 0.12);
          cairo_line_to(c, x1, y1);
          cairo_line_to(c, x1 - nx - dx * 0.12, y1 - ny - dy * 0.12);
          cairo_line_to(c, x0 - nx, y0 - ny);
          cairo_close_path(c);
        },
        Hex(0xF2C23C), 0.8);
    // A round end at (x0, y0), behind the ear.
    Shade(
        cr, [&](cairo_t* c) { Ellipse(c, x0, y0, 1.9, 1.9); }, Hex(0xE88A9A), 0.7);
  }
}

}  // namespace PortraitArt
