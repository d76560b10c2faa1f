// The menu screens and the level's dialogs in the whole application,
// headless over the real content: which screen each button and key leads
// to, the first start's name, the players, the escape screen's questions,
// the goals-completed dialog's two answers, and the credits.

#include <fstream>

#include "game/GameAppFixture.h"
#include "game/rules/LevelProgression.h"
#include "game/shell/Trophies.h"
#include "game/shell/screens/CareerEndScreen.h"
#include "game/shell/screens/ChooseAssistantScreen.h"
#include "game/shell/screens/DlgGoalsCompleted.h"
#include "game/shell/screens/EscapeScreen.h"
#include "game/shell/screens/GlobalMapScreen.h"
#include "game/shell/screens/MainMenuScreen.h"
#include "game/shell/screens/NameDialog.h"
#include "game/shell/screens/OptionsDialog.h"
#include "game/shell/screens/ProfilesDialog.h"
#include "game/shell/screens/SandboxScreen.h"
#include "game/shell/screens/TopScoresScreen.h"
#include "game/shell/screens/company/TrophyButton.h"
#include "game/shell/screens/company/TrophyDialog.h"
#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "game/ui/CheckBox.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/characters/AssistantHint.h"
#include "game/ui/Slider.h"
#include "online/OnlineFakes.h"
#include "support/FakeClock.h"
#include "tessel/Format.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/app/WindowMessage.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/TextBox.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// Existence is tested by opening the file for reading.
bool FileExists(const std::string& path) { return std::ifstream(path).good(); }
// A widget counts as shown while it has a parent; null counts as not shown.
bool Shown(const Tessel::Widget* widget) { return widget && widget->GetParent(); }

class MenuFlow : public GameAppTest {
protected:
  // Past the first start's name dialog: a player named Anna at the menu.
  void StartAtMenu() {
    Start();
    // On a fresh user folder the main menu opens with its name dialog, which has to be answered
    // first.
    NameDialog& names = App->TheMainMenuScreen->GetNameDialog();
    ASSERT_TRUE(Shown(&names));
    names.GetTextBox().SetText(u"Anna");
    // PressButton returns whether the press was taken, so a refused OK fails the setup here.
    ASSERT_TRUE(names.PressButton(NAMEDIALOG_Ok));
    // Thirty frames let the dialog close before the test goes on.
    Frames(30);
    ASSERT_NE(App->GetCurrentProfile(), nullptr);
  }
  PlayerProfile& Profile() { return *App->GetCurrentProfile(); }
  // A key as the window reports it: every listener hears it (the menus
  // through the widget manager, the HUD on its own).
  void Key(int virtualKey) {
    // The key goes into the platform's message queue and is handled during the next frame, as if
    // it came from the window.
    Platform.Post(Tessel::WindowMessage{Tessel::MSG_KeyDown, virtualKey});
    Frames(1);
  }
  void FocusLost() {
    // An activate message carrying 0 is the window losing the focus.
    Platform.Post(Tessel::WindowMessage{Tessel::MSG_ActivateApp, 0});
    Frames(1);
  }
  // Every goal met at once: the level is won on the next frames.
  void WinLevel() {
    ASSERT_NE(App->TheMap, nullptr);
    for (MapGoal* goal : App->TheMap->Goals) goal->IsInactive = true;
    App->TheMap->Goals[0]->IsInactive = false;
    App->TheMap->Goals[0]->IsInvisible = true;
    // A trophy the victory brings comes first; its OK leads on.
    ASSERT_TRUE(FramesUntil(
        [&] {
          // A trophy dialog brought by the win is clicked through once its OK button shows. This
          // repeats each frame until the goals-completed dialog is shown, within ten seconds.
          if (App->IsTrophyDialogShown() && App->TheTrophyDialog->GetOkButton().IsVisible())
            App->TheTrophyDialog->GetOkButton().OnClick();
          return Shown(App->TheGoalsCompletedDialog);
        },
        10));
  }
  // A started career level that runs (no speech holds it).
  void StartRunningLevel(int level) {
    App->StartCareerLevel(level);
    ASSERT_NE(App->TheMap, nullptr);
    Frames(5);
  }
  int CareerLevels() const { return LevelProgression::Current().Career.GetSize(); }
};

// ---- the first start and the players

TEST_F(MenuFlow, TheFirstStartAsksForANameThatTheFirstKeyReplacesAndMakesThePlayer) {
  Start();
  NameDialog& names = App->TheMainMenuScreen->GetNameDialog();
  ASSERT_TRUE(Shown(&names));
  // The first start's name dialog has no cancel, so the player cannot leave it without a name.
  EXPECT_FALSE(names.IsCancellable()) << "only a name leads out of the first start";
  // "Player" is the default text; the first typed character replaces it rather than adding to it.
  EXPECT_EQ(names.GetTextBox().GetText(), u"Player");
  App->TheWidgetManager->OnChar('Z');
  App->TheWidgetManager->OnChar('o');
  EXPECT_EQ(names.GetTextBox().GetText(), u"Zo") << "the default name went with the first key";
  Key(Tessel::VK_ESCAPE);
  EXPECT_FALSE(names.IsClosing()) << "escape does not skip the name";
  // Return acts as OK: the profile is made with the typed name and written to profiles.xml, then
  // the dialog closes over the following frames.
  Key(Tessel::VK_RETURN);
  ASSERT_NE(App->GetCurrentProfile(), nullptr);
  EXPECT_EQ(App->GetCurrentProfile()->Name, u"Zo");
  EXPECT_TRUE(FileExists(UserFile("profiles.xml")));
  EXPECT_TRUE(FramesUntil([&] { return !Shown(&names); }, 2));
}

TEST_F(MenuFlow, ABlankNameIsNotTaken) {
  Start();
  NameDialog& names = App->TheMainMenuScreen->GetNameDialog();
  // A name made only of a space disables OK, and Return then makes no profile.
  App->TheWidgetManager->OnChar(' ');
  EXPECT_TRUE(names.FindButton(NAMEDIALOG_Ok)->IsDisabled());
  Key(Tessel::VK_RETURN);
  EXPECT_EQ(App->GetCurrentProfile(), nullptr);
}

TEST_F(MenuFlow, TheLastPlayerCannotBeDeletedAndDeletingTheCurrentOneSelectsAnother) {
  StartAtMenu();
  ProfilesDialog& players = App->TheMainMenuScreen->GetProfilesDialog();
  // The assistant's change-profile button opens the profiles dialog.
  App->TheMainMenuScreen->GetAssistant()->GetChangeProfileButton()->OnClick();
  ASSERT_TRUE(Shown(&players));
  EXPECT_TRUE(players.FindButton(PROFILES_Delete)->IsDisabled()) << "one player: nothing to delete";
  // DeleteProfile refuses the only profile and returns false, leaving the count at 1.
  EXPECT_FALSE(App->DeleteProfile(App->GetCurrentProfile()));
  EXPECT_EQ(App->Profiles.GetCount(), 1);

  // A second player, made current by its name.
  ASSERT_TRUE(players.PressButton(PROFILES_New));
  players.GetNameDialog().GetTextBox().SetText(u"Ben");
  ASSERT_TRUE(players.GetNameDialog().PressButton(NAMEDIALOG_Ok));
  ASSERT_EQ(App->Profiles.GetCount(), 2);
  EXPECT_EQ(Profile().Name, u"Ben");
  EXPECT_FALSE(players.FindButton(PROFILES_Delete)->IsDisabled());
  // The second player's folder path is kept so its removal can be checked after the delete.
  std::string bensFolder = UserFile(Profile().GetFolderName().CStr());

  // Delete asks first; yes deletes Ben and Anna becomes current.
  ASSERT_TRUE(players.PressButton(PROFILES_Delete));
  MessageDialog& question = players.GetDeleteQuestion();
  ASSERT_TRUE(question.IsShown());
  // Button 0 is yes. Deleting removes the profile's folder and makes the remaining player current,
  // and with one player left Delete is disabled again.
  question.OnButtonClick(0);  // yes
  ASSERT_EQ(App->Profiles.GetCount(), 1);
  ASSERT_NE(App->GetCurrentProfile(), nullptr) << "the current player was deleted: another is current";
  EXPECT_EQ(Profile().Name, u"Anna");
  EXPECT_FALSE(FileExists(bensFolder));
  EXPECT_TRUE(players.FindButton(PROFILES_Delete)->IsDisabled());
}

TEST_F(MenuFlow, AnExistingNameSelectsThatPlayerAndARowClickSwitches) {
  StartAtMenu();
  PlayerProfile* anna = App->GetCurrentProfile();
  // A second profile is made and selected directly, so a row click can be checked to switch back
  // to the first.
  App->SelectProfile(App->Profiles.FindOrCreate(u"Ben", false, 50, 60));
  ASSERT_EQ(Profile().Name, u"Ben");
  ProfilesDialog& players = App->TheMainMenuScreen->GetProfilesDialog();
  players.Open(*App->TheMainMenuScreen);
  // Row 0 is the first player made.
  ASSERT_TRUE(players.PressButton(PROFILES_FirstRow + 0));
  EXPECT_EQ(App->GetCurrentProfile(), anna);
  // Entering an existing name through New selects that player instead of making a duplicate.
  players.PressButton(PROFILES_New);
  players.GetNameDialog().GetTextBox().SetText(u"Ben");
  players.GetNameDialog().PressButton(NAMEDIALOG_Ok);
  EXPECT_EQ(App->Profiles.GetCount(), 2) << "no second Ben";
  EXPECT_EQ(Profile().Name, u"Ben");
  EXPECT_EQ(App->SoundVolume, 50) << "the player's own settings come with them";
}

// ---- the main menu's routes

TEST_F(MenuFlow, ANewPlayerChoosesAnAssistantFirstAndThenPlaysStraightAway) {
  StartAtMenu();
  // Return on the main menu plays the career. A profile without an assistant is sent to the
  // choose-assistant screen first.
  Key(Tessel::VK_RETURN);  // play career
  ChooseAssistantScreen& choose = *App->TheChooseAssistantScreen;
  ASSERT_TRUE(Shown(&choose));
  EXPECT_FALSE(Shown(App->TheMainMenuScreen));
  EXPECT_TRUE(choose.FindButton(CHOOSEASSISTANT_Play)->IsDisabled()) << "nothing chosen yet";
  // With no portrait chosen, Play is disabled and Return leaves the screen open.
  Key(Tessel::VK_RETURN);
  EXPECT_TRUE(Shown(&choose));

  ASSERT_TRUE(choose.PressButton(CHOOSEASSISTANT_First + 0));
  ASSERT_TRUE(choose.PressButton(CHOOSEASSISTANT_First + 1));
  // Choosing a portrait releases the one held before.
  EXPECT_FALSE(choose.FindButton(CHOOSEASSISTANT_First + 0)->IsHeldDown()) << "one portrait at a time";
  EXPECT_TRUE(choose.FindButton(CHOOSEASSISTANT_First + 1)->IsHeldDown());
  // Once a portrait is chosen, Return stores its assistant and starts the level.
  Key(Tessel::VK_RETURN);
  EXPECT_EQ(Profile().Assistant, 1) << "the second portrait is assistant 1";
  ASSERT_NE(App->TheMap, nullptr);
  EXPECT_FALSE(Shown(&choose));

  // Back at the menu, career goes straight into the level.
  App->ExitLevel();
  App->ShowMainMenu(true);
  App->TheMainMenuScreen->PressButton(MAINMENU_PlayCareer);
  EXPECT_NE(App->TheMap, nullptr);
  EXPECT_FALSE(Shown(&choose));
}

TEST_F(MenuFlow, ThePortraitsStandForTheirAssistants) {
  struct Case {
    int Portrait, Assistant;
    const char* Character;
  };
  // Portraits map to assistant numbers and character keys through a fixed table, so a portrait's
  // index is not its assistant's number: portrait 0 is assistant 2.
  for (Case c : {Case{0, 2, "Character02"}, Case{1, 1, "Character12"}, Case{2, 3, "Character15"}}) {
    EXPECT_EQ(ChooseAssistantScreen::GetAssistantNumber(c.Portrait), c.Assistant) << c.Portrait;
    EXPECT_STREQ(ChooseAssistantScreen::GetCharacterKey(c.Portrait), c.Character);
  }
}

TEST_F(MenuFlow, ChoosingAnAssistantCanBeLeftWithEscape) {
  StartAtMenu();
  // Without an assistant PlayCareer opens the choose screen; Escape leads back to the main menu
  // with the assistant still 0.
  App->PlayCareer();
  ASSERT_TRUE(Shown(App->TheChooseAssistantScreen));
  Key(Tessel::VK_ESCAPE);
  EXPECT_FALSE(Shown(App->TheChooseAssistantScreen));
  EXPECT_TRUE(Shown(App->TheMainMenuScreen));
  EXPECT_EQ(Profile().Assistant, 0);
}

TEST_F(MenuFlow, APlayerWithLevelsBehindThemGoesToTheMapAndStartsALevelFromIt) {
  StartAtMenu();
  Profile().Assistant = 2;
  // An assistant and one completed level send the career button to the global map instead of into
  // a level.
  Profile().Career.NumLevelsCompleted = 1;
  App->TheMainMenuScreen->PressButton(MAINMENU_PlayCareer);
  GlobalMapScreen& map = *App->TheGlobalMapScreen;
  ASSERT_TRUE(Shown(&map));
  EXPECT_EQ(map.GetMode(), GLOBALMAP_FromMenus);
  EXPECT_EQ(App->TheMap, nullptr);
  EXPECT_TRUE(map.FindButton(GLOBALMAP_Play)->IsVisible());
  ASSERT_GE(CareerLevels(), 2);
  // SelectLevel returns whether the level could be chosen; with one level completed, index 1 is
  // open.
  ASSERT_TRUE(map.SelectLevel(1));
  // The title is the level's 1-based number and its display name, so index 1 gives "2. " before
  // the name.
  EXPECT_EQ(map.GetTitle(), Tessel::FormatWide(u"2. %ls", LevelProgression::Current().Career[1].DisplayName));
  Key(Tessel::VK_RETURN);
  ASSERT_NE(App->TheMap, nullptr);
  EXPECT_EQ(App->TheMap->LevelName, LevelProgression::Current().Career[1].Name);
  EXPECT_FALSE(Shown(&map));
}

TEST_F(MenuFlow, TheMapsFlagsFollowTheCareerAndLockedOnesCannotBeChosen) {
  StartAtMenu();
  ASSERT_GE(CareerLevels(), 2);
  GlobalMapScreen& map = *App->TheGlobalMapScreen;
  App->ShowGlobalMap(GLOBALMAP_FromMenus);
  // With nothing completed only the first flag is open. The second is locked, so selecting it
  // fails and the selection stays at 0.
  EXPECT_EQ(map.GetFlagType(0), FLAG_Open);
  EXPECT_EQ(map.GetFlagType(1), FLAG_Locked);
  EXPECT_FALSE(map.SelectLevel(1));
  EXPECT_EQ(map.GetSelectedLevel(), 0);

  LevelResult result;
  result.LevelName = LevelProgression::Current().Career[0].Name;
  result.IsExpertResult = true;
  // An expert result for the first level and one completed level turn its flag to expert and open
  // the next one. The map reads the flags from the profile without being reopened.
  Profile().SetCareerResult(0, result, LevelLists::From(LevelProgression::Current()));
  Profile().Career.NumLevelsCompleted = 1;
  EXPECT_EQ(map.GetFlagType(0), FLAG_Expert);
  EXPECT_EQ(map.GetFlagType(1), FLAG_Open);
  // A click on a flag's cell selects its level.
  Tessel::RectF flag = map.GetFlagRect(1);
  // A mouse down at the centre of the flag's rectangle selects its level.
  map.OnMouseDown(flag.X + flag.Width / 2, flag.Y + flag.Height / 2, 1);
  EXPECT_EQ(map.GetSelectedLevel(), 1);
  // Escape from a map opened from the menus leads back to the main menu.
  Key(Tessel::VK_ESCAPE);
  EXPECT_FALSE(Shown(&map));
  EXPECT_TRUE(Shown(App->TheMainMenuScreen)) << "opened from the menus, back leads to the main menu";
}

// The shelf's trophies: held ones in colour, the others grey; each opens
// its trophy to read, won or not.
TEST_F(MenuFlow, TheCareerMapsShelfShowsWhichTrophiesAreHeld) {
  StartAtMenu();
  // Only the TROPHY_OneMillion bit is set, so every other shelf button must show as not held.
  Profile().TrophiesAcquired = 1u << TROPHY_OneMillion;
  App->ShowGlobalMap(GLOBALMAP_FromMenus);
  GlobalMapScreen& map = *App->TheGlobalMapScreen;
  ASSERT_TRUE(Shown(&map));
  // Shelf trophies are numbered from 1 to NumTrophyButtons; each button is a child of the map and
  // reports its own trophy.
  for (int trophy = 1; trophy <= GlobalMapScreen::NumTrophyButtons; ++trophy) {
    TrophyButton* button = map.GetTrophyButton(trophy);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetParent(), &map);
    EXPECT_EQ(button->IsHeld(), trophy == TROPHY_OneMillion) << trophy;
    EXPECT_EQ(button->GetTrophy(), trophy);
  }
  TrophyButton& grey = *map.GetTrophyButton(TROPHY_Population);
  // Clicking a trophy that is not held opens its dialog but does not grant it.
  grey.OnClick();
  ASSERT_TRUE(App->IsTrophyDialogShown());
  EXPECT_EQ(App->TheTrophyDialog->GetTrophy(), TROPHY_Population);
  EXPECT_FALSE(Profile().HasTrophy(TROPHY_Population)) << "looked at, not won";
}

TEST_F(MenuFlow, TheSandboxStaysShutUntilTheCareerOpensIt) {
  StartAtMenu();
  MainMenuScreen& menu = *App->TheMainMenuScreen;
  // The sandbox button is disabled on a new profile; pressing it returns false and opens nothing.
  EXPECT_TRUE(menu.FindButton(MAINMENU_PlaySandbox)->IsDisabled());
  EXPECT_FALSE(menu.PressButton(MAINMENU_PlaySandbox));
  EXPECT_FALSE(Shown(App->TheSandboxScreen));
  // Three completed levels, or all of them on a shorter career, open the sandbox. Hiding and
  // showing the menu makes it read the new count.
  Profile().Career.NumLevelsCompleted = std::min(3, CareerLevels());
  App->ShowMainMenu(false);
  App->ShowMainMenu(true);
  EXPECT_FALSE(menu.FindButton(MAINMENU_PlaySandbox)->IsDisabled());
  EXPECT_TRUE(menu.FindButton(MAINMENU_PlaySandbox)->IsHighlighted()) << "newly opened: it pulses";
  ASSERT_TRUE(menu.PressButton(MAINMENU_PlaySandbox));
  EXPECT_TRUE(Shown(App->TheSandboxScreen));
  EXPECT_FALSE(Shown(&menu));
}

TEST_F(MenuFlow, AnUnfinishedSandboxTownIsOfferedFirst) {
  StartAtMenu();
  Profile().Career.NumLevelsCompleted = std::min(3, CareerLevels());
  // A sandbox town left with a marker balance leaves the sandbox interrupted, so the sandbox
  // button asks first.
  App->StartSandboxLevel(0);
  App->TheMap->BankAccount = 123456;
  App->ExitLevel();
  App->ShowMainMenu(true);
  MainMenuScreen& menu = *App->TheMainMenuScreen;
  struct Case {
    int Button;
    bool Continues;
  };
  // Button 0 continues the saved town and button 1 goes to the sandbox screen instead.
  // IsInterrupted is set again each round so the question appears each time.
  for (Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.Button);
    App->ShowMainMenu(true);
    Profile().Sandbox.IsInterrupted = true;
    ASSERT_TRUE(menu.PressButton(MAINMENU_PlaySandbox));
    MessageDialog* question = menu.GetContinueQuestion();
    ASSERT_TRUE(question && question->IsShown());
    question->OnButtonClick(c.Button);
    if (c.Continues) {
      ASSERT_NE(App->TheMap, nullptr);
      EXPECT_EQ(App->TheMap->BankAccount, 123456);
      App->ExitLevel();
      App->ShowMainMenu(true);
      // Forty frames let the reopened menu settle before checking that the old question stays
      // closed.
      Frames(40);
      EXPECT_FALSE(question->IsShown()) << "the answered question stays answered";
    } else {
      EXPECT_EQ(App->TheMap, nullptr);
      EXPECT_TRUE(Shown(App->TheSandboxScreen));
      // The sandbox screen is hidden so the main menu can be shown for the next round.
      App->ShowSandboxScreen(false);
    }
    Frames(40);
  }
}

TEST_F(MenuFlow, BestPlayersAndOptionsOpenFromTheMenu) {
  StartAtMenu();
  MainMenuScreen& menu = *App->TheMainMenuScreen;
  // Options opens a dialog that Escape closes over a few frames, hence the wait.
  ASSERT_TRUE(menu.PressButton(MAINMENU_Options));
  EXPECT_TRUE(Shown(App->TheOptionsDialog));
  Key(Tessel::VK_ESCAPE);
  EXPECT_TRUE(FramesUntil([&] { return !Shown(App->TheOptionsDialog); }, 2));
  // Best players opens on the career tab with 12 rows, and Escape leads back to the menu.
  ASSERT_TRUE(menu.PressButton(MAINMENU_BestPlayers));
  TopScoresScreen& scores = *App->TheTopScoresScreen;
  EXPECT_TRUE(Shown(&scores));
  EXPECT_TRUE(scores.IsCareerTab());
  EXPECT_EQ(scores.GetRows().GetSize(), 12);
  Key(Tessel::VK_ESCAPE);
  EXPECT_FALSE(Shown(&scores));
  EXPECT_TRUE(Shown(&menu));
}

// ---- the sandbox screen

TEST_F(MenuFlow, ALockedSandboxMapExplainsItselfOnceAndAnOpenOneIsPlayed) {
  StartAtMenu();
  App->ShowSandboxScreen(true);
  SandboxScreen& sandbox = *App->TheSandboxScreen;
  int maps = LevelProgression::Current().Sandbox.GetSize();
  ASSERT_GE(maps, 1);
  // On a fresh profile only map 0 is open; every other slot is locked, including any beyond the
  // sandbox list.
  for (int map = 0; map < SandboxScreen::NumMaps; ++map)
    EXPECT_EQ(sandbox.IsMapLocked(map), map > 0 || map >= maps) << map;
  // The lock takes the press: a notice, not a choice; a second press adds nothing.
  Button& locked = *sandbox.FindButton(SANDBOX_FirstMap + 1);
  // A mouse down on a locked map shows the locked notice instead of selecting it.
  locked.OnMouseDown(10, 10, 1);
  MessageDialog* notice = sandbox.GetLockedNotice();
  ASSERT_TRUE(notice && notice->IsShown());
  EXPECT_EQ(notice->GetTextLabel().GetText(), Tessel::GetText(Tessel::String("Sandbox.LevelLocked.Text")));
  // Counts the message dialogs among the sandbox screen's children, to show that a second disabled
  // click opens no second notice.
  auto notices = [&] {
    int count = 0;
    for (Tessel::Widget* child = sandbox.GetFirstChild(); child; child = child->GetNextSibling())
      count += dynamic_cast<MessageDialog*>(child) ? 1 : 0;
    return count;
  };
  // A disabled click on another locked map keeps one notice and leaves map 0 selected.
  sandbox.OnButtonDisabledClick(SANDBOX_FirstMap + 2);
  EXPECT_EQ(notices(), 1);
  EXPECT_EQ(sandbox.GetSelectedMap(), 0);
  notice->OnButtonClick(0);
  EXPECT_TRUE(FramesUntil([&] { return !notice->IsShown(); }, 2)) << "OK closes it";

  // Selecting the open map and pressing Return starts it as a sandbox level and hides the screen.
  ASSERT_TRUE(sandbox.PressButton(SANDBOX_FirstMap + 0));
  Key(Tessel::VK_RETURN);
  ASSERT_NE(App->TheMap, nullptr);
  EXPECT_FALSE(App->IsPlayingCareer);
  EXPECT_FALSE(Shown(&sandbox));
}

TEST_F(MenuFlow, TheSandboxScreensBackLeadsToTheMenu) {
  StartAtMenu();
  App->ShowSandboxScreen(true);
  // Escape on the sandbox screen leads back to the main menu.
  Key(Tessel::VK_ESCAPE);
  EXPECT_FALSE(Shown(App->TheSandboxScreen));
  EXPECT_TRUE(Shown(App->TheMainMenuScreen));
}

// ---- the top scores' online buttons

TEST_F(MenuFlow, PostingAndTheWorldListAreOfferedOnlyWhenTheProductHasThem) {
  StartAtMenu();
  // Kept past the test's end: the application holds on to them until it is gone.
  static FakeHttpClient http;
  static FakeShellOpener shell;
  static FakeMachineInfo machine;
  // The fakes record what the services do: the HTTP requests sent and the addresses opened through
  // the shell.
  OnlinePlatform platform{http, shell, machine, Clock};
  struct Case {
    bool Posting;
    const char* Address;
  };
  // The four cases pair posting on or off with an empty or non-empty world-list address.
  for (Case c : {Case{false, ""}, Case{true, ""}, Case{false, "https://scores.example.org/"},
                 Case{true, "https://scores.example.org/"}}) {
    SCOPED_TRACE(testing::Message() << c.Posting << " '" << c.Address << "'");
    OnlineSettings settings;
    settings.PostScoresEnabled = c.Posting;
    settings.PostScoresServer = "scores.example.org";
    settings.PostScoresRequest = "/scores/post?data=";
    settings.GlobalTopScoresUrl = c.Address;
    // Each case replaces the online services before the top scores screen is shown, so the buttons
    // follow the new settings.
    App->Online = std::make_unique<OnlineServices>(settings, platform);
    App->ShowTopScoresScreen(-1, false);
    TopScoresScreen& scores = *App->TheTopScoresScreen;
    EXPECT_EQ(scores.FindButton(TOPSCORES_PostScores)->IsVisible(), c.Posting);
    // The world-list button shows only for a non-empty address, and pressing it opens something
    // through the shell only then.
    EXPECT_EQ(scores.FindButton(TOPSCORES_GlobalScores)->IsVisible(), *c.Address != 0);
    size_t opened = shell.Opened.size();
    scores.PressButton(TOPSCORES_GlobalScores);
    EXPECT_EQ(shell.Opened.size(), opened + (*c.Address != 0 ? 1 : 0));
    if (c.Posting) {
      size_t requests = http.Requests.size();
      // Posting sends exactly one HTTP request and then disables the button.
      ASSERT_TRUE(scores.PressButton(TOPSCORES_PostScores));
      EXPECT_EQ(http.Requests.size(), requests + 1);
      EXPECT_TRUE(scores.FindButton(TOPSCORES_PostScores)->IsDisabled()) << "posted once";
    }
    App->HideTopScoresScreen();
  }
  // The services are dropped here, before the static fakes they use outlive the test.
  App->Online.reset();
}

// ---- the escape screen

class EscapeFlow : public MenuFlow {
protected:
  // Each escape test starts at the menu with assistant 1, so the career goes straight into level
  // 0. It then opens the escape screen and runs twenty frames.
  void SetUp() override {
    MenuFlow::SetUp();
    StartAtMenu();
    Profile().Assistant = 1;
    StartRunningLevel(0);
    // The pause state from before the menu opened, compared once it closes.
    WasPaused = App->TheMap->IsGamePaused();
    App->ShowEscapeScreen();
    Frames(20);
  }
  EscapeScreen& Screen() { return *App->TheEscapeScreen; }
  bool WasPaused = false;
};

TEST_F(EscapeFlow, TheLevelHoldsStillUnderTheMenuAndResumeLetsItGo) {
  ASSERT_TRUE(App->IsEscapeScreenShown());
  EXPECT_TRUE(App->TheMap->IsGamePaused());
  EXPECT_TRUE(App->TheMap->AreScriptsPaused());
  Key(Tessel::VK_ESCAPE);
  EXPECT_FALSE(App->IsEscapeScreenShown());
  EXPECT_TRUE(FramesUntil([&] { return !Shown(&Screen()); }, 2));
  EXPECT_EQ(App->TheMap->IsGamePaused(), WasPaused) << "the menu's pause went with it";
  // Closing the menu hands the keyboard focus back to the map widget.
  EXPECT_EQ(App->TheWidgetManager->GetFocusedWidget(), App->TheMap) << "the keys go back to the town";
}

TEST_F(EscapeFlow, RestartAsksAndYesStartsTheLevelAfresh) {
  App->TheMap->BankAccount = 1;
  // Restart asks a question first, and button 0 answers yes.
  ASSERT_TRUE(Screen().PressButton(ESCAPESCREEN_Restart));
  ASSERT_TRUE(Screen().IsAsking());
  Screen().GetQuestion()->OnButtonClick(0);  // yes
  ASSERT_NE(App->TheMap, nullptr);
  // Any fresh level has more than the planted 1, so the higher balance shows the level was started
  // again.
  EXPECT_GT(App->TheMap->BankAccount, 1);
  EXPECT_FALSE(Shown(&Screen())) << "the menu went with the old level";
}

TEST_F(EscapeFlow, TheDaysHoldUnderTheMenuAndItsQuestion) {
  Map& level = *App->TheMap;
  level.HasIncomeBuilding = true;  // pay days would run in the town below
  const int day = level.Day, money = level.BankAccount;
  const float progress = level.PayDayProgress;
  Frames(1500);  // fifteen seconds, a day and a half
  ASSERT_TRUE(Screen().PressButton(ESCAPESCREEN_Quit));
  ASSERT_TRUE(Screen().IsAsking());
  // The question stays open for 1500 more frames, yet the day, pay-day progress and balance must
  // not move.
  Frames(1500);
  EXPECT_EQ(level.Day, day);
  EXPECT_EQ(level.PayDayProgress, progress);
  EXPECT_EQ(level.BankAccount, money);
}

// A yes that takes the menu away with the level must not leave its question
// on the menu: the next Escape shows the menu alone, and Return does not
// answer a question nobody asked.
TEST_F(EscapeFlow, AQuestionAnsweredYesDoesNotComeBackWithTheMenu) {
  // Quit runs first, then Restart. After a quit's yes the level is gone, so a new one is started
  // before the menu is shown again.
  for (int button : {ESCAPESCREEN_Quit, ESCAPESCREEN_Restart}) {
    SCOPED_TRACE(button);
    if (!App->IsEscapeScreenShown()) App->ShowEscapeScreen();
    Frames(20);
    ASSERT_TRUE(Screen().PressButton(button));
    Screen().GetQuestion()->OnButtonClick(0);  // yes
    if (!App->TheMap) StartRunningLevel(0);
    Frames(20);
    App->ShowEscapeScreen();
    Frames(20);
    ASSERT_TRUE(App->IsEscapeScreenShown());
    EXPECT_FALSE(Screen().IsAsking());
    EXPECT_FALSE(Shown(Screen().GetQuestion()));
    Map* level = App->TheMap;
    // Return on the reopened menu must answer no leftover question, so the same level is still
    // running afterwards.
    Key(Tessel::VK_RETURN);
    Frames(20);
    EXPECT_EQ(App->TheMap, level) << "the level is still played";
  }
}

// Answering no to either question keeps the level running under the open menu.
TEST_F(EscapeFlow, NoToEitherQuestionKeepsTheLevelAndTheMenu) {
  for (int button : {ESCAPESCREEN_Restart, ESCAPESCREEN_Quit}) {
    SCOPED_TRACE(button);
    Map* level = App->TheMap;
    level->BankAccount = 777;
    ASSERT_TRUE(Screen().PressButton(button));
    ASSERT_TRUE(Screen().IsAsking());
    // Button 1 answers no, and the question closes over the next frames.
    Screen().GetQuestion()->OnButtonClick(1);  // no
    ASSERT_TRUE(FramesUntil([&] { return !Screen().IsAsking(); }, 2));
    EXPECT_EQ(App->TheMap, level);
    EXPECT_EQ(level->BankAccount, 777);
    EXPECT_TRUE(App->IsEscapeScreenShown());
    EXPECT_EQ(App->TheWidgetManager->GetFocusedWidget(), &Screen()) << "the menu takes the keys again";
  }
}

TEST_F(EscapeFlow, LeavingSavesTheTownAndShowsTheMainMenu) {
  ASSERT_TRUE(Screen().PressButton(ESCAPESCREEN_Quit));
  Screen().GetQuestion()->OnButtonClick(0);
  EXPECT_EQ(App->TheMap, nullptr);
  EXPECT_TRUE(FileExists(ProfileFile("career.sav")));
  EXPECT_TRUE(Profile().Career.IsInterrupted);
  EXPECT_TRUE(Shown(App->TheMainMenuScreen));
  EXPECT_FALSE(Shown(&Screen()));
}

// Only a sandbox town waits for the player; a career level starts afresh.
TEST_F(EscapeFlow, TheLeaveQuestionsSayWhetherTheTownWaits) {
  // Leave and Quit hold the text keys expected for the escape screen's question and for the
  // window's quit question.
  struct Case {
    bool Sandbox;
    const char* Leave;
    const char* Quit;
  };
  for (Case c : {Case{false, "EscapeScreen.ConfirmExit.TextAfresh", "QuitConfirm.TextAfresh"},
                 Case{true, "EscapeScreen.ConfirmExit.Text", "QuitConfirm.Text"}}) {
    SCOPED_TRACE(c.Sandbox);
    if (c.Sandbox) {
      // For the sandbox case the career level is closed and the sandbox opened by completed
      // levels. A sandbox level is then started with its own escape screen.
      App->CloseLevel();
      Profile().Career.NumLevelsCompleted = std::min(3, CareerLevels());
      App->StartSandboxLevel(0);
      Frames(5);
      App->ShowEscapeScreen();
      Frames(20);
    }
    ASSERT_TRUE(Screen().PressButton(ESCAPESCREEN_Quit));
    EXPECT_EQ(Screen().GetQuestion()->GetTextLabel().GetText(), Tessel::GetText(Tessel::String(c.Leave)));
    Screen().GetQuestion()->OnButtonClick(1);  // no
    ASSERT_TRUE(FramesUntil([&] { return !Screen().IsAsking(); }, 2));
    // The window's quit question also changes its text with the kind of level.
    App->Quit();
    ASSERT_TRUE(App->IsQuitDialogShown());
    EXPECT_EQ(App->GetQuitDialog()->GetTextLabel().GetText(), Tessel::GetText(Tessel::String(c.Quit)));
    App->GetQuitDialog()->OnButtonClick(1);  // no
    ASSERT_TRUE(FramesUntil([&] { return !App->GetQuitDialog()->IsShown(); }, 2));
  }
}

TEST_F(EscapeFlow, TheMapOpenedFromALevelOnlyShowsAndLeadsBack) {
  ASSERT_TRUE(Screen().PressButton(ESCAPESCREEN_Map));
  GlobalMapScreen& map = *App->TheGlobalMapScreen;
  ASSERT_TRUE(Shown(&map));
  EXPECT_EQ(map.GetMode(), GLOBALMAP_FromLevel);
  // A map opened from a level hides Play, and the map tutorial flag stays unset.
  EXPECT_FALSE(map.FindButton(GLOBALMAP_Play)->IsVisible()) << "no other level while one runs";
  EXPECT_FALSE(Profile().Flags & PROFILEFLAG_MapTutorialSeen) << "the map's introduction asks for Play: it waits";
  Map* level = App->TheMap;
  // Return, a direct Play click and PlayCareerLevelFromMap must all leave the running level in
  // place.
  Key(Tessel::VK_RETURN);
  map.OnButtonClick(GLOBALMAP_Play);
  App->PlayCareerLevelFromMap(0);
  EXPECT_EQ(App->TheMap, level) << "the running level stays";
  EXPECT_TRUE(Shown(&map));
  // Escape from this map leads back to the escape screen, with the level still paused and the keys
  // on the menu.
  Key(Tessel::VK_ESCAPE);
  EXPECT_FALSE(Shown(&map));
  EXPECT_TRUE(App->IsEscapeScreenShown());
  EXPECT_FALSE(Shown(App->TheMainMenuScreen));
  EXPECT_TRUE(level->IsGamePaused());
  EXPECT_EQ(App->TheWidgetManager->GetFocusedWidget(), &Screen());
}

TEST_F(EscapeFlow, OptionsOpenOverTheMenu) {
  ASSERT_TRUE(Screen().PressButton(ESCAPESCREEN_Options));
  EXPECT_TRUE(Shown(App->TheOptionsDialog));
  // Toggling while the options dialog is open leaves the escape screen shown.
  App->ToggleEscapeScreen();
  EXPECT_TRUE(App->IsEscapeScreenShown()) << "the menu button does not close it under the options";
}

TEST_F(EscapeFlow, LosingTheFocusOpensTheMenuAndNeverClosesIt) {
  // Losing the focus while the menu is open keeps it open.
  FocusLost();
  EXPECT_TRUE(App->IsEscapeScreenShown()) << "already open: it stays";
  // Fading out when the focus goes: it stays after all.
  App->CloseEscapeScreen();
  FocusLost();
  Frames(50);
  EXPECT_TRUE(App->IsEscapeScreenShown());
  EXPECT_TRUE(App->TheMap->IsGamePaused());
  // Closed: the next loss opens it again.
  App->CloseEscapeScreen();
  // Once the menu has fully left, the next focus loss opens it again.
  ASSERT_TRUE(FramesUntil([&] { return !Shown(&Screen()); }, 2));
  FocusLost();
  EXPECT_TRUE(App->IsEscapeScreenShown());
}

// One press of Escape is answered once: by the menu that has the keys, or
// by the level when none has.
TEST_F(MenuFlow, EscapeOpensTheLevelsMenuClosesItAndStepsBackFromItsMap) {
  StartAtMenu();
  StartRunningLevel(0);
  Key(Tessel::VK_ESCAPE);
  ASSERT_TRUE(App->IsEscapeScreenShown());
  // The second Escape closes the menu; once it has faded, a third opens it again.
  Key(Tessel::VK_ESCAPE);
  EXPECT_FALSE(App->IsEscapeScreenShown()) << "the second press closes it";
  ASSERT_TRUE(FramesUntil([&] { return !Shown(App->TheEscapeScreen); }, 2));
  Key(Tessel::VK_ESCAPE);
  ASSERT_TRUE(App->IsEscapeScreenShown());
  App->TheEscapeScreen->PressButton(ESCAPESCREEN_Map);
  ASSERT_TRUE(Shown(App->TheGlobalMapScreen));
  Key(Tessel::VK_ESCAPE);
  EXPECT_FALSE(Shown(App->TheGlobalMapScreen));
  EXPECT_TRUE(App->IsEscapeScreenShown()) << "back from the map to the menu, not past it";
  // Quit asks a question. Escape then answers it as no, so the menu stays and the level keeps
  // running.
  App->TheEscapeScreen->PressButton(ESCAPESCREEN_Quit);
  Key(Tessel::VK_ESCAPE);
  ASSERT_TRUE(FramesUntil([&] { return !App->TheEscapeScreen->IsAsking(); }, 2));
  EXPECT_TRUE(App->IsEscapeScreenShown()) << "escape answers the question, the menu stays";
  EXPECT_NE(App->TheMap, nullptr);
}

TEST_F(MenuFlow, TheMenuButtonOpensAndClosesTheEscapeScreen) {
  StartAtMenu();
  StartRunningLevel(0);
  App->ToggleEscapeScreen();
  EXPECT_TRUE(App->IsEscapeScreenShown());
  // The menu button without the menu taking the keys (it lies above the HUD).
  App->TheWidgetManager->SetFocus(App->TheMap);
  App->ToggleEscapeScreen();
  EXPECT_FALSE(App->IsEscapeScreenShown());
  // A focus loss opens the closed menu again.
  FocusLost();
  EXPECT_TRUE(App->IsEscapeScreenShown());
  // Nothing to pause without a level.
  App->ExitLevel();
  FocusLost();
  EXPECT_FALSE(Shown(App->TheEscapeScreen));
}

// ---- the goals met

TEST_F(MenuFlow, FinishingTheLevelFromTheGoalsDialogRecordsItAndMovesOn) {
  StartAtMenu();
  Profile().Assistant = 3;
  StartRunningLevel(0);
  WinLevel();
  DlgGoalsCompleted& dialog = *App->TheGoalsCompletedDialog;
  // A CustomCharacterAtEnd above 0 names the dialog's speaker; otherwise the speaker is the
  // profile's assistant, 3 here.
  int speaker = LevelProgression::Current().Career[0].CustomCharacterAtEnd;
  EXPECT_EQ(dialog.GetResults().Character, speaker > 0 ? speaker : 3) << "the level's speaker, else the assistant";
  EXPECT_EQ(dialog.GetResults().Days, App->TheMap->Day);
  // A career level shows eight rows, while the sandbox test below expects four.
  EXPECT_EQ(dialog.GetRows().GetSize(), 8) << "a career level lists every figure";
  // Return ends the level from the dialog, recording its result and closing the map.
  Key(Tessel::VK_RETURN);
  EXPECT_EQ(App->TheMap, nullptr);
  EXPECT_NE(Profile().GetCareerResult(0), nullptr);
  EXPECT_FALSE(Shown(&dialog));
}

TEST_F(MenuFlow, PlayingOnClosesTheGoalsDialogAndTheTownRunsInOvertime) {
  StartAtMenu();
  StartRunningLevel(0);
  bool wasPaused = App->TheMap->IsGamePaused();
  WinLevel();
  DlgGoalsCompleted& dialog = *App->TheGoalsCompletedDialog;
  EXPECT_TRUE(App->TheMap->IsGamePaused());
  // Escape plays on. The level goes into overtime, both buttons are disabled, the pause returns to
  // its earlier state and the scripts stay paused.
  Key(Tessel::VK_ESCAPE);
  EXPECT_TRUE(App->TheMap->IsPlayingOvertime);
  EXPECT_TRUE(dialog.FindButton(GOALSCOMPLETED_EndLevel)->IsDisabled());
  EXPECT_TRUE(dialog.FindButton(GOALSCOMPLETED_PlayOvertime)->IsDisabled());
  EXPECT_EQ(App->TheMap->IsGamePaused(), wasPaused) << "the town runs again";
  EXPECT_TRUE(App->TheMap->AreScriptsPaused()) << "the scripts are done";
  EXPECT_TRUE(FramesUntil([&] { return !Shown(&dialog); }, 2)) << "it fades out";
  // Overtime records no result yet.
  EXPECT_EQ(Profile().GetCareerResult(0), nullptr) << "not finished yet";
}

TEST_F(MenuFlow, ASandboxTownsEndLeadsToItsBestPlayersAndBackToTheSandbox) {
  StartAtMenu();
  App->StartSandboxLevel(0);
  WinLevel();
  EXPECT_EQ(App->TheGoalsCompletedDialog->GetRows().GetSize(), 4) << "no career figures";
  // Ending a sandbox town leads to the best-players screen for town 0 rather than the career tab.
  App->TheGoalsCompletedDialog->PressButton(GOALSCOMPLETED_EndLevel);
  TopScoresScreen& scores = *App->TheTopScoresScreen;
  ASSERT_TRUE(Shown(&scores));
  EXPECT_FALSE(scores.IsCareerTab());
  EXPECT_EQ(scores.GetTown(), 0);
  bool mine = false;
  // At least one row must be flagged as the current player's.
  for (const TopScoresScreen::Row& row : scores.GetRows()) mine = mine || row.IsCurrentPlayer;
  EXPECT_TRUE(mine) << "the player's result stands out in the list";
  // Return from there leads back to the sandbox screen.
  Key(Tessel::VK_RETURN);
  EXPECT_TRUE(Shown(App->TheSandboxScreen));
}

// ---- the career's end

TEST_F(MenuFlow, TheLastLevelsEndShowsTheCreditsAndAClickAfterThreeSecondsGoesOn) {
  StartAtMenu();
  // The last career level is the one whose end shows the credits.
  StartRunningLevel(CareerLevels() - 1);
  WinLevel();
  App->TheGoalsCompletedDialog->PressButton(GOALSCOMPLETED_EndLevel);
  CareerEndScreen* credits = App->TheCareerEndScreen;
  ASSERT_TRUE(Shown(credits));
  Frames(100);  // a second
  // Within the first second, a key and a click both fail to leave the credits.
  credits->OnKeyDown(Tessel::VK_SPACE);
  credits->OnMouseDown(500, 400, 1);
  Frames(5);
  EXPECT_TRUE(Shown(credits)) << "too early to leave";
  // Waits for the screen's own time to reach ContinueDelay. A click then requests the close, which
  // takes effect within two frames and shows the career top scores.
  ASSERT_TRUE(FramesUntil([&] { return credits->GetTime() >= CareerEndScreen::ContinueDelay; }, 5));
  credits->OnMouseDown(500, 400, 1);
  EXPECT_TRUE(credits->IsCloseRequested());
  Frames(2);
  EXPECT_FALSE(Shown(credits));
  EXPECT_TRUE(Shown(App->TheTopScoresScreen));
  EXPECT_TRUE(App->TheTopScoresScreen->IsCareerTab());
}

// ---- the options

TEST_F(MenuFlow, TheSoundSliderDraggedFastSoundsAtMostFiveTimesASecond) {
  StartAtMenu();
  App->ShowOptions();
  OptionsDialog& options = *App->TheOptionsDialog;
  Frames(30);
  Slider& slider = options.GetSoundSlider();
  for (int frame = 0; frame < 100; ++frame) {  // one second, a change every frame
    // The slider cycles through tenths, so the value changes on every frame.
    slider.SetValue(static_cast<float>(frame % 10) / 10);
    options.OnSliderChanged(&slider);
    Frames(1);
  }
  // Four or five test sounds in one second means at most one sound per fifth of a second.
  EXPECT_GE(options.GetTestSoundsPlayed(), 4);
  EXPECT_LE(options.GetTestSoundsPlayed(), 5);
  // Slider values from 0 to 1 become volumes from 0 to 100: 0.3 gives 30 and 0.7 gives 70.
  slider.SetValue(0.3f);
  options.OnSliderChanged(&slider);
  EXPECT_EQ(App->SoundVolume, 30);
  options.GetMusicSlider().SetValue(0.7f);
  options.OnSliderChanged(&options.GetMusicSlider());
  EXPECT_EQ(App->MusicVolume, 70);
}

TEST_F(MenuFlow, TheFullScreenBoxFollowsTheModeTheScreenReallyHas) {
  Platform.Desktop = Tessel::DisplayMode{32, 1024, 768};  // too small for a window
  StartAtMenu();
  App->ShowOptions();
  OptionsDialog& options = *App->TheOptionsDialog;
  // On a desktop too small for a window, unticking full screen is refused: Windowed stays false
  // and the box shows ticked again.
  options.GetFullScreenBox().OnClick();
  EXPECT_FALSE(App->Windowed);
  EXPECT_TRUE(options.GetFullScreenBox().IsChecked()) << "the window was refused";
  Platform.Desktop = Tessel::DisplayMode{32, 1600, 900};
  // With a desktop large enough, the same click switches to a window and clears the box.
  options.GetFullScreenBox().OnClick();
  EXPECT_TRUE(App->Windowed);
  EXPECT_FALSE(options.GetFullScreenBox().IsChecked());
}

}  // namespace
