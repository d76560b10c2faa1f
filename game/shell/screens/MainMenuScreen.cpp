/*
 * Builds the main menu's five buttons from a constant layout table, forwards their clicks to the
 * application, and keeps the sandbox button's lock and pulse and the assistant's character in step
 * with the current player. OnShown refreshes captions, creates the assistant and the
 * continue-sandbox question on the first showing, greets the player, and opens the name dialog
 * when no profile exists. Each frame, OnUpdate reruns UpdateForProfile when the current profile's
 * id differs from SeenProfileId, and makes the assistant speak when the hovered button changes.
 * UpdateForProfile and OnUpdate share SeenProfileId and SeenSandboxUnlocked.
 */
#include "game/shell/screens/MainMenuScreen.h"

#include <algorithm>

#include "game/rules/LevelProgression.h"
#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "game/shell/screens/NameDialog.h"
#include "game/shell/screens/ProfilesDialog.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/characters/AssistantHint.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// The menu board on the right, from the top; the big buttons' faces are
// 276 x 67 at (4, 2), the small ones' 228 x 49.
constexpr RectF BigFace{4, 2, 276, 67};
constexpr RectF SmallFace{4, 2, 228, 49};
// BuildButtons keeps a span of this static table, and OnUpdate looks up a button for every row's
// Id, so each row here must have a button.
constexpr MenuButtonRow Layout[] = {
    {MAINMENU_PlayCareer, 682, 226, "Images/Interface/MainMenu/BtnBigBlue", MENUART_States, "MainMenu.PlayCareer",
     MENUFONT_Bold22, MenuLightCaption, BigFace},
    {MAINMENU_PlaySandbox, 682, 312, "Images/Interface/MainMenu/BtnBigYellow", MENUART_States,
     "MainMenu.PlaySandbox", MENUFONT_Bold22, MenuDarkCaption, BigFace},
    {MAINMENU_Options, 706, 408, "Images/Interface/MainMenu/BtnBlue", MENUART_States, "MainMenu.Options",
     MENUFONT_Bold13, MenuLightCaption, SmallFace},
    {MAINMENU_BestPlayers, 706, 472, "Images/Interface/MainMenu/BtnBlue", MENUART_States, "MainMenu.BestPlayers",
     MENUFONT_Bold13, MenuLightCaption, SmallFace},
    {MAINMENU_Exit, 706, 552, "Images/Interface/MainMenu/BtnBrown", MENUART_States, "MainMenu.Exit",
     MENUFONT_Bold13, MenuLightCaption, SmallFace},
};
constexpr MenuPictureRow Pictures[] = {
    {"Images/Interface/MainMenu/Panel", 648, 128},
};
// The portrait's lower left corner (its place is 150 x 180 at (24, 420)).
constexpr int AssistantX = 24, AssistantY = 600;
// Three levels of the career open the sandbox (a shorter career, finished).
constexpr int SandboxUnlockLevels = 3;

}  // namespace

std::span<const MenuButtonRow> MainMenuScreen::GetLayout() { return Layout; }

// A fade speed of 0 makes the screen appear and vanish at once, and false means nothing beneath it
// is darkened.
MainMenuScreen::MainMenuScreen(MyGameApp& app) : MenuPanel(0, false), App(app) {
  BuildButtons(Layout);
  // Return presses the career button and escape presses exit, both through PressButton.
  DefaultButton = MAINMENU_PlayCareer;
  CancelButton = MAINMENU_Exit;
  Names = std::make_unique<NameDialog>(this, MAINMENU_NameConfirmed, -1);
  Profiles = std::make_unique<ProfilesDialog>(app);
}

MainMenuScreen::~MainMenuScreen() {
  // The unique_ptrs delete these dialogs after this body runs, so each is first detached from
  // whatever parent holds it. ContinueQuestion is null if the menu was never shown.
  for (Widget* dialog : {static_cast<Widget*>(Names.get()), static_cast<Widget*>(Profiles.get()),
                         static_cast<Widget*>(ContinueQuestion.get())})
    if (dialog && dialog->GetParent()) dialog->GetParent()->RemoveChild(dialog);
}

void MainMenuScreen::OnShown() {
  // Runs on every showing, so captions follow the current language.
  RefreshButtons();
  // Created only once and kept as a child of this screen.
  if (!Assistant) {
    Assistant = new AssistantHint(this, MAINMENU_ChangeProfile);
    Assistant->SetAnchor(AssistantX, AssistantY);
    AddChild(Assistant);
  }
  // Starts with empty texts; OnButtonClick fills in the caption and text before each showing.
  if (!ContinueQuestion)
    ContinueQuestion = std::make_unique<MessageDialog>(MAINMENU_ContinueSandboxYes, this, WideString(), WideString(),
                                                       DIALOGBUTTONS_YesNo);
  // Resetting the hover lets the first hover after showing speak, even over the button hovered
  // last time.
  HoveredButton = -1;
  // Runs after the assistant exists, so the player's character can be applied to it.
  UpdateForProfile();
  // The flag is consumed here, so the top-result remark is made only once.
  if (App.NewTopResult) {
    App.NewTopResult = false;
    Say(MenuText("AssistantSpeech.YouInTopResult"));
  } else {
    Say(MenuText("AssistantSpeech.Hello"));
  }
  // OnShown runs on every attach, so the name dialog opens only while there are no profiles and it
  // is not already open.
  if (App.Profiles.GetCount() == 0 && !Names->IsShown()) Names->Open(*this, false);
}

bool MainMenuScreen::IsSandboxUnlocked() const {
  const PlayerProfile* profile = App.GetCurrentProfile();
  if (!profile) return false;
  int careerLevels = LevelProgression::Current().Career.GetSize();
  // The threshold is min(3, max(1, career size)). A 10-level career needs 3 levels, a 2-level
  // career needs 2, and an empty one needs 1. With no profile the sandbox stays locked.
  return profile->Career.NumLevelsCompleted >= std::min(SandboxUnlockLevels, std::max(1, careerLevels));
}

// The player may have changed: the assistant, the sandbox's lock, and the
// pulse when the sandbox opened since this player last saw the menu.
void MainMenuScreen::UpdateForProfile() {
  const PlayerProfile* profile = App.GetCurrentProfile();
  bool unlocked = IsSandboxUnlocked();
  Button* sandbox = FindButton(MAINMENU_PlaySandbox);
  sandbox->SetDisabled(!unlocked);
  uint32_t id = profile ? profile->Id : 0;
  // The pulse starts only when the same player is seen again and the sandbox was locked last time
  // but is open now. For example, player 7 finishes the third level and returns to the menu. If
  // the player is the same and the sandbox was already open, neither line runs and a running pulse
  // continues.
  if (id == SeenProfileId && unlocked && !SeenSandboxUnlocked) sandbox->StartHighlight(UnlockHighlightSeconds);
  // A different player, including id 0 for no player, or a locked sandbox stops any pulse.
  if (id != SeenProfileId || !unlocked) sandbox->StopHighlight();
  SeenProfileId = id;
  SeenSandboxUnlocked = unlocked;
  if (Assistant) {
    // A player with no assistant chosen yet (0 or less) is shown character 1. SetCharacter is
    // called only when the character changes.
    int assistant = profile && profile->Assistant > 0 ? profile->Assistant : 1;
    if (Assistant->GetCharacter() != assistant) Assistant->SetCharacter(assistant, true);
  }
}

void MainMenuScreen::Say(const WideString& text) {
  // GetHint returns an empty string for buttons it doesn't cover, such as best players, so
  // hovering those stays silent.
  if (Assistant && !text.empty()) Assistant->Say(text);
}

WideString MainMenuScreen::GetHint(int identifier) const {
  const PlayerProfile* profile = App.GetCurrentProfile();
  switch (identifier) {
    case MAINMENU_PlayCareer:
      // A player counts as having started the career once any level is completed or the current
      // level is past 0.
      return MenuText(profile && (profile->Career.NumLevelsCompleted > 0 || profile->Career.CurrentLevel > 0)
                          ? "AssistantSpeech.ContinueCareer"
                          : "AssistantSpeech.PlayCareer");
    case MAINMENU_PlaySandbox:
      return MenuText(IsSandboxUnlocked() ? "AssistantSpeech.PlaySandbox" : "AssistantSpeech.PlaySandboxLocked");
    case MAINMENU_Options: return MenuText("AssistantSpeech.Options");
    case MAINMENU_Exit: return MenuText("AssistantSpeech.Exit");
    default: return WideString();
  }
}

void MainMenuScreen::OnButtonClick(int identifier) {
  switch (identifier) {
    case MAINMENU_PlayCareer:
      App.EnsureProfile();
      App.PlayCareer();
      break;
    case MAINMENU_PlaySandbox: {
      PlayerProfile& profile = App.EnsureProfile();
      // Only an interrupted sandbox asks whether to continue; otherwise the sandbox screen opens
      // directly.
      if (!profile.Sandbox.IsInterrupted) {
        App.ShowSandboxScreen(true);
        break;
      }
      // Prevents the question from being opened a second time while it is already shown.
      if (ContinueQuestion->IsShown()) break;
      ContinueQuestion->SetCaption(MenuText("MainMenu.ContinueSandbox.Caption"));
      ContinueQuestion->SetText(MenuText("MainMenu.ContinueSandbox.Text"));
      ContinueQuestion->Show(*this);
      break;
    }
    case MAINMENU_Options: App.ShowOptions(); break;
    case MAINMENU_Exit: App.Quit(); break;
    case MAINMENU_BestPlayers: App.ShowTopScoresScreen(-1, false); break;
    case MAINMENU_NameConfirmed:
      // If FindOrCreate returns null, no profile is selected and the menu stays unchanged.
      if (PlayerProfile* profile = App.Profiles.FindOrCreate(Names->GetName(), App.Windowed, App.SoundVolume,
                                                             App.MusicVolume)) {
        App.SelectProfile(profile);
        UpdateForProfile();
      }
      break;
    case MAINMENU_ChangeProfile:
      if (!Profiles->IsShown()) Profiles->Open(*this);
      break;
    default: break;
  }
}

void MainMenuScreen::OnButtonDisabledClick(int identifier) {
  // A click on the greyed sandbox button makes the assistant explain the lock.
  if (identifier == MAINMENU_PlaySandbox) Say(GetHint(identifier));
}

void MainMenuScreen::OnDialogAnswer(int dialogIdentifier, int answer) {
  if (dialogIdentifier != MAINMENU_ContinueSandboxYes) return;
  // Any answer other than yes, including no, opens the sandbox screen instead.
  if (answer == DIALOGANSWER_Yes)
    App.ContinueCareerLevel();
  else
    App.ShowSandboxScreen(true);
}

void MainMenuScreen::OnUpdate(float dt) {
  MenuPanel::OnUpdate(dt);
  if (!IsShown()) return;
  // The players' dialog may have changed the player.
  const PlayerProfile* profile = App.GetCurrentProfile();
  // Uses 0 for no player, as UpdateForProfile does, so deleting the last selected profile is also
  // noticed.
  if ((profile ? profile->Id : 0) != SeenProfileId) UpdateForProfile();
  int hovered = -1;
  for (const MenuButtonRow& row : Layout)
    if (FindButton(row.Id)->IsHovered()) hovered = row.Id;
  // Moving off all buttons says nothing, but it resets HoveredButton, so coming back to the same
  // button speaks again.
  if (hovered != HoveredButton && hovered >= 0) Say(GetHint(hovered));
  HoveredButton = hovered;
}

void MainMenuScreen::OnDraw(Canvas& canvas) {
  // The office scene is drawn first, then the menu board picture at full alpha, then the labels.
  DrawMenuOffice(canvas, App.GetCurrentProfile());
  DrawMenuPictures(canvas, Pictures, 1);
  // The product's own labels (a beta sign, a version).
  for (const MainMenuLabel& label : App.Settings.MainMenuLabels) {
    float x = static_cast<float>(label.X), y = static_cast<float>(label.Y);
    if (Bitmap* image = Resources.Image(label.Image)) {
      canvas.DrawImage(image, x, y);
      // The label's text starts 4 pixels to the right of its image, or at the label's own position
      // when the image is missing.
      x += static_cast<float>(image->GetWidth()) + 4;
    }
    // Labels are drawn in opaque white with the bold 13 font and are skipped when that font isn't
    // loaded.
    if (Resources.FontBold13 && !label.Text.empty())
      Resources.FontBold13->DrawText(canvas, x, y, label.Text, 0xFFFFFFFF);
  }
}

}  // namespace Corvanta
