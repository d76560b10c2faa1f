/*
 * Runs the sandbox map picker. The screen is built from the Layout table: Back, Play and six map
 * buttons. Each time it is shown, it locks the maps the profile has not reached and selects the
 * profile's current map, or map 0. A click on a map selects it. A click on a locked map shows one
 * notice dialog, which OnShown creates, so OnShown must run before any such click. Map pictures
 * come from the art, or else from level landscapes that GetIcon caches in IconGroup and OnDetach
 * unloads.
 */
#include "game/shell/screens/SandboxScreen.h"

#include "game/rules/LevelProgression.h"
#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "game/ui/MessageDialog.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/resources/ResourceManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr RectF CaptionRect{81, 52, 862, 36};
constexpr RectF BrownFace{4, 2, 228, 49};
constexpr RectF BigFace{4, 2, 276, 67};
// The map button is 224 x 180; its frame's window (16, 14, 192 x 144)
// shows the map's picture, which lies under the button's own.
constexpr RectF IconWindow{16, 14, 192, 144};
// The glow is drawn 16 px left of and 14 px above the button's top-left corner.
constexpr float GlowX = -16, GlowY = -14;
constexpr RectF NameRect{4, 180, 216, 26};
// Map n gets identifier SANDBOX_FirstMap + n: map 0 is button 2 and map 5 is button 7. Map buttons
// have no caption, and their face is 224 x 180.
#define MAP_ROW(n, x, y)                                                                                              \
  {SANDBOX_FirstMap + (n), x, y, "images/Interface/Sandbox/LevelButton", MENUART_States, nullptr, MENUFONT_Default, 0, \
   {}, 0, 224, 180}
// OnDraw finds map rows as Layout[2 + map], so Back and Play must stay the first two rows.
constexpr MenuButtonRow Layout[] = {
    {SANDBOX_Back, 92, 662, "Images/Interface/MainMenu/BtnBrown", MENUART_States, "Sandbox.Back", MENUFONT_Bold13,
     MenuLightCaption, BrownFace},
    {SANDBOX_Play, 650, 652, "Images/Interface/MainMenu/BtnBigBlue", MENUART_States, "Sandbox.Play", MENUFONT_Bold22,
     MenuLightCaption, BigFace},
    MAP_ROW(0, 140, 112),
    MAP_ROW(1, 400, 112),
    MAP_ROW(2, 660, 112),
    MAP_ROW(3, 140, 338),
    MAP_ROW(4, 400, 338),
    MAP_ROW(5, 660, 338),
};
#undef MAP_ROW
constexpr MenuPictureRow Pictures[] = {
    {"Images/Interface/Sandbox/Background", 0, 0},
    {"Images/Interface/Sandbox/Panel", 75, 32},
};

// The list can be shorter than NumMaps, and IsMapLocked keeps every map past its end locked.
const Array<LevelProgressionRecord>& SandboxMaps() { return LevelProgression::Current().Sandbox; }

}  // namespace

std::span<const MenuButtonRow> SandboxScreen::GetLayout() { return Layout; }

SandboxScreen::SandboxScreen(MyGameApp& app) : MenuPanel(0, false), App(app) {
  // The buttons must exist before DefaultButton and CancelButton name them; return presses Play
  // and escape presses Back.
  BuildButtons(Layout);
  DefaultButton = SANDBOX_Play;
  CancelButton = SANDBOX_Back;
}

SandboxScreen::~SandboxScreen() {
  // Detaches the notice from its parent before the unique_ptr destroys it, so the parent never
  // holds a destroyed child.
  if (LockedNotice && LockedNotice->GetParent()) LockedNotice->GetParent()->RemoveChild(LockedNotice.get());
}

bool SandboxScreen::IsMapLocked(int map) const {
  const PlayerProfile* profile = App.GetCurrentProfile();
  // Map n opens once n sandbox levels are completed: with NumLevelsCompleted 2, maps 0, 1 and 2
  // are open. Without a profile, every map is locked.
  return map < 0 || map >= SandboxMaps().GetSize() || !profile || map > profile->Sandbox.NumLevelsCompleted;
}

void SandboxScreen::OnShown() {
  RefreshButtons();
  // Created on the first showing only; later showings reuse the same dialog.
  if (!LockedNotice)
    LockedNotice = std::make_unique<MessageDialog>(SANDBOX_LockedOk, this, WideString(), WideString(), DIALOGBUTTONS_Ok);
  for (int map = 0; map < NumMaps; ++map) {
    Button* button = FindButton(SANDBOX_FirstMap + map);
    button->LockImage = Resources.Image("images/Interface/Sandbox/Lock");
    // Lock state is worked out again on each showing, so progress made since the last visit shows
    // up.
    button->SetLocked(IsMapLocked(map));
  }
  const PlayerProfile* profile = App.GetCurrentProfile();
  // Selected is reset first so that a failed SelectMap leaves nothing chosen. If map 0 is also
  // locked (no profile, or no maps), Selected stays -1 and Play does nothing.
  Selected = -1;
  if (!SelectMap(profile ? profile->Sandbox.CurrentLevel : 0)) SelectMap(0);
}

bool SandboxScreen::SelectMap(int map) {
  if (IsMapLocked(map)) return false;
  Selected = map;
  // Releases every other map button, so only one ever looks held down.
  for (int i = 0; i < NumMaps; ++i) FindButton(SANDBOX_FirstMap + i)->SetHeldDown(i == map);
  return true;
}

void SandboxScreen::OnButtonClick(int identifier) {
  // Identifiers 2..7 map to maps 0..5.
  if (identifier >= SANDBOX_FirstMap && identifier < SANDBOX_FirstMap + NumMaps) {
    SelectMap(identifier - SANDBOX_FirstMap);
  } else if (identifier == SANDBOX_Back) {
    App.ShowSandboxScreen(false);
    App.ShowMainMenu(true);
  } else if (identifier == SANDBOX_Play && !IsMapLocked(Selected)) {
    App.ShowSandboxScreen(false);
    App.StartSandboxLevel(Selected);
  }
}

// A locked map (the lock takes the click) says why it is closed.
void SandboxScreen::OnButtonDisabledClick(int identifier) {
  if (identifier < SANDBOX_FirstMap || identifier >= SANDBOX_FirstMap + NumMaps) return;
  // A notice that already has a parent is on screen, so repeated clicks do not show it twice.
  if (LockedNotice->GetParent()) return;
  LockedNotice->SetCaption(MenuText("Sandbox.LevelLocked.Caption"));
  LockedNotice->SetText(MenuText("Sandbox.LevelLocked.Text"));
  LockedNotice->Show(*this);
}

// The notice closes itself on OK.
void SandboxScreen::OnDialogAnswer(int, int) {}

// The maps' own pictures when the art has them; otherwise a corner of the
// town's landscape, loaded for this screen only.
Bitmap* SandboxScreen::GetIcon(int map) {
  // Maps past the progression's list get no picture and draw only their lock caption.
  if (map >= SandboxMaps().GetSize()) return nullptr;
  // The art's own picture comes first: map 0 looks for MapIcon1.
  if (Bitmap* icon = Resources.Image(Format("images/Interface/Sandbox/MapIcon%i", map + 1))) return icon;
  // Each map tries one landscape load; after a failed load, the cached null is returned without
  // retrying.
  if (IconTried[map] || !App.TheResourceManager) return Icons[map];
  IconTried[map] = true;
  ResourceManager& manager = *App.TheResourceManager;
  // The manager's current group is switched so the bitmap is filed under IconGroup, then restored
  // so other loads keep their group.
  String saved = manager.CurrentGroup;
  manager.CurrentGroup = IconGroup;
  Icons[map] = manager.LoadBitmap(String("images/levels/") + SandboxMaps()[map].Name + "/10", true);
  manager.CurrentGroup = saved;
  return Icons[map];
}

void SandboxScreen::OnDetach() {
  // Drops the whole icon group and clears the cache, so the next showing loads the pictures again.
  if (App.TheResourceManager) App.TheResourceManager->UnloadGroup(IconGroup);
  for (int map = 0; map < NumMaps; ++map) {
    Icons[map] = nullptr;
    IconTried[map] = false;
  }
}

void SandboxScreen::OnDraw(Canvas& canvas) {
  DrawMenuPictures(canvas, Pictures, 1);
  DrawCentredText(canvas, Resources.FontBold22, CaptionRect, MenuText("Sandbox.Caption"), MenuTitleColor);
  for (int map = 0; map < NumMaps; ++map) {
    const MenuButtonRow& row = Layout[2 + map];
    if (map == Selected)
      if (Bitmap* glow = Resources.Image("images/Interface/Sandbox/LevelButtonGlow"))
        canvas.DrawImage(glow, row.X + GlowX, row.Y + GlowY);
    if (Bitmap* icon = GetIcon(map)) {
      // The picture's top-left corner, cut to the window's shape.
      float width = static_cast<float>(icon->GetWidth());
      // Height is capped at width × 144 / 192 to match the window's aspect: a 400 x 400 landscape
      // gives a 400 x 300 source, so nothing is stretched.
      float height = std::min(static_cast<float>(icon->GetHeight()), width * IconWindow.Height / IconWindow.Width);
      canvas.DrawImage(RectF{0, 0, width, height},
                       RectF{row.X + IconWindow.X, row.Y + IconWindow.Y, IconWindow.Width, IconWindow.Height}, icon,
                       IsMapLocked(map) ? 0xFF9A9A9A : 0xFFFFFFFF);
    }
    // The real name shows only for a map that exists and is open; every other map reads the lock
    // text.
    WideString name = map < SandboxMaps().GetSize() && !IsMapLocked(map) ? SandboxMaps()[map].DisplayName
                                                                           : MenuText("Sandbox.Lock");
    DrawCentredText(canvas, Resources.FontBold13, RectF{row.X + NameRect.X, row.Y + NameRect.Y, NameRect.Width, NameRect.Height},
                    name, MenuTitleColor);
  }
}

}  // namespace Corvanta
