// The buildings' info pictures, "images/buildings/<Kind>/Info/NN", one per
// picture of the kind (NN = upgrade level + 1): four for the houses, three
// for the office, one for every other kind. The information window shows
// the one of the building's level centred on (655, 338), with the level's
// stars under it from y 436.
//
// Each is 250 x 190 (what fits between the window's note and its right
// edge, and above the stars): a print of the building as the town draws it,
// standing on a lawn, in a cream border with its shadow. All the levels of a
// kind share one scale, so a house visibly grows from picture to picture.
#include <cmath>
#include <cstdio>

#include "hudart/HudKit.h"
#include "hudart/Pictures.h"
#include "townart/BuildingShapes.h"
#include "townart/Landscape.h"

namespace HudArt {

namespace {

constexpr int Width = 250, Height = 190;
constexpr double CardX = 1, CardY = 1, CardW = 244, CardH = 184, Border = 6;

// The bridge stands over water and carries a road, neither of which is in
// its own picture (the map has them): the print shows both. Its picture
// leaves the deck open; the road shows through, and the front parapet is a
// picture of its own, laid over the road.
void BridgeScene(cairo_t* cr, const TownArt::BuildingShape& shape, const Placement& at, double sx, double sy, double sw,
                 double sh) {
  const TownArt::LandPalette& land = TownArt::PaletteOf(TownArt::LAND_Forest);
  auto px = [&](double x) { return at.X + x * at.Scale; };
  auto py = [&](double y) { return at.Y + y * at.Scale; };
  const double lotX = TownArt::SidePad, lotY = shape.Rise;
  // The river runs under the span, between the abutments.
  const double rx0 = px(lotX + 8), rx1 = px(lotX + 152);
  ShapePath river = [=](cairo_t* c) {
    cairo_move_to(c, rx0 + 6, sy);
    cairo_curve_to(c, rx0 - 4, sy + sh * 0.3, rx0 + 4, sy + sh * 0.7, rx0 - 2, sy + sh);
    cairo_line_to(c, rx1 + 2, sy + sh);
    cairo_curve_to(c, rx1 - 4, sy + sh * 0.7, rx1 + 4, sy + sh * 0.3, rx1 - 6, sy);
    cairo_close_path(c);
  };
  cairo_pattern_t* water = cairo_pattern_create_linear(rx0, sy, rx1, sy + sh);
  cairo_pattern_add_color_stop_rgb(water, 0, land.Water.R, land.Water.G, land.Water.B);
  cairo_pattern_add_color_stop_rgb(water, 1, land.WaterDeep.R, land.WaterDeep.G, land.WaterDeep.B);
  FillWith(cr, river, water);
  Stroke(cr, river, Hex(0xD8C89A), 2.0, 0.9);  // sandy banks
  Rng rng(97);
  for (int i = 0; i < 18; ++i) {
    const double x = rng.Range(rx0 + 10, rx1 - 16), y = rng.Range(sy + 4, sy + sh - 4), len = rng.Range(5, 12);
    Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, y);
          cairo_curve_to(c, x + len / 3, y - 1.2, x + 2 * len / 3, y + 1.2, x + len, y);
        },
        Palette::White, 1.0, 0.35);
  }
  // The road on the deck and on to either side.
  const double top = py(lotY + 8), bottom = py(lotY + 36);
  Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, sx, top, sw, bottom - top); }, land.Asphalt);
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, sx, top + 0.5);
        cairo_line_to(c, sx + sw, top + 0.5);
        cairo_move_to(c, sx, bottom - 0.5);
        cairo_line_to(c, sx + sw, bottom - 0.5);
      },
      land.Kerb, 1.5);
  const double mid = (top + bottom) / 2;
  for (double x = sx + 4; x < sx + sw; x += 14)
    Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x, mid - 0.8, 7, 1.6); }, Hex(0xF4E9A8));
}

Tools::Image DrawInfoPicture(const std::string& kind, int level) {
  Picture picture(Width, Height);
  cairo_t* cr = picture.Cr();
  ShapePath card = [](cairo_t* c) { RoundedRect(c, CardX, CardY, CardW, CardH, 7); };
  SoftShadow(picture, card, 2.5, 3.5, 3, 0.4);
  FillWith(cr, card, VerticalGradient(CardY, CardY + CardH, Hex(0xFFFCF2), Hex(0xF4EBD3)));
  cairo_new_path(cr);
  card(cr);
  SetColour(cr, Hex(0xC9B58A));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The scene: a meadow, lighter towards the top left, a little texture.
  const double sx = CardX + Border, sy = CardY + Border, sw = CardW - 2 * Border, sh = CardH - 2 * Border;
  ShapePath scene = [=](cairo_t* c) { RoundedRect(c, sx, sy, sw, sh, 3); };
  const TownArt::LandPalette& land = TownArt::PaletteOf(TownArt::LAND_Forest);
  cairo_pattern_t* meadow = cairo_pattern_create_linear(sx, sy, sx + sw * 0.5, sy + sh);
  cairo_pattern_add_color_stop_rgb(meadow, 0, land.GrassLight.R, land.GrassLight.G, land.GrassLight.B);
  cairo_pattern_add_color_stop_rgb(meadow, 1, land.Grass.R, land.Grass.G, land.Grass.B);
  FillWith(cr, scene, meadow);
  TownArt::PaintPixels(picture, [&](int px, int py) -> TownArt::Texel {
    if (px < sx || px >= sx + sw || py < sy || py >= sy + sh) return {land.Grass, 0};
    const double n = TownArt::Fractal(px / 7.0, py / 7.0, 211, 3);
    return {n > 0.5 ? land.GrassLight : land.GrassDark, std::abs(n - 0.5) * 0.35};
  });
  cairo_save(cr);
  cairo_new_path(cr);
  scene(cr);
  cairo_clip(cr);
  const TownArt::BuildingShape& shape = *TownArt::FindBuildingShape(kind);
  // The small kinds would be specks at the town's size: they are drawn
  // larger, though not so much that the bitmap turns soft.
  const double maxScale = shape.Columns == 1 ? 2.2 : shape.Columns == 2 ? 1.6 : kind == "Bridge" ? 1.3 : 1.0;
  const Placement at = PlaceBuilding(kind, sx + 6, sy + 4, sw - 12, sh - 8, maxScale, 0.5);
  if (kind == "Bridge") BridgeScene(cr, shape, at, sx, sy, sw, sh);
  DrawBuildingAt(cr, kind, level, at);
  if (kind == "Bridge") DrawTownPicture(cr, "images/buildings/Bridge/Front", at);
  // A soft darkening towards the edges, as on a photograph.
  cairo_pattern_t* vignette =
      cairo_pattern_create_radial(sx + sw / 2, sy + sh / 2, sh * 0.45, sx + sw / 2, sy + sh / 2, sw * 0.62);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0.1, 0.16, 0.05, 0.0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0.1, 0.16, 0.05, 0.22);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
  cairo_restore(cr);
  Bevel(cr, scene, 1.5, 0.0, 0.3);
  cairo_new_path(cr);
  scene(cr);
  SetColour(cr, OutlineOf(land.Grass), 0.7);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  return picture.ToImage();
}

}  // namespace

void AddInfoPicturePictures(Recipes& out) {
  for (const TownArt::BuildingShape& shape : TownArt::BuildingShapes()) {
    for (int level = 0; level < shape.Pictures; ++level) {
      char name[96];
      std::snprintf(name, sizeof name, "images/buildings/%s/Info/%02i", shape.Name.c_str(), level + 1);
      const std::string kind = shape.Name;
      out.push_back({name, [kind, level] { return DrawInfoPicture(kind, level); }});
    }
  }
}

}  // namespace HudArt
