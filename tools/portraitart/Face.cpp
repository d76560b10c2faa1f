// The face: skin, ears, eyes, brows, nose, mouth and facial hair, with the
// three moods. Moods change the brows, the mouth and the lids; the lids stay
// inside the eyes' box, so the one closed-eyes picture fits every mood.
#include <algorithm>
#include <cmath>

#include "portraitart/Parts.h"

namespace PortraitArt {

namespace {

// Fixed inks for the eyes, mouth and cheeks. They do not depend on the recipe, so only skin, hair
// and iris vary from character to character.
const Colour LashInk = Hex(0x2A1C16);
const Colour MouthInside = Hex(0x6E2A24);
const Colour Tongue = Hex(0xE07A7E);
const Colour Teeth = Hex(0xFBF7F0);
const Colour Sclera = Hex(0xFCFAF6);
const Colour BlushPink = Hex(0xE8706A);

// With the Lipstick flag the lip line is a fixed red. Otherwise it blends half-darkened skin with
// a fixed brown at weight 0.35, so the line follows the skin tone. The resting mouth, the sad
// mouth and the open mouth's lipstick outline all take this colour.
Colour LipLine(const Recipe& r) {
  if (r.Extras & Lipstick) return Hex(0xA8283A);
  return Mix(r.Skin.Darker(0.5), Hex(0x8A3A30), 0.35);
}

// Weights the channels 0.3/0.59/0.11 to get a lightness. White hair (1, 1, 1) gives l = 1 > 0.6,
// so its brows are darkened by 0.3; darker hair is darkened by only 0.1.
Colour BrowColour(const Recipe& r) {
  // Fair and white hair still needs brows that read.
  double l = 0.3 * r.HairColour.R + 0.59 * r.HairColour.G + 0.11 * r.HairColour.B;
  return l > 0.6 ? r.HairColour.Darker(0.3) : r.HairColour.Darker(0.1);
}

}  // namespace

// S is the sign of the head's turn, and a turn of zero counts as +1. T is the turn's size. The
// drawing code mirrors shapes with S and scales foreshortening with T.
Sketch::Sketch(const Recipe& recipe)
    : R(recipe), H(recipe.Face), S(recipe.Face.Turn < 0 ? -1 : 1), T(std::abs(recipe.Face.Turn)) {}

// For a head turned the other way (S < 0) the angle is reflected to Pi - angle. Each part can then
// be written for one direction; angle 0, for instance, becomes Pi.
Point Sketch::C(double angle, double grow) const { return H.Contour(S > 0 ? angle : Pi - angle, grow); }

// Appends a polyline along the head's contour from one angle to the other. It uses about 120 steps
// per full turn and never fewer than 2: a span of Pi gives 60 steps. The bump adds a Gaussian
// swelling 0.45 radians wide at bumpAt; 0.45 away it is already down to e^-1, about 0.37 of its
// height. Only line_to is used, so with no current point the first step acts as the move.
void Sketch::Along(cairo_t* cr, double from, double to, double grow, double bump, double bumpAt) const {
  const int steps = std::max(2, int(std::abs(to - from) / (2 * Pi) * 120));
  for (int i = 0; i <= steps; ++i) {
    const double a = from + (to - from) * i / steps;
    const double d = (a - bumpAt) / 0.45;
    Point p = C(a, grow + bump * std::exp(-d * d));
    cairo_line_to(cr, p.X, p.Y);
  }
}

// Point-taking wrappers over the cairo path calls.
void MoveTo(cairo_t* cr, const Point& p) { cairo_move_to(cr, p.X, p.Y); }
void LineTo(cairo_t* cr, const Point& p) { cairo_line_to(cr, p.X, p.Y); }
void CurveTo(cairo_t* cr, const Point& a, const Point& b, const Point& p) {
  cairo_curve_to(cr, a.X, a.Y, b.X, b.Y, p.X, p.Y);
}

// The back ear (side 0) sits at contour angle Pi. The face-side ear is skipped once T exceeds
// 0.45. Both are moved in from the contour by inward, signed by S, and the face-side ear narrows
// with the turn: at T = 0.3 it moves in 4.9 and its rx is 2.94. The fold stroke flips its curl
// direction for the back ear.
void DrawEars(cairo_t* cr, const Sketch& k) {
  const Head& h = k.H;
  const Colour skin = k.R.Skin.Darker(0.04);
  // The ear at the back of the head shows whole; the one on the face side
  // only while the head is turned a little.
  for (int side = 0; side < 2; ++side) {
    bool back = side == 0;
    if (!back && k.T > 0.45) continue;
    Point p = k.C(back ? Pi : 0);
    double inward = back ? 1.5 : 2.5 + 8 * k.T;
    double x = p.X + k.S * (back ? inward : -inward);
    double y = h.EyeY() + 4;
    double rx = back ? 4.8 : 4.2 * (1 - k.T), ry = 7.5;
    Shade(
        cr, [=](cairo_t* c) { Ellipse(c, x, y, rx, ry); }, skin, 1.2, 0.1, 0.18);
    Stroke(
        cr,
        [=](cairo_t* c) {
          double d = back ? -k.S : k.S;
          cairo_move_to(c, x + d * rx * 0.2, y - ry * 0.5);
          cairo_curve_to(c, x + d * rx * 0.6, y - ry * 0.3, x + d * rx * 0.5, y + ry * 0.3, x + d * rx * 0.1,
                         y + ry * 0.45);
        },
        skin.Darker(0.3), 1.1, 0.7);
  }
}

// Fills the head path, then outlines it, then adds cheeks, freckles and age lines on top. The
// radial light starts at (-0.35 Rx, -0.45 Ry) and its outer circle reaches 1.55 Ry, so the lower
// edge shades towards the darkest stop.
void DrawSkin(cairo_t* cr, const Sketch& k) {
  const Head& h = k.H;
  const Recipe& r = k.R;
  // Lit from the top left: a radial light on the forehead, darker towards
  // the jaw and the far cheek.
  cairo_new_path(cr);
  h.Path(cr);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(-h.Rx * 0.35, -h.Ry * 0.45, 0, -h.Rx * 0.2, -h.Ry * 0.3, h.Ry * 1.55);
  Colour a = r.Skin.Lighter(0.16), b = r.Skin.Darker(0.17);
  cairo_pattern_add_color_stop_rgb(p, 0, a.R, a.G, a.B);
  cairo_pattern_add_color_stop_rgb(p, 0.5, r.Skin.R, r.Skin.G, r.Skin.B);
  cairo_pattern_add_color_stop_rgb(p, 1, b.R, b.G, b.B);
  cairo_set_source(cr, p);
  // fill_preserve keeps the head path for the outline stroke that follows.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, OutlineOf(r.Skin));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);

  Point le = h.LeftEye(), re = h.RightEye();
  const double cheekY = h.EyeY() + h.EyeRy + 8;
  // Cheeks sit below the eyes' box, the same in every mood.
  Glow(cr, le.X - 1, cheekY, 6.5, 4.2, BlushPink, r.Blush);
  // The far cheek shrinks with the turn: at T = 0.4 its half-width is 6.5 × 0.9 = 5.85.
  Glow(cr, re.X + 1, cheekY, 6.5 * (1 - 0.25 * k.T), 4.2, BlushPink, r.Blush);
  // Six fixed offsets, squeezed to 0.9 across and 0.8 down, are placed around each cheek centre,
  // giving twelve dots in all.
  if (r.Extras & Freckles) {
    const Colour dot = r.Skin.Darker(0.28);
    const double spots[][2] = {{-4, 0}, {-1, 2}, {2, -0.5}, {-3, 3.5}, {1, 4}, {4, 2.5}};
    for (Point e : {le, re}) {
      for (const auto& s : spots) {
        Fill(
            cr, [&](cairo_t* c) { Ellipse(c, e.X + s[0] * 0.9, cheekY - 1 + s[1] * 0.8, 0.75, 0.75); }, dot, 0.8);
      }
    }
  }
  if (r.Age >= 0.55) {
    // Lines come with the years: forehead, crow's feet, smile lines.
    const Colour line = r.Skin.Darker(0.32);
    // Opacity grows with age from the 0.55 threshold: Age 0.55 gives 0.135 and Age 1 gives 0.54.
    // The 0.6 cap is therefore reached only above Age 1.
    double alpha = std::min(0.6, (r.Age - 0.4) * 0.9);
    // Two forehead lines; the second sits 0.1 Ry lower and is 2 px shorter at each end.
    for (int i = 0; i < 2; ++i) {
      double y = -h.Ry * (0.42 - 0.1 * i);
      Stroke(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, h.FaceOffset(-10 + 2 * i), y + 1);
            cairo_curve_to(c, h.FaceOffset(-4), y - 1.2, h.FaceOffset(4), y - 1.2, h.FaceOffset(10 - 2 * i), y + 1);
          },
          line, 0.9, alpha);
    }
    for (int side = 0; side < 2; ++side) {
      Point e = side ? re : le;
      double sx = side ? 1 : -1, rx = side ? h.RightEyeRx() : h.LeftEyeRx();
      // Crow's feet start just outside each eye's own horizontal radius plus EyeMargin and 0.8.
      // Each is two short strokes fanning outward by sx.
      double x0 = e.X + sx * (rx + EyeMargin + 0.8);
      Stroke(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, x0, e.Y);
            cairo_line_to(c, x0 + sx * 3, e.Y - 1.5);
            cairo_move_to(c, x0, e.Y + 1.5);
            cairo_line_to(c, x0 + sx * 3, e.Y + 3);
          },
          line, 0.8, alpha);
    }
    // Same height as the nose tip in DrawNose and the moustache top in DrawMoustache. If one
    // formula changes, the others need to change with it.
    const double noseY = h.EyeY() + 11 * r.Nose;
    Stroke(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, h.FaceOffset(-7), noseY - 1);
          cairo_curve_to(c, h.FaceOffset(-10), noseY + 3, h.FaceOffset(-10.5), h.MouthY() - 1, h.FaceOffset(-9.5),
                         h.MouthY() + 2);
          cairo_move_to(c, h.FaceOffset(7), noseY - 1);
          cairo_curve_to(c, h.FaceOffset(10), noseY + 3, h.FaceOffset(10.5), h.MouthY() - 1, h.FaceOffset(9.5),
                         h.MouthY() + 2);
        },
        line, 0.9, alpha * 0.8);
  }
}

void DrawBeard(cairo_t* cr, const Sketch& k) {
  const Recipe& r = k.R;
  const Head& h = k.H;
  // No beard means no shape at all. Stubble is only the region, translucent at 0.25. A full beard
  // adds a curly rim, shading and strands.
  if (r.BeardKind == Beard::None) return;
  const Colour colour = r.HairColour;
  // From ear to ear round the chin, up the cheeks to below the eyes.
  auto beard = [&](cairo_t* c) {
    cairo_new_sub_path(c);
    k.Along(c, Pi + 0.04, -0.04, 2.0);
    LineTo(c, {k.F(h.Rx * 0.62), h.EyeY() + h.EyeRy + 7});
    CurveTo(c, {k.F(12), h.MouthY() - 9}, {k.F(9), h.MouthY() - 4}, {k.F(5), h.MouthY() - 4});
    LineTo(c, {k.F(-5), h.MouthY() - 4});
    CurveTo(c, {k.F(-9), h.MouthY() - 4}, {k.F(-13), h.MouthY() - 9}, {k.F(-h.Rx * 0.66), h.EyeY() + h.EyeRy + 7});
    cairo_close_path(c);
  };
  if (r.BeardKind == Beard::Stubble) {
    Fill(cr, beard, colour, 0.25);
    return;
  }
  // A rounder, fuller chin than the skull's, with a curly rim.
  std::vector<Circle> curls;
  // Thirteen curls at angles 0.3 to Pi - 0.3, mirrored through C. Each gets a radius of 2.2 + 1.8
  // sin a and is pushed down by 3.5 sin² a. The middle one (a = Pi/2) has radius 4.0 and drops 3.5
  // - 1 = 2.5.
  for (int i = 0; i <= 12; ++i) {
    double a = 0.3 + (Pi - 0.6) * i / 12;
    Point p = k.C(a, 0.5);
    double extra = std::sin(a) * std::sin(a) * 3.5;
    curls.push_back({p.X, p.Y + extra - 1, 2.2 + 1.8 * std::sin(a)});
  }
  cairo_save(cr);
  Blob(cr, curls, colour, 1.1);
  cairo_restore(cr);
  // Drawn after the curls, so the beard region covers their inner halves and leaves only the rim
  // showing.
  Shade(cr, beard, colour, 0, 0.12, 0.18);
  // A few strokes of texture.
  const Colour strand = colour.Darker(0.22);
  // Five strands 5.5 apart run from 5 below the mouth to 2 below the chin. The outer ones lean by
  // 0.3 × i at the bottom.
  for (int i = -2; i <= 2; ++i) {
    Stroke(
        cr,
        [&](cairo_t* c) {
          double x = k.F(i * 5.5);
          cairo_move_to(c, x, h.MouthY() + 5);
          cairo_curve_to(c, x + 0.5, h.MouthY() + 9, x - 0.5, h.MouthY() + 12, x + 0.3 * i, h.ChinY() + 2);
        },
        strand, 0.9, 0.5);
  }
}

void DrawEyes(cairo_t* cr, const Sketch& k, Mood mood, bool closed) {
  const Recipe& r = k.R;
  const Head& h = k.H;
  const bool lashes = r.Extras & Lashes;
  for (int side = 0; side < 2; ++side) {
    const Point e = side ? h.RightEye() : h.LeftEye();
    const double rx = side ? h.RightEyeRx() : h.LeftEyeRx(), ry = h.EyeRy;
    const double outer = side ? 1 : -1;  // towards the eye's outer corner
    // The closed-eyes picture draws only a lid arc, with no white or iris. The arc's controls sit
    // at 0.55 ry, so its middle dips about 0.125 + 0.41 ry: for ry = 5 that is about 2.2 px below
    // the centre, inside the box.
    if (closed) {
      // A relaxed lid: a soft downward arc with the lashes along it.
      Stroke(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, e.X - rx, e.Y + 0.5);
            cairo_curve_to(c, e.X - rx * 0.5, e.Y + ry * 0.55, e.X + rx * 0.5, e.Y + ry * 0.55, e.X + rx, e.Y + 0.5);
          },
          LashInk, lashes ? 1.9 : 1.6);
      if (lashes) {
        Stroke(
            cr,
            [&](cairo_t* c) {
              cairo_move_to(c, e.X + outer * rx, e.Y + 0.5);
              cairo_line_to(c, e.X + outer * (rx + 1.6), e.Y - 0.6);
            },
            LashInk, 1.3);
      }
      continue;
    }
    // The same ellipse serves as the white's fill, as the clip and as the outline.
    auto white = [=](cairo_t* c) { Ellipse(c, e.X, e.Y, rx, ry); };
    Fill(cr, white, Sclera);
    // Clipping to the white keeps the iris, the lid shadow and the happy and sad lids inside each
    // eye. This is what keeps every mood inside the eyes' box. The restore at the end drops the
    // clip before the outline and lashes.
    cairo_save(cr);
    cairo_new_path(cr);
    white(cr);
    cairo_clip(cr);
    // Irises look a little towards where the head turns; down when sad.
    double gx = k.S * k.T * 1.4 + (side ? -0.3 : 0.3) * (1 - k.T);
    double gy = mood == Mood::Sad ? 1.4 : 0.4;
    // The iris radius is 0.66 of the eye's height. Its width is scaled by rx / EyeRx, so an eye
    // drawn 0.8 as wide gets an iris 0.8 as wide.
    double ir = ry * 0.66;
    Point c = {e.X + gx, e.Y + gy};
    Fill(
        cr, [=](cairo_t* x) { Ellipse(x, c.X, c.Y, ir * rx / h.EyeRx, ir); }, r.Iris);
    Glow(cr, c.X, c.Y + ir * 0.35, ir * 0.8, ir * 0.6, r.Iris.Lighter(0.5), 0.5);
    Stroke(
        cr, [=](cairo_t* x) { Ellipse(x, c.X, c.Y, ir * rx / h.EyeRx, ir); }, r.Iris.Darker(0.45), 0.9);
    Fill(
        cr, [=](cairo_t* x) { Ellipse(x, c.X, c.Y, ir * 0.5 * rx / h.EyeRx, ir * 0.5); }, Hex(0x1A120E));
    Fill(
        cr, [=](cairo_t* x) { Ellipse(x, c.X - ir * 0.35, c.Y - ir * 0.4, 1.3, 1.3); }, Hex(0xFFFFFF), 0.95);
    // The upper lid's shadow on the eyeball.
    Fill(
        cr, [=](cairo_t* x) { Ellipse(x, e.X, e.Y - ry * 1.05, rx * 1.2, ry * 0.5); }, Hex(0x8A6A5A), 0.18);
    // A skin ellipse centred 1.32 ry below the eye reaches up to 0.6 ry below the centre. It cuts
    // off the white's lower part; the clip stops it spilling onto the cheek.
    if (mood == Mood::Happy) {
      // The cheeks push the lower lids up: a smiling eye.
      Fill(
          cr, [=](cairo_t* x) { Ellipse(x, e.X, e.Y + ry * 1.32, rx * 1.35, ry * 0.72); }, r.Skin);
    }
    // The lid's lower edge runs from 0.45 ry above the centre at the inner corner to 0.05 ry above
    // at the outer corner. The sad lash line below follows those same heights.
    if (mood == Mood::Sad) {
      // Heavy lids, drooping towards the outer corners.
      Fill(
          cr,
          [=](cairo_t* x) {
            cairo_move_to(x, e.X - rx - 1, e.Y - ry - 1);
            cairo_line_to(x, e.X + rx + 1, e.Y - ry - 1);
            cairo_line_to(x, e.X + rx + 1, e.Y - ry * (outer > 0 ? 0.05 : 0.45));
            cairo_line_to(x, e.X - rx - 1, e.Y - ry * (outer > 0 ? 0.45 : 0.05));
            cairo_close_path(x);
          },
          r.Skin.Darker(0.04));
    }
    cairo_restore(cr);
    Stroke(cr, white, r.Skin.Darker(0.4), 0.7, 0.6);
    if (mood == Mood::Happy) {
      Stroke(
          cr,
          [=](cairo_t* x) {
            cairo_move_to(x, e.X - rx * 0.85, e.Y + ry * 0.72);
            cairo_curve_to(x, e.X - rx * 0.4, e.Y + ry * 0.3, e.X + rx * 0.4, e.Y + ry * 0.3, e.X + rx * 0.85,
                           e.Y + ry * 0.72);
          },
          r.Skin.Darker(0.35), 1.0);
    }
    // The lash line along the top of the eye (along the lid when sad).
    Stroke(
        cr,
        [=](cairo_t* x) {
          // The arc runs on a unit circle under a scale. The path is fixed when it is built, and
          // restoring before the stroke keeps the line width even instead of stretched by rx and
          // ry. Angles 1.08 Pi to 1.92 Pi give the upper part of the ellipse, since y grows
          // downwards.
          if (mood == Mood::Sad) {
            double inner = -outer;
            cairo_move_to(x, e.X + inner * rx * 1.02, e.Y - ry * 0.45);
            cairo_curve_to(x, e.X + inner * rx * 0.3, e.Y - ry * 0.5, e.X + outer * rx * 0.4, e.Y - ry * 0.3,
                           e.X + outer * rx * 1.02, e.Y + ry * 0.05);
          } else {
            cairo_save(x);
            cairo_translate(x, e.X, e.Y);
            cairo_scale(x, rx, ry);
            cairo_arc(x, 0, 0, 1, Pi * 1.08, Pi * 1.92);
            cairo_restore(x);
          }
        },
        LashInk, lashes ? 2.0 : 1.6);
    if (lashes) {
      // The flick starts where the lash line ends at the outer corner: 0.05 ry below the centre
      // when sad, otherwise 0.35 ry above.
      double y0 = mood == Mood::Sad ? e.Y + ry * 0.05 : e.Y - ry * 0.35;
      Stroke(
          cr,
          [=](cairo_t* x) {
            cairo_move_to(x, e.X + outer * rx * 0.95, y0);
            cairo_line_to(x, e.X + outer * (rx + 1.7), y0 - 1.4);
          },
          LashInk, 1.3);
    }
  }
}

void DrawBrows(cairo_t* cr, const Sketch& k, Mood mood) {
  const Recipe& r = k.R;
  const Head& h = k.H;
  const Colour colour = BrowColour(r);
  // Brows sit 6.2 px above the top of the eyes' box and are widened 1.2 past each eye.
  const double base = h.EyeY() - h.EyeRy - 6.2;
  for (int side = 0; side < 2; ++side) {
    const Point e = side ? h.RightEye() : h.LeftEye();
    const double rx = (side ? h.RightEyeRx() : h.LeftEyeRx()) + 1.2;
    const double outer = side ? 1 : -1;
    // Heights of the inner end, the arch and the outer end (negative is up).
    double inner = 0, arch = -1.6, outerY = 0.6;
    switch (mood) {
      case Mood::Normal:
        // A smirk raises the brow whose outer side is opposite to S and lowers the other. With S =
        // 1, side 0 (outer = -1) is the raised one.
        if (r.Rest == Resting::Smirk && outer * k.S < 0) {
          inner = -1.6, arch = -3.0, outerY = -1.2;  // one brow up: knowing
        } else if (r.Rest == Resting::Smirk) {
          inner = 1.0, arch = -0.4, outerY = 0.2;
        }
        break;
      case Mood::Happy: inner = -2.2, arch = -3.8, outerY = -1.4; break;
      case Mood::Sad: inner = -3.6, arch = -2.2, outerY = 1.6; break;
    }
    const double w = r.BrowWeight;
    Point pi = {e.X - outer * rx * 0.75, base + inner};
    Point pa = {e.X + outer * rx * 0.1, base + arch};
    Point po = {e.X + outer * rx * 1.0, base + outerY + 1.2};
    // A tapered stroke: full at the inner end, thin at the outer.
    Fill(
        cr,
        [=](cairo_t* c) {
          // The shape is the brow's upper edge out to a single outer point and its lower edge
          // back, w wide at the inner end and tapering to nothing.
          cairo_move_to(c, pi.X, pi.Y - w * 0.5);
          cairo_curve_to(c, pa.X - outer * 2, pa.Y - w * 0.55, pa.X + outer * 2, pa.Y - w * 0.5, po.X, po.Y - 0.3);
          cairo_curve_to(c, pa.X + outer * 2, pa.Y + w * 0.4, pa.X - outer * 2, pa.Y + w * 0.5, pi.X, pi.Y + w * 0.5);
          cairo_close_path(c);
        },
        colour);
    // A 1 px stroke across the inner end gives the blunt end a firm edge the full width w.
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, pi.X, pi.Y - w * 0.5);
          cairo_line_to(c, pi.X, pi.Y + w * 0.5);
        },
        colour, 1.0);
  }
}

void DrawNose(cairo_t* cr, const Sketch& k) {
  const Recipe& r = k.R;
  const Head& h = k.H;
  const double n = r.Nose;
  // The tip is k.F(0) shifted by S × (1.5 + 3.5 T) × Nose: 1.5 px at T = 0, 3.25 at T = 0.5. Its
  // height is EyeY + 11 × Nose.
  const Point tip = {k.F(0) + k.S * (1.5 + 3.5 * k.T) * n, h.EyeY() + 11 * n};
  const Colour line = r.Skin.Darker(0.36);
  // A shadow lies below right and a highlight above left, matching the skin's top-left light. The
  // stroke then traces the bridge down into the nostril's base.
  Glow(cr, tip.X + 2.2, tip.Y + 1.8, 4.5 * n, 2.6, r.Skin.Darker(0.35), 0.35);
  Glow(cr, tip.X - 1.0, tip.Y - 2.2, 2.4 * n, 2.0, Hex(0xFFFFFF), 0.3);
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, tip.X - k.S * 0.5 * n, tip.Y - 7 * n);
        cairo_curve_to(c, tip.X + k.S * 1.0 * n, tip.Y - 3 * n, tip.X + k.S * 2.6 * n, tip.Y - 0.5,
                       tip.X + k.S * 1.8 * n, tip.Y + 1.2);
        cairo_curve_to(c, tip.X + k.S * 1.0 * n, tip.Y + 2.2, tip.X - k.S * 1.2 * n, tip.Y + 2.4, tip.X - k.S * 2.6 * n,
                       tip.Y + 1.2);
      },
      line, 1.3, 0.85);
}

void DrawMouth(cairo_t* cr, const Sketch& k, Mood mood) {
  const Recipe& r = k.R;
  const Head& h = k.H;
  const double y = h.MouthY();
  const double w = 6.8;
  const Colour lip = LipLine(r);
  const bool bearded = r.BeardKind == Beard::Full;
  if (bearded) {
    // A little skin round the mouth, so the beard does not swallow it.
    Fill(
        cr, [&](cairo_t* c) { Ellipse(c, k.F(0), y + 1.5, w + 1.5, 4.2); }, r.Skin.Darker(0.08));
  }
  const double lx = k.F(-w), rx = k.F(w), cx = k.F(0);
  Resting rest = r.Rest;
  // An open mouth serves both Happy and a normal Grin. Happy opens 9.5 and widens 1.2; a Grin
  // opens 6.0 at normal width.
  if (mood == Mood::Happy || (mood == Mood::Normal && rest == Resting::Grin)) {
    const double open = mood == Mood::Happy ? 9.5 : 6.0;
    const double wide = mood == Mood::Happy ? 1.2 : 1.0;
    const double l = k.F(-w * wide), rr = k.F(w * wide);
    auto mouth = [=](cairo_t* c) {
      cairo_move_to(c, l, y - 1.2);
      cairo_curve_to(c, cx - 2, y + 0.6, cx + 2, y + 0.6, rr, y - 1.2);
      cairo_curve_to(c, rr - k.S * 1.0, y + open * 0.9, l + k.S * 1.0, y + open * 0.9, l, y - 1.2);
      cairo_close_path(c);
    };
    Fill(cr, mouth, MouthInside);
    cairo_save(cr);
    cairo_new_path(cr);
    mouth(cr);
    cairo_clip(cr);
    // The teeth band runs from y - 3 for 3.6 + 0.12 × open (4.74 when happy). The tongue sits low
    // at 0.85 × open. Both are clipped to the mouth, and the outline is stroked after the clip is
    // dropped.
    Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, l - 2, y - 3, rr - l + 4, 3.6 + open * 0.12); }, Teeth);
    Fill(
        cr, [=](cairo_t* c) { Ellipse(c, cx + 1, y + open * 0.85, w * 0.7, open * 0.35); }, Tongue);
    cairo_restore(cr);
    Stroke(cr, mouth, (r.Extras & Lipstick) ? lip : MouthInside.Darker(0.2), (r.Extras & Lipstick) ? 1.6 : 1.1);
    // Dimples at the corners.
    for (double x : {l, rr}) {
      Stroke(
          cr,
          [=](cairo_t* c) {
            // The hook's direction comes from which side of the centre the corner lies. Both
            // dimples curl outward for either turn.
            double d = x < cx ? -1 : 1;
            cairo_move_to(c, x + d * 0.2, y - 2.6);
            cairo_curve_to(c, x + d * 1.4, y - 1.8, x + d * 1.5, y - 0.5, x + d * 0.8, y + 0.6);
          },
          r.Skin.Darker(0.3), 0.9, 0.8);
    }
    return;
  }
  if (mood == Mood::Sad) {
    const double l = k.F(-w * 0.78), rr = k.F(w * 0.78);
    Stroke(
        cr,
        [=](cairo_t* c) {
          // The ends sit 2.8 below the mouth line and the middle rises towards 1.4 above: a frown.
          // A faint chin crease follows at 4.2 below.
          cairo_move_to(c, l, y + 2.8);
          cairo_curve_to(c, l + (cx - l) * 0.5, y - 1.4, rr - (rr - cx) * 0.5, y - 1.4, rr, y + 2.8);
        },
        lip, (r.Extras & Lipstick) ? 2.4 : 1.8);
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, cx - 2.5, y + 4.2);
          cairo_curve_to(c, cx - 1, y + 5.2, cx + 1, y + 5.2, cx + 2.5, y + 4.2);
        },
        r.Skin.Darker(0.25), 0.9, 0.6);
    return;
  }
  // The normal mood's resting mouth.
  double left = 0, right = 0, sag = 3.2;
  if (rest == Resting::Smirk) {
    left = k.S > 0 ? 0.8 : -2.2;
    right = k.S > 0 ? -2.2 : 0.8;
    sag = 1.6;
  } else if (rest == Resting::Calm) {
    sag = 1.8;
  }
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, lx, y + left);
        cairo_curve_to(c, lx + (cx - lx) * 0.5, y + sag, rx - (rx - cx) * 0.5, y + sag, rx, y + right);
      },
      lip, (r.Extras & Lipstick) ? 2.4 : 1.7);
  // With lipstick, a filled lower lip is added. Otherwise a faint shadow line is drawn sag + 2.4
  // below the mouth line.
  if (r.Extras & Lipstick) {
    Fill(
        cr, [=](cairo_t* c) { Ellipse(c, cx, y + sag * 0.6 + 1.8, w * 0.45, 1.3); }, lip, 0.75);
  } else {
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, cx - 2.2, y + sag + 2.4);
          cairo_curve_to(c, cx - 1, y + sag + 3.2, cx + 1, y + sag + 3.2, cx + 2.2, y + sag + 2.4);
        },
        r.Skin.Darker(0.22), 0.9, 0.55);
  }
}

void DrawMoustache(cairo_t* cr, const Sketch& k) {
  const Recipe& r = k.R;
  const Head& h = k.H;
  if (r.Tache == Moustache::None) return;
  // top is the nose tip's height plus 2.2, so the moustache starts just under the nostrils.
  const double top = h.EyeY() + 11 * r.Nose + 2.2, y = h.MouthY();
  const Colour colour = r.HairColour;
  // A thin moustache is two strokes out to ±7 with a 1.6 gap at the centre, and no fill.
  if (r.Tache == Moustache::Thin) {
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, k.F(-7), y - 0.5);
          cairo_curve_to(c, k.F(-5), y - 2.8, k.F(-2), y - 3.0, k.F(-0.8), y - 2.6);
          cairo_move_to(c, k.F(0.8), y - 2.6);
          cairo_curve_to(c, k.F(2), y - 3.0, k.F(5), y - 2.8, k.F(7), y - 0.5);
        },
        colour, 1.6);
    return;
  }
  const bool walrus = r.Tache == Moustache::Walrus;
  // A walrus is wider (11.5 against 8.5), and its ends hang 3.5 below the mouth line, against 1.2
  // for a bushy one.
  const double w = walrus ? 11.5 : 8.5, drop = walrus ? 3.5 : 1.2;
  Shade(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, k.F(0), top);
        cairo_curve_to(c, k.F(w * 0.5), top - 1.2, k.F(w * 0.95), y - 3, k.F(w), y + drop);
        cairo_curve_to(c, k.F(w * 0.7), y + drop * 0.3 - 0.5, k.F(w * 0.35), y - 0.2, k.F(0), y - 1.0);
        cairo_curve_to(c, k.F(-w * 0.35), y - 0.2, k.F(-w * 0.7), y + drop * 0.3 - 0.5, k.F(-w), y + drop);
        cairo_curve_to(c, k.F(-w * 0.95), y - 3, k.F(-w * 0.5), top - 1.2, k.F(0), top);
        cairo_close_path(c);
      },
      colour, 1.0, 0.18, 0.12);
  Stroke(
      cr,
      [=](cairo_t* c) {
        // Four strands at ±0.22 and ±0.44 of the width, skipping the centre. Each spreads out by
        // 15 % of its distance from k.F(0).
        for (int i = -2; i <= 2; ++i) {
          if (i == 0) continue;
          double x = k.F(i * w * 0.22);
          cairo_move_to(c, x, top + 1.4);
          cairo_line_to(c, x + (x - k.F(0)) * 0.15, y - 0.8);
        }
      },
      colour.Darker(0.25), 0.7, 0.6);
}

}  // namespace PortraitArt
