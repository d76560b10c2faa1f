/*
 * Shared cairo drawing helpers for the HUD pictures: per-look button colours and faces, wooden and
 * paper panels, brass studs, star and arrow paths, small pictograms drawn at any size s, a pass
 * that greys out a rectangle of pixels, and the placing of town building pictures inside a box.
 * Most helpers take a ShapePath and call it several times, once for each layer (shadow, fill,
 * bevel, gloss, outline). Each call starts from cairo_new_path, so no layer picks up another's
 * path. Later layers paint over earlier ones, so the order of the calls is the order in which the
 * layers stack. The building helpers convert a Tools::Image into a premultiplied cairo surface,
 * paint it scaled, and destroy the surface straight away.
 */
#include "hudart/HudKit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "townart/BuildingShapes.h"
#include "townart/Pictures.h"

namespace HudArt {

// Returns the colour a button face has in each look: over mixes 22% of it toward a warm light
// tone, pressed darkens it by 18%, disabled greys it and then lightens it, and any other look
// returns it unchanged.
Colour InLook(const Colour& c, ButtonLook look) {
  switch (look) {
    case LOOK_Over: return Mix(c, Hex(0xFFE6A8), 0.22);  // brighter and warmer, not paler
    case LOOK_Pressed: return c.Darker(0.18);
    case LOOK_Disabled: return c.Grey(0.85).Lighter(0.25);
    default: return c;
  }
}

double LookShift(ButtonLook look) { return look == LOOK_Pressed ? 1 : 0; }

// The face's bounding box is measured first, so that the gradient and the gloss span the face's
// own height wherever it sits in the picture.
void ButtonFace(Picture& picture, const ShapePath& face, const Colour& colour, ButtonLook look, double radius) {
  cairo_t* cr = picture.Cr();
  const Colour c = InLook(colour, look);
  double x1, y1, x2, y2;
  cairo_new_path(cr);
  face(cr);
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  // Clears the measured path, so that SoftShadow starts from an empty path.
  cairo_new_path(cr);
  // A pressed button passes 1 instead of 2 as the shadow's second number, and a disabled one uses
  // 0.2 instead of 0.38 as the last.
  SoftShadow(picture, face, 0.5, look == LOOK_Pressed ? 1 : 2, 2, look == LOOK_Disabled ? 0.2 : 0.38);
  // The over look adds an unoffset warm halo before the fill, so the opaque fill covers the halo's
  // middle and only its outer fringe shows.
  if (look == LOOK_Over) SoftShadow(picture, face, 0, 0, 2, 0.5, Hex(0xFFF2B0));
  // Uses the look-adjusted colour c: 22% lighter at the face's top (y1), 10% darker at its bottom
  // (y2).
  FillWith(cr, face, VerticalGradient(y1, y2, c.Lighter(0.22), c.Darker(0.1)));
  if (look == LOOK_Pressed) {
    // A pressed face gets no gloss band, so it reads as sunk rather than raised.
    Bevel(cr, face, 2.0, 0.0, 0.3);  // sunk: the top edge in shadow
  } else {
    Bevel(cr, face, 1.6, look == LOOK_Disabled ? 0.3 : 0.55, 0.22);
    cairo_save(cr);
    cairo_new_path(cr);
    face(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The gloss is inset by a sixth of... by one eighth of the width, at most 6: a 32-pixel face
    // gets 4, an 80-pixel face gets 6. The band starts 2 pixels below the top and covers 42% of
    // the height.
    const double inset = std::min(6.0, (x2 - x1) / 8);
    RoundedRect(cr, x1 + inset, y1 + 2, x2 - x1 - 2 * inset, (y2 - y1) * 0.42, radius * 0.7);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y1 + 2, 0, y1 + 2 + (y2 - y1) * 0.42);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, look == LOOK_Disabled ? 0.2 : 0.38);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  face(cr);
  // The outline is derived from the look-adjusted colour, so pressed and disabled outlines follow
  // their faces.
  SetColour(cr, OutlineOf(c), look == LOOK_Disabled ? 0.6 : 0.95);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// Layers a vertical wood gradient, grain clipped to the shape, a bevel, an optional brass inlay
// and a dark outline. The grain comes from an Rng seeded with seed, so the same seed redraws the
// same grain.
void Wood(Picture& picture, const ShapePath& path, double inlay, double inlayRadius, uint64_t seed) {
  cairo_t* cr = picture.Cr();
  double x1, y1, x2, y2;
  cairo_new_path(cr);
  path(cr);
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  FillWith(cr, path, VerticalGradient(y1, y2, Palette::WoodLight, Palette::WoodDark.Lighter(0.08)));
  // Grain: long faint strokes that wander a little, clipped to the wood.
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  Rng rng(seed);
  // Grain rows lie 2.5 to 5 pixels apart, from 2 pixels below the top to 1 above the bottom. Each
  // row starts up to 40 pixels left of the box, so stroke ends do not line up from row to row.
  for (double y = y1 + 2; y < y2 - 1; y += rng.Range(2.5, 5.0)) {
    double x = x1 - rng.Range(0, 40);
    // Along a row, strokes 30 to 140 long are separated by gaps of 4 to 30 until they pass the
    // right edge; the clip trims any overhang.
    while (x < x2) {
      double run = rng.Range(30, 140), wobble = rng.Range(-0.8, 0.8);
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + run / 3, y + wobble, x + 2 * run / 3, y - wobble, x + run, y + wobble * 0.5);
      // A value of Next() under 0.6 picks a dark streak at alpha 0.10 to 0.22; otherwise the
      // streak is a fainter light brass one at 0.05 to 0.12.
      bool dark = rng.Next() < 0.6;
      SetColour(cr, dark ? Palette::WoodDark : Palette::BrassLight,
                dark ? rng.Range(0.10, 0.22) : rng.Range(0.05, 0.12));
      cairo_set_line_width(cr, rng.Range(0.6, 1.3));
      cairo_stroke(cr);
      x += run + rng.Range(4, 30);
    }
  }
  cairo_restore(cr);
  Bevel(cr, path, 1.8, 0.32, 0.35);
  // An inlay of zero or less draws no brass lines. Otherwise inlay is the inset from the bounding
  // box, and a thinner light line sits 0.9 further in with the same radius.
  if (inlay > 0) {
    cairo_new_path(cr);
    RoundedRect(cr, x1 + inlay, y1 + inlay, x2 - x1 - 2 * inlay, y2 - y1 - 2 * inlay, inlayRadius);
    SetColour(cr, Palette::Brass, 0.95);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, x1 + inlay + 0.9, y1 + inlay + 0.9, x2 - x1 - 2 * inlay - 1.8, y2 - y1 - 2 * inlay - 1.8,
                inlayRadius);
    SetColour(cr, Palette::BrassLight, 0.35);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  path(cr);
  SetColour(cr, OutlineOf(Palette::WoodDark), 0.9);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// Fills the shape with a light-to-base gradient whose end point lies only 35% across the width, so
// the shading runs mostly downward with a slight slant. It then adds a bevel and a half-strength
// dark wood outline.
void Paper(cairo_t* cr, const ShapePath& path, const Colour& light, const Colour& base) {
  double x1, y1, x2, y2;
  cairo_new_path(cr);
  path(cr);
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_new_path(cr);
  cairo_pattern_t* sheet = cairo_pattern_create_linear(x1, y1, x1 + (x2 - x1) * 0.35, y2);
  cairo_pattern_add_color_stop_rgb(sheet, 0, light.R, light.G, light.B);
  cairo_pattern_add_color_stop_rgb(sheet, 1, base.R, base.G, base.B);
  FillWith(cr, path, sheet);
  Bevel(cr, path, 2.0, 0.0, 0.24);
  cairo_new_path(cr);
  path(cr);
  SetColour(cr, Palette::WoodDark, 0.55);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// Draws three layers: a half-opaque dark disc offset by (0.6, 0.8) as the shadow, a shaded brass
// disc, and a white highlight up and to the left of centre.
void Stud(cairo_t* cr, double cx, double cy, double r) {
  Fill(
      cr, [=](cairo_t* c) { Ellipse(c, cx + 0.6, cy + 0.8, r, r); }, Palette::WoodDark, 0.5);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, r, r); }, Palette::Brass, 0.8, 0.45, 0.2);
  Fill(
      cr, [=](cairo_t* c) { Ellipse(c, cx - r * 0.3, cy - r * 0.35, r * 0.35, r * 0.3); }, Palette::White, 0.7);
}

// Builds the path only; no fill or stroke. It has ten vertices, 36 degrees apart, starting
// straight up. Even i sits on radius r, odd i on r * inner: with r 10 and inner 0.5, the first
// point is (cx, cy - 10) and the second lies at radius 5, 36 degrees round.
void StarPath(cairo_t* cr, double cx, double cy, double r, double inner) {
  for (int i = 0; i < 10; ++i) {
    double a = -Pi / 2 + i * Pi / 5, rr = i % 2 ? r * inner : r;
    if (i == 0)
      cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    else
      cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
}

// For a negative direction, x' = 2x + w - x mirrors the shape about its own middle: with x 10 and
// w 20, a point at 12 lands at 18. The path keeps the coordinates it was built with, so the
// restore removes the mirror without undoing the shape.
void ArrowPath(cairo_t* cr, double x, double y, double w, double h, int direction) {
  // Drawn pointing right, then mirrored.
  cairo_save(cr);
  if (direction < 0) {
    cairo_translate(cr, 2 * x + w, 0);
    cairo_scale(cr, -1, 1);
  }
  // The shaft is 38% of h thick and the head takes the right half of w. With w 20 and h 16, the
  // head starts at x + 10 and its tip is at x + 19.
  const double shaft = h * 0.38, head = w * 0.5, cy = y + h / 2;
  cairo_move_to(cr, x + 2, cy - shaft / 2);
  cairo_line_to(cr, x + w - head, cy - shaft / 2);
  cairo_line_to(cr, x + w - head, y + 1.5);
  cairo_line_to(cr, x + w - 1, cy);
  cairo_line_to(cr, x + w - head, y + h - 1.5);
  cairo_line_to(cr, x + w - head, cy + shaft / 2);
  cairo_line_to(cr, x + 2, cy + shaft / 2);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// The icon fills an s by s box at (x, y). The roof's base at 0.5s overlaps the wall's top at
// 0.46s, and it is drawn after the wall so that it covers the wall's top. Line widths grow with s
// but never drop below 0.8: s 48 gives 1.6.
void HouseIcon(cairo_t* cr, double x, double y, double s, const Colour& roof, const Colour& wall) {
  // A front view: gable roof over a wall with a door and a window.
  const double wx = x + s * 0.14, ww = s * 0.72, wy = y + s * 0.46, wh = s * 0.5;
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, wx, wy, ww, wh); }, wall, std::max(0.8, s / 30), 0.15, 0.1);
  Shade(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {x + s * 0.02, y + s * 0.5, x + s * 0.5, y + s * 0.06, x + s * 0.98, y + s * 0.5});
      },
      roof, std::max(0.8, s / 30), 0.2, 0.1);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, wx + ww * 0.58, wy + wh * 0.38, ww * 0.24, wh * 0.62); }, Hex(0x2F7A45),
      std::max(0.6, s / 40), 0.15, 0.1);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, wx + ww * 0.14, wy + wh * 0.25, ww * 0.28, wh * 0.32); }, Hex(0xBFE0F0),
      std::max(0.6, s / 40), 0.3, 0.1);
}

void ShopIcon(cairo_t* cr, double x, double y, double s) {
  // A shop front under a striped awning.
  const double wx = x + s * 0.1, ww = s * 0.8, wy = y + s * 0.36, wh = s * 0.6;
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, wx, wy, ww, wh); }, Hex(0xF1E3C6), std::max(0.8, s / 30), 0.15, 0.1);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, wx + ww * 0.1, wy + wh * 0.3, ww * 0.45, wh * 0.45); }, Hex(0xBFE0F0),
      std::max(0.6, s / 40), 0.3, 0.1);
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, wx + ww * 0.64, wy + wh * 0.3, ww * 0.24, wh * 0.7); }, Hex(0x8A5A2B),
      std::max(0.6, s / 40), 0.15, 0.1);
  // The awning: five scallops in red and white.
  const double ay = y + s * 0.18, ah = s * 0.2;
  // The five scallops step by 0.184s from 0.04s, so they span 0.04s to 0.96s. Even i is red and
  // odd i is cream. Each scallop's arc from 0 to Pi bulges downward, since cairo's y grows down.
  for (int i = 0; i < 5; ++i) {
    const double sx = x + s * 0.04 + i * s * 0.184;
    Colour stripe = i % 2 ? Hex(0xF7F1E4) : Hex(0xD9482B);
    Shade(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, sx + s * 0.02, ay);
          cairo_line_to(c, sx + s * 0.166, ay);
          cairo_line_to(c, sx + s * 0.184, ay + ah);
          cairo_arc(c, sx + s * 0.092, ay + ah, s * 0.092, 0, Pi);
          cairo_close_path(c);
        },
        stripe, std::max(0.6, s / 40), 0.15, 0.1);
  }
}

void WheelIcon(cairo_t* cr, double x, double y, double s) {
  // A big wheel on its stand, the fun park at a glance.
  const double cx = x + s * 0.5, cy = y + s * 0.42, r = s * 0.36;
  // The legs are stroked first, so the rim is drawn over their top ends.
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx, cy);
        cairo_line_to(c, x + s * 0.22, y + s * 0.97);
        cairo_move_to(c, cx, cy);
        cairo_line_to(c, x + s * 0.78, y + s * 0.97);
      },
      Hex(0x7A5A3A), std::max(1.2, s / 14));
  Stroke(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, r, r); }, Hex(0x3F7FC0), std::max(1.2, s / 14));
  for (int i = 0; i < 8; ++i) {
    double a = i * Pi / 4;
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, cx, cy);
          cairo_line_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
        },
        Hex(0x8FB8DA), std::max(0.6, s / 40));
    // The cabins cycle by i % 3: i 0, 3 and 6 are red, 1, 4 and 7 yellow, 2 and 5 green.
    const Colour cab = i % 3 == 0 ? Hex(0xD9482B) : i % 3 == 1 ? Hex(0xF2C23C) : Hex(0x6FBF4A);
    Shade(
        cr, [=](cairo_t* c) { Ellipse(c, cx + std::cos(a) * r, cy + std::sin(a) * r, s * 0.07, s * 0.07); }, cab,
        std::max(0.5, s / 50), 0.2, 0.1);
  }
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, s * 0.06, s * 0.06); }, Palette::Brass, 0.6);
}

void TreeIcon(cairo_t* cr, double x, double y, double s, const Colour& leaf) {
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, x + s * 0.44, y + s * 0.55, s * 0.12, s * 0.43, s * 0.03); }, Hex(0x8B6A45),
      std::max(0.6, s / 40), 0.15, 0.1);
  // The three ellipses go into one Shade call, so the canopy gets a single shading pass rather
  // than three overlapping ones.
  Shade(
      cr,
      [=](cairo_t* c) {
        Ellipse(c, x + s * 0.5, y + s * 0.38, s * 0.34, s * 0.32);
        Ellipse(c, x + s * 0.3, y + s * 0.52, s * 0.2, s * 0.17);
        Ellipse(c, x + s * 0.7, y + s * 0.52, s * 0.2, s * 0.17);
      },
      leaf, std::max(0.8, s / 30), 0.25, 0.12);
  Fill(
      cr, [=](cairo_t* c) { Ellipse(c, x + s * 0.4, y + s * 0.26, s * 0.12, s * 0.08); }, Palette::White, 0.25);
}

void FountainIcon(cairo_t* cr, double x, double y, double s) {
  // A basin with a jet of water falling back into it.
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, x + s * 0.5, y + s * 0.82, s * 0.46, s * 0.15); }, Hex(0xC9C2B4),
      std::max(0.8, s / 30), 0.2, 0.1);
  Fill(
      cr, [=](cairo_t* c) { Ellipse(c, x + s * 0.5, y + s * 0.8, s * 0.38, s * 0.1); }, Hex(0x3FA7C9));
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + s * 0.45, y + s * 0.42, s * 0.1, s * 0.38); }, Hex(0xC9C2B4),
      std::max(0.6, s / 40), 0.2, 0.1);
  // The two arcs for side -1 and side +1 mirror each other about x + 0.5s, falling back into the
  // basin. The lighter straight jet is drawn after them, on top.
  for (int side = -1; side <= 1; side += 2) {
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x + s * 0.5, y + s * 0.4);
          cairo_curve_to(c, x + s * 0.5, y + s * 0.05, x + s * (0.5 + side * 0.3), y + s * 0.05,
                         x + s * (0.5 + side * 0.34), y + s * 0.62);
        },
        Hex(0x5FB8E0), std::max(1.0, s / 18));
  }
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, x + s * 0.5, y + s * 0.4);
        cairo_line_to(c, x + s * 0.5, y + s * 0.08);
      },
      Hex(0xBFE6F5), std::max(1.0, s / 16));
}

// cx is the centre, not the left edge. The hair is the arc from 1.02 Pi to 1.98 Pi closed by its
// chord, a cap over the top of the head.
void PersonIcon(cairo_t* cr, double cx, double y, double s, const Colour& shirt, const Colour& hair) {
  // Head and shoulders, s high.
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.36, y + s);
        cairo_curve_to(c, cx - s * 0.36, y + s * 0.62, cx - s * 0.2, y + s * 0.55, cx, y + s * 0.55);
        cairo_curve_to(c, cx + s * 0.2, y + s * 0.55, cx + s * 0.36, y + s * 0.62, cx + s * 0.36, y + s);
        cairo_close_path(c);
      },
      shirt, std::max(0.8, s / 30), 0.25, 0.1);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, y + s * 0.32, s * 0.2, s * 0.22); }, Hex(0xF2C9A0), std::max(0.8, s / 30),
      0.2, 0.08);
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_arc(c, cx, y + s * 0.3, s * 0.21, Pi * 1.02, Pi * 1.98);
        cairo_close_path(c);
      },
      hair, std::max(0.6, s / 40), 0.2, 0.1);
}

// y is the bottom coin's position, and each later coin rises by 0.9h, so upper coins overlap and
// are drawn over lower ones. With s 20, h is 3.2, the step is 2.88 and the sideways shift
// alternates by 0.36. A coin count of zero or less draws nothing.
void CoinStack(cairo_t* cr, double x, double y, double s, int coins) {
  // Coins lying on each other, seen from the front: s wide.
  const double h = s * 0.16;
  for (int i = 0; i < coins; ++i) {
    const double cy = y - i * h * 0.9, shift = (i % 2 ? 0.6 : -0.6) * s * 0.03;
    Shade(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x + shift, cy - h * 0.5);
          cairo_line_to(c, x + shift, cy);
          cairo_curve_to(c, x + shift, cy + h * 0.7, x + shift + s, cy + h * 0.7, x + shift + s, cy);
          cairo_line_to(c, x + shift + s, cy - h * 0.5);
          cairo_close_path(c);
        },
        Hex(0xE0A92E), std::max(0.6, s / 30), 0.1, 0.15);
    Shade(
        cr, [=](cairo_t* c) { Ellipse(c, x + shift + s / 2, cy - h * 0.5, s / 2, h * 0.55); }, Hex(0xF6CF52),
        std::max(0.6, s / 30), 0.35, 0.05);
  }
}

void FlowerIcon(cairo_t* cr, double cx, double cy, double s) {
  // A five-petalled blossom with a leaf: how the town looks.
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx, cy + s * 0.1);
        cairo_curve_to(c, cx + s * 0.05, cy + s * 0.35, cx + s * 0.02, cy + s * 0.45, cx - s * 0.02, cy + s * 0.5);
        cairo_line_to(c, cx + s * 0.04, cy + s * 0.5);
        cairo_curve_to(c, cx + s * 0.08, cy + s * 0.4, cx + s * 0.09, cy + s * 0.3, cx + s * 0.04, cy + s * 0.1);
        cairo_close_path(c);
      },
      Hex(0x4E9A36), std::max(0.5, s / 50), 0.1, 0.1);
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx + s * 0.04, cy + s * 0.38);
        cairo_curve_to(c, cx + s * 0.2, cy + s * 0.22, cx + s * 0.38, cy + s * 0.26, cx + s * 0.42, cy + s * 0.3);
        cairo_curve_to(c, cx + s * 0.3, cy + s * 0.42, cx + s * 0.14, cy + s * 0.44, cx + s * 0.04, cy + s * 0.38);
        cairo_close_path(c);
      },
      Hex(0x6FBF4A), std::max(0.5, s / 50), 0.2, 0.1);
  for (int i = 0; i < 5; ++i) {
    double a = -Pi / 2 + i * 2 * Pi / 5;
    Shade(
        cr,
        [=](cairo_t* c) { Ellipse(c, cx + std::cos(a) * s * 0.15, cy + std::sin(a) * s * 0.15, s * 0.13, s * 0.13); },
        Hex(0xE8608A), std::max(0.5, s / 50), 0.3, 0.1);
  }
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, s * 0.09, s * 0.09); }, Hex(0xF6CF52), std::max(0.5, s / 50), 0.3, 0.1);
}

// Works directly on the surface's pixel memory, so it flushes first and calls mark_dirty
// afterwards to keep cairo in step. The rectangle is clamped to the picture. Each channel moves
// toward luma by amount, then toward alpha by lighten. Example: a = 255, rgb (200, 100, 0), amount
// 1 gives luma 119; lighten 0.5 then gives 187 for each channel.
void Desaturate(Picture& picture, int x0, int y0, int w, int h, double amount, double lighten) {
  cairo_surface_t* surface = cairo_get_target(picture.Cr());
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = std::max(0, y0); y < std::min(picture.Height(), y0 + h); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = std::max(0, x0); x < std::min(picture.Width(), x0 + w); ++x) {
      const uint32_t v = row[x], a = v >> 24;
      // A texel with zero alpha has all premultiplied channels at zero, so there is nothing to
      // change.
      if (!a) continue;
      // Premultiplied: grey and white scale with the texel's alpha.
      double r = (v >> 16 & 0xFF), g = (v >> 8 & 0xFF), b = (v & 0xFF);
      const double l = 0.3 * r + 0.59 * g + 0.11 * b;
      auto channel = [&](double c) {
        c += (l - c) * amount;
        c += (a - c) * lighten;
        // Clamping to [0, a] keeps each channel a valid premultiplied value.
        return uint32_t(std::clamp(std::lround(c), 0L, long(a)));
      };
      row[x] = a << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
    }
  }
  cairo_surface_mark_dirty(surface);
}

// Converts straight alpha to cairo's premultiplied ARGB32 with rounding: R 200 at A 128 becomes
// (25600 + 127) / 255 = 100. The caller owns the returned surface and must destroy it.
cairo_surface_t* SurfaceOf(const Tools::Image& image) {
  const int w = image.GetWidth(), h = image.GetHeight();
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const Tools::Rgba& p = image.At(x, y);
      auto pre = [&](uint8_t c) { return uint32_t((c * p.A + 127) / 255); };
      row[x] = uint32_t(p.A) << 24 | pre(p.R) << 16 | pre(p.G) << 8 | pre(p.B);
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

namespace {

struct Box {
  // The box is half-open, so width is X1 - X0.
  int X0, Y0, X1, Y1;  // X1, Y1 exclusive
};

// What a picture shows: the rectangle of its texels that are not (almost)
// transparent, so a faint shadow's fringe does not count.
Box Shown(const Tools::Image& image) {
  Box b{image.GetWidth(), image.GetHeight(), 0, 0};
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.At(x, y).A > 24) {
        b.X0 = std::min(b.X0, x);
        b.Y0 = std::min(b.Y0, y);
        b.X1 = std::max(b.X1, x + 1);
        b.Y1 = std::max(b.Y1, y + 1);
      }
  if (b.X1 <= b.X0) return {0, 0, image.GetWidth(), image.GetHeight()};
  return b;
}

}  // namespace

namespace {

const TownArt::BuildingShape& ShapeOf(const std::string& kind) {
  const TownArt::BuildingShape* shape = TownArt::FindBuildingShape(kind);
  // An unknown kind throws instead of returning a null reference.
  if (!shape) throw std::runtime_error("no building kind " + kind);
  return *shape;
}

void PaintImage(cairo_t* cr, const Tools::Image& image, const Placement& at) {
  cairo_surface_t* surface = SurfaceOf(image);
  cairo_save(cr);
  cairo_translate(cr, at.X, at.Y);
  cairo_scale(cr, at.Scale, at.Scale);
  cairo_set_source_surface(cr, surface, 0, 0);
  // CAIRO_FILTER_GOOD smooths the image when it is scaled; the surface can be destroyed right
  // after cairo_paint, since the paint has already used it.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

}  // namespace

// Returns the origin and scale for drawing the building so that the union of its levels' visible
// boxes fits in (x, y, w, h). Example: box 100 by 80, cut 40 by 50 at (10, 20), maxScale 3, stand
// 1: scale = min(3, 2.5, 1.6) = 1.6, X = x + 2, Y = y - 32. The union is found by drawing every
// level picture on each call.
Placement PlaceBuilding(const std::string& kind, double x, double y, double w, double h, double maxScale,
                        double stand) {
  const TownArt::BuildingShape& shape = ShapeOf(kind);
  // All levels of a kind are pictures of one size; the cut that holds every
  // one of them keeps a house in the same place as it grows.
  Box cut{1 << 20, 1 << 20, 0, 0};
  for (int l = 0; l < shape.Pictures; ++l) {
    Box b = Shown(TownArt::DrawBuildingPicture(shape, l));
    cut = {std::min(cut.X0, b.X0), std::min(cut.Y0, b.Y0), std::max(cut.X1, b.X1), std::max(cut.Y1, b.Y1)};
  }
  const double cw = cut.X1 - cut.X0, ch = cut.Y1 - cut.Y0;
  // The scale never exceeds maxScale, so a small building in a large box is centred rather than
  // enlarged past that limit.
  const double scale = std::min({maxScale, w / cw, h / ch});
  // stand places the building in the spare height: 0 puts it at the top, 1 at the bottom.
  // Subtracting the cut's corner times the scale shifts the picture's empty margin out of the box.
  return {x + (w - cw * scale) / 2 - cut.X0 * scale, y + (h - ch * scale) * stand - cut.Y0 * scale, scale};
}

void DrawBuildingAt(cairo_t* cr, const std::string& kind, int level, const Placement& at) {
  // Draws the level picture afresh and paints it at the given placement.
  PaintImage(cr, TownArt::DrawBuildingPicture(ShapeOf(kind), level), at);
}

void DrawTownPicture(cairo_t* cr, const std::string& name, const Placement& at) {
  // Matches names exactly and paints the first match; if nothing matches, it throws.
  for (const TownArt::PictureRecipe& picture : TownArt::AllPictures())
    if (picture.Name == name) return PaintImage(cr, picture.Draw(), at);
  throw std::runtime_error("no town picture " + name);
}

Placement DrawBuilding(cairo_t* cr, const std::string& kind, int level, double x, double y, double w, double h,
                       double maxScale) {
  // stand is left to its default from the declaration; the placement is returned so callers can
  // line other marks up with the building.
  const Placement at = PlaceBuilding(kind, x, y, w, h, maxScale);
  DrawBuildingAt(cr, kind, level, at);
  return at;
}

}  // namespace HudArt
