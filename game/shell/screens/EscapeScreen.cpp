/*
 * Runs the pause menu over a running level. It builds five buttons from a layout table and hands
 * each click to the application. Restart and quit first raise one shared yes/no MessageDialog, and
 * the identifier put on that dialog tells OnDialogAnswer which question was answered. The dialog
 * is made on the first showing and owned by the screen, and button clicks are ignored while it is
 * open.
 */
#include "game/shell/screens/EscapeScreen.h"

#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "game/shell/screens/GlobalMapScreen.h"
#include "game/ui/MessageDialog.h"
#include "tessel/Exception.h"
#include "tessel/graphics/Canvas.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr RectF CaptionRect{342, 170, 330, 36};
constexpr RectF Face{4, 2, 256, 47};
// Every row shares x 380, the art, font, colour and face. Only the identifier, y and text key
// differ. The rows step 62 px (240, 302, 364, 426), and Quit sits 78 px below Options, which sets
// it apart.
#define ESCAPE_ROW(id, y, key)                                                                                        \
  {id, 380, y, "Images/Interface/EscapeScreen/Button", MENUART_States, key, MENUFONT_Bold13, MenuDarkCaption, Face, 0, \
   264, 56}
constexpr MenuButtonRow Layout[] = {
    ESCAPE_ROW(ESCAPESCREEN_Resume, 240, "EscapeScreen.Resume"),
    ESCAPE_ROW(ESCAPESCREEN_Restart, 302, "EscapeScreen.Restart"),
    ESCAPE_ROW(ESCAPESCREEN_Map, 364, "EscapeScreen.Map"),
    ESCAPE_ROW(ESCAPESCREEN_Options, 426, "EscapeScreen.Options"),
    ESCAPE_ROW(ESCAPESCREEN_Quit, 504, "EscapeScreen.Quit"),
};
#undef ESCAPE_ROW
constexpr MenuPictureRow Pictures[] = {{"Images/Interface/EscapeScreen/Back", 336, 152}};

}  // namespace

std::span<const MenuButtonRow> EscapeScreen::GetLayout() { return Layout; }

EscapeScreen::EscapeScreen(MyGameApp& app) : MenuPanel(FadeSpeed, true), App(app) {
  BuildButtons(Layout);
  DefaultButton = ESCAPESCREEN_Resume;
  CancelButton = ESCAPESCREEN_Resume;
}

EscapeScreen::~EscapeScreen() {
  // Show(*this) gives the dialog a parent while the unique_ptr still owns it, so it is detached
  // here first and no parent holds it when the unique_ptr deletes it.
  if (Question && Question->GetParent()) Question->GetParent()->RemoveChild(Question.get());
}

void EscapeScreen::OnShown() {
  RefreshButtons();
  // Made once, with empty texts. Ask overwrites the identifier, caption and text each time, so
  // this one dialog serves both questions.
  if (!Question)
    Question = std::make_unique<MessageDialog>(ESCAPESCREEN_RestartYes, this, WideString(), WideString(),
                                               DIALOGBUTTONS_YesNo);
}

bool EscapeScreen::IsAsking() const { return Question && Question->IsShown(); }

void EscapeScreen::Ask(int identifier, const char* captionKey, const char* textKey) {
  // Needs OnShown to have made the dialog. OnButtonClick's IsAsking check keeps a second question
  // from reaching this assert.
  TESSEL_ASSERT(!Question->IsShown());
  Question->Identifier = identifier;
  Question->SetCaption(MenuText(captionKey));
  Question->SetText(MenuText(textKey));
  Question->Show(*this);
}

void EscapeScreen::OnButtonClick(int identifier) {
  if (IsAsking()) return;
  switch (identifier) {
    case ESCAPESCREEN_Resume: App.CloseEscapeScreen(); break;
    case ESCAPESCREEN_Restart:
      Ask(ESCAPESCREEN_RestartYes, "EscapeScreen.ConfirmRestart.Caption", "EscapeScreen.ConfirmRestart.Text");
      break;
    case ESCAPESCREEN_Map: App.ShowGlobalMap(GLOBALMAP_FromLevel); break;
    case ESCAPESCREEN_Options: App.ShowOptions(); break;
    case ESCAPESCREEN_Quit:
      // The wording depends on whether the application keeps the level when the player leaves.
      Ask(ESCAPESCREEN_QuitYes, "EscapeScreen.ConfirmExit.Caption",
          App.IsLevelKeptOnLeaving() ? "EscapeScreen.ConfirmExit.Text" : "EscapeScreen.ConfirmExit.TextAfresh");
      break;
    default: break;
  }
}

// A "no" only closes the question: the menu stays open over the level.
void EscapeScreen::OnDialogAnswer(int dialogIdentifier, int answer) {
  // The identifier is whichever one Ask stored, RestartYes or QuitYes. A yes to anything else does
  // nothing.
  if (answer != DIALOGANSWER_Yes) return;
  if (dialogIdentifier == ESCAPESCREEN_RestartYes)
    App.RestartLevelFromMenu();
  else if (dialogIdentifier == ESCAPESCREEN_QuitYes)
    App.LeaveLevelToMainMenu();
}

void EscapeScreen::OnClosed() {
  if (OnGone) OnGone();
}

void EscapeScreen::OnDraw(Canvas& canvas) {
  DrawMenuPictures(canvas, Pictures, Alpha);
  // Alpha goes into the top byte and the title colour's RGB is kept. For example, Alpha 0.5 gives
  // 127.5, which truncates to 0x7F000000.
  uint32_t alpha = static_cast<uint32_t>(Alpha * 255) << 24;
  DrawCentredText(canvas, Resources.FontBold22, CaptionRect, MenuText("EscapeScreen.Caption"),
                  alpha | (MenuTitleColor & 0xFFFFFF));
}

}  // namespace Corvanta
