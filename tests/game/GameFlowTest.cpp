// The game application's level flow, headless over the real content and
// real profile, record and save files: start, leave, continue, restart,
// complete, skip the tutorial; and what a fresh or hostile user folder does.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/GameAppFixture.h"
#include "game/rules/LevelProgression.h"
#include "game/rules/OfficeUpgrade.h"
#include "game/shell/Trophies.h"
#include "game/shell/screens/MainMenuScreen.h"
#include "game/shell/screens/SandboxScreen.h"
#include "game/shell/screens/company/CompanyScreen.h"
#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "game/town/Office.h"
#include "game/ui/Button.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/characters/SpeechLayer.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/hud/HudLayout.h"
#include "support/CapturedLog.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// Existence is tested by opening the file for reading, so an unreadable file also counts as
// missing.
bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

class GameFlow : public GameAppTest {
protected:
  // Every goal met at once: the level is won on the next frames.
  void WinLevel() {
    ASSERT_NE(App->TheMap, nullptr);
    // Only the first goal stays active, and it is made invisible, so the map is left with one goal
    // that blocks nothing.
    for (MapGoal* goal : App->TheMap->Goals) goal->IsInactive = true;
    App->TheMap->Goals[0]->IsInactive = false;
    App->TheMap->Goals[0]->IsInvisible = true;  // met or not, an invisible goal is no obstacle
    // Five seconds is 500 frames at the fixture's rate.
    ASSERT_TRUE(FramesUntil([&] { return App->TheMap->IsWon; }, 5));
  }
};

TEST_F(GameFlow, AFreshStartShowsTheMainMenuAndKeepsNoProfileYet) {
  CapturedLog log;
  Start();
  EXPECT_NE(App->TheMainMenuScreen->GetParent(), nullptr);
  EXPECT_EQ(App->TheMap, nullptr);
  EXPECT_EQ(App->GetCurrentProfile(), nullptr);
  // The log is captured from before Start, so the resources line must come from the loading
  // itself.
  EXPECT_NE(log.Text.find(" resources loaded.\n"), std::string::npos);
  EXPECT_EQ(App->MinFrameTimeActive, 0.01f) << "the loading pace is given up";
}

TEST_F(GameFlow, NoMenuOnAFirstRunMakesAProfileAndPlaysTheFirstLevel) {
  // With no profile yet, "-nomenu" makes one and starts the first career level, which is also why
  // profiles.xml exists afterwards.
  Start({"-nomenu"});
  ASSERT_NE(App->GetCurrentProfile(), nullptr);
  ASSERT_NE(App->TheMap, nullptr);
  EXPECT_TRUE(App->IsPlayingCareer);
  EXPECT_EQ(App->TheMap->LevelName, LevelProgression::Current().Career[0].Name);
  EXPECT_FALSE(App->TheMap->Scripts.IsEmpty()) << "the level's scripts run";
  EXPECT_TRUE(FileExists(UserFile("profiles.xml")));
}

TEST_F(GameFlow, TheOfficeIsThePlayersAndWhatItsAssistantToldStaysTold) {
  Start({"-nomenu"});
  ASSERT_NE(App->TheMap, nullptr);
  Office* office = App->TheMap->TheOffice;
  ASSERT_NE(office, nullptr);
  EXPECT_TRUE(office->Owner.HasProfile);
  EXPECT_NE(office->CustomTitle.find(App->GetCurrentProfile()->Name), std::u16string::npos);
  // Ready, the speed-up is told once, by the assistant in a speech of its
  // own; a speaker already on screen puts it off to the next selection.
  App->GetCurrentProfile()->OfficeUpgradesBought |= 1u << OFUP_AutoService2;
  App->CloseLevel();
  // The level is closed and another started so the map is built with the bought upgrade. The index
  // is 4, or the last career level when the list has fewer than five.
  App->StartCareerLevel(std::min(4, LevelProgression::Current().Career.GetSize() - 1));
  office = App->TheMap->TheOffice;
  ASSERT_TRUE(App->TheMap->GetUpgradeEffects().HasOfficeSpeedUp());
  // Waits until the speed-up button is enabled and the scripts run, so the office can give its
  // hint.
  ASSERT_TRUE(FramesUntil([&] { return office->SpeedUpButton.IsEnabled && !App->TheMap->AreScriptsPaused(); }, 5));
  SpeechLayer& speakers = *App->TheHud->GetSpeakers();
  // Every line said is clicked away (the town's story is told first).
  auto silence = [&] {
    return FramesUntil([&] {
      if (speakers.IsAnyPortraitVisible()) {
        // A click at a fixed point dismisses a visible speech. This repeats each frame until no
        // portrait shows and the game is unpaused.
        App->TheWidgetManager->OnMouseMove(300, 160);
        App->TheWidgetManager->OnMouseDown(300, 160, 1);
        App->TheWidgetManager->OnMouseUp(300, 160, 1);
      }
      return !speakers.IsAnyPortraitVisible() && !App->TheMap->IsGamePaused();
    }, 60);
  };
  ASSERT_TRUE(silence());
  // The hint puts a speaker on screen, so the office's selection right after must hold back its
  // own speech.
  App->TheHud->ShowHint("AssistantHint.LockedBuilding");
  office->Select();
  EXPECT_FALSE(office->Owner.HasSeenSpeedUpHint) << "put off while another speaks";
  office->Unselect();
  ASSERT_TRUE(silence());
  office->Select();
  EXPECT_TRUE(office->Owner.HasSeenSpeedUpHint);
  EXPECT_TRUE(speakers.IsAnyPortraitVisible()) << "the assistant says it";
  App->ExitLevel();
  // Leaving copies the owner's seen flag into the profile's PROFILEFLAG_SpeedUpHintSeen bit. The
  // next level reads it back into the office owner.
  EXPECT_NE(App->GetCurrentProfile()->Flags & PROFILEFLAG_SpeedUpHintSeen, 0u);
  // -1 asks for the profile's current career level, as the checks after it show.
  App->StartCareerLevel(-1);
  ASSERT_NE(App->TheMap, nullptr);
  EXPECT_TRUE(App->TheMap->TheOffice->Owner.HasSeenSpeedUpHint);
}

TEST_F(GameFlow, LeavingSavesTheLevelAndItsThumbnail) {
  Start({"-nomenu"});
  Frames(200);
  App->ExitLevel();
  EXPECT_EQ(App->TheMap, nullptr);
  EXPECT_TRUE(FileExists(ProfileFile("career.sav")));
  // IsInterrupted marks the career level as left unfinished, so the next start reads career.sav.
  // Starting the level clears the flag again.
  EXPECT_TRUE(App->GetCurrentProfile()->Career.IsInterrupted);
  EXPECT_TRUE(FileExists(UserFile("records.xml")));
  // A career level left unfinished starts again from its file.
  App->StartCareerLevel(-1);
  ASSERT_NE(App->TheMap, nullptr);
  EXPECT_FALSE(App->GetCurrentProfile()->Career.IsInterrupted);
}

TEST_F(GameFlow, ASandboxGameLeftIsContinuedFromItsSave) {
  Start();
  // A fresh start without "-nomenu" has no profile, and the sandbox level is started under one.
  App->EnsureProfile();
  App->StartSandboxLevel(0);
  ASSERT_NE(App->TheMap, nullptr);
  Frames(100);
  // 123456 is a marker value: finding it after continuing shows the save was read back.
  App->TheMap->BankAccount = 123456;
  App->ExitLevel();
  EXPECT_TRUE(FileExists(ProfileFile("sandbox.sav")));
  // With the sandbox town interrupted, this continues that town, as IsPlayingCareer being false
  // shows.
  App->ContinueCareerLevel();
  ASSERT_NE(App->TheMap, nullptr);
  EXPECT_FALSE(App->IsPlayingCareer);
  EXPECT_EQ(App->TheMap->BankAccount, 123456);
  // A save that cannot be read starts the map afresh.
  App->ExitLevel();
  // Text that is not a save makes the read fail. The map must still start, without the marker, and
  // the log must say why.
  std::ofstream(ProfileFile("sandbox.sav"), std::ios::trunc) << "not a save";
  CapturedLog log;
  App->ContinueCareerLevel();
  ASSERT_NE(App->TheMap, nullptr);
  EXPECT_NE(App->TheMap->BankAccount, 123456);
  EXPECT_NE(log.Text.find("cannot be continued"), std::string::npos) << log.Text;
}

TEST_F(GameFlow, RestartingStartsTheSameLevelAfresh) {
  Start({"-nomenu"});
  // Any fresh level starts above a balance of 1, so a larger value after the restart shows the map
  // was rebuilt.
  App->TheMap->BankAccount = 1;
  App->RestartLevel();
  ASSERT_NE(App->TheMap, nullptr);
  EXPECT_TRUE(App->IsPlayingCareer);
  EXPECT_GT(App->TheMap->BankAccount, 1);
}

TEST_F(GameFlow, ACompletedCareerLevelIsRecordedAndRewarded) {
  Start({"-nomenu"});
  PlayerProfile& profile = *App->GetCurrentProfile();
  profile.CompanyName = u"Acme Homes";  // points are for a named company
  int points = profile.RewardPoints;
  WinLevel();
  // Completing after the win records result 0, moves CurrentLevel to 1 and adds reward points,
  // then shows the company screen.
  App->CompleteLevel();
  EXPECT_EQ(App->TheMap, nullptr);
  EXPECT_EQ(profile.Career.CurrentLevel, 1);
  EXPECT_EQ(profile.Career.NumLevelsCompleted, 1);
  ASSERT_NE(profile.GetCareerResult(0), nullptr);
  EXPECT_GT(profile.RewardPoints, points);
  ASSERT_NE(App->TheCompanyScreen, nullptr);
  EXPECT_NE(App->TheCompanyScreen->GetParent(), nullptr) << "the office comes after a career level";
  // What was recorded is on disk.
  App->LoadPlayerProfiles();
  ASSERT_NE(App->GetCurrentProfile(), nullptr);
  EXPECT_EQ(App->GetCurrentProfile()->Career.CurrentLevel, 1);
}

TEST_F(GameFlow, CompletingTheLastCareerLevelGoesBackToTheFirst) {
  Start({"-nomenu"});
  int last = LevelProgression::Current().Career.GetSize() - 1;
  App->CloseLevel();
  App->StartCareerLevel(last);
  WinLevel();
  // Finishing the last level sets CareerFinished and wraps CurrentLevel back to 0.
  App->CompleteLevel();
  EXPECT_TRUE(App->CareerFinished);
  EXPECT_EQ(App->GetCurrentProfile()->Career.CurrentLevel, 0);
}

TEST_F(GameFlow, SkippingTheTutorialGoesToTheFourthLevelAndKeepsHigherProgress) {
  Start({"-nomenu"});
  PlayerProfile& profile = *App->GetCurrentProfile();
  // Five completed levels is more than skipping gives, so the count must stay at 5 rather than
  // drop.
  profile.Career.NumLevelsCompleted = 5;
  // Skipping closes the running level, records a result for level 0, grants the TutorialFinished
  // trophy and moves to index 3, the fourth level. With fewer levels it moves to the last one
  // instead.
  App->SkipTutorial();
  EXPECT_EQ(App->TheMap, nullptr);
  int levels = LevelProgression::Current().Career.GetSize();
  EXPECT_EQ(profile.Career.CurrentLevel, std::min(3, levels - 1));
  EXPECT_EQ(profile.Career.NumLevelsCompleted, 5);
  EXPECT_NE(profile.GetCareerResult(0), nullptr);
  EXPECT_TRUE(profile.HasTrophy(TROPHY_TutorialFinished));
}

TEST_F(GameFlow, LevelNumbersBeyondTheListsAreRefused) {
  Start({"-nomenu"});
  App->CloseLevel();
  int levels = LevelProgression::Current().Career.GetSize();
  try {
    // GetSize() is one past the last valid index, so the call must throw ArgumentException with a
    // trace naming the method. No map may be left behind.
    App->StartCareerLevel(levels);
    ADD_FAILURE() << "no error";
  } catch (const Tessel::ArgumentException& e) {
    EXPECT_STREQ(e.Message.CStr(), "Level number out of range.");
    EXPECT_NE(std::string(e.Trace.CStr()).find("MyGameApp::StartCareerLevel"), std::string::npos);
  }
  EXPECT_EQ(App->TheMap, nullptr);
}

// A profiles file from elsewhere may name levels the lists do not have.
TEST_F(GameFlow, AHostileProfileIsBroughtWithinTheLevelLists) {
  // The file sets career and sandbox level numbers far beyond the lists. After loading, both
  // current levels must lie below their list sizes.
  std::ofstream(UserFile("profiles.xml"))
      << "<Profiles><Player name='Mallory' id='7' currentCareerLevel='9999' numCareerLevelsCompleted='9999' "
         "currentSandboxLevel='777'/></Profiles>";
  Start({"-nomenu"});
  ASSERT_NE(App->TheMap, nullptr);
  const PlayerProfile& profile = *App->GetCurrentProfile();
  EXPECT_LT(profile.Career.CurrentLevel, LevelProgression::Current().Career.GetSize());
  EXPECT_LT(profile.Sandbox.CurrentLevel, LevelProgression::Current().Sandbox.GetSize());
}

// A level named on the command line is played for itself: the player's
// sandbox progress, interrupted town, results and thumbnails stay as they
// were, whether or not the level is a sandbox map.
TEST_F(GameFlow, ALevelOpenedByNameLeavesThePlayersProgressAlone) {
  for (const char* name : {"Meadowbrook", "Harbourside"}) {
    SCOPED_TRACE(name);
    // Each round starts a new application, and the Finish at the end of the loop destroys it
    // before the next Start.
    Start({"-map", name});
    ASSERT_NE(App->TheMap, nullptr);
    EXPECT_FALSE(App->IsPlayingCareer);
    EXPECT_EQ(App->TheMap->LevelName, name);
    EXPECT_EQ(LevelProgression::Current().Sandbox.GetSize(), SandboxScreen::NumMaps) << "no sandbox map is added";
    EXPECT_TRUE(App->GetThumbnailPath().IsEmpty()) << "no picture is kept of it";
    PlayerProfile& profile = *App->GetCurrentProfile();
    // Sandbox progress and a sandbox.sav with known text are set up before leaving. The checks
    // after exit and completion show none of them changed.
    profile.Sandbox.IsInterrupted = true;
    profile.Sandbox.CurrentLevel = 1;
    // ProfileFile("") is the profile's folder path; it is created so the save can be written even
    // if the game has not made it.
    std::filesystem::create_directories(ProfileFile(""));
    std::ofstream(ProfileFile("sandbox.sav"), std::ios::trunc) << "the player's own town";
    App->TheHud->ShowSkipTutorialButton(true);
    // The check passes whether the skip-tutorial button is missing or present but hidden.
    EXPECT_FALSE(App->TheHud->FindButton(HUDBUTTON_SkipTutorial) &&
                 App->TheHud->FindButton(HUDBUTTON_SkipTutorial)->IsVisible())
        << "no button that does nothing";

    App->ExitLevel();
    std::ifstream saved(ProfileFile("sandbox.sav"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "the player's own town");
    EXPECT_TRUE(profile.Sandbox.IsInterrupted);

    // StartCommandLineMap reopens the level named by -map, and the restart must keep that name.
    App->StartCommandLineMap();
    App->RestartLevel();
    ASSERT_NE(App->TheMap, nullptr);
    EXPECT_EQ(App->TheMap->LevelName, name) << "a restart plays the same level";
    WinLevel();
    App->CompleteLevel();
    EXPECT_EQ(App->TheMap, nullptr);
    // Completion leaves the sandbox count, current level, interrupted flag and records exactly as
    // they were set above.
    EXPECT_EQ(profile.Sandbox.NumLevelsCompleted, 0);
    EXPECT_EQ(profile.Sandbox.CurrentLevel, 1);
    EXPECT_TRUE(profile.Sandbox.IsInterrupted);
    EXPECT_TRUE(profile.SandboxRecords.IsEmpty());
    EXPECT_FALSE(FileExists(ProfileFile(std::string(name) + ".jpg")));
    EXPECT_NE(App->TheMainMenuScreen->GetParent(), nullptr) << "back to the menu";
    Finish();
  }
}

// ---- quitting

TEST_F(GameFlow, ClosingTheWindowWhileLoadingDoesNothing) {
  // No frames run after Initialize, so the application is still loading when Quit comes.
  Create();
  App->Initialize();
  App->Quit();
  EXPECT_FALSE(App->IsQuitDialogShown());
  EXPECT_FALSE(App->QuitRequested);
}

TEST_F(GameFlow, TheQuitQuestionResumesOrLeavesSavingTheLevel) {
  Start({"-nomenu"});
  // The pause state before the question is kept, so answering no can be checked to restore it
  // rather than simply unpause.
  const bool pausedBefore = App->TheMap->IsGamePaused();
  App->Quit();
  ASSERT_TRUE(App->IsQuitDialogShown());
  EXPECT_TRUE(App->TheMap->IsGamePaused());
  // No leaves QuitRequested false; the twenty frames give the dialog time to close.
  App->OnDialogAnswer(APPDIALOG_QuitYes, DIALOGANSWER_No);
  EXPECT_FALSE(App->QuitRequested);
  Frames(20);
  EXPECT_EQ(App->TheMap->IsGamePaused(), pausedBefore) << "the question's pause went with it";
  App->Quit();
  // Yes closes and saves the level, sets QuitRequested and leaves the exit code at 0.
  App->OnDialogAnswer(APPDIALOG_QuitYes, DIALOGANSWER_Yes);
  EXPECT_TRUE(App->QuitRequested);
  EXPECT_EQ(App->ExitCode, 0);
  EXPECT_EQ(App->TheMap, nullptr);
  EXPECT_TRUE(FileExists(ProfileFile("career.sav")));
}

// ---- settings and display mode

TEST_F(GameFlow, TheLanguageOfTheCommandLineWins) {
  // -lang sets the language and loads its texts, so the yes button reads in German.
  Start({"-lang", "german"});
  EXPECT_EQ(App->Language, "german");
  EXPECT_EQ(Tessel::ToUtf8(Tessel::LocalizedText::Instance().GetText(Tessel::String("Dialog.Yes"))), "Ja");
}

TEST_F(GameFlow, AWindowTheDesktopCannotHoldIsRefused) {
  // A 1024 by 768 desktop refuses a window and 1600 by 900 takes one. The same size with 8 in
  // place of 32 refuses it again.
  Platform.Desktop = Tessel::DisplayMode{32, 1024, 768};
  Start({"-nomenu"});
  App->SetWindowed(true);
  EXPECT_FALSE(App->Windowed);
  Platform.Desktop = Tessel::DisplayMode{32, 1600, 900};
  App->SetWindowed(true);
  EXPECT_TRUE(App->Windowed);
  Platform.Desktop = Tessel::DisplayMode{8, 1600, 900};
  App->SetWindowed(true);
  EXPECT_FALSE(App->Windowed);
}

}  // namespace
