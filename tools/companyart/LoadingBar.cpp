// The loading screen's bar, 274 x 72: the company's emblem in its first 79
// pixels, then a glass tube that fills with gold. The game draws the empty
// bar, then the full one cropped to round(progress x 195 + 79) pixels, so
// the emblem always shows lit and the gold runs from 79 to 274.
#include "companyart/Layout.h"
#include "companyart/Pictures.h"
#include "companyart/Ui.h"

namespace CompanyArt {

using InterfaceArt::Hex;
using InterfaceArt::Pi;
using InterfaceArt::Picture;
using InterfaceArt::RoundedRect;
using InterfaceArt::SetColour;
using InterfaceArt::ShapePath;
namespace Palette = InterfaceArt::Palette;

namespace {

constexpr double TubeX = 58, TubeY = 22, TubeW = 210, TubeH = 28;

Tools::Image LoadingBar(bool full) {
  Picture picture(LoadingBarW, LoadingBarH);
  cairo_t* cr = picture.Cr();
  ShapePath case_ = [](cairo_t* c) { RoundedRect(c, TubeX - 6, TubeY - 6, TubeW + 10, TubeH + 12, (TubeH + 12) / 2); };
  ShapePath tube = [](cairo_t* c) { RoundedRect(c, TubeX, TubeY, TubeW - 2, TubeH, TubeH / 2); };
  ShapePath disc = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 38, 36, 32, 0, 2 * Pi);
  };
  InterfaceArt::SoftShadow(picture, case_, 2, 3, 3, 0.4);
  InterfaceArt::SoftShadow(picture, disc, 2, 3, 3, 0.45);
  // The wooden case of the tube.
  InterfaceArt::FillWith(
      cr, case_, InterfaceArt::VerticalGradient(TubeY - 6, TubeY + TubeH + 6, Palette::WoodLight, Palette::WoodDark));
  InterfaceArt::Bevel(cr, case_, 1.5, 0.35, 0.3);
  // Inside the glass: dark when empty, gold when full.
  if (full) {
    Ui::FillMetal(cr, tube, {Hex(0xFFF3B0), Hex(0xF2C23C), Hex(0xB8801C)}, 0);
    cairo_save(cr);
    cairo_new_path(cr);
    tube(cr);
    cairo_clip(cr);
    for (double x = TubeX - 10; x < TubeX + TubeW; x += 16) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, TubeY + TubeH);
      cairo_line_to(cr, x + 9, TubeY);
      cairo_line_to(cr, x + 15, TubeY);
      cairo_line_to(cr, x + 6, TubeY + TubeH);
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
      cairo_fill(cr);
    }
    for (double x = TubeX + 20; x < TubeX + TubeW - 10; x += 37) Ui::Sparkle(cr, x, TubeY + TubeH * 0.35, 3.5, 0.8);
    cairo_restore(cr);
  } else {
    InterfaceArt::FillWith(cr, tube,
                           InterfaceArt::VerticalGradient(TubeY, TubeY + TubeH, Hex(0x3A2A1E), Hex(0x5E4630)));
  }
  InterfaceArt::Bevel(cr, tube, 2.0, 0.0, 0.35);
  // The glass's reflection along the top, its brass rim.
  cairo_new_path(cr);
  RoundedRect(cr, TubeX + 8, TubeY + 3, TubeW - 18, 6, 3);
  cairo_set_source_rgba(cr, 1, 1, 1, full ? 0.45 : 0.22);
  cairo_fill(cr);
  cairo_new_path(cr);
  tube(cr);
  SetColour(cr, Palette::Brass, 0.9);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The emblem: a brass disc with the company's house, lit when full.
  const Ui::Metal metal = full ? Ui::Gold : Ui::Metal{Hex(0xD8C8A8), Hex(0xA08A64), Hex(0x6A5A40)};
  Ui::FillMetal(cr, disc, metal, 1.4);
  Ui::FillMetal(
      cr,
      [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 38, 36, 25, 0, 2 * Pi);
      },
      {metal.Dark.Lighter(0.2), metal.Mid, metal.Light}, 0.8);
  cairo_new_path(cr);
  Ui::HousePath(cr, 38, 35, 28);
  SetColour(cr, metal.Dark.Darker(0.3));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 35, 37, 6, 10);
  SetColour(cr, metal.Light);
  cairo_fill(cr);
  if (full) {
    Ui::Sparkle(cr, 24, 20, 6, 0.95);
    Ui::Sparkle(cr, 55, 52, 3.5, 0.7);
  }
  return picture.ToImage();
}

}  // namespace

void AddLoadingBarPictures(Recipes& out) {
  out.push_back({"images/interface/mainmenu/LoadingBar_full", [] { return LoadingBar(true); }});
  out.push_back({"images/interface/mainmenu/LoadingBar_empty", [] { return LoadingBar(false); }});
}

}  // namespace CompanyArt
