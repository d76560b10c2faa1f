// The landscapes of the career's towns after the first two and of the
// sandbox maps, in the tiles Backgrounds.cpp draws.
//
// Each town is described by its grid (the picture's size, where square
// (0, 0) lies, the playground) and its water in square units, the same
// shapes its level file's forbidden squares were laid out from: ponds and
// lakes (ellipses), rivers (a line of points and a half width), the sea (a
// box, or everything outside an island's box). On the picture the shore of
// a water inside the playground only ever recedes from the shape, never
// grows past it, so no water is painted on a square the player may build
// on. Around the playground each landscape adds what makes its towns known:
// the snowy ridge above the snow towns, rolling hills in the fall, sand and
// palms on the tropical coast, red cliffs at Redcliff, reeds along rivers.
#include <algorithm>
#include <cmath>
#include <map>

#include "townart/Flora.h"
#include "townart/Landscape.h"

namespace TownArt {

namespace {

constexpr int TileSize = 512, Square = 40;

struct Water {
  enum Kind { Ellipse, River, Box, Outside } Shape;
  std::vector<double> P;  // ellipse: cx cy rx ry; river: x y pairs; box and outside: x0 y0 x1 y1 corner
  double R = 0;           // river: half width
};

enum Scenery : unsigned {
  SCENE_Ridge = 1,    // mountains along the top, above the playground
  SCENE_Hills = 2,    // rolling hills outside the playground
  SCENE_Beach = 4,    // sand along every shore
  SCENE_Cliffs = 8,   // red rock along the sea
  SCENE_Reeds = 16,   // reeds along the banks of rivers and lakes
  SCENE_Flowers = 32  // wild flowers in the meadows
};

struct Town {
  const char* Name;
  int Width, Height;
  Landscape Land;
  int OffsetX, OffsetY;
  int PlayX, PlayY, PlayW, PlayH;  // squares
  std::vector<Water> Waters;
  unsigned Scene;
  uint64_t Seed;
};

const std::vector<Town>& Towns() {
  using W = Water;
  static const std::vector<Town> towns = {
      // The tutorial's second and third villages.
      {"Fernhollow", 1024, 768, LAND_Forest, 12, 44, 1, 1, 23, 15, {{W::Ellipse, {19.5, 12.0, 2.2, 1.7}}},
       SCENE_Reeds | SCENE_Flowers, 101},
      {"Thornbury", 1024, 768, LAND_Forest, 12, 44, 1, 1, 23, 15, {{W::Ellipse, {21.5, 7.5, 1.4, 1.2}}},
       SCENE_Reeds | SCENE_Flowers, 103},
      // The career's towns.
      {"Copperfield", 1384, 1016, LAND_Fall, 12, 36, 1, 3, 32, 20, {{W::Ellipse, {28.0, 11.8, 2.4, 1.8}}},
       SCENE_Hills | SCENE_Reeds, 105},
      {"Saltmarsh", 1464, 1096, LAND_Tropic, 12, 36, 1, 1, 34, 21,
       {{W::River, {19.2, -1, 19.5, 4, 19.0, 9.5, 19.0, 14.5, 18.6, 19, 19.2, 22.5, 19.8, 27}, 0.85},
        {W::Box, {-3, 22.4, 40, 30, 0.5}}},
       SCENE_Beach, 107},
      {"Amberleigh", 1536, 1176, LAND_Fall, 12, 36, 1, 2, 36, 25, {{W::Ellipse, {29.5, 9.6, 4.2, 3.0}}},
       SCENE_Hills | SCENE_Reeds, 109},
      {"Frostvale", 1624, 1176, LAND_Snow, 12, 36, 1, 4, 38, 23, {{W::Ellipse, {8.8, 22.6, 2.6, 1.8}}},
       SCENE_Ridge, 111},
      {"Ironridge", 1704, 1256, LAND_Snow, 12, 36, 1, 3, 40, 26, {{W::Ellipse, {34.5, 24.5, 3.0, 2.0}}},
       SCENE_Ridge, 113},
      {"Redcliff", 1784, 1256, LAND_Fall, 12, 36, 1, 1, 38, 28, {{W::Box, {40.6, -5, 52, 40, 0.5}}},
       SCENE_Cliffs | SCENE_Hills, 115},
      {"Whitepeak", 1864, 1336, LAND_Snow, 12, 36, 1, 4, 44, 27, {{W::Ellipse, {22.0, 17.0, 4.0, 2.6}}},
       SCENE_Ridge, 117},
      {"Oakridge", 1864, 1416, LAND_Forest, 12, 36, 1, 1, 44, 32, {{W::Ellipse, {30.0, 11.5, 4.5, 3.0}}},
       SCENE_Reeds | SCENE_Flowers, 119},
      {"PalmIsland", 2024, 1496, LAND_Tropic, 12, 36, 3, 3, 44, 30,
       {{W::Outside, {2.3, 2.3, 47.7, 33.7, 3.0}}, {W::Ellipse, {34.0, 22.0, 4.0, 2.6}}}, SCENE_Beach, 121},
      // The sandbox maps.
      {"Greenwood", 1944, 1416, LAND_Forest, 12, 36, 1, 1, 46, 32, {{W::Ellipse, {22.0, 13.5, 3.0, 2.2}}},
       SCENE_Reeds | SCENE_Flowers, 131},
      {"RussetHills", 2024, 1416, LAND_Fall, 12, 36, 1, 2, 48, 31, {{W::Ellipse, {36.0, 12.5, 5.0, 3.2}}},
       SCENE_Hills | SCENE_Reeds, 133},
      {"Snowfield", 2024, 1496, LAND_Snow, 12, 36, 1, 4, 48, 31, {{W::Ellipse, {14.0, 24.0, 4.0, 2.6}}},
       SCENE_Ridge, 135},
      {"CoralBay", 2104, 1496, LAND_Tropic, 12, 36, 1, 1, 50, 33, {{W::Ellipse, {43.0, 31.0, 9.0, 7.0}}},
       SCENE_Beach, 137},
      {"TwinRivers", 2184, 1576, LAND_Forest, 12, 36, 1, 1, 52, 36,
       {{W::River, {19.4, -1, 19.0, 8, 19.0, 16, 18.5, 22, 19.2, 30, 18.6, 39}, 0.85},
        {W::River, {36.6, -1, 37.2, 8, 36.5, 16, 37.0, 22, 37.0, 30, 37.5, 39}, 0.85}},
       SCENE_Reeds | SCENE_Flowers, 139},
      {"SunsetIsles", 2264, 1656, LAND_Tropic, 12, 36, 3, 3, 50, 34,
       {{W::Outside, {2.3, 2.3, 53.7, 37.7, 3.0}}, {W::Ellipse, {26.0, 25.0, 4.5, 2.5}}}, SCENE_Beach, 141},
  };
  return towns;
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  double dx = bx - ax, dy = by - ay, l = dx * dx + dy * dy;
  double t = l == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / l, 0.0, 1.0);
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The signed distance in squares to the shape's shore, negative inside;
// the level files' forbidden squares were laid out from the same numbers.
double ShapeDistance(const Water& w, double x, double y) {
  const std::vector<double>& p = w.P;
  switch (w.Shape) {
    case Water::Ellipse: return (std::hypot((x - p[0]) / p[2], (y - p[1]) / p[3]) - 1) * std::min(p[2], p[3]);
    case Water::River: {
      double d = 1e9;
      for (size_t i = 0; i + 3 < p.size(); i += 2) d = std::min(d, SegmentDistance(x, y, p[i], p[i + 1], p[i + 2], p[i + 3]));
      return d - w.R;
    }
    case Water::Box: return RoundRectDistance(x, y, p[0], p[1], p[2], p[3], p[4]);
    case Water::Outside: return -RoundRectDistance(x, y, p[0], p[1], p[2], p[3], p[4]);
  }
  return 1e9;
}

// The shore of a water that reaches into the playground only recedes (0 to
// 6 pixels); the sea around it may also swell a little.
double Wobble(const Water& w, double x, double y, uint64_t seed) {
  double n = Fractal(x / 45.0, y / 45.0, uint32_t(seed) + 601, 2);
  bool open = w.Shape == Water::Box || w.Shape == Water::Outside;
  return open ? (n - 0.5) * 16 : 6 * n;
}

struct Peak {
  double X, Base, Height, Half;
};

// The ridge's peaks, back to front, standing on the line above the playground.
std::vector<Peak> RidgePeaks(const LevelLand& land, uint64_t seed) {
  Rng rng(seed * 7 + 3);
  std::vector<Peak> peaks;
  const double foot = land.Playground.Y - 14;
  for (double x = -40; x < land.Width + 60; x += rng.Range(70, 120))
    peaks.push_back({x, foot - rng.Range(0, 26), std::min(foot - 8, rng.Range(90, 150)), rng.Range(60, 95)});
  for (double x = 20; x < land.Width; x += rng.Range(140, 220))
    peaks.push_back({x, foot - rng.Range(34, 50), std::min(foot - 40, rng.Range(70, 110)), rng.Range(55, 80)});
  std::stable_sort(peaks.begin(), peaks.end(), [](const Peak& a, const Peak& b) { return a.Base < b.Base; });
  return peaks;
}

void DrawRidge(Picture& picture, const LevelLand& land, uint64_t seed) {
  cairo_t* cr = picture.Cr();
  const std::vector<Peak> peaks = RidgePeaks(land, seed);
  Rng rng(seed * 11 + 5);
  const Colour rock = Hex(0x8C8F9C), rockDark = Hex(0x5F6373);
  // The foot of the ridge: a band of blue-shaded snow.
  Fill(
      cr, [&](cairo_t* c) { cairo_rectangle(c, -20, 0, land.Width + 40, land.Playground.Y - 18); }, Hex(0xDCE5EE), 0.6);
  ShadowPass(
      picture,
      [&](cairo_t* c) {
        for (const Peak& p : peaks)
          Polygon(c, {p.X, p.Base - p.Height, p.X + p.Half + p.Height * 0.5, p.Base + 6, p.X + p.Half * 0.2, p.Base + 8});
      },
      6, 0.22, Hex(0x30405A));
  for (const Peak& p : peaks) {
    const double tx = p.X + rng.Range(-8, 8), ty = p.Base - p.Height;
    const double l = p.X - p.Half, r = p.X + p.Half;
    Shade(
        cr, [=](cairo_t* c) { Polygon(c, {l, p.Base, tx, ty, tx + 3, p.Base}); }, rock.Lighter(0.15), 0, 0.2, 0.05);
    ShapePath shaded = [=](cairo_t* c) { Polygon(c, {tx, ty, r, p.Base, tx + 3, p.Base}); };
    Shade(cr, shaded, rockDark, 0, 0.05, 0.1);
    // The snow cap reaches about half way down, its lower edge jagged.
    const double f = rng.Range(0.42, 0.58);
    const double ax = tx + (l - tx) * f, ay = ty + (p.Base - ty) * f, bx = tx + (r - tx) * f, by = ay;
    ShapePath cap = [=](cairo_t* c) {
      cairo_move_to(c, tx, ty);
      cairo_line_to(c, bx, by);
      for (int i = 1; i < 6; ++i) {
        double t = i / 6.0;
        cairo_line_to(c, bx + (ax - bx) * t, by + (ay - by) * t + ((i % 2) ? 9 : -3));
      }
      cairo_line_to(c, ax, ay);
      cairo_close_path(c);
    };
    Shade(cr, cap, Hex(0xF4F8FC), 0, 0.1, 0.04);
    cairo_save(cr);
    cairo_new_path(cr);
    shaded(cr);
    cairo_clip(cr);
    Fill(cr, cap, Hex(0xB8C7D9), 0.7);
    cairo_restore(cr);
    Stroke(
        cr, [=](cairo_t* c) { Polygon(c, {l, p.Base, tx, ty, r, p.Base}); }, OutlineOf(rock), 1.1, 0.7);
  }
}

// Soft mounds of grass, lit from the top left, on the ground around the
// playground.
void DrawHills(Picture& picture, const LevelLand& land, uint64_t seed) {
  cairo_t* cr = picture.Cr();
  const LandPalette& pal = PaletteOf(land.Land);
  Rng rng(seed * 13 + 7);
  const Rect& pg = land.Playground;
  for (int i = 0; i < land.Width * land.Height / 26000; ++i) {
    double rx = rng.Range(70, 150), ry = rx * rng.Range(0.45, 0.6);
    double x = rng.Range(-40, land.Width + 40), y = rng.Range(-20, land.Height + 20);
    // Only outside the playground, with the mound's edge at most touching it.
    if (Rect{pg.X - rx * 0.6, pg.Y - ry * 0.6, pg.W + rx * 1.2, pg.H + ry * 1.2}.Contains(x, y)) continue;
    if (land.Water && land.Water(x, y) < rx) continue;
    cairo_pattern_t* p = cairo_pattern_create_radial(x - rx * 0.35, y - ry * 0.45, rx * 0.1, x, y, rx);
    Colour a = pal.GrassLight, b = pal.GrassDark.Darker(0.08);
    cairo_pattern_add_color_stop_rgba(p, 0, a.R, a.G, a.B, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.6, pal.Grass.R, pal.Grass.G, pal.Grass.B, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, b.R, b.G, b.B, 0.0);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, ry / rx);
    cairo_translate(cr, -x, -y);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, rx, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The shaded flank down to the bottom right.
    Fill(
        cr, [=](cairo_t* c) { Ellipse(c, x + rx * 0.3, y + ry * 0.45, rx * 0.7, ry * 0.35); }, pal.GrassDark, 0.16);
  }
}

// Reeds in tufts along the shore of every water.
void DrawReeds(Picture& picture, const LevelLand& land, uint64_t seed) {
  if (!land.Water) return;
  cairo_t* cr = picture.Cr();
  Rng rng(seed * 17 + 9);
  const Colour reed = land.Land == LAND_Fall ? Hex(0x8A7A32) : Hex(0x3E7A2A);
  for (int i = 0; i < land.Width * land.Height / 1400; ++i) {
    double x = rng.Range(0, land.Width), y = rng.Range(0, land.Height);
    double d = land.Water(x, y);
    if (d < 1 || d > 9 || land.Playground.Contains(x, y, 2)) continue;
    for (int k = 0; k < 3; ++k)
      Stroke(
          cr,
          [=](cairo_t* c) {
            cairo_move_to(c, x + k * 1.5, y);
            cairo_line_to(c, x + k * 1.5 + (k - 1) * 1.5, y - 6 - k);
          },
          reed, 0.9, 0.9);
  }
}

LevelLand MakeLand(const Town& town) {
  LevelLand land;
  land.Name = town.Name;
  land.Width = town.Width;
  land.Height = town.Height;
  land.Land = town.Land;
  land.Playground = PlaygroundOf(town.OffsetX, town.OffsetY, town.PlayX, town.PlayY, town.PlayW, town.PlayH);
  const double ox = town.OffsetX, oy = town.OffsetY;
  const std::vector<Water> waters = town.Waters;
  const uint64_t seed = town.Seed;
  if (!waters.empty()) {
    land.Water = [=](double x, double y) {
      double sx = (x - ox) / Square, sy = (y - oy) / Square, d = 1e9;
      for (const Water& w : waters) d = std::min(d, ShapeDistance(w, sx, sy) * Square + Wobble(w, x, y, seed));
      return d;
    };
  }
  const Landscape kind = town.Land;
  const unsigned scene = town.Scene;
  land.Shore = [=](double x, double y, double d) -> Texel {
    const LandPalette& pal = PaletteOf(kind);
    if (scene & SCENE_Cliffs) {
      // Red rock falling to the sea, in layers.
      if (d > 22 + 6 * Noise(x / 18, y / 18, 531)) return {Hex(0), 0};
      double layer = std::sin(y / 5.0 + Noise(x / 10, y / 10, 533) * 3);
      Colour rock = Mix(Hex(0xB0563A), Hex(0x8A3E2A), 0.5 + 0.5 * layer);
      return {rock, std::clamp((22 - d) / 5, 0.0, 1.0)};
    }
    if (scene & SCENE_Beach) {
      if (d > 20 + 8 * Noise(x / 20, y / 20, 521)) return {Hex(0), 0};
      double wet = std::clamp(1 - d / 5, 0.0, 1.0);
      Colour sand = Mix(pal.Pavement, pal.Pavement.Darker(0.2), wet);
      return {sand, std::clamp((20 - d) / 4, 0.0, 1.0)};
    }
    if (pal.SnowOnTop) {
      // A rim of trodden snow round the ice.
      if (d > 8) return {Hex(0), 0};
      return {Hex(0xD4DEE9), 0.6 * std::clamp((8 - d) / 8, 0.0, 1.0)};
    }
    if (d > 14) return {Hex(0), 0};
    return {pal.GrassDark.Darker(0.12), 0.45 * std::clamp((14 - d) / 14, 0.0, 1.0)};
  };
  std::vector<int> kinds;
  switch (kind) {
    case LAND_Snow: kinds = {TREE_Pine, TREE_Pine, TREE_Pine, TREE_Round, TREE_Bush}; break;
    case LAND_Tropic: kinds = {TREE_Palm, TREE_Palm, TREE_Round, TREE_Bush, TREE_Bush}; break;
    case LAND_Fall: kinds = {TREE_Round, TREE_Round, TREE_Round, TREE_Pine, TREE_Birch, TREE_Bush}; break;
    default: kinds = {TREE_Round, TREE_Round, TREE_Pine, TREE_Birch, TREE_Bush, TREE_Bush}; break;
  }
  // The ridge keeps its slopes bare: trees only at its foot.
  const double treeLine = (scene & SCENE_Ridge) ? land.Playground.Y - 40 : -1e9;
  // Hills stand in open meadows between clumps of trees.
  const bool hills = scene & SCENE_Hills;
  ScatterTrees(land, land.Width * land.Height / 300, seed, kinds, [=](double x, double y) {
    return y > treeLine && (!hills || Fractal(x / 160.0, y / 160.0, uint32_t(seed) + 611, 2) > 0.48);
  });
  land.Extras = [=](Picture& picture, const LevelLand& l) {
    if (scene & SCENE_Hills) DrawHills(picture, l, seed);
    if (scene & SCENE_Ridge) DrawRidge(picture, l, seed);
    if (scene & SCENE_Reeds) DrawReeds(picture, l, seed);
    cairo_t* cr = picture.Cr();
    Rng rng(seed * 19 + 11);
    // Flowers in the wild meadow, a few in the lawn.
    int count = (scene & SCENE_Flowers) ? l.Width * l.Height / 900 : l.Width * l.Height / 4000;
    for (int i = 0; i < count; ++i) {
      double x = rng.Range(0, l.Width), y = rng.Range(0, l.Height);
      bool lawn = l.Playground.Contains(x, y, 4);
      if (lawn && rng.Next() < 0.8) continue;
      if (l.Water && l.Water(x, y) < 8) continue;
      if ((scene & SCENE_Ridge) && y < treeLine) continue;
      DrawFlowers(cr, x, y, 3, 3, lawn ? 1 : 2, rng.NextBits(), lawn ? 0.9 : 1.3);
    }
  };
  return land;
}

const LevelLand& LandOf(const std::string& name) {
  static std::map<std::string, LevelLand> lands;
  auto found = lands.find(name);
  if (found != lands.end()) return found->second;
  for (const Town& town : Towns())
    if (name == town.Name) return lands.emplace(name, MakeLand(town)).first->second;
  return lands.emplace(name, LevelLand{}).first->second;
}

}  // namespace

void AddCareerLandPictures(Recipes& out) {
  for (const Town& town : Towns()) {
    int columns = (town.Width + TileSize - 1) / TileSize, rows = (town.Height + TileSize - 1) / TileSize;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        std::string name = town.Name;
        out.push_back({"images/levels/" + name + "/" + std::to_string(c) + std::to_string(r),
                       [name, c, r] { return DrawTile(LandOf(name), c, r); }});
      }
    }
  }
}

}  // namespace TownArt
