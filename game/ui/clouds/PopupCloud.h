#pragma once
// PopupCloud: the cloud-shaped panel the info clouds are built on, drawn
// from nine pieces of one 116 x 116 picture ("images/hud/PopupCloudAnchor").
// The picture carries the eight tails in the band 36..58 pixels from each
// corner, so a corner piece cut 58 wide or high shows its tail and one cut 36
// does not; the frame reaches 32 pixels beyond the widget on every side.
//
// The tail says where the cloud lies relative to the point it shows (the
// tip). Place() picks the tail whose rectangle keeps most of the cloud inside
// BoundsRect and off MouseRect, walking the tails round the cloud in a fixed
// circular order from the current one, so a cloud that has to move takes a
// neighbouring side rather than jumping across its anchor. It never puts a
// cloud below what it points at (tails 1 and 2): that is where the building
// menus and the HUD's bottom panel are.
//
// The pieces depend only on the size and the tail and are rebuilt when one
// of them changes, not per frame.

#include <cstdint>
#include <string_view>

#include "tessel/Geometry.h"
#include "tessel/widgets/Widget.h"

namespace Tessel {
class Bitmap;
class Canvas;
class Font;
}  // namespace Tessel

namespace Corvanta {

class PopupCloud : public Tessel::Widget {
public:
  static constexpr int NumPieces = 9;
  static constexpr int NumTails = 9;
  static constexpr float DefaultFadeSpeed = 6;  // per second
  static constexpr float TitleStripeHeight = 27;
  static constexpr float RowHeight = 14;
  // The order Place() walks the tails in, round the cloud.
  static constexpr int CircularOrder[8] = {3, 6, 5, 1, 2, 7, 8, 4};

  struct Piece {
    Tessel::RectF Source;
    Tessel::RectF Destination;  // relative to the widget
    Tessel::Bitmap* Image = nullptr;
  };

  PopupCloud();

  // Where the tail's tip lies relative to the top-left corner of a cloud of
  // that size; (0, 0) for a number that is no tail.
  static Tessel::Vector2 GetTipOffset(int tail, float width, float height);
  Tessel::Vector2 GetTipOffset() const { return GetTipOffset(Tail, Width, Height); }
  // The point of AnchorRect that a cloud with that tail points at (rounded).
  Tessel::Vector2 GetAnchorTip(int tail) const;

  // Puts the tip of the tail on the point.
  void PointAt(float tipX, float tipY, int tail);
  // The automatic placement; force starts from tail 3 instead of the current
  // tail.
  void Place(bool force);
  // The placement's score of a cloud rectangle: its area inside BoundsRect
  // less its area over MouseRect.
  float Score(const Tessel::RectF& rect) const;
  void FadeIn();
  void FadeOut() { Showing = false; }

  // Replaces Widget::SetSize: keeps the tip where it is and the size at the
  // least the frame can draw with the tail.
  void SetSize(float width, float height);
  using Tessel::Widget::SetRect;
  void SetRect(float x, float y, float width, float height) override;
  void SetTail(int tail);

  const Piece& GetPiece(int index) const { return Pieces[index]; }
  bool IsShowing() const { return Showing; }

  void OnUpdate(float dt) override;
  // The frame and the title stripe, then DrawContent.
  void OnDraw(Tessel::Canvas& canvas) override;

  float Alpha = 0;
  bool Showing = false;
  float FadeSpeed = DefaultFadeSpeed;
  int TitleStripe = 0;  // 0 none, else the 1-based stripe of "images/hud/PopupCloudTitles"
  int Tail = 0;
  // In the parent's coordinates: what the tail points at, where the cloud
  // should lie, and the area round the mouse pointer it should not cover.
  Tessel::RectF AnchorRect;
  Tessel::RectF BoundsRect;
  Tessel::RectF MouseRect;

protected:
  virtual void DrawContent(Tessel::Canvas& canvas) {}
  // The dark band behind the 2nd and 4th row of a list.
  void DrawRowBackground(Tessel::Canvas& canvas, float y) const;
  // An RGB colour with the fade as its alpha.
  uint32_t Faded(uint32_t rgb) const;
  // The text with its right end at x.
  void DrawRightAligned(Tessel::Canvas& canvas, Tessel::Font* font, float right, float y, std::u16string_view text,
                        uint32_t color) const;
  void RebuildPieces();

private:
  void DrawTitleStripe(Tessel::Canvas& canvas, uint32_t white) const;

  Piece Pieces[NumPieces];
};

}  // namespace Corvanta
