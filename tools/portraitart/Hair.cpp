// Hair: what hangs behind the head (ponytails, buns, long hair, the bulk of
// a bob or an afro) and what lies over it (the cap of hair, fringes, locks
// in front of the ears). Written for a head looking right (see Parts.h).
#include <cmath>

#include "portraitart/Parts.h"

namespace PortraitArt {

namespace {

// A cap of hair over the skull, from the back of the head (angle `back`,
// near Pi) over the crown to the face side (`face`, near 2 Pi), then back
// along the hairline through the given points (screen coordinates).
ShapePath Cap(const Sketch& k, double back, double face, double grow, std::vector<Point> hairline, double bump = 0,
              double bumpAt = 1.5 * Pi) {
  // The lambda copies the hairline and the angles but holds the Sketch by reference, so the Sketch
  // must outlive the returned path. Each call opens a new sub-path, so a Cap can share one path
  // with other pieces.
  return [=, &k](cairo_t* c) {
    cairo_new_sub_path(c);
    k.Along(c, back, face, grow, bump, bumpAt);
    // The hairline is bracketed by k.C at the face and back angles and joined to the current path.
    // With an empty hairline, as Afro passes, this is a single curve from the face angle back to
    // the back angle before close_path shuts the cap.
    std::vector<Point> line = {k.C(face, grow)};
    line.insert(line.end(), hairline.begin(), hairline.end());
    line.push_back(k.C(back, grow));
    SmoothLine(c, line, true);
    cairo_close_path(c);
  };
}

// A lighter sheen on the crown, where the light from the top left falls.
void Sheen(cairo_t* cr, const Sketch& k, const Colour& hair, double grow, double alpha = 0.45) {
  Stroke(
      cr,
      [&](cairo_t* c) {
        // Fifteen contour points between angles 1.18 Pi and 1.48 Pi, the upper left quarter of the
        // skull in y-down space; a negative grow keeps the streak inside the outline.
        const int steps = 14;
        for (int i = 0; i <= steps; ++i) {
          Point p = k.H.Contour(Pi * (1.18 + 0.3 * i / steps), grow);
          if (i == 0) {
            cairo_move_to(c, p.X, p.Y);
          } else {
            cairo_line_to(c, p.X, p.Y);
          }
        }
      },
      hair.Lighter(0.45), 2.2, alpha);
}

// Strands: light curves over a shape, a shade darker than the hair.
void Strands(cairo_t* cr, const Colour& hair, std::initializer_list<std::initializer_list<Point>> curves,
             double alpha = 0.55) {
  for (const auto& curve : curves) {
    // Each initializer list is copied into a vector for SmoothLine and stroked on its own; a curve
    // of fewer than two points adds nothing to the path.
    std::vector<Point> points(curve);
    Stroke(
        cr, [&](cairo_t* c) { SmoothLine(c, points); }, hair.Darker(0.28), 0.9, alpha);
  }
}

// Curls round the crown from angle to angle (right-looking), as circles.
std::vector<Circle> CurlRing(const Sketch& k, double from, double to, int count, double grow, double radius) {
  std::vector<Circle> ring;
  for (int i = 0; i < count; ++i) {
    // Dividing by count - 1 gives both end angles a curl: 15 curls over Pi - 0.45 to 2 Pi + 0.45
    // sit about 0.289 radians apart.
    double a = from + (to - from) * i / (count - 1);
    Point p = k.C(a, grow);
    // A steady rhythm of slightly different sizes, the same on every build.
    double wobble = 0.85 + 0.15 * ((i * 7) % 5) / 4.0;
    ring.push_back({p.X, p.Y, radius * wobble});
  }
  return ring;
}

void Afro(cairo_t* cr, const Sketch& k, bool front) {
  const Head& h = k.H;
  const Colour hair = k.R.HairColour;
  if (!front) {
    // Behind the head, 15 curls go round the outline and one circle of radius Rx + 3 fills the
    // middle. All are merged in one Blob, so only the outer rim is outlined.
    std::vector<Circle> cloud = CurlRing(k, Pi - 0.45, 2 * Pi + 0.45, 15, 3.0, 8.2);
    cloud.push_back({k.X(-2), -h.Ry * 0.3, h.Rx + 3});
    Blob(cr, cloud, hair, 1.2);
    return;
  }
  // The hairline: a row of small curls over the forehead.
  std::vector<Circle> edge;
  const Point from = k.C(Pi + 0.15, -2.5), to = k.C(2 * Pi - 0.2, -2.5);
  for (int i = 0; i < 8; ++i) {
    // Eight curls are spaced evenly between the two end points and lifted by sin(t Pi) times (Ry *
    // 0.5 - 3), so the row arches upward. With Ry 34 the curls near the middle rise about 13.7
    // pixels and shrink from radius 4.2 to about 3.6.
    double t = i / 7.0;
    double x = from.X + (to.X - from.X) * t;
    double arc = std::sin(t * Pi);
    double y = from.Y + (to.Y - from.Y) * t - arc * (h.Ry * 0.5 - 3);
    edge.push_back({x, y, 4.2 - arc * 0.6});
  }
  // The order matters: the flat cap first, then the outlined hairline curls over its edge, then a
  // pulled-in ring with no outline that merges into the mass, then highlights.
  Fill(cr, Cap(k, Pi + 0.1, 2 * Pi - 0.15, 2.5, {}), hair);
  Blob(cr, edge, hair, 1.1);
  std::vector<Circle> top = CurlRing(k, Pi + 0.3, 2 * Pi - 0.3, 9, -5, 5.5);
  Blob(cr, top, hair, 0);
  for (const Circle& c : CurlRing(k, Pi + 0.5, 2 * Pi - 0.6, 6, -1, 3)) {
    Stroke(
        cr, [&](cairo_t* x) { cairo_arc(x, c.X, c.Y, 2.2, Pi * 1.1, Pi * 1.7); }, hair.Lighter(0.35), 1.0, 0.5);
  }
}

void Curls(cairo_t* cr, const Sketch& k) {
  const Head& h = k.H;
  const Colour hair = k.R.HairColour;
  // Two rings, one just outside the outline and one pulled 4.5 pixels in, go into a single Blob so
  // their overlaps show no inner outlines.
  std::vector<Circle> cloud = CurlRing(k, Pi - 0.15, 2 * Pi - 0.05, 12, 2.0, 5.6);
  for (const Circle& c : CurlRing(k, Pi + 0.25, 2 * Pi - 0.35, 8, -4.5, 5.0)) cloud.push_back(c);
  Blob(cr, cloud, hair, 1.1);
  Fill(cr, Cap(k, Pi + 0.05, 2 * Pi - 0.2, 0, {{k.F(8), -h.Ry * 0.45}, {k.F(-8), -h.Ry * 0.48}}), hair);
  // Little shadows in the curls.
  for (const Circle& c : CurlRing(k, Pi - 0.05, 2 * Pi - 0.15, 11, 1.0, 3.0)) {
    Stroke(
        cr, [&](cairo_t* x) { cairo_arc(x, c.X, c.Y, 3.0, Pi * 0.1, Pi * 0.8); }, hair.Darker(0.25), 0.9, 0.6);
  }
  Sheen(cr, k, hair, -2, 0.5);
}

}  // namespace

void DrawHairBack(cairo_t* cr, const Sketch& k) {
  const Head& h = k.H;
  const Colour hair = k.R.HairColour;
  switch (k.R.Hair) {
    case HairStyle::Ponytail: {
      const Point root = k.C(Pi + 0.6, 1.5);
      // The tail is three curves from the k.C point at Pi + 0.95 round to the one at Pi + 0.3,
      // then closed. The band is shaded last, in the recipe's hat colour, so it lies over the tail
      // and its strands.
      auto tail = [&](cairo_t* c) {
        MoveTo(c, k.C(Pi + 0.95, 1));
        CurveTo(c, k.P(-h.Rx - 10, -h.Ry * 1.05), k.P(-h.Rx - 19, -h.Ry * 0.45), k.P(-h.Rx - 15, h.Ry * 0.15));
        CurveTo(c, k.P(-h.Rx - 12, h.Ry * 0.55), k.P(-h.Rx - 4, h.Ry * 0.75), k.P(-h.Rx + 1, h.Ry * 0.85));
        CurveTo(c, k.P(-h.Rx - 6, h.Ry * 0.45), k.P(-h.Rx - 6, -h.Ry * 0.1), k.C(Pi + 0.3, 0));
        cairo_close_path(c);
      };
      Shade(cr, tail, hair, 1.2);
      Strands(cr, hair,
              {{k.P(-h.Rx - 6, -h.Ry * 0.6), k.P(-h.Rx - 12, -h.Ry * 0.2), k.P(-h.Rx - 10, h.Ry * 0.3),
                k.P(-h.Rx - 3, h.Ry * 0.65)},
               {k.P(-h.Rx - 3, -h.Ry * 0.45), k.P(-h.Rx - 7, 0), k.P(-h.Rx - 5, h.Ry * 0.4)}});
      // The band that holds it.
      Shade(
          cr, [&](cairo_t* c) { Ellipse(c, root.X, root.Y, 3.2, 4.2); }, k.R.HatColour, 1.0);
      break;
    }
    case HairStyle::Afro: Afro(cr, k, false); break;
    case HairStyle::Bob: {
      auto bulk = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        k.Along(c, Pi - 0.1, 2 * Pi + 0.1, 3.5);
        CurveTo(c, k.P(h.Rx + 5, h.Ry * 0.2), k.P(h.Rx + 3, h.Ry * 0.55), k.P(h.Rx - 1, h.Ry * 0.78));
        LineTo(c, k.P(-h.Rx - 4, h.Ry * 0.62));
        CurveTo(c, k.P(-h.Rx - 7, h.Ry * 0.4), k.P(-h.Rx - 6, h.Ry * 0.1), k.C(Pi - 0.1, 3.5));
        cairo_close_path(c);
      };
      // Bob passes light 0.2 and shade 0.1 instead of the defaults, giving a brighter top and a
      // softer dark end to the gradient.
      Shade(cr, bulk, hair, 1.2, 0.2, 0.1);
      break;
    }
    case HairStyle::ShortBob: {
      auto bulk = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        k.Along(c, Pi - 0.1, 2 * Pi + 0.1, 3.0);
        CurveTo(c, k.P(h.Rx + 4, h.Ry * 0.2), k.P(h.Rx + 2, h.Ry * 0.4), k.P(h.Rx - 2, h.Ry * 0.52));
        LineTo(c, k.P(-h.Rx - 1, h.Ry * 0.45));
        CurveTo(c, k.P(-h.Rx - 7, h.Ry * 0.35), k.P(-h.Rx - 6, h.Ry * 0.1), k.C(Pi - 0.1, 3.0));
        cairo_close_path(c);
      };
      Shade(cr, bulk, hair, 1.2);
      break;
    }
    case HairStyle::TopBun: {
      const Point at = k.C(Pi * 1.42, 5);
      Shade(
          cr, [&](cairo_t* c) { Ellipse(c, at.X, at.Y - 2, 9.5, 8); }, hair, 1.2);
      Strands(cr, hair,
              {{{at.X - 6, at.Y - 4}, {at.X, at.Y - 7}, {at.X + 6, at.Y - 3}},
               {{at.X - 5, at.Y + 1}, {at.X + 1, at.Y - 3}, {at.X + 7, at.Y + 1}}});
      break;
    }
    case HairStyle::Pigtails: {
      for (int side = 0; side < 2; ++side) {
        bool back = side == 0;
        // Side 0 is always drawn; side 1 is skipped once k.T exceeds 0.55.
        if (!back && k.T > 0.55) continue;
        // d mirrors every horizontal offset, which is also multiplied by k.S, so one bunch path
        // serves both sides.
        const double d = back ? -1 : 1;
        const Point root = k.C(back ? Pi + 0.25 : 2 * Pi - 0.25, 1);
        auto bunch = [&](cairo_t* c) {
          MoveTo(c, root);
          CurveTo(c, {root.X + k.S * d * 12, root.Y - 6}, {root.X + k.S * d * 17, root.Y + 12},
                  {root.X + k.S * d * 11, root.Y + 26});
          CurveTo(c, {root.X + k.S * d * 8, root.Y + 20}, {root.X + k.S * d * 2, root.Y + 14},
                  {root.X - k.S * d * 1, root.Y + 8});
          cairo_close_path(c);
        };
        Shade(cr, bunch, hair, 1.2);
        Strands(cr, hair,
                {{{root.X + k.S * d * 4, root.Y + 2},
                  {root.X + k.S * d * 10, root.Y + 10},
                  {root.X + k.S * d * 10, root.Y + 20}}});
        // Each tie is shaded after its bunch and strands so it sits over them.
        Shade(
            cr, [&](cairo_t* c) { Ellipse(c, root.X + k.S * d * 2.5, root.Y + 1, 3.4, 3.4); }, k.R.HatColour, 1.0);
      }
      break;
    }
    case HairStyle::LowBun: {
      const Point at = k.P(-h.Rx - 3, h.Ry * 0.32);
      Shade(
          cr, [&](cairo_t* c) { Ellipse(c, at.X, at.Y, 8, 7.5); }, hair, 1.2);
      Strands(cr, hair, {{{at.X - 5, at.Y - 2}, {at.X, at.Y - 5}, {at.X + 5, at.Y - 1}}});
      break;
    }
    case HairStyle::LongCurls: {
      std::vector<Circle> mass;
      // far and the ring's end angle both switch at k.T > 0.4. The second column's offset drops by
      // 6, and the ring stops 0.7 short of 2 Pi instead of running 0.2 past it.
      const double far = k.T > 0.4 ? -5 : 1;
      for (int i = 0; i < 7; ++i) {
        // Seven rows 10.5 apart start at -0.6 Ry, so with Ry 34 they run from -20.4 to 42.6. Each
        // row has two side curls, alternating by 2 for a zigzag, and a 14-radius filler.
        double y = -h.Ry * 0.6 + i * 10.5;
        mass.push_back({k.X(-h.Rx - 4 + (i % 2) * 2), y, 9.0});
        mass.push_back({k.X(h.Rx + far - (i % 2) * 2 - i * 0.6), y + 3, 7.5});
        mass.push_back({k.X(-6), y, 14});
      }
      for (const Circle& c : CurlRing(k, Pi - 0.3, 2 * Pi + (k.T > 0.4 ? -0.7 : 0.2), 11, 3.0, 7.5)) {
        mass.push_back(c);
      }
      Blob(cr, mass, hair, 1.2);
      break;
    }
    // Every other style draws nothing here.
    default: break;
  }
}

void DrawHairFront(cairo_t* cr, const Sketch& k) {
  const Head& h = k.H;
  const Recipe& r = k.R;
  const Colour hair = r.HairColour;
  const double Rx = h.Rx, Ry = h.Ry;
  switch (r.Hair) {
    case HairStyle::None: {
      // A shaved head shines, and keeps a shadow of stubble round the back.
      Fill(cr, Cap(k, Pi - 0.05, Pi + 0.9, 0.5, {k.C(Pi + 0.75, -4), k.C(Pi, -3.5)}), hair, 0.35);
      Glow(cr, -Rx * 0.35, -Ry * 0.62, Rx * 0.38, Ry * 0.2, Hex(0xFFFFFF), 0.55);
      break;
    }
    case HairStyle::SidePart: {
      // Parted high on the back side; the fringe sweeps across and hangs
      // in a lock over the face side's temple, with a little lift on top.
      auto cap = Cap(k, Pi - 0.1, 2 * Pi - 0.3, 2.2,
                     {{k.F(14), -Ry * 0.3},
                      {k.F(9), -Ry * 0.42},
                      {k.F(1), -Ry * 0.5},
                      {k.F(-7), -Ry * 0.58},
                      {k.F(-12), -Ry * 0.6},
                      k.C(Pi + 0.45, -3.5),
                      k.C(Pi + 0.1, -3.5),
                      k.C(Pi - 0.1, -2.2)},
                     3.0, Pi * 1.6);
      Shade(cr, cap, hair, 1.2);
      Stroke(
          cr,
          [&](cairo_t* c) {
            // The parting is a short darker line from the fringe up past the top of the skull, at
            // 80% opacity.
            SmoothLine(c, {{k.F(-12), -Ry * 0.62}, {k.F(-13), -Ry * 0.82}, {k.F(-11), -Ry - 1.5}});
          },
          hair.Darker(0.35), 1.1, 0.8);
      Strands(cr, hair,
              {{{k.F(-9), -Ry * 0.95}, {k.F(2), -Ry * 0.9}, {k.F(11), -Ry * 0.62}, {k.F(14), -Ry * 0.34}},
               {{k.F(-8), -Ry * 0.72}, {k.F(1), -Ry * 0.66}, {k.F(9), -Ry * 0.5}},
               {{k.F(-2), -Ry * 1.02}, {k.F(8), -Ry * 0.92}, {k.F(16), -Ry * 0.7}}});
      Sheen(cr, k, hair, -1.0);
      break;
    }
    case HairStyle::SlickedBack: {
      // Combed straight back from a high forehead, with some lift in front.
      auto cap = Cap(k, Pi - 0.1, 2 * Pi - 0.32, 2.6,
                     {{k.F(11), -Ry * 0.66},
                      {k.F(1), -Ry * 0.62},
                      {k.F(-9), -Ry * 0.64},
                      k.C(Pi + 0.35, -3.5),
                      k.C(Pi + 0.05, -3.5),
                      k.C(Pi - 0.1, -2.2)},
                     2.5, Pi * 1.65);
      Shade(cr, cap, hair, 1.2);
      Strands(cr, hair,
              {{{k.F(8), -Ry * 0.7}, {k.F(-4), -Ry * 0.95}, k.C(Pi + 0.55, -3)},
               {{k.F(1), -Ry * 0.66}, {k.F(-10), -Ry * 0.86}, k.C(Pi + 0.4, -3)},
               {{k.F(-6), -Ry * 0.66}, {k.F(-14), -Ry * 0.74}, k.C(Pi + 0.25, -3)}});
      Sheen(cr, k, hair, -1.0);
      break;
    }
    case HairStyle::Ponytail: {
      // Pulled back tight, with a fringe swept across the forehead.
      auto cap = Cap(k, Pi - 0.05, 2 * Pi - 0.38, 1.8,
                     {{k.F(10), -Ry * 0.5},
                      {k.F(2), -Ry * 0.5},
                      {k.F(-6), -Ry * 0.37},
                      {k.F(-13), -Ry * 0.26},
                      k.C(Pi + 0.15, -2.5),
                      k.C(Pi - 0.05, -2.0)});
      Shade(cr, cap, hair, 1.2);
      Strands(cr, hair,
              {{{k.F(8), -Ry * 0.62}, {k.F(-2), -Ry * 0.55}, {k.F(-12), -Ry * 0.33}},
               {{k.F(4), -Ry * 0.82}, {k.F(-6), -Ry * 0.8}, k.C(Pi + 0.55, -2)}});
      Sheen(cr, k, hair, -1.0);
      break;
    }
    case HairStyle::Afro: Afro(cr, k, true); break;
    case HairStyle::BaldingSides: {
      // Each circle evaluates k.C twice, once for x and once for y, at the same angle and grow.
      std::vector<Circle> back = {{k.C(Pi + 0.55, 1.5).X, k.C(Pi + 0.55, 1.5).Y, 4.0},
                                  {k.C(Pi + 0.3, 3).X, k.C(Pi + 0.3, 3).Y, 5.5},
                                  {k.C(Pi + 0.02, 3.5).X, k.C(Pi + 0.02, 3.5).Y, 5.5},
                                  {k.C(Pi - 0.22, 2).X, k.C(Pi - 0.22, 2).Y, 4.0}};
      Blob(cr, back, hair, 1.0);
      // The tufts on the face side are drawn only while k.T is below 0.6.
      if (k.T < 0.6) {
        std::vector<Circle> face = {{k.C(2 * Pi - 0.35, 2).X, k.C(2 * Pi - 0.35, 2).Y, 3.6},
                                    {k.C(2 * Pi - 0.12, 2.5).X, k.C(2 * Pi - 0.12, 2.5).Y, 4.2}};
        Blob(cr, face, hair, 1.0);
      }
      Glow(cr, -Rx * 0.3, -Ry * 0.65, Rx * 0.4, Ry * 0.2, Hex(0xFFFFFF), 0.5);
      break;
    }
    case HairStyle::Cropped: {
      auto cap = Cap(k, Pi - 0.05, 2 * Pi - 0.3, 1.4,
                     {{k.F(9), -Ry * 0.6}, {k.F(-8), -Ry * 0.62}, k.C(Pi + 0.3, -3), k.C(Pi - 0.05, -2.5)});
      Shade(cr, cap, hair, 1.1);
      break;
    }
    case HairStyle::Bob: {
      // A blunt fringe and two straight curtains framing the face.
      const double edge = -Ry * 0.33;
      auto cap = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        k.Along(c, Pi - 0.1, 2 * Pi - 0.12, 2.8);
        LineTo(c, {k.F(15), edge});
        LineTo(c, {k.F(-14), edge});
        LineTo(c, k.C(Pi + 0.2, -2));
        cairo_close_path(c);
      };
      Shade(cr, cap, hair, 1.2, 0.2, 0.1);
      // The curtain on the back side covers the ear; the face side frames the cheek.
      auto curtains = [&](cairo_t* c) {
        MoveTo(c, k.C(Pi + 0.4, 2.8));
        LineTo(c, k.C(Pi + 0.4, -6));
        CurveTo(c, k.P(-Rx + 6, 0), k.P(-Rx + 5, Ry * 0.3), k.P(-Rx + 7, Ry * 0.66));
        LineTo(c, k.P(-Rx - 4, Ry * 0.62));
        CurveTo(c, k.P(-Rx - 6, Ry * 0.2), k.P(-Rx - 5, -Ry * 0.2), k.C(Pi + 0.4, 2.8));
        cairo_close_path(c);
        MoveTo(c, k.C(2 * Pi - 0.35, 2.8));
        CurveTo(c, k.P(k.C(0).X * k.S + 2, -Ry * 0.1), k.P(k.C(0).X * k.S + 3, Ry * 0.4), k.P(Rx - 1, Ry * 0.78));
        LineTo(c, k.P(Rx - 7, Ry * 0.72));
        CurveTo(c, k.P(Rx - 6, Ry * 0.35), k.P(Rx - 6, 0), k.P(Rx - 8, edge));
        cairo_close_path(c);
      };
      Shade(cr, curtains, hair, 1.2, 0.2, 0.1);
      Stroke(
          cr,
          [&](cairo_t* c) {
            // Five comb lines run from k.F(-10) to k.F(12), 5.5 apart, each leaning 0.3 pixels
            // over its length.
            for (int i = 0; i < 5; ++i) {
              double x = k.F(-10 + i * 5.5);
              cairo_move_to(c, x, -Ry * 0.75);
              cairo_line_to(c, x + 0.3, edge - 1.5);
            }
          },
          hair.Lighter(0.2), 0.8, 0.5);
      // The sheen uses a fixed colour instead of the hair's, which Sheen still lightens by 0.45,
      // and a stronger 0.6 opacity.
      Sheen(cr, k, Hex(0x5A6A9A), -1.5, 0.6);
      break;
    }
    case HairStyle::TopBun: {
      auto cap = Cap(k, Pi - 0.02, 2 * Pi - 0.28, 1.8,
                     {{k.F(14), -Ry * 0.3},
                      {k.F(7), -Ry * 0.4},
                      {k.F(-4), -Ry * 0.56},
                      {k.F(-13), -Ry * 0.5},
                      k.C(Pi + 0.3, -3),
                      k.C(Pi - 0.02, -2)});
      Shade(cr, cap, hair, 1.2);
      Strands(cr, hair,
              {{{k.F(-10), -Ry * 0.75}, {k.F(2), -Ry * 0.62}, {k.F(12), -Ry * 0.36}},
               {{k.F(-12), -Ry * 0.95}, {k.F(-2), -Ry * 0.85}, {k.F(8), -Ry * 0.68}}});
      // A loose strand by the face.
      Stroke(
          cr,
          [&](cairo_t* c) {
            // Three points make two segments, stroked 1.6 wide in a shade only slightly darker
            // than the hair.
            SmoothLine(c, {k.C(2 * Pi - 0.3, -1), k.P(Rx * 0.98 * (1 - 0.05 * k.T), -2), k.P(Rx * 0.9, Ry * 0.3)});
          },
          hair.Darker(0.1), 1.6);
      Sheen(cr, k, hair, -1.0);
      break;
    }
    case HairStyle::ShortBob: {
      auto cap = Cap(k, Pi - 0.15, 2 * Pi - 0.05, 2.6,
                     {{k.P(Rx - 2, -Ry * 0.05)},
                      {k.F(11), -Ry * 0.3},
                      {k.F(1), -Ry * 0.44},
                      {k.F(-9), -Ry * 0.52},
                      k.C(Pi + 0.3, -3),
                      k.C(Pi + 0.02, -4),
                      k.C(Pi - 0.15, -1)});
      Shade(cr, cap, hair, 1.2);
      // The lock on the face side, down to the jaw.
      auto lock = [&](cairo_t* c) {
        // The lock is shaded after the cap so it overlaps the cap's face-side end.
        MoveTo(c, k.C(2 * Pi - 0.1, 2.6));
        CurveTo(c, k.P(Rx + 3, Ry * 0.05), k.P(Rx + 2, Ry * 0.35), k.P(Rx - 1, Ry * 0.52));
        CurveTo(c, k.P(Rx - 4, Ry * 0.42), k.P(Rx - 4, Ry * 0.1), k.P(Rx - 3, -Ry * 0.15));
        cairo_close_path(c);
      };
      Shade(cr, lock, hair, 1.1);
      Strands(cr, hair,
              {{{k.F(-8), -Ry * 0.8}, {k.F(2), -Ry * 0.62}, {k.F(10), -Ry * 0.35}},
               {{k.F(-12), -Ry * 0.6}, k.C(Pi + 0.45, -5), k.C(Pi + 0.1, -4)}});
      Sheen(cr, k, hair, -1.0);
      break;
    }
    case HairStyle::Pigtails: {
      // The cap runs 0.02 past 2 Pi, further round the face side than any other Cap here.
      auto cap = Cap(k, Pi - 0.02, 2 * Pi + 0.02, 2.0,
                     {k.P(Rx - 3, -Ry * 0.1),
                      {k.F(12), -Ry * 0.3},
                      {k.F(5), -Ry * 0.34},
                      {k.F(-3), -Ry * 0.31},
                      {k.F(-11), -Ry * 0.34},
                      k.C(Pi + 0.2, -3),
                      k.C(Pi - 0.02, -2)});
      Shade(cr, cap, hair, 1.2);
      Stroke(
          cr,
          [&](cairo_t* c) {
            SmoothLine(c, {{k.F(-2), -Ry * 0.5}, {k.F(-3), -Ry * 0.8}, {k.F(-4), -Ry - 2}});
          },
          hair.Darker(0.3), 1.0, 0.8);
      Strands(cr, hair,
              {{{k.F(-4), -Ry * 0.7}, {k.F(-10), -Ry * 0.45}, {k.F(-11), -Ry * 0.36}},
               {{k.F(-1), -Ry * 0.7}, {k.F(6), -Ry * 0.45}, {k.F(8), -Ry * 0.34}}});
      Sheen(cr, k, hair, -1.0);
      break;
    }
    case HairStyle::Curls: Curls(cr, k); break;
    case HairStyle::LowBun: {
      auto cap = Cap(k, Pi - 0.04, 2 * Pi - 0.15, 2.0,
                     {{k.F(13), -Ry * 0.3},
                      {k.F(6), -Ry * 0.46},
                      {k.F(-1), -Ry * 0.56},
                      {k.F(-10), -Ry * 0.42},
                      k.C(Pi + 0.25, -2),
                      k.C(Pi - 0.04, -2)});
      Shade(cr, cap, hair, 1.2);
      Strands(cr, hair,
              {{{k.F(-1), -Ry * 0.58}, {k.F(-12), -Ry * 0.5}, k.C(Pi + 0.35, -4), k.C(Pi - 0.02, -3)},
               {{k.F(0), -Ry * 0.58}, {k.F(9), -Ry * 0.42}, {k.F(13), -Ry * 0.28}}});
      // As with Bob, the sheen takes a fixed colour, here at 0.7 opacity.
      Sheen(cr, k, Hex(0x4A4A66), -1.5, 0.7);
      break;
    }
    case HairStyle::LongCurls: {
      auto cap = Cap(k, Pi - 0.1, 2 * Pi - 0.2, 3.0,
                     {{k.F(12), -Ry * 0.4},
                      {k.F(3), -Ry * 0.55},
                      {k.F(-4), -Ry * 0.62},
                      {k.F(-12), -Ry * 0.45},
                      k.C(Pi + 0.3, -3),
                      k.C(Pi - 0.1, 0)});
      Shade(cr, cap, hair, 1.2);
      // Curls falling in front of the ear at the back and down the face side.
      std::vector<Circle> locks;
      // Six rows sit 8.5 apart from -0.15 Ry, and each shrinks by 0.3. From the second row on, a
      // smaller curl sits 4 pixels higher beside each, so the column thickens below the first row.
      for (int i = 0; i < 6; ++i) {
        double y = -Ry * 0.15 + i * 8.5;
        locks.push_back({k.X(-Rx - 1 + (i % 2) * 3.5 - i * 0.5), y, 6.8 - i * 0.3});
        if (i > 0) locks.push_back({k.X(-Rx - 5 + (i % 2) * -2.5 - i * 0.3), y - 4, 5.0 - i * 0.3});
      }
      // The k.T test sits in the loop condition, so the five face-side curls are drawn all
      // together or not at all.
      for (int i = 0; i < 5 && k.T <= 0.4; ++i) {
        double y = -Ry * 0.3 + i * 9;
        locks.push_back({k.X(k.C(0).X * k.S + 1.5 - (i % 2) * 2 + i * 0.2), y, 4.6 - i * 0.2});
      }
      Blob(cr, locks, hair, 1.1);
      // Each lock gets a highlight at 55% of its radius on its upper left, drawn after the Blob so
      // it stays on top.
      for (const Circle& c : locks) {
        Stroke(
            cr, [&](cairo_t* x) { cairo_arc(x, c.X, c.Y, c.R * 0.55, Pi * 1.1, Pi * 1.8); }, hair.Lighter(0.3), 0.9,
            0.5);
      }
      Strands(cr, hair,
              {{{k.F(-4), -Ry * 0.65}, {k.F(-10), -Ry * 0.8}, {k.F(-12), -Ry}},
               {{k.F(-3), -Ry * 0.62}, {k.F(6), -Ry * 0.55}, {k.F(12), -Ry * 0.42}}});
      Sheen(cr, k, hair, -1.5);
      break;
    }
  }
}

}  // namespace PortraitArt
