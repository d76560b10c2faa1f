#pragma once
// MyGameApp: the game's application. It reads the product settings, loads
// the text table, the resources and the rules files on the loading thread
// behind the loading screen, keeps the player profiles and the records, and
// runs the level flow: start a career or sandbox level, leave it (saved),
// continue an interrupted sandbox game, restart, skip the tutorial, and
// record a completed level with its rewards, rank and trophies.
//
// It runs with a window (SDL, OpenGL, SDL_mixer) or headless (the null
// device, silent audio), so the whole flow is tested without a screen.

#include <atomic>
#include <functional>
#include <memory>

#include "game/online/OnlineServices.h"
#include "game/rules/LevelProgression.h"
#include "game/rules/LoadingThread.h"
#include "game/shell/GameRecords.h"
#include "game/shell/PlayerProfiles.h"
#include "game/shell/ProductSettings.h"
#include "game/shell/ShellOptions.h"
#include "game/ui/MessageDialogListener.h"
#include "tessel/audio/AudioBackend.h"
#include "tessel/app/GameAppBase.h"
#include "tessel/widgets/ButtonListener.h"

namespace Corvanta {

class CareerEndScreen;
class CheatsManager;
class ChooseAssistantScreen;
class CompanyScreen;
class DlgGoalsCompleted;
class EscapeScreen;
class GameMapPresenter;
class HeadlessScriptHost;
class Hud;
class LoadingScreen;
class MainMenuScreen;
class GlobalMapScreen;
class Map;
class MessageDialog;
class OptionsDialog;
class SandboxScreen;
class SpeakingAssistant;
class TopScoresScreen;
class TrophyDialog;
struct LevelEndResults;

// The answers that reach the application.
enum AppDialog : int {
  APPDIALOG_Message = 1,
  APPDIALOG_QuitYes = 3,
  APPDIALOG_QuitNo = 4,
};

class MyGameApp : public Tessel::GameAppBase, public MessageDialogListener {
public:
  MyGameApp(Tessel::AppPlatform* platform, const ShellOptions& options);
  ~MyGameApp() override;

  // ---- GameAppBase
  void Initialize() override;
  void Update(float dt) override;
  void Uninitialize() override;
  void Quit() override;
  void SetWindowed(bool windowed) override;
  void OnDeactivate() override;
  void RunFrame() override;

  // ---- the level flow
  void StartCareerLevel(int level);
  void StartSandboxLevel(int level);
  // The level named with "-map": played as a sandbox map, but outside the
  // player's progress: no saved town, result, record or thumbnail.
  void StartCommandLineMap();
  // Continues the interrupted sandbox game, or starts the current sandbox map.
  void ContinueCareerLevel();
  void RestartLevel();
  // Leaves the level unfinished: thumbnail, saved game, profiles, records.
  void ExitLevel();
  void CloseLevel();
  // The level's goals are met and the player finishes it.
  void CompleteLevel();
  void SkipTutorial();
  // The HUD's skip button: the tutorial's trophy first, when it is new,
  // then the skip.
  void OnSkipTutorialButton();
  void SaveLevelThumbnail();

  // ---- screens
  void ShowMainMenu(bool shown);
  void ShowMessage(const Tessel::WideString& text);

  // ---- the menu screens and the level's dialogs (MyGameAppScreens.cpp)
  // The main menu's career: the assistant is chosen first; a player with
  // levels behind them goes to the career map, a new one into the level.
  void PlayCareer();
  // Mode GLOBALMAP_FromMenus, or GLOBALMAP_FromLevel over a running level.
  void ShowGlobalMap(int mode);
  void HideGlobalMap();
  // The map's Back (to the office, the main menu or the level beneath) and Play.
  void LeaveGlobalMap();
  void PlayCareerLevelFromMap(int level);
  void ShowSandboxScreen(bool shown);
  // Town -1: the career's list; fromSandbox: its Back leads to the sandbox screen.
  void ShowTopScoresScreen(int town, bool fromSandbox);
  void HideTopScoresScreen();
  void ShowChooseAssistant(bool shown);
  void ShowCareerEndScreen();
  void HideCareerEndScreen();
  void ShowOptions();
  // The running level's pause menu: the level holds still until it closes.
  // Showing it again while it fades out keeps it.
  void ShowEscapeScreen();
  void CloseEscapeScreen();
  // The HUD's menu button and the Escape key: close it when it may, else show it.
  void ToggleEscapeScreen();
  bool IsEscapeScreenShown() const;
  // Whether the running level, left now, can be continued later: a sandbox
  // town is; a career level starts afresh, a map named on the command line
  // is not kept.
  bool IsLevelKeptOnLeaving() const { return !IsPlayingCareer && !IsPlayingCommandLineMap; }
  // The escape screen's confirmed restart and leave.
  void RestartLevelFromMenu();
  void LeaveLevelToMainMenu();
  // The goals are met: finish or play on.
  void ShowGoalsCompleted();
  LevelEndResults MakeLevelEndResults();
  // Makes the player current with their settings, and saves.
  void SelectProfile(PlayerProfile* profile);
  // Refused for the last player; deleting the current one makes another current.
  bool DeleteProfile(PlayerProfile* profile);

  // ---- the office and the trophies (screens/company/MyGameAppTrophies.cpp)
  // After a career level: the office, told what the level brought.
  void ShowCompanyScreen(bool trophyAwardedInLevel, bool sandboxUnlocked, int giftKind, bool newRankTrophy);
  void HideCompanyScreen();
  // Presents a trophy in the trophy dialog; a new award (not view-only) sets
  // the profile's bit. Its Ok reports closeIdentifier to the listener, which
  // answers with CloseTrophyAward. A running level is paused meanwhile.
  void AwardTrophy(int trophy, int closeIdentifier, Tessel::ButtonListener* listener, bool viewOnly);
  // False while the dialog is shown (the caller tries again later);
  // otherwise a new award with the close identifier 28.
  bool TryAwardTrophy(int trophy, Tessel::ButtonListener* listener);
  void CloseTrophyAward();
  bool IsTrophyDialogShown() const;
  // The career map's trophy buttons: the trophy looked at, view-only. With
  // no listener the application closes it itself.
  void ShowTrophyDialog(int trophy, Tessel::ButtonListener* listener = nullptr, int closeIdentifier = 12);
  // A trophy won: presented in its turn, one dialog at a time, never lost.
  void QueueTrophy(int trophy);

  // ---- volumes 0..100
  void SetSoundVolume(int volume);
  void SetMusicVolume(int volume);

  // ---- profiles and records
  void LoadPlayerProfiles();
  void SavePlayerProfiles();
  void LoadGameRecords();
  void SaveGameRecords();
  PlayerProfile* GetCurrentProfile() const { return Profiles.Current; }
  // The current profile, made when there is none ("-nomenu" on a first run).
  PlayerProfile& EnsureProfile();

  // ---- MessageDialogListener
  void OnDialogAnswer(int dialogIdentifier, int answer) override;

  bool IsLoadingFinished() const { return Loading.IsFinished(); }
  bool IsLoadingHandled() const { return LoadingHandled; }
  bool IsQuitDialogShown() const;
  MessageDialog* GetQuitDialog() const { return QuitDialog.get(); }
  // The path of the level's thumbnail (the profile's folder).
  Tessel::String GetThumbnailPath() const;
  Tessel::String GetProfileFolder() const;

  // Where the content lies ("./data/" beside the executable).
  Tessel::String DataFolder{"./data/"};
  ProductSettings Settings;
  GameCommandLine CommandLine;
  ShellOptions Options;
  // Makes the sound output at start-up; silence without one.
  std::function<std::shared_ptr<Tessel::AudioBackend>()> AudioBackendFactory;
  // The online services' platform (network, browser); none: they stay off.
  std::function<std::unique_ptr<OnlineServices>(const OnlineSettings&)> OnlineServicesFactory;

  Map* TheMap = nullptr;
  // The running level's interface, made and deleted with it.
  Hud* TheHud = nullptr;
  bool IsPlayingCareer = false;
  bool CheatsEnabled = false;
  PlayerProfiles Profiles;
  GameRecords Records;
  int SoundVolume = 100, MusicVolume = 100;
  float MasterVolume = 1;
  bool NewTopResult = false;
  bool SandboxUnlocked = false;
  // The level asked for with "-map": its record, and its sandbox index (past
  // the sandbox maps when it is none of them), or -1.
  LevelProgressionRecord CommandLineMap;
  int CommandLineMapIndex = -1;
  bool IsPlayingCommandLineMap = false;
  uint32_t SessionStartTime = 0;
  // A trophy was won while the level ran (its dialog showed in the level).
  bool TrophyAwardedInLevel = false;
  // What the last finished level brought, for the screens after it.
  bool CareerFinished = false;
  int LastGift = 2;  // GIFT_None
  // Trophies won and not yet presented, first first: one at a time.
  Tessel::Array<int> TrophyQueue;
  int FramesRun = 0;

  LoadingScreen* TheLoadingScreen = nullptr;
  MainMenuScreen* TheMainMenuScreen = nullptr;
  GlobalMapScreen* TheGlobalMapScreen = nullptr;
  SandboxScreen* TheSandboxScreen = nullptr;
  TopScoresScreen* TheTopScoresScreen = nullptr;
  ChooseAssistantScreen* TheChooseAssistantScreen = nullptr;
  CareerEndScreen* TheCareerEndScreen = nullptr;  // made on first use
  EscapeScreen* TheEscapeScreen = nullptr;
  OptionsDialog* TheOptionsDialog = nullptr;
  DlgGoalsCompleted* TheGoalsCompletedDialog = nullptr;
  // The sandbox town last played (the top scores open on it).
  int LastSandboxLevel = 0;
  CompanyScreen* TheCompanyScreen = nullptr;  // made on the first visit
  std::unique_ptr<TrophyDialog> TheTrophyDialog;  // made on the first award
  // Speaks in the office; made with the company screen.
  std::unique_ptr<SpeakingAssistant> TalkingAssistant;
  // The career map over the office (the menus' global map); unset, the
  // office's map buttons do nothing.
  std::function<void()> ShowCareerMap;
  std::unique_ptr<OnlineServices> Online;
  std::unique_ptr<CheatsManager> Cheats;

private:
  void StartLoadingThread();
  void LoadContent();
  void OnLoadingHandled();
  void OnLoadingScreenFinished();
  void UpdateCursor();
  int ChooseCursorKind() const;
  // Creates, fills and starts the level's map from its file.
  // The level of the record; its index picks the music.
  void OpenLevel(const LevelProgressionRecord& record, bool career, int levelIndex);
  void SetUpMap(Map& map);
  // The HUD over the running level (the map is in the widget manager).
  void AddHud();
  // The HUD's menu button and the Escape key.
  void OnMenuButton();
  void AfterLevelClosed();
  void OnVictory();
  // The tutorial's or the career's trophy a won career level brings, shown
  // before the goals-completed dialog; false when there is none.
  bool AwardVictoryTrophy();
  void CaptureLastFrame();
  void WriteStats(const char* exitReason);
  void ApplyProfileSettings();
  // Each frame: the next queued trophy, or one the running career level's
  // standing has won (screens/company/MyGameAppTrophies.cpp).
  void UpdateTrophies();
  void OnBestHouse();
  bool TakeQueuedRankTrophy();
  void ReleaseCompanyAndTrophies();
  // MyGameAppScreens.cpp
  void CreateMenuScreens();
  void DeleteMenuScreens();
  // The level is closing: its menu and dialogs go with it.
  void CloseLevelScreens();
  void HideMenuScreens();
  void OnEscapeScreenGone();
  bool EscapePaused = false;

  LoadingThread Loading;
  std::atomic<bool> TextTableLoaded{false};
  bool Initialized = false;
  bool LoadingHandled = false;
  int CursorKind = -1;
  std::unique_ptr<MessageDialog> MessageBox;
  std::unique_ptr<MessageDialog> QuitDialog;
  std::unique_ptr<GameMapPresenter> Presenter;
  std::unique_ptr<HeadlessScriptHost> ScriptHostForMap;
  bool MessagePaused = false;
  bool QuitPaused = false;
  // Closes the trophy dialog for the awards the application makes itself.
  std::unique_ptr<Tessel::ButtonListener> TrophyCloser;
  // The level the trophy dialog paused (a pause is released on that level only).
  Map* TrophyPausedMap = nullptr;
};

// The process's game application (null outside its lifetime).
extern MyGameApp* TheGame;

}  // namespace Corvanta
