// The main menu: a board hung on the office wall with the company's badge
// at its top and the menu's buttons on it. The buttons come in five kinds,
// which the other screens share: big blue (play), big yellow (the sandbox,
// greyed while it is locked), blue, brown (back, exit) and the small paper
// button of the assistant's "change player".
#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"

namespace MenuArt {

namespace {

// A brass medallion with a little house between two trees: the company's
// badge, a symbol and no lettering.
void Badge(Picture& picture, double cx, double cy, double r) {
  cairo_t* cr = picture.Cr();
  ShapePath disc = [=](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * Pi); };
  InterfaceArt::SoftShadow(picture, disc, 2, 4, 3, 0.45);
  InterfaceArt::FillWith(
      cr, disc, InterfaceArt::VerticalGradient(cy - r, cy + r, Palette::BrassLight.Lighter(0.3), Palette::Brass.Darker(0.2)));
  InterfaceArt::Bevel(cr, disc, 2.0, 0.6, 0.3);
  ShapePath inner = [=](cairo_t* c) { cairo_arc(c, cx, cy, r * 0.78, 0, 2 * Pi); };
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.62, 0.82, 0.95);
  cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.86, 0.94, 0.98);
  cairo_pattern_add_color_stop_rgb(sky, 0.63, Palette::Leaf.R, Palette::Leaf.G, Palette::Leaf.B);
  cairo_pattern_add_color_stop_rgb(sky, 1, Palette::LeafDark.R, Palette::LeafDark.G, Palette::LeafDark.B);
  InterfaceArt::FillWith(cr, inner, sky);
  InterfaceArt::Bevel(cr, inner, 1.5, 0.0, 0.35);
  cairo_save(cr);
  cairo_new_path(cr);
  inner(cr);
  cairo_clip(cr);
  const double s = r / 30.0;
  // Two round trees behind the house.
  for (double side : {-1.0, 1.0}) {
    double tx = cx + side * 15 * s, ty = cy + 2 * s;
    TownArt::Shade(
        cr, [=](cairo_t* c) { cairo_rectangle(c, tx - 1.2 * s, ty, 2.4 * s, 8 * s); }, Hex(0x7A5232), 0.6);
    TownArt::Shade(
        cr, [=](cairo_t* c) { TownArt::Ellipse(c, tx, ty - 2 * s, 6 * s, 7 * s); }, Palette::LeafDark, 0.8, 0.25, 0.1);
  }
  // The house: a cream wall, a terracotta roof, a door and a window.
  const Colour wall = Hex(0xF1E4C8), roof = Hex(0xC8553D);
  TownArt::Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, cx - 9 * s, cy - 1 * s, 18 * s, 13 * s); }, wall, 0.9);
  TownArt::Shade(
      cr, [=](cairo_t* c) { TownArt::Polygon(c, {cx - 12 * s, cy, cx, cy - 11 * s, cx + 12 * s, cy}); }, roof, 0.9, 0.2);
  TownArt::Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, cx - 2.5 * s, cy + 4 * s, 5 * s, 8 * s); }, Hex(0x3E7A4A), 0.6);
  TownArt::Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, cx + 3.5 * s, cy + 2 * s, 4 * s, 4 * s); }, Hex(0x9FD3F0), 0.6);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 0.75, 0, 2 * Pi);
  SetColour(cr, Palette::WoodDark, 0.85);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// 352 x 512: the board 340 x 500 at (6, 6), drawn at (648, 128). The badge
// sits at the top; the buttons (big ones from y 94 of the board, small ones
// below) stand on the paper.
Tools::Image DrawMenuPanel() {
  Picture picture(352, 512);
  cairo_t* cr = picture.Cr();
  const double x = 6, y = 6, w = 340, h = 500;
  DrawPanel(picture, x, y, w, h, {20, 13, 0.5});
  for (auto [sx, sy] : {std::pair{x + 7, y + 7}, {x + w - 7, y + 7}, {x + 7, y + h - 7}, {x + w - 7, y + h - 7}})
    Screw(cr, sx, sy, 3.0);
  Badge(picture, x + w / 2, y + 48, 31);
  CaptionRule(cr, x + 44, x + w / 2 - 40, y + 48);
  CaptionRule(cr, x + w / 2 + 40, x + w - 44, y + 48);
  // A faint rule between the play buttons and the others.
  CaptionRule(cr, x + 60, x + w - 60, y + 260);
  return picture.ToImage();
}

// The small paper button: its face is the caption rectangle (0, 1, 161, 24)
// less a pixel at each side.
Tools::Image SmallButton(ButtonState state) {
  Picture picture(161, 30);
  DrawButtonFace(picture, 1, 1, 159, 24, Looks::Cream, state);
  return picture.ToImage();
}

void AddStates(Recipes& out, const std::string& stem, int w, int h, const ButtonLook& look, bool grey) {
  out.push_back({stem + "_normal", [=] { return ButtonPicture(w, h, look, STATE_Normal); }});
  out.push_back({stem + "_pressed", [=] { return ButtonPicture(w, h, look, STATE_Pressed); }});
  if (grey) out.push_back({stem + "_grey", [=] { return ButtonPicture(w, h, look, STATE_Disabled); }});
  out.push_back({stem + "_over", [=] { return ButtonPicture(w, h, look, STATE_Over); }});
}

}  // namespace

void AddMainMenuPictures(Recipes& out) {
  const std::string d = "Images/Interface/MainMenu/";
  out.push_back({d + "Panel", DrawMenuPanel});
  AddStates(out, d + "BtnBigBlue", 284, 76, Looks::Blue, false);
  AddStates(out, d + "BtnBigYellow", 284, 76, Looks::Yellow, true);
  AddStates(out, d + "BtnBlue", 236, 58, Looks::Blue, false);
  AddStates(out, d + "BtnBrown", 236, 58, Looks::Brown, false);
  out.push_back({d + "BtnSmall_normal", [] { return SmallButton(STATE_Normal); }});
  out.push_back({d + "BtnSmall_pressed", [] { return SmallButton(STATE_Pressed); }});
  out.push_back({d + "BtnSmall_over", [] { return SmallButton(STATE_Over); }});
}

}  // namespace MenuArt
