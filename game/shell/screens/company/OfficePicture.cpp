/*
 * Draws the office scene from an OfficeView in three passes, later pieces over earlier ones. The
 * first pass draws the fixed pieces, skipping upgrade and gift pieces and any whose rule
 * IsOfficePieceShown rejects. The second draws upgrades in UpgradeDrawingOrder, but only bought or
 * highlighted ones. The third draws the two gifts. Every piece goes through DrawPiece: one plain
 * draw at the piece's alpha, then, if it glows, an additive copy that brightens it. SlowPulse and
 * FastPulse turn the view's running times into those glows.
 */
#include "game/shell/screens/company/OfficePicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/shell/Resources.h"
#include "game/shell/screens/company/CompanyLayout.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/GraphicsDevice.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// One full cosine cycle, so a pulse argument of TwoPi * seconds repeats every whole second.
constexpr float TwoPi = 2 * std::numbers::pi_v<float>;
// How far a lit building brightens, and how solid a building not yet
// bought shows while it is pointed at.
constexpr float GlowStrength = 0.3f, TintStrength = 0.3f;
// A highlighted but unbought building's alpha swings between 0.45 and 0.85, once a second: 0.85 at
// whole seconds, 0.45 at half seconds.
constexpr float GhostAlpha = 0.65f, GhostSwing = 0.2f;

// Clamps alpha to 0..1, scales it to 0..255 and puts it in the top byte over white; 0.5 gives 128,
// so 0x80FFFFFF.
uint32_t White(float alpha) {
  return static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)) << 24 | 0xFFFFFF;
}

// Additive drawing adds the picture's colours whatever their alpha: the
// strength goes into the colour itself.
uint32_t Grey(float strength) {
  // For example, strength 0.3 becomes 77, giving 0xFF4D4D4D.
  uint32_t v = static_cast<uint32_t>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 255));
  return 0xFF000000 | v << 16 | v << 8 | v;
}

// Returns null when the resources have no picture under that name; DrawPiece then draws nothing.
Bitmap* PieceImage(const OfficePiece& piece) {
  return Resources.Image(String("images/interface/company/background/") + piece.Name);
}

// The glow is a second, additive copy of the same image, so it brightens only where the piece has
// colour.
void DrawPiece(Canvas& canvas, const OfficePiece& piece, float alpha, float glow) {
  Bitmap* image = PieceImage(piece);
  if (!image) return;
  canvas.DrawImage(image, White(alpha), piece.X, piece.Y);
  // Glows too faint to see skip the second draw and its state push.
  if (glow <= 0.001f) return;
  // The push and pop keep the additive blend mode from leaking into later draws.
  canvas.PushState();
  canvas.SetBlendMode(BLEND_Additive);
  // The glow is multiplied by alpha, so a ghosted building's glow fades along with it.
  canvas.DrawImage(image, Grey(glow * alpha), piece.X, piece.Y);
  canvas.PopState();
}

// Bit indexes must stay below 32 for the shift to be defined.
bool Has(uint32_t bits, int bit) { return (bits & (1u << bit)) != 0; }

}  // namespace

// Both pulses run 0..1, starting at 0. SlowPulse peaks at 0.5 s; FastPulse peaks at 0.25 s and
// 0.75 s.
float SlowPulse(float seconds) { return 0.5f - 0.5f * std::cos(TwoPi * seconds); }
float FastPulse(float seconds) { return 0.5f - 0.5f * std::cos(2 * TwoPi * seconds); }

// pieceIndex must be a valid index into OfficePieces. A rule that matches no case shows nothing.
bool IsOfficePieceShown(int pieceIndex, const OfficeView& view) {
  const OfficePiece& piece = OfficePieces[pieceIndex];
  switch (piece.Rule) {
    case OFFICEPIECE_Always: return true;
    case OFFICEPIECE_Named: return view.IsNamed;
    case OFFICEPIECE_Unnamed: return !view.IsNamed;
    case OFFICEPIECE_NotBought: return !Has(view.Bought, piece.Which);
    case OFFICEPIECE_Upgrade: return Has(view.Bought, piece.Which);
    // Gift 0 shows only once it is given and OFUP_Fund is also bought; gift 1 needs only the gift
    // bit.
    case OFFICEPIECE_Gift: return Has(view.Gifts, piece.Which) && (piece.Which != 0 || Has(view.Bought, OFUP_Fund));
    case OFFICEPIECE_NoGift: return !Has(view.Gifts, piece.Which);
  }
  return false;
}

void DrawOfficePicture(Canvas& canvas, const OfficeView& view) {
  float tint = TintStrength * std::clamp(view.OfficeTint, 0.0f, 1.0f);
  for (int i = 0; i < NumOfficePieces; ++i) {
    const OfficePiece& piece = OfficePieces[i];
    // Upgrade and gift pieces are left to the two later passes, which set their own order and
    // alpha.
    if (piece.Rule == OFFICEPIECE_Upgrade || piece.Rule == OFFICEPIECE_Gift || !IsOfficePieceShown(i, view)) continue;
    float glow = 0;
    if (piece.Rule == OFFICEPIECE_Named) {
      // The office itself belongs to the buildings that light up together.
      glow = tint;
      // While naming, the office takes whichever is stronger: its tint or the fast pulse, which
      // peaks at 0.3.
      if (view.IsNamingPulse) glow = std::max(glow, GlowStrength * FastPulse(view.NamingTime));
    }
    DrawPiece(canvas, piece, 1, glow);
  }
  // Loops over drawing positions, not upgrade numbers, so later positions cover earlier ones.
  for (int position = 0; position < OFUP_NumUpgrades; ++position) {
    int upgrade = UpgradeDrawingOrder[position];
    // An upgrade with no piece in the scene is skipped.
    const OfficePiece* piece = FindUpgradePiece(upgrade);
    if (!piece) continue;
    bool bought = Has(view.Bought, upgrade);
    bool highlighted = upgrade == view.Highlighted;
    if (!bought && !highlighted) continue;
    float alpha = bought ? 1 : GhostAlpha + GhostSwing * std::cos(TwoPi * view.HighlightTime);
    float glow = 0;
    // A building not yet bought shows as a promise: it breathes, it does not shine.
    if (highlighted) glow = (bought ? GlowStrength : GlowStrength / 3) * SlowPulse(view.HighlightTime);
    if (bought && upgrade == view.JustBought) glow = std::max(glow, GlowStrength * FastPulse(view.JustBoughtTime));
    // Positions in the office's own range never glow less than the office tint.
    if (position >= FirstOfficeDrawingPosition && position <= LastOfficeDrawingPosition) glow = std::max(glow, tint);
    DrawPiece(canvas, *piece, alpha, glow);
  }
  // Gift index 0 and 1 only; the view's default CelebratedGift of 2 matches neither, so no gift
  // pulses.
  for (int gift = 0; gift < 2; ++gift) {
    const OfficePiece* piece = FindGiftPiece(gift);
    // The piece's index is found from its address in OfficePieces, so IsOfficePieceShown can apply
    // the gift rules.
    if (!piece || !IsOfficePieceShown(static_cast<int>(piece - OfficePieces), view)) continue;
    DrawPiece(canvas, *piece, 1, gift == view.CelebratedGift ? GlowStrength * FastPulse(view.GiftTime) : 0);
  }
}

}  // namespace Corvanta
