/*
 * Draws the ground, streets, squares, buildings and props of menu scenes using the town's own
 * painting helpers. GrassGround sets every pixel from noise. Street and Plaza lay a ground shadow
 * first, then paving, then details on top. Building and Prop offset the town's pictures so callers
 * pass a footprint corner or a foot point instead of the image's corner.
 */
#include "menuart/Scenes.h"

#include <cmath>

#include "townart/Architecture.h"
#include "townart/Kit.h"

namespace MenuArt {

void GrassGround(Picture& picture, TownArt::Landscape land, uint32_t seed) {
  const auto& pal = TownArt::PaletteOf(land);
  // Broad noise pulls the grass 0.1 to 0.4 of the way toward GrassLight. Mid noise only darkens
  // where it exceeds 0.4. Fine noise adds a slight grain, e.g. fine 0.75 lightens by 0.02.
  TownArt::PaintPixels(picture, [&](int x, int y) {
    double broad = TownArt::Fractal(x / 140.0, y / 140.0, seed, 3);
    double mid = TownArt::Fractal(x / 18.0, y / 18.0, seed + 2, 2);
    double fine = TownArt::Noise(x / 2.5, y / 2.5, seed + 4);
    Colour c = TownArt::Mix(pal.Grass, pal.GrassLight, 0.1 + 0.3 * broad);
    c = TownArt::Mix(c, pal.GrassDark, 0.25 * std::max(0.0, mid - 0.4));
    c = fine > 0.5 ? c.Lighter((fine - 0.5) * 0.08) : c.Darker((0.5 - fine) * 0.08);
    return TownArt::Texel{c, 1};
  });
}

void Street(Picture& picture, double y) {
  cairo_t* cr = picture.Cr();
  const double w = picture.Width();
  const auto& pal = TownArt::PaletteOf(TownArt::LAND_Forest);
  TownArt::GroundShadow(
      picture, [=](cairo_t* c) { cairo_rectangle(c, 0, y, w, 56); }, 0, 2, 2, 0.25);
  TownArt::Paving(cr, 0, y, w, 8, pal.Pavement, 8);
  TownArt::Paving(cr, 0, y + 48, w, 8, pal.Pavement, 8);
  TownArt::Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, 0, y + 8, w, 40); }, pal.Asphalt);
  // A fine grain on the asphalt, and the kerbs' lit and shaded edges.
  TownArt::Rng rng(uint64_t(y) + 17);
  for (int i = 0; i < int(w) / 2; ++i) {
    double gx = rng.Range(0, w), gy = rng.Range(y + 9, y + 47);
    TownArt::Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, gx, gy, 1, 1); }, rng.Next() < 0.5 ? pal.Asphalt.Lighter(0.12) : pal.Asphalt.Darker(0.12),
        0.8);
  }
  TownArt::Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, 0, y + 8, w, 1.5); }, Hex(0x000000), 0.25);
  TownArt::Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, 0, y + 46.5, w, 1.5); }, pal.Kerb, 0.8);
  // Dashes are 14 long every 28 from x 6, spanning y+27..y+29, the middle of the asphalt band
  // y+8..y+48.
  for (double x = 6; x < w; x += 28)
    TownArt::Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x, y + 27, 14, 2); }, Hex(0xF4F1EA), 0.85);
}

void Plaza(Picture& picture, double x, double y, double w, double h) {
  cairo_t* cr = picture.Cr();
  TownArt::GroundShadow(
      picture, [=](cairo_t* c) { RoundedRect(c, x, y, w, h, 6); }, 1, 2, 2, 0.25);
  TownArt::Paving(cr, x, y, w, h, Hex(0xD9CBB0), 10);
  TownArt::Stroke(
      cr, [=](cairo_t* c) { RoundedRect(c, x + 0.5, y + 0.5, w - 1, h - 1, 6); }, Hex(0xA9A091), 1.5, 0.9);
}

void Building(cairo_t* cr, const std::string& picture, double x, double y, int rise) {
  // Removing the 6 px side margin and the rise puts the footprint's top-left corner at (x, y).
  PlaceTownPicture(cr, picture, x - 6, y - rise);
}

void Prop(cairo_t* cr, const std::string& name, double x, double y) {
  const Tools::Image& image = TownPicture("images/decor/" + name);
  const bool standing = name == "PineTree" || name == "OakTree" || name == "BirchTree" || name == "PalmTree";
  // Rounding places the image on whole pixels.
  const double ox = image.GetWidth() / 2.0, oy = standing ? image.GetHeight() - 6 : image.GetHeight() / 2.0;
  PlaceImage(cr, image, std::round(x - ox), std::round(y - oy));
}

}  // namespace MenuArt
