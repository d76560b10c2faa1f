// A review picture, not game data: the HUD's pictures read back from the
// data folder and laid out at the places the HUD draws them, over a level's
// landscape, with stand-in lettering where the game writes. A second
// picture beside it shows the building window, the sale dialog and a kind's
// cloud over the HUD. It shows at a glance whether the pieces fit.
#include <cairo.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "hudart/HudKit.h"
#include "hudart/Pictures.h"

namespace HudArt {

namespace {

// Builds two 1024 x 768 review screens from the PNGs in a data folder and writes them out as PNG
// files. Screen owns one cairo surface and its context, and every Draw reads its picture from disk
// again. Draw copies a whole picture or a cut of one, and can stretch a one-pixel column or row;
// Cloud, DarkRow and ToolTipAt build resizable frames from such pieces. Town, Hud and Windows then
// place pictures and sample captions at fixed screen positions. They must run in that order,
// because each later picture paints over the earlier ones.
class Screen {
public:
  // Data is the folder prefix for Load. Cr stays public so that callers can paint onto the same
  // context directly.
  explicit Screen(const std::string& data) : Data(data) {
    Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
    Cr = cairo_create(Surface);
  }
  // Both handles were made in the constructor and are released here. Copying a Screen would
  // release them twice, so each Screen lives in one scope only.
  ~Screen() {
    cairo_destroy(Cr);
    cairo_surface_destroy(Surface);
  }

  cairo_surface_t* Load(const std::string& name) const {
    // cairo reports a missing or unreadable file through the surface's status rather than a null
    // pointer, so the status check is what turns it into an exception. The caller must destroy the
    // surface it gets back.
    cairo_surface_t* s = cairo_image_surface_create_from_png((Data + "/" + name + ".png").c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + name);
    return s;
  }

  // The picture, or a part of it (sw, sh > 0), at (x, y); a part of width
  // or height 0 is one column or row stretched over dw or dh, as the
  // clouds' pieces are.
  void Draw(const std::string& name, double x, double y, double sx = 0, double sy = 0, double sw = -1, double sh = -1,
            double dw = -1, double dh = -1, double alpha = 1) {
    // A negative sw or sh means the picture's full width or height, and a negative dw or dh means
    // no scaling. An sw or sh of 0 is sampled as one pixel: Draw(a, x, y, 58, 0, 0, 36, 150, 36)
    // stretches column 58 to 150 pixels wide. Any dw or dh that ends up at 0 or below draws
    // nothing, and the surface is still freed.
    cairo_surface_t* s = Load(name);
    if (sw < 0) sw = cairo_image_surface_get_width(s);
    if (sh < 0) sh = cairo_image_surface_get_height(s);
    if (dw < 0) dw = sw;
    if (dh < 0) dh = sh;
    // A zero-width cut would make the scale divide by zero, so it counts as width 1.
    const double uw = sw > 0 ? sw : 1, uh = sh > 0 ? sh : 1;
    if (dw > 0 && dh > 0) {
      cairo_save(Cr);
      cairo_rectangle(Cr, x, y, dw, dh);
      cairo_clip(Cr);
      cairo_translate(Cr, x, y);
      cairo_scale(Cr, dw / uw, dh / uh);
      // The offset is in the scaled space, so source pixel (sx, sy) lands on (x, y), and the clip
      // keeps neighbouring pieces out.
      cairo_set_source_surface(Cr, s, -sx, -sy);
      // Nearest sampling keeps stretched edges crisp instead of blurring them into their
      // neighbours. Pad gives samples past the surface's edge its border pixels rather than
      // transparency.
      cairo_pattern_set_filter(cairo_get_source(Cr), CAIRO_FILTER_NEAREST);
      cairo_pattern_set_extend(cairo_get_source(Cr), CAIRO_EXTEND_PAD);
      cairo_paint_with_alpha(Cr, alpha);
      cairo_restore(Cr);
    }
    cairo_surface_destroy(s);
  }

  void Text(const std::string& text, double x, double y, double size, const Colour& colour, bool bold = true,
            int align = 0, bool outline = false) {
    cairo_select_font_face(Cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(Cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(Cr, text.c_str(), &e);
    // Align 0 starts at x, 1 centres on x and 2 ends at x. For example, an advance of 40 with
    // align 1 gives tx = x - 20.
    double tx = align == 0 ? x : align == 1 ? x - e.x_advance / 2 : x - e.x_advance;
    cairo_font_extents_t f;
    cairo_font_extents(Cr, &f);
    // The given y is the top of the line, so adding the font's ascent turns it into the baseline
    // cairo needs.
    cairo_move_to(Cr, tx, y + f.ascent);
    // The dark 3-pixel stroke goes down first and the fill goes over it, so about a pixel and a
    // half of outline shows around each glyph. The stroke consumes the path, so the point is moved
    // back before the fill.
    if (outline) {
      cairo_text_path(Cr, text.c_str());
      cairo_set_source_rgb(Cr, 0.23, 0.16, 0.1);
      cairo_set_line_width(Cr, 3);
      cairo_stroke(Cr);
      cairo_move_to(Cr, tx, y + f.ascent);
    }
    SetColour(Cr, colour);
    cairo_show_text(Cr, text.c_str());
    cairo_new_path(Cr);
  }

  // A popup cloud of the given size and tail at (x, y), from its nine pieces.
  void Cloud(double x, double y, double w, double h, int tail, int stripe) {
    // A corner that carries the tail is 58 pixels instead of 36. Numbers 1 to 4 are the corners'
    // widths (top left, top right, bottom left, bottom right) and 5 to 8 their heights (left top,
    // left bottom, right top, right bottom). The frame reaches 32 pixels outside the box on each
    // side.
    auto t = [&](int c) { return tail == c ? 58.0 : 36.0; };
    const std::string a = "images/hud/PopupCloudAnchor";
    Draw(a, x - 32, y - 32, 0, 0, t(1), t(5));
    // The top edge is column 58 of the anchor sheet, stretched between the two corners. With w 240
    // and no tail this is 240 + 64 - 72 = 232 pixels.
    Draw(a, x + t(1) - 32, y - 32, 58, 0, 0, 36, w + 64 - t(1) - t(2), 36);
    Draw(a, x + w + 32 - t(2), y - 32, 116 - t(2), 0, t(2), t(7));
    Draw(a, x - 32, y + t(5) - 32, 0, 58, 36, 0, 36, h + 64 - t(5) - t(6));
    // The body is the single pixel at (58, 58), stretched over the box less 4 pixels on each side.
    Draw(a, x + 4, y + 4, 58, 58, 0, 0, w - 8, h - 8);
    Draw(a, x + w - 4, y + t(7) - 32, 80, 58, 36, 0, 36, h + 64 - t(7) - t(8));
    Draw(a, x - 32, y + h + 32 - t(6), 0, 116 - t(6), t(3), t(6));
    Draw(a, x + t(3) - 32, y + h - 4, 58, 80, 0, 36, w + 64 - t(3) - t(4), 36);
    Draw(a, x + w + 32 - t(4), y + h + 32 - t(8), 116 - t(4), 116 - t(8), t(4), t(8));
    // Stripe n is the 27-pixel row starting at (n - 1) * 27 of the 256-wide title sheet, spanning
    // o = w + 8. From 257 pixels up, the two 128-pixel halves are joined by column 128 stretched
    // over o - 256. Below that, each end takes int(o) / 2: with w 240, halves of 124 from x 0 and
    // x 132.
    if (stripe > 0) {
      const double o = w + 8, sy = (stripe - 1) * 27.0;
      const std::string s = "images/hud/PopupCloudTitles";
      if (o >= 257) {
        Draw(s, x - 4, y - 4, 0, sy, 128, 27);
        Draw(s, x + o - 132, y - 4, 128, sy, 128, 27);
        Draw(s, x + 124, y - 4, 128, sy, 0, 27, o - 256, 27);
      } else {
        const int half = int(o) / 2;
        Draw(s, x - 4, y - 4, 0, sy, half, 27);
        Draw(s, x + half - 4, y - 4, 256 - half, sy, half, 27);
      }
    }
  }

  void DarkRow(double x, double y, double w) {
    // With w 240: c = 244, each end is d = 46 from the 92-pixel sheet, and column 46 fills the
    // remaining 152. A narrow row splits c between its two ends with no middle.
    const double c = std::trunc(w + 4), d = std::min(c / 2, 46.0), rest = std::max(c - 2 * d, 0.0);
    Draw("images/hud/PopupCloudDark", x - 2, y + 1, 0, 0, d, 14);
    Draw("images/hud/PopupCloudDark", x + c - d - 2, y + 1, 92 - d, 0, d, 14);
    if (rest > 0) Draw("images/hud/PopupCloudDark", x + d - 2, y + 1, 46, 0, 0, 14, rest, 14);
  }

  void Save(const std::string& path) {
    // Flushing first makes sure all pending drawing is in the pixels that get written.
    cairo_surface_flush(Surface);
    if (cairo_surface_write_to_png(Surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + path);
  }

  cairo_t* Cr;

private:
  std::string Data;
  cairo_surface_t* Surface;
};

const Colour White = Hex(0xFFFFFF), Ink = Hex(0x3B2A1A), Gold = Hex(0xF6CF52);

// Six 512-pixel tiles, named column digit then row digit, are shifted by (-160, -100) so that the
// screen falls within their 1536 x 1024.
void Town(Screen& s) {
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      s.Draw("images/levels/Harbourside/" + std::to_string(col) + std::to_string(row), col * 512 - 160.0,
             row * 512 - 100.0);
  s.Draw("images/buildings/Office/01", 330, 160);
  s.Draw("images/buildings/Bungalow/02", 500, 250);
  s.Draw("images/buildings/Shop/01", 650, 300);
  s.Draw("images/buildings/Mansion/03", 180, 360);
  s.Draw("images/buildings/Park/01", 760, 420);
}

void Hud(Screen& s) {
  s.Draw("images/hud/Top", 0, 0);
  s.Draw("images/hud/TopIncomeEmpty", 190, 2);
  // The full bar is cut to 62 % of its 204 pixels, round(126.48) = 126, over the empty one.
  s.Draw("images/hud/TopIncomeFull", 190, 2, 0, 0, std::round(0.62 * 204), 40);
  s.Text("Income", 198, 5, 10, Ink);
  s.Text("$1,250", 198, 19, 16, Gold, true, 0, true);
  s.Draw("images/hud/TopIncomeArrows", 262, 21, 0, 0, 16, 20);
  s.Text("Bank", 480, 5, 10, Ink);
  s.Text("$48,300", 480, 19, 16, Gold, true, 0, true);
  s.Draw("images/hud/TopPopulation", 662, 3);
  s.Text("Residents", 707, 5, 10, Ink);
  s.Text("320", 719, 19, 15, Ink, true, 1);
  s.Draw("images/hud/TopAppearance", 806, 3);
  s.Text("Appearance", 851, 5, 10, Ink);
  s.Text("85", 870, 19, 15, Ink, true, 1);
  s.Draw("images/hud/TopTime", 0, 0);
  s.Text("Day", 23, 3, 10, White, true, 1);
  s.Text("12", 23, 21, 22, Ink, true, 1);
  s.Draw("images/hud/TopTimeExpert", 45, 0);
  s.Text("Expert", 66, 4, 8, White, true, 1);
  s.Text("30", 66, 21, 22, Ink, true, 1);
  s.Draw("images/hud/TopMenuButton", 940, 0, 0, 0, 84, 29);
  s.Text("Menu", 940 + 8 + 35.5, 6, 12, White, true, 1);

  s.Draw("images/hud/PageHouses", 0, 658);
  s.Draw("images/hud/PageHousesLabel_active", 28, 656);
  s.Draw("images/hud/PageBuildingsLabel_over", 207, 656);
  s.Draw("images/hud/PageSceneryLabel_inactive", 383, 656);
  const char* names[7][2] = {{"", "Bungalow"}, {"Brick", "House"}, {"", "Duplex"}, {"Town", "House"},
                             {"", "Mansion"},  {"", "Apartments"}, {"", "Chateau"}};
  const char* prices[7] = {"$1,500", "$2,800", "$4,000", "$5,500", "$9,000", "$14,000", "$25,000"};
  // Button 1 is pressed, 3 is under the pointer, 5 and 6 are disabled and the rest are normal.
  // Each takes the 84-pixel slice i * 84 of its look's sheet, so all four sheets must hold the
  // buttons in the same order.
  for (int i = 0; i < 7; ++i) {
    const char* sheet = i == 1   ? "images/hud/PageHousesButtons_pressed"
                        : i >= 5 ? "images/hud/PageHousesButtons_disabled"
                        : i == 3 ? "images/hud/PageHousesButtons_over"
                                 : "images/hud/PageHousesButtons_normal";
    const double x = i * 84 + 6, y = 693;
    s.Draw(sheet, x, y, i * 84, 0, 84, 64);
    // The last kind is locked and shows the lock instead of its name and price.
    if (i == 6) {
      s.Draw("images/hud/Lock", x + 27, y + 14);
      continue;
    }
    const Colour c = i >= 5 ? Hex(0x808080) : White;
    // The pressed face sits a pixel lower, so its lettering moves down with it.
    const double dy = i == 1 ? 1 : 0;
    s.Text(names[i][0], x + 42, y + 35 + dy, 8, c, true, 1);
    s.Text(names[i][1], x + 42, y + 44 + dy, 8, c, true, 1);
    s.Text(prices[i], x + 42, y + 53 + dy, 8, Gold, true, 1);
  }

  s.Draw("images/hud/ToolPanel", 968, 542);
  s.Draw("images/hud/ToolButtons_normal", 978, 550, 0, 0, 46, 42);
  s.Draw("images/hud/ToolButtons_pressed", 978, 592, 42, 0, 46, 42);
  s.Draw("images/hud/ToolButtons_over", 978, 634, 84, 0, 46, 42);

  s.Draw("images/hud/GoalsPanel", 1024 - 420, 768 - 88);
  const char* goals[4] = {"Build 5 houses", "Reach 200 residents", "Save $50,000 in the bank",
                          "Finish before day 60 (expert)"};
  // The rows are 15 pixels apart. Only the first goal's checked pin is laid over its unchecked
  // one.
  for (int i = 0; i < 4; ++i) {
    const double y = 685 + i * 15;
    s.Draw("images/hud/GoalPin_unchecked", 612, y);
    if (i == 0) s.Draw("images/hud/GoalPin_checked", 612, y);
    s.Text(goals[i], 634, y + 9 - 1, 11, i == 3 ? Hex(0x00DCFF) : White);
  }
}

void Windows(Screen& s) {
  // A kind's cloud over the third house button.
  const double w = 240, h = 86, tipX = 55 + 84 * 2, tipY = 696;
  // The tip is at x 223. The cloud's box starts 8 pixels left of it and ends 28 above it, so the
  // bottom-left tail (corner 3) reaches down towards the button, under stripe 2.
  const double x = tipX - 8, y = tipY - h - 28;
  s.Cloud(x, y, w, h, 3, 2);
  s.Draw("images/hud/InfoPrice", x + w - 84 + 5, y - 5);
  s.Text("Duplex", x + 4, y + 2, 12, White);
  s.Text("$4,000", x + w - 4, y + 2, 12, White, true, 2);
  s.Draw("images/hud/InfoVan", x + w - 65 - 22 - 26, y - 13 + 20);
  s.Text("x2", x + w - 65 - 18, y + 2, 12, White);
  s.Text("Two homes under one roof.", x + 4, y + 25, 9, Hex(0x808080), false);
  const char* rows[3][2] = {{"Income", "$120"}, {"Residents", "8"}, {"Appearance", "2"}};
  for (int i = 0; i < 3; ++i) {
    const double ry = y + 42 + i * 14;
    // The dark band goes down before the row's text, so the text stays on top.
    if (i == 1) s.DarkRow(x, ry, w);
    s.Text(rows[i][0], x + 4, ry, 9, Hex(0x4E4E4E));
    s.Text(rows[i][1], x + w - 4, ry, 10, Hex(0x393939), true, 2);
  }
  // A building's window.
  cairo_set_source_rgba(s.Cr, 0, 0, 0, 0.3);
  // A 30 % black wash over everything drawn so far, including the cloud, dims the scene behind the
  // window.
  cairo_paint(s.Cr);
  s.Draw("images/interface/infowindow/Back", 209, 143);
  s.Draw("images/interface/infowindow/NoteTall", 218, 201);
  s.Draw("images/interface/infowindow/Arrows", 368, 156, 0, 0, 40, 46);
  s.Draw("images/interface/infowindow/Arrows", 608, 156, 40, 0, 40, 46);
  s.Text("Brick House", 512, 170, 15, Hex(0x6A4C1B), true, 1);
  s.Text("Brick House", 245, 230, 15, Hex(0x79644F));
  s.Text("A solid house for a family.", 243, 270, 12, Hex(0x3A3A3A), false);
  const char* lines[4][2] = {{"Value", "$3,400"}, {"Income", "$95"}, {"Residents", "6"}, {"Condition", "Good"}};
  for (int i = 0; i < 4; ++i) {
    s.Text(lines[i][0], 241, 300 + i * 25, 13, Hex(0x3A3A3A), false);
    s.Text(lines[i][1], 492, 300 + i * 25, 13, Hex(0x3A3A3A), false, 2);
  }
  // The 250 x 190 info picture is centred on (655, 338), so its corner is at (530, 243).
  s.Draw("images/buildings/BrickHouse/Info/03", 655 - 125, 338 - 95);
  // Three stars, 39 pixels apart, match the third level's picture.
  for (int i = 0; i < 3; ++i) s.Draw("images/interface/infowindow/Star", 506 + 39 * i, 436);
  s.Draw("images/interface/DialogButtonSmall_normal", 454, 476);
  s.Text("OK", 454 + 63, 476 + 13, 13, Hex(0x404040), true, 1);
  // The sale dialog, over a building at (850, 250).
  const double dx = 850 - 155, dy = 250 - 95;
  // The dialog's box is 310 x 190 centred on the building, at (695, 155). Its background is drawn
  // one pixel up and left of that box.
  s.Draw("images/hud/DialogSellBackground", dx - 1, dy - 1);
  s.Text("Sell Building", dx + 155, dy + 12, 14, Hex(0x6A4C1B), true, 1);
  s.Text("Market price: $3,400", dx + 155, dy + 45, 12, Hex(0xFFF6AE), true, 1);
  s.Text("Your price:", dx + 30, dy + 70, 13, Hex(0x4A331F));
  s.Text("$3,400", dx + 280, dy + 70, 13, Hex(0x4A331F), true, 2);
  s.Draw("images/hud/DialogSellButtonMin_normal", dx + 10, dy + 100);
  s.Text("Min", dx + 35, dy + 106, 11, White, true, 1);
  s.Draw("images/interface/SliderBar", dx + 62, dy + 92 + 17);
  s.Draw("images/interface/SliderPin_inactive", dx + 62 + 81, dy + 92);
  s.Draw("images/hud/DialogSellButtonMax_over", dx + 250, dy + 100);
  s.Text("Max", dx + 275, dy + 106, 11, White, true, 1);
  s.Draw("images/interface/DialogButtonSmall_normal", dx + 24, dy + 150);
  s.Text("OK", dx + 24 + 63, dy + 163, 13, Hex(0x404040), true, 1);
  s.Draw("images/interface/DialogButtonSmall_normal", dx + 160, dy + 150);
  s.Text("Cancel", dx + 160 + 63, dy + 163, 13, Hex(0x404040), true, 1);
}

// The border sheet is three by three 16-pixel pieces. The edge and middle pieces stretch over w -
// 32 and h - 32: 138 x 14 for a 170 x 46 tip.
void ToolTipAt(Screen& s, double x, double y, double w, double h) {
  const std::string f = "images/hud/ToolTipBorder";
  const double xs[3] = {x, x + 16, x + w - 16}, ws[3] = {16, w - 32, 16};
  const double ys[3] = {y, y + 16, y + h - 16}, hs[3] = {16, h - 32, 16};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) s.Draw(f, xs[c], ys[r], c * 16, r * 16, 16, 16, ws[c], hs[r]);
}

}  // namespace

// Each screen is in its own block, so its surface is released once its file is written.
void WriteMockup(const std::string& dataFolder, const std::string& outPath) {
  {
    Screen s(dataFolder);
    Town(s);
    Hud(s);
    ToolTipAt(s, 988 - 190, 600, 170, 46);
    s.Text("Bulldozer", 988 - 180, 608, 10, Ink);
    s.Text("Tears down what you own.", 988 - 180, 624, 9, Hex(0x5A4330), false);
    s.Save(outPath);
  }
  {
    Screen s(dataFolder);
    Town(s);
    Hud(s);
    Windows(s);
    std::string second = outPath;
    // The second file's name replaces the last ".png" with "-windows.png": "shot.png" becomes
    // "shot-windows.png". A path without ".png" just has the suffix appended.
    const size_t dot = second.rfind(".png");
    second = (dot == std::string::npos ? second : second.substr(0, dot)) + "-windows.png";
    s.Save(second);
  }
}

}  // namespace HudArt
