// The ground of the office scene: the meadow, the lawns and paths laid on
// it, the trees around, the two roads, and the empty plots the upgrades
// will be built on.
#include <cmath>

#include "companyart/Pieces.h"

namespace CompanyArt {

using TownArt::Fractal;
using TownArt::Noise;
using TownArt::TREE_Birch;
using TownArt::TREE_Bush;
using TownArt::TREE_Pine;
using TownArt::TREE_Round;

namespace {

constexpr double SceneW = 1024 / Zoom, SceneH = 768 / Zoom;

// A lawn plot with pegs round it: where an extension is still to come.
void EmptyPlot(Picture& p, double x, double y, double w, double d, uint64_t seed) {
  LawnPatch(p, x - 3, y - 3, w + 6, d + 6, 4);
  cairo_t* cr = p.Cr();
  SurveyPegs(cr, x + 2, y + 2, w - 4, d - 4);
  Rng rng(seed);
  // A few tufts and a stack of bricks on a pallet waiting at a corner.
  for (int i = 0; i < 5; ++i) {
    double tx = x + rng.Range(6, w - 6), ty = y + rng.Range(6, d - 6);
    TownArt::DrawFlowers(cr, tx, ty, 4, 2, 2, seed + i, 0.9);
  }
  const double bx = x + w - 18, by = y + d - 12;
  TownArt::BlockShadow(p, bx, by, 12, 8, 6, 0.25);
  TownArt::Block(cr, bx, by, 12, 8, 2, Hex(0xB08A5A), Hex(0xC8A270));
  TownArt::Block(cr, bx + 1, by + 1, 10, 6, 6, Paint::Brick, Paint::Brick.Lighter(0.15));
  for (double v = by - 4; v < by + 2; v += 2)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, bx + 1, v);
          cairo_line_to(c, bx + 11, v);
        },
        Paint::Brick.Lighter(0.3), 0.4, 0.6);
}

}  // namespace

void DrawLayer0(Picture& p) {
  const auto& pal = Land();
  PaintArea(p, 0, 0, SceneW, SceneH, [&](double x, double y) -> Texel {
    double broad = Fractal(x / 90.0, y / 90.0, 821, 3);
    double mid = Fractal(x / 12.0, y / 12.0, 823, 2);
    double fine = Noise(x / 1.7, y / 1.7, 825);
    Colour c = Mix(pal.GrassDark, pal.Grass, 0.35 + 0.55 * broad);
    c = Mix(c, pal.GrassDark.Darker(0.08), 0.3 * mid);
    c = fine > 0.5 ? c.Lighter((fine - 0.5) * 0.09) : c.Darker((0.5 - fine) * 0.09);
    // Specks of flowers in the wild grass.
    double speck = Noise(x * 1.9, y * 1.9, 827);
    if (speck > 0.93) c = Mix(c, (int(x * 7 + y * 3) % 3) ? Hex(0xFFF2A0) : Hex(0xF7B6C8), 0.5);
    return {c, 1};
  });
}

void DrawLayer1(Picture& p) {
  cairo_t* cr = p.Cr();
  // The lawns of the lots.
  LawnPatch(p, 6, 40, 214, 294, 8);    // the neighbours on the left
  LawnPatch(p, 222, 58, 296, 306, 8);  // the office's grounds
  LawnPatch(p, 556, 78, 126, 286, 8);  // the yards on the right
  LawnPatch(p, 300, 66, 110, 46, 5);   // the garden behind the office
  // Before the office: a walk along its front, a paved circle where a
  // fountain would stand well, and the broad path down to the street.
  Flagstones(cr, 232, 224, 272, 16, Paint::Flagstone, 8);
  Flagstones(cr, 322, 236, 78, 130, Paint::Flagstone, 8);
  Shade(
      cr, [](cairo_t* c) { Ellipse(c, 274, 306, 54, 36); }, Paint::Flagstone, 0.8, 0.1, 0.06);
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, 274, 306, 54, 36);
  cairo_clip(cr);
  for (double r = 12; r < 60; r += 9)
    Stroke(
        cr, [=](cairo_t* c) { Ellipse(c, 274, 306, r, r * 0.66); }, Paint::Flagstone.Darker(0.2), 0.5, 0.6);
  cairo_restore(cr);
  // Flower beds on the lawns either side of the path.
  TownArt::FlowerBed(cr, 238, 350, 70, 8, 61);
  TownArt::FlowerBed(cr, 414, 300, 8, 54, 62);
  TownArt::FlowerBed(cr, 430, 350, 70, 8, 63);
  TownArt::FlowerBed(cr, 232, 246, 8, 24, 64);
  // The neighbours' paths and the walk along the left lots to the street.
  TownArt::GardenPath(cr, 46, 104, 10, 40);
  TownArt::GardenPath(cr, 158, 202, 10, 30);
  TownArt::GardenPath(cr, 6, 328, 222, 10);
  TownArt::GardenPath(cr, 108, 290, 14, 40);
  // Allotment beds and a meadow of flowers on the plots still free, each
  // under a piece that covers it once that is built.
  for (int i = 0; i < 4; ++i) {
    const double bx = 22 + i * 22;
    Shade(
        cr, [=](cairo_t* c) { RoundedRect(c, bx, 160, 16, 44, 3); }, Hex(0x7A5638), 0.7, 0.1, 0.1);
    for (double v = 166; v < 200; v += 6) TownArt::DrawFlowers(cr, bx + 3, v, 10, 2, 3, uint64_t(bx * 10 + v), 1.0);
  }
  TownArt::DrawFlowers(cr, 30, 246, 160, 60, 90, 65, 1.2);
  TownArt::DrawFlowers(cr, 570, 110, 100, 160, 70, 66, 1.1);
  TownArt::Bench(cr, 100, 282);
  TownArt::Bench(cr, 600, 230);
}

void DrawLayer2(Picture& p) {
  // Only behind things: every tree stands farther back than whatever is
  // drawn over it later.
  Trees(p, {
               Plant(TREE_Round, 8, 44, 30, 11),
               Plant(TREE_Pine, 104, 60, 32, 12),
               Plant(TREE_Round, 224, 58, 32, 13),
               Plant(TREE_Birch, 300, 62, 28, 14),
               Plant(TREE_Round, 418, 70, 30, 15),
               Plant(TREE_Pine, 500, 56, 34, 16),
               Plant(TREE_Round, 528, 80, 26, 17),
               Plant(TREE_Birch, 566, 62, 26, 18),
               Plant(TREE_Round, 612, 58, 30, 19),
               Plant(TREE_Pine, 648, 64, 32, 20),
               Plant(TREE_Round, 676, 74, 26, 21),
               Plant(TREE_Bush, 6, 126, 16, 22),
               Plant(TREE_Round, 215, 198, 26, 23),
               Plant(TREE_Bush, 514, 330, 18, 24),
               Plant(TREE_Bush, 456, 92, 14, 26),
           });
}

void DrawRoadPart1(Picture& p) {
  RoadAlongX(p, 263, SceneW + 2, 365, 40);
  // The lane's mouth: pavement corners where it meets the street.
}

void DrawRoadPart2(Picture& p) {
  RoadAlongY(p, 513, 96, 369, 40);
  // A turning circle at the top end.
  cairo_t* cr = p.Cr();
  const auto& pal = Land();
  Shade(
      cr, [](cairo_t* c) { Ellipse(c, 533, 98, 22, 12); }, pal.Pavement, 0.8, 0.08, 0.05);
  Shade(
      cr, [](cairo_t* c) { Ellipse(c, 533, 99, 17, 8.5); }, pal.Asphalt, 0.8, 0.06, 0.08);
}

void DrawOffice0Base(Picture& p) {
  cairo_t* cr = p.Cr();
  LawnPatch(p, 300, 160, 122, 66, 5);
  SurveyPegs(cr, 306, 170, 110, 52);
  // The company starts out in a site hut: a wooden cabin with a little
  // porch, a mailbox and a pennant.
  const double hx = 334, hy = 186, hw = 44, hd = 22, hh = 16;
  TownArt::BlockShadow(p, hx, hy, hw, hd, hh + 6);
  TownArt::GableHouseX(cr, hx, hy, hw, hd, hh, 8, Hex(0xC79A62), Hex(0x7A6A5A));
  for (double u = hx + 3; u < hx + hw; u += 3)
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, u, hy + hd - hh + 3);
          cairo_line_to(c, u, hy + hd);
        },
        Hex(0x8A6A42), 0.4, 0.6);
  TownArt::Door(cr, hx + 18, hy + hd - 12, 8, 12, Paint::WoodDark);
  TownArt::Window(cr, hx + 5, hy + hd - 11, 9, 7);
  TownArt::Window(cr, hx + 31, hy + hd - 11, 9, 7);
  Emblem(cr, hx + 22, hy + hd - 14.5, 2.5);
  // Mailbox on its post, a bench, a barrow of sand.
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, hx + 52, hy + 12, 1.2, 10); }, Hex(0x5E5A56));
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, hx + 49, hy + 8, 7, 5, 1.5); }, Hex(0x3F86C9), 0.6);
  TownArt::Bench(cr, hx + 6, hy + hd + 10);
  Pennant(cr, hx - 8, hy + hd + 4, 26, Paint::Brass);
  Trees(p, {Plant(TREE_Bush, 398, 214, 14, 31), Plant(TREE_Bush, 320, 216, 12, 32)});
}

void DrawOffice1Base(Picture& p) { EmptyPlot(p, 237, 184, 68, 40, 41); }
void DrawManagement1Base(Picture& p) { EmptyPlot(p, 418, 182, 74, 42, 42); }
void DrawOffice2Base(Picture& p) { EmptyPlot(p, 430, 106, 60, 38, 43); }

void DrawOffice3Base(Picture& p) {
  // Before the head office: a step up to the door and two planters.
  cairo_t* cr = p.Cr();
  Flagstones(cr, 341, 224, 40, 12, Hex(0xE8E0CF), 6);
  Planter(p, 336, 236, 5, 51);
  Planter(p, 386, 236, 5, 52);
}

void DrawRecycleBase(Picture& p) {
  cairo_t* cr = p.Cr();
  Gravel(p, 562, 294, 114, 62, Hex(0xBDB3A2));
  // A wire fence round the empty yard, open towards the lane.
  for (double x = 564; x <= 674; x += 10)
    Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x - 0.6, 292, 1.2, 5); }, Hex(0x7A7F86));
  Stroke(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 564, 293);
        cairo_line_to(c, 674, 293);
        cairo_line_to(c, 674, 352);
      },
      Hex(0x9AA0A8), 0.8, 0.9);
  SurveyPegs(cr, 578, 306, 84, 40);
  Trees(p, {Plant(TREE_Bush, 600, 330, 12, 71), Plant(TREE_Bush, 646, 322, 10, 72)});
}

void DrawSquareBase(Picture& p) {
  // The meadow at the street's end: trodden paths, a bench, pegs.
  cairo_t* cr = p.Cr();
  const auto& pal = Land();
  PaintArea(p, 46, 334, 222, 132, [&](double x, double y) -> Texel {
    // Two worn paths crossing the meadow towards the street.
    double a = std::abs((y - 385) - (x - 263) * 0.12 - std::pow((263 - x) / 120.0, 2) * 30);
    double d = a - 4 + (Noise(x / 3, y / 3, 901) - 0.5) * 3;
    if (d > 2) return {pal.Verge, 0};
    return {Mix(pal.Verge.Lighter(0.2), Hex(0xB89A6A), 0.5), std::clamp(0.8 - d * 0.3, 0.0, 0.8)};
  });
  SurveyPegs(cr, 70, 346, 170, 56);
  TownArt::Bench(cr, 96, 362);
  Trees(p,
        {Plant(TREE_Bush, 64, 344, 14, 81), Plant(TREE_Bush, 232, 350, 12, 82), Plant(TREE_Round, 180, 348, 22, 83)});
}

}  // namespace CompanyArt
