// The sale dialog: a small wooden panel over the building being sold.
//
//  - images/hud/DialogSellBackground: 320 x 216, drawn at (-1, -1) of the
//    dialog: the panel is the dialog's 310 x 206 with its top-left corner at
//    (1, 1) of the picture, its shadow to the right and below. The dialog's
//    place on the screen is its building's middle less (155, 95), so the
//    panel is centred on the building. Its layout, in the dialog's own
//    pixels, for the widgets the game lays over it:
//      caption (brown on paper)            centred, y 10 .. 34
//      market line (pale yellow on wood)   the dark band (16, 40, 278, 25)
//      your price (dark brown on paper)    y 68 .. 92
//      Min button, slider, Max button      (10, 100), (62, 92) 185 x 47, (250, 100)
//      OK and Cancel                       (24, 150) and (160, 150), 126 x 47
//  - images/hud/DialogSellButtonMin_*, DialogSellButtonMax_*: 50 x 30
//    (normal, pressed, over); the game writes "Min" and "Max" on them in
//    white, so they are wood, not brass. A small chevron at the far end
//    points the slider's way.
#include "hudart/HudKit.h"
#include "hudart/Pictures.h"

namespace HudArt {

namespace {

void SaleSign(cairo_t* cr, double x, double y) {
  // A little "for sale" board on a post, without words: a coin on it.
  Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + 9, y + 12, 3, 13); }, Palette::Wood, 0.8);
  Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, x, y, 21, 15, 2.5); }, Palette::Warning, 1.0, 0.25, 0.1);
  Shade(
      cr, [=](cairo_t* c) { Ellipse(c, x + 10.5, y + 7.5, 4.5, 4.5); }, Hex(0xF6CF52), 0.8, 0.3, 0.1);
}

Tools::Image DrawDialogSellBackground() {
  Picture picture(320, 216);
  cairo_t* cr = picture.Cr();
  const double x = 1, y = 1, w = 310, h = 206;
  ShapePath frame = [=](cairo_t* c) { RoundedRect(c, x, y, w, h, 14); };
  SoftShadow(picture, frame, 3, 4, 3, 0.45);
  Wood(picture, frame, 5, 10, 51);
  ShapePath paper = [=](cairo_t* c) { RoundedRect(c, x + 9, y + 9, w - 18, h - 18, 8); };
  Paper(cr, paper);
  // The market price's band: dark wood set into the paper.
  ShapePath band = [=](cairo_t* c) { RoundedRect(c, x + 16, y + 40, 278, 25, 6); };
  FillWith(cr, band, VerticalGradient(y + 40, y + 65, Palette::WoodDark.Darker(0.1), Palette::Wood.Darker(0.1)));
  Bevel(cr, band, 1.5, 0.0, 0.35);
  cairo_new_path(cr);
  band(cr);
  SetColour(cr, Palette::Brass, 0.7);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // A rule between the price and the slider, and one above the buttons.
  for (double ry : {y + 95.5, y + 145.5}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + 40, ry);
    cairo_line_to(cr, x + w - 40, ry);
    SetColour(cr, Palette::Brass, 0.45);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  SaleSign(cr, x + 18, y + 14);
  CoinStack(cr, x + 270, y + 32, 18, 3);
  return picture.ToImage();
}

Tools::Image DrawMinMaxButton(int direction, ButtonLook look) {
  Picture picture(50, 30);
  cairo_t* cr = picture.Cr();
  const double dy = LookShift(look);
  ShapePath face = [=](cairo_t* c) { RoundedRect(c, 1.5, 1.5 + dy, 47, 25, 7); };
  ButtonFace(picture, face, Hex(0x8A5230), look, 7);
  cairo_new_path(cr);
  RoundedRect(cr, 3.5, 3.5 + dy, 43, 21, 5);
  SetColour(cr, Palette::Brass, 0.75);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // A small chevron at the far end: all the way down or all the way up.
  const double cx = direction < 0 ? 5.5 : 44.5, d = direction < 0 ? -1 : 1;
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx - d * 2, 11 + dy);
        cairo_line_to(c, cx, 14 + dy);
        cairo_line_to(c, cx - d * 2, 17 + dy);
      },
      Palette::BrassLight, 1.1, 0.85);
  return picture.ToImage();
}

}  // namespace

void AddSaleDialogPictures(Recipes& out) {
  out.push_back({"images/hud/DialogSellBackground", DrawDialogSellBackground});
  const struct {
    const char* Suffix;
    ButtonLook Look;
  } looks[] = {{"_normal", LOOK_Normal}, {"_pressed", LOOK_Pressed}, {"_over", LOOK_Over}};
  for (const auto& look : looks) {
    const ButtonLook l = look.Look;
    out.push_back(
        {std::string("images/hud/DialogSellButtonMin") + look.Suffix, [l] { return DrawMinMaxButton(-1, l); }});
    out.push_back(
        {std::string("images/hud/DialogSellButtonMax") + look.Suffix, [l] { return DrawMinMaxButton(1, l); }});
  }
}

}  // namespace HudArt
