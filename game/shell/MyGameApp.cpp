/*
 * Runs the application's life. Initialize reads the product settings and the command line, starts
 * loading content on the loading thread behind the loading screen, and sets up profiles, window
 * and audio. Update notices once that loading has ended and finishes the set-up on the main
 * thread, then drives the cursor and the trophies each frame. Quit and ShowMessage pause a running
 * map behind their dialogs, and OnDialogAnswer resumes only what they paused. Uninitialize joins
 * the thread, saves, and releases the level, screens and dialogs before the base class shuts down.
 */
#include "game/shell/MyGameApp.h"

#include <thread>

#include "game/rules/GameRules.h"
#include "game/rules/LevelProgression.h"
#include "game/script/HeadlessScriptHost.h"
#include "game/script/LevelGoals.h"
#include "game/shell/CheatsManager.h"
#include "game/shell/CursorKind.h"
#include "game/shell/GameMapPresenter.h"
#include "game/shell/PngFile.h"
#include "game/shell/Resources.h"
#include "game/shell/ResourceCatalogue.h"
#include "game/shell/screens/LoadingScreen.h"
#include "game/shell/screens/MainMenuScreen.h"
#include "game/shell/screens/company/SpeakingAssistant.h"
#include "game/shell/screens/company/TrophyDialog.h"
#include "game/town/Map.h"
#include "game/ui/ControlResources.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/hud/Hud.h"
#include "tessel/Log.h"
#include "tessel/app/UserDataFolder.h"
#include "tessel/audio/AudioEngine.h"
#include "tessel/audio/NullAudioBackend.h"
#include "tessel/graphics/GraphicsDevice.h"
#include "tessel/platform/posix/CrashHandler.h"
#include "tessel/resources/AudioResources.h"
#include "tessel/resources/ResourceManager.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

// Set by the constructor and cleared by the destructor only while it still points at that
// instance.
MyGameApp* TheGame = nullptr;

namespace {

// A window on the desktop needs room for its frame and caption.
constexpr int DialogFrameWidth = 3;
// Used with DialogFrameWidth in SetWindowed to test whether the window with its frame fits on the
// desktop.
constexpr int CaptionHeight = 23;

// Looks up the localized text for a key in the loaded table.
WideString Text(const char* key) { return LocalizedText::Instance().GetText(String(key)); }

}  // namespace

// Defaults only: Initialize overrides the product name, title and language from the settings file.
MyGameApp::MyGameApp(AppPlatform* platform, const ShellOptions& options) : GameAppBase(platform), Options(options) {
  TheGame = this;
  CompanyName = "TesselGames";
  ProductName = "Corvanta";
  WindowTitle = u"Corvanta";
  Width = 1024;
  Height = 768;
  Windowed = false;
  IconId = 109;
}

MyGameApp::~MyGameApp() {
  // The loading thread fills what the application owns: it ends first.
  Loading.Join();
  if (TheGame == this) TheGame = nullptr;
}

// ---- start-up

void MyGameApp::Initialize() {
  try {
    // The product name names the user data folder: read before it is fixed.
    Settings = ProductSettings::Load(DataFolder + "version.xml");
    ProductName = Settings.ProductName;
    if (!Settings.Title.empty()) WindowTitle = Settings.Title;
    if (!Settings.Language.IsEmpty()) Language = Settings.Language;
    CheatsEnabled = Settings.CheatsEnabled;
    GameAppBase::Initialize();
    // The command line's language, when given, beats the one from the settings.
    CommandLine = GameCommandLine::Parse(CommandLineTokens);
    if (!CommandLine.Language.IsEmpty()) Language = CommandLine.Language;
    InstallCrashHandler(UserDataFolder.CStr());
    SetCrashDesktopSize(DesktopWidth, DesktopHeight);
    SessionStartTime = Now();
    // Without a factory Online stays null, and each later use checks it.
    if (OnlineServicesFactory) {
      Online = OnlineServicesFactory(OnlineSettings::Load(DataFolder + "version.xml"));
      if (Online) Online->OpenStatsSession(UserDataFolder);
    }
    // Set before the loading thread starts and before the audio engine is made, since both read
    // it.
    TheResourceManager->BaseFolder = DataFolder;
    InstallGoalKinds();

    TheLoadingScreen = new LoadingScreen(*TheResourceManager);
    TheLoadingScreen->SetSplashImages(Settings.SplashImages);
    // LoadContent loads the catalogue and the splash images through the manager, so both count
    // toward the expected total.
    TheLoadingScreen->ExpectedResources = CountCatalogueResources(DataFolder) + Settings.SplashImages.GetSize();
    TheLoadingScreen->IsOwnedByParent = false;
    // The manager's table is safe to read beside the loading thread; the
    // record is not, until loading has finished.
    TheLoadingScreen->OnLoadingPhase = [this] {
      if (Music* music = TheResourceManager->Find<Music>("Music/MainMenu.ogg"); music && TheAudio)
        TheAudio->PlayMusic(music, 1, 0);
    };
    // The acquire load pairs with the release store in LoadContent, so text read after true sees
    // the whole table.
    TheLoadingScreen->IsTextReady = [this] { return TextTableLoaded.load(std::memory_order_acquire); };
    TheLoadingScreen->OnFinished = [this] { OnLoadingScreenFinished(); };
    TheMainMenuScreen = new MainMenuScreen(*this);
    TheMainMenuScreen->IsOwnedByParent = false;
    // CountCatalogueResources(DataFolder) above and the menu screens here are both ready before
    // the thread starts.
    CreateMenuScreens();

    // The loading thread gets the processor while the screen needs little.
    MinFrameTimeActive = 1.0f / 30;
    // Everything after this line runs beside the loading thread.
    StartLoadingThread();

    LoadPlayerProfiles();
    if (PlayerProfile* profile = Profiles.Current) {
      SoundVolume = profile->SoundVolume;
      MusicVolume = profile->MusicVolume;
      SetWindowed(profile->IsWindowed);
    } else {
      SetWindowed(Windowed);
      // With no profile, music starts at 100 and sound at 40.
      MusicVolume = 100;
      SoundVolume = 40;
    }
    // With no backend factory the engine uses the null backend, which keeps a headless run silent.
    TheAudio = new AudioEngine(AudioBackendFactory ? AudioBackendFactory() : std::make_shared<NullAudioBackend>(),
                               TheResourceManager->BaseFolder);
    // Applied only now, because the setters reach the audio only once TheAudio exists.
    SetSoundVolume(SoundVolume);
    SetMusicVolume(MusicVolume);
    TheWidgetManager->AddChild(TheLoadingScreen);
    TheWidgetManager->SetFocus(TheLoadingScreen);
    // Set last: Quit and the warnings in SetWindowed stay inert until start-up has gone this far.
    Initialized = true;
  }
  TESSEL_TRACE("MyGameApp::Initialize")
}

void MyGameApp::StartLoadingThread() {
  Loading.Start([this] { LoadContent(); });
}

// On the loading thread: the text table, the resources group by group with
// the splash images after the office's, and the rules files.
void MyGameApp::LoadContent() {
  TESSEL_ASSERT(TheResourceManager != NULL);
  ResourceManager& manager = *TheResourceManager;
  // The record is emptied before the groups fill it.
  ResetResources(Resources);
  LoadResourceGroup(manager, CatalogueGroups[0], Resources);
  LoadResourceGroup(manager, CatalogueGroups[1], Resources);
  // The text table comes after the first two groups and before the splash images; the flag below
  // lets the loading screen show text early.
  LocalizedText::Instance().Load(DataFolder + "Text.csv", Language);
  TextTableLoaded.store(true, std::memory_order_release);
  String saved = manager.CurrentGroup;
  // Splash bitmaps are tagged with their own group, so OnLoadingScreenFinished can unload them as
  // one; the previous group is restored afterwards.
  manager.CurrentGroup = "SPLASH";
  for (const String& image : Settings.SplashImages) manager.LoadBitmap(image, true);
  manager.CurrentGroup = saved;
  // The rest of the catalogue, from index 2 on.
  for (size_t group = 2; group < std::size(CatalogueGroups); ++group)
    LoadResourceGroup(manager, CatalogueGroups[group], Resources);
  // Town art and the rules come last because they need every group loaded.
  FillTownArt(Resources, Resources.Town);
  GameRules::Load(DataFolder, LocalizedText::Instance()).Install();
}

// ---- the frame

void MyGameApp::Update(float dt) {
  try {
    GameAppBase::Update(dt);
    // Runs once, on the first frame after the thread finishes; until then trophies and the cursor
    // are left alone.
    if (!LoadingHandled && Loading.IsFinished()) OnLoadingHandled();
    if (ScriptHostForMap && TheMap) ScriptHostForMap->Update(dt);
    if (LoadingHandled) UpdateTrophies();
    if (LoadingHandled) UpdateCursor();
  }
  TESSEL_TRACE("MyGameApp::Update")
}

void MyGameApp::OnLoadingHandled() {
  // Set before the rethrow, so a failure reaches the outer handler once and is not handled again
  // on the next frame.
  LoadingHandled = true;
  // A missing or broken content file: the outer handler reports it.
  Loading.RethrowFailure();
  // The frame-time limit of 1/30 s set during loading drops to 0.01 s.
  MinFrameTimeActive = 0.01f;
  FillControlResources(Resources, TheControlResources);
  // "-map": the level named, played for itself (see StartCommandLineMap).
  if (!CommandLine.MapName.IsEmpty()) {
    // A sandbox map keeps its record; another level gets one of its own,
    // outside the lists the players' progress counts in.
    const LevelProgression& levels = LevelProgression::Current();
    CommandLineMap = LevelProgressionRecord();
    CommandLineMap.Name = CommandLine.MapName;
    CommandLineMap.DisplayName = Widen(CommandLine.MapName.View());
    // Defaults past the sandbox list: with 5 sandbox maps and no match the index is 5.
    CommandLineMapIndex = levels.Sandbox.GetSize();
    for (int i = 0; i < levels.Sandbox.GetSize(); ++i)
      if (levels.Sandbox[i].Name.CompareNoCase(CommandLine.MapName) == 0) {
        CommandLine.MapName = levels.Sandbox[i].Name;
        CommandLineMap = levels.Sandbox[i];
        CommandLineMapIndex = i;
      }
  }
  // The level lists exist only now, so the profiles read in Initialize are checked here.
  Profiles.ApplyLevelLists(LevelLists::From(LevelProgression::Current()));
  LoadGameRecords();
  PrintLog("%u resources loaded.\n", TheResourceManager->GetLoadedCount());
  ReadCurrencyLocale(LocalizedText::Instance());
  // The dialogs take their fonts and pictures as they are made.
  QuitDialog = std::make_unique<MessageDialog>(APPDIALOG_QuitYes, this, Text("QuitConfirm.Caption"),
                                               Text("QuitConfirm.Text"), DIALOGBUTTONS_YesNo);
  // Owned by the pointer, not by the widget tree; Uninitialize detaches it before the reset.
  QuitDialog->IsOwnedByParent = false;
  TESSEL_ASSERT(TheLoadingScreen != 0);
  // The loading screen later calls OnLoadingScreenFinished through OnFinished.
  TheLoadingScreen->LoadingFinished();
}

void MyGameApp::OnLoadingScreenFinished() {
  TheResourceManager->UnloadGroup("SPLASH");
  // The main menu unless "-nomenu" or a "-map" was given; a "-map" leaves CommandLineMapIndex at 0
  // or above.
  if (!CommandLine.NoMenu && CommandLineMapIndex < 0) {
    ShowMainMenu(true);
    return;
  }
  // Both direct starts need a current profile, so one is made if none exists.
  EnsureProfile();
  if (CommandLineMapIndex >= 0)
    StartCommandLineMap();
  else
    StartCareerLevel(-1);
}

void MyGameApp::RunFrame() {
  GameAppBase::RunFrame();
  ++FramesRun;
  // With Frames 300 the run ends after its 300th frame; a Frames value of zero or less never ends
  // it here.
  if (Options.Frames > 0 && FramesRun >= Options.Frames) {
    // Captured before ExitLevel, so the image still shows the level.
    if (!Options.CapturePath.empty()) CaptureLastFrame();
    // An unattended run ends as a confirmed quit does: a level is saved.
    if (TheMap) ExitLevel();
    QuitRequested = true;
  }
}

void MyGameApp::CaptureLastFrame() {
  ImageData image;
  TheGraphicsDevice->CaptureScreen(image, ScreenRect{0, 0, Width, Height}, Width, Height);
  std::string error;
  // A failed write raises an exception carrying the writer's message.
  if (!WritePngFile(Options.CapturePath, image, &error)) throw Exception(String(error.c_str()));
  PrintLog("Captured the last frame to %s\n", Options.CapturePath);
}

// ---- the cursor

int MyGameApp::ChooseCursorKind() const {
  CursorSituation situation;
  // Outside a level the default situation is passed on unchanged.
  if (TheMap) {
    situation.InLevel = true;
    situation.OverMap = TheMap->IsHovered();
    situation.OverToolButton = TheHud && TheHud->IsToolButtonHovered();
    situation.DragScrolling = TheMap->IsDragScrolling();
    situation.Tool = TheMap->GetTool();
    situation.TargetValid = TheMap->IsToolTargetValid();
    const MapSquare* square = TheMap->GetHoveredSquare();
    situation.OverBuildingOrRoad = square && (square->Entity || square->IsRoad);
  }
  return Corvanta::ChooseCursorKind(situation);
}

void MyGameApp::UpdateCursor() {
  if (!Resources.ImgCursors) return;
  int x = 0, y = 0;
  GetMousePosition(x, y, false);
  // Windowed, the mouse must lie inside the client area; full screen, the game must be active;
  // minimized, it never counts.
  bool overGame = !Minimized && (Windowed ? x >= 0 && y >= 0 && x < ClientWidth && y < ClientHeight : !Inactive);
  int kind = overGame ? ChooseCursorKind() : -1;
  // The cursor is set only on a change of kind; -1 restores the default.
  if (kind == CursorKind) return;
  CursorKind = kind;
  if (kind < 0)
    ClearCursorImage();
  else
    SetCursorImage(Resources.ImgCursors, static_cast<float>(kind * 50), 0, 50, 90, 11, 11);
}

// ---- quitting and dialogs

bool MyGameApp::IsQuitDialogShown() const { return QuitDialog && QuitDialog->IsShown() && !QuitDialog->IsClosing(); }

void MyGameApp::Quit() {
  // Closing the window while the content loads is ignored.
  if (!Initialized || !Loading.IsFinished() || !LoadingHandled || !QuitDialog || IsQuitDialogShown()) return;
  if (TheMap) {
    TheMap->PauseGame();
    TheMap->PauseScripts();
    // Remembered so that OnDialogAnswer resumes only a pause this dialog made.
    QuitPaused = true;
  }
  QuitDialog->SetCaption(Text("QuitConfirm.Caption"));
  // The other text is used when leaving now loses the running level.
  QuitDialog->SetText(Text(TheMap && !IsLevelKeptOnLeaving() ? "QuitConfirm.TextAfresh" : "QuitConfirm.Text"));
  // A dialog still attached while it fades out is detached before being shown again.
  if (QuitDialog->IsShown()) TheWidgetManager->RemoveChild(QuitDialog.get());
  QuitDialog->Show(*TheWidgetManager);
}

void MyGameApp::OnDialogAnswer(int dialogIdentifier, int answer) {
  if (dialogIdentifier == APPDIALOG_QuitYes) {
    // The level resumes whatever the answer, and only then is a Yes acted on.
    if (QuitPaused && TheMap) {
      TheMap->ResumeGame();
      TheMap->ResumeScripts();
    }
    QuitPaused = false;
    if (answer == DIALOGANSWER_Yes) {
      if (TheMap) {
        WriteStats("QUITGAME");
        // The stats are written and the level is left, saved, before the quit is requested.
        ExitLevel();
      }
      QuitRequested = true;
      ExitCode = 0;
    }
  } else if (dialogIdentifier == APPDIALOG_Message) {
    if (MessagePaused && TheMap) {
      TheMap->ResumeGame();
      TheMap->ResumeScripts();
    }
    MessagePaused = false;
  }
}

void MyGameApp::ShowMessage(const WideString& text) {
  // Before the widget manager exists the platform's message box is used instead.
  if (!TheWidgetManager) {
    ShowMessageBoxWide(text, Widen(ProductName.View()));
    return;
  }
  // Paused only once, so several messages in a row need one resume.
  if (TheMap && !MessagePaused) {
    TheMap->PauseGame();
    TheMap->PauseScripts();
    MessagePaused = true;
  }
  // One dialog is reused; its caption and text are refreshed on each call.
  if (!MessageBox) {
    MessageBox = std::make_unique<MessageDialog>(APPDIALOG_Message, this, Text("Dialog.MessageCaption"), text,
                                                 DIALOGBUTTONS_Ok);
    MessageBox->IsOwnedByParent = false;
  }
  MessageBox->SetCaption(Text("Dialog.MessageCaption"));
  MessageBox->SetText(text);
  if (MessageBox->IsShown()) TheWidgetManager->RemoveChild(MessageBox.get());
  MessageBox->Show(*TheWidgetManager);
}

// The town holds still behind its pause menu while the player is away; an
// open menu stays open.
void MyGameApp::OnDeactivate() {
  if (TheMap) ShowEscapeScreen();
}

// ---- display mode and volumes

void MyGameApp::SetWindowed(bool windowed) {
  if (windowed) {
    DisplayMode desktop = GetPlatform().GetDesktopMode();
    // With 1024×768 the desktop needs at least 1030 × 794 (1024 + 2×3, and 768 + 3 + 23).
    if (desktop.Width < Width + 2 * DialogFrameWidth || desktop.Height < Height + DialogFrameWidth + CaptionHeight) {
      windowed = false;
      // During start-up the fallback to full screen happens without a message.
      if (Initialized) ShowMessage(LocalizedText::Instance().GetText(
                           String("Error.WindowedFailedResolution"),
                           u"Can not switch to the windowed mode because your current desktop resolution is smaller "
                           u"than the window size."));
    } else if (desktop.ColorDepth < 16) {
      windowed = false;
      if (Initialized) ShowMessage(LocalizedText::Instance().GetText(
                           String("Error.WindowedFailedColorDepth"),
                           u"Can not switch to the windowed mode because your current desktop color depth is set to "
                           u"less than 16 bits per pixel."));
    }
  }
  // The first call makes the window in the chosen mode.
  if (!WindowHandle) {
    Windowed = windowed;
    CreateMainWindow();
  }
  // A switch to full screen waits while the game is in the background.
  if (windowed || !Inactive) GameAppBase::SetWindowed(windowed);
  // Records Windowed as it stands after the switch attempt, which may have been deferred.
  if (PlayerProfile* profile = Profiles.Current) profile->IsWindowed = Windowed;
}

void MyGameApp::SetSoundVolume(int volume) {
  // Clamped to 0..100, e.g. 130 becomes 100; only the sound is scaled by MasterVolume.
  SoundVolume = std::clamp(volume, 0, 100);
  if (TheAudio) TheAudio->SetSoundVolume(MasterVolume * static_cast<float>(SoundVolume) / 100);
}

void MyGameApp::SetMusicVolume(int volume) {
  MusicVolume = std::clamp(volume, 0, 100);
  if (TheAudio) TheAudio->SetMusicVolume(static_cast<float>(MusicVolume) / 100);
}

// ---- profiles and records

// Read at the start beside the loading thread, which installs the level
// lists: the profiles are checked against them once loading has finished.
void MyGameApp::LoadPlayerProfiles() {
  Profiles.Load(UserDataFolder, nullptr);
  if (LoadingHandled) Profiles.ApplyLevelLists(LevelLists::From(LevelProgression::Current()));
}

void MyGameApp::SavePlayerProfiles() {
  if (PlayerProfile* profile = Profiles.Current) {
    // The live settings are copied into the current profile before it is written.
    profile->SoundVolume = SoundVolume;
    profile->MusicVolume = MusicVolume;
    profile->IsWindowed = Windowed;
  }
  Profiles.Save(UserDataFolder);
}

void MyGameApp::LoadGameRecords() {
  const LevelProgression& levels = LevelProgression::Current();
  // Records are tied to the level lists, so nothing is read or written until the progression has
  // loaded.
  if (!levels.IsLoaded()) return;
  Records.Load(UserDataFolder, LevelLists::From(levels), TopResultDefaults::From(Balance::Current()));
}

void MyGameApp::SaveGameRecords() {
  const LevelProgression& levels = LevelProgression::Current();
  if (!levels.IsLoaded()) return;
  Records.Save(UserDataFolder, LevelLists::From(levels));
}

PlayerProfile& MyGameApp::EnsureProfile() {
  if (!Profiles.Current) {
    WideString name = LocalizedText::Instance().GetText(String("EnterName.DefaultName"), u"Player");
    if (!IsUsableName(name)) name = u"Player";
    // A new profile takes the current settings and is saved at once.
    Profiles.Current = Profiles.FindOrCreate(name, Windowed, SoundVolume, MusicVolume);
    SavePlayerProfiles();
  }
  return *Profiles.Current;
}

String MyGameApp::GetProfileFolder() const {
  return Profiles.Current ? UserDataFolder + Profiles.Current->GetFolderName() : UserDataFolder;
}

// ---- screens

void MyGameApp::ShowMainMenu(bool shown) {
  TESSEL_ASSERT(TheMainMenuScreen != NULL);
  // The menu counts as shown while it has a parent; asking for the state it is already in does
  // nothing.
  bool isShown = TheMainMenuScreen->GetParent() != nullptr;
  if (shown == isShown) return;
  // Attached, the menu takes the keys and reads its art and player.
  if (shown) {
    TheWidgetManager->AddChild(TheMainMenuScreen);
  } else {
    TheWidgetManager->RemoveChild(TheMainMenuScreen);
  }
}

// ---- shutdown

void MyGameApp::Uninitialize() {
  try {
    // Whatever the loop did, the loading thread must be done before what it
    // fills goes.
    Loading.Join();
    if (Online && Online->IsStatsSessionOpen()) Online->CloseStatsSession();
    // Records are read only in OnLoadingHandled, so before then there is nothing loaded to write
    // back.
    if (LoadingHandled) {
      SaveGameRecords();
      SavePlayerProfiles();
    }
    // The level closes before the menus and dialogs it may use are deleted.
    if (TheMap) CloseLevel();
    Cheats.reset();
    ReleaseCompanyAndTrophies();
    DeleteMenuScreens();
    if (TheWidgetManager) {
      // The dialogs and screens are not owned by their parents, so they are detached and then
      // freed here.
      for (MessageDialog* dialog : {QuitDialog.get(), MessageBox.get()})
        if (dialog && dialog->GetParent()) dialog->GetParent()->RemoveChild(dialog);
      if (TheLoadingScreen->GetParent()) TheWidgetManager->RemoveChild(TheLoadingScreen);
      if (TheMainMenuScreen->GetParent()) TheWidgetManager->RemoveChild(TheMainMenuScreen);
    }
    QuitDialog.reset();
    MessageBox.reset();
    delete TheLoadingScreen;
    TheLoadingScreen = nullptr;
    delete TheMainMenuScreen;
    TheMainMenuScreen = nullptr;
    // The resources are cleared before the base class shuts down.
    TheControlResources = ControlResources{};
    ResetResources(Resources);
    GameAppBase::Uninitialize();
    Initialized = false;
    // The stats page is built after everything else has been released.
    if (Online && Online->GetSettings().StatsPageAtExit) Online->BuildStatsPage(UserDataFolder, ExecutableFolder);
  }
  TESSEL_TRACE("MyGameApp::Uninitialize")
}

}  // namespace Corvanta
