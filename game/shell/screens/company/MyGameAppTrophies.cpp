// The game application's office and trophies: the company screen after a
// career level, the trophy dialog and the award of trophies.
//
// Why a queue: trophies are won at moments the dialog may be busy (a house
// becomes the best while another trophy shows, a level ends with two), and
// a trophy must neither be lost nor counted as held without the player
// having seen it. So each frame the application presents at most one: the
// first queued trophy, or else the first one the running career level's
// standing has won. A trophy is held from the moment its dialog shows.

#include <utility>

#include "game/rules/Balance.h"
#include "game/rules/LevelProgression.h"
#include "game/shell/CareerRules.h"
#include "game/shell/GameMapPresenter.h"
#include "game/shell/MyGameApp.h"
#include "game/shell/Trophies.h"
#include "game/shell/screens/company/CompanyHost.h"
#include "game/shell/screens/company/CompanyScreen.h"
#include "game/shell/screens/company/FireworksEffect.h"
#include "game/shell/screens/company/OfficeAssistant.h"
#include "game/shell/screens/company/TrophyDialog.h"
#include "game/town/Map.h"
#include "game/ui/hud/Hud.h"
#include "tessel/Exception.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// The Ok of a trophy the application presented itself; the victory's and
// the skip's trophies lead on to what they stood before.
class TrophyCloseListener : public ButtonListener {
public:
  explicit TrophyCloseListener(MyGameApp& app) : App(app) {}
  void OnButtonClick(int identifier) override {
    App.CloseTrophyAward();
    if (identifier == TROPHYCLOSE_TutorialVictory || identifier == TROPHYCLOSE_CareerVictory)
      App.ShowGoalsCompleted();
    else if (identifier == TROPHYCLOSE_SkipTutorial && App.TheMap && App.IsPlayingCareer)
      App.SkipTutorial();
  }

private:
  MyGameApp& App;
};

// The application as the company screen sees it.
class OfficeHost : public CompanyHost {
public:
  explicit OfficeHost(MyGameApp& app) : App(app) {}
  PlayerProfile* GetProfile() override { return App.GetCurrentProfile(); }
  const Balance& GetBalance() override { return Balance::Current(); }
  SpeakingAssistant* GetTalkingAssistant() override { return App.TalkingAssistant.get(); }
  void PlayNextLevel() override {
    App.HideCompanyScreen();
    App.StartCareerLevel(-1);
  }
  void ShowCareerMap() override {
    if (App.ShowCareerMap) App.ShowCareerMap();
  }
  void ShowMainMenu() override {
    App.HideCompanyScreen();
    App.ShowMainMenu(true);
  }
  void AwardTrophy(int trophy, int closeIdentifier, ButtonListener* listener, bool viewOnly) override {
    App.AwardTrophy(trophy, closeIdentifier, listener, viewOnly);
  }
  void CloseTrophyAward() override { App.CloseTrophyAward(); }
  bool IsTrophyDialogShown() override { return App.IsTrophyDialogShown(); }
  void SaveProfile() override { App.SavePlayerProfiles(); }

private:
  MyGameApp& App;
};

}  // namespace

// ---- the office

void MyGameApp::ShowCompanyScreen(bool trophyAwardedInLevel, bool sandboxUnlocked, int giftKind, bool newRankTrophy) {
  TESSEL_ASSERT(Profiles.Current != NULL);
  if (!TheCompanyScreen) TheCompanyScreen = new CompanyScreen(std::make_unique<OfficeHost>(*this));
  if (!TalkingAssistant) TalkingAssistant = std::make_unique<OfficeAssistant>();
  if (auto* assistant = dynamic_cast<OfficeAssistant*>(TalkingAssistant.get()))
    assistant->SetCharacter(Profiles.Current->Assistant);
  TheCompanyScreen->SandboxUnlocked = sandboxUnlocked;
  TheCompanyScreen->NewRankTrophy = newRankTrophy;
  TheCompanyScreen->GiftKind = giftKind;
  TheCompanyScreen->TrophyAcquired = trophyAwardedInLevel || newRankTrophy;
  ShowMainMenu(false);
  if (!TheCompanyScreen->GetParent()) TheWidgetManager->AddChild(TheCompanyScreen);
  TheCompanyScreen->BeginVisit();
}

void MyGameApp::HideCompanyScreen() {
  TESSEL_ASSERT(TheCompanyScreen != NULL);
  if (TheCompanyScreen->GetParent()) TheCompanyScreen->GetParent()->RemoveChild(TheCompanyScreen);
}

// The rank trophy a finished level won is the office's to present.
bool MyGameApp::TakeQueuedRankTrophy() {
  bool found = false;
  for (int i = TrophyQueue.GetSize() - 1; i >= 0; --i) {
    int trophy = TrophyQueue[i];
    if (trophy < TROPHY_NewRank1 || trophy > TROPHY_MaxRankTrophy) continue;
    TrophyQueue.RemoveAt(i);
    found = true;
  }
  return found;
}

// ---- trophies

bool MyGameApp::IsTrophyDialogShown() const { return TheTrophyDialog && TheTrophyDialog->GetParent(); }

void MyGameApp::AwardTrophy(int trophy, int closeIdentifier, ButtonListener* listener, bool viewOnly) {
  TESSEL_ASSERT(( trophy > TROPHY_Unknown ) && ( trophy < TROPHY_NumTrophies ));
  TESSEL_ASSERT(Profiles.Current != NULL);
  TESSEL_ASSERT(TheWidgetManager != NULL);
  if (TheMap && TrophyPausedMap != TheMap) {
    // A drag on the map ends where it is: the half-laid road is dropped,
    // a scroll stops.
    if (TheWidgetManager->GetCapturedWidget() == TheMap) {
      TheWidgetManager->SetCapture(nullptr);
      if (TheMap->GetTool() == MAPTOOL_Road) TheMap->SetTool(MAPTOOL_Road);
      TheMap->OnMouseUp(0, 0, 2);
    }
    TheMap->PauseGame();
    TheMap->PauseScripts();
    TrophyPausedMap = TheMap;
  }
  PlayerProfile& profile = *Profiles.Current;
  if (!viewOnly) {
    Corvanta::AwardTrophy(profile, trophy);
    PrintLog("Trophy %i awarded.\n", trophy);
  }
  if (!TheTrophyDialog) TheTrophyDialog = std::make_unique<TrophyDialog>();
  TheTrophyDialog->SetCloseButton(closeIdentifier, listener);
  TheTrophyDialog->Fill(trophy, !viewOnly, profile.HasTrophy(trophy));
  // Shown again from the start: its attach runs anew.
  if (WidgetContainer* parent = TheTrophyDialog->GetParent()) parent->RemoveChild(TheTrophyDialog.get());
  TheWidgetManager->AddChild(TheTrophyDialog.get());
  TheWidgetManager->BringToFront(TheTrophyDialog.get());
  TheWidgetManager->SetFocus(TheTrophyDialog.get());
}

bool MyGameApp::TryAwardTrophy(int trophy, ButtonListener* listener) {
  if (IsTrophyDialogShown()) return false;
  AwardTrophy(trophy, TROPHYCLOSE_Level, listener, false);
  return true;
}

void MyGameApp::CloseTrophyAward() {
  if (TheTrophyDialog) TheTrophyDialog->Close();
  if (TheMap && TrophyPausedMap == TheMap) {
    // The map asserts "pauseGameCount > 0" and "pauseScriptCount > 0".
    TheMap->ResumeGame();
    TheMap->ResumeScripts();
  }
  TrophyPausedMap = nullptr;
}

bool MyGameApp::AwardVictoryTrophy() {
  PlayerProfile* profile = Profiles.Current;
  if (!TheMap || !IsPlayingCareer || !profile) return false;
  const int trophy =
      FindVictoryTrophy(*profile, profile->Career.CurrentLevel, LevelProgression::Current().Career.GetSize());
  if (trophy == TROPHY_Unknown) return false;
  const int close = trophy == TROPHY_TutorialFinished ? TROPHYCLOSE_TutorialVictory : TROPHYCLOSE_CareerVictory;
  // The office mentions it, as it does the trophies won while building.
  TrophyAwardedInLevel = true;
  if (!TrophyCloser) TrophyCloser = std::make_unique<TrophyCloseListener>(*this);
  AwardTrophy(trophy, close, TrophyCloser.get(), false);
  return true;
}

void MyGameApp::OnSkipTutorialButton() {
  PlayerProfile* profile = Profiles.Current;
  if (!profile || !IsPlayingCareer || !TheMap) return;
  if (profile->HasTrophy(TROPHY_TutorialFinished)) {
    SkipTutorial();
    return;
  }
  if (!TrophyCloser) TrophyCloser = std::make_unique<TrophyCloseListener>(*this);
  if (IsTrophyDialogShown()) return;
  TrophyAwardedInLevel = true;
  AwardTrophy(TROPHY_TutorialFinished, TROPHYCLOSE_SkipTutorial, TrophyCloser.get(), false);
}

void MyGameApp::ShowTrophyDialog(int trophy, ButtonListener* listener, int closeIdentifier) {
  if (!TrophyCloser) TrophyCloser = std::make_unique<TrophyCloseListener>(*this);
  AwardTrophy(trophy, closeIdentifier, listener ? listener : TrophyCloser.get(), true);
}

void MyGameApp::QueueTrophy(int trophy) {
  TESSEL_ASSERT(( trophy > TROPHY_Unknown ) && ( trophy < TROPHY_NumTrophies ));
  for (int queued : TrophyQueue)
    if (queued == trophy) return;
  TrophyQueue.Add(trophy);
}

void MyGameApp::OnBestHouse() {
  if (IsPlayingCareer && Profiles.Current && !Profiles.Current->HasTrophy(TROPHY_BestHouse))
    QueueTrophy(TROPHY_BestHouse);
}

void MyGameApp::UpdateTrophies() {
  // A level closed under the dialog took its pause with it.
  if (TrophyPausedMap && TrophyPausedMap != TheMap) TrophyPausedMap = nullptr;
  if (!Profiles.Current || !TheWidgetManager || IsTrophyDialogShown()) return;
  // The dialog took the keys from the level: they go back to the town.
  if (TheMap && !TheWidgetManager->GetFocusedWidget()) TheWidgetManager->SetFocus(TheMap);
  // In a level the trophies wait while the game stands still (a speech, a
  // dialog, the escape screen).
  if (TheMap && TheMap->IsGamePaused()) return;
  if (!TrophyCloser) TrophyCloser = std::make_unique<TrophyCloseListener>(*this);
  if (!TrophyQueue.IsEmpty()) {
    int trophy = TrophyQueue[0];
    TrophyQueue.RemoveAt(0);
    AwardTrophy(trophy, TROPHYCLOSE_Level, TrophyCloser.get(), false);
    if (TheMap) TrophyAwardedInLevel = true;
    return;
  }
  if (!TheMap || !IsPlayingCareer) return;
  CareerStanding standing;
  standing.BankAccount = TheMap->BankAccount;
  standing.Population = TheMap->Population;
  standing.Appearance = TheMap->Appearance;
  // Without a HUD every panel counts as shown.
  standing.ShowsPopulation = !TheMap->TheHud || TheMap->TheHud->PopulationShown;
  standing.ShowsAppearance = !TheMap->TheHud || TheMap->TheHud->AppearanceShown;
  int trophy = FindStandingTrophy(*Profiles.Current, standing);
  if (trophy != TROPHY_Unknown && TryAwardTrophy(trophy, TrophyCloser.get())) TrophyAwardedInLevel = true;
}

void MyGameApp::ReleaseCompanyAndTrophies() {
  if (TheTrophyDialog) {
    if (TheTrophyDialog->GetParent()) TheTrophyDialog->GetParent()->RemoveChild(TheTrophyDialog.get());
    FireworksEffect& fireworks = TheTrophyDialog->GetFireworks();
    if (fireworks.GetParent()) fireworks.GetParent()->RemoveChild(&fireworks);
  }
  if (TalkingAssistant && TalkingAssistant->GetParent())
    TalkingAssistant->GetParent()->RemoveChild(TalkingAssistant.get());
  if (TheCompanyScreen && TheCompanyScreen->GetParent()) TheCompanyScreen->GetParent()->RemoveChild(TheCompanyScreen);
  delete TheCompanyScreen;
  TheCompanyScreen = nullptr;
  TheTrophyDialog.reset();
  TalkingAssistant.reset();
  TrophyPausedMap = nullptr;
}

}  // namespace Corvanta
