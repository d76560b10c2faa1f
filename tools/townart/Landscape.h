#pragma once
// The four landscapes a level is set in, and the colours of each: the
// ground, the foliage, the pavements and the verges beside the roads.
// Forest stands for spring too (the game draws both with the same roads).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "townart/Kit.h"
#include "townart/Pictures.h"

namespace TownArt {

enum Landscape { LAND_Forest, LAND_Fall, LAND_Snow, LAND_Tropic };

struct LandPalette {
  Colour Grass, GrassDark, GrassLight;
  Colour Foliage, FoliageDark, FoliageLight;
  Colour Soil;
  Colour Asphalt, Pavement, PavementJoint, Kerb;
  Colour Verge;   // the worn strip where the ground meets a road
  Colour Shadow;  // what a shadow tints the ground with
  Colour Water, WaterDeep;
  bool SnowOnTop;  // roofs, pavements and verges carry snow
};

const LandPalette& PaletteOf(Landscape land);
// "Forest", "Fall", "Snow", "Tropic".
const char* LandscapeName(Landscape land);

// ---- A level's landscape picture, drawn in tiles by Backgrounds.cpp; the
// recipes of the career's towns and the sandbox maps are in CareerLands.cpp.

struct TreeSpec;  // Flora.h

struct Rect {
  double X, Y, W, H;
  bool Contains(double x, double y, double grow = 0) const {
    return x >= X - grow && y >= Y - grow && x < X + W + grow && y < Y + H + grow;
  }
};

struct LevelLand {
  std::string Name;
  int Width = 0, Height = 0;
  Landscape Land = LAND_Forest;
  Rect Playground{};  // pixels
  // Signed distance to the shore in pixels, negative in the water.
  std::function<double(double, double)> Water;
  // Extra ground marks (a quay, sand) over the base: colour and opacity, or
  // opacity 0 for none.
  std::function<Texel(double, double, double water)> Shore;
  std::vector<TreeSpec> Trees;
  std::function<void(Picture&, const LevelLand&)> Extras;
};

double RoundRectDistance(double x, double y, double x0, double y0, double x1, double y1, double r);
// The playground's rectangle in pixels from the grid's offset and squares.
Rect PlaygroundOf(int offsetX, int offsetY, int x, int y, int w, int h);
// Trees of the kinds (TreeKind values, Flora.h) scattered around the
// playground, clear of the water and of where allowed says no.
void ScatterTrees(LevelLand& land, int tries, uint64_t seed, const std::vector<int>& kinds,
                  const std::function<bool(double, double)>& allowed);
// One tile of 512 x 512 (smaller at the right and bottom edges).
Tools::Image DrawTile(const LevelLand& land, int column, int row);
void AddCareerLandPictures(Recipes& out);  // CareerLands.cpp

}  // namespace TownArt
