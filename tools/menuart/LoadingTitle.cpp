// The loading screen's picture, the first the player sees: the game's name
// on a brass-framed cream plate over a young town (a street, houses built
// and going up, a van on its way, trees). The name is the only lettering:
// it reads the same in every language. The lawn below the town stays calm
// for the screen's bar and its text (x 350..680, y 590..710).
//
//   images/interface/mainmenu/LoadingTitle 1024 x 768.
#include <cmath>

#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"
#include "menuart/Scenes.h"

namespace MenuArt {

namespace {

// The game's name in large bold letters with an outline of the ink's hue
// and a soft shadow down and to the right.
void TitleLettering(cairo_t* cr, const char* text, double cx, double cy, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  const double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
  // Shadow, outline, then the gold face lighter at the top.
  cairo_move_to(cr, x + 3, y + 4);
  cairo_text_path(cr, text);
  cairo_set_source_rgba(cr, 0.23, 0.16, 0.10, 0.35);
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text);
  SetColour(cr, Palette::WoodDark.Darker(0.35));
  cairo_set_line_width(cr, 7);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, y - e.height, 0, y);
  cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.90, 0.55);
  cairo_pattern_add_color_stop_rgb(face, 1, 0.79, 0.60, 0.24);
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
}

Tools::Image DrawTitle() {
  Picture picture(1024, 768);
  cairo_t* cr = picture.Cr();
  GrassGround(picture, TownArt::LAND_Forest, 2401);
  Street(picture, 500);
  // The town along the street: the office, houses built and going up.
  Building(cr, "images/buildings/Office/02", 40, 380, 40);
  Building(cr, "images/buildings/Bungalow/03", 250, 392, 16);
  Building(cr, "images/buildings/Pit3x3", 440, 408, 0);
  Building(cr, "images/buildings/BrickHouse/02", 600, 380, 24);
  Building(cr, "images/buildings/TwoStorey/03", 800, 366, 32);
  PlaceTownPicture(cr, "images/cars/ConstructionVan/02", 520, 510);
  TownArt::Rng rng(2403);
  const char* kinds[] = {"OakTree", "PineTree", "BirchTree", "OakTree"};
  for (double x = 10; x < 1024; x += rng.Range(46, 80)) Prop(cr, kinds[rng.Below(4)], x, rng.Range(40, 70));
  for (double y = 140; y < 360; y += rng.Range(70, 110)) {
    Prop(cr, kinds[rng.Below(4)], rng.Range(20, 60), y);
    Prop(cr, kinds[rng.Below(4)], rng.Range(960, 1000), y);
  }
  // Below the street: gardens at the sides, the middle left open.
  Prop(cr, "Pond", 160, 650);
  Prop(cr, "FlowerBed", 290, 610);
  Prop(cr, "Bush", 250, 700);
  Prop(cr, "FlowerBed", 760, 620);
  Prop(cr, "Bush", 730, 700);
  for (double x : {850.0, 920.0, 990.0}) Prop(cr, kinds[rng.Below(4)], x, rng.Range(650, 740));
  Prop(cr, "OakTree", 40, 760);
  // The name on its plate.
  DrawPlate(picture, 212, 110, 600, 190);
  TitleLettering(cr, "Corvanta", 512, 205, 104);
  return picture.ToImage();
}

}  // namespace

void AddLoadingTitlePicture(Recipes& out) { out.push_back({"images/interface/mainmenu/LoadingTitle", DrawTitle}); }

}  // namespace MenuArt
