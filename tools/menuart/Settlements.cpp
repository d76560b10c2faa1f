// The towns on the career map: a handful of little houses in the look of
// their landscape around a small square where the flag stands, with garden
// trees; and the harbour's waterfront. Houses are drawn with the town's own
// architecture at half scale, so their outlines stay fine.
#include <cmath>

#include "menuart/MenuKit.h"
#include "menuart/RegionMap.h"
#include "townart/Architecture.h"
#include "townart/Flora.h"

namespace MenuArt {

namespace {

struct HouseStyle {
  Colour Walls[3];
  Colour Roofs[3];
};

const HouseStyle& StyleOf(TownArt::Landscape land) {
  static const HouseStyle forest = {{Hex(0xF1E4C8), Hex(0xF4F1EA), Hex(0xB5543A)},
                                    {Hex(0xC8553D), Hex(0x59606E), Hex(0xB0482F)}};
  static const HouseStyle fall = {{Hex(0xE9D7B0), Hex(0xB5543A), Hex(0xC9A77A)},
                                  {Hex(0x6A4A3A), Hex(0x59606E), Hex(0x9A4A2E)}};
  static const HouseStyle snow = {{Hex(0xA8794A), Hex(0xE9E2D0), Hex(0x9A5A3A)},
                                  {Hex(0x59606E), Hex(0x7A3A2E), Hex(0x4A5A6A)}};
  static const HouseStyle tropic = {{Hex(0xFAF6EE), Hex(0xF6E3B8), Hex(0xE9F2F0)},
                                    {Hex(0xE07A3A), Hex(0x2F9E9A), Hex(0xD9B04A)}};
  switch (land) {
    case TownArt::LAND_Fall: return fall;
    case TownArt::LAND_Snow: return snow;
    case TownArt::LAND_Tropic: return tropic;
    default: return forest;
  }
}

// Places of the houses around the flag, in map pixels from its foot: the
// square in the middle stays free, the biggest house (the town hall) at
// the back.
struct Plot {
  double X, Y, W, D;
  int Kind;  // 0 hipped, 1 gable across, 2 gable to the front
};
const Plot Plots[] = {
    {-16, -46, 20, 13, 1}, {12, -42, 15, 11, 0}, {-42, -32, 15, 11, 2}, {34, -28, 15, 10, 2},
    {-48, -8, 14, 10, 0},  {26, -6, 15, 11, 1},  {-38, 14, 15, 10, 1},  {10, 16, 14, 10, 2},
};

}  // namespace

void DrawSettlement(Picture& picture, const Settlement& town) {
  cairo_t* cr = picture.Cr();
  const HouseStyle& style = StyleOf(town.Land);
  const auto& pal = TownArt::PaletteOf(town.Land);
  // The square: a paved patch where the flag stands.
  TownArt::Shade(
      cr, [&](cairo_t* c) { TownArt::Ellipse(c, town.X + 1, town.Y - 6, 14, 9); }, Hex(0xD9CBB0), 0.8, 0.1, 0.05);
  cairo_save(cr);
  cairo_scale(cr, 0.5, 0.5);
  TownArt::SetSnowyRoofs(town.Land == TownArt::LAND_Snow);
  int i = 0;
  for (const Plot& p : Plots) {
    const double x = (town.X + p.X) * 2, y = (town.Y + p.Y) * 2, w = p.W * 2, d = p.D * 2;
    const double h = i == 0 ? 18 : 13;
    TownArt::BlockShadow(picture, x, y, w, d, h + 8, 0.35);
    const Colour& wall = style.Walls[i % 3];
    const Colour& roof = style.Roofs[(i * 2 + 1) % 3];
    switch (p.Kind) {
      case 0: TownArt::HipHouse(cr, x, y, w, d, h, 11, wall, roof); break;
      case 1: TownArt::GableHouseX(cr, x, y, w, d, h, 11, wall, roof); break;
      default: TownArt::GableHouseY(cr, x, y, w, d, h, 11, wall, roof); break;
    }
    // A door and a window on the front wall.
    const double wallTop = y + d - h;
    TownArt::Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x + w / 2 - 2, wallTop + 3, 4, h - 3); }, Hex(0x5A3A22));
    TownArt::Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x + 3, wallTop + 3, 5, 4); }, Hex(0x9FD3F0));
    if (w > 26)
      TownArt::Fill(
          cr, [=](cairo_t* c) { cairo_rectangle(c, x + w - 8, wallTop + 3, 5, 4); }, Hex(0x9FD3F0));
    ++i;
  }
  TownArt::SetSnowyRoofs(false);
  // Garden trees between the houses.
  std::vector<TownArt::TreeSpec> trees;
  const double spots[][2] = {{-56, -22}, {50, -12}, {-18, 34}, {36, 30}, {-2, -54}, {52, -40}};
  uint64_t seed = 61;
  for (auto [dx, dy] : spots) {
    TownArt::TreeSpec t;
    t.Kind = town.Land == TownArt::LAND_Tropic ? TownArt::TREE_Palm
             : town.Land == TownArt::LAND_Snow ? TownArt::TREE_Pine
                                               : (seed % 2 ? TownArt::TREE_Round : TownArt::TREE_Bush);
    t.X = (town.X + dx) * 2;
    t.Y = (town.Y + dy) * 2;
    t.Size = t.Kind == TownArt::TREE_Bush ? 16 : 24;
    t.Seed = ++seed;
    trees.push_back(t);
  }
  TownArt::DrawTrees(picture, trees, pal, 0.3);
  cairo_restore(cr);
}

void DrawHarbourFront(Picture& picture) {
  cairo_t* cr = picture.Cr();
  // The quay: a stone edge along the shore below the town.
  ShapePath quay = [](cairo_t* c) { RoundedRect(c, 392, 560, 60, 7, 2); };
  TownArt::GroundShadow(picture, quay, 1, 2, 2, 0.35);
  TownArt::Shade(cr, quay, Hex(0xBDB6AA), 0.8, 0.15, 0.1);
  // A wooden pier out into the sea, with posts.
  ShapePath pier = [](cairo_t* c) { cairo_rectangle(c, 424, 565, 6, 34); };
  TownArt::GroundShadow(picture, pier, 2, 2, 2, 0.35);
  TownArt::Shade(cr, pier, Hex(0xB58550), 0.8, 0.2, 0.1);
  for (double y = 569; y < 598; y += 5)
    TownArt::Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, 424.5, y);
          cairo_line_to(c, 429.5, y);
        },
        Hex(0x7A5232), 0.6, 0.7);
  // Boats at the pier and out at sea: hulls with a stripe, a sail or two.
  struct Boat {
    double X, Y, Angle;
    Colour Hull;
    bool Sail;
  };
  const Boat boats[] = {{438, 582, 0.2, Hex(0xF4F1EA), false}, {414, 590, -0.3, Hex(0xD9482B), false},
                        {560, 612, 0.5, Hex(0xF4F1EA), true},  {700, 580, -0.2, Hex(0x3F86C9), true},
                        {880, 520, 0.4, Hex(0xF4F1EA), true}};
  for (const Boat& b : boats) {
    cairo_save(cr);
    cairo_translate(cr, b.X, b.Y);
    cairo_rotate(cr, b.Angle);
    ShapePath hull = [](cairo_t* c) {
      cairo_move_to(c, -3, -6);
      cairo_curve_to(c, 0, -9, 0, -9, 3, -6);
      cairo_line_to(c, 3, 5);
      cairo_curve_to(c, 1, 6.5, -1, 6.5, -3, 5);
      cairo_close_path(c);
    };
    TownArt::GroundShadow(picture, hull, 1.5, 1.5, 1, 0.3);
    // A wake behind it.
    TownArt::Stroke(
        cr,
        [](cairo_t* c) {
          cairo_move_to(c, -2, 8);
          cairo_line_to(c, -4, 16);
          cairo_move_to(c, 2, 8);
          cairo_line_to(c, 4, 16);
        },
        Hex(0xE6FAFF), 0.8, 0.6);
    TownArt::Shade(cr, hull, b.Hull, 0.8, 0.2, 0.1);
    if (b.Sail) {
      TownArt::Shade(
          cr, [](cairo_t* c) { TownArt::Polygon(c, {0, -9, 6, 2, 0, 2}); }, Hex(0xFFFCF2), 0.6, 0.05, 0.12);
    } else {
      TownArt::Fill(
          cr, [](cairo_t* c) { cairo_rectangle(c, -1.8, -2, 3.6, 4); }, Hex(0x8A5A2B));
    }
    cairo_restore(cr);
  }
  // The lighthouse on the point beyond the river mouth.
  const double lx = 520, ly = 552;
  TownArt::BlobShadow(picture, lx + 6, ly + 1, 9, 3.5, 0.35);
  ShapePath tower = [=](cairo_t* c) { TownArt::Polygon(c, {lx - 4, ly, lx - 2.6, ly - 20, lx + 2.6, ly - 20, lx + 4, ly}); };
  TownArt::Shade(cr, tower, Hex(0xF4F1EA), 0.8, 0.1, 0.15);
  for (double band : {ly - 6, ly - 14}) {
    cairo_save(cr);
    cairo_new_path(cr);
    tower(cr);
    cairo_clip(cr);
    TownArt::Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, lx - 5, band - 2.5, 10, 4); }, Hex(0xD9482B));
    cairo_restore(cr);
  }
  TownArt::Shade(
      cr, [=](cairo_t* c) { cairo_rectangle(c, lx - 3, ly - 25, 6, 5); }, Hex(0xFFE27A), 0.7, 0.2);
  TownArt::Shade(
      cr, [=](cairo_t* c) { TownArt::Polygon(c, {lx - 4, ly - 25, lx, ly - 29, lx + 4, ly - 25}); }, Hex(0xD9482B), 0.7);
}

}  // namespace MenuArt
