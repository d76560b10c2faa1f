// The end-of-level dialog: a framed board under a gold ribbon (the caption
// goes on the ribbon), the assistant on the left in an arched window with a
// name plate and a speech bubble above, the results on a note pinned at the
// right, the expert stamp pressed on the note's corner, and two buttons.
//
//   LevelComplete 782 x 608 at (126, 74): the board 760 x 560 at (6, 30), the
//     ribbon (211, 12, 360, 50) for the caption; the portrait's window
//     (66, 290, 178, 188) whose bottom the portrait stands on, the name plate
//     (50, 476, 220, 32); the rule over the buttons at y 506.
//   SpeechBubble 300 x 172 at (160, 160): the bubble 296 x 136, its tail
//     pointing down to the portrait; the text in (22, 18, 256, 110).
//   Note 372 x 372 at (494, 152): eight rows of 36 from y 34, labels from
//     x 62, icons at x 26 (Wallet by the company values, AwardPoint by the
//     reward points), values up to x 346.
//   Expert 140 x 140 at (744, 392), over the note's corner.
//   AwardPoint, Wallet 32 x 32.
//   ButtonKeepPlaying (blue), ButtonCompleteLevel (green) 248 x 232: the four
//     states down in cells of 248 x 58, at (186, 588) and (590, 588).
#include <cmath>

#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"

namespace MenuArt {

namespace {

void Star(cairo_t* c, double x, double y, double r, double inner = 0.45) {
  for (int i = 0; i < 10; ++i) {
    double a = -Pi / 2 + i * Pi / 5, q = i % 2 ? r * inner : r;
    (i ? cairo_line_to : cairo_move_to)(c, x + q * std::cos(a), y + q * std::sin(a));
  }
  cairo_close_path(c);
}

Tools::Image DrawLevelComplete() {
  Picture picture(782, 608);
  cairo_t* cr = picture.Cr();
  DrawPanel(picture, 6, 30, 760, 560, {22, 13, 0.5});
  // Confetti in the board's top corners.
  TownArt::Rng rng(1401);
  const Colour confetti[] = {Hex(0xD9482B), Hex(0xF2C94C), Hex(0x4E9A36), Hex(0x3F86C9), Hex(0xB36AE2)};
  for (int i = 0; i < 46; ++i) {
    const bool left = i % 2 == 0;
    double x = left ? rng.Range(30, 190) : rng.Range(590, 750), y = rng.Range(52, 110);
    double a = rng.Range(0, Pi), l = rng.Range(3, 6);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    TownArt::Fill(
        cr, [=](cairo_t* c) { cairo_rectangle(c, -l / 2, -1.3, l, 2.6); }, confetti[rng.Below(5)], 0.85);
    cairo_restore(cr);
  }
  // The assistant's arched window: sky and a hint of hills.
  const double wx = 66, wy = 290, ww = 178, wh = 188;
  ShapePath arch = [=](cairo_t* c) {
    cairo_move_to(c, wx, wy + wh);
    cairo_line_to(c, wx, wy + ww / 2);
    cairo_arc(c, wx + ww / 2, wy + ww / 2, ww / 2, Pi, 2 * Pi);
    cairo_line_to(c, wx + ww, wy + wh);
    cairo_close_path(c);
  };
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, wy, 0, wy + wh);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.62, 0.83, 0.94);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.9, 0.96, 0.98);
  InterfaceArt::FillWith(cr, arch, sky);
  cairo_save(cr);
  cairo_new_path(cr);
  arch(cr);
  cairo_clip(cr);
  TownArt::Fill(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, wx, wy + wh * 0.7);
        cairo_curve_to(c, wx + 50, wy + wh * 0.6, wx + 110, wy + wh * 0.76, wx + ww, wy + wh * 0.64);
        cairo_line_to(c, wx + ww, wy + wh);
        cairo_line_to(c, wx, wy + wh);
        cairo_close_path(c);
      },
      Palette::Leaf.Lighter(0.3), 0.85);
  cairo_restore(cr);
  InterfaceArt::Bevel(cr, arch, 2.5, 0.0, 0.35);
  cairo_new_path(cr);
  arch(cr);
  SetColour(cr, Palette::Brass);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  DrawPlate(picture, 50, 476, 220, 32);
  CaptionRule(cr, 60, 712, 506);
  // The ribbon, with a star at each end of its band.
  DrawRibbon(picture, 211, 12, 360, 50, Hex(0xF2C94C));
  for (double x : {232.0, 550.0})
    TownArt::Shade(
        cr, [=](cairo_t* c) { Star(c, x, 35, 8); }, Hex(0xFFF3B8), 1.0, 0.2, 0.15);
  return picture.ToImage();
}

Tools::Image DrawSpeechBubble() {
  Picture picture(300, 172);
  cairo_t* cr = picture.Cr();
  ShapePath bubble = [](cairo_t* c) {
    const double x = 2, y = 2, w = 288, h = 132, r = 26;
    cairo_new_sub_path(c);
    cairo_arc(c, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(c, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_line_to(c, 96, y + h);
    cairo_curve_to(c, 88, y + h + 12, 80, y + h + 24, 66, 166);  // the tail, down to the portrait
    cairo_curve_to(c, 68, y + h + 18, 66, y + h + 8, 58, y + h);
    cairo_arc(c, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(c, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(c);
  };
  InterfaceArt::SoftShadow(picture, bubble, 3, 4, 3, 0.35);
  InterfaceArt::FillWith(cr, bubble, InterfaceArt::VerticalGradient(2, 166, Hex(0xFFFFFF), Hex(0xFFF8E6)));
  InterfaceArt::Bevel(cr, bubble, 1.5, 0.0, 0.12);
  cairo_new_path(cr);
  bubble(cr);
  SetColour(cr, Palette::Wood, 0.85);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  return picture.ToImage();
}

Tools::Image DrawNote() {
  Picture picture(372, 372);
  cairo_t* cr = picture.Cr();
  // The sheet, its bottom-right corner lifting a little.
  ShapePath sheet = [](cairo_t* c) {
    cairo_move_to(c, 6, 8);
    cairo_line_to(c, 360, 6);
    cairo_line_to(c, 362, 338);
    cairo_curve_to(c, 350, 342, 340, 350, 334, 360);
    cairo_line_to(c, 8, 362);
    cairo_close_path(c);
  };
  InterfaceArt::SoftShadow(picture, sheet, 3, 5, 4, 0.4);
  InterfaceArt::FillWith(cr, sheet, InterfaceArt::VerticalGradient(6, 362, Hex(0xFFFDF6), Hex(0xF8F0DC)));
  // The curl's underside.
  TownArt::Shade(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 362, 338);
        cairo_curve_to(c, 352, 336, 344, 342, 334, 360);
        cairo_curve_to(c, 346, 352, 354, 346, 362, 338);
        cairo_close_path(c);
      },
      Palette::PaperShade, 0.6);
  // Ruled lines under the eight rows, a margin line.
  for (int row = 0; row < 8; ++row) {
    double y = 34 + row * 36 + 31.5;
    cairo_new_path(cr);
    cairo_move_to(cr, 20, y);
    cairo_line_to(cr, 350, y);
    SetColour(cr, Hex(0x9FC3DC), 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 56.5, 16);
  cairo_line_to(cr, 56.5, 352);
  SetColour(cr, Hex(0xE08A7A), 0.6);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_new_path(cr);
  sheet(cr);
  SetColour(cr, Palette::PaperShade.Darker(0.2), 0.9);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // A red pin at the top.
  TownArt::BlobShadow(picture, 192, 22, 7, 3, 0.4);
  TownArt::Shade(
      cr, [](cairo_t* c) { TownArt::Ellipse(c, 186, 16, 7, 7); }, Hex(0xD9482B), 1.0, 0.35, 0.15);
  TownArt::Fill(
      cr, [](cairo_t* c) { TownArt::Ellipse(c, 184, 14, 2.2, 2.2); }, Hex(0xFFFFFF), 0.7);
  return picture.ToImage();
}

// A rubber stamp's ring in orange-red with a big star over five small ones, pressed a
// little askew; the ink is uneven.
Tools::Image DrawExpert() {
  Picture picture(140, 140);
  cairo_t* cr = picture.Cr();
  const Colour ink = Palette::Warning;
  cairo_save(cr);
  cairo_translate(cr, 70, 70);
  cairo_rotate(cr, -0.22);
  cairo_push_group(cr);
  cairo_set_line_width(cr, 5);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 60, 0, 2 * Pi);
  SetColour(cr, ink);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 51, 0, 2 * Pi);
  cairo_stroke(cr);
  // A ring of small stars between the two circles.
  for (int i = 0; i < 16; ++i) {
    double a = i * Pi / 8;
    cairo_new_path(cr);
    Star(cr, 55.5 * std::cos(a), 55.5 * std::sin(a), 2.6);
    cairo_fill(cr);
  }
  // Five small stars in an arc under the big one.
  for (int i = 0; i < 5; ++i) {
    double a = Pi / 2 + (i - 2) * 0.42;
    cairo_new_path(cr);
    Star(cr, 33 * std::cos(a), 33 * std::sin(a) - 2, 5.5);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  Star(cr, 0, -8, 27, 0.42);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.92);
  cairo_restore(cr);
  // Uneven ink: fade the stamp where the noise says it pressed lightly.
  Tools::Image image = picture.ToImage();
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < 140; ++x) {
      double n = TownArt::Fractal(x / 6.0, y / 6.0, 1403, 2);
      Tools::Rgba& p = image.At(x, y);
      p.A = uint8_t(std::lround(p.A * std::clamp(0.45 + n, 0.55, 1.0)));
    }
  return image;
}

Tools::Image DrawAwardPoint() {
  Picture picture(32, 32);
  cairo_t* cr = picture.Cr();
  ShapePath coin = [](cairo_t* c) { TownArt::Ellipse(c, 15, 15, 12.5, 12.5); };
  InterfaceArt::SoftShadow(picture, coin, 1, 1.5, 1, 0.4);
  TownArt::Shade(cr, coin, Hex(0xF2C94C), 1.2, 0.35, 0.2);
  TownArt::Stroke(
      cr, [](cairo_t* c) { TownArt::Ellipse(c, 15, 15, 9.5, 9.5); }, Hex(0xB8862A), 0.9, 0.8);
  TownArt::Shade(
      cr, [](cairo_t* c) { Star(c, 15, 15.5, 7.5); }, Hex(0xFFF3B8), 0.8, 0.2, 0.15);
  return picture.ToImage();
}

Tools::Image DrawWallet() {
  Picture picture(32, 32);
  cairo_t* cr = picture.Cr();
  // A green note standing out of a brown leather wallet.
  TownArt::Shade(
      cr,
      [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 15, 9);
        cairo_rotate(c, -0.2);
        cairo_rectangle(c, -10, -5, 20, 11);
        cairo_restore(c);
      },
      Hex(0x8DC86A), 0.9, 0.2, 0.1);
  ShapePath body = [](cairo_t* c) { RoundedRect(c, 3, 10, 25, 18, 3.5); };
  InterfaceArt::SoftShadow(picture, body, 1, 1.5, 1, 0.4);
  TownArt::Shade(cr, body, Hex(0x8A5A2B), 1.2, 0.25, 0.15);
  TownArt::Shade(
      cr, [](cairo_t* c) { RoundedRect(c, 17, 15, 12, 8, 2.5); }, Hex(0x6E4522), 1.0, 0.2, 0.1);
  TownArt::Shade(
      cr, [](cairo_t* c) { TownArt::Ellipse(c, 21.5, 19, 1.8, 1.8); }, Palette::Brass, 0.6, 0.4);
  TownArt::Stroke(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 5.5, 12.5);
        cairo_line_to(c, 25.5, 12.5);
      },
      Hex(0xC48E55), 0.8, 0.7);
  return picture.ToImage();
}

void KeepPlayingSymbol(cairo_t* cr, double x, double cy, ButtonState state) {
  // Two arrows chasing round: play on.
  const double cx = x + 24, a = state == STATE_Disabled ? 0.6 : 0.95;
  for (int i = 0; i < 2; ++i) {
    const double start = i * Pi + 0.35, end = start + Pi - 0.7;
    TownArt::Stroke(
        cr, [=](cairo_t* c) { cairo_arc(c, cx, cy, 8, start, end); }, Hex(0xFFFFFF), 2.6, a);
    const double hx = cx + 8 * std::cos(end), hy = cy + 8 * std::sin(end), tx = -std::sin(end), ty = std::cos(end);
    TownArt::Fill(
        cr,
        [=](cairo_t* c) {
          TownArt::Polygon(c, {hx + tx * 5, hy + ty * 5, hx - ty * 4.5 - tx * 1, hy + tx * 4.5 - ty * 1, hx + ty * 4.5 - tx * 1,
                               hy - tx * 4.5 - ty * 1});
        },
        Hex(0xFFFFFF), a);
  }
}

void CompleteSymbol(cairo_t* cr, double x, double cy, ButtonState state) {
  TownArt::Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, x + 15, cy);
        cairo_line_to(c, x + 21, cy + 6);
        cairo_line_to(c, x + 33, cy - 7);
      },
      Hex(0xFFFFFF), 3.4, state == STATE_Disabled ? 0.6 : 0.95);
}

}  // namespace

void AddLevelEndPictures(Recipes& out) {
  const std::string d = "Images/Interface/LevelEnd/";
  out.push_back({d + "ButtonKeepPlaying", [] {
                   Picture picture(248, 232);
                   DrawStateColumn(picture, 0, 248, 58, Looks::Blue, KeepPlayingSymbol);
                   return picture.ToImage();
                 }});
  out.push_back({d + "ButtonCompleteLevel", [] {
                   Picture picture(248, 232);
                   DrawStateColumn(picture, 0, 248, 58, Looks::Green, CompleteSymbol);
                   return picture.ToImage();
                 }});
  out.push_back({d + "LevelComplete", DrawLevelComplete});
  out.push_back({d + "Note", DrawNote});
  out.push_back({d + "SpeechBubble", DrawSpeechBubble});
  out.push_back({d + "Expert", DrawExpert});
  out.push_back({d + "AwardPoint", DrawAwardPoint});
  out.push_back({d + "Wallet", DrawWallet});
}

}  // namespace MenuArt
