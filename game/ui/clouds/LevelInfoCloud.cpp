/*
 * Shows a career level beside its flag on the global map: the caption "N. Title", the town's
 * thumbnail and two rows, population and property value. ShowLevel copies the values and builds
 * the texts. It fetches the thumbnail through LoadThumbnail, which caches one slot per level and
 * tries each slot once, then sizes the cloud and fades it in. The slot cache is dropped when the
 * profile changes. Hide and OnDetach clear the level and the profile, so the next ShowLevel
 * rebuilds everything, and OnDetach also unloads the thumbnail group.
 */
#include "game/ui/clouds/LevelInfoCloud.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Resources.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/resources/ResourceManager.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr uint32_t RowColor = 0x4E4E4E, OutlineColor = 0x8A5A2B;
constexpr float ThumbnailTop = 28;

}  // namespace

LevelInfoCloud::LevelInfoCloud(ResourceManager* thumbnails) : Thumbnails(thumbnails) {}

// Reads the cache only and never loads. A level outside the slots gives null.
Bitmap* LevelInfoCloud::GetThumbnail() const {
  if (Level < 0 || Level >= static_cast<int>(ThumbnailSlots.size())) return nullptr;
  return ThumbnailSlots[static_cast<size_t>(Level)];
}

Bitmap* LevelInfoCloud::LoadThumbnail() {
  // The slots grow to one per career level, on first use or after a clear. Entries already there
  // are kept.
  if (static_cast<int>(ThumbnailSlots.size()) < Values.NumCareerLevels) {
    ThumbnailSlots.resize(static_cast<size_t>(Values.NumCareerLevels), nullptr);
    ThumbnailTried.resize(static_cast<size_t>(Values.NumCareerLevels), false);
  }
  auto slot = static_cast<size_t>(Level);
  // Each slot is tried once. A failed load stays null and is not retried, and without a manager
  // the slot stays null.
  if (!Thumbnails || ThumbnailTried[slot]) return ThumbnailSlots[slot];
  ThumbnailTried[slot] = true;
  // The path is absolute: no base folder, and a group of its own.
  String savedFolder = Thumbnails->BaseFolder, savedGroup = Thumbnails->CurrentGroup;
  Thumbnails->BaseFolder = "";
  Thumbnails->CurrentGroup = ThumbnailGroup;
  Bitmap* thumbnail = Thumbnails->Find<Bitmap>(Values.ThumbnailPath);
  if (!thumbnail) thumbnail = Thumbnails->LoadBitmap(Values.ThumbnailPath, true);
  Thumbnails->BaseFolder = savedFolder;
  Thumbnails->CurrentGroup = savedGroup;
  ThumbnailSlots[slot] = thumbnail;
  return thumbnail;
}

void LevelInfoCloud::ShowLevel(const LevelInfoValues& values) {
  TESSEL_ASSERT(values.Level >= 0);
  TESSEL_ASSERT(values.Level <= values.NumLevelsCompleted);
  TESSEL_ASSERT(values.Level < values.NumCareerLevels);
  // The same level and the same profile keep the existing layout and only fade in again.
  if (Level == values.Level && Values.Profile == values.Profile) {
    FadeIn();
    return;
  }
  Font* lineFont = Resources.Font16;
  Font* captionFont = Resources.FontDefault;
  TESSEL_ASSERT(lineFont != nullptr);
  TESSEL_ASSERT(captionFont != nullptr);
  // Another profile's pictures would show the wrong towns.
  if (Values.Profile != values.Profile) {
    ThumbnailSlots.clear();
    ThumbnailTried.clear();
  }
  Values = values;
  Level = values.Level;
  TitleStripe = 3;
  // Level is zero-based, so level 0 titled "Harbor" becomes "1. Harbor".
  Caption = FormatWide(u"%i. %ls", Level + 1, values.Title);
  Bitmap* thumbnail = LoadThumbnail();
  Rows[0][0] = GetText("LevelInfo.Population");
  Rows[0][1] = FormatWide(u"%i", values.Population);
  Rows[1][0] = GetText("LevelInfo.PropertyValue");
  Rows[1][1] = FormatMoney(values.PropertyValue);

  float widestLabel = 0, widestValue = 0;
  for (const auto& row : Rows) {
    widestLabel = std::max(widestLabel, static_cast<float>(lineFont->MeasureText(row[0])));
    widestValue = std::max(widestValue, static_cast<float>(lineFont->MeasureText(row[1])));
  }
  float w = std::max({MinWidth, static_cast<float>(captionFont->MeasureText(Caption)),
                      thumbnail ? static_cast<float>(thumbnail->GetWidth()) : 0.0f, widestLabel + widestValue + 10});
  // There is 4 px of padding on each side, and the total is rounded down to even: w = 201 gives
  // floor(209 / 2) * 2 = 208.
  float width = std::floor((w + 8) / 2) * 2;
  // The 36 is the 28 px thumbnail top plus an 8 px gap. Example: a 120 px thumbnail and 16 px
  // lines give 156 + 32 + 8 = 196.
  float top = thumbnail ? static_cast<float>(thumbnail->GetHeight()) + 36 : ThumbnailTop;
  float height = top + 2 * static_cast<float>(lineFont->Height) + 8;

  // Tail 5 puts the cloud to the right of the flag. When X + 28 + w reaches 1000, tail 7 puts it
  // to the left instead: X = 900 with w = 200 gives 1128, so tail 7.
  int tail = values.Point.X + 28 + w < RightEdge ? 5 : 7;
  // The tail is set before the resize so SetSize keeps the corner on the tail's side.
  SetTail(tail);
  PopupCloud::SetSize(width, height);
  PointAt(values.Point.X, values.Point.Y, tail);
  FadeIn();
}

void LevelInfoCloud::Hide() {
  // Nothing fades here: the cloud vanishes at once. Clearing the profile and the level makes the
  // next ShowLevel rebuild even for the same level.
  Alpha = 0;
  Showing = false;
  SetVisible(false);
  Values.Profile = String();
  Level = -1;
}

// The cached slots point into the unloaded group, so they are cleared with it.
void LevelInfoCloud::OnDetach() {
  if (Thumbnails) Thumbnails->UnloadGroup(ThumbnailGroup);
  ThumbnailSlots.clear();
  ThumbnailTried.clear();
  Level = -1;
  Values.Profile = String();
}

void LevelInfoCloud::DrawContent(Canvas& canvas) {
  if (Alpha <= 0.001f) return;
  Font* lineFont = Resources.Font16;
  Font* captionFont = Resources.FontDefault;
  if (!lineFont || !captionFont) return;
  float captionWidth = static_cast<float>(captionFont->MeasureText(Caption));
  // The caption is centred over the cloud.
  captionFont->DrawText(canvas, std::round((Width - captionWidth) / 2), 2, Caption, Faded(0xFFFFFF));

  float y = ThumbnailTop;
  if (Bitmap* thumbnail = GetThumbnail()) {
    auto tw = static_cast<float>(thumbnail->GetWidth()), th = static_cast<float>(thumbnail->GetHeight());
    float x = std::round((Width - tw) / 2);
    canvas.DrawImage(thumbnail, Faded(0xFFFFFF), x, ThumbnailTop);
    canvas.DrawRect(RectF{x - 1, ThumbnailTop - 1, tw + 2, th + 2}, Faded(OutlineColor));
    // This matches the top that ShowLevel sized the cloud with.
    y = th + 36;
  }
  for (const auto& row : Rows) {
    lineFont->DrawText(canvas, 4, y, row[0], Faded(RowColor));
    DrawRightAligned(canvas, lineFont, Width - 4, y, row[1], Faded(RowColor));
    y += static_cast<float>(lineFont->Height);
  }
}

}  // namespace Corvanta
