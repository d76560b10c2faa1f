/*
 * Renders preview PNGs from the pictures in a data folder: the company screen in several states,
 * the trophy dialog, a shelf of all trophies and the loading screen. It also prints a report of
 * each scene piece's drawn extents. WriteMockups drives everything: it makes the output folder,
 * runs the extent check and then calls each screen function with sample Profiles. Each screen
 * paints a 1024 x 768 Canvas, composes pictures loaded through Surface along with captions in a
 * system font, and saves the result. DrawOffice uses Shows to pick scene pieces from a Profile's
 * bitmasks and draws them in the layered order.
 */
#include "companyart/Mockups.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "common/Image.h"
#include "companyart/Layout.h"

namespace CompanyArt {

namespace {

// A picture of the data folder as a Cairo surface (premultiplied).
class Surface {
public:
  // A missing file only prints a message and leaves the 1 x 1 image, so the mockup still renders
  // with a gap.
  explicit Surface(const std::string& path) {
    Tools::Image image(1, 1);
    if (std::filesystem::exists(path))
      image = Tools::ReadPng(path);
    else
      std::printf("missing %s\n", path.c_str());
    W = image.GetWidth();
    H = image.GetHeight();
    // Cairo may pad rows, so each row is reached through the stride and never through W * 4.
    S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    unsigned char* data = cairo_image_surface_get_data(S);
    const int stride = cairo_image_surface_get_stride(S);
    for (int y = 0; y < H; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < W; ++x) {
        const Tools::Rgba& p = image.At(x, y);
        // Cairo's ARGB32 stores colour premultiplied by alpha, rounded to nearest. For example, R
        // 255 at A 128 becomes (255 * 128 + 127) / 255 = 128.
        auto pre = [&](uint8_t c) { return uint32_t((c * p.A + 127) / 255); };
        row[x] = uint32_t(p.A) << 24 | pre(p.R) << 16 | pre(p.G) << 8 | pre(p.B);
      }
    }
    // The pixels were written behind Cairo's back; marking the surface dirty makes Cairo drop
    // anything it cached.
    cairo_surface_mark_dirty(S);
  }
  // The surface is owned by this object and destroyed with it.
  ~Surface() { cairo_surface_destroy(S); }
  // Copying is forbidden because two copies would destroy the same surface.
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Draws the source rectangle (sx, sy, w, h) of the picture at (x, y).
  void Draw(cairo_t* cr, double x, double y, double sx = 0, double sy = 0, double w = -1, double h = -1,
            double alpha = 1) const {
    // A negative size means everything from the source origin to the picture's right or bottom
    // edge.
    if (w < 0) w = W - sx;
    if (h < 0) h = H - sy;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Offsetting the source by (x - sx, y - sy) lands source pixel (sx, sy) on (x, y), and the
    // clip keeps only the w x h window. For example, the padlock cell starts at sx 448, so the
    // whole Misc sheet is placed 448 pixels left and only one 56-pixel cell shows.
    cairo_set_source_surface(cr, S, x - sx, y - sy);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
  // The bounding box of the visible pixels, or false when there are none.
  bool Extents(int& x0, int& y0, int& x1, int& y1) const {
    const unsigned char* data = cairo_image_surface_get_data(S);
    const int stride = cairo_image_surface_get_stride(S);
    // These are sentinels: x1 stays -1 when no pixel qualifies, and that result is what the return
    // value tests.
    x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int y = 0; y < H; ++y) {
      auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
      for (int x = 0; x < W; ++x)
        if ((row[x] >> 24) > 4) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return x1 >= 0;
  }
  int Width() const { return W; }
  int Height() const { return H; }

private:
  int W = 0, H = 0;
  cairo_surface_t* S = nullptr;
};

struct Canvas {
  // Members initialise in declaration order, so S exists before Cr is created on it.
  cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
  cairo_t* Cr = cairo_create(S);
  Canvas() {
    // The dark grey backdrop makes any uncovered or transparent area obvious in the mockup.
    cairo_set_source_rgb(Cr, 0.1, 0.1, 0.1);
    cairo_paint(Cr);
  }
  ~Canvas() {
    cairo_destroy(Cr);
    cairo_surface_destroy(S);
  }
  void Save(const std::string& path) {
    // Pending drawing must be flushed before the pixels are written out.
    cairo_surface_flush(S);
    if (cairo_surface_write_to_png(S, path.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + path);
  }
};

// Stand-in captions: where the game writes text with its own fonts.
enum Align { ALIGN_Left, ALIGN_Centre };
// Here y is the baseline. With ALIGN_Centre, x is the middle of the text's advance width;
// otherwise it is the left end.
void Text(cairo_t* cr, const std::string& text, double x, double y, double size, double r, double g, double b,
          Align align = ALIGN_Left, bool bold = true) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  double left = align == ALIGN_Centre ? x - e.x_advance / 2 : x;
  cairo_move_to(cr, left, y);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

// The outlined gold digits of the money fonts, roughly.
void MoneyText(cairo_t* cr, const std::string& text, double x, double y, double size) {
  // The stroke is laid first and preserved, then the fill covers its inner half. The result is a
  // 1.5-pixel dark rim outside gold letters.
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  cairo_set_source_rgb(cr, 0.23, 0.16, 0.1);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 0.97, 0.80, 0.28);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Bit u of Bought is upgrade id u. Gifts bit 0 is the fountain and bit 1 is the square. First at
// -1 lets CompanyScreen pick the page itself.
struct Profile {
  bool Named = false;
  unsigned Bought = 0;
  unsigned Gifts = 0;
  int RankIndex = 0;
  double RankProgress = 0;
  int Points = 0;
  const char* RankName = "";
  const char* Value = "";
  int First = -1;  // the first visible upgrade position, or as the game lays it out
};

// The fountain needs both its gift bit and upgrade 0. For example, Gifts 1 with Bought 0 hides it.
bool Shows(const ScenePiece& piece, const Profile& profile) {
  switch (piece.Rule) {
    case PIECE_Always: return true;
    case PIECE_Named: return profile.Named;
    case PIECE_Unnamed: return !profile.Named;
    case PIECE_NotBought: return !(profile.Bought & (1u << piece.Which));
    case PIECE_Upgrade: return profile.Bought & (1u << piece.Which);
    case PIECE_Gift: return (profile.Gifts & (1u << piece.Which)) && (piece.Which != 0 || (profile.Bought & 1u));
    case PIECE_NoGift: return !(profile.Gifts & (1u << piece.Which));
  }
  // This line is reached only for a Rule outside the enum's values.
  return false;
}

// Each piece reloads its PNG from disk; the Surface is a temporary freed at the end of the
// statement.
void DrawOffice(cairo_t* cr, const std::string& data, const Profile& profile) {
  // The base pieces from the table, then the upgrades in their drawing
  // order, then the gifts, as Layout.h describes.
  const std::string folder = data + "/images/interface/company/background/";
  auto draw = [&](const ScenePiece& piece) { Surface(folder + piece.Name + ".png").Draw(cr, piece.X, piece.Y); };
  for (const ScenePiece& piece : ScenePieces())
    if (piece.Rule != PIECE_Upgrade && piece.Rule != PIECE_Gift && Shows(piece, profile)) draw(piece);
  // The outer loop over upgrade ids sets the layering, so an upgrade piece's position in the table
  // does not affect its order.
  for (int upgrade : UpgradeDrawingOrder)
    for (const ScenePiece& piece : ScenePieces())
      if (piece.Rule == PIECE_Upgrade && piece.Which == upgrade && Shows(piece, profile)) draw(piece);
  for (const ScenePiece& piece : ScenePieces())
    if (piece.Rule == PIECE_Gift && Shows(piece, profile)) draw(piece);
}

// Later drawing covers earlier drawing. The order is office, top bar, the named company's title
// and rank, the bottom shelves, the upgrade buttons and arrows, then Map, Play and Main Menu.
void CompanyScreen(const std::string& data, const std::string& path, const Profile& profile) {
  Canvas canvas;
  cairo_t* cr = canvas.Cr;
  const std::string ui = data + "/images/interface/company/";
  DrawOffice(cr, data, profile);
  Surface(ui + "Top.png").Draw(cr, Place::TopX, Place::TopY);
  if (profile.Named) {
    Surface(ui + "Title.png").Draw(cr, Place::TitleX, Place::TitleY);
    Text(cr, "Sunrise Builders", 737, 33, 16, 0.23, 0.16, 0.1, ALIGN_Centre);
    // The badge is Misc cell RankIndex, 56 pixels per cell. Only indices 0 to 5 are badges.
    Surface(ui + "Misc.png")
        .Draw(cr, Place::RankBadgeX, Place::RankBadgeY, profile.RankIndex * MiscCell, 0, MiscCell, MiscCell);
    Text(cr, "Rank", 60, 15, 13, 0.42, 0.30, 0.11);
    Text(cr, profile.RankName, 60, 36, 16, 0.23, 0.16, 0.1);
    Surface bar(ui + "RankProgress.png");
    // The bar is cropped to the progress fraction of its 235 pixels. For example, 0.55 gives
    // round(129.25) = 129.
    bar.Draw(cr, Place::RankBarX, Place::RankBarY, 0, 0, std::round(profile.RankProgress * 235), bar.Height());
    Text(cr, "Company Value", 425, 15, 13, 0.42, 0.30, 0.11);
    MoneyText(cr, profile.Value, 425, 42, 20);
  }
  Surface(ui + "Bottom1.png").Draw(cr, Place::Bottom1X, Place::Bottom1Y);
  Surface(ui + "Bottom2.png").Draw(cr, Place::Bottom2X, Place::Bottom2Y);
  if (profile.Named) {
    MoneyText(cr, std::to_string(profile.Points), 55, 663, 20);
    // The upgrade buttons: bought first, then available, then locked, the
    // first five from the first not bought.
    static const int displayOrder[14] = {0, 1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    static const int prices[14] = {100, 150, 200, 150, 200, 300, 200, 300, 400, 250, 400, 400, 500, 800};
    // Each entry is a mask of upgrade bits that must all be bought before upgrade u unlocks. For
    // example, upgrade 13 needs 8 and 10, which is mask 0x500.
    static const int required[14] = {0, 0,      0, 0,      0,      1 << 3, 0,
                                     0, 1 << 2, 0, 1 << 1, 1 << 4, 1 << 5, (1 << 8) | (1 << 10)};
    std::vector<int> sorted;
    // Three passes group the buttons as bought, available and locked, each group in displayOrder.
    // With Bought bits 0, 1 and 3 the result is 0 1 3 | 4 2 5 6 7 9 10 | 8 11 12 13, because 8,
    // 11, 12 and 13 still lack 2, 4, 5 and 8.
    for (int pass = 0; pass < 3; ++pass)
      for (int u : displayOrder) {
        bool bought = profile.Bought & (1u << u);
        bool locked = !bought && (profile.Bought & required[u]) != unsigned(required[u]);
        if ((pass == 0 && bought) || (pass == 1 && !bought && !locked) || (pass == 2 && locked)) sorted.push_back(u);
      }
    int first = 0;
    while (first < 9 && (profile.Bought & (1u << sorted[first]))) ++first;
    // A set First overrides the choice. For example, 9 shows 10 8 11 12 13.
    if (profile.First >= 0) first = profile.First;
    Surface base(ui + "UpgradeButton_base.png"), boughtSheet(ui + "UpgradeButton_bought.png");
    Surface cover(ui + "UpgradeButton_cover.png"), misc(ui + "Misc.png");
    for (int p = first; p < first + 5; ++p) {
      const int u = sorted[p];
      const bool bought = profile.Bought & (1u << u);
      const bool locked = !bought && (profile.Bought & required[u]) != unsigned(required[u]);
      const bool poor = !bought && profile.Points < prices[u];
      // Sheet rows are 0 normal, 2 disabled and 3 hover. A bought button is never locked or poor,
      // so it gets 0, or 3 in the second slot.
      const int state = (locked || poor) ? 2 : (p == first + 1 ? 3 : 0);  // the second one hovered
      const double x = 42 + 155 * (p - first), y = 678;
      // Upgrade u sits in column u % 7 and block u / 7, with the state's row inside the 360-high
      // block. For example, u 8 gives sx 159 and sy 360 + state * 90.
      const double sx = (u % UpgradeColumns) * UpgradeCellW, sy = (u / UpgradeColumns) * 360 + state * UpgradeCellH;
      (bought ? boughtSheet : base).Draw(cr, x, y, sx, sy, UpgradeCellW, UpgradeCellH);
      if (locked) {
        cover.Draw(cr, x, y);
        // The 56-pixel padlock, Misc cell 8, is centred on point (80, 36) of the button.
        misc.Draw(cr, x + 80 - 28, y + 36 - 28, 8 * MiscCell, 0, MiscCell, MiscCell);
      }
      // Only a buyable button shows a price; it turns greyer when the points fall short.
      if (!bought && !locked)
        Text(cr, std::to_string(prices[u]), x + PriceTagCentreX, y + PriceTagCentreY + 5, 13, poor ? 0.45 : 0.23,
             poor ? 0.4 : 0.16, poor ? 0.35 : 0.1, ALIGN_Centre);
    }
    Surface arrows(ui + "Arrows.png");
    // The left arrow uses its disabled row on the first page and the right arrow on the page
    // starting at 9.
    arrows.Draw(cr, -3, 677, 0, (first == 0 ? 2 : 0) * ArrowCellH, ArrowCellW, ArrowCellH);
    arrows.Draw(cr, 816, 677, ArrowCellW, (first == 9 ? 2 : 0) * ArrowCellH, ArrowCellW, ArrowCellH);
  }
  Surface(ui + "ButtonMap.png").Draw(cr, 870, 620, 0, 0, MapW, MapH);
  Text(cr, "Career Map", 870 + MapW / 2.0, 620 + MapH / 2.0 + 5, 14, 1, 1, 1, ALIGN_Centre);
  Surface(ui + "ButtonPlay.png").Draw(cr, 871, 689, 0, 0, PlayW, PlayH);
  Text(cr, "Next Level", 871 + PlayW / 2.0, 689 + PlayH / 2.0 + 6, 16, 1, 1, 1, ALIGN_Centre);
  Surface(data + "/images/interface/DialogButtonSmall_normal.png").Draw(cr, 870 - 3, 10 - 2);
  Text(cr, "Main Menu", 870 + 60, 10 + 26, 13, 0.25, 0.25, 0.25, ALIGN_Centre);
  canvas.Save(path);
}

// Bought 0x3FFF sets all fourteen upgrade bits and Gifts 3 both gifts, so the full office sits
// behind the dialog.
void TrophyDialog(const std::string& data, const std::string& path) {
  Canvas canvas;
  cairo_t* cr = canvas.Cr;
  Profile everything;
  everything.Named = true;
  everything.Bought = 0x3FFF;
  everything.Gifts = 3;
  DrawOffice(cr, data, everything);
  Surface(data + "/Images/Interface/TrophyDialog/background.png").Draw(cr, 0, 0);
  Text(cr, "Millionaire", 512, 156, 22, 0x6A / 255.0, 0x4C / 255.0, 0x1B / 255.0, ALIGN_Centre);
  // The trophy's centre lands on (513, 376).
  Surface(data + "/images/interface/trophydialog/TrophyOneMillion.png")
      .Draw(cr, 513 - TrophyW / 2.0, 376 - TrophyH / 2.0);
  Text(cr, "One million in the bank! Time for a little celebration.", 512, 535, 14, 0.29, 0.2, 0.12, ALIGN_Centre,
       false);
  Surface(data + "/images/interface/DialogButtonSmall_normal.png").Draw(cr, 457 - 3, 582 - 2);
  Text(cr, "OK", 457 + 60, 582 + 26, 14, 0.25, 0.25, 0.25, ALIGN_Centre);
  canvas.Save(path);
}

// All eleven trophies side by side on their shared pedestal, as a shelf.
void TrophyShelf(const std::string& data, const std::string& path) {
  Canvas canvas;
  cairo_t* cr = canvas.Cr;
  // A cream fill replaces the canvas's dark backdrop.
  cairo_set_source_rgb(cr, 0.96, 0.92, 0.82);
  cairo_paint(cr);
  static const char* names[11] = {"TutorialFinished", "NewRank1",       "NewRank2",      "NewRank3",
                                  "NewRank4",         "BestHouse",      "OneMillion",    "Population",
                                  "Appearance",       "BestAppearance", "CareerFinished"};
  for (int i = 0; i < 11; ++i) {
    // The trophies run six per row, 170 apart. The second row is 330 lower and shifted 85 right;
    // for example, trophy 7 lands at (220, 390).
    double x = (i % 6) * 170 - 35 + (i / 6) * 85, y = 60 + (i / 6) * 330;
    Surface(data + "/images/interface/trophydialog/Trophy" + names[i] + ".png").Draw(cr, x, y);
  }
  canvas.Save(path);
}

void LoadingScreen(const std::string& data, const std::string& path) {
  Canvas canvas;
  cairo_t* cr = canvas.Cr;
  Profile nothing;
  // An empty Profile is unnamed and owns nothing, so the scene shows the site hut and the empty
  // plots.
  DrawOffice(cr, data, nothing);
  // A 35% black wash dims the whole scene under the bar.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_paint(cr);
  // This centres the bar horizontally, giving x = 375.
  const double x = 512 - LoadingBarW / 2.0, y = 600;
  Surface(data + "/images/interface/mainmenu/LoadingBar_empty.png").Draw(cr, x, y);
  Surface full(data + "/images/interface/mainmenu/LoadingBar_full.png");
  // At half progress the full bar is cropped to round(176.5) = 177 pixels, since std::round rounds
  // halves away from zero.
  full.Draw(cr, x, y, 0, 0, std::round(0.5 * 195 + 79), LoadingBarH);
  Text(cr, "Loading 50%", 512, y + LoadingBarH + 24, 16, 56 / 255.0, 106 / 255.0, 189 / 255.0, ALIGN_Centre);
  canvas.Save(path);
}

// The scene pieces' visible extents against their rectangles: a piece whose
// drawing runs into its rectangle's edge is cut off on the screen.
void CheckPieces(const std::string& data) {
  const std::string folder = data + "/images/interface/company/background/";
  for (const ScenePiece& piece : ScenePieces()) {
    Surface s(folder + piece.Name + ".png");
    int x0, y0, x1, y1;
    if (!s.Extents(x0, y0, x1, y1)) {
      std::printf("%-18s empty\n", piece.Name.c_str());
      continue;
    }
    // A piece is flagged when a visible pixel touches its picture's own edge on a side where the
    // rectangle does not reach the screen's edge.
    const bool cut = (x0 == 0 && piece.X > 0) || (y0 == 0 && piece.Y > 0) ||
                     (x1 == s.Width() - 1 && piece.X + piece.W < 1024) ||
                     (y1 == s.Height() - 1 && piece.Y + piece.H < 768);
    // The drawn span is printed in screen coordinates with an exclusive end, hence the + 1 on x1
    // and y1.
    std::printf("%-18s at %4d %4d  %4d x %-4d drawn %4d..%-4d x %4d..%-4d%s\n", piece.Name.c_str(), piece.X, piece.Y,
                s.Width(), s.Height(), piece.X + x0, piece.X + x1 + 1, piece.Y + y0, piece.Y + y1 + 1,
                cut ? "  CUT OFF" : "");
  }
}

}  // namespace

void WriteMockups(const std::string& dataFolder, const std::string& outFolder) {
  // This throws a filesystem_error if the folder cannot be made, before anything is rendered.
  std::filesystem::create_directories(outFolder);
  CheckPieces(dataFolder);
  Profile unnamed;
  CompanyScreen(dataFolder, outFolder + "/company-unnamed.png", unnamed);
  Profile start;
  start.Named = true;
  start.Points = 100;
  start.RankIndex = 0;
  start.RankProgress = 0.2;
  start.RankName = "Newcomer";
  start.Value = "$ 30,000";
  CompanyScreen(dataFolder, outFolder + "/company-nothing-bought.png", start);
  Profile some = start;
  // Bits 0, 1 and 3 are bought. With gift bit 0 and upgrade 0 both present, the fountain shows.
  some.Bought = (1 << 0) | (1 << 1) | (1 << 3);
  some.Gifts = 1;
  some.Points = 260;
  some.RankIndex = 2;
  some.RankProgress = 0.55;
  some.RankName = "Developer";
  some.Value = "$ 1,450,000";
  CompanyScreen(dataFolder, outFolder + "/company-some-bought.png", some);
  // Starting at position 9 pages to the last five, where the locked upgrades get covers and
  // padlocks.
  some.First = 9;  // paged to the end: the locked upgrades under their covers
  CompanyScreen(dataFolder, outFolder + "/company-some-bought-last-page.png", some);
  Profile all = start;
  // 0x3FFF sets the fourteen low bits, one for each upgrade id.
  all.Bought = 0x3FFF;
  all.Gifts = 3;
  all.Points = 1250;
  all.RankIndex = 5;
  all.RankProgress = 1;
  all.RankName = "Magnate";
  all.Value = "$ 14,800,000";
  CompanyScreen(dataFolder, outFolder + "/company-everything-bought.png", all);
  TrophyDialog(dataFolder, outFolder + "/trophy-dialog.png");
  TrophyShelf(dataFolder, outFolder + "/trophies.png");
  LoadingScreen(dataFolder, outFolder + "/loading-half.png");
}

}  // namespace CompanyArt
