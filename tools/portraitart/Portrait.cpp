#include "portraitart/Portrait.h"

#include <cmath>
#include <vector>

#include "portraitart/Parts.h"

namespace PortraitArt {

namespace {

struct Frame {
  int Width, Height;
  Point FaceAt;  // where the eyes' box's top-left corner lands
  Point EyesAt;  // where the game draws the closed-eyes picture
  double Scale;
};

Frame FrameOf(const Recipe& r, bool big) {
  if (big) return {BigWidth, BigHeight, r.BigEyesAt, r.BigEyesAt, BigScale};
  Point face = r.FaceAt.X >= 0 ? r.FaceAt : r.EyesAt;
  return {PortraitWidth, PortraitHeight, face, r.EyesAt, 1.0};
}

// Head space to picture: the eyes' box on its place, at the frame's scale.
void Place(cairo_t* cr, const Recipe& r, const Frame& f) {
  double x0, y0, x1, y1;
  EyeBox(r.Face, x0, y0, x1, y1);
  cairo_translate(cr, f.FaceAt.X, f.FaceAt.Y);
  cairo_scale(cr, f.Scale, f.Scale);
  cairo_translate(cr, -x0, -y0);
}

void DrawFigure(cairo_t* cr, const Recipe& r, const Frame& f, Mood mood, bool closed) {
  cairo_save(cr);
  Place(cr, r, f);
  const Sketch k(r);
  double x0, y0, x1, y1;
  EyeBox(r.Face, x0, y0, x1, y1);
  // The picture's middle and bottom edge in head space: the shoulders lean
  // towards the middle, the body runs out past the bottom.
  const double middle = (f.Width / 2.0 - f.FaceAt.X) / f.Scale + x0;
  const double bottom = (f.Height - f.FaceAt.Y) / f.Scale + y0 + 3;
  const double bodyX = k.F(0) * 0.4 + (middle - k.F(0) * 0.4) * 0.55;
  DrawHairBack(cr, k);
  DrawHatBack(cr, k);
  const double left = (0 - f.FaceAt.X) / f.Scale + x0;
  const double right = (f.Width - 4 - f.FaceAt.X) / f.Scale + x0;
  DrawBody(cr, k, bodyX, bottom, left, right);
  DrawEars(cr, k);
  DrawSkin(cr, k);
  DrawBeard(cr, k);
  DrawEyes(cr, k, mood, closed);
  DrawBrows(cr, k, mood);
  DrawNose(cr, k);
  DrawMouth(cr, k, mood);
  DrawMoustache(cr, k);
  DrawHairFront(cr, k);
  DrawHat(cr, k);
  DrawGlasses(cr, k);
  DrawJewellery(cr, k);
  cairo_restore(cr);
}

// The figure's own silhouette, blurred and laid under it down and to the
// right, as every object in the game casts its shadow.
void DropShadow(cairo_t* target, cairo_surface_t* figure, int width, int height) {
  cairo_surface_flush(figure);
  const unsigned char* src = cairo_image_surface_get_data(figure);
  const int srcStride = cairo_image_surface_get_stride(figure);
  std::vector<float> a(size_t(width) * height), t(a.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) a[size_t(y) * width + x] = src[y * srcStride + x * 4 + 3] / 255.0f;
  }
  const int blur = 2;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        float s = 0;
        for (int i = -blur; i <= blur; ++i) s += (x + i >= 0 && x + i < width) ? a[size_t(y) * width + x + i] : 0;
        t[size_t(y) * width + x] = s / float(2 * blur + 1);
      }
    }
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        float s = 0;
        for (int j = -blur; j <= blur; ++j) s += (y + j >= 0 && y + j < height) ? t[size_t(y + j) * width + x] : 0;
        a[size_t(y) * width + x] = s / float(2 * blur + 1);
      }
    }
  }
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_surface_flush(mask);
  unsigned char* m = cairo_image_surface_get_data(mask);
  const int maskStride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) m[y * maskStride + x] = (unsigned char)std::lround(a[size_t(y) * width + x] * 255);
  }
  cairo_surface_mark_dirty(mask);
  cairo_set_source_rgba(target, 0.16, 0.1, 0.06, 0.32);
  cairo_mask_surface(target, mask, 3, 3);
  cairo_surface_destroy(mask);
}

void Compose(Picture& out, const Recipe& r, const Frame& f, Mood mood, bool closed) {
  Picture figure(f.Width, f.Height);
  DrawFigure(figure.Cr(), r, f, mood, closed);
  cairo_surface_t* surface = cairo_get_target(figure.Cr());
  DropShadow(out.Cr(), surface, f.Width, f.Height);
  cairo_set_source_surface(out.Cr(), surface, 0, 0);
  cairo_paint(out.Cr());
}

}  // namespace

Tools::Image DrawPortrait(const Recipe& recipe, Mood mood, bool big) {
  const Frame f = FrameOf(recipe, big);
  Picture out(f.Width, f.Height);
  Compose(out, recipe, f, mood, false);
  return out.ToImage();
}

Tools::Image DrawClosedEyes(const Recipe& recipe, bool big) {
  const Frame f = FrameOf(recipe, big);
  Picture closed(f.Width, f.Height);
  Compose(closed, recipe, f, Mood::Normal, true);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, f.Width, f.Height);
  cairo_t* m = cairo_create(mask);
  Place(m, recipe, f);
  EyeMaskPath(m, recipe.Face);
  cairo_set_source_rgba(m, 0, 0, 0, 1);
  cairo_fill(m);
  cairo_destroy(m);
  // The picture runs from the game's offset to the bottom right of the
  // eyes' box; when the offset is the corner, it is the whole portrait.
  double x0, y0, x1, y1;
  EyeBox(recipe.Face, x0, y0, x1, y1);
  int width, height;
  if (f.EyesAt.X == f.FaceAt.X && f.EyesAt.Y == f.FaceAt.Y) {
    width = int(std::ceil((x1 - x0) * f.Scale)) + 1;
    height = int(std::ceil((y1 - y0) * f.Scale)) + 1;
  } else {
    width = f.Width;
    height = f.Height;
  }
  Picture eyes(width, height);
  cairo_t* cr = eyes.Cr();
  cairo_set_source_surface(cr, cairo_get_target(closed.Cr()), -f.EyesAt.X, -f.EyesAt.Y);
  cairo_mask_surface(cr, mask, -f.EyesAt.X, -f.EyesAt.Y);
  cairo_surface_destroy(mask);
  return eyes.ToImage();
}

Tools::Image DrawNoPhoto() {
  // Someone we have not met: the outline of a head and shoulders in a
  // quiet blue-grey, laid out like the cast's portraits.
  Recipe stranger{.Id = "Unknown", .Value = 0, .EyesAt = {62, 48}, .Face = {.Turn = 0.15}};
  const Frame f = FrameOf(stranger, false);
  Picture figure(f.Width, f.Height);
  cairo_t* cr = figure.Cr();
  cairo_save(cr);
  Place(cr, stranger, f);
  const Head& h = stranger.Face;
  double x0, y0, x1, y1;
  EyeBox(h, x0, y0, x1, y1);
  const double bottom = (f.Height - f.FaceAt.Y) + y0 + 3;
  const double bx = h.FaceX() * 0.4 + ((f.Width / 2.0 - f.FaceAt.X) + x0 - h.FaceX() * 0.4) * 0.55;
  auto silhouette = [&](cairo_t* c) {
    h.Path(c, 2);
    const double yn = h.Ry + 7, half = h.Rx * 1.6;
    cairo_new_sub_path(c);
    cairo_move_to(c, bx - 10, h.Ry * 0.5);
    cairo_line_to(c, bx + 10, h.Ry * 0.5);
    cairo_line_to(c, bx + 12, yn - 3);
    cairo_curve_to(c, bx + 22, yn, bx + half - 9, yn, bx + half - 2, yn + 8);
    cairo_curve_to(c, bx + half + 2, yn + 12, bx + half + 3, yn + 20, bx + half + 3, yn + 30);
    cairo_line_to(c, bx + half + 4, bottom);
    cairo_line_to(c, bx - half - 4, bottom);
    cairo_line_to(c, bx - half - 3, yn + 30);
    cairo_curve_to(c, bx - half - 3, yn + 20, bx - half - 2, yn + 12, bx - half + 2, yn + 8);
    cairo_curve_to(c, bx - half + 9, yn, bx - 22, yn, bx - 12, yn - 3);
    cairo_close_path(c);
  };
  // Outline first and fill over it, so head and shoulders read as one shape.
  const Colour grey = Hex(0x9AA8B8);
  Stroke(cr, silhouette, OutlineOf(grey), 3.2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Shade(cr, silhouette, grey, 0, 0.25, 0.15);
  cairo_restore(cr);
  Picture out(f.Width, f.Height);
  DropShadow(out.Cr(), cairo_get_target(cr), f.Width, f.Height);
  cairo_set_source_surface(out.Cr(), cairo_get_target(cr), 0, 0);
  cairo_paint(out.Cr());
  return out.ToImage();
}

}  // namespace PortraitArt
