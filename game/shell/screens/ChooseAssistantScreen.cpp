/*
 * Shows the assistant choice: three portrait buttons, their biographies, and Back and Play
 * buttons. Layout builds the buttons, and the Portraits table maps portrait index i to both button
 * CHOOSEASSISTANT_First + i and Layout[2 + i]. OnShown clears any choice and disables Play;
 * clicking a portrait holds it down and enables Play. Play stores the assistant in the profile,
 * saves the profiles, and goes to the map or to a level.
 */
#include "game/shell/screens/ChooseAssistantScreen.h"

#include <cmath>

#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "game/shell/screens/GlobalMapScreen.h"
#include "game/ui/characters/CharacterTable.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// The three portraits: the assistant number the profile keeps, and the
// character whose big portrait and texts go with it.
struct PortraitRow {
  int Assistant;
  const char* Character;
};
// Indexed by portrait 0..2 in screen order, left to right; the assistant numbers are not in index
// order.
constexpr PortraitRow Portraits[CHOOSEASSISTANT_Count] = {{2, "Character02"}, {1, "Character12"}, {3, "Character15"}};

// The portrait button is 214 x 276: the frame's window (16, 14, 182, 200)
// holds the picture, the name plate (16, 222, 182, 36) the name.
constexpr RectF PortraitWindow{16, 14, 182, 200};
constexpr RectF NamePlate{16, 222, 182, 36};
constexpr RectF CaptionRect{62, 52, 900, 40};
constexpr RectF BiographyRect{140, 430, 744, 120};
// "Buttons": back and play across, cells 224 x 58 (the face 216 x 49).
constexpr RectF ButtonFace{4, 2, 216, 49};
// Draw reads the portrait rows as Layout[2 + i], so Back and Play must stay first and the
// portraits in index order. Back and Play take their faces from one strip, at offsets 0 and 224.
constexpr MenuButtonRow Layout[] = {
    {CHOOSEASSISTANT_Back, 84, 648, "Images/Interface/ChooseAssistant/Buttons", MENUART_Strip, "ChooseAssistant.Back",
     MENUFONT_Bold13, MenuLightCaption, ButtonFace, 0, 224, 58},
    {CHOOSEASSISTANT_Play, 716, 648, "Images/Interface/ChooseAssistant/Buttons", MENUART_Strip, "ChooseAssistant.Play",
     MENUFONT_Bold13, MenuLightCaption, ButtonFace, 224, 224, 58},
    {CHOOSEASSISTANT_First + 0, 155, 108, "images/Interface/ChooseAssistant/PortraitButton", MENUART_States,
     "ChooseAssistant.Character02", MENUFONT_Bold13, MenuDarkCaption, NamePlate, 0, 214, 276},
    {CHOOSEASSISTANT_First + 1, 405, 108, "images/Interface/ChooseAssistant/PortraitButton", MENUART_States,
     "ChooseAssistant.Character12", MENUFONT_Bold13, MenuDarkCaption, NamePlate, 0, 214, 276},
    {CHOOSEASSISTANT_First + 2, 655, 108, "images/Interface/ChooseAssistant/PortraitButton", MENUART_States,
     "ChooseAssistant.Character15", MENUFONT_Bold13, MenuDarkCaption, NamePlate, 0, 214, 276},
};

}  // namespace

std::span<const MenuButtonRow> ChooseAssistantScreen::GetLayout() { return Layout; }

// No range check: portrait must be 0..2.
int ChooseAssistantScreen::GetAssistantNumber(int portrait) { return Portraits[portrait].Assistant; }
const char* ChooseAssistantScreen::GetCharacterKey(int portrait) { return Portraits[portrait].Character; }

ChooseAssistantScreen::ChooseAssistantScreen(MyGameApp& app) : MenuPanel(0, false), App(app) {
  BuildButtons(Layout);
  DefaultButton = CHOOSEASSISTANT_Play;
  CancelButton = CHOOSEASSISTANT_Back;
}

// Runs on every show, so returning to this screen always starts with no portrait chosen and Play
// disabled.
void ChooseAssistantScreen::OnShown() {
  RefreshButtons();
  Chosen = -1;
  for (int i = 0; i < CHOOSEASSISTANT_Count; ++i) FindButton(CHOOSEASSISTANT_First + i)->SetHeldDown(false);
  FindButton(CHOOSEASSISTANT_Play)->SetDisabled(true);
}

void ChooseAssistantScreen::Choose(int portrait) {
  Chosen = portrait;
  // Holds down only the chosen portrait and releases the other two.
  for (int i = 0; i < CHOOSEASSISTANT_Count; ++i) FindButton(CHOOSEASSISTANT_First + i)->SetHeldDown(i == portrait);
  FindButton(CHOOSEASSISTANT_Play)->SetDisabled(false);
}

void ChooseAssistantScreen::OnButtonClick(int identifier) {
  if (identifier >= CHOOSEASSISTANT_First && identifier < CHOOSEASSISTANT_First + CHOOSEASSISTANT_Count) {
    Choose(identifier - CHOOSEASSISTANT_First);
    return;
  }
  if (identifier == CHOOSEASSISTANT_Back) {
    App.ShowChooseAssistant(false);
    App.ShowMainMenu(true);
  } else if (identifier == CHOOSEASSISTANT_Play && Chosen >= 0) {
    PlayerProfile& profile = App.EnsureProfile();
    profile.Assistant = GetAssistantNumber(Chosen);
    // The choice is saved before the screen closes.
    App.SavePlayerProfiles();
    App.ShowChooseAssistant(false);
    // A player with more than two completed levels goes to the map; otherwise a level starts
    // straight away.
    if (profile.Career.NumLevelsCompleted > 2)
      App.ShowGlobalMap(GLOBALMAP_FromMenus);
    else
      App.StartCareerLevel(-1);
  }
}

void ChooseAssistantScreen::OnDraw(Canvas& canvas) {
  static constexpr MenuPictureRow Pictures[] = {{"Images/Interface/ChooseAssistant/Background", 0, 0}};
  DrawMenuPictures(canvas, Pictures, 1);
  DrawCentredText(canvas, Resources.FontBold22, CaptionRect, MenuText("ChooseAssistant.Caption"), MenuTitleColor);
  if (Chosen >= 0 && Resources.Font16)
    Resources.Font16->DrawTextInRect(canvas, BiographyRect,
                                     MenuText(Format("ChooseAssistant.%sBio", Portraits[Chosen].Character).CStr()),
                                     MenuTextColor, ALIGN_HorizontalCentre | ALIGN_Top);
}

// The frames' windows are painted sky: the portraits stand in front of them.
void ChooseAssistantScreen::Draw(Canvas& canvas) {
  MenuPanel::Draw(canvas);
  // The big portraits stand in the frames' windows, feet on the plate.
  for (int i = 0; i < CHOOSEASSISTANT_Count; ++i) {
    const MenuButtonRow& row = Layout[2 + i];
    // The chosen portrait asks for variant 1, the others for variant 0.
    Bitmap* portrait = CharacterTable::FindPortrait(Portraits[i].Assistant, i == Chosen ? 1 : 0, true);
    if (!portrait) continue;
    // Only shrinks: a portrait 300 pixels high is scaled by 200 / 300, one 150 high stays at 1.
    float scale = std::min(1.0f, PortraitWindow.Height / static_cast<float>(portrait->GetHeight()));
    float width = static_cast<float>(portrait->GetWidth()) * scale, height = static_cast<float>(portrait->GetHeight()) * scale;
    // Moves the portrait down one pixel while its button is drawn pressed.
    float pressed = FindButton(row.Id)->GetDrawState() == BUTTONSTATE_Pressed ? 1 : 0;
    // Centred across the window and bottom-aligned to it. For row X 155 and width 120, x = 155 +
    // 16 + (182 - 120) / 2 = 202.
    canvas.DrawImage(portrait, std::round(row.X + PortraitWindow.X + (PortraitWindow.Width - width) / 2),
                     std::round(row.Y + PortraitWindow.Y + PortraitWindow.Height - height + pressed), width, height);
  }
}

}  // namespace Corvanta
