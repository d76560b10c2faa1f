// The construction buttons: one sheet per page and look, the page's
// buttons side by side in 84 x 64 cells (the HUD cuts button i at x = i x 84),
// in the order of the HUD's table:
//   houses:    Bungalow, BrickHouse, Duplex, TwoStorey, Mansion, Apartments, Chateau (588 x 64)
//   buildings: Shop, Workshop, Dealership, AmusementPark, Cinema                     (420 x 64)
//   scenery:   Tree, Fountain, Park, Statue, ChineseGarden                           (420 x 64)
// Each button is a wooden card with a window onto the kind's first picture,
// as the town draws it, standing on a meadow; a dark band over the window's
// lower part (from y 35) is where the game writes the kind's name and price
// in white (grey when disabled). The lock
// of a locked kind is the game's, laid over the disabled look.
#include <vector>

#include "hudart/HudKit.h"
#include "hudart/Pictures.h"

namespace HudArt {

namespace {

constexpr int CellWidth = 84, CellHeight = 64;
// The picture window fills the card inside its rim; the band for the
// lettering lies over the window's lower part, where the building's front
// garden is, so the building itself can be drawn as large as the card allows.
constexpr double WindowX = 5, WindowY = 4, WindowW = 74, WindowH = 55, BandTop = 35;

struct Card {
  const char* Kind;  // the town's folder name
  // How tall the whole picture is drawn: 50 puts a building's front wall
  // about on the band; a low thing whose middle is what matters (the
  // fountain's basin) is drawn whole above the band.
  double Size = 50;
};

struct PageSheet {
  const char* Name;
  std::vector<Card> Cards;
};

const std::vector<PageSheet>& Sheets() {
  static const std::vector<PageSheet> sheets = {
      {"PageHouses",
       {{"Bungalow"}, {"BrickHouse"}, {"Duplex"}, {"TwoStorey"}, {"Mansion"}, {"Apartments"}, {"Chateau"}}},
      {"PageBuildings", {{"Shop"}, {"Workshop"}, {"Dealership"}, {"AmusementPark"}, {"Cinema"}}},
      {"PageScenery", {{"Tree"}, {"Fountain", 33}, {"Park"}, {"Statue"}, {"ChineseGarden"}}},
  };
  return sheets;
}

void DrawCard(Picture& picture, double x, const Card& kind, ButtonLook look) {
  cairo_t* cr = picture.Cr();
  const double dy = LookShift(look);
  ShapePath card = [=](cairo_t* c) { RoundedRect(c, x + 2.5, 1.5 + dy, 79, 60, 7); };
  ButtonFace(picture, card, Palette::Wood, look, 7);
  const double wx = x + WindowX, wy = WindowY + dy;
  ShapePath window = [=](cairo_t* c) { RoundedRect(c, wx, wy, WindowW, WindowH, 4.5); };
  // A meadow for the building's plot to stand in.
  const Colour grass = InLook(Hex(0x8FD466), look), grassDeep = InLook(Hex(0x6FBF4A), look);
  cairo_pattern_t* meadow = cairo_pattern_create_linear(wx, wy, wx + WindowW * 0.5, wy + WindowH);
  cairo_pattern_add_color_stop_rgb(meadow, 0, grass.R, grass.G, grass.B);
  cairo_pattern_add_color_stop_rgb(meadow, 1, grassDeep.R, grassDeep.G, grassDeep.B);
  FillWith(cr, window, meadow);
  cairo_save(cr);
  cairo_new_path(cr);
  window(cr);
  cairo_clip(cr);
  // Sized so that the front wall ends about where the band begins: the
  // band hides only the front garden.
  DrawBuilding(cr, kind.Kind, 0, wx + 1, wy + 1, WindowW - 2, kind.Size);
  // The band for the name and price: dark wood, so white lettering stands out.
  const double by = BandTop + dy;
  const Colour band = InLook(Palette::WoodDark, look);
  cairo_new_path(cr);
  cairo_rectangle(cr, wx, by, WindowW, WindowH);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, by, 0, wy + WindowH);
  cairo_pattern_add_color_stop_rgba(p, 0, band.R, band.G, band.B, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, band.R * 0.75, band.G * 0.75, band.B * 0.75, 0.96);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
  cairo_move_to(cr, wx, by + 0.5);
  cairo_line_to(cr, wx + WindowW, by + 0.5);
  SetColour(cr, Palette::Brass, 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  if (look == LOOK_Pressed) {
    // Held down: the picture sits in a little shade.
    cairo_rectangle(cr, wx, wy, WindowW, BandTop - WindowY);
    SetColour(cr, Hex(0x3B2A1A), 0.14);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  Bevel(cr, window, 1.5, 0.0, 0.3);
  cairo_new_path(cr);
  window(cr);
  SetColour(cr, InLook(Palette::WoodDark, look), 0.85);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  if (look == LOOK_Disabled) {
    Desaturate(picture, int(x), 0, CellWidth, CellHeight, 0.85, 0.25);
    // The band stays dark enough for the game's grey lettering.
    cairo_save(cr);
    cairo_new_path(cr);
    window(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, wx, BandTop + 1, WindowW, WindowH);
    SetColour(cr, Hex(0x201810), 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

Tools::Image DrawSheet(const PageSheet& sheet, ButtonLook look) {
  Picture picture(CellWidth * int(sheet.Cards.size()), CellHeight);
  for (size_t i = 0; i < sheet.Cards.size(); ++i) {
    cairo_t* cr = picture.Cr();
    cairo_save(cr);
    cairo_rectangle(cr, double(i) * CellWidth, 0, CellWidth, CellHeight);
    cairo_clip(cr);
    DrawCard(picture, double(i) * CellWidth, sheet.Cards[i], look);
    cairo_restore(cr);
  }
  return picture.ToImage();
}

}  // namespace

void AddPageButtonPictures(Recipes& out) {
  const struct {
    const char* Suffix;
    ButtonLook Look;
  } looks[] = {
      {"_normal", LOOK_Normal}, {"_pressed", LOOK_Pressed}, {"_disabled", LOOK_Disabled}, {"_over", LOOK_Over}};
  for (const PageSheet& sheet : Sheets()) {
    for (const auto& look : looks) {
      const PageSheet* s = &sheet;
      const ButtonLook l = look.Look;
      out.push_back(
          {std::string("images/hud/") + sheet.Name + "Buttons" + look.Suffix, [s, l] { return DrawSheet(*s, l); }});
    }
  }
}

}  // namespace HudArt
