// The eleven trophies, 240 x 260 each: one walnut pedestal with a blank
// brass plate under every one, one light from the top left, one gold, so
// they read as a set on the shelf; on top of it, each its own thing: a
// diploma, a bronze medal, a silver, a gold and a grand star cup, a golden
// house, a million in coins, a crowd, a flower, a postcard in a gilt frame
// and a golden hard hat on a cushion.
#include <cmath>

#include "companyart/Badges.h"
#include "companyart/Layout.h"
#include "companyart/Pictures.h"
#include "companyart/Ui.h"

namespace CompanyArt {

using InterfaceArt::Colour;
using InterfaceArt::Hex;
using InterfaceArt::Pi;
using InterfaceArt::Picture;
using InterfaceArt::RoundedRect;
using InterfaceArt::SetColour;
using InterfaceArt::ShapePath;
using Ui::Circle;
using Ui::FillMetal;

namespace {

// Every object is placed relative to this point. Top = 200 lies on the upper step, whose top face
// spans y 192 to 204.
constexpr double Cx = 120, Top = 200;  // the object stands on (Cx, Top)

// The scale is applied only while the unit arc is added. Restoring it keeps the elliptic path but
// undistorts the line width of any later stroke.
void Oval(cairo_t* c, double cx, double cy, double rx, double ry) {
  cairo_save(c);
  cairo_translate(c, cx, cy);
  cairo_scale(c, rx, ry);
  // A new sub-path stops cairo from joining the arc to an earlier current point.
  cairo_new_sub_path(c);
  cairo_arc(c, 0, 0, 1, 0, 2 * Pi);
  cairo_restore(c);
}

void Polygon3(cairo_t* c, double x1, double y1, double x2, double y2, double x3, double y3) {
  cairo_move_to(c, x1, y1);
  cairo_line_to(c, x2, y2);
  cairo_line_to(c, x3, y3);
  cairo_close_path(c);
}

// A flat colour becomes a three-tone metal (35% lighter, itself, 30% darker), so painted parts
// shade like the metal ones.
void Solid(cairo_t* cr, const ShapePath& path, const Colour& fill, double outline = 1.2) {
  FillMetal(cr, path, {fill.Lighter(0.35), fill, fill.Darker(0.3)}, outline);
}

// The pedestal: two steps of walnut seen from above and in front, the
// brass plate on the lower front.
void Pedestal(Picture& picture) {
  cairo_t* cr = picture.Cr();
  // The shadow covers the pedestal's whole footprint, 44..196 by 204..248, and is offset 6 right
  // and 6 down.
  InterfaceArt::SoftShadow(
      picture, [](cairo_t* c) { RoundedRect(c, 44, 204, 152, 44, 6); }, 6, 6, 5, 0.4);
  const Ui::Metal walnut = {Hex(0xA8744A), Hex(0x6E4526), Hex(0x3E2412)};
  // Lower step: top face then front.
  FillMetal(
      cr, [](cairo_t* c) { RoundedRect(c, 44, 206, 152, 14, 4); },
      {walnut.Light.Lighter(0.2), walnut.Light, walnut.Mid}, 1.0);
  // The front is drawn after the top face and overlaps its last 4 units, which hides the seam.
  FillMetal(
      cr, [](cairo_t* c) { RoundedRect(c, 44, 216, 152, 32, 5); }, walnut, 1.2);
  // Upper step.
  FillMetal(
      cr, [](cairo_t* c) { RoundedRect(c, 62, 192, 116, 12, 4); },
      {walnut.Light.Lighter(0.2), walnut.Light, walnut.Mid}, 1.0);
  // The upper step is drawn after the lower one, so its front (200..214) covers the top edge of
  // the lower step's face.
  FillMetal(
      cr, [](cairo_t* c) { RoundedRect(c, 62, 200, 116, 14, 4); }, walnut, 1.0);
  // The plate, blank: its brass, its four screws.
  FillMetal(
      cr, [](cairo_t* c) { RoundedRect(c, 78, 223, 84, 18, 3); }, Ui::Gold, 1.0);
  // The screws sit 4.5 in from each corner of the plate, which spans 78..162 by 223..241.
  for (double x : {82.5, 157.5})
    for (double y : {227.5, 236.5}) {
      cairo_new_path(cr);
      Circle(cr, x, y, 1.2);
      SetColour(cr, Hex(0x8A5A1C));
      cairo_fill(cr);
    }
  cairo_new_path(cr);
  // Two faint strokes are centred on Cx: 90..150 and 98..142.
  cairo_rectangle(cr, 90, 229, 60, 1.2);
  cairo_rectangle(cr, 98, 234, 44, 1.2);
  SetColour(cr, Hex(0xB8862A), 0.6);
  cairo_fill(cr);
}

// The object's own shadow on the pedestal's top, down and to the right.
void ContactShadow(Picture& picture, double rx) {
  // The ellipse is already centred 8 right of Cx, so the shadow offset passed is zero. Its height
  // is fixed at 5, and the caller chooses rx.
  InterfaceArt::SoftShadow(
      picture, [=](cairo_t* c) { Oval(c, Cx + 8, Top, rx, 5); }, 0, 0, 3, 0.45);
}

// A cup: foot, stem, bowl and handles, scaled about the base point.
void Cup(Picture& picture, const Ui::Metal& metal, double s, bool laurel) {
  cairo_t* cr = picture.Cr();
  // The shadow's half width matches the foot's half width of 36·s.
  ContactShadow(picture, 36 * s);
  // For s = 1.05, bowlTop is 200 - 157.5 = 42.5. For s = 0.64 it is 104.
  const double foot = Top, bowlTop = Top - 150 * s;
  // Handles behind the bowl.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, Cx + side * 40 * s, bowlTop + 14 * s);
    cairo_curve_to(cr, Cx + side * 82 * s, bowlTop + 6 * s, Cx + side * 80 * s, bowlTop + 62 * s, Cx + side * 30 * s,
                   bowlTop + 76 * s);
    SetColour(cr, metal.Dark.Darker(0.3));
    cairo_set_line_width(cr, 11 * s);
    // The path is kept so the narrower gradient stroke can follow it. An 11-wide dark stroke under
    // a 7.5-wide one leaves a dark border 1.75 wide on each side.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = Ui::MetalGradient(metal, Cx - 80 * s, bowlTop, Cx + 80 * s, bowlTop + 80 * s);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 7.5 * s);
    cairo_stroke(cr);
    // A pattern is created and destroyed for each handle.
    cairo_pattern_destroy(p);
  }
  // Foot and stem.
  FillMetal(
      cr, [=](cairo_t* c) { RoundedRect(c, Cx - 36 * s, foot - 16 * s, 72 * s, 16 * s, 4 * s); }, metal, 1.2);
  // The stem narrows from ±26 at the top of the foot to ±7 at 62·s up.
  FillMetal(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, Cx - 26 * s, foot - 16 * s);
        cairo_curve_to(c, Cx - 10 * s, foot - 26 * s, Cx - 8 * s, foot - 46 * s, Cx - 7 * s, foot - 62 * s);
        cairo_line_to(c, Cx + 7 * s, foot - 62 * s);
        cairo_curve_to(c, Cx + 8 * s, foot - 46 * s, Cx + 10 * s, foot - 26 * s, Cx + 26 * s, foot - 16 * s);
        cairo_close_path(c);
      },
      metal, 1.2);
  // The collar oval at the top of the stem hides the join with the bowl.
  FillMetal(
      cr, [=](cairo_t* c) { Oval(c, Cx, foot - 60 * s, 13 * s, 6 * s); }, metal, 1.0);
  // The bowl.
  FillMetal(
      cr,
      [=](cairo_t* c) {
        // The bowl is closed straight across at bowlTop; the rim ovals drawn next cover that flat
        // edge.
        cairo_move_to(c, Cx - 50 * s, bowlTop);
        cairo_curve_to(c, Cx - 50 * s, bowlTop + 60 * s, Cx - 24 * s, bowlTop + 86 * s, Cx, bowlTop + 88 * s);
        cairo_curve_to(c, Cx + 24 * s, bowlTop + 86 * s, Cx + 50 * s, bowlTop + 60 * s, Cx + 50 * s, bowlTop);
        cairo_close_path(c);
      },
      metal, 1.4);
  // The rim seen from above: the inside in shade.
  FillMetal(
      cr, [=](cairo_t* c) { Oval(c, Cx, bowlTop, 50 * s, 10 * s); }, metal, 1.2);
  // The dark inner oval sits 1·s lower and leaves a rim 7·s wide at the sides and about 3·s deep.
  Solid(
      cr, [=](cairo_t* c) { Oval(c, Cx, bowlTop + 1 * s, 43 * s, 7 * s); }, metal.Dark, 0);
  // A band with the emblem's house, the shine down the bowl's left.
  cairo_new_path(cr);
  cairo_move_to(cr, Cx - 46 * s, bowlTop + 30 * s);
  cairo_curve_to(cr, Cx - 20 * s, bowlTop + 37 * s, Cx + 20 * s, bowlTop + 37 * s, Cx + 46 * s, bowlTop + 30 * s);
  SetColour(cr, metal.Dark, 0.6);
  cairo_set_line_width(cr, 2 * s);
  cairo_stroke(cr);
  cairo_new_path(cr);
  Ui::HousePath(cr, Cx, bowlTop + 52 * s, 22 * s);
  SetColour(cr, metal.Dark, 0.75);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, Cx - 38 * s, bowlTop + 10 * s);
  cairo_curve_to(cr, Cx - 38 * s, bowlTop + 44 * s, Cx - 24 * s, bowlTop + 66 * s, Cx - 14 * s, bowlTop + 74 * s);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 5 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (laurel) {
    // A laurel wreath round the foot of the bowl.
    for (int side = -1; side <= 1; side += 2)
      for (int i = 0; i < 6; ++i) {
        // Leaves spread from straight down (π/2) out to between 0.5 and 2.0 radians on each side,
        // giving 12 leaves on an ellipse 44·s by 34·s around bowlTop + 50·s.
        const double a = Pi / 2 + side * (0.5 + i * 0.3);
        const double lx = Cx + std::cos(a) * 44 * s, ly = bowlTop + 50 * s + std::sin(a) * 34 * s;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        // The extra ±1.2 radians tilts each leaf off its radius so the two arcs lean outward.
        cairo_rotate(cr, a + side * 1.2);
        Solid(
            cr, [=](cairo_t* c) { Oval(c, 0, 0, 9 * s, 4 * s); }, Hex(0x5DAA3E), 0.8);
        cairo_restore(cr);
      }
  }
  // The sparkles come last so nothing covers them.
  Ui::Sparkle(cr, Cx - 30 * s, bowlTop + 22 * s, 9 * s);
  Ui::Sparkle(cr, Cx + 34 * s, foot - 10 * s, 5 * s, 0.7);
}

Tools::Image Trophy(const std::function<void(Picture&)>& object) {
  Picture picture(TrophyW, TrophyH);
  // The pedestal is painted before the object, so every trophy stands on the same base.
  Pedestal(picture);
  object(picture);
  return picture.ToImage();
}

// First steps: a diploma rolled and tied with a red ribbon and a golden
// seal, a golden trowel crossed behind it.
void Diploma(Picture& picture) {
  cairo_t* cr = picture.Cr();
  // The shadow is as wide as the scroll's 160-unit body.
  ContactShadow(picture, 62);
  // The trowel: handle up right, blade down left.
  cairo_save(cr);
  // The blade, shank and handle share this rotated frame, so they tilt together by -0.6 radians
  // about a point 70 above Top.
  cairo_translate(cr, Cx, Top - 70);
  cairo_rotate(cr, -0.6);
  // In the frame, the blade runs from y 10 to 80, the shank from -20 to 12 and the handle from -70
  // to -18.
  FillMetal(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -8, 10);
        cairo_line_to(c, 8, 10);
        cairo_line_to(c, 0, 80);
        cairo_close_path(c);
      },
      Ui::Gold, 1.2);
  Solid(
      cr, [](cairo_t* c) { cairo_rectangle(c, -2, -20, 4, 32); }, Hex(0x9A9AA2), 0.8);
  Solid(
      cr, [](cairo_t* c) { RoundedRect(c, -6, -70, 12, 52, 6); }, Hex(0x8A5A2B), 1.0);
  // Restoring here keeps the trowel's rotation from reaching the scroll.
  cairo_restore(cr);
  // The scroll lying across.
  cairo_save(cr);
  // The scroll gets its own frame, 32 above Top and tilted -0.18 radians.
  cairo_translate(cr, Cx, Top - 32);
  cairo_rotate(cr, -0.18);
  const Colour paper = Hex(0xF6EBD0);
  // A corner radius equal to half the height rounds the ends fully.
  Solid(
      cr, [](cairo_t* c) { RoundedRect(c, -80, -18, 160, 36, 18); }, paper, 1.2);
  for (int side = -1; side <= 1; side += 2) {
    // The end ovals sit at ±78, just inside the body's ends at ±80.
    Solid(
        cr, [=](cairo_t* c) { Oval(c, side * 78, 0, 8, 18); }, paper.Darker(0.08), 1.0);
    cairo_new_path(cr);
    // An arc of 1.8π leaves a gap in the curl's circle.
    cairo_arc(cr, side * 78, 0, 4, 0, 1.8 * Pi);
    SetColour(cr, paper.Darker(0.4), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  // A white stroke along the upper part of the scroll is its highlight.
  cairo_move_to(cr, -70, -10);
  cairo_line_to(cr, 70, -10);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Ribbon round the middle, a bow, the seal hanging from it.
  Solid(
      cr, [](cairo_t* c) { cairo_rectangle(c, -7, -18, 14, 36); }, Hex(0xC8453A), 0.8);
  // The two bow loops are mirrored through the sign of side.
  for (int side = -1; side <= 1; side += 2)
    Solid(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, 0, -4);
          cairo_curve_to(c, side * 14, -26, side * 28, -14, side * 20, 0);
          cairo_close_path(c);
        },
        Hex(0xD9524A), 0.8);
  // The tails hang from just below the centre down to y 30 to 36.
  for (int side = -1; side <= 1; side += 2)
    Solid(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, side * 2, 4);
          cairo_line_to(c, side * 14, 34);
          cairo_line_to(c, side * 6, 30);
          cairo_line_to(c, side * -2, 36);
          cairo_close_path(c);
        },
        Hex(0xB83A30), 0.8);
  // The seal hangs over the ribbon tails at (0, 16), and its house is filled in a darker gold.
  FillMetal(
      cr, [](cairo_t* c) { Circle(c, 0, 16, 13); }, Ui::Gold, 1.2);
  cairo_new_path(cr);
  Ui::HousePath(cr, 0, 16, 13);
  SetColour(cr, Hex(0xA8731C));
  cairo_fill(cr);
  // The restore comes before the sparkle, so the sparkle is unrotated in picture coordinates.
  cairo_restore(cr);
  Ui::Sparkle(cr, Cx - 40, Top - 122, 7);
}

// A bronze medal on its ribbon, hanging from a little wooden stand.
void BronzeMedal(Picture& picture) {
  cairo_t* cr = picture.Cr();
  ContactShadow(picture, 40);
  // The stand: two posts and a bar.
  for (double x : {Cx - 56, Cx + 50})
    Solid(
        cr, [=](cairo_t* c) { RoundedRect(c, x, Top - 170, 6, 170, 3); }, Hex(0x8A5A2B), 1.0);
  // The bar, Cx-62..Cx+62, spans both posts (Cx-56..-50 and Cx+50..+56).
  Solid(
      cr, [](cairo_t* c) { RoundedRect(c, Cx - 62, Top - 176, 124, 8, 4); }, Hex(0x9A6A3A), 1.0);
  // The ribbon in two tails from the bar to the medal.
  for (int side = -1; side <= 1; side += 2)
    Solid(
        cr,
        [=](cairo_t* c) {
          // Each tail ends on the far side of Cx (side·-4), so the two cross into a V. The right
          // tail is drawn second, in the darker blue.
          cairo_move_to(c, Cx + side * 34, Top - 170);
          cairo_line_to(c, Cx + side * 10, Top - 170);
          cairo_line_to(c, Cx + side * -4, Top - 110);
          cairo_line_to(c, Cx + side * 14, Top - 106);
          cairo_close_path(c);
        },
        side < 0 ? Hex(0x2F6EA8) : Hex(0x275C8E), 1.0);
  // The medal is drawn last and covers the tails' lower ends near Top-106 to Top-110.
  RankBadge(cr, Cx, Top - 62, 64, 1);
}

// The rank cups.
void SilverCup(Picture& picture) { Cup(picture, Ui::Silver, 0.95, false); }
// The rank cups differ only in metal, scale and whether the laurel is drawn.
void GoldCup(Picture& picture) { Cup(picture, Ui::Gold, 1.05, true); }

// The magnate's trophy: a golden star held up over a cup by a column.
void StarCup(Picture& picture) {
  cairo_t* cr = picture.Cr();
  // At a scale of 0.64, the cup's bowl top is at Top - 96 = 104, leaving room above for the star.
  constexpr double scale = 0.64;
  Cup(picture, Ui::Gold, scale, true);
  // The column runs from sy-30 to sy+2, which overlaps the rim.
  const double sy = Top - 150 * scale + 4;
  FillMetal(
      cr, [=](cairo_t* c) { RoundedRect(c, Cx - 5, sy - 30, 10, 32, 3); }, Ui::Gold, 1.0);
  // Rays behind the star.
  for (int i = 0; i < 16; ++i) {
    // There are 16 rays, π/8 apart, from radius 30 out to 50 and 42 alternately, centred at sy-56.
    const double a = i * Pi / 8;
    cairo_new_path(cr);
    cairo_move_to(cr, Cx + std::cos(a) * 30, sy - 56 + std::sin(a) * 30);
    cairo_line_to(cr, Cx + std::cos(a) * (i % 2 ? 42 : 50), sy - 56 + std::sin(a) * (i % 2 ? 42 : 50));
    cairo_set_source_rgba(cr, 1, 0.9, 0.5, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // A smaller, lighter star, one unit lower, sits on the large one. Its outline width is 0.
  FillMetal(
      cr, [=](cairo_t* c) { Ui::StarPath(c, Cx, sy - 54, 40, 17); }, Ui::Gold, 1.5);
  FillMetal(
      cr, [=](cairo_t* c) { Ui::StarPath(c, Cx, sy - 53, 25, 10.5); }, {Hex(0xFFFFFF), Hex(0xFFE27A), Hex(0xE0A830)},
      0);
  // Gems on the cup's band.
  for (int i = -1; i <= 1; ++i)
    Solid(
        cr, [=](cairo_t* c) { Circle(c, Cx + i * 15, Top - 150 * scale + 23, 3.6); }, i ? Hex(0x2F6EA8) : Hex(0xC8453A),
        0.8);
  // The sparkle goes near the star's upper left.
  Ui::Sparkle(cr, Cx - 22, sy - 72, 8);
}

// The dream house: a little golden house with a garden of green enamel.
void GoldenHouse(Picture& picture) {
  cairo_t* cr = picture.Cr();
  ContactShadow(picture, 70);
  // The green enamel base, 156 wide, is drawn before the house so the walls stand on it.
  Solid(
      cr, [](cairo_t* c) { RoundedRect(c, Cx - 78, Top - 18, 156, 18, 8); }, Hex(0x5DAA3E), 1.2);
  const Ui::Metal gold = Ui::Gold;
  // Walls, roof, chimney, windows and door as recesses in the gold.
  const double x = Cx - 58, y = Top - 104, w = 116, h = 90;
  FillMetal(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); }, gold, 1.4);
  // The chimney is drawn before the roof, so the roof covers its lower end.
  FillMetal(
      cr, [=](cairo_t* c) { cairo_rectangle(c, Cx + 32, y - 74, 16, 40); }, gold, 1.2);
  FillMetal(
      cr,
      [=](cairo_t* c) {
        // The eaves overhang the walls by 14 on each side, and the apex is 70 above the wall top.
        cairo_move_to(c, x - 14, y + 4);
        cairo_line_to(c, Cx, y - 70);
        cairo_line_to(c, x + w + 14, y + 4);
        cairo_close_path(c);
      },
      {Hex(0xFFE9A0), Hex(0xE8A830), Hex(0x9A6414)}, 1.4);
  const Colour recess = Hex(0x8A5A14);
  // The two windows are 24 wide and inset 12 from each wall edge.
  for (double wx : {x + 12, x + w - 36}) {
    Solid(
        cr, [=](cairo_t* c) { cairo_rectangle(c, wx, y + 18, 24, 22); }, recess, 0.8);
    // The light gold cross marks each window's midlines as glazing bars.
    cairo_new_path(cr);
    cairo_move_to(cr, wx + 12, y + 18);
    cairo_line_to(cr, wx + 12, y + 40);
    cairo_move_to(cr, wx, y + 29);
    cairo_line_to(cr, wx + 24, y + 29);
    SetColour(cr, Hex(0xF2C23C));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The door ends at y + 90, the foot of the walls.
  Solid(
      cr, [=](cairo_t* c) { RoundedRect(c, Cx - 12, y + 48, 24, 42, 4); }, recess, 0.8);
  // A round window in the gable, 30 above the eaves.
  Solid(
      cr, [=](cairo_t* c) { Circle(c, Cx, y - 30, 9); }, recess, 0.8);
  Ui::Sparkle(cr, x + 6, y - 16, 9);
  Ui::Sparkle(cr, x + w - 6, y + 60, 5, 0.7);
}

// A million: stacks of coins, a bag of money, banknotes.
void Million(Picture& picture) {
  cairo_t* cr = picture.Cr();
  ContactShadow(picture, 76);
  // Banknotes fanned behind.
  for (int i = 0; i < 3; ++i) {
    // Three notes, rotated -0.5, -0.28 and -0.06 radians about Cx+30, Top-40, are drawn first so
    // the bag covers their lower ends.
    cairo_save(cr);
    cairo_translate(cr, Cx + 30, Top - 40);
    cairo_rotate(cr, -0.5 + i * 0.22);
    Solid(
        cr, [](cairo_t* c) { RoundedRect(c, -10, -70, 50, 90, 3); }, Hex(0x7CC47A), 1.0);
    Solid(
        cr, [](cairo_t* c) { Circle(c, 15, -25, 12); }, Hex(0x5DAA5A), 0.6);
    cairo_restore(cr);
  }
  // The bag, tied at the neck, the house on it.
  const Colour sack = Hex(0xC8A270);
  Solid(
      cr,
      [](cairo_t* c) {
        // The bag widens from a neck ±14 at Top-118 down to Top-4, close to the pedestal's top.
        cairo_move_to(c, Cx - 14, Top - 118);
        cairo_curve_to(c, Cx - 70, Top - 90, Cx - 72, Top - 4, Cx, Top - 4);
        cairo_curve_to(c, Cx + 72, Top - 4, Cx + 70, Top - 90, Cx + 14, Top - 118);
        cairo_close_path(c);
      },
      sack, 1.4);
  Solid(
      cr,
      [](cairo_t* c) {
        // The flared top widens to ±28 at Top-140.
        cairo_move_to(c, Cx - 14, Top - 118);
        cairo_line_to(c, Cx - 28, Top - 140);
        cairo_line_to(c, Cx + 28, Top - 140);
        cairo_line_to(c, Cx + 14, Top - 118);
        cairo_close_path(c);
      },
      sack.Darker(0.08), 1.2);
  // The red tie is drawn over the join between neck and flare.
  Solid(
      cr, [](cairo_t* c) { RoundedRect(c, Cx - 20, Top - 124, 40, 8, 4); }, Hex(0xC8453A), 1.0);
  FillMetal(
      cr, [](cairo_t* c) { Circle(c, Cx, Top - 56, 24); }, Ui::Gold, 1.2);
  cairo_new_path(cr);
  Ui::HousePath(cr, Cx, Top - 57, 26);
  SetColour(cr, Hex(0xA8731C));
  cairo_fill(cr);
  // Coin stacks in front, left and right.
  for (int stack = 0; stack < 2; ++stack) {
    // The left stack holds 8 coins and the right stack 5. Each coin sits 9 above the one before,
    // starting at Top-8.
    const double sx = stack ? Cx + 62 : Cx - 64;
    const int coins = stack ? 5 : 8;
    for (int i = 0; i < coins; ++i) {
      const double y = Top - 8 - i * 9;
      FillMetal(
          cr, [=](cairo_t* c) { RoundedRect(c, sx - 22, y - 5, 44, 10, 5); }, Ui::Gold, 1.0);
    }
    // For 8 coins the cap oval is centred at Top-80, 9 above the highest coin's centre at Top-71.
    FillMetal(
        cr, [=](cairo_t* c) { Oval(c, sx, Top - 12 - coins * 9 + 4, 22, 7); }, Ui::Gold, 1.0);
  }
  Ui::Sparkle(cr, Cx - 72, Top - 96, 8);
  Ui::Sparkle(cr, Cx + 40, Top - 84, 6, 0.8);
}

// Big city: a crowd of townsfolk gathered on a round green.
void Crowd(Picture& picture) {
  cairo_t* cr = picture.Cr();
  ContactShadow(picture, 74);
  // The oval green is drawn before the people so they stand on it.
  Solid(
      cr, [](cairo_t* c) { Oval(c, Cx, Top - 10, 84, 14); }, Hex(0x5DAA3E), 1.2);
  struct Person {
    double X, Y, Size;
    Colour Shirt, Hair, Skin;
  };
  // People are drawn in array order. The back row (Top-40 to Top-48) comes first, so the front row
  // (Top-10 to Top-14) overlaps it.
  const Person people[] = {
      {Cx - 48, Top - 40, 0.85, Hex(0x3F86C9), Hex(0x5E3B1A), Hex(0xF2C8A0)},
      {Cx + 46, Top - 42, 0.9, Hex(0x8E5AB8), Hex(0x2A2020), Hex(0x8A5A3A)},
      {Cx - 18, Top - 48, 1.0, Hex(0xE8762E), Hex(0xD8B048), Hex(0xF6D2B0)},
      {Cx + 20, Top - 46, 0.95, Hex(0x3E7A4A), Hex(0x7A4A2A), Hex(0xC8905A)},
      {Cx - 62, Top - 12, 0.8, Hex(0xC8453A), Hex(0x2A2020), Hex(0xE0B088)},
      {Cx + 2, Top - 14, 1.05, Hex(0xF2C23C), Hex(0x9A5A2A), Hex(0xF2C8A0)},
      {Cx + 62, Top - 10, 0.75, Hex(0x2F6EA8), Hex(0xE8D8B0), Hex(0x6A4028)},
  };
  for (const Person& p : people) {
    const double s = p.Size;
    Solid(
        cr,
        [=](cairo_t* c) {
          // The shirt is an arch 40·s wide standing on the person's Y.
          cairo_move_to(c, p.X - 20 * s, p.Y);
          cairo_curve_to(c, p.X - 22 * s, p.Y - 40 * s, p.X + 22 * s, p.Y - 40 * s, p.X + 20 * s, p.Y);
          cairo_close_path(c);
        },
        p.Shirt, 1.2);
    // The head, radius 15·s, is centred 50·s above Y.
    Solid(
        cr, [=](cairo_t* c) { Circle(c, p.X, p.Y - 50 * s, 15 * s); }, p.Skin, 1.0);
    Solid(
        cr,
        [=](cairo_t* c) {
          cairo_new_sub_path(c);
          // Angles from 1.02π to 1.98π cover the upper half of the circle in y-down coordinates.
          // Closing the chord gives the hair cap, slightly larger than the head and 2·s higher.
          cairo_arc(c, p.X, p.Y - 52 * s, 15.5 * s, Pi * 1.02, Pi * 1.98);
          cairo_close_path(c);
        },
        p.Hair, 0.8);
    // Smiles.
    cairo_new_path(cr);
    // The arc from 0.2π to 0.8π is the lower half of a circle, so the mouth curves up.
    cairo_arc(cr, p.X, p.Y - 48 * s, 6 * s, 0.2 * Pi, 0.8 * Pi);
    SetColour(cr, Hex(0x5E2A1A));
    cairo_set_line_width(cr, 1.6 * s);
    cairo_stroke(cr);
    for (int eye = -1; eye <= 1; eye += 2) {
      cairo_new_path(cr);
      Circle(cr, p.X + eye * 5 * s, p.Y - 53 * s, 1.6 * s);
      SetColour(cr, Hex(0x2A1A10));
      cairo_fill(cr);
    }
  }
  // A little golden banner pole rising from the crowd.
  FillMetal(
      cr, [](cairo_t* c) { RoundedRect(c, Cx - 3, Top - 176, 6, 120, 3); }, Ui::Gold, 1.0);
  // The banner starts at the pole's right edge (Cx+3). Its cut-in point at Cx+60 makes a
  // swallowtail end.
  Solid(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, Cx + 3, Top - 172);
        cairo_curve_to(c, Cx + 30, Top - 180, Cx + 40, Top - 160, Cx + 66, Top - 168);
        cairo_line_to(c, Cx + 60, Top - 150);
        cairo_line_to(c, Cx + 66, Top - 132);
        cairo_curve_to(c, Cx + 40, Top - 124, Cx + 30, Top - 144, Cx + 3, Top - 136);
        cairo_close_path(c);
      },
      Hex(0xC8453A), 1.2);
  // The small star sits on the middle of the banner.
  FillMetal(
      cr, [](cairo_t* c) { Ui::StarPath(c, Cx + 30, Top - 154, 9, 4); }, Ui::Gold, 0.6);
}

// Pretty town: a blossoming flower in a pot with a golden band.
void Flower(Picture& picture) {
  cairo_t* cr = picture.Cr();
  ContactShadow(picture, 44);
  // Stem and leaves.
  cairo_new_path(cr);
  cairo_move_to(cr, Cx, Top - 56);
  // The stem starts at Top-56, inside the pot drawn later, so its base is hidden.
  cairo_curve_to(cr, Cx - 6, Top - 100, Cx + 8, Top - 120, Cx, Top - 150);
  SetColour(cr, Hex(0x2F6E25));
  cairo_set_line_width(cr, 7);
  // A dark 7-wide stroke under a 4.5-wide green one gives the stem a 1.25 outline.
  cairo_stroke_preserve(cr);
  SetColour(cr, Hex(0x5DAA3E));
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  for (int side = -1; side <= 1; side += 2)
    Solid(
        cr,
        [=](cairo_t* c) {
          // Subtracting side·10 staggers the leaves: the left one joins at Top-70 and the right
          // one at Top-90.
          cairo_move_to(c, Cx, Top - 80 - side * 10);
          cairo_curve_to(c, Cx + side * 20, Top - 116 - side * 10, Cx + side * 52, Top - 106 - side * 10,
                         Cx + side * 60, Top - 118 - side * 10);
          cairo_curve_to(c, Cx + side * 46, Top - 84 - side * 10, Cx + side * 22, Top - 76 - side * 10, Cx,
                         Top - 80 - side * 10);
          cairo_close_path(c);
        },
        Hex(0x5DAA3E), 1.0);
  // The blossom: petals round a golden heart.
  const double fy = Top - 160;
  // Eight outer petals, π/4 apart, are placed on an ellipse 24 by 22 around the heart at Top-160,
  // above the stem's tip at Top-150.
  for (int i = 0; i < 8; ++i) {
    const double a = i * Pi / 4;
    cairo_save(cr);
    cairo_translate(cr, Cx + std::cos(a) * 24, fy + std::sin(a) * 22);
    cairo_rotate(cr, a);
    Solid(
        cr, [](cairo_t* c) { Oval(c, 0, 0, 24, 15); }, Hex(0xF25C7A), 1.0);
    cairo_restore(cr);
  }
  for (int i = 0; i < 6; ++i) {
    // The inner six petals are offset by 0.5 radians so they fall between the outer ones.
    const double a = i * Pi / 3 + 0.5;
    cairo_save(cr);
    cairo_translate(cr, Cx + std::cos(a) * 12, fy + std::sin(a) * 11);
    cairo_rotate(cr, a);
    Solid(
        cr, [](cairo_t* c) { Oval(c, 0, 0, 14, 9); }, Hex(0xF78FB3), 0.8);
    cairo_restore(cr);
  }
  FillMetal(
      cr, [=](cairo_t* c) { Circle(c, Cx, fy, 11); }, Ui::Gold, 1.0);
  // The pot.
  Solid(
      cr,
      [](cairo_t* c) {
        // The pot narrows from 88 wide at Top-64 to 64 wide at Top.
        cairo_move_to(c, Cx - 44, Top - 64);
        cairo_line_to(c, Cx + 44, Top - 64);
        cairo_line_to(c, Cx + 32, Top);
        cairo_line_to(c, Cx - 32, Top);
        cairo_close_path(c);
      },
      Hex(0xC8703A), 1.4);
  // The rim, 100 wide, is drawn over the pot's top edge.
  Solid(
      cr, [](cairo_t* c) { RoundedRect(c, Cx - 50, Top - 72, 100, 16, 5); }, Hex(0xD8804A), 1.2);
  FillMetal(
      cr, [](cairo_t* c) { cairo_rectangle(c, Cx - 40, Top - 40, 80, 8); }, Ui::Gold, 0.8);
  Ui::Sparkle(cr, Cx - 36, fy - 20, 7);
}

// Postcard town: a gilt frame on an easel holding a sunny view of a town.
void Postcard(Picture& picture) {
  cairo_t* cr = picture.Cr();
  ContactShadow(picture, 50);
  // The easel legs run from ±40..46 at Top up to ±8..14 at Top-110, behind the frame, which ends
  // at Top-60.
  for (int side = -1; side <= 1; side += 2)
    Solid(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, Cx + side * 40, Top);
          cairo_line_to(c, Cx + side * 46, Top);
          cairo_line_to(c, Cx + side * 14, Top - 110);
          cairo_line_to(c, Cx + side * 8, Top - 110);
          cairo_close_path(c);
        },
        Hex(0x8A5A2B), 1.0);
  const double x = Cx - 74, y = Top - 178, w = 148, h = 118;
  // The frame spans Cx-74..Cx+74 and Top-178..Top-60.
  FillMetal(
      cr, [=](cairo_t* c) { RoundedRect(c, x, y, w, h, 6); }, Ui::Gold, 1.4);
  // The inner bevel, 9 in, uses a gradient from dark to light, so it reads as sunk into the frame.
  FillMetal(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + 9, y + 9, w - 18, h - 18); },
      {Hex(0xA8731C), Hex(0xE0B048), Hex(0xFFF0A8)}, 0.8);
  // The view: sky, a rainbow, hills, a row of houses, a tree.
  const double vx = x + 13, vy = y + 13, vw = w - 26, vh = h - 26;
  // The clip keeps the whole view inside the opening, 13 in from the frame. The restore at the end
  // removes it before the sparkle.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, vx, vy, vw, vh);
  cairo_clip(cr);
  // The sky gradient is vertical, darker at the top of the view.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, vy, 0, vy + vh);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.72, 0.95);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.85, 0.93, 1.0);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  const Colour bands[] = {Hex(0xE8504A), Hex(0xF2A23C), Hex(0xF2E04A), Hex(0x6FBF4A), Hex(0x3F86C9)};
  for (int i = 0; i < 5; ++i) {
    cairo_new_path(cr);
    // Five arcs run from radius 70 down to 50, centred 10 below the view, over the upper half-turn
    // from π to 2π. They are 55% opaque and clipped to the view.
    cairo_arc(cr, Cx + 20, vy + vh + 10, 70 - i * 5, Pi, 2 * Pi);
    SetColour(cr, bands[i], 0.55);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  Circle(cr, vx + 16, vy + 14, 8);
  SetColour(cr, Hex(0xFFE27A));
  cairo_fill(cr);
  Solid(
      cr,
      [=](cairo_t* c) {
        // The hills' top edge runs from 65% down the view on the left to 55% on the right.
        cairo_move_to(c, vx, vy + vh * 0.65);
        cairo_curve_to(c, vx + 40, vy + vh * 0.45, vx + 80, vy + vh * 0.75, vx + vw, vy + vh * 0.55);
        cairo_line_to(c, vx + vw, vy + vh);
        cairo_line_to(c, vx, vy + vh);
        cairo_close_path(c);
      },
      Hex(0x6FBF4A), 0);
  const Colour walls[] = {Hex(0xF1E4C8), Hex(0x8DB3D4), Hex(0xEBCB9E)};
  const Colour roofs[] = {Hex(0xC8553D), Hex(0x4A4F5E), Hex(0xA0503A)};
  for (int i = 0; i < 3; ++i) {
    // The houses are 26 apart, and the middle one sits 3 lower.
    const double hx = vx + 22 + i * 26, hy = vy + vh - 26 + (i % 2) * 3;
    Solid(
        cr, [=](cairo_t* c) { cairo_rectangle(c, hx, hy, 20, 16); }, walls[i], 0.8);
    Solid(
        cr, [=](cairo_t* c) { Polygon3(c, hx - 3, hy, hx + 10, hy - 11, hx + 23, hy); }, roofs[i], 0.8);
    Solid(
        cr, [=](cairo_t* c) { cairo_rectangle(c, hx + 8, hy + 7, 5, 9); }, Hex(0x6A4A2A), 0);
  }
  Solid(
      cr, [=](cairo_t* c) { Circle(c, vx + vw - 16, vy + vh - 30, 12); }, Hex(0x4E9A36), 0.8);
  cairo_restore(cr);
  Ui::Sparkle(cr, x + 10, y + 8, 8);
}

// Master builder: a golden hard hat on a red cushion with golden tassels.
void HardHat(Picture& picture) {
  cairo_t* cr = picture.Cr();
  ContactShadow(picture, 74);
  const Colour velvet = Hex(0xB8323A);
  Solid(
      cr,
      [](cairo_t* c) {
        // The cushion's underside bulges to about Top+2, just below the shadow line.
        cairo_move_to(c, Cx - 86, Top - 10);
        cairo_curve_to(c, Cx - 90, Top - 40, Cx - 60, Top - 52, Cx, Top - 50);
        cairo_curve_to(c, Cx + 60, Top - 52, Cx + 90, Top - 40, Cx + 86, Top - 10);
        cairo_curve_to(c, Cx + 40, Top + 2, Cx - 40, Top + 2, Cx - 86, Top - 10);
        cairo_close_path(c);
      },
      velvet, 1.4);
  // The tassels sit at ±84. Each is a knob at Top-14 with a flared skirt hanging to Top+12.
  for (int side = -1; side <= 1; side += 2) {
    FillMetal(
        cr, [=](cairo_t* c) { Circle(c, Cx + side * 84, Top - 14, 5); }, Ui::Gold, 0.8);
    FillMetal(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, Cx + side * 84 - 4, Top - 12);
          cairo_line_to(c, Cx + side * 84 + 4, Top - 12);
          cairo_line_to(c, Cx + side * 86 + 6, Top + 12);
          cairo_line_to(c, Cx + side * 82 - 6, Top + 12);
          cairo_close_path(c);
        },
        Ui::Gold, 0.8);
  }
  // The hat: brim, dome, ridge, the emblem on its front.
  const double by = Top - 62;
  // The brim is drawn first so the dome covers its back half.
  FillMetal(
      cr, [=](cairo_t* c) { Oval(c, Cx, by, 86, 20); }, Ui::Gold, 1.4);
  FillMetal(
      cr,
      [=](cairo_t* c) {
        // The dome rises to about 67 above by, since a Bézier with both control points 90 up peaks
        // at three quarters of that.
        cairo_move_to(c, Cx - 62, by);
        cairo_curve_to(c, Cx - 64, by - 90, Cx + 64, by - 90, Cx + 62, by);
        cairo_curve_to(c, Cx + 30, by + 10, Cx - 30, by + 10, Cx - 62, by);
        cairo_close_path(c);
      },
      Ui::Gold, 1.4);
  FillMetal(
      cr,
      [=](cairo_t* c) {
        // The ridge runs from by-66 to by+4 in a lighter gold, over the dome's middle.
        cairo_move_to(c, Cx - 10, by - 66);
        cairo_curve_to(c, Cx - 12, by - 40, Cx - 12, by - 20, Cx - 10, by + 4);
        cairo_line_to(c, Cx + 10, by + 4);
        cairo_curve_to(c, Cx + 12, by - 20, Cx + 12, by - 40, Cx + 10, by - 66);
        cairo_close_path(c);
      },
      {Hex(0xFFF6C8), Hex(0xF6D060), Hex(0xB8801C)}, 1.0);
  // The emblem disk uses a copper-brown metal instead of gold, so the house on it stands out.
  FillMetal(
      cr, [=](cairo_t* c) { Circle(c, Cx - 34, by - 24, 13); }, {Hex(0xF6C8A0), Hex(0xC7834A), Hex(0x7A4522)}, 1.0);
  cairo_new_path(cr);
  Ui::HousePath(cr, Cx - 34, by - 25, 14);
  SetColour(cr, Hex(0x5E3B1A));
  cairo_fill(cr);
  cairo_new_path(cr);
  // A white stroke on the dome's upper left is its shine.
  cairo_move_to(cr, Cx - 46, by - 52);
  cairo_curve_to(cr, Cx - 40, by - 64, Cx - 28, by - 70, Cx - 18, by - 72);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Ui::Sparkle(cr, Cx + 44, by - 50, 8);
  Ui::Sparkle(cr, Cx - 70, by + 4, 5, 0.8);
}

}  // namespace

void AddTrophyPictures(Recipes& out) {
  // Each name is this prefix plus a key, for example
  // "images/interface/trophydialog/TrophyNewRank1".
  const std::string folder = "images/interface/trophydialog/Trophy";
  // The lambdas capture nothing, so each trophy is drawn only when its recipe runs.
  out.push_back({folder + "TutorialFinished", [] { return Trophy(Diploma); }});
  out.push_back({folder + "NewRank1", [] { return Trophy(BronzeMedal); }});
  out.push_back({folder + "NewRank2", [] { return Trophy(SilverCup); }});
  out.push_back({folder + "NewRank3", [] { return Trophy(GoldCup); }});
  out.push_back({folder + "NewRank4", [] { return Trophy(StarCup); }});
  out.push_back({folder + "BestHouse", [] { return Trophy(GoldenHouse); }});
  out.push_back({folder + "OneMillion", [] { return Trophy(Million); }});
  out.push_back({folder + "Population", [] { return Trophy(Crowd); }});
  out.push_back({folder + "Appearance", [] { return Trophy(Flower); }});
  out.push_back({folder + "BestAppearance", [] { return Trophy(Postcard); }});
  out.push_back({folder + "CareerFinished", [] { return Trophy(HardHat); }});
  // The dialog's own picture is added after the eleven trophies.
  AddTrophyDialogPicture(out);
}

}  // namespace CompanyArt
