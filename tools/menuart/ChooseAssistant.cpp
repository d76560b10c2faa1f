// The choose-assistant screen: the square in front of the company's office
// with a board over it, where three candidates stand in picture frames.
//
//   Background 1024 x 768: the scene and the board (62, 40, 900, 560): the
//     caption above the rule at y 100; the portrait buttons at (155, 108),
//     (405, 108), (655, 108); the biography in the well (112, 404, 800, 170).
//   Buttons 448 x 232: back (wood) and play (green) across, the four states
//     down in cells of 224 x 58: back at (84, 648), play at (716, 648).
//   PortraitButton 214 x 276: the frame 206 x 266 at (4, 2); the portrait's
//     window (16, 14, 182, 200) with a sky behind it, the portrait drawn over
//     the button, its foot on the window's bottom; the name plate (16, 222,
//     182, 36) for the caption. Pressed is the chosen candidate.
#include <cmath>

#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"
#include "menuart/Scenes.h"

namespace MenuArt {

namespace {

Tools::Image DrawChooseAssistantBackground() {
  Picture picture(1024, 768);
  cairo_t* cr = picture.Cr();
  GrassGround(picture, TownArt::LAND_Forest, 1301);
  // The square before the office, flower beds and trees round it.
  Plaza(picture, 120, 612, 784, 170);
  Street(picture, 0);
  Building(cr, "images/buildings/Office/03", 452, 646, 64);
  Building(cr, "images/buildings/Fountain/01", 352, 690, 16);
  Building(cr, "images/buildings/Fountain/01", 632, 690, 16);
  for (double x : {200.0, 824.0}) Prop(cr, "FlowerBed", x, 740);
  for (double x : {136.0, 310.0, 714.0, 888.0}) Prop(cr, "OakTree", x, 640);
  TownArt::Rng rng(1303);
  const char* kinds[] = {"OakTree", "BirchTree", "PineTree"};
  for (double y = 120; y < 700; y += rng.Range(50, 80)) {
    Prop(cr, kinds[rng.Below(3)], rng.Range(20, 52), y);
    Prop(cr, kinds[rng.Below(3)], rng.Range(975, 1005), y);
  }
  // The board.
  DrawPanel(picture, 62, 40, 900, 560, {20, 13, 0.5});
  CaptionRule(cr, 160, 864, 100);
  // A soft pool of light behind each frame, and the biography's well.
  for (double x : {155.0, 405.0, 655.0}) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x + 107, 240, 40, x + 107, 240, 170);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.85, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.85, 0.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 40, 104, 294, 290);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  Recess(cr, 112, 404, 800, 170, 12, Palette::PaperLight);
  return picture.ToImage();
}

// A play triangle and a back arrow on the buttons' left, in white.
void BackSymbol(cairo_t* cr, double x, double cy, ButtonState state) {
  TownArt::Fill(
      cr,
      [=](cairo_t* c) {
        TownArt::Polygon(c, {x + 14, cy, x + 24, cy - 8, x + 24, cy - 3.5, x + 34, cy - 3.5, x + 34, cy + 3.5, x + 24,
                             cy + 3.5, x + 24, cy + 8});
      },
      Hex(0xFFFFFF), state == STATE_Disabled ? 0.6 : 0.9);
}

void PlaySymbol(cairo_t* cr, double x, double cy, ButtonState state) {
  TownArt::Fill(
      cr, [=](cairo_t* c) { TownArt::Polygon(c, {x + 16, cy - 9, x + 32, cy, x + 16, cy + 9}); }, Hex(0xFFFFFF),
      state == STATE_Disabled ? 0.6 : 0.9);
}

Tools::Image DrawButtons() {
  Picture picture(448, 232);
  DrawStateColumn(picture, 0, 224, 58, Looks::Brown, BackSymbol);
  DrawStateColumn(picture, 224, 224, 58, Looks::Green, PlaySymbol);
  return picture.ToImage();
}

Tools::Image PortraitButton(ButtonState state) {
  Picture picture(214, 276);
  cairo_t* cr = picture.Cr();
  const double dy = state == STATE_Pressed ? 1 : 0;
  const double x = 4, y = 2 + dy, w = 206, h = 266;
  ShapePath frame = [=](cairo_t* c) { RoundedRect(c, x, y, w, h, 14); };
  Colour top = Palette::WoodLight, bottom = Palette::WoodDark, inlay = Palette::Brass;
  if (state == STATE_Over) {
    top = top.Lighter(0.25), bottom = bottom.Lighter(0.2), inlay = Hex(0xFFD86A);
  } else if (state == STATE_Pressed) {
    top = Palette::BrassLight, bottom = Palette::Brass.Darker(0.25), inlay = Hex(0xFFF3B8);
  }
  if (state == STATE_Pressed) Glow(picture, frame, Hex(0xFFD86A), 3, 0.9);
  InterfaceArt::SoftShadow(picture, frame, 0, state == STATE_Pressed ? 1.5 : 3, 2, 0.4);
  if (state == STATE_Over) Glow(picture, frame, Hex(0xFFF2B0), 2, 0.6);
  InterfaceArt::FillWith(cr, frame, InterfaceArt::VerticalGradient(y, y + h, top, bottom));
  cairo_save(cr);
  cairo_new_path(cr);
  frame(cr);
  cairo_clip(cr);
  WoodGrain(cr, x, y, w, h, 1305, 0.12);
  cairo_restore(cr);
  InterfaceArt::Bevel(cr, frame, 2.0, 0.45, 0.3);
  cairo_new_path(cr);
  RoundedRect(cr, x + 6, y + 6, w - 12, h - 12, 9);
  SetColour(cr, inlay);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // The window: a sky over a hint of green hills, where the portrait stands.
  const double wx = 16, wy = 14 + dy, ww = 182, wh = 200;
  ShapePath window = [=](cairo_t* c) { RoundedRect(c, wx, wy, ww, wh, 6); };
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, wy, 0, wy + wh);
  Colour a = Hex(0x9FD3F0), b = Hex(0xE4F4FB);
  if (state == STATE_Over) a = a.Lighter(0.15), b = b.Lighter(0.3);
  if (state == STATE_Pressed) a = Hex(0xF8D98A), b = Hex(0xFFF6D8);  // chosen: warm light
  cairo_pattern_add_color_stop_rgb(sky, 0, a.R, a.G, a.B);
  cairo_pattern_add_color_stop_rgb(sky, 1, b.R, b.G, b.B);
  InterfaceArt::FillWith(cr, window, sky);
  cairo_save(cr);
  cairo_new_path(cr);
  window(cr);
  cairo_clip(cr);
  TownArt::Fill(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, wx, wy + wh * 0.72);
        cairo_curve_to(c, wx + ww * 0.3, wy + wh * 0.62, wx + ww * 0.6, wy + wh * 0.78, wx + ww, wy + wh * 0.66);
        cairo_line_to(c, wx + ww, wy + wh);
        cairo_line_to(c, wx, wy + wh);
        cairo_close_path(c);
      },
      Palette::Leaf.Lighter(0.35), 0.8);
  cairo_restore(cr);
  InterfaceArt::Bevel(cr, window, 2.5, 0.0, 0.35);
  cairo_new_path(cr);
  RoundedRect(cr, wx - 0.5, wy - 0.5, ww + 1, wh + 1, 6.5);
  SetColour(cr, Palette::WoodDark.Darker(0.3), 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The name plate.
  ShapePath plate = [=](cairo_t* c) { RoundedRect(c, wx, 222 + dy, ww, 36, 8); };
  InterfaceArt::FillWith(cr, plate, InterfaceArt::VerticalGradient(222 + dy, 258 + dy, Palette::PaperLight, Palette::Paper));
  InterfaceArt::Bevel(cr, plate, 1.5, 0.0, 0.25);
  cairo_new_path(cr);
  RoundedRect(cr, wx + 0.5, 222.5 + dy, ww - 1, 35, 7.5);
  SetColour(cr, inlay.Darker(0.1), 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return picture.ToImage();
}

}  // namespace

void AddChooseAssistantPictures(Recipes& out) {
  out.push_back({"Images/Interface/ChooseAssistant/Background", DrawChooseAssistantBackground});
  out.push_back({"Images/Interface/ChooseAssistant/Buttons", DrawButtons});
  const std::string d = "images/Interface/ChooseAssistant/";
  out.push_back({d + "PortraitButton_normal", [] { return PortraitButton(STATE_Normal); }});
  out.push_back({d + "PortraitButton_pressed", [] { return PortraitButton(STATE_Pressed); }});
  out.push_back({d + "PortraitButton_over", [] { return PortraitButton(STATE_Over); }});
}

}  // namespace MenuArt
