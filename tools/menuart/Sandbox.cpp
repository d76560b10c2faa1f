// The sandbox screen: a board of six town maps over open building land at
// the edge of a town (a street, a building pit with its van, houses and
// trees round the board). Each map is a framed picture: the game draws the
// map's own icon in the frame's window, then the button over it.
//
//   Background 1024 x 768.
//   Panel 884 x 584 at (75, 32): the board 862 x 560 at (6, 6), its caption
//     above the rule at y 70 of the picture; the six buttons at x 140, 400,
//     660 and y 112, 338 of the screen, each with its name below it.
//   LevelButton 224 x 180: the frame 216 x 168 at (4, 2), its window
//     (16, 14, 192, 144) open; normal, over (brighter), pressed (the map
//     chosen: darker, 1 px down, a gold rim), disabled (greyed, a veil over
//     the window under the lock).
//   LevelButtonGlow 256 x 208, 16 px left of and 14 px above the button.
//   Lock 56 x 64, centred on the window.
//   MapIcon1..6 192 x 144, the window's size: each sandbox map's own
//     landscape (its tiles, as the level lays them), cut to the window's
//     shape about the map's middle and made small.
#include <algorithm>
#include <cmath>

#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"
#include "menuart/Scenes.h"

namespace MenuArt {

namespace {

Tools::Image DrawSandboxBackground() {
  Picture picture(1024, 768);
  cairo_t* cr = picture.Cr();
  GrassGround(picture, TownArt::LAND_Forest, 1201);
  Street(picture, 706);
  // Houses along the street's far side, left and right; the land between is
  // being built on.
  Building(cr, "images/buildings/Bungalow/03", -40, 580, 16);
  Building(cr, "images/buildings/TwoStorey/02", 910, 566, 32);
  Building(cr, "images/buildings/Pit3x3", 440, 582, 0);
  PlaceTownPicture(cr, "images/cars/ConstructionVan/02", 586, 716);
  PlaceTownPicture(cr, "images/cars/ConstructionVan/06", 380, 736);
  Prop(cr, "FlowerBed", 360, 640);
  Prop(cr, "Bush", 610, 600);
  // Trees along the top and down the sides, and a pond on the right.
  Prop(cr, "Pond", 990, 250);
  TownArt::Rng rng(1203);
  const char* kinds[] = {"OakTree", "PineTree", "BirchTree", "OakTree"};
  for (double x = 10; x < 1024; x += rng.Range(40, 70)) Prop(cr, kinds[rng.Below(4)], x, rng.Range(28, 44));
  for (double y = 110; y < 560; y += rng.Range(60, 90)) {
    Prop(cr, kinds[rng.Below(4)], rng.Range(18, 50), y);
    if (y < 170 || y > 340) Prop(cr, kinds[rng.Below(4)], rng.Range(970, 1005), y);
  }
  Prop(cr, "OakTree", 300, 690);
  Prop(cr, "BirchTree", 720, 690);
  return picture.ToImage();
}

Tools::Image DrawSandboxPanel() {
  Picture picture(884, 584);
  DrawPanel(picture, 6, 6, 862, 560);
  CaptionRule(picture.Cr(), 120, 764, 70);
  return picture.ToImage();
}

Tools::Image LevelButton(ButtonState state) {
  Picture picture(224, 180);
  cairo_t* cr = picture.Cr();
  const double dy = state == STATE_Pressed ? 1 : 0;
  const double x = 4, y = 2 + dy, w = 216, h = 168;
  ShapePath frame = [=](cairo_t* c) {
    RoundedRect(c, x, y, w, h, 12);
    RoundedRect(c, x + 12, y + 12, w - 24, h - 24, 4);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
  };
  Colour top = Palette::WoodLight, bottom = Palette::WoodDark, inlay = Palette::Brass;
  if (state == STATE_Over) {
    top = top.Lighter(0.25), bottom = bottom.Lighter(0.2), inlay = Hex(0xFFD86A);
  } else if (state == STATE_Pressed) {
    top = top.Darker(0.15), bottom = bottom.Darker(0.2), inlay = Hex(0xFFD23F);
  } else if (state == STATE_Disabled) {
    top = top.Grey(0.85).Lighter(0.2), bottom = bottom.Grey(0.85).Lighter(0.25), inlay = inlay.Grey(0.9);
  }
  cairo_save(cr);
  InterfaceArt::SoftShadow(picture, frame, 0, state == STATE_Pressed ? 1.5 : 3, 2, state == STATE_Disabled ? 0.2 : 0.4);
  if (state == STATE_Over) Glow(picture, frame, Hex(0xFFF2B0), 2, 0.6);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  InterfaceArt::FillWith(cr, frame, InterfaceArt::VerticalGradient(y, y + h, top, bottom));
  cairo_restore(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  frame(cr);
  cairo_clip(cr);
  WoodGrain(cr, x, y, w, h, 1207, 0.14);
  cairo_restore(cr);
  InterfaceArt::Bevel(cr, [=](cairo_t* c) { RoundedRect(c, x, y, w, h, 12); }, 2.0, state == STATE_Pressed ? 0.0 : 0.45, 0.3);
  // The brass inlay round the window, and the window's sunk edge.
  cairo_new_path(cr);
  RoundedRect(cr, x + 7, y + 7, w - 14, h - 14, 7);
  SetColour(cr, inlay);
  cairo_set_line_width(cr, state == STATE_Pressed ? 3.0 : 2.0);
  cairo_stroke(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x + 11.5, y + 11.5, w - 23, h - 23, 4.5);
  SetColour(cr, Palette::WoodDark.Darker(0.3), 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The window's inner shadow falls on the map from the frame's top left.
  cairo_save(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x + 12, y + 12, w - 24, h - 24, 4);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, 224, 180);
  RoundedRect(cr, x + 14, y + 15, w - 24, h - 24, 4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColour(cr, Hex(0x1E1208), 0.3);
  cairo_fill(cr);
  if (state == STATE_Disabled) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 224, 180);
    SetColour(cr, Hex(0xB8B4AC), 0.55);
    cairo_fill(cr);
  } else if (state == STATE_Over) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 224, 180);
    SetColour(cr, Hex(0xFFF6D8), 0.12);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Brass corner pieces.
  for (auto [cx, cy] : {std::pair{x + 6, y + 6}, {x + w - 6, y + 6}, {x + 6, y + h - 6}, {x + w - 6, y + h - 6}})
    Screw(cr, cx, cy, 2.6);
  Tools::Image image = picture.ToImage();
  if (state == STATE_Disabled) WashOut(image, 0.6, 0.05);
  return image;
}

// A warm light round the chosen map, open where the button lies.
Tools::Image DrawLevelButtonGlow() {
  Picture picture(256, 208);
  Glow(picture, [](cairo_t* c) { RoundedRect(c, 20, 16, 216, 168, 12); }, Hex(0xFFD86A), 7, 1.0);
  Glow(picture, [](cairo_t* c) { RoundedRect(c, 20, 16, 216, 168, 12); }, Hex(0xFFF6C8), 3, 0.8);
  return picture.ToImage();
}

// 56 x 64: a brass padlock, its shackle closed.
Tools::Image DrawLock() {
  Picture picture(56, 64);
  cairo_t* cr = picture.Cr();
  ShapePath body = [](cairo_t* c) { RoundedRect(c, 10, 26, 36, 30, 6); };
  ShapePath shackle = [](cairo_t* c) {
    cairo_arc(c, 28, 24, 12, Pi, 2 * Pi);
    cairo_line_to(c, 40, 28);
    cairo_line_to(c, 34, 28);
    cairo_line_to(c, 34, 24);
    cairo_arc_negative(c, 28, 24, 6, 0, Pi);
    cairo_line_to(c, 22, 28);
    cairo_line_to(c, 16, 28);
    cairo_close_path(c);
  };
  InterfaceArt::SoftShadow(picture, [&](cairo_t* c) { body(c); shackle(c); }, 2, 3, 2, 0.45);
  TownArt::Shade(cr, shackle, Hex(0xB9BEC6), 1.2, 0.35, 0.15);
  InterfaceArt::FillWith(cr, body, InterfaceArt::VerticalGradient(26, 56, Palette::BrassLight.Lighter(0.2), Palette::Brass.Darker(0.2)));
  InterfaceArt::Bevel(cr, body, 2.0, 0.55, 0.3);
  cairo_new_path(cr);
  RoundedRect(cr, 10.75, 26.75, 34.5, 28.5, 5.5);
  SetColour(cr, Palette::WoodDark, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The keyhole.
  TownArt::Fill(
      cr,
      [](cairo_t* c) {
        cairo_arc(c, 28, 38, 4, 0, 2 * Pi);
        TownArt::Polygon(c, {26, 40, 30, 40, 31.5, 49, 24.5, 49});
      },
      Palette::WoodDark.Darker(0.3));
  return picture.ToImage();
}

// The sandbox maps in the level list's order, with their tiles of 512 x 512
// (columns x rows, as the town's art cuts them).
struct SandboxMap {
  const char* Name;
  int Columns, Rows;
};
constexpr SandboxMap SandboxMaps[] = {{"Greenwood", 4, 3},  {"RussetHills", 4, 3}, {"Snowfield", 4, 3},
                                      {"CoralBay", 5, 3},   {"TwinRivers", 5, 4},  {"SunsetIsles", 5, 4}};
constexpr int IconWidth = 192, IconHeight = 144, Tile = 512;

Tools::Image DrawMapIcon(const SandboxMap& map) {
  // The landscape whole first (the last column and row of tiles may be
  // narrower), so that it is made small in one go, without seams.
  auto tileName = [&](int c, int r) {
    return "images/levels/" + std::string(map.Name) + "/" + std::to_string(c) + std::to_string(r);
  };
  int landWidth = 0, landHeight = 0;
  for (int c = 0; c < map.Columns; ++c) landWidth += TownPicture(tileName(c, 0)).GetWidth();
  for (int r = 0; r < map.Rows; ++r) landHeight += TownPicture(tileName(0, r)).GetHeight();
  Picture land(landWidth, landHeight);
  for (int r = 0; r < map.Rows; ++r)
    for (int c = 0; c < map.Columns; ++c) PlaceTownPicture(land.Cr(), tileName(c, r), c * Tile, r * Tile);
  // The largest cut of the window's shape, about the landscape's middle.
  const double width = std::min<double>(landWidth, landHeight * double(IconWidth) / IconHeight);
  const double height = width * IconHeight / IconWidth;
  const double scale = IconWidth / width;
  Picture icon(IconWidth, IconHeight);
  PlaceImage(icon.Cr(), land.ToImage(), -(landWidth - width) / 2 * scale, -(landHeight - height) / 2 * scale, scale);
  return icon.ToImage();
}

}  // namespace

void AddSandboxPictures(Recipes& out) {
  out.push_back({"Images/Interface/Sandbox/Background", DrawSandboxBackground});
  out.push_back({"Images/Interface/Sandbox/Panel", DrawSandboxPanel});
  const std::string d = "images/Interface/Sandbox/";
  out.push_back({d + "LevelButton_normal", [] { return LevelButton(STATE_Normal); }});
  out.push_back({d + "LevelButton_pressed", [] { return LevelButton(STATE_Pressed); }});
  out.push_back({d + "LevelButton_disabled", [] { return LevelButton(STATE_Disabled); }});
  out.push_back({d + "LevelButton_over", [] { return LevelButton(STATE_Over); }});
  out.push_back({d + "LevelButtonGlow", DrawLevelButtonGlow});
  out.push_back({d + "Lock", DrawLock});
  for (size_t i = 0; i < std::size(SandboxMaps); ++i)
    out.push_back({d + "MapIcon" + std::to_string(i + 1), [i] { return DrawMapIcon(SandboxMaps[i]); }});
}

}  // namespace MenuArt
