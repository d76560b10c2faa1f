// The trophy dialog's background, the size of the screen and drawn at
// (0, 0): the dim around a cream panel in a wooden frame, the title's line
// at y 156 under a brass rule, a burst of light behind the trophy centred
// on (513, 376), room for the text and the Ok button (457, 582) below.
#include <cmath>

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

constexpr double PanelX = 287, PanelY = 104, PanelW = 450, PanelH = 556;
constexpr double GlowX = 513, GlowY = 376;

Tools::Image DrawBackground() {
  Picture picture(1024, 768);
  cairo_t* cr = picture.Cr();
  // A soft dimming that deepens towards the screen's edges, so the panel
  // stands in a pool of light over whatever is below.
  cairo_pattern_t* dim = cairo_pattern_create_radial(512, 384, 240, 512, 384, 700);
  cairo_pattern_add_color_stop_rgba(dim, 0, 0.08, 0.05, 0.02, 0.25);
  cairo_pattern_add_color_stop_rgba(dim, 1, 0.08, 0.05, 0.02, 0.55);
  cairo_set_source(cr, dim);
  cairo_paint(cr);
  cairo_pattern_destroy(dim);
  ShapePath frame = [](cairo_t* c) { RoundedRect(c, PanelX, PanelY, PanelW, PanelH, 22); };
  ShapePath paper = [](cairo_t* c) { RoundedRect(c, PanelX + 13, PanelY + 13, PanelW - 26, PanelH - 26, 12); };
  Ui::WoodFramedPaper(picture, frame, paper, 0.55);
  cairo_save(cr);
  cairo_new_path(cr);
  paper(cr);
  cairo_clip(cr);
  // The burst of light: warm rays and a round glow where the trophy stands.
  for (int i = 0; i < 24; ++i) {
    const double a0 = i * Pi / 12, a1 = a0 + Pi / 24;
    cairo_new_path(cr);
    cairo_move_to(cr, GlowX, GlowY);
    cairo_arc(cr, GlowX, GlowY, 260, a0, a1);
    cairo_close_path(cr);
    cairo_pattern_t* ray = cairo_pattern_create_radial(GlowX, GlowY, 40, GlowX, GlowY, 250);
    cairo_pattern_add_color_stop_rgba(ray, 0, 1, 0.86, 0.45, 0.35);
    cairo_pattern_add_color_stop_rgba(ray, 1, 1, 0.86, 0.45, 0);
    cairo_set_source(cr, ray);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
  }
  cairo_pattern_t* glow = cairo_pattern_create_radial(GlowX, GlowY - 10, 10, GlowX, GlowY, 170);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.98, 0.85, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 0.92, 0.65, 0.35);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
  InterfaceArt::Bevel(cr, paper, 2.0, 0.0, 0.22);
  // The title's rule, with a star at its middle; a rule over the text.
  for (double y : {182.5, 512.5}) {
    cairo_new_path(cr);
    cairo_move_to(cr, PanelX + 60, y);
    cairo_line_to(cr, PanelX + PanelW - 60, y);
    SetColour(cr, Palette::Brass, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double x : {PanelX + 54, PanelX + PanelW - 54}) {
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 2.2, 0, 2 * Pi);
      SetColour(cr, Palette::Brass, 0.8);
      cairo_fill(cr);
    }
  }
  Ui::FillMetal(
      cr, [](cairo_t* c) { Ui::StarPath(c, 512, 182.5, 8, 3.5); }, Ui::Gold, 0.8);
  // Brass corner pieces on the frame.
  for (double x : {PanelX + 14, PanelX + PanelW - 14})
    for (double y : {PanelY + 14, PanelY + PanelH - 14})
      Ui::FillMetal(
          cr,
          [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, x, y, 5, 0, 2 * Pi);
          },
          Ui::Gold, 0.8);
  return picture.ToImage();
}

}  // namespace

void AddTrophyDialogPicture(Recipes& out) {
  out.push_back({"Images/Interface/TrophyDialog/background", DrawBackground});
}

}  // namespace CompanyArt
