// The company screen's panels over the office scene: the plaques hanging
// from the top edge (rank, company value, the company's name), the shelf
// the upgrade buttons stand on with the points plaque, the board behind
// the map and play buttons, the rank bar's filling, and the small emblems
// in Misc and TooltipIcons (Layout.h gives every place and cell).
#include "companyart/Badges.h"
#include "companyart/BonusIcons.h"
#include "companyart/Layout.h"
#include "companyart/Pictures.h"

namespace CompanyArt {

using InterfaceArt::Hex;
using InterfaceArt::Pi;
using InterfaceArt::Picture;
using InterfaceArt::RoundedRect;
using InterfaceArt::SetColour;
using InterfaceArt::ShapePath;
namespace Palette = InterfaceArt::Palette;

namespace {

// A plaque hanging from the top edge of the screen: its top runs off the
// screen, so only its lower corners are rounded.
void HangingPlaque(Picture& picture, double x, double w, double h) {
  ShapePath frame = [=](cairo_t* c) { RoundedRect(c, x, -20, w, h + 20, 14); };
  ShapePath paper = [=](cairo_t* c) { RoundedRect(c, x + 7, -20, w - 14, h + 13, 9); };
  Ui::WoodFramedPaper(picture, frame, paper, 0.45);
}

// A groove cut into the paper for a bar to fill.
void Groove(cairo_t* cr, double x, double y, double w, double h) {
  ShapePath g = [=](cairo_t* c) { RoundedRect(c, x, y, w, h, h / 2); };
  InterfaceArt::FillWith(cr, g, InterfaceArt::VerticalGradient(y, y + h, Palette::WoodDark.Darker(0.3), Palette::Wood));
  InterfaceArt::Bevel(cr, g, 1.5, 0.0, 0.45);
  cairo_new_path(cr);
  RoundedRect(cr, x - 0.5, y - 0.5, w + 1, h + 1, h / 2 + 0.5);
  SetColour(cr, Palette::Brass, 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// A round well set into the paper, where a badge or a medal sits.
void Well(cairo_t* cr, double cx, double cy, double r) {
  ShapePath w = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, r, 0, 2 * Pi);
  };
  InterfaceArt::FillWith(cr, w,
                         InterfaceArt::VerticalGradient(cy - r, cy + r, Palette::PaperShade, Palette::PaperLight));
  InterfaceArt::Bevel(cr, w, 2.0, 0.0, 0.25);
  cairo_new_path(cr);
  w(cr);
  SetColour(cr, Palette::Brass, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A brass bolt head.
void Bolt(cairo_t* cr, double x, double y) {
  Ui::FillMetal(
      cr,
      [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, x, y, 2.6, 0, 2 * Pi);
      },
      Ui::Gold, 0.6);
}

// 1024 x 66: a beam along the top edge with the rank plaque (badge well,
// caption and name from x 60, the rank bar's groove) on the left and the
// company value's plaque (coins, caption and value from x 425) in the middle.
Tools::Image DrawTop() {
  Picture picture(1024, 66);
  cairo_t* cr = picture.Cr();
  ShapePath beam = [](cairo_t* c) { cairo_rectangle(c, -4, -4, 1032, 16); };
  InterfaceArt::SoftShadow(picture, beam, 0, 3, 3, 0.35);
  InterfaceArt::FillWith(cr, beam, InterfaceArt::VerticalGradient(-4, 12, Palette::WoodLight, Palette::WoodDark));
  InterfaceArt::Bevel(cr, beam, 1.5, 0.3, 0.3);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 9.5);
  cairo_line_to(cr, 1024, 9.5);
  SetColour(cr, Palette::Brass, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x = 330; x < 1024; x += 140) Bolt(cr, x, 5);
  HangingPlaque(picture, -14, 330, 62);
  Well(cr, 30, 30, 25);
  Groove(cr, 59, 42, 239, 16);
  HangingPlaque(picture, 334, 272, 58);
  Well(cr, 379, 29, 22);
  ValueCoins(cr, 379, 30, 17);
  return picture.ToImage();
}

// 254 x 60: the company's name board, hanging from the beam on two brass
// chains, the name written centred on (127, 27).
Tools::Image DrawTitle() {
  Picture picture(254, 60);
  cairo_t* cr = picture.Cr();
  for (double x : {30.0, 224.0}) {
    for (double y = 0; y < 10; y += 3.2) {
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, x, y + 1.6);
      cairo_scale(cr, 1.2, 1.8);
      cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
      cairo_restore(cr);
      SetColour(cr, Palette::Brass);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }
  }
  ShapePath frame = [](cairo_t* c) { RoundedRect(c, 6, 8, 242, 42, 12); };
  ShapePath paper = [](cairo_t* c) { RoundedRect(c, 12, 14, 230, 30, 8); };
  Ui::WoodFramedPaper(picture, frame, paper, 0.45);
  for (double x : {30.0, 224.0}) Bolt(cr, x, 11);
  // Small brass flourishes at the ends of the name line.
  for (int side = -1; side <= 1; side += 2) {
    const double x = 127 + side * 103;
    cairo_new_path(cr);
    Ui::StarPath(cr, x, 29, 4, 1.8);
    SetColour(cr, Palette::Brass, 0.8);
    cairo_fill(cr);
  }
  return picture.ToImage();
}

// 235 x 12: the rank bar's gold, drawn into the groove at (61, 44) and
// cropped to the progress.
Tools::Image DrawRankProgress() {
  Picture picture(235, 12);
  cairo_t* cr = picture.Cr();
  ShapePath bar = [](cairo_t* c) { RoundedRect(c, 0.5, 0.5, 234, 11, 5.5); };
  Ui::FillMetal(cr, bar, {Hex(0xFFF3B0), Hex(0xF2C23C), Hex(0xC8901C)}, 0.8);
  cairo_save(cr);
  cairo_new_path(cr);
  bar(cr);
  cairo_clip(cr);
  // Slanted bands of light, and a gloss along the top.
  for (double x = -12; x < 240; x += 14) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 12);
    cairo_line_to(cr, x + 6, 0);
    cairo_line_to(cr, x + 11, 0);
    cairo_line_to(cr, x + 5, 12);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  RoundedRect(cr, 3, 1.5, 229, 3.5, 1.8);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
  return picture.ToImage();
}

// 868 x 150 at (0, 618): the shelf under the upgrade buttons and, on its
// left, the plaque of the reward points with their rosette.
Tools::Image DrawBottom1() {
  Picture picture(868, 150);
  cairo_t* cr = picture.Cr();
  ShapePath shelf = [](cairo_t* c) { RoundedRect(c, -20, 50, 882, 120, 16); };
  ShapePath inset = [](cairo_t* c) { RoundedRect(c, -20, 58, 868, 120, 10); };
  InterfaceArt::SoftShadow(picture, shelf, 2, -2, 5, 0.45);
  InterfaceArt::FillWith(cr, shelf, InterfaceArt::VerticalGradient(50, 150, Palette::WoodLight, Palette::WoodDark));
  InterfaceArt::Bevel(cr, shelf, 2.0, 0.35, 0.3);
  InterfaceArt::FillWith(
      cr, inset, InterfaceArt::VerticalGradient(58, 150, Palette::Wood.Darker(0.15), Palette::WoodDark.Darker(0.2)));
  InterfaceArt::Bevel(cr, inset, 2.0, 0.0, 0.35);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 55.5);
  cairo_line_to(cr, 852, 55.5);
  SetColour(cr, Palette::Brass, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The grain of the wood behind the buttons.
  for (double y = 64; y < 150; y += 7) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= 850; x += 50) cairo_line_to(cr, x, y + ((int(x / 50) + int(y)) % 3 - 1) * 0.8);
    SetColour(cr, Palette::WoodDark, 0.25);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // The points plaque, standing on the shelf's rim.
  ShapePath frame = [](cairo_t* c) { RoundedRect(c, -14, 2, 160, 58, 14); };
  ShapePath paper = [](cairo_t* c) { RoundedRect(c, -14, 9, 153, 44, 9); };
  Ui::WoodFramedPaper(picture, frame, paper, 0.4);
  PointsRosette(cr, Place::PointsIconX + 18 - Place::Bottom1X, Place::PointsIconY + 16 - Place::Bottom1Y, 18);
  return picture.ToImage();
}

// 168 x 162 at (856, 606): a framed board behind the map button (870,
// 620) and the play button (871, 689).
Tools::Image DrawBottom2() {
  Picture picture(168, 162);
  cairo_t* cr = picture.Cr();
  ShapePath frame = [](cairo_t* c) { RoundedRect(c, 4, 4, 184, 180, 16); };
  ShapePath paper = [](cairo_t* c) { RoundedRect(c, 10, 10, 172, 168, 10); };
  Ui::WoodFramedPaper(picture, frame, paper, 0.45);
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 80.5);
  cairo_line_to(cr, 168, 80.5);
  SetColour(cr, Palette::Brass, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  return picture.ToImage();
}

// 560 x 56: 0..5 the rank badges, 6 the check mark, 7 the price tag, 8 the
// padlock, 9 the reward-point rosette.
Tools::Image DrawMisc() {
  Picture picture(MiscCell * MiscCells, MiscCell);
  cairo_t* cr = picture.Cr();
  const double c = MiscCell / 2.0;
  for (int rank = 0; rank < 6; ++rank) RankBadge(cr, rank * MiscCell + c, c - 1, 24, rank);
  CheckMark(cr, 6 * MiscCell + c, c, 18);
  PriceTag(cr, 7 * MiscCell + c, c, 50, 22);
  Padlock(cr, 8 * MiscCell + c, c + 2, 20);
  PointsRosette(cr, 9 * MiscCell + c, c - 4, 22);
  return picture.ToImage();
}

// 624 x 48: the upgrades' tool tips' icons, one for each kind of bonus.
Tools::Image DrawTooltipIcons() {
  Picture picture(TooltipIconCell * TooltipIconCells, TooltipIconCell);
  cairo_t* cr = picture.Cr();
  const double c = TooltipIconCell / 2.0;
  for (int icon = 0; icon < TooltipIconCells; ++icon) DrawBonusIcon(cr, icon, icon * TooltipIconCell + c, c, 20);
  return picture.ToImage();
}

}  // namespace

void AddPanelPictures(Recipes& out) {
  const std::string folder = "images/interface/company/";
  out.push_back({folder + "Title", DrawTitle});
  out.push_back({folder + "Top", DrawTop});
  out.push_back({folder + "Bottom1", DrawBottom1});
  out.push_back({folder + "Bottom2", DrawBottom2});
  out.push_back({folder + "RankProgress", DrawRankProgress});
  out.push_back({folder + "Misc", DrawMisc});
  out.push_back({folder + "TooltipIcons", DrawTooltipIcons});
}

}  // namespace CompanyArt
