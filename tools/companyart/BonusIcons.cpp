/*
 * Draws the company's bonus icons with cairo. DrawBonusIcon picks a layout by icon id and places
 * small pictograms, some local and some from Badges, at offsets and sizes given as fractions of r
 * around the centre. Most shapes are lambdas handed to Ui::FillMetal with a three-tone Ui::Metal,
 * and Paint makes each local Metal from one colour. Flat details are filled or stroked directly
 * after starting a new path. Routines that turn the context wrap the turn in cairo_save and
 * cairo_restore.
 */
#include "companyart/BonusIcons.h"

#include <cmath>

#include "companyart/Badges.h"

namespace CompanyArt {

using InterfaceArt::Colour;
using InterfaceArt::Hex;
using InterfaceArt::Pi;
using InterfaceArt::RoundedRect;
using InterfaceArt::SetColour;
using Ui::Circle;
using Ui::FillMetal;

namespace {

// Paint turns one colour into the three tones FillMetal takes: 35% lighter, the colour itself and
// 30% darker.
Ui::Metal Paint(unsigned rgb) {
  const Colour c = Hex(rgb);
  return {c.Lighter(0.35), c, c.Darker(0.3)};
}

const Ui::Metal Green = Paint(0x4FA83F), Red = Paint(0xD0463A), VanPaint = Paint(0xF0A232), Paper = Paint(0xF4ECD2),
                Skin = Paint(0xF1C7A0), Shirt = Paint(0x3F7DBF), Shirt2 = Paint(0xC8553D);

// A green plus in the corner: more of something.
void Plus(cairo_t* cr, double cx, double cy, double s) {
  FillMetal(
      cr,
      [=](cairo_t* c) {
        // a is half the arm width and b the arm's reach, traced as a twelve-corner outline. For s
        // = 10 the arms are 6.4 wide and reach 10 from the centre.
        const double a = s * 0.32, b = s;
        cairo_move_to(c, cx - a, cy - b);
        cairo_line_to(c, cx + a, cy - b);
        cairo_line_to(c, cx + a, cy - a);
        cairo_line_to(c, cx + b, cy - a);
        cairo_line_to(c, cx + b, cy + a);
        cairo_line_to(c, cx + a, cy + a);
        cairo_line_to(c, cx + a, cy + b);
        cairo_line_to(c, cx - a, cy + b);
        cairo_line_to(c, cx - a, cy + a);
        cairo_line_to(c, cx - b, cy + a);
        cairo_line_to(c, cx - b, cy - a);
        cairo_line_to(c, cx - a, cy - a);
        cairo_close_path(c);
      },
      Green, 1.0);
}

// Green chevrons pointing right: faster.
void Chevrons(cairo_t* cr, double x, double cy, double s, int count) {
  for (int i = 0; i < count; ++i) {
    // Each chevron steps 0.7s to the right. Its point reaches 0.45s past cx and its notch 0.05s
    // past it.
    const double cx = x + i * s * 0.7;
    FillMetal(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, cx - s * 0.4, cy - s * 0.6);
          cairo_line_to(c, cx, cy - s * 0.6);
          cairo_line_to(c, cx + s * 0.45, cy);
          cairo_line_to(c, cx, cy + s * 0.6);
          cairo_line_to(c, cx - s * 0.4, cy + s * 0.6);
          cairo_line_to(c, cx + s * 0.05, cy);
          cairo_close_path(c);
        },
        Green, 0.9);
  }
}

// The company's construction van from the side, facing right.
void Van(cairo_t* cr, double cx, double cy, double r) {
  FillMetal(
      cr,
      [=](cairo_t* c) {
        // The roof runs level to 0.3r, the windscreen slopes down to 0.55r, the bonnet slopes on
        // to 0.85r and the front drops straight down.
        cairo_move_to(c, cx - r * 0.85, cy - r * 0.45);
        cairo_line_to(c, cx + r * 0.3, cy - r * 0.45);
        cairo_line_to(c, cx + r * 0.55, cy - r * 0.1);
        cairo_line_to(c, cx + r * 0.85, cy);
        cairo_line_to(c, cx + r * 0.85, cy + r * 0.35);
        cairo_line_to(c, cx - r * 0.85, cy + r * 0.35);
        cairo_close_path(c);
      },
      VanPaint, 1.0);
  cairo_new_path(cr);
  // The side window's front edge follows the windscreen's slope.
  cairo_move_to(cr, cx + r * 0.15, cy - r * 0.35);
  cairo_line_to(cr, cx + r * 0.3, cy - r * 0.35);
  cairo_line_to(cr, cx + r * 0.48, cy - r * 0.08);
  cairo_line_to(cr, cx + r * 0.15, cy - r * 0.08);
  cairo_close_path(cr);
  SetColour(cr, Hex(0x8DC3E8));
  cairo_fill(cr);
  // The company's stripe along its side.
  cairo_rectangle(cr, cx - r * 0.8, cy + r * 0.02, r * 1.6, r * 0.1);
  SetColour(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  // The wheels are centred at ±0.5r, 0.03r below the body's bottom edge, so most of each tyre
  // hangs beneath the body. Each is a dark tyre with a light hub.
  for (double wx : {cx - r * 0.5, cx + r * 0.5}) {
    cairo_new_path(cr);
    Circle(cr, wx, cy + r * 0.38, r * 0.2);
    SetColour(cr, Hex(0x2E2A26));
    cairo_fill(cr);
    cairo_new_path(cr);
    Circle(cr, wx, cy + r * 0.38, r * 0.08);
    SetColour(cr, Hex(0xC8D0D8));
    cairo_fill(cr);
  }
}

void SpeedLines(cairo_t* cr, double right, double cy, double r) {
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    // The three lines are 0.3r apart and all end at right. i % 2 makes the middle one 0.47r long
    // and the outer two 0.35r.
    const double y = cy - r * 0.3 + i * r * 0.3, len = r * (0.35 + 0.12 * (i % 2));
    cairo_move_to(cr, right - len, y);
    cairo_line_to(cr, right, y);
  }
  SetColour(cr, Hex(0x5E4A36));
  cairo_set_line_width(cr, r * 0.09);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Hammer(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The hammer is turned a quarter-pi anticlockwise on screen about (cx, cy). The restore below
  // keeps the turn out of later drawing.
  cairo_rotate(cr, -Pi / 4);
  FillMetal(
      cr, [=](cairo_t* c) { RoundedRect(c, -r * 0.1, -r * 0.35, r * 0.2, r * 1.2, r * 0.08); }, Ui::Wood, 0.9);
  // The head is filled after the handle so it covers the handle's top end, which reaches up to
  // -0.35r.
  FillMetal(
      cr, [=](cairo_t* c) { RoundedRect(c, -r * 0.5, -r * 0.62, r * 1.0, r * 0.34, r * 0.06); }, Ui::Silver, 1.0);
  cairo_restore(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
  FillMetal(
      cr,
      [=](cairo_t* c) {
        // Two mirrored Bézier curves run from the bottom point at cy + 0.8s to the notch at cy -
        // 0.35s.
        cairo_move_to(c, cx, cy + s * 0.8);
        cairo_curve_to(c, cx - s * 1.2, cy, cx - s * 0.7, cy - s * 0.9, cx, cy - s * 0.35);
        cairo_curve_to(c, cx + s * 0.7, cy - s * 0.9, cx + s * 1.2, cy, cx, cy + s * 0.8);
        cairo_close_path(c);
      },
      Red, 0.9);
}

void Clock(cairo_t* cr, double cx, double cy, double r) {
  FillMetal(
      cr, [=](cairo_t* c) { Circle(c, cx, cy, r); }, Ui::Gold, 1.1);
  FillMetal(
      cr, [=](cairo_t* c) { Circle(c, cx, cy, r * 0.76); }, Paper, 0.6);
  cairo_new_path(cr);
  // Ticks sit only at i = 0, 3, 6 and 9, every 90 degrees. The ticks and both hands share one path
  // that is stroked once.
  for (int i = 0; i < 12; i += 3) {
    const double a = i * Pi / 6;
    cairo_move_to(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6);
    cairo_line_to(cr, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7);
  }
  // The long hand points straight up, and the short one points right and slightly down.
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.5);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.35, cy + r * 0.1);
  SetColour(cr, Hex(0x3B2A1A));
  cairo_set_line_width(cr, r * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The reach of a service: a dashed ring round what serves.
void DashedRing(cairo_t* cr, double cx, double cy, double r, const Colour& colour) {
  cairo_new_path(cr);
  Circle(cr, cx, cy, r);
  const double dash[] = {r * 0.32, r * 0.2};
  // Dashes are 0.32r long with 0.2r gaps. The ring is stroked wide in the darkened colour, then
  // narrower in the colour itself on the kept path.
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, r * 0.12);
  SetColour(cr, colour.Darker(0.35));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, r * 0.07);
  SetColour(cr, colour);
  cairo_stroke(cr);
  // cr keeps its dash setting, so without this reset every later stroke on it would be dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void Wrench(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The wrench is turned an eighth of a circle clockwise on screen about (cx, cy).
  cairo_rotate(cr, Pi / 4);
  FillMetal(
      cr,
      [=](cairo_t* c) {
        RoundedRect(c, -r * 0.12, -r * 0.2, r * 0.24, r * 0.95, r * 0.1);
        // A new sub-path stops cairo_arc from drawing a line from the handle's last point to the
        // circle. Handle and head are filled together.
        cairo_new_sub_path(c);
        cairo_arc(c, 0, -r * 0.35, r * 0.32, 0, 2 * Pi);
      },
      Ui::Silver, 1.0);
  cairo_new_path(cr);
  // This white rectangle over the top of the head paints the jaw opening rather than cutting it,
  // so the opening shows white on any background.
  cairo_rectangle(cr, -r * 0.13, -r * 0.8, r * 0.26, r * 0.42);
  SetColour(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Shop(cairo_t* cr, double cx, double cy, double r) {
  FillMetal(
      cr, [=](cairo_t* c) { cairo_rectangle(c, cx - r * 0.6, cy - r * 0.2, r * 1.2, r * 0.75); }, Paper, 1.0);
  // The striped awning.
  for (int i = 0; i < 5; ++i) {
    // Five stripes 0.28r wide alternate red for even i and paper for odd i. Each ends in a half
    // circle that hangs down, since an arc from 0 to Pi passes through the lower side when y grows
    // downwards.
    const double x = cx - r * 0.7 + i * r * 0.28;
    FillMetal(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, cy - r * 0.5);
          cairo_line_to(c, x + r * 0.28, cy - r * 0.5);
          cairo_line_to(c, x + r * 0.28, cy - r * 0.15);
          cairo_arc(c, x + r * 0.14, cy - r * 0.15, r * 0.14, 0, Pi);
          cairo_close_path(c);
        },
        i % 2 ? Paper : Red, 0.7);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - r * 0.45, cy + r * 0.05, r * 0.4, r * 0.3);
  SetColour(cr, Hex(0x8DC3E8));
  cairo_fill(cr);
  cairo_rectangle(cr, cx + r * 0.12, cy + r * 0.05, r * 0.3, r * 0.5);
  SetColour(cr, Hex(0x5E3B1A));
  cairo_fill(cr);
}

void Person(cairo_t* cr, double cx, double cy, double r, const Ui::Metal& shirt) {
  FillMetal(
      cr,
      [=](cairo_t* c) {
        // The shoulders are a closed curve bulging upward from a flat bottom at cy + 0.75r.
        cairo_move_to(c, cx - r * 0.55, cy + r * 0.75);
        cairo_curve_to(c, cx - r * 0.55, cy + r * 0.1, cx + r * 0.55, cy + r * 0.1, cx + r * 0.55, cy + r * 0.75);
        cairo_close_path(c);
      },
      shirt, 0.9);
  FillMetal(
      cr, [=](cairo_t* c) { Circle(c, cx, cy - r * 0.15, r * 0.3); }, Skin, 0.9);
}

// Arrows chasing each other round a circle: nothing goes to waste.
void RecycleArrows(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 3; ++i) {
    // Each arc starts 0.25 rad past its third of the circle, counted from the top. It spans 2Pi/3
    // - 0.6 rad, leaving a 0.6 rad gap before the next arc for its head.
    const double a0 = i * 2 * Pi / 3 - Pi / 2 + 0.25, a1 = a0 + 2 * Pi / 3 - 0.6;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.62, a0, a1);
    // A wide dark stroke, then a narrower mid-tone stroke on the kept path, gives each arc an
    // edge.
    cairo_set_line_width(cr, r * 0.3);
    SetColour(cr, Green.Dark);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, r * 0.18);
    SetColour(cr, Green.Mid);
    cairo_stroke(cr);
    // The head at the arc's end, pointing along it.
    const double hx = cx + std::cos(a1) * r * 0.62, hy = cy + std::sin(a1) * r * 0.62;
    // t is the tangent in the arc's running direction and n points outward along the radius. The
    // head's tip lies 0.35r ahead of the arc's end, and its base spans 0.3r either side, wider
    // than the 0.3r-wide arc.
    const double tx = -std::sin(a1), ty = std::cos(a1), nx = std::cos(a1), ny = std::sin(a1);
    FillMetal(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, hx + tx * r * 0.35, hy + ty * r * 0.35);
          cairo_line_to(c, hx + nx * r * 0.3, hy + ny * r * 0.3);
          cairo_line_to(c, hx - nx * r * 0.3, hy - ny * r * 0.3);
          cairo_close_path(c);
        },
        Green, 0.8);
  }
}

}  // namespace

void DrawBonusIcon(cairo_t* cr, int icon, double cx, double cy, double r) {
  switch (icon) {
    case BONUSICON_Donations:
      FillMetal(
          cr, [=](cairo_t* c) { RoundedRect(c, cx - r * 0.9, cy - r * 0.5, r * 1.8, r * 1.0, r * 0.08); },
          Paint(0xDCEBCB), 1.0);
      cairo_new_path(cr);
      for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, cx - r * 0.7, cy - r * 0.2 + i * r * 0.3);
        cairo_line_to(cr, cx + r * 0.05, cy - r * 0.2 + i * r * 0.3);
      }
      SetColour(cr, Hex(0x7A8C6A));
      cairo_set_line_width(cr, r * 0.08);
      cairo_stroke(cr);
      Heart(cr, cx + r * 0.45, cy + r * 0.05, r * 0.42);
      break;
    case BONUSICON_WorkSpeed:
    case BONUSICON_WorkSpeed2:
      Hammer(cr, cx - r * 0.3, cy + r * 0.05, r * 0.85);
      // WorkSpeed2 differs only by a second chevron.
      Chevrons(cr, cx + r * 0.4, cy + r * 0.5, r * 0.42, icon == BONUSICON_WorkSpeed2 ? 2 : 1);
      break;
    case BONUSICON_CompanyValue:
      ValueCoins(cr, cx, cy, r * 0.95);
      break;
    case BONUSICON_CompanyValue2:
      // At the second value level the coins move and shrink to make room for the plus.
      ValueCoins(cr, cx - r * 0.1, cy + r * 0.05, r * 0.85);
      Plus(cr, cx + r * 0.65, cy + r * 0.6, r * 0.32);
      break;
    case BONUSICON_VanVelocity:
      Van(cr, cx + r * 0.15, cy, r * 0.85);
      // The lines end at cx - 0.62r, just behind the van's rear at about cx - 0.57r, which is
      // 0.15r - 0.85 * 0.85r from cx.
      SpeedLines(cr, cx - r * 0.62, cy, r);
      break;
    case BONUSICON_VanAcceleration:
      Van(cr, cx - r * 0.1, cy + r * 0.25, r * 0.8);
      Chevrons(cr, cx + r * 0.15, cy - r * 0.6, r * 0.3, 2);
      break;
    case BONUSICON_VanPrice:
      Van(cr, cx - r * 0.15, cy - r * 0.2, r * 0.8);
      PriceTag(cr, cx + r * 0.3, cy + r * 0.55, r * 1.2, r * 0.55);
      break;
    case BONUSICON_Population:
      // The back figure is drawn first so the front one overlaps it.
      Person(cr, cx + r * 0.3, cy - r * 0.05, r * 0.7, Shirt2);
      Person(cr, cx - r * 0.25, cy + r * 0.1, r * 0.75, Shirt);
      Plus(cr, cx + r * 0.62, cy + r * 0.62, r * 0.32);
      break;
    case BONUSICON_Recycle:
      RecycleArrows(cr, cx, cy, r);
      break;
    case BONUSICON_WorkshopRadius:
      // The ring at 0.9r is drawn before the wrench, so the wrench lies over it.
      DashedRing(cr, cx, cy, r * 0.9, Hex(0xF2D23C));
      Wrench(cr, cx, cy + r * 0.05, r * 0.8);
      break;
    case BONUSICON_ExpertTime:
      Clock(cr, cx - r * 0.1, cy - r * 0.05, r * 0.8);
      Plus(cr, cx + r * 0.62, cy + r * 0.62, r * 0.32);
      break;
    case BONUSICON_CommercialRadius:
      DashedRing(cr, cx, cy, r * 0.9, Hex(0x6FD05A));
      Shop(cr, cx, cy, r * 0.62);
      break;
    // Ids with no case draw nothing.
    default: break;
  }
}

}  // namespace CompanyArt
