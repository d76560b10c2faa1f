// The upgrade buttons: for each of the fourteen upgrades a card that shows
// what it builds, drawn from the same pieces as the office scene, in a
// wooden frame with a price tag (UpgradeButton_base) or in a gilt frame
// with a check mark once bought (UpgradeButton_bought); and the canvas
// cover laid over a button whose upgrade is still locked.
#include <algorithm>
#include <memory>

#include "companyart/Badges.h"
#include "companyart/Layout.h"
#include "companyart/Pictures.h"
#include "companyart/Pieces.h"
#include "companyart/Ui.h"

namespace CompanyArt {

namespace Palette = InterfaceArt::Palette;

namespace {

// The picture window of a card.
constexpr double WinX = 8, WinY = 7, WinW = 143, WinH = 62;

struct UpgradeView {
  double X, Y, W, H;  // what the card shows, in screen pixels
  std::vector<void (*)(Picture&)> Pieces;
};

// What each upgrade's card shows: its piece of the scene, with the office
// behind the pieces that grow out of it.
const UpgradeView& ViewOf(int upgrade) {
  static const UpgradeView views[14] = {
      {346, 230, 122, 116, {DrawOffice1}},                 // Fund
      {620, 220, 126, 124, {DrawManagement1}},             // Management
      {644, 324, 110, 110, {DrawBank}},                    // MoneyStore
      {838, 116, 182, 102, {DrawAutoService0}},            // AutoService
      {14, 184, 180, 128, {DrawSocial0}},                  // Social
      {838, 226, 178, 78, {DrawAutoService1}},             // AutoService2
      {840, 436, 178, 100, {DrawRecycle}},                 // Recycle
      {340, 96, 126, 122, {DrawDevelopment}},              // Development2
      {638, 72, 104, 148, {DrawOffice2}},                  // MoneyStore2
      {484, 74, 128, 152, {DrawOffice0, DrawClockTower}},  // ClockTower
      {450, 248, 220, 128, {DrawOffice0, DrawOffice3}},    // Management2
      {14, 262, 308, 182, {DrawSocial1}},                  // Social2
      {836, 276, 186, 156, {DrawAutoService2}},            // AutoService3
      {168, 56, 180, 152, {DrawOffice4}},                  // Residence
  };
  return views[upgrade];
}

// The upgrade's picture, the size of the card's window.
Picture* DrawView(int upgrade) {
  const UpgradeView& view = ViewOf(upgrade);
  auto* picture = new Picture(int(WinW), int(WinH));
  cairo_t* cr = picture->Cr();
  // A sunny lawn behind it.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, WinW * 0.4, WinH);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.62, 0.84, 0.45);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.38, 0.66, 0.28);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // A little closer than a fit: the views' margins may run off the window.
  const double k = std::min(WinW / view.W, WinH / view.H) * 1.12;
  cairo_translate(cr, (WinW - view.W * k) / 2, (WinH - view.H * k) / 2);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -view.X, -view.Y);
  cairo_scale(cr, Zoom, Zoom);
  for (auto draw : view.Pieces) draw(*picture);
  return picture;
}

// One card in its normal state.
Tools::Image Card(int upgrade, bool bought) {
  Picture picture(UpgradeCellW, UpgradeCellH);
  cairo_t* cr = picture.Cr();
  ShapePath frame = [](cairo_t* c) { RoundedRect(c, 2.5, 2, 154, 84, 10); };
  ShapePath window = [](cairo_t* c) { RoundedRect(c, WinX, WinY, WinW, WinH, 6); };
  InterfaceArt::SoftShadow(picture, frame, 1, 3, 2, 0.45);
  if (bought)
    Ui::FillMetal(cr, frame, {Hex(0xFFF0A8), Hex(0xE0B048), Hex(0x9A6A22)}, 1.2);
  else
    InterfaceArt::FillWith(cr, frame, InterfaceArt::VerticalGradient(2, 86, Palette::WoodLight, Palette::WoodDark));
  InterfaceArt::Bevel(cr, frame, 2.0, 0.4, 0.3);
  // The picture, set into the frame.
  std::unique_ptr<Picture> view(DrawView(upgrade));
  cairo_save(cr);
  cairo_new_path(cr);
  window(cr);
  cairo_clip(cr);
  cairo_surface_t* surface = cairo_get_target(view->Cr());
  cairo_surface_flush(surface);
  cairo_set_source_surface(cr, surface, WinX, WinY);
  cairo_paint(cr);
  cairo_restore(cr);
  InterfaceArt::Bevel(cr, window, 2.0, 0.0, 0.35);
  cairo_new_path(cr);
  window(cr);
  SetColour(cr, bought ? Palette::WoodDark : Palette::Brass, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (bought) {
    // A green ribbon across the foot with the check mark on it.
    ShapePath ribbon = [](cairo_t* c) { RoundedRect(c, 14, 71, 131, 13, 6.5); };
    Ui::FillMetal(cr, ribbon, {Hex(0xB8E68A), Hex(0x5DAA3E), Hex(0x2F6E25)}, 1.0);
    for (double x : {30.0, 130.0}) {
      cairo_new_path(cr);
      Ui::StarPath(cr, x, 77.5, 4.5, 2);
      SetColour(cr, Hex(0xFFF3B0));
      cairo_fill(cr);
    }
    CheckMark(cr, 80, 77, 10.5);
  } else {
    PointsRosette(cr, 26, 77, 8.5);
    PriceTag(cr, PriceTagCentreX - 2, PriceTagCentreY, 64, 17);
  }
  return picture.ToImage();
}

Tools::Image Sheet(bool bought) {
  Tools::Image sheet(UpgradeCellW * UpgradeColumns, UpgradeCellH * 4 * 2);
  for (int u = 0; u < 14; ++u) {
    Tools::Image normal = Card(u, bought);
    const int x = (u % UpgradeColumns) * UpgradeCellW, y = (u / UpgradeColumns) * UpgradeCellH * 4;
    for (Ui::ButtonState state : {Ui::STATE_Normal, Ui::STATE_Pressed, Ui::STATE_Disabled, Ui::STATE_Hover})
      sheet.Blit(state == Ui::STATE_Normal ? normal : Ui::ForState(normal, state), x, y + int(state) * UpgradeCellH);
  }
  return sheet;
}

// 159 x 90: a canvas sheet tied over the card's picture: not yet to be had.
Tools::Image DrawCover() {
  Picture picture(UpgradeCellW, UpgradeCellH);
  cairo_t* cr = picture.Cr();
  ShapePath cloth = [](cairo_t* c) {
    cairo_move_to(c, WinX - 1, WinY + 4);
    cairo_curve_to(c, 40, WinY - 2, 110, WinY + 3, WinX + WinW + 1, WinY - 1);
    cairo_line_to(c, WinX + WinW + 2, WinY + WinH + 2);
    cairo_curve_to(c, 120, WinY + WinH - 3, 50, WinY + WinH + 4, WinX - 2, WinY + WinH);
    cairo_close_path(c);
  };
  InterfaceArt::SoftShadow(picture, cloth, 1, 2, 2, 0.4);
  InterfaceArt::FillWith(cr, cloth, InterfaceArt::VerticalGradient(WinY, WinY + WinH, Hex(0xE8DCC0), Hex(0xB8A680)));
  // Folds hanging from the tie in the middle.
  cairo_save(cr);
  cairo_new_path(cr);
  cloth(cr);
  cairo_clip(cr);
  for (int i = -5; i <= 5; ++i) {
    if (i == 0) continue;
    const double x = 80 + i * 13;
    cairo_new_path(cr);
    cairo_move_to(cr, 80 + i * 2.0, 34);
    cairo_curve_to(cr, 80 + i * 6.0, 44, x, 54, x + i * 1.5, 70);
    cairo_set_source_rgba(cr, 0.35, 0.25, 0.1, 0.22);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 80 + i * 2.0 + 1.5, 34);
    cairo_curve_to(cr, 80 + i * 6.0 + 1.5, 44, x + 1.5, 54, x + i * 1.5 + 1.5, 70);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  for (int i = -5; i <= 5; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 80 + i * 2.0, 32);
    cairo_curve_to(cr, 80 + i * 5.0, 24, 80 + i * 12.0, 14, 80 + i * 14.0, 6);
    cairo_set_source_rgba(cr, 0.35, 0.25, 0.1, 0.16);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The rope round the gathered middle, its knot.
  cairo_new_path(cr);
  cairo_move_to(cr, 72, 29);
  cairo_curve_to(cr, 76, 35, 84, 35, 88, 29);
  SetColour(cr, Hex(0x8A6A3A));
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  InterfaceArt::SetColour(cr, Hex(0xB8925A));
  cairo_new_path(cr);
  cairo_arc(cr, 80, 33, 3, 0, 2 * Pi);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, 80, 34);
    cairo_curve_to(cr, 80 + side * 4, 40, 80 + side * 2, 46, 80 + side * 6, 50);
    SetColour(cr, Hex(0x8A6A3A));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
  }
  return picture.ToImage();
}

}  // namespace

void AddUpgradeButtonPictures(Recipes& out) {
  const std::string folder = "images/interface/company/";
  out.push_back({folder + "UpgradeButton_base", [] { return Sheet(false); }});
  out.push_back({folder + "UpgradeButton_bought", [] { return Sheet(true); }});
  out.push_back({folder + "UpgradeButton_cover", DrawCover});
}

}  // namespace CompanyArt
