// The office and the trophies in the whole application, headless over the
// real content: a career level leads to the company screen and Play leads
// on; trophies are presented one at a time, each held from the moment it
// shows, none lost while the dialog is busy; a level holds still while one
// shows.

#include "game/GameAppFixture.h"
#include "game/rules/LevelProgression.h"
#include "game/shell/GameMapPresenter.h"
#include "game/shell/Trophies.h"
#include "game/shell/screens/DlgGoalsCompleted.h"
#include "game/shell/screens/MainMenuScreen.h"
#include "game/shell/screens/company/CompanyScreen.h"
#include "game/shell/screens/company/SpeakingAssistant.h"
#include "game/shell/screens/company/TrophyDialog.h"
#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "game/ui/hud/Hud.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Corvanta;
using namespace Testing;

namespace {

class CompanyFlow : public GameAppTest {
protected:
  void WinLevel() {
    ASSERT_NE(App->TheMap, nullptr);
    for (MapGoal* goal : App->TheMap->Goals) goal->IsInactive = true;
    App->TheMap->Goals[0]->IsInactive = false;
    App->TheMap->Goals[0]->IsInvisible = true;
    ASSERT_TRUE(FramesUntil([&] { return App->TheMap->IsWon; }, 5));
  }
  bool Holds(int trophy) const { return App->GetCurrentProfile()->HasTrophy(trophy); }
  int Shown() const { return App->IsTrophyDialogShown() ? App->TheTrophyDialog->GetTrophy() : -1; }
  // The dialog's Ok, as the player presses it once it shows.
  void PressOk() {
    ASSERT_TRUE(App->IsTrophyDialogShown());
    ASSERT_TRUE(FramesUntil([&] { return App->TheTrophyDialog->GetOkButton().IsVisible(); }, 5));
    App->TheTrophyDialog->GetOkButton().OnClick();
  }
  // Frames until the closed dialog has gone, or shows the next trophy.
  bool NextDialog() {
    return FramesUntil([&] { return !App->IsTrophyDialogShown() || App->TheTrophyDialog->IsOpen(); }, 3);
  }
};

TEST_F(CompanyFlow, AFinishedCareerLevelLeadsToTheOfficeAndPlayLeadsOn) {
  Start({"-nomenu"});
  App->GetCurrentProfile()->CompanyName = u"Acme Homes";
  App->TrophyAwardedInLevel = true;
  WinLevel();
  App->CompleteLevel();
  ASSERT_NE(App->TheCompanyScreen, nullptr);
  EXPECT_NE(App->TheCompanyScreen->GetParent(), nullptr);
  EXPECT_EQ(App->TheMainMenuScreen->GetParent(), nullptr);
  EXPECT_TRUE(App->TheCompanyScreen->TrophyAcquired) << "the level's trophy is mentioned";
  EXPECT_FALSE(App->TrophyAwardedInLevel) << "and forgotten for the next level";
  App->TheCompanyScreen->OnButtonClick(COMPANYBTN_Play);
  EXPECT_EQ(App->TheCompanyScreen->GetParent(), nullptr);
  ASSERT_NE(App->TheMap, nullptr);
  EXPECT_EQ(App->GetCurrentProfile()->Career.CurrentLevel, 1);
}

TEST_F(CompanyFlow, TrophiesWonTogetherAreShownOneAtATimeAndHeldOnlyOnceShown) {
  Start();
  App->EnsureProfile();
  App->QueueTrophy(TROPHY_BestHouse);
  App->QueueTrophy(TROPHY_OneMillion);
  App->QueueTrophy(TROPHY_BestHouse);  // once is enough
  Frames(1);
  EXPECT_EQ(Shown(), TROPHY_BestHouse);
  EXPECT_TRUE(Holds(TROPHY_BestHouse));
  EXPECT_FALSE(Holds(TROPHY_OneMillion)) << "not held before the player has seen it";
  Frames(200);
  EXPECT_EQ(Shown(), TROPHY_BestHouse) << "the second waits its turn";
  PressOk();
  EXPECT_FALSE(Holds(TROPHY_OneMillion));
  ASSERT_TRUE(NextDialog());
  EXPECT_EQ(Shown(), TROPHY_OneMillion) << "the next comes as the first leaves";
  EXPECT_TRUE(Holds(TROPHY_OneMillion));
  PressOk();
  ASSERT_TRUE(NextDialog());
  Frames(5);
  EXPECT_FALSE(App->IsTrophyDialogShown());
  EXPECT_TRUE(App->TrophyQueue.IsEmpty());
}

TEST_F(CompanyFlow, ACareerLevelStandsStillWhileATrophyShowsAndAConditionMetMeanwhileWaits) {
  Start({"-nomenu"});
  // A level after the tutorial's: no speech holds the game at its start.
  App->CloseLevel();
  App->StartCareerLevel(std::min(4, LevelProgression::Current().Career.GetSize() - 1));
  Map& map = *App->TheMap;
  // Past the start delay, which holds the scripts a second.
  ASSERT_TRUE(FramesUntil([&] { return !map.IsGamePaused() && !map.AreScriptsPaused(); }, 10));
  Frames(10);
  map.BankAccount = 1000000;
  ASSERT_TRUE(FramesUntil([&] { return App->IsTrophyDialogShown(); }, 1));
  EXPECT_EQ(Shown(), TROPHY_OneMillion);
  EXPECT_TRUE(map.IsGamePaused());
  EXPECT_TRUE(map.AreScriptsPaused());
  EXPECT_TRUE(App->TrophyAwardedInLevel);
  // A second trophy won under the open dialog: not offered, not held, not lost.
  map.Appearance = 200;
  map.GetPresenter().ReportBestHouse(nullptr);
  EXPECT_FALSE(App->TryAwardTrophy(TROPHY_BestAppearance, nullptr));
  Frames(50);
  EXPECT_EQ(Shown(), TROPHY_OneMillion);
  EXPECT_FALSE(Holds(TROPHY_Appearance));
  EXPECT_FALSE(Holds(TROPHY_BestHouse));
  PressOk();
  EXPECT_FALSE(map.IsGamePaused()) << "the pause goes with the dialog";
  EXPECT_FALSE(map.AreScriptsPaused());
  // Then one by one: the reported house first (queued), then the town's looks.
  std::vector<int> shown;
  for (int i = 0; i < 4 && NextDialog() && FramesUntil([&] { return App->IsTrophyDialogShown(); }, 2); ++i) {
    shown.push_back(Shown());
    PressOk();
  }
  std::vector<int> expected{TROPHY_BestHouse, TROPHY_Appearance, TROPHY_BestAppearance};
  // The pretty-town trophy asks for the looks panel on the HUD.
  if (map.TheHud && !map.TheHud->AppearanceShown) expected.erase(expected.begin() + 1);
  EXPECT_EQ(shown, expected);
}

TEST_F(CompanyFlow, ASandboxLevelWinsNoTrophies) {
  Start();
  App->EnsureProfile();
  App->StartSandboxLevel(0);
  App->TheMap->BankAccount = 1000000;
  App->TheMap->GetPresenter().ReportBestHouse(nullptr);
  Frames(20);
  EXPECT_FALSE(App->IsTrophyDialogShown());
  EXPECT_EQ(App->GetCurrentProfile()->TrophiesAcquired, 0u);
}

// The tutorial's and the career's trophies come at the victory, before the
// goals' dialog: a player who plays on and leaves by the menu holds them.
TEST_F(CompanyFlow, TheVictoryShowsItsTrophyBeforeTheGoalsDialog) {
  Start({"-nomenu"});
  const int last = LevelProgression::Current().Career.GetSize() - 1;
  struct Case {
    int Level, Trophy;
  };
  for (Case c : {Case{2, TROPHY_TutorialFinished}, Case{last, TROPHY_CareerFinished}}) {
    SCOPED_TRACE(c.Level);
    if (App->TheMap) App->CloseLevel();
    App->StartCareerLevel(c.Level);
    WinLevel();
    ASSERT_TRUE(FramesUntil([&] { return App->IsTrophyDialogShown(); }, 2));
    EXPECT_EQ(Shown(), c.Trophy);
    EXPECT_TRUE(Holds(c.Trophy));
    EXPECT_FALSE(App->TheGoalsCompletedDialog && App->TheGoalsCompletedDialog->GetParent()) << "the trophy first";
    PressOk();
    ASSERT_TRUE(FramesUntil([&] { return App->TheGoalsCompletedDialog->GetParent() != nullptr; }, 2));
    EXPECT_TRUE(NextDialog());
    EXPECT_FALSE(App->IsTrophyDialogShown()) << "shown once";
    // Playing on and leaving by the menu keeps the trophy.
    App->ExitLevel();
    App->LoadPlayerProfiles();
    EXPECT_TRUE(Holds(c.Trophy));
  }
}

TEST_F(CompanyFlow, SkippingTheTutorialShowsItsTrophyFirstThenSkips) {
  Start({"-nomenu"});
  App->OnSkipTutorialButton();
  ASSERT_TRUE(App->IsTrophyDialogShown());
  EXPECT_EQ(Shown(), TROPHY_TutorialFinished);
  ASSERT_NE(App->TheMap, nullptr) << "the tutorial waits for the Ok";
  PressOk();
  EXPECT_EQ(App->TheMap, nullptr);
  EXPECT_EQ(App->GetCurrentProfile()->Career.CurrentLevel, std::min(3, LevelProgression::Current().Career.GetSize() - 1));
  Frames(50);
  EXPECT_NE(Shown(), TROPHY_TutorialFinished) << "shown once, not again over the office";
  // Held already: the next skip goes at once.
  App->StartCareerLevel(0);
  App->OnSkipTutorialButton();
  EXPECT_EQ(App->TheMap, nullptr);
}

TEST_F(CompanyFlow, ATrophyLookedAtFromTheMapIsNotWon) {
  Start();
  App->EnsureProfile();
  App->ShowTrophyDialog(TROPHY_Population);
  ASSERT_TRUE(App->IsTrophyDialogShown());
  EXPECT_FALSE(App->TheTrophyDialog->IsNewAward());
  EXPECT_FALSE(App->TheTrophyDialog->IsHeld());
  EXPECT_FALSE(Holds(TROPHY_Population));
  PressOk();
  ASSERT_TRUE(NextDialog());
  EXPECT_FALSE(App->IsTrophyDialogShown());
  EXPECT_FALSE(Holds(TROPHY_Population));
}

TEST_F(CompanyFlow, TheOfficePresentsTheNewRankTrophyItself) {
  Start({"-nomenu"});
  PlayerProfile& profile = *App->GetCurrentProfile();
  profile.CompanyName = u"Acme Homes";
  profile.OfficeUpgradesBought = 1;
  LevelResult big;
  big.PropertyValue = 3000000;  // past the third threshold of the shipped ranks
  big.LevelName = "Elsewhere";
  profile.CareerRecords.Add(big);
  App->CloseLevel();
  App->ShowCompanyScreen(false, false, 2, true);
  EXPECT_TRUE(App->TheCompanyScreen->NewRankTrophy);
  ASSERT_TRUE(FramesUntil([&] { return App->IsTrophyDialogShown(); }, 2));
  EXPECT_EQ(Shown(), TROPHY_NewRank2);
  EXPECT_TRUE(App->TheCompanyScreen->IsRankTrophyShown());
  PressOk();
  ASSERT_TRUE(NextDialog());
  Frames(50);
  EXPECT_FALSE(App->IsTrophyDialogShown()) << "shown once";
}

}  // namespace
