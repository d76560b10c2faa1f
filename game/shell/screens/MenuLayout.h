#pragma once
// A menu screen's layout as data: one row per button (identifier, place,
// pictures, caption key, font) and one row per picture the screen draws
// under its controls, with the numbers the menu art was drawn for (the art
// tool's layout tables). A screen builds its buttons from its rows and keeps
// in code only what the buttons do; the tests walk the same tables.
//
// Pictures are looked up by name in the loaded resources; a row whose art is
// missing still makes a working button of the row's size (headless tests).

#include <cstdint>
#include <span>

#include "game/ui/Button.h"
#include "tessel/Geometry.h"

namespace Tessel {
class Canvas;
class Font;
class WidgetContainer;
}  // namespace Tessel

namespace Corvanta {

class PlayerProfile;

enum MenuButtonArt {
  MENUART_States,  // "<Picture>_normal", "_pressed", "_disabled" (or "_grey"), "_over"
  MENUART_Strip,   // one picture, a cell per state stacked downwards: normal, pressed, disabled, over
  MENUART_Dialog,  // the common dialog button (the message dialog's)
  MENUART_None,    // no picture: a caption over art the screen draws itself (tabs)
};

enum MenuFont { MENUFONT_Default, MENUFONT_Bold13, MENUFONT_Bold22, MENUFONT_Regular16 };

// Caption colours of the menu art: white on the blue, brown and green
// buttons, dark on the yellow and paper ones.
constexpr uint32_t MenuLightCaption = 0xFFFFFFFF;
constexpr uint32_t MenuDarkCaption = 0xFF3B2A1A;
// Titles and body text on the cream paper.
constexpr uint32_t MenuTitleColor = 0xFF6A4C1B;
constexpr uint32_t MenuTextColor = 0xFF3B2A1A;

struct MenuButtonRow {
  int Id;
  float X, Y;
  const char* Picture;
  MenuButtonArt Art;
  const char* TextKey;  // null: no caption
  MenuFont Font;
  uint32_t CaptionColor;
  // Where the caption is centred, relative to the button (the face of the
  // picture); empty: the whole button.
  Tessel::RectF CaptionRect{};
  // A strip's cell (its column and size; 0: the whole width, a quarter of
  // the height); the size of a button without art.
  float CellX = 0, CellWidth = 0, CellHeight = 0;
};

// The game's button with the states of a strip's column (two buttons side
// by side in one picture).
class MenuButton : public Button {
public:
  using Button::Button;
  void SetStripCells(Tessel::Bitmap* strip, float cellX, float cellWidth, float cellHeight);
};

struct MenuPictureRow {
  const char* Picture;
  float X, Y;
};

Tessel::Font* GetMenuFont(MenuFont font);
// The row's button with its art, caption and place, added to the parent.
Button* MakeMenuButton(const MenuButtonRow& row, Tessel::ButtonListener* listener, Tessel::WidgetContainer& parent);
// The art and caption again (the language or the loaded pictures changed).
void ApplyMenuButtonRow(Button& button, const MenuButtonRow& row);
// The pictures of the rows at their places, white at the alpha (0..1).
void DrawMenuPictures(Tessel::Canvas& canvas, std::span<const MenuPictureRow> rows, float alpha);
// One line of text centred in a rectangle (titles, captions).
void DrawCentredText(Tessel::Canvas& canvas, Tessel::Font* font, const Tessel::RectF& rect,
                     const Tessel::WideString& text, uint32_t color);
// The first of the fonts, largest first, in which the text is no wider than
// the width; the last when none is. Null fonts are passed over.
Tessel::Font* FitFont(std::span<Tessel::Font* const> fonts, const Tessel::WideString& text, float width);
// The row of that identifier, or null.
const MenuButtonRow* FindMenuRow(std::span<const MenuButtonRow> rows, int id);

// The office as the player's company has it, the scene under the menus'
// panels (none without a player: the bare ground).
void DrawMenuOffice(Tessel::Canvas& canvas, const PlayerProfile* profile);

// The text of a key in the current language.
Tessel::WideString MenuText(const char* key);

}  // namespace Corvanta
