// The bottom left of the HUD: a tray of three pages of construction buttons
// (houses, buildings, scenery) with a folder tab for each page.
//
//  - images/hud/PageHouses, PageBuildings, PageScenery: 604 x 110, drawn at
//    the bottom panel's corner (0, 658). A wooden tray whose paper well holds
//    the buttons (84 x 64 from (6, 693) on the screen) and runs off the
//    bottom of the screen; its top rail is open under the page's own tab, so
//    the active tab and its page read as one sheet. The goals board meets
//    the tray's right end at x 604.
//  - images/hud/Page*Label_inactive, _active, _over: 153 x 27, the tabs at
//    (28, 656), (207, 656), (383, 656). No caption: the page's pictograms say
//    what it holds. The active tab is the well's paper and has no lower
//    edge; the others rest on the rail.
//  - images/hud/Lock: 30 x 36, laid centred over a locked button.
#include "hudart/HudKit.h"
#include "hudart/Pictures.h"

namespace HudArt {

namespace {

enum Page { PAGE_Houses, PAGE_Buildings, PAGE_Scenery };

constexpr double TabX[3] = {28, 207, 383};
constexpr double RailTop = 22, WellTop = 30;  // in the tray picture
constexpr double TabWidth = 153, TabHeight = 27;

const char* PageName(Page page) {
  switch (page) {
    case PAGE_Houses: return "PageHouses";
    case PAGE_Buildings: return "PageBuildings";
    default: return "PageScenery";
  }
}

// The tab's outline: a folder tab with slanted sides and rounded shoulders,
// open along its lower edge (TabPath closes it).
void TabOutline(cairo_t* cr, double x, double bottom) {
  const double top = 2, r = 6;
  cairo_move_to(cr, x + 1, bottom);
  cairo_curve_to(cr, x + 5, bottom, x + 6, bottom - 4, x + 7, bottom - 8);
  cairo_line_to(cr, x + 10, top + r);
  cairo_curve_to(cr, x + 11, top + 1, x + 13, top, x + 10 + r + 2, top);
  cairo_line_to(cr, x + TabWidth - 10 - r - 2, top);
  cairo_curve_to(cr, x + TabWidth - 13, top, x + TabWidth - 11, top + 1, x + TabWidth - 10, top + r);
  cairo_line_to(cr, x + TabWidth - 7, bottom - 8);
  cairo_curve_to(cr, x + TabWidth - 6, bottom - 4, x + TabWidth - 5, bottom, x + TabWidth - 1, bottom);
}

void TabPath(cairo_t* cr, double x, double bottom) {
  TabOutline(cr, x, bottom);
  cairo_close_path(cr);
}

Tools::Image DrawPage(Page page) {
  Picture picture(604, 110);
  cairo_t* cr = picture.Cr();
  ShapePath tray = [](cairo_t* c) { RoundedRect(c, -12, RailTop, 614, 120, 10); };
  SoftShadow(picture, tray, 0, -1, 3, 0.35);
  Wood(picture, tray, 0, 6, 11 + page);
  // The paper well the buttons sit in.
  ShapePath well = [](cairo_t* c) { RoundedRect(c, 4, WellTop, 594, 110, 7); };
  FillWith(cr, well, VerticalGradient(WellTop, 110, Palette::PaperLight, Palette::Paper));
  Bevel(cr, well, 2.0, 0.0, 0.2);
  cairo_new_path(cr);
  well(cr);
  SetColour(cr, Palette::WoodDark, 0.55);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // A brass line along the rail.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, RailTop + 3.5);
  cairo_line_to(cr, 596, RailTop + 3.5);
  SetColour(cr, Palette::Brass, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The rail opens under this page's tab: the tab's paper runs on into the well.
  const double tx = TabX[page];
  ShapePath notch = [=](cairo_t* c) {
    cairo_move_to(c, tx + 1, RailTop - 2);
    cairo_line_to(c, tx + TabWidth - 1, RailTop - 2);
    cairo_curve_to(c, tx + TabWidth - 6, RailTop + 2, tx + TabWidth - 7, WellTop, tx + TabWidth - 10, WellTop + 3);
    cairo_line_to(c, tx + 10, WellTop + 3);
    cairo_curve_to(c, tx + 7, WellTop, tx + 6, RailTop + 2, tx + 1, RailTop - 2);
    cairo_close_path(c);
  };
  Fill(cr, notch, Palette::PaperLight);
  Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, tx + TabWidth - 1, RailTop - 1);
        cairo_curve_to(c, tx + TabWidth - 6, RailTop + 2, tx + TabWidth - 7, WellTop, tx + TabWidth - 10, WellTop + 2);
        cairo_move_to(c, tx + 1, RailTop - 1);
        cairo_curve_to(c, tx + 6, RailTop + 2, tx + 7, WellTop, tx + 10, WellTop + 2);
      },
      Palette::WoodDark, 1.0, 0.55);
  // Studs at the tray's ends.
  Stud(cr, 596, RailTop + 4.5, 2.3);
  return picture.ToImage();
}

// What a page holds, told by three small pictures side by side.
void TabPictograms(cairo_t* cr, Page page, double x, double dy, bool faded) {
  const double cx = x + TabWidth / 2, base = 24 + dy;
  cairo_push_group(cr);
  switch (page) {
    case PAGE_Houses:
      HouseIcon(cr, cx - 34, base - 14, 14, Hex(0xC8553A), Hex(0xF3E7CF));
      HouseIcon(cr, cx - 10, base - 20, 20, Hex(0x3F7FC0), Hex(0xF3E7CF));
      HouseIcon(cr, cx + 16, base - 17, 17, Hex(0x8A5A2B), Hex(0xE9D3B0));
      break;
    case PAGE_Buildings:
      ShopIcon(cr, cx - 36, base - 17, 17);
      WheelIcon(cr, cx - 10, base - 21, 21);
      HouseIcon(cr, cx + 16, base - 17, 17, Hex(0x6E6A66), Hex(0xD8CCB8));
      break;
    case PAGE_Scenery:
      TreeIcon(cr, cx - 35, base - 18, 18, Hex(0x5FAE3E));
      FountainIcon(cr, cx - 10, base - 19, 20);
      TreeIcon(cr, cx + 16, base - 16, 16, Hex(0x4E9A36));
      break;
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, faded ? 0.7 : 1.0);
}

Tools::Image DrawTab(Page page, ButtonLook look) {
  Picture picture(153, 27);
  cairo_t* cr = picture.Cr();
  const bool active = look == LOOK_Pressed;  // the page shown
  if (active) {
    // Paper, as the well it opens into, and no lower edge.
    ShapePath tab = [](cairo_t* c) { TabPath(c, 0, 28); };
    FillWith(cr, tab, VerticalGradient(2, 27, Palette::PaperLight.Lighter(0.3), Palette::PaperLight));
    Bevel(cr, tab, 1.5, 0.6, 0.0);
    Stroke(
        cr, [](cairo_t* c) { TabOutline(c, 0, 28); }, Palette::WoodDark, 1.1, 0.8);
    TabPictograms(cr, page, 0, 0, false);
    return picture.ToImage();
  }
  // Resting on the rail: a shade darker, lower by a pixel.
  ShapePath tab = [](cairo_t* c) {
    cairo_translate(c, 0, 1);
    TabPath(c, 0, 25);
    cairo_translate(c, 0, -1);
  };
  Colour face = look == LOOK_Over ? Hex(0xF3E2B8) : Palette::PaperShade.Darker(0.04);
  SoftShadow(picture, tab, 0.5, 1, 1, 0.3);
  if (look == LOOK_Over) SoftShadow(picture, tab, 0, 0, 2, 0.6, Hex(0xFFF2B0));
  FillWith(cr, tab, VerticalGradient(3, 26, face.Lighter(0.3), face.Darker(0.06)));
  Bevel(cr, tab, 1.5, 0.5, 0.15);
  cairo_new_path(cr);
  tab(cr);
  SetColour(cr, OutlineOf(Palette::PaperShade), 0.95);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  TabPictograms(cr, page, 0, 0, look != LOOK_Over);
  return picture.ToImage();
}

Tools::Image DrawLock() {
  Picture picture(30, 36);
  cairo_t* cr = picture.Cr();
  ShapePath body = [](cairo_t* c) { RoundedRect(c, 3, 15, 22, 18, 4); };
  // The shackle: a steel hoop behind the body.
  ShapePath hoop = [](cairo_t* c) {
    cairo_arc(c, 14, 13, 7.5, Pi, 2 * Pi);
    cairo_line_to(c, 21.5, 17);
    cairo_line_to(c, 18, 17);
    cairo_line_to(c, 18, 13);
    cairo_arc_negative(c, 14, 13, 4, 0, Pi);
    cairo_line_to(c, 10, 17);
    cairo_line_to(c, 6.5, 17);
    cairo_close_path(c);
  };
  SoftShadow(
      picture,
      [&](cairo_t* c) {
        hoop(c);
        body(c);
      },
      1.5, 2, 2, 0.55);
  Shade(cr, hoop, Hex(0xB8BCC2), 1.0, 0.35, 0.15);
  Shade(cr, body, Hex(0xE0AE3C), 1.2, 0.35, 0.15);
  Bevel(cr, body, 1.2, 0.5, 0.2);
  // The keyhole.
  Fill(
      cr,
      [](cairo_t* c) {
        Ellipse(c, 14, 22.5, 2.4, 2.4);
        Polygon(c, {12.6, 23.5, 15.4, 23.5, 16.2, 29, 11.8, 29});
      },
      Hex(0x4A3212));
  return picture.ToImage();
}

}  // namespace

void AddPagePictures(Recipes& out) {
  for (Page page : {PAGE_Houses, PAGE_Buildings, PAGE_Scenery}) {
    const std::string name = std::string("images/hud/") + PageName(page);
    out.push_back({name, [page] { return DrawPage(page); }});
    out.push_back({name + "Label_inactive", [page] { return DrawTab(page, LOOK_Normal); }});
    out.push_back({name + "Label_active", [page] { return DrawTab(page, LOOK_Pressed); }});
    out.push_back({name + "Label_over", [page] { return DrawTab(page, LOOK_Over); }});
  }
  out.push_back({"images/hud/Lock", DrawLock});
}

}  // namespace HudArt
