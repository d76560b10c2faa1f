/*
 * Base widget for the info clouds. It draws a nine-piece frame cut from one anchor image, with a
 * tail at one of eight spots or none, plus an optional title stripe, and fades in and out. Tail 0
 * is none and centres the cloud; 1 and 2 put the tip above the top-left and top-right corners, 3
 * and 4 below the bottom corners, 5 and 6 left of the side corners, 7 and 8 right of them. PointAt
 * moves the cloud so the tip lands on a point, and Place picks the tail around AnchorRect that
 * best fits BoundsRect while avoiding MouseRect. OnUpdate drives Alpha, and subclasses draw in
 * DrawContent with Faded colours.
 */
#include "game/ui/clouds/PopupCloud.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Resources.h"
#include "tessel/Exception.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/widgets/WidgetContainer.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr float FrameImageSize = 116;
constexpr float TailCorner = 58, PlainCorner = 36;
constexpr float FrameReach = 32;
constexpr float TailLength = 28, TailInset = 8;
constexpr float MinimumSide = 8, MinimumAlongTail = 30;
constexpr float StripeImageWidth = 256, StripeHalf = 128;
constexpr float DarkRowWidth = 92, DarkRowHalf = 46, DarkRowHeight = 14;

// Gives the overlap area, or 0 when the rects do not meet. Example: (0,0,10,10) and (5,5,10,10)
// overlap by 25.
float Area(const RectF& a, const RectF& b) {
  float w = std::min(a.X + a.Width, b.X + b.Width) - std::max(a.X, b.X);
  float h = std::min(a.Y + a.Height, b.Y + b.Height) - std::max(a.Y, b.Y);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

PopupCloud::PopupCloud() {
  IsHitTestable = false;  // the map under it keeps the mouse
  SetVisible(false);
  RebuildPieces();
}

// Gives the tip relative to the cloud's top-left corner. Example: tail 3 with h = 100 gives (8,
// 128).
Vector2 PopupCloud::GetTipOffset(int tail, float w, float h) {
  switch (tail) {
    case 0: return {w / 2, h / 2};
    case 1: return {TailInset, -TailLength};
    case 2: return {w - TailInset, -TailLength};
    case 3: return {TailInset, h + TailLength};
    case 4: return {w - TailInset, h + TailLength};
    case 5: return {-TailLength, TailInset};
    case 6: return {-TailLength, h - TailInset};
    case 7: return {w + TailLength, TailInset};
    case 8: return {w + TailLength, h - TailInset};
    default: return {0, 0};
  }
}

// The tip sits at the centre of the anchor side that faces the cloud; for tail 3, with the cloud
// above, that is the anchor's top edge. It is rounded to whole pixels.
Vector2 PopupCloud::GetAnchorTip(int tail) const {
  const RectF& a = AnchorRect;
  float x = a.X + a.Width / 2, y = a.Y + a.Height / 2;
  switch (tail) {
    case 1:
    case 2: y = a.Y + a.Height; break;
    case 3:
    case 4: y = a.Y; break;
    case 5:
    case 6: x = a.X + a.Width; break;
    case 7:
    case 8: x = a.X; break;
    default: break;
  }
  return {std::round(x), std::round(y)};
}

// The size stays as it is. The pieces are rebuilt because the tail's corner changes.
void PopupCloud::PointAt(float tipX, float tipY, int tail) {
  Tail = tail;
  Vector2 offset = GetTipOffset();
  Widget::SetRect(tipX - offset.X, tipY - offset.Y, Width, Height);
  RebuildPieces();
}

// A candidate earns the area that falls inside BoundsRect and loses the area that covers
// MouseRect.
float PopupCloud::Score(const RectF& rect) const { return Area(rect, BoundsRect) - Area(rect, MouseRect); }

// With no tail or force set, the search starts from tail 3's candidate. Otherwise it starts from
// the current rect and tail, whose position in CircularOrder is the starting point. A candidate
// wins only with a strictly higher score, so ties keep the current tail.
void PopupCloud::Place(bool force) {
  auto candidate = [this](int tail) {
    Vector2 tip = GetAnchorTip(tail);
    Vector2 offset = GetTipOffset(tail, Width, Height);
    return RectF{tip.X - offset.X, tip.Y - offset.Y, Width, Height};
  };
  int start = 0;
  int best = 3;
  float bestScore;
  if (Tail == 0 || force) {
    bestScore = Score(candidate(3));
  } else {
    best = Tail;
    bestScore = Score(GetRect());
    start = static_cast<int>(std::find(std::begin(CircularOrder), std::end(CircularOrder), Tail) -
                             std::begin(CircularOrder)) %
            8;
  }
  // Neighbours first, alternating sides, then the opposite side.
  const int steps[7] = {1, -1, 2, -2, 3, -3, 4};
  for (int step : steps) {
    // The + 8 wraps negative steps: start 0 with step -3 gives index 5.
    int tail = CircularOrder[(start + step + 8) % 8];
    // Tails 1 and 2 are not tried, so the search does not put the cloud below its anchor.
    if (tail == 1 || tail == 2) continue;
    float score = Score(candidate(tail));
    if (score > bestScore) {
      best = tail;
      bestScore = score;
    }
  }
  Vector2 tip = GetAnchorTip(best);
  PointAt(tip.X, tip.Y, best);
}

void PopupCloud::FadeIn() {
  // Alpha is not touched here, so OnUpdate ramps it from its current value. An already visible
  // cloud only stops fading out.
  Showing = true;
  if (IsVisible()) return;
  SetVisible(true);
  if (WidgetContainer* parent = GetParent()) parent->BringToFront(this);
}

void PopupCloud::SetSize(float width, float height) {
  bool alongTop = Tail >= 1 && Tail <= 4;
  bool alongSide = Tail >= 5 && Tail <= 8;
  // The side carrying the tail needs 30 px and the others 8 px.
  width = std::max(width, alongTop ? MinimumAlongTail : MinimumSide);
  height = std::max(height, alongSide ? MinimumAlongTail : MinimumSide);
  // The shift keeps the tail's corner in place. Example: with tail 4, shrinking from 200 to 150
  // wide moves x by 50, so the right edge stays.
  float lostWidth = Width - width, lostHeight = Height - height;
  float x = X, y = Y;
  switch (Tail) {
    case 0:
      x += lostWidth / 2;
      y += lostHeight / 2;
      break;
    case 2:
    case 7: x += lostWidth; break;
    case 3:
    case 6: y += lostHeight; break;
    case 4:
    case 8:
      x += lostWidth;
      y += lostHeight;
      break;
    default: break;
  }
  SetRect(x, y, width, height);
}

void PopupCloud::SetRect(float x, float y, float width, float height) {
  // Only a resize rebuilds the pieces; a move keeps them.
  bool resized = width != Width || height != Height;
  Widget::SetRect(x, y, width, height);
  if (resized) RebuildPieces();
}

void PopupCloud::SetTail(int tail) {
  if (tail == Tail) return;
  Tail = tail;
  RebuildPieces();
}

// The corners are 58 px where the tail is and 36 px elsewhere, and the frame reaches 32 px beyond
// the widget rect. The edge between two corners stretches to fill the gap: with w = 240 and no top
// tail, the top edge is 240 + 64 - 72 = 232 wide.
void PopupCloud::RebuildPieces() {
  auto t = [this](int tail) { return Tail == tail ? TailCorner : PlainCorner; };
  const float w = Width, h = Height, r = FrameReach, s = FrameImageSize;
  const float edge = PlainCorner, far = s - 36;  // 80: where the right and bottom edges are cut
  Pieces[0] = {{0, 0, t(1), t(5)}, {-r, -r, t(1), t(5)}};
  Pieces[1] = {{TailCorner, 0, 0, edge}, {t(1) - r, -r, w + 2 * r - t(1) - t(2), edge}};
  Pieces[2] = {{s - t(2), 0, t(2), t(7)}, {w + r - t(2), -r, t(2), t(7)}};
  Pieces[3] = {{0, TailCorner, edge, 0}, {-r, t(5) - r, edge, h + 2 * r - t(5) - t(6)}};
  // The centre piece fills the widget rect inset by 4 px.
  Pieces[4] = {{TailCorner, TailCorner, 0, 0}, {4, 4, w - 8, h - 8}};
  Pieces[5] = {{far, TailCorner, edge, 0}, {w - 4, t(7) - r, edge, h + 2 * r - t(7) - t(8)}};
  Pieces[6] = {{0, s - t(6), t(3), t(6)}, {-r, h + r - t(6), t(3), t(6)}};
  Pieces[7] = {{TailCorner, far, 0, edge}, {t(3) - r, h - 4, w + 2 * r - t(3) - t(4), edge}};
  Pieces[8] = {{s - t(4), s - t(8), t(4), t(8)}, {w + r - t(4), h + r - t(8), t(4), t(8)}};
  Bitmap* image = Resources.Image("images/hud/PopupCloudAnchor");
  for (Piece& piece : Pieces) piece.Image = image;
}

void PopupCloud::OnUpdate(float dt) {
  if (Showing) {
    // While showing, Alpha rises and is capped at 1. When it falls to 0 after Showing is cleared,
    // the cloud is hidden.
    Alpha = std::min(1.0f, Alpha + FadeSpeed * dt);
  } else if (IsVisible()) {
    Alpha -= FadeSpeed * dt;
    if (Alpha <= 0) {
      Alpha = 0;
      SetVisible(false);
    }
  }
}

// Alpha 1 gives 0xFF, so 0x393939 becomes 0xFF393939.
uint32_t PopupCloud::Faded(uint32_t rgb) const {
  auto alpha = static_cast<uint32_t>(std::lround(std::clamp(Alpha, 0.0f, 1.0f) * 255));
  return alpha << 24 | (rgb & 0x00FFFFFF);
}

void PopupCloud::DrawRightAligned(Canvas& canvas, Font* font, float right, float y, std::u16string_view text,
                                  uint32_t color) const {
  if (!font) return;
  font->DrawText(canvas, right - static_cast<float>(font->MeasureText(text)), y, text, color);
}

void PopupCloud::OnDraw(Canvas& canvas) {
  // A fully opaque cloud uses plain white rather than recomputing it.
  if (Alpha < 0.01f) return;
  uint32_t white = Alpha > 0.99f ? 0xFFFFFFFF : Faded(0xFFFFFF);
  for (int i = 0; i < NumPieces; ++i) {
    TESSEL_ASSERT(Pieces[i].Image != nullptr);
    canvas.DrawImage(Pieces[i].Source, Pieces[i].Destination, Pieces[i].Image, white);
  }
  DrawTitleStripe(canvas, white);
  DrawContent(canvas);
}

void PopupCloud::DrawTitleStripe(Canvas& canvas, uint32_t white) const {
  if (TitleStripe < 1) return;
  Bitmap* stripes = Resources.Image("images/hud/PopupCloudTitles");
  if (!stripes) return;
  // Stripe n is row n - 1 of the image. o = Width + 8 because the stripe spans from -4 to Width +
  // 4.
  const float sy = static_cast<float>(TitleStripe - 1) * TitleStripeHeight, hgt = TitleStripeHeight;
  const float o = Width + 8;
  // When o is at least 257, the left and right halves go at the two ends and the middle is
  // stretched over o - 256 px. A narrower cloud takes floor(o / 2) px from each end of the image:
  // a width of 200 gives o = 208, using 0–104 and 152–256.
  if (o >= StripeImageWidth + 1) {
    canvas.DrawImage({0, sy, StripeHalf, hgt}, {-4, -4, StripeHalf, hgt}, stripes, white);
    canvas.DrawImage({StripeHalf, sy, StripeHalf, hgt}, {o - StripeHalf - 4, -4, StripeHalf, hgt}, stripes, white);
    canvas.DrawImage({StripeHalf, sy, 0, hgt}, {StripeHalf - 4, -4, o - StripeImageWidth, hgt}, stripes, white);
  } else {
    const float half = std::floor(o / 2);
    canvas.DrawImage({0, sy, half, hgt}, {-4, -4, half, hgt}, stripes, white);
    canvas.DrawImage({StripeImageWidth - half, sy, half, hgt}, {half - 4, -4, half, hgt}, stripes, white);
  }
}

void PopupCloud::DrawRowBackground(Canvas& canvas, float y) const {
  Bitmap* dark = Resources.Image("images/hud/PopupCloudDark");
  if (!dark) return;
  uint32_t white = Faded(0xFFFFFF);
  // The row spans from -2 to Width + 2. Its ends are at most 46 px each and the middle is
  // stretched: a width of 240 gives 46 + 152 + 46, while a width of 60 gives two 32 px ends and no
  // middle.
  const int c = static_cast<int>(Width + 4);
  const int d = std::min(c / 2, static_cast<int>(DarkRowHalf));
  const int rest = std::max(c - 2 * d, 0);
  const auto fd = static_cast<float>(d), fc = static_cast<float>(c);
  canvas.DrawImage({0, 0, fd, DarkRowHeight}, {-2, y + 1, fd, DarkRowHeight}, dark, white);
  canvas.DrawImage({DarkRowWidth - fd, 0, fd, DarkRowHeight}, {fc - fd - 2, y + 1, fd, DarkRowHeight}, dark, white);
  if (rest > 0)
    canvas.DrawImage({DarkRowHalf, 0, 0, DarkRowHeight}, {fd - 2, y + 1, static_cast<float>(rest), DarkRowHeight}, dark,
                     white);
}

}  // namespace Corvanta
