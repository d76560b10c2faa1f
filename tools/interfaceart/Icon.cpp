// The game's icon: a little house on a cream badge in a wooden frame, the
// same shapes and light as the rest of the interface, readable at 32 px.

#include "interfaceart/Drawing.h"
#include "interfaceart/Pictures.h"

namespace InterfaceArt {

Tools::Image DrawIcon() {
  constexpr int Size = 128;
  Picture picture(Size, Size);
  cairo_t* cr = picture.Cr();
  auto badge = [](cairo_t* c) { RoundedRect(c, 8, 8, 112, 112, 24); };
  SoftShadow(picture, badge, 3, 4, 6, 0.45);
  FillWith(cr, badge, VerticalGradient(8, 120, Hex(0xC99A3C), Hex(0x8A5A2B)));
  auto paper = [](cairo_t* c) { RoundedRect(c, 16, 16, 96, 96, 17); };
  FillWith(cr, paper, VerticalGradient(16, 112, Hex(0xFBF4E2), Hex(0xEAD9B0)));
  Bevel(cr, badge, 3, 0.45, 0.35);

  // Meadow under the house.
  auto meadow = [](cairo_t* c) {
    cairo_move_to(c, 16, 92);
    cairo_curve_to(c, 44, 80, 84, 80, 112, 90);
    cairo_line_to(c, 112, 95);
    cairo_arc(c, 95, 95, 17, 0, Pi / 2);
    cairo_line_to(c, 33, 112);
    cairo_arc(c, 33, 95, 17, Pi / 2, Pi);
    cairo_close_path(c);
  };
  FillWith(cr, meadow, VerticalGradient(80, 112, Hex(0x7FCB57), Hex(0x4E9A36)));

  // Walls, door and window.
  auto walls = [](cairo_t* c) { RoundedRect(c, 38, 58, 52, 36, 3); };
  SoftShadow(picture, walls, 3, 3, 3, 0.35);
  FillWith(cr, walls, VerticalGradient(58, 94, Hex(0xFFF8E8), Hex(0xE6D3AE)));
  SetColour(cr, Hex(0xB89F74));
  cairo_set_line_width(cr, 1.5);
  RoundedRect(cr, 38, 58, 52, 36, 3);
  cairo_stroke(cr);
  auto door = [](cairo_t* c) { RoundedRect(c, 58, 72, 13, 22, 2); };
  FillWith(cr, door, VerticalGradient(72, 94, Hex(0x9C6334), Hex(0x6E4020)));
  auto window = [](cairo_t* c) { RoundedRect(c, 44, 66, 11, 11, 1.5); };
  FillWith(cr, window, VerticalGradient(66, 77, Hex(0xBFE6F5), Hex(0x6FB3D6)));
  auto window2 = [](cairo_t* c) { RoundedRect(c, 75, 66, 11, 11, 1.5); };
  FillWith(cr, window2, VerticalGradient(66, 77, Hex(0xBFE6F5), Hex(0x6FB3D6)));

  // Roof with a chimney, lit from the top left.
  auto chimney = [](cairo_t* c) { cairo_rectangle(c, 76, 32, 8, 16); };
  FillWith(cr, chimney, VerticalGradient(32, 48, Hex(0xB0583A), Hex(0x7E3A25)));
  auto roof = [](cairo_t* c) {
    cairo_move_to(c, 30, 62);
    cairo_line_to(c, 64, 30);
    cairo_line_to(c, 98, 62);
    cairo_close_path(c);
  };
  SoftShadow(picture, roof, 2, 3, 3, 0.3);
  FillWith(cr, roof, VerticalGradient(30, 62, Hex(0xE0674A), Hex(0xA93A28)));
  SetColour(cr, Hex(0x8A2E1F));
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  roof(cr);
  cairo_stroke(cr);
  return picture.ToImage();
}

}  // namespace InterfaceArt
