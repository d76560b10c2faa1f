// The popup clouds' pieces and the small marks that go with them, the tool
// tip's frame and the service area's outline.
//
//  - images/hud/PopupCloudAnchor: 116 x 116, the nine pieces of every cloud.
//    The body is a light rounded panel whose edge lies 7 pixels outside the
//    widget (image 25 .. 91; the widget's edges fall on 32 and 84); its
//    middle texel and its edge rows and columns are flat, since the cloud
//    stretches them. The eight tails lie in the bands 36 .. 58 from each
//    corner with their tips where the cloud puts them: (40, 4), (76, 4),
//    (40, 112), (76, 112), (4, 40), (4, 76), (112, 40), (112, 76).
//  - images/hud/PopupCloudTitles: 256 x 108, four stripes 27 high behind the
//    white caption: a rival's (red), a house's (blue), another building's
//    (amber), a decoration's (green). Both ends are rounded to sit in the
//    cloud's corners; column 128 is plain, since it is stretched.
//  - images/hud/PopupCloudDark: 92 x 14, the band behind every other row.
//  - images/hud/InfoPrice: 84 x 28, a price tag at the cloud's top right,
//    drawn at (W - 79, -5): the white price ends 7 pixels inside its right end.
//  - images/hud/InfoIconWarning: 24 x 22, beside each warning.
//  - images/hud/ToolTipBorder: 48 x 48, nine pieces of 16 x 16: paper in a
//    thin wooden rim, thin enough for the tip's 10 and 8 pixels of margin.
//  - images/hud/ServiceRadius: 48 x 48, nine pieces of 16 x 16 for the
//    outline of a building's service area: white, for the map to tint with
//    the building's highlight colour; a line with a glow inside it and a
//    faint wash over the area.
//  - images/hud/speechNext: 22 x 18, the mark that says a click goes on to
//    the next speech.
#include <cmath>

#include "hudart/HudKit.h"
#include "hudart/Pictures.h"

namespace HudArt {

namespace {

const Colour CloudFill = Hex(0xFFFBF0);
const Colour CloudRim = Hex(0xB89A6A);
constexpr double BodyEdge = 25, BodyRadius = 10;

// Maps tail 1's band (columns 36 .. 58 along the top) onto tail n's.
void TailTransform(cairo_t* cr, int tail) {
  const bool transpose = tail >= 5;
  const int t = transpose ? tail - 4 : tail;  // 1 first, 2 mirrored along, 3 across, 4 both
  bool flipAlong = t == 2 || t == 4, flipAcross = t == 3 || t == 4;
  if (!transpose) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, flipAlong ? -1 : 1, 0, 0, flipAcross ? -1 : 1, flipAlong ? 116 : 0, flipAcross ? 116 : 0);
    cairo_transform(cr, &m);
    return;
  }
  // Transposed: the tail runs along the left edge; "along" is now y.
  cairo_matrix_t m;
  cairo_matrix_init(&m, 0, flipAlong ? -1 : 1, flipAcross ? -1 : 1, 0, flipAcross ? 116 : 0, flipAlong ? 116 : 0);
  cairo_transform(cr, &m);
}

void TailFill(cairo_t* c) {
  cairo_move_to(c, 37.5, BodyEdge + 1);
  cairo_curve_to(c, 39.5, 18, 40, 10, 40, 4);
  cairo_curve_to(c, 43.5, 12, 49, 21, 56.5, BodyEdge + 1);
  cairo_line_to(c, 56.5, BodyEdge + 6);
  cairo_line_to(c, 37.5, BodyEdge + 6);
  cairo_close_path(c);
}

void TailSides(cairo_t* c) {
  cairo_move_to(c, 37.2, BodyEdge + 0.6);
  cairo_curve_to(c, 39.5, 18, 40, 10, 40, 4);
  cairo_curve_to(c, 43.5, 12, 49, 21, 56.8, BodyEdge + 0.6);
}

Tools::Image DrawPopupCloudAnchor() {
  Picture picture(116, 116);
  cairo_t* cr = picture.Cr();
  ShapePath body = [](cairo_t* c) {
    RoundedRect(c, BodyEdge, BodyEdge, 116 - 2 * BodyEdge, 116 - 2 * BodyEdge, BodyRadius);
  };
  SoftShadow(picture, body, 2, 3, 3, 0.35);
  Fill(cr, body, CloudFill);
  cairo_new_path(cr);
  RoundedRect(cr, BodyEdge + 0.6, BodyEdge + 0.6, 116 - 2 * BodyEdge - 1.2, 116 - 2 * BodyEdge - 1.2, BodyRadius - 0.6);
  SetColour(cr, CloudRim);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A lighter line just inside the rim, along every side alike (edges are
  // stretched, so the light cannot favour one of them here).
  cairo_new_path(cr);
  RoundedRect(cr, BodyEdge + 2, BodyEdge + 2, 116 - 2 * BodyEdge - 4, 116 - 2 * BodyEdge - 4, BodyRadius - 2);
  SetColour(cr, Palette::White, 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  for (int tail = 1; tail <= 8; ++tail) {
    cairo_save(cr);
    TailTransform(cr, tail);
    // Each tail keeps to its own band, shadow and all.
    cairo_rectangle(cr, 36, 0, 22, 36);
    cairo_clip(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    SoftShadow(
        picture,
        [&](cairo_t* c) {
          cairo_identity_matrix(c);
          cairo_translate(c, 1.5, 2);  // down and to the right, whichever way the tail points
          cairo_transform(c, &m);
          cairo_move_to(c, 37.5, BodyEdge + 1);
          cairo_curve_to(c, 39.5, 18, 40, 10, 40, 4);
          cairo_curve_to(c, 43.5, 12, 49, 21, 56.5, BodyEdge + 1);
          cairo_close_path(c);
        },
        0, 0, 2, 0.3);
    cairo_restore(cr);
    Fill(cr, TailFill, CloudFill);
    Stroke(cr, TailSides, CloudRim, 1.2);
    cairo_restore(cr);
  }
  return picture.ToImage();
}

Tools::Image DrawPopupCloudTitles() {
  Picture picture(256, 108);
  cairo_t* cr = picture.Cr();
  const Colour stripes[4] = {Accent::Rival, Accent::Houses, Accent::Buildings, Accent::Scenery};
  for (int r = 0; r < 4; ++r) {
    const double y = r * 27;
    ShapePath stripe = [=](cairo_t* c) {
      // Rounded above to follow the cloud's corners, a gentle round below.
      const double top = y + 0.5, bottom = y + 26, rt = 7, rb = 3;
      cairo_move_to(c, 0.5, top + rt);
      cairo_arc(c, 0.5 + rt, top + rt, rt, Pi, 1.5 * Pi);
      cairo_line_to(c, 255.5 - rt, top);
      cairo_arc(c, 255.5 - rt, top + rt, rt, 1.5 * Pi, 2 * Pi);
      cairo_line_to(c, 255.5, bottom - rb);
      cairo_arc(c, 255.5 - rb, bottom - rb, rb, 0, 0.5 * Pi);
      cairo_line_to(c, 0.5 + rb, bottom);
      cairo_arc(c, 0.5 + rb, bottom - rb, rb, 0.5 * Pi, Pi);
      cairo_close_path(c);
    };
    const Colour c = stripes[r];
    FillWith(cr, stripe, VerticalGradient(y, y + 26, c.Lighter(0.22), c.Darker(0.08)));
    cairo_save(cr);
    cairo_new_path(cr);
    stripe(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, y + 1.5, 256, 9);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y + 1.5, 0, y + 10.5);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
    cairo_new_path(cr);
    stripe(cr);
    SetColour(cr, OutlineOf(c), 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  return picture.ToImage();
}

Tools::Image DrawPopupCloudDark() {
  Picture picture(92, 14);
  cairo_t* cr = picture.Cr();
  ShapePath band = [](cairo_t* c) { RoundedRect(c, 0.5, 0.5, 91, 13, 5); };
  Fill(cr, band, Hex(0xEEDFBE), 0.75);
  return picture.ToImage();
}

Tools::Image DrawInfoPrice() {
  Picture picture(84, 28);
  cairo_t* cr = picture.Cr();
  ShapePath tag = [](cairo_t* c) {
    cairo_move_to(c, 2, 13.5);
    cairo_line_to(c, 13, 2.5);
    cairo_line_to(c, 78, 2.5);
    cairo_arc(c, 78, 6.5, 4, -Pi / 2, 0);
    cairo_line_to(c, 82, 20.5);
    cairo_arc(c, 78, 20.5, 4, 0, Pi / 2);
    cairo_line_to(c, 13, 24.5);
    cairo_close_path(c);
    cairo_new_sub_path(c);
    cairo_arc_negative(c, 10, 13.5, 2.4, 2 * Pi, 0);
  };
  SoftShadow(picture, tag, 1, 2, 2, 0.4);
  const Colour green = Accent::Money;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillWith(cr, tag, VerticalGradient(2.5, 24.5, green.Lighter(0.25), green.Darker(0.1)));
  Bevel(cr, tag, 1.2, 0.4, 0.2);
  cairo_new_path(cr);
  tag(cr);
  SetColour(cr, OutlineOf(green));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A brass string through the hole.
  Stroke(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 10, 13.5);
        cairo_curve_to(c, 6, 8, 5, 4, 8, 1);
      },
      Palette::Brass, 1.2);
  return picture.ToImage();
}

Tools::Image DrawInfoIconWarning() {
  Picture picture(24, 22);
  cairo_t* cr = picture.Cr();
  ShapePath sign = [](cairo_t* c) {
    // A triangle with rounded corners.
    const double r = 2.5;
    const double pts[3][2] = {{12, 2}, {22, 19.5}, {2, 19.5}};
    for (int i = 0; i < 3; ++i) {
      const double* p = pts[i];
      const double* n = pts[(i + 1) % 3];
      const double* q = pts[(i + 2) % 3];
      double ax = q[0] - p[0], ay = q[1] - p[1], bx = n[0] - p[0], by = n[1] - p[1];
      double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
      if (i == 0)
        cairo_move_to(c, p[0] + ax / la * r, p[1] + ay / la * r);
      else
        cairo_line_to(c, p[0] + ax / la * r, p[1] + ay / la * r);
      cairo_curve_to(c, p[0], p[1], p[0], p[1], p[0] + bx / lb * r, p[1] + by / lb * r);
    }
    cairo_close_path(c);
  };
  SoftShadow(picture, sign, 1, 1.5, 1, 0.4);
  Shade(cr, sign, Palette::Warning, 1.2, 0.3, 0.12);
  Fill(
      cr,
      [](cairo_t* c) {
        Polygon(c, {10.6, 7.5, 13.4, 7.5, 12.8, 14, 11.2, 14});
        cairo_new_sub_path(c);
        Ellipse(c, 12, 16.6, 1.5, 1.5);
      },
      Palette::White);
  return picture.ToImage();
}

Tools::Image DrawToolTipBorder() {
  Picture picture(48, 48);
  cairo_t* cr = picture.Cr();
  ShapePath panel = [](cairo_t* c) { RoundedRect(c, 1, 1, 45, 45, 7); };
  SoftShadow(picture, panel, 1, 1, 1, 0.4);
  Fill(cr, panel, Hex(0xFBF3DE));
  cairo_new_path(cr);
  RoundedRect(cr, 1.5, 1.5, 44, 44, 6.5);
  SetColour(cr, Palette::Wood);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_new_path(cr);
  RoundedRect(cr, 3.8, 3.8, 39.4, 39.4, 4.5);
  SetColour(cr, Palette::Brass, 0.7);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  return picture.ToImage();
}

Tools::Image DrawServiceRadius() {
  Picture picture(48, 48);
  cairo_t* cr = picture.Cr();
  // A faint wash over the whole area.
  Fill(
      cr, [](cairo_t* c) { RoundedRect(c, 2, 2, 44, 44, 10); }, Palette::White, 0.14);
  // A glow that fades inwards from the line: concentric strokes.
  for (int i = 0; i < 7; ++i) {
    const double inset = 3.5 + i;
    cairo_new_path(cr);
    RoundedRect(cr, inset, inset, 48 - 2 * inset, 48 - 2 * inset, std::max(2.0, 10 - i * 0.8));
    SetColour(cr, Palette::White, 0.3 * (1 - i / 7.0));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  RoundedRect(cr, 2.5, 2.5, 43, 43, 10);
  SetColour(cr, Palette::White, 0.95);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return picture.ToImage();
}

Tools::Image DrawSpeechNext() {
  Picture picture(22, 18);
  cairo_t* cr = picture.Cr();
  const Colour slate = Hex(0x3D596D);
  for (int i = 0; i < 2; ++i) {
    const double x = 2 + i * 8;
    ShapePath chevron = [=](cairo_t* c) {
      Polygon(c, {x, 2.5, x + 9, 9, x, 15.5, x + 0.5, 12, x + 4.5, 9, x + 0.5, 6});
    };
    SoftShadow(picture, chevron, 0.8, 1, 1, 0.3);
    Shade(cr, chevron, i == 0 ? slate.Lighter(0.3) : slate, 0.9, 0.3, 0.1);
  }
  return picture.ToImage();
}

}  // namespace

void AddCloudPictures(Recipes& out) {
  out.push_back({"images/hud/PopupCloudAnchor", DrawPopupCloudAnchor});
  out.push_back({"images/hud/PopupCloudTitles", DrawPopupCloudTitles});
  out.push_back({"images/hud/PopupCloudDark", DrawPopupCloudDark});
  out.push_back({"images/hud/InfoPrice", DrawInfoPrice});
  out.push_back({"images/hud/InfoIconWarning", DrawInfoIconWarning});
  out.push_back({"images/hud/ToolTipBorder", DrawToolTipBorder});
  out.push_back({"images/hud/ServiceRadius", DrawServiceRadius});
  out.push_back({"images/hud/speechNext", DrawSpeechNext});
}

}  // namespace HudArt
