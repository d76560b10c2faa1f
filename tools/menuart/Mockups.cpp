#include "menuart/Mockups.h"

#include <cairo.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "menuart/Layout.h"
#include "menuart/MenuKit.h"

namespace MenuArt {

namespace {

cairo_surface_t* LoadPng(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw std::runtime_error("cannot read " + path);
  }
  return s;
}

void Paint(cairo_t* cr, const std::string& path, double x, double y, double sx = 0, double sy = 0, double sw = 0,
           double sh = 0, double scale = 1) {
  cairo_surface_t* s = LoadPng(path);
  cairo_save(cr);
  if (sw > 0) {
    cairo_rectangle(cr, x, y, sw * scale, sh * scale);
    cairo_clip(cr);
  }
  cairo_translate(cr, x - sx * scale, y - sy * scale);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

// What lies under a screen that has no picture of its own: the office
// (drawn by the company screen's pictures, which this tool does not make)
// or a running level. Both are stood in for by a level's landscape with a
// few of the town's buildings on it.
void Scene(cairo_t* cr, const std::string& data, const std::string& kind) {
  const std::string level = kind == "level" ? "Harbourside" : "Meadowbrook";
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 2; ++r)
      Paint(cr, data + "/images/levels/" + level + "/" + std::to_string(c) + std::to_string(r) + ".png", c * 512,
            r * 512);
  const char* buildings[] = {"Office/03", "Bungalow/03", "BrickHouse/02", "TwoStorey/04", "Shop/01", "Duplex/02"};
  int i = 0;
  for (const char* b : buildings) {
    double x = 120 + (i % 3) * 300, y = 150 + (i / 3) * 280;
    Paint(cr, data + "/images/buildings/" + b + ".png", x, y);
    ++i;
  }
  if (kind == "office") {
    // The office screen's own picture is not ours: say so on the stand-in.
    cairo_set_source_rgba(cr, 0.2, 0.14, 0.08, 0.35);
    cairo_paint(cr);
  } else {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);  // the escape screen and dialogs dim the level
    cairo_paint(cr);
  }
}

void Text(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size, bool bold,
          const Colour& colour, bool centred) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  // Word wrap at the rectangle's width, lines broken at line feeds.
  std::vector<std::string> lines;
  std::stringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    std::stringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
      std::string trial = line.empty() ? word : line + " " + word;
      cairo_text_extents_t e;
      cairo_text_extents(cr, trial.c_str(), &e);
      if (e.x_advance > w && !line.empty()) {
        lines.push_back(line);
        line = word;
      } else {
        line = trial;
      }
    }
    lines.push_back(line);
  }
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double top = y + (h - lines.size() * fe.height) / 2;
  for (const std::string& line : lines) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, line.c_str(), &e);
    double lx = centred ? x + (w - e.x_advance) / 2 : x;
    if (e.x_advance > w + 1) {
      // Too long for its place: mark it, the mock-up is for finding this.
      cairo_rectangle(cr, x, top, w, fe.height);
      cairo_set_source_rgba(cr, 0.85, 0.28, 0.17, 0.5);
      cairo_fill(cr);
    }
    cairo_move_to(cr, lx, top + fe.ascent);
    SetColour(cr, colour);
    cairo_show_text(cr, line.c_str());
    top += fe.height;
  }
}

void StandInPortrait(cairo_t* cr, double x, double y, double w, double h) {
  // Head and shoulders, for the place a character's portrait takes.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, x + w / 2, y + h * 0.36, w * 0.22, 0, 2 * Pi);
  SetColour(cr, Hex(0x8E7A66), 0.85);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.1, y + h);
  cairo_curve_to(cr, x + w * 0.1, y + h * 0.62, x + w * 0.9, y + h * 0.62, x + w * 0.9, y + h);
  cairo_close_path(cr);
  SetColour(cr, Hex(0x6A5A4C), 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void WriteMockups(const std::string& data, const std::string& output) {
  std::filesystem::create_directories(output);
  for (const Layout::Screen& screen : Layout::Screens()) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    if (screen.Scene) Scene(cr, data, screen.Scene);
    for (const Layout::Placed& p : screen.Pictures) {
      // The sandbox maps' icons lie under their buttons (a level's landscape
      // stands in for them); everything else on top.
      if (std::string(p.Picture).find("LevelButton_") != std::string::npos) {
        for (const Layout::Slot& slot : screen.Slots) {
          if (slot.Kind != Layout::SLOT_Icon || slot.X < p.X || slot.Y < p.Y || slot.X > p.X + 64 || slot.Y > p.Y + 64)
            continue;
          Paint(cr, data + "/images/levels/Harbourside/10.png", slot.X, slot.Y, 0, 0, 512, 384, slot.W / 512.0);
        }
      }
      Paint(cr, data + "/" + p.Picture + ".png", p.X, p.Y, p.SourceX, p.SourceY, p.SourceW, p.SourceH);
    }
    for (const Layout::Slot& slot : screen.Slots) {
      switch (slot.Kind) {
        case Layout::SLOT_Caption:
          Text(cr, slot.Sample, slot.X, slot.Y, slot.W, slot.H, slot.H >= 36 ? 24 : 16, true, Hex(0x6A4C1B), true);
          break;
        case Layout::SLOT_Button:
          Text(cr, slot.Sample, slot.X, slot.Y, slot.W, slot.H - 2, slot.H > 60 ? 24 : slot.H > 30 ? 17 : 12, true,
               slot.Light ? Hex(0xFFFFFF) : Hex(0x404040), true);
          break;
        case Layout::SLOT_Text:
          Text(cr, slot.Sample, slot.X, slot.Y, slot.W, slot.H, 15, false, Hex(0x3B2A1A), false);
          break;
        case Layout::SLOT_Portrait:
          StandInPortrait(cr, slot.X, slot.Y, slot.W, slot.H);
          break;
        case Layout::SLOT_Icon:
          break;
      }
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, (output + "/" + screen.Name + ".png").c_str());
    cairo_surface_destroy(surface);
  }
}

}  // namespace MenuArt
