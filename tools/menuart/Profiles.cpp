// The players dialog (a list of profiles in a sunken well, a row each) and
// the options dialog (full screen, sound and music, each row with its
// symbol at the left): framed paper like the message dialog, taller.
#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"

namespace MenuArt {

namespace {

// 522 x 444, drawn at (251, 162): the dialog 500 x 420 at (6, 6). The caption
// above the rule at y 58; the list at (46, 68) of the picture; the three
// dialog buttons along y 338.
Tools::Image DrawProfilesBack() {
  Picture picture(522, 444);
  DrawPanel(picture, 6, 6, 500, 420);
  CaptionRule(picture.Cr(), 66, 446, 58);
  return picture.ToImage();
}

// 420 x 252: the list's well, four rows of 60 from (6, 6).
Tools::Image DrawProfilesList() {
  Picture picture(420, 252);
  cairo_t* cr = picture.Cr();
  Recess(cr, 0.5, 0.5, 419, 251, 10, Palette::PaperLight);
  for (int row = 1; row < 4; ++row) {
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 6 + row * 60 + 0.5);
    cairo_line_to(cr, 404, 6 + row * 60 + 0.5);
    SetColour(cr, Palette::Brass, 0.3);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  return picture.ToImage();
}

// 408 x 60: a row of the list, selected (brass, with a marker at its left)
// or under the mouse (a light wash); the row's text starts at x 26.
Tools::Image DrawProfileRow(bool selected) {
  Picture picture(408, 60);
  cairo_t* cr = picture.Cr();
  ShapePath band = [](cairo_t* c) { RoundedRect(c, 1.5, 2.5, 405, 55, 9); };
  if (selected) {
    InterfaceArt::FillWith(cr, band,
                           InterfaceArt::VerticalGradient(2, 58, Palette::BrassLight.Lighter(0.35), Palette::BrassLight));
    InterfaceArt::Bevel(cr, band, 1.5, 0.5, 0.15);
    cairo_new_path(cr);
    band(cr);
    SetColour(cr, Palette::Brass.Darker(0.1), 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A marker: a small brass lozenge before the name.
    TownArt::Shade(
        cr, [](cairo_t* c) { TownArt::Polygon(c, {8, 30, 13, 23, 18, 30, 13, 37}); }, Palette::Brass, 0.8, 0.35);
  } else {
    TownArt::Fill(cr, band, Palette::White, 0.45);
    cairo_new_path(cr);
    band(cr);
    SetColour(cr, Palette::Brass, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  return picture.ToImage();
}

// Symbols for the options' rows, about 22 px, in ink brown.
void ScreenSymbol(cairo_t* cr, double x, double y) {
  TownArt::Shade(
      cr, [=](cairo_t* c) { RoundedRect(c, x, y, 24, 17, 2.5); }, Palette::WoodDark, 1.0, 0.25);
  TownArt::Fill(
      cr, [=](cairo_t* c) { cairo_rectangle(c, x + 3, y + 3, 18, 11); }, Hex(0x9FD3F0));
  TownArt::Fill(
      cr, [=](cairo_t* c) { TownArt::Polygon(c, {x + 3, y + 14, x + 10, y + 8, x + 15, y + 12, x + 21, y + 6, x + 21, y + 14}); },
      Palette::LeafDark);
  TownArt::Fill(
      cr, [=](cairo_t* c) { TownArt::Polygon(c, {x + 9, y + 17, x + 15, y + 17, x + 17, y + 21, x + 7, y + 21}); },
      Palette::WoodDark);
}

void SpeakerSymbol(cairo_t* cr, double x, double y) {
  TownArt::Shade(
      cr, [=](cairo_t* c) { TownArt::Polygon(c, {x, y + 7, x + 6, y + 7, x + 13, y + 1, x + 13, y + 21, x + 6, y + 15, x, y + 15}); },
      Palette::WoodDark, 1.0, 0.25);
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, x + 13, y + 11, 5.5 + i * 5, -0.8, 0.8);
    SetColour(cr, Palette::WoodDark, 0.85);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void NoteSymbol(cairo_t* cr, double x, double y) {
  TownArt::Shade(
      cr,
      [=](cairo_t* c) {
        TownArt::Ellipse(c, x + 5, y + 18, 4.5, 3.5);
        TownArt::Ellipse(c, x + 17, y + 15, 4.5, 3.5);
      },
      Palette::WoodDark, 1.0, 0.25);
  TownArt::Fill(
      cr, [=](cairo_t* c) { TownArt::Polygon(c, {x + 8, y + 18, x + 8, y + 3, x + 21, y, x + 21, y + 15, x + 20, y + 15, x + 20, y + 4, x + 9.5, y + 6.5, x + 9.5, y + 18}); },
      Palette::WoodDark);
}

// 488 x 364, drawn at (268, 196): the dialog 466 x 340 at (6, 6). The caption
// above the rule at y 58; rows of 64 from y 72 (full screen, sound, music)
// with their symbols at x 34, the labels from x 72; the OK button at (180, 278).
Tools::Image DrawOptionsBack() {
  Picture picture(488, 364);
  cairo_t* cr = picture.Cr();
  DrawPanel(picture, 6, 6, 466, 340);
  CaptionRule(cr, 60, 428, 58);
  for (int row = 1; row < 4; ++row) {
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 70 + row * 64 + 0.5);
    cairo_line_to(cr, 454, 70 + row * 64 + 0.5);
    SetColour(cr, Palette::Brass, 0.3);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  ScreenSymbol(cr, 34, 88);
  SpeakerSymbol(cr, 36, 158);
  NoteSymbol(cr, 34, 222);
  return picture.ToImage();
}

}  // namespace

void AddProfilesPictures(Recipes& out) {
  out.push_back({"Images/Interface/Profiles/Back", DrawProfilesBack});
  out.push_back({"Images/Interface/Profiles/List", DrawProfilesList});
  out.push_back({"Images/Interface/Profiles/Profile_selected", [] { return DrawProfileRow(true); }});
  out.push_back({"Images/Interface/Profiles/Profile_over", [] { return DrawProfileRow(false); }});
  out.push_back({"Images/Interface/Options/Back", DrawOptionsBack});
}

}  // namespace MenuArt
