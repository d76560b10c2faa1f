// The career map's region, "Images/Interface/Map/Background": the country
// the company builds in, seen from above in the town's own look. Spring
// meadows and woods with a pond in the west, a river running down from a
// snowy ridge in the north through autumn hills to a tropical coast in the
// south-east, with a harbour at its mouth and islands off shore.
//
// The career's towns stand where the level progression puts their flags
// ("mp" in data/levels/LevelProgression.xml): Meadowbrook, a spring village
// by the pond, and Harbourside, a harbour by the river mouth. A new career
// level gets a row in Settlements below; the places kept free of woods for
// later towns (about a dozen in all, in each of the four landscapes) are in
// FreePlaces.
//
// The map's frame (Borders) covers 10 px at the sides, a caption board at
// the top middle and the trophy shelf below y 676: nothing that matters is
// drawn there.
#include <algorithm>
#include <cmath>
#include <vector>

#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"
#include "menuart/RegionMap.h"
#include "townart/Architecture.h"
#include "townart/Flora.h"

namespace MenuArt {

using TownArt::Fractal;
using TownArt::Mix;
using TownArt::Noise;
using TownArt::PaletteOf;

namespace {

constexpr int W = 1024, H = 768;

double Smooth(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

struct Point {
  double X, Y;
};

// A smooth line through the points (Catmull-Rom), sampled every few pixels.
std::vector<Point> SmoothLine(const std::vector<Point>& knots, double step = 3) {
  std::vector<Point> out;
  for (size_t i = 0; i + 1 < knots.size(); ++i) {
    Point p0 = knots[i ? i - 1 : 0], p1 = knots[i], p2 = knots[i + 1], p3 = knots[std::min(i + 2, knots.size() - 1)];
    double len = std::hypot(p2.X - p1.X, p2.Y - p1.Y);
    int n = std::max(2, int(len / step));
    for (int k = 0; k < n; ++k) {
      double t = double(k) / n, t2 = t * t, t3 = t2 * t;
      auto f = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({f(p0.X, p1.X, p2.X, p3.X), f(p0.Y, p1.Y, p2.Y, p3.Y)});
    }
  }
  out.push_back(knots.back());
  return out;
}

// Distance from (x, y) to a sampled line, and where along it (0..1).
double LineDistance(const std::vector<Point>& line, double x, double y, double* along = nullptr) {
  double best = 1e9, at = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    double ax = line[i].X, ay = line[i].Y, bx = line[i + 1].X, by = line[i + 1].Y;
    double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0;
    double d = std::hypot(x - ax - t * dx, y - ay - t * dy);
    if (d < best) best = d, at = (i + t) / double(line.size() - 1);
  }
  if (along) *along = at;
  return best;
}

// The coast: the sea lies below this line (y grows southwards).
double CoastY(double x) {
  static const double knots[][2] = {{-10, 800}, {300, 790}, {340, 700}, {370, 628}, {398, 582}, {430, 566},
                                    {470, 570}, {520, 560}, {600, 546}, {700, 522}, {800, 486}, {900, 452},
                                    {1034, 432}};
  size_t i = 0;
  while (i + 2 < std::size(knots) && x > knots[i + 1][0]) ++i;
  double t = Smooth(0, 1, (x - knots[i][0]) / (knots[i + 1][0] - knots[i][0]));
  double y = knots[i][1] + (knots[i + 1][1] - knots[i][1]) * t;
  return y + (Fractal(x / 70.0, 3.5, 901, 3) - 0.5) * 26;
}

struct Island {
  double X, Y, Rx, Ry;
};
const Island Islands[] = {{806, 630, 58, 34}, {944, 566, 26, 16}, {660, 640, 16, 10}};

// Everything the painting needs to know about a point, computed once.
struct Region {
  std::vector<float> SeaDistance;  // signed: > 0 on land (to the sea), < 0 in the sea
  std::vector<Point> River;
  Point Pond{272, 478};

  Region() {
    River = SmoothLine({{604, 96},
                        {590, 160},
                        {566, 214},
                        {600, 272},
                        {586, 330},
                        {548, 376},
                        {528, 430},
                        {500, 486},
                        {482, 540},
                        {470, 580}});
    // The sea's mask, then its distance field (two chamfer passes) both ways.
    std::vector<uint8_t> sea(size_t(W) * H);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        bool s = y + 0.5 > CoastY(x + 0.5);
        for (const Island& i : Islands) {
          double dx = (x - i.X) / i.Rx, dy = (y - i.Y) / i.Ry;
          double wobble = (Fractal(x / 20.0, y / 20.0, 907, 2) - 0.5) * 0.35;
          if (dx * dx + dy * dy < 1 + wobble) s = false;
        }
        sea[size_t(y) * W + x] = s;
      }
    auto field = [&](bool inside) {
      std::vector<float> d(size_t(W) * H);
      for (size_t i = 0; i < d.size(); ++i) d[i] = (sea[i] != 0) == inside ? 1e6f : 0.f;
      const float a = 1.0f, b = 1.4142f;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          float& v = d[size_t(y) * W + x];
          if (x > 0) v = std::min(v, d[size_t(y) * W + x - 1] + a);
          if (y > 0) {
            v = std::min(v, d[size_t(y - 1) * W + x] + a);
            if (x > 0) v = std::min(v, d[size_t(y - 1) * W + x - 1] + b);
            if (x + 1 < W) v = std::min(v, d[size_t(y - 1) * W + x + 1] + b);
          }
        }
      for (int y = H - 1; y >= 0; --y)
        for (int x = W - 1; x >= 0; --x) {
          float& v = d[size_t(y) * W + x];
          if (x + 1 < W) v = std::min(v, d[size_t(y) * W + x + 1] + a);
          if (y + 1 < H) {
            v = std::min(v, d[size_t(y + 1) * W + x] + a);
            if (x + 1 < W) v = std::min(v, d[size_t(y + 1) * W + x + 1] + b);
            if (x > 0) v = std::min(v, d[size_t(y + 1) * W + x - 1] + b);
          }
        }
      return d;
    };
    std::vector<float> land = field(false), water = field(true);
    SeaDistance.resize(size_t(W) * H);
    for (size_t i = 0; i < SeaDistance.size(); ++i) SeaDistance[i] = sea[i] ? -water[i] : land[i];
  }

  double Sea(double x, double y) const {
    int ix = std::clamp(int(x), 0, W - 1), iy = std::clamp(int(y), 0, H - 1);
    return SeaDistance[size_t(iy) * W + ix];
  }
  double RiverHalfWidth(double along) const { return 2.5 + 5.5 * along; }
  // Signed distance to fresh water (the river and the pond), < 0 inside.
  double Fresh(double x, double y) const {
    double along = 0;
    double r = LineDistance(River, x, y, &along) - RiverHalfWidth(along);
    double dx = (x - Pond.X) / 34.0, dy = (y - Pond.Y) / 21.0;
    double wobble = (Fractal(x / 16.0, y / 16.0, 911, 2) - 0.5) * 6;
    double p = (std::sqrt(dx * dx + dy * dy) - 1) * 24 + wobble;
    return std::min(r, p);
  }
  double SnowLine(double x) const { return 196 + (Fractal(x / 90.0, 1.5, 913, 3) - 0.5) * 60 - 20 * Smooth(700, 1000, x); }
  // How much of autumn a place has: the hills east of the river, north of the coast.
  double Fall(double x, double y) const {
    double n = (Fractal(x / 80.0, y / 80.0, 917, 2) - 0.5) * 60;
    return Smooth(520, 600, x + n) * Smooth(470, 400, y + n);
  }
  double Snow(double x, double y) const { return Smooth(SnowLine(x) + 18, SnowLine(x) - 18, y); }
  double Tropic(double x, double y) const {
    double s = Sea(x, y);
    return Smooth(330, 380, x) * Smooth(90, 30, s);
  }
};

Colour GroundColour(const Region& r, double x, double y) {
  const auto& forest = PaletteOf(TownArt::LAND_Forest);
  const auto& fall = PaletteOf(TownArt::LAND_Fall);
  const auto& snow = PaletteOf(TownArt::LAND_Snow);
  const auto& tropic = PaletteOf(TownArt::LAND_Tropic);
  double broad = Fractal(x / 110.0, y / 110.0, 921, 3), mid = Fractal(x / 14.0, y / 14.0, 923, 2);
  double fine = Noise(x / 2.2, y / 2.2, 925);
  auto grass = [&](const TownArt::LandPalette& p) {
    Colour c = Mix(p.GrassDark, p.Grass, 0.3 + 0.6 * broad);
    return Mix(c, p.GrassLight, 0.25 * std::max(0.0, mid - 0.5));
  };
  Colour c = grass(forest);
  c = Mix(c, grass(tropic), r.Tropic(x, y));
  c = Mix(c, grass(fall), r.Fall(x, y));
  Colour snowGround = Mix(snow.GrassDark, snow.Grass, 0.55 + 0.45 * broad);
  c = Mix(c, snowGround, r.Snow(x, y));
  const double sea = r.Sea(x, y);
  if (sea >= 0) {
    // A beach along the sea, sand in the south, shingle under the snow.
    double sand = Smooth(13, 6, sea + (mid - 0.5) * 6) * Smooth(300, 340, x);
    c = Mix(c, Hex(0xE8D39A).Lighter((mid - 0.5) * 0.15), sand);
  }
  c = fine > 0.5 ? c.Lighter((fine - 0.5) * 0.07) : c.Darker((0.5 - fine) * 0.07);
  const double fresh = r.Fresh(x, y);
  if (fresh < 2.5 && sea > 0) {
    // River and pond: clear blue with a darker bank and a pale edge.
    double depth = std::clamp(-fresh / 7.0, 0.0, 1.0);
    Colour w = Mix(forest.Water.Lighter(0.2), forest.WaterDeep, depth);
    w = Mix(w, snow.Water, r.Snow(x, y) * 0.6);
    double bank = Smooth(2.5, 0.5, fresh);
    c = Mix(c.Darker(0.15), w, bank);
    if (fresh > -1.2 && fresh < 0.8) c = Mix(c, Hex(0xE8F6FB), 0.35);
  }
  if (sea < 0) {
    double depth = std::clamp(-sea / 90.0, 0.0, 1.0);
    double wave = Fractal(x / 34.0, y / 12.0, 927, 3);
    Colour shallow = Mix(Hex(0x5FD0C8), tropic.Water, 0.35);
    Colour w = Mix(shallow, Mix(tropic.WaterDeep, Hex(0x1F6E9A), 0.5), depth);
    w = w.Lighter((wave - 0.5) * 0.14);
    double foam = Smooth(-3.5, 0, sea);
    c = Mix(w, Hex(0xF4FBFB), foam * 0.75);
  }
  return c;
}

// Mountains along the north: peaks lit on their left faces, capped with snow.
void DrawMountains(Picture& picture, uint64_t seed) {
  cairo_t* cr = picture.Cr();
  TownArt::Rng rng(seed);
  struct Peak {
    double X, Base, Height, Half;
  };
  std::vector<Peak> peaks;
  for (double x = 150; x < 1060; x += rng.Range(48, 76)) {
    double base = rng.Range(120, 178) - 18 * Smooth(700, 1000, x);
    peaks.push_back({x, base, rng.Range(56, 96), rng.Range(40, 62)});
  }
  for (double x = 250; x < 1000; x += rng.Range(90, 130)) peaks.push_back({x, rng.Range(82, 104), rng.Range(50, 76), rng.Range(44, 60)});
  std::stable_sort(peaks.begin(), peaks.end(), [](const Peak& a, const Peak& b) { return a.Base < b.Base; });
  const Colour rock = Hex(0x8C8F9C), rockDark = Hex(0x5F6373);
  TownArt::ShadowPass(
      picture,
      [&](cairo_t* c) {
        for (const Peak& p : peaks)
          TownArt::Polygon(c, {p.X, p.Base - p.Height, p.X + p.Half + p.Height * 0.5, p.Base + 6, p.X + p.Half * 0.2, p.Base + 8});
      },
      6, 0.22, Hex(0x30405A));
  for (const Peak& p : peaks) {
    const double tx = p.X + rng.Range(-6, 6), ty = p.Base - p.Height;
    const double L = p.X - p.Half, R = p.X + p.Half;
    ShapePath lit = [=](cairo_t* c) { TownArt::Polygon(c, {L, p.Base, tx, ty, tx + 3, p.Base}); };
    ShapePath shade = [=](cairo_t* c) { TownArt::Polygon(c, {tx, ty, R, p.Base, tx + 3, p.Base}); };
    TownArt::Shade(cr, lit, rock.Lighter(0.15), 0, 0.2, 0.05);
    TownArt::Shade(cr, shade, rockDark, 0, 0.05, 0.1);
    // The snow cap: a third of the way down, its lower edge jagged.
    const double f = rng.Range(0.38, 0.5);
    auto at = [&](double x0, double y0, double t) { return Point{tx + (x0 - tx) * t, ty + (y0 - ty) * t}; };
    Point a = at(L, p.Base, f), b = at(R, p.Base, f);
    ShapePath cap = [=](cairo_t* c) {
      cairo_move_to(c, tx, ty);
      cairo_line_to(c, b.X, b.Y);
      const int n = 5;
      for (int i = 1; i < n; ++i) {
        double t = double(i) / n;
        double x = b.X + (a.X - b.X) * t, y = b.Y + (a.Y - b.Y) * t;
        cairo_line_to(c, x, y + ((i % 2) ? 7 : -2));
      }
      cairo_line_to(c, a.X, a.Y);
      cairo_close_path(c);
    };
    TownArt::Shade(cr, cap, Hex(0xF4F8FC), 0, 0.1, 0.04);
    cairo_save(cr);
    cairo_new_path(cr);
    shade(cr);
    cairo_clip(cr);
    TownArt::Fill(cr, cap, Hex(0xB8C7D9), 0.7);  // the shaded side of the snow is blue
    cairo_restore(cr);
    TownArt::Stroke(
        cr, [=](cairo_t* c) { TownArt::Polygon(c, {L, p.Base, tx, ty, R, p.Base}); }, TownArt::OutlineOf(rock), 1.1, 0.7);
    TownArt::Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, tx, ty);
          cairo_line_to(c, tx + 3, p.Base);
        },
        rockDark.Darker(0.2), 0.8, 0.4);
  }
}

// Soft rises: a lit side to the top left and a shaded one to the bottom right.
void DrawHills(cairo_t* cr, const Region& region, uint64_t seed) {
  TownArt::Rng rng(seed);
  for (int i = 0; i < 26; ++i) {
    double x = rng.Range(560, 1010), y = rng.Range(230, 430), rx = rng.Range(40, 80), ry = rx * rng.Range(0.45, 0.6);
    if (region.Sea(x, y + ry) < 20 || region.Fresh(x, y) < rx * 0.6) continue;
    cairo_pattern_t* p = cairo_pattern_create_radial(x - rx * 0.35, y - ry * 0.45, rx * 0.1, x, y, rx);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.75, 0.28);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.9, 0.6, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 0.25, 0.15, 0.05, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.25, 0.15, 0.05, 0.0);
    cairo_new_path(cr);
    TownArt::Ellipse(cr, x, y, rx, ry);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_pattern_t* s = cairo_pattern_create_radial(x - rx * 0.3, y - ry * 0.4, rx * 0.5, x, y, rx * 1.05);
    cairo_pattern_add_color_stop_rgba(s, 0, 0.2, 0.12, 0.04, 0.0);
    cairo_pattern_add_color_stop_rgba(s, 0.8, 0.2, 0.12, 0.04, 0.16);
    cairo_pattern_add_color_stop_rgba(s, 1, 0.2, 0.12, 0.04, 0.0);
    cairo_new_path(cr);
    TownArt::Ellipse(cr, x, y, rx * 1.05, ry * 1.05);
    cairo_set_source(cr, s);
    cairo_fill(cr);
    cairo_pattern_destroy(s);
  }
}

// Country lanes between the towns, and on towards where the next ones will be.
std::vector<std::vector<Point>> Roads() {
  return {
      SmoothLine({{-10, 372}, {80, 380}, {160, 400}, {236, 418}, {300, 470}, {350, 506}, {418, 534}}),
      SmoothLine({{418, 534}, {470, 540}, {540, 520}, {640, 500}, {760, 470}, {880, 430}, {1034, 396}}),
      SmoothLine({{236, 418}, {226, 340}, {250, 270}, {330, 230}, {420, 214}, {540, 226}, {566, 214}}),
      SmoothLine({{540, 520}, {560, 440}, {640, 380}, {720, 330}, {820, 300}, {920, 290}, {1034, 300}}),
      SmoothLine({{236, 418}, {200, 500}, {170, 580}, {150, 690}}),
  };
}

void DrawRoads(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& road : Roads()) {
      cairo_new_path(cr);
      for (size_t i = 0; i < road.size(); ++i)
        (i ? cairo_line_to : cairo_move_to)(cr, road[i].X, road[i].Y);
      if (pass == 0) {
        SetColour(cr, Hex(0x8A6A45), 0.55);
        cairo_set_line_width(cr, 5.0);
      } else {
        SetColour(cr, Hex(0xE3D3B0), 0.95);
        cairo_set_line_width(cr, 3.0);
      }
      cairo_stroke(cr);
    }
  }
}

// A small wooden bridge across the river where a road meets it.
void Bridge(Picture& picture, double x, double y, double angle) {
  cairo_t* cr = picture.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  ShapePath deck = [](cairo_t* c) { cairo_rectangle(c, -11, -3.5, 22, 7); };
  TownArt::GroundShadow(picture, deck, 1.5, 2, 2, 0.4);
  TownArt::Shade(cr, deck, Hex(0xB58550), 0.8, 0.2, 0.1);
  for (double side : {-3.5, 3.5})
    TownArt::Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, -11, side);
          cairo_line_to(c, 11, side);
        },
        Hex(0x6E4A26), 1.2);
  cairo_restore(cr);
}

// Little field patches around a village: strips of crops in three colours.
void Fields(cairo_t* cr, double x, double y, double w, double h, double angle, uint64_t seed) {
  TownArt::Rng rng(seed);
  const Colour crops[] = {Hex(0xC9C060), Hex(0x8DB850), Hex(0xD7B46A), Hex(0x7FA848)};
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  double cx = 0;
  while (cx < w) {
    double cw = rng.Range(9, 15);
    Colour c = crops[rng.Below(4)];
    TownArt::Fill(
        cr, [=](cairo_t* k) { cairo_rectangle(k, cx, 0, std::min(cw, w - cx) - 1, h); }, c, 0.85);
    for (double ly = 2; ly < h; ly += 2.5)
      TownArt::Stroke(
          cr,
          [=](cairo_t* k) {
            cairo_move_to(k, cx + 1, ly);
            cairo_line_to(k, cx + std::min(cw, w - cx) - 2, ly);
          },
          c.Darker(0.18), 0.5, 0.6);
    cx += cw;
  }
  TownArt::Stroke(
      cr, [=](cairo_t* k) { cairo_rectangle(k, -0.5, -0.5, w, h + 1); }, Hex(0x6E8A3A), 0.8, 0.5);
  cairo_restore(cr);
}

}  // namespace

const std::vector<Settlement>& Settlements() {
  static const std::vector<Settlement> towns = {
      {"Meadowbrook", 236, 412, TownArt::LAND_Forest},
      {"Harbourside", 418, 530, TownArt::LAND_Tropic},
      {"Fernhollow", 340, 330, TownArt::LAND_Forest},
      {"Thornbury", 140, 560, TownArt::LAND_Forest},
      {"Copperfield", 640, 330, TownArt::LAND_Fall},
      {"Saltmarsh", 640, 514, TownArt::LAND_Tropic},
      {"Amberleigh", 780, 262, TownArt::LAND_Fall},
      {"Frostvale", 330, 150, TownArt::LAND_Snow},
      {"Ironridge", 520, 126, TownArt::LAND_Snow},
      {"Redcliff", 880, 360, TownArt::LAND_Fall},
      {"Whitepeak", 820, 150, TownArt::LAND_Snow},
      {"Oakridge", 110, 290, TownArt::LAND_Forest},
      {"PalmIsland", 806, 626, TownArt::LAND_Tropic},
  };
  return towns;
}

const std::vector<FreePlace>& FreePlaces() {
  static const std::vector<FreePlace> places = {
      {110, 290, TownArt::LAND_Forest}, {140, 560, TownArt::LAND_Forest}, {340, 330, TownArt::LAND_Forest},
      {640, 330, TownArt::LAND_Fall},   {780, 262, TownArt::LAND_Fall},   {880, 360, TownArt::LAND_Fall},
      {330, 150, TownArt::LAND_Snow},   {520, 126, TownArt::LAND_Snow},   {820, 150, TownArt::LAND_Snow},
      {806, 626, TownArt::LAND_Tropic}, {640, 514, TownArt::LAND_Tropic},
  };
  return places;
}

Tools::Image DrawRegionMap() {
  const Region region;
  Picture picture(W, H);
  cairo_t* cr = picture.Cr();
  TownArt::PaintPixels(picture, [&](int x, int y) { return TownArt::Texel{GroundColour(region, x + 0.5, y + 0.5), 1}; });
  // Waves on the sea.
  {
    TownArt::Rng rng(931);
    for (int i = 0; i < 900; ++i) {
      double x = rng.Range(0, W), y = rng.Range(380, H), w = rng.Range(3, 7);
      if (region.Sea(x, y) > -10) continue;
      TownArt::Stroke(
          cr,
          [=](cairo_t* c) {
            cairo_move_to(c, x - w, y);
            cairo_curve_to(c, x - w / 2, y - 1.6, x + w / 2, y - 1.6, x + w, y);
          },
          Hex(0xE6FAFF), 0.9, 0.5);
    }
  }
  DrawHills(cr, region, 933);
  DrawMountains(picture, 935);
  DrawRoads(cr);
  Bridge(picture, 562, 218, 0.2);
  Bridge(picture, 500, 532, -0.25);
  Bridge(picture, 542, 462, 1.2);
  for (const Settlement& town : Settlements()) DrawSettlement(picture, town);
  // Fields outside Meadowbrook, and a few more for the farms in the west.
  Fields(cr, 150, 440, 56, 30, -0.12, 941);
  Fields(cr, 292, 348, 44, 26, 0.1, 943);
  Fields(cr, 60, 410, 50, 34, 0.05, 945);
  Fields(cr, 640, 420, 50, 26, -0.2, 947);
  // Woods, by landscape, kept off water, roads, towns and the free places.
  struct Tree {
    TownArt::TreeSpec Spec;
    TownArt::Landscape Land;
  };
  std::vector<Tree> trees;
  const auto roads = Roads();
  TownArt::Rng rng(951);
  for (int i = 0; i < 5200 && trees.size() < 1400; ++i) {
    double x = rng.Range(0, W), y = rng.Range(60, 700);
    // Woods grow in clumps: the noise says where.
    double wood = Fractal(x / 70.0, y / 70.0, 953, 3);
    if (wood < 0.5 - 0.12 * region.Snow(x, y)) continue;
    if (region.Sea(x, y) < 8 || region.Fresh(x, y) < 6) continue;
    bool clear = true;
    for (const auto& road : roads)
      if (LineDistance(road, x, y) < 6) clear = false;
    for (const Settlement& t : Settlements())
      if (std::hypot(x - t.X, (y - t.Y) * 1.3) < 50) clear = false;
    for (const FreePlace& p : FreePlaces())
      if (std::hypot(x - p.X, (y - p.Y) * 1.3) < 34) clear = false;
    if (std::hypot(x - region.Pond.X, (y - region.Pond.Y) * 1.4) < 52) clear = false;
    if (y < region.SnowLine(x) - 70) clear = false;  // bare rock and snow above the tree line
    if (!clear) continue;
    TownArt::Landscape land = TownArt::LAND_Forest;
    if (region.Snow(x, y) > 0.5)
      land = TownArt::LAND_Snow;
    else if (region.Fall(x, y) > 0.5)
      land = TownArt::LAND_Fall;
    else if (region.Tropic(x, y) > 0.5)
      land = TownArt::LAND_Tropic;
    TownArt::TreeSpec t;
    t.X = x * 2;  // trees are drawn at half scale, so finer
    t.Y = y * 2;
    t.Seed = rng.NextBits();
    switch (land) {
      case TownArt::LAND_Snow: t.Kind = TownArt::TREE_Pine; break;
      case TownArt::LAND_Tropic: t.Kind = rng.Next() < 0.7 ? TownArt::TREE_Palm : TownArt::TREE_Bush; break;
      case TownArt::LAND_Fall: t.Kind = rng.Next() < 0.75 ? TownArt::TREE_Round : TownArt::TREE_Pine; break;
      default: {
        double k = rng.Next();
        t.Kind = k < 0.5 ? TownArt::TREE_Round : k < 0.8 ? TownArt::TREE_Pine : TownArt::TREE_Birch;
      }
    }
    t.Size = t.Kind == TownArt::TREE_Bush ? rng.Range(14, 18) : rng.Range(20, 28);
    bool crowded = false;
    for (const Tree& o : trees) {
      double dx = o.Spec.X - t.X, dy = (o.Spec.Y - t.Y) * 1.5;
      if (dx * dx + dy * dy < std::pow((o.Spec.Size + t.Size) * 0.36, 2)) {
        crowded = true;
        break;
      }
    }
    if (!crowded) trees.push_back({t, land});
  }
  std::stable_sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.Spec.Y < b.Spec.Y; });
  cairo_save(cr);
  cairo_scale(cr, 0.5, 0.5);
  TownArt::ShadowPass(
      picture,
      [&](cairo_t* c) {
        for (const Tree& t : trees) TownArt::TreeShadowPath(c, t.Spec);
      },
      2, 0.3, Hex(0x1E3A12));
  for (const Tree& t : trees) TownArt::DrawTree(cr, t.Spec, PaletteOf(t.Land));
  cairo_restore(cr);
  DrawHarbourFront(picture);
  // Light falls from the top left over the whole country; the far corners dim.
  cairo_pattern_t* light = cairo_pattern_create_radial(W * 0.4, H * 0.42, 200, W * 0.5, H * 0.5, 760);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.98, 0.9, 0.0);
  cairo_pattern_add_color_stop_rgba(light, 1, 0.2, 0.12, 0.05, 0.35);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
  return picture.ToImage();
}

}  // namespace MenuArt
