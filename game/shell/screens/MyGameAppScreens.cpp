// The game application's menu screens and the dialogs around a level: which
// screen follows which, the escape screen's pause, the goals-completed
// dialog's figures, and the players' selection. The screens only ask; the
// application decides and does the work.

#include <algorithm>

#include "game/rules/Balance.h"
#include "game/rules/Character.h"
#include "game/rules/LevelProgression.h"
#include "game/shell/CareerRules.h"
#include "game/shell/MyGameApp.h"
#include "game/shell/screens/CareerEndScreen.h"
#include "game/shell/screens/ChooseAssistantScreen.h"
#include "game/shell/screens/DlgGoalsCompleted.h"
#include "game/shell/screens/EscapeScreen.h"
#include "game/shell/screens/GlobalMapScreen.h"
#include "game/shell/screens/MainMenuScreen.h"
#include "game/shell/screens/OptionsDialog.h"
#include "game/shell/screens/SandboxScreen.h"
#include "game/shell/screens/TopScoresScreen.h"
#include "game/shell/screens/company/CompanyScreen.h"
#include "game/town/Map.h"
#include "game/ui/MessageDialog.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/Log.h"
#include "tessel/Random.h"
#include "tessel/app/UserDataFolder.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

void Remove(Widget* widget) {
  if (widget && widget->GetParent()) widget->GetParent()->RemoveChild(widget);
}

bool IsShown(const Widget* widget) { return widget && widget->GetParent(); }

}  // namespace

// ---- making and deleting

// Made at start-up, before the loading thread runs: they read their art
// when first shown.
void MyGameApp::CreateMenuScreens() {
  TheGlobalMapScreen = new GlobalMapScreen(*this);
  TheGlobalMapScreen->ShowTrophyDialog = [this](int trophy) {
    ShowTrophyDialog(trophy, TheGlobalMapScreen, GLOBALMAP_TrophyClosed);
  };
  TheSandboxScreen = new SandboxScreen(*this);
  TheTopScoresScreen = new TopScoresScreen(*this);
  TheChooseAssistantScreen = new ChooseAssistantScreen(*this);
  TheEscapeScreen = new EscapeScreen(*this);
  TheEscapeScreen->OnGone = [this] { OnEscapeScreenGone(); };
  TheOptionsDialog = new OptionsDialog(*this);
  TheGoalsCompletedDialog = new DlgGoalsCompleted(*this);
  // The office's career map.
  ShowCareerMap = [this] { ShowGlobalMap(GLOBALMAP_FromMenus); };
}

void MyGameApp::DeleteMenuScreens() {
  MenuPanel* screens[] = {TheGlobalMapScreen, TheSandboxScreen,   TheTopScoresScreen,     TheChooseAssistantScreen,
                          TheCareerEndScreen, TheEscapeScreen, TheOptionsDialog, TheGoalsCompletedDialog};
  for (MenuPanel* screen : screens) {
    Remove(screen);
    delete screen;
  }
  TheGlobalMapScreen = nullptr;
  TheSandboxScreen = nullptr;
  TheTopScoresScreen = nullptr;
  TheChooseAssistantScreen = nullptr;
  TheCareerEndScreen = nullptr;
  TheEscapeScreen = nullptr;
  TheOptionsDialog = nullptr;
  TheGoalsCompletedDialog = nullptr;
  ShowCareerMap = nullptr;
}

// One full-screen menu at a time.
void MyGameApp::HideMenuScreens() {
  ShowMainMenu(false);
  for (Widget* screen : std::initializer_list<Widget*>{TheSandboxScreen, TheTopScoresScreen, TheChooseAssistantScreen,
                                                       TheCareerEndScreen})
    Remove(screen);
}

// ---- the main menu's career

void MyGameApp::PlayCareer() {
  PlayerProfile& profile = EnsureProfile();
  ShowMainMenu(false);
  if (profile.Assistant <= 0)
    ShowChooseAssistant(true);
  else if (profile.Career.NumLevelsCompleted > 0)
    ShowGlobalMap(GLOBALMAP_FromMenus);
  else
    StartCareerLevel(-1);
}

// ---- the career map

void MyGameApp::ShowGlobalMap(int mode) {
  TESSEL_ASSERT(TheGlobalMapScreen != NULL);
  // Over a running level the map is only looked at.
  if (!TheMap) mode = GLOBALMAP_FromMenus;
  if (mode == GLOBALMAP_FromMenus) HideMenuScreens();
  if (IsShown(TheGlobalMapScreen)) Remove(TheGlobalMapScreen);
  TheGlobalMapScreen->SetMode(mode);
  TheWidgetManager->AddChild(TheGlobalMapScreen);
}

void MyGameApp::HideGlobalMap() {
  TESSEL_ASSERT(TheGlobalMapScreen != NULL);
  Remove(TheGlobalMapScreen);
}

void MyGameApp::LeaveGlobalMap() {
  int mode = TheGlobalMapScreen->GetMode();
  HideGlobalMap();
  if (mode == GLOBALMAP_FromLevel) {
    // The escape screen beneath takes the keys again.
    if (IsShown(TheEscapeScreen)) TheWidgetManager->SetFocus(TheEscapeScreen);
    return;
  }
  if (IsShown(TheCompanyScreen)) {
    TheWidgetManager->BringToFront(TheCompanyScreen);
    TheWidgetManager->SetFocus(TheCompanyScreen);
    return;
  }
  ShowMainMenu(true);
}

void MyGameApp::PlayCareerLevelFromMap(int level) {
  TESSEL_ASSERT(level >= 0 && level < LevelProgression::Current().Career.GetSize());
  // A level runs beneath a map opened from it: none other may start.
  if (TheMap) return;
  HideGlobalMap();
  if (IsShown(TheCompanyScreen)) HideCompanyScreen();
  StartCareerLevel(level);
}

// ---- the other full-screen menus

void MyGameApp::ShowSandboxScreen(bool shown) {
  TESSEL_ASSERT(TheSandboxScreen != NULL);
  if (!shown) {
    Remove(TheSandboxScreen);
    return;
  }
  HideMenuScreens();
  TheWidgetManager->AddChild(TheSandboxScreen);
}

void MyGameApp::ShowTopScoresScreen(int town, bool fromSandbox) {
  TESSEL_ASSERT(TheTopScoresScreen != NULL);
  HideMenuScreens();
  TheTopScoresScreen->SetView(town, fromSandbox);
  TheWidgetManager->AddChild(TheTopScoresScreen);
}

void MyGameApp::HideTopScoresScreen() {
  TESSEL_ASSERT(TheTopScoresScreen != NULL);
  Remove(TheTopScoresScreen);
}

void MyGameApp::ShowChooseAssistant(bool shown) {
  TESSEL_ASSERT(TheChooseAssistantScreen != NULL);
  if (!shown) {
    Remove(TheChooseAssistantScreen);
    return;
  }
  HideMenuScreens();
  TheWidgetManager->AddChild(TheChooseAssistantScreen);
}

void MyGameApp::ShowCareerEndScreen() {
  if (!TheCareerEndScreen) TheCareerEndScreen = new CareerEndScreen(*this);
  TESSEL_ASSERT(TheCareerEndScreen != NULL);
  HideMenuScreens();
  TheWidgetManager->AddChild(TheCareerEndScreen);
}

void MyGameApp::HideCareerEndScreen() {
  TESSEL_ASSERT(TheCareerEndScreen != NULL);
  Remove(TheCareerEndScreen);
}

void MyGameApp::ShowOptions() {
  TESSEL_ASSERT(TheOptionsDialog != NULL);
  if (IsShown(TheOptionsDialog)) return;
  TheOptionsDialog->Open(*TheWidgetManager);
}

// ---- the players

void MyGameApp::SelectProfile(PlayerProfile* profile) {
  if (!profile) return;
  // The settings so far stay with the player who made them.
  if (PlayerProfile* previous = Profiles.Current) {
    previous->SoundVolume = SoundVolume;
    previous->MusicVolume = MusicVolume;
    previous->IsWindowed = Windowed;
  }
  Profiles.Current = profile;
  SetSoundVolume(profile->SoundVolume);
  SetMusicVolume(profile->MusicVolume);
  if (profile->IsWindowed != Windowed) SetWindowed(profile->IsWindowed);
  SavePlayerProfiles();
}

bool MyGameApp::DeleteProfile(PlayerProfile* profile) {
  int count = Profiles.GetCount();
  int index = -1;
  for (int i = 0; i < count; ++i)
    if (Profiles.Get(i) == profile) index = i;
  // The menus always stand with a player.
  if (index < 0 || count <= 1) return false;
  bool wasCurrent = Profiles.Current == profile;
  Profiles.Delete(profile, UserDataFolder);
  if (wasCurrent || !Profiles.Current)
    SelectProfile(Profiles.Get(std::min(index, Profiles.GetCount() - 1)));
  else
    SavePlayerProfiles();
  return true;
}

// ---- the escape screen

bool MyGameApp::IsEscapeScreenShown() const {
  return IsShown(TheEscapeScreen) && !TheEscapeScreen->IsClosing();
}

void MyGameApp::ShowEscapeScreen() {
  TESSEL_ASSERT(TheEscapeScreen != NULL);
  if (!TheMap || !TheWidgetManager) return;
  // The level's own questions hold it already: the goals met, quitting, a
  // notice, a trophy.
  if (IsShown(TheGoalsCompletedDialog) || IsQuitDialogShown() || (MessageBox && MessageBox->IsShown()) ||
      IsTrophyDialogShown() || (TheMap->IsWon && !TheMap->IsPlayingOvertime))
    return;
  if (!EscapePaused) {
    TheMap->PauseGame();
    TheMap->PauseScripts();
    EscapePaused = true;
  }
  if (IsShown(TheEscapeScreen)) {
    TheEscapeScreen->CancelClose();
    return;
  }
  TheWidgetManager->AddChild(TheEscapeScreen);
}

void MyGameApp::CloseEscapeScreen() {
  if (!IsEscapeScreenShown()) return;
  if (EscapePaused && TheMap) {
    TheMap->ResumeGame();
    TheMap->ResumeScripts();
  }
  EscapePaused = false;
  TheEscapeScreen->Close();
}

void MyGameApp::ToggleEscapeScreen() {
  // The Escape key reaches the HUD after the menus: a menu holding the keys
  // has answered it already.
  Widget* focus = TheWidgetManager ? TheWidgetManager->GetFocusedWidget() : nullptr;
  if (dynamic_cast<MenuPanel*>(focus) || dynamic_cast<MessageDialog*>(focus)) return;
  if (IsEscapeScreenShown()) {
    // Not under its own question, nor under the map or the options it opened.
    if (!TheEscapeScreen->IsAsking() && !IsShown(TheGlobalMapScreen) && !IsShown(TheOptionsDialog))
      CloseEscapeScreen();
    return;
  }
  ShowEscapeScreen();
}

void MyGameApp::OnEscapeScreenGone() {
  if (TheMap && TheWidgetManager) TheWidgetManager->SetFocus(TheMap);
}

void MyGameApp::RestartLevelFromMenu() {
  WriteStats("RESTART");
  RestartLevel();
}

void MyGameApp::LeaveLevelToMainMenu() {
  WriteStats("QUITLEVEL");
  ExitLevel();
  ShowMainMenu(true);
}

// Whatever belongs to the level goes with it, at once.
void MyGameApp::CloseLevelScreens() {
  EscapePaused = false;
  Remove(TheEscapeScreen);
  Remove(TheGoalsCompletedDialog);
  Remove(TheOptionsDialog);
  if (IsShown(TheGlobalMapScreen) && TheGlobalMapScreen->GetMode() == GLOBALMAP_FromLevel) HideGlobalMap();
}

// ---- the goals met

void MyGameApp::ShowGoalsCompleted() {
  TESSEL_ASSERT(TheGoalsCompletedDialog != NULL);
  if (!TheMap || IsShown(TheGoalsCompletedDialog)) return;
  // The pause menu gives way to the level's end.
  if (IsShown(TheEscapeScreen)) {
    if (EscapePaused) {
      TheMap->ResumeGame();
      TheMap->ResumeScripts();
    }
    EscapePaused = false;
    Remove(TheEscapeScreen);
  }
  TheGoalsCompletedDialog->Open(*TheWidgetManager, MakeLevelEndResults());
  PrintLog("Level '%s': the goals-completed dialog opens.\n", TheMap->LevelName);
}

LevelEndResults MyGameApp::MakeLevelEndResults() {
  TESSEL_ASSERT(TheMap != NULL);
  LevelEndResults results;
  results.IsCareer = IsPlayingCareer;
  results.Days = TheMap->Day;
  results.IsExpert = TheMap->Day <= TheMap->ExpertDays;
  results.PropertyValue = TheMap->GetCompanyValue();
  uint32_t now = Now();
  results.LevelSeconds = now >= TheMap->StartTick ? static_cast<int>((now - TheMap->StartTick) / 1000) : 0;
  const PlayerProfile* profile = Profiles.Current;
  int assistant = profile && profile->Assistant > 0 ? profile->Assistant : 1;
  results.Character = assistant;
  results.Speech = LocalizedText::Instance().GetText(Format("EndLevel.AssistantSpeech%i", 1 + Rand() % 3));
  if (!profile) return results;
  // A level played for itself has no records to measure against.
  if (IsPlayingCommandLineMap) {
    results.BestDays = results.Days;
    return results;
  }

  const LevelProgression& levels = LevelProgression::Current();
  int level = IsPlayingCareer ? profile->Career.CurrentLevel : profile->Sandbox.CurrentLevel;
  const Array<LevelRecord>& records = IsPlayingCareer ? Records.CareerLevels : Records.SandboxLevels;
  int best = level >= 0 && level < records.GetSize() ? records[level].BestTimeDays : 0;
  results.BestDays = best > 0 ? std::min(best, results.Days) : results.Days;
  if (!IsPlayingCareer || level < 0 || level >= levels.Career.GetSize()) return results;

  const LevelProgressionRecord& record = levels.Career[level];
  // A level may have its own last word, and its own speaker.
  if (!record.CustomSpeechAtEnd.empty()) {
    results.Speech = record.CustomSpeechAtEnd;
    if (record.CustomCharacterAtEnd > CHARACTER_Unknown) results.Character = record.CustomCharacterAtEnd;
  }
  results.CompanyValue = profile->GetCompanyValue();
  const LevelResult* previous = profile->GetCareerResult(level);
  results.TotalCompanyValue =
      results.CompanyValue - (previous ? previous->PropertyValue : 0) + results.PropertyValue;
  // The points the reward rules will pay, worked out on copies.
  PlayerProfile plain = *profile;
  PayLevelReward(plain, record, level, false);
  results.RewardPoints = std::max(0, plain.RewardPoints - profile->RewardPoints);
  if (results.IsExpert) {
    PlayerProfile expert = *profile;
    PayLevelReward(expert, record, level, true);
    results.BonusRewardPoints = std::max(0, expert.RewardPoints - plain.RewardPoints);
  }
  return results;
}

}  // namespace Corvanta
