/*
 * Draws the office grounds' shared pieces in scene units. Textured ground (lawn, gravel, road)
 * goes through PaintArea, which inverts the context's current matrix so that each device pixel
 * asks a texel function for the scene point under its centre. Solid props (pegs, van, pennant,
 * emblem, planter) are stroked and filled through the current matrix directly. Lawn and gravel
 * take their edges from RoundRectDistance: its sign tells inside from outside, and its size sets a
 * one-unit alpha ramp at the border. Land() pins every piece to the forest palette.
 */
#include "companyart/Scene.h"

#include <algorithm>
#include <cmath>

namespace CompanyArt {

using TownArt::Fractal;
using TownArt::Noise;

const TownArt::LandPalette& Land() { return TownArt::PaletteOf(TownArt::LAND_Forest); }

TreeSpec Plant(TreeKind kind, double x, double y, double size, uint64_t seed) {
  TreeSpec t;
  t.Kind = kind;
  t.X = x;
  t.Y = y;
  t.Size = size;
  t.Seed = seed;
  return t;
}

void PaintArea(Picture& picture, double x, double y, double w, double h,
               const std::function<Texel(double x, double y)>& texel) {
  cairo_t* cr = picture.Cr();
  cairo_matrix_t toDevice, toScene;
  cairo_get_matrix(cr, &toDevice);
  toScene = toDevice;
  // A singular matrix, such as a zero scale, cannot map pixels back to the scene, so nothing is
  // painted.
  if (cairo_matrix_invert(&toScene) != CAIRO_STATUS_SUCCESS) return;
  // Only the device pixels over the rectangle are visited.
  double corners[4][2] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
  // The bounds start past any real coordinate, so the first transformed corner replaces them.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (auto& c : corners) {
    double px = c[0], py = c[1];
    // All four corners are transformed, so the device bounding box stays correct under rotation as
    // well as scale.
    cairo_matrix_transform_point(&toDevice, &px, &py);
    x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
  }
  // A one-pixel margin catches pixels that the floor or ceil cuts only partly; the box is then
  // clamped to the picture.
  const int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
  const int ix1 = std::min(picture.Width(), int(std::ceil(x1)) + 1);
  const int iy1 = std::min(picture.Height(), int(std::ceil(y1)) + 1);
  TownArt::PaintPixels(picture, [&](int px, int py) -> Texel {
    // Pixels outside the box get a texel with weight 0, and the scene function is never called for
    // them.
    if (px < ix0 || py < iy0 || px >= ix1 || py >= iy1) return {Hex(0), 0};
    // Sampling happens at the pixel centre. With a plain Zoom of 1.5, pixel column 3 samples scene
    // x = 3.5 / 1.5 ≈ 2.33.
    double sx = px + 0.5, sy = py + 0.5;
    cairo_matrix_transform_point(&toScene, &sx, &sy);
    return texel(sx, sy);
  });
}

double RoundRectDistance(double x, double y, double x0, double y0, double x1, double y1, double r) {
  // The half extents shrink by r, so the rounding can be added back at the end. For a box from 0
  // to 10 with r = 2, hx = 3.
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
  double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
  double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  // Outside, this is the distance to the inner box minus r; inside, it is the nearest axis gap
  // minus r. For the 0..10, r = 2 box, (5,5) gives -3 - 2 = -5 and (12,5) gives 4 - 2 = 2.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

void LawnPatch(Picture& picture, double x, double y, double w, double h, double r) {
  const auto& pal = Land();
  // The area is widened by 2 units so it covers the one-unit fade just outside the edge.
  PaintArea(picture, x - 2, y - 2, w + 4, h + 4, [&](double sx, double sy) -> Texel {
    // The distance is negated, so d is positive inside the lawn.
    double d = -RoundRectDistance(sx, sy, x, y, x + w, y + h, r);
    if (d < -1) return {pal.Grass, 0};
    double n = Fractal(sx / 14, sy / 14, 601, 2), f = Noise(sx / 1.6, sy / 1.6, 603);
    Colour c = Mix(pal.Grass, pal.GrassLight, 0.25 + 0.35 * n);
    // Mown stripes, as the lawns of the map show their squares.
    if (int(std::floor(sx / 13)) % 2 == 0) c = c.Lighter(0.035);
    // The fine noise moves brightness by at most 5% either way around f = 0.5.
    c = f > 0.5 ? c.Lighter((f - 0.5) * 0.1) : c.Darker((0.5 - f) * 0.1);
    // The band within 1.8 units inside the edge is half darkened, which gives the trimmed border.
    if (d < 1.8) c = Mix(c, pal.GrassDark, 0.5);
    // Alpha runs from 0 at one unit outside the edge to 1 at the edge, so the rim is antialiased.
    return {c, std::clamp(d + 1, 0.0, 1.0)};
  });
}

void Flagstones(cairo_t* cr, double x, double y, double w, double h, const Colour& stone, double slab) {
  TownArt::Paving(cr, x, y, w, h, stone, slab);
}

void Gravel(Picture& picture, double x, double y, double w, double h, const Colour& colour) {
  PaintArea(picture, x - 2, y - 2, w + 4, h + 4, [&](double sx, double sy) -> Texel {
    // The corner radius is fixed at 4 units.
    double d = -RoundRectDistance(sx, sy, x, y, x + w, y + h, 4);
    if (d < -1) return {colour, 0};
    double grain = Noise(sx * 1.3, sy * 1.3, 707), blot = Fractal(sx / 8, sy / 8, 709, 2);
    Colour c = colour.Lighter((grain - 0.5) * 0.3).Darker(0.08 * blot);
    if (d < 1.5) c = c.Darker(0.12);
    return {c, std::clamp(d + 1, 0.0, 1.0)};
  });
}

namespace {

// One road texel: u across the road from its left or top kerb line
// (0..width), the carriageway in the middle, pavements of a third each side
// of it, slab joints every 8 units along.
Texel RoadTexel(double u, double along, double width) {
  const auto& pal = Land();
  // Each pavement is a fifth of the width. With width 30, the pavements are 0..6 and 24..30 and
  // the carriageway is 6..24.
  const double walk = width * 0.2;
  double grain = Noise(u * 0.9, along * 0.9, 311) - 0.5;
  if (u >= walk && u <= width - walk) {
    Colour c = pal.Asphalt;
    c = grain > 0 ? c.Lighter(grain * 0.16) : c.Darker(-grain * 0.16);
    double patch = Fractal(u / 10.0, along / 10.0, 313, 2) - 0.5;
    c = patch > 0 ? c.Lighter(patch * 0.1) : c.Darker(-patch * 0.08);
    // The shadow falls only inside the left or top kerb.
    if (u < walk + 1.6) c = c.Darker(0.22);  // the kerb's shadow
    // Dashed centre line.
    if (std::abs(u - width / 2) < 0.6 && std::fmod(std::fmod(along, 16) + 16, 16) < 8) c = Mix(c, Hex(0xF2EEDC), 0.85);
    return {c, 1};
  }
  Colour c = pal.Pavement;
  c = grain > 0 ? c.Lighter(grain * 0.12) : c.Darker(-grain * 0.1);
  // su counts from the start of whichever pavement u lies in, so both pavements get a lengthwise
  // joint along their middle.
  double su = u < walk ? u : u - (width - walk);
  // The cross joint is the last 0.8 of every 8-unit slab.
  bool joint = std::fmod(std::fmod(along, 8) + 8, 8) > 7.2 || std::abs(su - walk / 2) < 0.35;
  if (joint) c = Mix(c, pal.PavementJoint, 0.45);
  // The kerb, 0.9 on either side of each carriageway edge, overrides the pavement colour.
  if (std::abs(u - walk) < 0.9 || std::abs(u - (width - walk)) < 0.9) c = pal.Kerb;
  return {c, 1};
}

}  // namespace

void RoadAlongX(Picture& picture, double x0, double x1, double y, double width) {
  // The verge's worn strip first, then the road over it.
  PaintArea(picture, x0, y - 4, x1 - x0, width + 8, [&](double sx, double sy) -> Texel {
    // d is the distance to the nearer road edge. The verge's alpha falls from 0.5 at the edge to 0
    // four units out.
    double d = std::min(std::abs(sy - y), std::abs(sy - (y + width)));
    // Texture runs along scene x rather than local x, so separate stretches of the same road line
    // up their dashes and slabs.
    if (sy >= y && sy <= y + width) return RoadTexel(sy - y, sx, width);
    return {Land().Verge, std::max(0.0, 0.5 * (1 - d / 4))};
  });
}

// The same as RoadAlongX with the axes swapped.
void RoadAlongY(Picture& picture, double x, double y0, double y1, double width) {
  PaintArea(picture, x - 4, y0, width + 8, y1 - y0, [&](double sx, double sy) -> Texel {
    double d = std::min(std::abs(sx - x), std::abs(sx - (x + width)));
    if (sx >= x && sx <= x + width) return RoadTexel(sx - x, sy, width);
    return {Land().Verge, std::max(0.0, 0.5 * (1 - d / 4))};
  });
}

void SurveyPegs(cairo_t* cr, double x, double y, double w, double h) {
  // Red-and-white tape between the pegs, then the pegs.
  Stroke(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); }, Hex(0xF4F1EA), 1.1, 0.9);
  // save and restore keep the dash pattern from leaking into the peg strokes that follow.
  cairo_save(cr);
  const double dash[] = {3, 3};
  cairo_set_dash(cr, dash, 2, 0);
  Stroke(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); }, Hex(0xD9482B), 1.1, 0.95);
  cairo_restore(cr);
  // There is one peg at each of the four corners.
  for (double px : {x, x + w})
    for (double py : {y, y + h}) {
      // Each peg's ground shadow is offset down and to the right of its foot.
      Fill(
          cr, [=](cairo_t* c) { Ellipse(c, px + 1.2, py + 0.8, 1.6, 0.8); }, Hex(0x17240F), 0.3);
      Shade(
          cr, [=](cairo_t* c) { cairo_rectangle(c, px - 0.8, py - 4, 1.6, 4.5); }, Hex(0xC8A26A), 0.5);
      Fill(
          cr, [=](cairo_t* c) { cairo_rectangle(c, px - 0.8, py - 4, 1.6, 1.2); }, Hex(0xD9482B));
    }
}

void Trees(Picture& picture, const std::vector<TreeSpec>& trees) { TownArt::DrawTrees(picture, trees, Land(), 0.3); }

void Van(Picture& picture, double x, double y, bool across, const Colour& body) {
  cairo_t* cr = picture.Cr();
  // Across means the van lies horizontally, 20 by 11; otherwise it stands 11 by 20.
  const double w = across ? 20 : 11, h = across ? 11 : 20;
  TownArt::GroundShadow(
      picture, [=](cairo_t* c) { RoundedRect(c, x + 2, y + 2, w, h, 3); }, 0, 0, 2, 0.35);
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, x, y, w, h, 2.5); }, body, 0.9, 0.2, 0.12);
  // The brass stripe along the body and the cab's windscreen at the front.
  if (across) {
    Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x + 1, y + h * 0.45, w - 2, 1.6); }, Paint::Brass);
    // When the van lies across, the windscreen sits at its right end.
    Fill(
        cr, [=](cairo_t* c) { RoundedRect(c, x + w - 6, y + 1.2, 4, h - 2.4, 1.2); }, Hex(0x2E4A66), 0.9);
    Shade(
        cr, [=](cairo_t* c) { RoundedRect(c, x + 1.5, y + 1.5, w - 8.5, h - 3, 1.5); }, body.Lighter(0.15), 0.4);
  } else {
    Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x + w * 0.45, y + 1, 1.6, h - 2); }, Paint::Brass);
    // When the van stands upright, the windscreen sits at its bottom end.
    Fill(
        cr, [=](cairo_t* c) { RoundedRect(c, x + 1.2, y + h - 6, w - 2.4, 4, 1.2); }, Hex(0x2E4A66), 0.9);
    Shade(
        cr, [=](cairo_t* c) { RoundedRect(c, x + 1.5, y + 1.5, w - 3, h - 8.5, 1.5); }, body.Lighter(0.15), 0.4);
  }
}

void Pennant(cairo_t* cr, double x, double y, double pole, const Colour& cloth) {
  TownArt::Flag(cr, x, y, pole, cloth);
  Fill(
      cr, [=](cairo_t* c) { Ellipse(c, x, y - pole - 0.8, 1.0, 1.0); }, Paint::BrassLight);
}

void Emblem(cairo_t* cr, double cx, double cy, double r) {
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, r, r); }, Paint::Brass, std::max(0.6, r * 0.12), 0.35, 0.15);
  Fill(
      cr,
      [=](cairo_t* c) {
        Polygon(c, {cx - r * 0.5, cy + r * 0.45, cx - r * 0.5, cy - r * 0.05, cx, cy - r * 0.5, cx + r * 0.5,
                    cy - r * 0.05, cx + r * 0.5, cy + r * 0.45});
      },
      Paint::WoodDark);
}

void Planter(Picture& picture, double x, double y, double r, uint64_t seed) {
  cairo_t* cr = picture.Cr();
  TownArt::BlobShadow(picture, x + r * 0.5, y + r * 0.4, r * 1.1, r * 0.6, 0.3);
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, x - r, y - r * 0.6, r * 2, r * 1.2, r * 0.3); }, Hex(0xB87A4A), 0.8);
  // The bush goes through Trees, so it uses the same palette and shadow as the grounds' other
  // trees.
  Trees(picture, {Plant(TownArt::TREE_Bush, x, y - r * 0.3, r * 2.1, seed)});
  // seed + 3 gives the flowers a different random stream from the bush.
  TownArt::DrawFlowers(cr, x - r * 0.8, y - r * 1.6, r * 1.6, r * 1.0, 4, seed + 3, 1.0);
}

}  // namespace CompanyArt
