/*
 * Turns MenuButtonRow entries into configured buttons. The row's art kind selects the pictures,
 * fixed sizes stand in when pictures are missing, and then the button is positioned, captioned and
 * coloured. MakeMenuButton creates a MenuButton and applies its row; ApplyMenuButtonRow can be run
 * again on an existing button. The remaining helpers draw row pictures at an alpha, centre a line
 * of text, pick the largest font that fits, draw the office for a profile, and look up a row by
 * id.
 */
#include "game/shell/screens/MenuLayout.h"

#include <algorithm>
#include <cmath>

#include "game/shell/PlayerProfile.h"
#include "game/shell/Resources.h"
#include "game/shell/screens/company/OfficePicture.h"
#include "game/ui/ControlResources.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetContainer.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// Headless, without art: a button keeps the size the art would give it.
constexpr float StandInWidth = 228, StandInHeight = 49;

uint32_t White(float alpha) {
  // Alpha is clamped to 0..1, scaled to 0..255, rounded and placed in the top byte over white. For
  // example, 0.5 gives lround(127.5) = 128, which is 0x80FFFFFF.
  return static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)) << 24 | 0xFFFFFF;
}

}  // namespace

void MenuButton::SetStripCells(Bitmap* strip, float cellX, float cellWidth, float cellHeight) {
  for (int state = 0; state < NumStates; ++state) {
    Images[state] = strip;
    // States are stacked downwards in one column. With a cell height of 49, state 1 (pressed) is
    // read from y = 49 at x = cellX.
    Sources[state] = RectF{cellX, cellHeight * static_cast<float>(state), cellWidth, cellHeight};
  }
  SetSize(cellWidth, cellHeight);
}

Font* GetMenuFont(MenuFont font) {
  switch (font) {
    case MENUFONT_Bold13: return Resources.FontBold13;
    case MENUFONT_Bold22: return Resources.FontBold22;
    case MENUFONT_Regular16: return Resources.Font16;
    // Any other value falls back to the default font.
    default: return Resources.FontDefault;
  }
}

WideString MenuText(const char* key) { return LocalizedText::Instance().GetText(String(key)); }

void ApplyMenuButtonRow(Button& button, const MenuButtonRow& row) {
  switch (row.Art) {
    case MENUART_States: {
      String base(row.Picture);
      Bitmap* disabled = Resources.Image(base + "_disabled");
      // "_disabled" is preferred, and "_grey" is used only when it is missing.
      if (!disabled) disabled = Resources.Image(base + "_grey");
      Bitmap* normal = Resources.Image(base + "_normal");
      button.SetImages(normal, Resources.Image(base + "_pressed"), disabled, Resources.Image(base + "_over"));
      // Without a "_normal" picture the button still gets the row's size, or 228 x 49 when the row
      // gives none.
      if (!normal) button.SetSize(row.CellWidth > 0 ? row.CellWidth : StandInWidth,
                                  row.CellHeight > 0 ? row.CellHeight : StandInHeight);
      break;
    }
    case MENUART_Strip: {
      Bitmap* strip = Resources.Image(String(row.Picture));
      float width = row.CellWidth > 0 ? row.CellWidth : strip ? static_cast<float>(strip->GetWidth()) : StandInWidth;
      // A zero cell height means one state's share of the strip. With four states, a 196-pixel
      // strip gives cells 49 high.
      float height = row.CellHeight > 0 ? row.CellHeight
                     : strip            ? static_cast<float>(strip->GetHeight()) / Button::NumStates
                                        : StandInHeight;
      // Only a MenuButton can use one column of a strip; any other button gets the whole strip.
      if (auto* cells = dynamic_cast<MenuButton*>(&button))
        cells->SetStripCells(strip, row.CellX, width, height);
      else
        button.SetImageStrip(strip);
      break;
    }
    case MENUART_Dialog: {
      Bitmap* const* art = TheControlResources.DialogButton;
      // Whether the shared dialog art is present is decided by its first picture; without it the
      // button is sized 126 x 47.
      if (art[0])
        button.SetImages(art[0], art[1], art[2], art[3]);
      else
        button.SetSize(126, 47);
      break;
    }
    // The row's size is used as given, even if it is 0.
    case MENUART_None: button.SetSize(row.CellWidth, row.CellHeight); break;
  }
  button.SetPosition(row.X, row.Y);
  if (row.TextKey) button.SetCaption(MenuText(row.TextKey), GetMenuFont(row.Font));
  // A caption rectangle of zero width leaves the caption centred on the whole button.
  if (row.CaptionRect.Width > 0) button.SetCaptionRect(row.CaptionRect, false);
  // Every caption state gets the same colour, so hovering or pressing doesn't change it.
  std::fill(std::begin(button.CaptionColors), std::end(button.CaptionColors), row.CaptionColor);
}

Button* MakeMenuButton(const MenuButtonRow& row, ButtonListener* listener, WidgetContainer& parent) {
  auto* button = new MenuButton(row.Id, listener);
  ApplyMenuButtonRow(*button, row);
  parent.AddChild(button);
  return button;
}

void DrawMenuPictures(Canvas& canvas, std::span<const MenuPictureRow> rows, float alpha) {
  uint32_t white = White(alpha);
  for (const MenuPictureRow& row : rows)
    if (Bitmap* picture = Resources.Image(String(row.Picture))) canvas.DrawImage(picture, white, row.X, row.Y);
}

void DrawCentredText(Canvas& canvas, Font* font, const RectF& rect, const WideString& text, uint32_t color) {
  if (!font || text.empty()) return;
  // Offsets are truncated toward zero. For example, text 200 wide in a 276-wide rectangle starts
  // 38 to the right. Text wider than the rectangle gets a negative offset and overhangs on both
  // sides.
  float x = rect.X + std::trunc((rect.Width - static_cast<float>(font->MeasureText(text))) / 2);
  float y = rect.Y + std::trunc((rect.Height - static_cast<float>(font->Height)) / 2);
  font->DrawText(canvas, x, y, text, color);
}

Font* FitFont(std::span<Font* const> fonts, const WideString& text, float width) {
  Font* fitting = nullptr;
  for (Font* font : fonts) {
    if (!font) continue;
    // Remembering each non-null font means the last one is returned when none fits. The result is
    // null only when every font is null or the span is empty.
    fitting = font;
    if (static_cast<float>(font->MeasureText(text)) <= width) break;
  }
  return fitting;
}

void DrawMenuOffice(Canvas& canvas, const PlayerProfile* profile) {
  // Without a profile, the view keeps its default values.
  OfficeView view;
  if (profile) {
    view.IsNamed = !profile->CompanyName.empty();
    view.Bought = profile->OfficeUpgradesBought;
    view.Gifts = profile->GiftsAcquired;
  }
  DrawOfficePicture(canvas, view);
}

const MenuButtonRow* FindMenuRow(std::span<const MenuButtonRow> rows, int id) {
  for (const MenuButtonRow& row : rows)
    if (row.Id == id) return &row;
  return nullptr;
}

}  // namespace Corvanta
