// The level flow of the game application: starting, leaving, continuing,
// restarting and completing career and sandbox levels, and what a finished
// level brings (records, reward points, rank, trophies, gifts).

#include "game/online/LevelStatistics.h"
#include "game/rules/Balance.h"
#include "game/rules/LevelFile.h"
#include "game/rules/LevelProgression.h"
#include "game/rules/PropCatalogue.h"
#include "game/script/HeadlessScriptHost.h"
#include "game/script/LevelStart.h"
#include "game/shell/CareerRules.h"
#include "game/shell/CheatsManager.h"
#include "game/shell/GameMapPresenter.h"
#include "game/town/GameTraffic.h"
#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "game/shell/UserFiles.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "game/town/SavedGameFile.h"
#include "game/ui/ControlResources.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/hud/Hud.h"
#include "tessel/Format.h"
#include "tessel/Log.h"
#include "tessel/audio/AudioInterface.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/GraphicsDevice.h"
#include "tessel/resources/ImageFile.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr int ThumbnailWidth = 256, ThumbnailHeight = 192;
constexpr int ThumbnailQuality = 85;

const LevelProgressionRecord& CareerRecord(int level) { return LevelProgression::Current().Career[level]; }
const LevelProgressionRecord& SandboxRecord(int level) { return LevelProgression::Current().Sandbox[level]; }

}  // namespace

// ---- starting

void MyGameApp::StartCareerLevel(int level) {
  // A negative level resumes the profile's own current career level; RestartLevel relies on this
  // by passing -1.
  try {
    TESSEL_ASSERT(Profiles.Current != NULL);
    TESSEL_ASSERT(TheWidgetManager != NULL);
    TESSEL_ASSERT(TheMainMenuScreen != NULL);
    TESSEL_ASSERT(TheMap == NULL);
    PlayerProfile& profile = *Profiles.Current;
    if (level < 0) level = profile.Career.CurrentLevel;
    const LevelProgression& levels = LevelProgression::Current();
    // The range check comes after the substitution, so a stored CurrentLevel that no longer fits
    // the level list throws too, before any state changes.
    if (level < 0 || level >= levels.Career.GetSize()) throw ArgumentException("Level number out of range.");
    // Stored before OpenLevel because SetUpMap and AddHud read the career level from the profile
    // rather than from this argument.
    profile.Career.CurrentLevel = level;
    ShowMainMenu(false);
    // These flags must be set before OpenLevel: SetUpMap and AddHud read IsPlayingCareer, and
    // RestartLevel later uses both flags to decide which kind of level to start again.
    IsPlayingCareer = true;
    IsPlayingCommandLineMap = false;
    // Starting a level fresh abandons any saved, unfinished career game.
    profile.Career.IsInterrupted = false;
    OpenLevel(CareerRecord(level), true, level);
  }
  TESSEL_TRACE("MyGameApp::StartCareerLevel")
}

void MyGameApp::StartSandboxLevel(int level) {
  try {
    TESSEL_ASSERT(Profiles.Current != NULL);
    TESSEL_ASSERT(TheWidgetManager != NULL);
    TESSEL_ASSERT(TheMainMenuScreen != NULL);
    TESSEL_ASSERT(TheMap == NULL);
    PlayerProfile& profile = *Profiles.Current;
    // As for career levels, -1 picks the profile's current sandbox level, and the index is checked
    // only after that substitution.
    if (level < 0) level = profile.Sandbox.CurrentLevel;
    const LevelProgression& levels = LevelProgression::Current();
    if (level < 0 || level >= levels.Sandbox.GetSize()) throw ArgumentException("Level number out of range.");
    profile.Sandbox.CurrentLevel = level;
    ShowMainMenu(false);
    IsPlayingCareer = false;
    IsPlayingCommandLineMap = false;
    // Starting fresh abandons any saved, unfinished sandbox game.
    profile.Sandbox.IsInterrupted = false;
    OpenLevel(SandboxRecord(level), false, level);
  }
  TESSEL_TRACE("MyGameApp::StartSandboxLevel")
}

void MyGameApp::StartCommandLineMap() {
  // The profile's progress is left untouched; CommandLineMapIndex only chooses the level music in
  // OpenLevel.
  try {
    TESSEL_ASSERT(TheMap == NULL);
    TESSEL_ASSERT(CommandLineMapIndex >= 0);
    ShowMainMenu(false);
    IsPlayingCareer = false;
    IsPlayingCommandLineMap = true;
    OpenLevel(CommandLineMap, false, CommandLineMapIndex);
  }
  TESSEL_TRACE("MyGameApp::StartCommandLineMap")
}

void MyGameApp::SetUpMap(Map& map) {
  // Shared by OpenLevel and ContinueCareerLevel. It replaces any previous presenter, wires the
  // presenter and map to each other and copies the profile's state into the map's start settings.
  // Without a current profile, Owner keeps its default values.
  map.TheApp = this;
  map.Resources = TheResourceManager;
  map.Art = &Resources.Town;
  map.ViewSize = Vector2{static_cast<float>(Width), static_cast<float>(Height)};
  Presenter = std::make_unique<GameMapPresenter>(TheAudio, Resources);
  Presenter->Screen = TheWidgetManager;
  Presenter->MusicVolume = static_cast<float>(MusicVolume) / 100;
  // The callbacks capture this, so the presenter must not outlive the app; CloseLevel resets it.
  Presenter->OnVictory = [this] { OnVictory(); };
  Presenter->OnBestHouse = [this] { OnBestHouse(); };
  Presenter->TheMap = &map;
  map.Presenter = Presenter.get();
  GameTraffic::Install(map);
  if (CheatsEnabled) Cheats = std::make_unique<CheatsManager>(&map, this);
  MapStartSettings& start = map.StartSettings;
  start.IsPlayingCareer = IsPlayingCareer;
  if (PlayerProfile* profile = Profiles.Current) {
    // Office upgrades apply only in career play, and CareerLevel is -1 outside it, so sandbox maps
    // start without the player's bought upgrades.
    start.OfficeUpgrades = IsPlayingCareer ? profile->OfficeUpgradesBought : 0;
    start.CareerLevel = IsPlayingCareer ? profile->Career.CurrentLevel : -1;
    start.FurthestCareerLevel = profile->Career.NumLevelsCompleted;
    start.Owner.HasProfile = true;
    start.Owner.Title = FormatWide(GetText(String("Hud.Info.OfficeOf")), profile->Name.c_str());
    start.Owner.RecordedCompanyValues = profile->GetCompanyValue();
    start.Owner.HasSeenSpeedUpHint = (profile->Flags & PROFILEFLAG_SpeedUpHintSeen) != 0;
  }
}

void MyGameApp::OpenLevel(const LevelProgressionRecord& record, bool career, int levelIndex) {
  // Textures and music from the menu or the previous level are dropped before the new level loads.
  if (TheGraphicsDevice) TheGraphicsDevice->ReleaseTextures();
  if (TheAudio) TheAudio->PlayMusic(nullptr, 0, 0);
  const String levelName = record.Name;
  auto map = std::make_unique<Map>();
  SetUpMap(*map);
  map->LevelName = levelName;
  // Career levels are written with slashes, sandbox maps with back-slashes:
  // the content paths read either.
  String path = DataFolder + (career ? "levels/" : "levels\\") + levelName + ".xml";
  LevelFile level = LevelFile::Load(path, PropCatalogue::Current(), LocalizedText::Instance());
  // The track cycles through five slots: level index 7 uses slot 2.
  Presenter->LevelMusic = Resources.LevelMusic[levelIndex % 5];
  // From here the app owns the map through TheMap. It has to be in place before AddHud, which
  // reads TheMap, and before StartLevel.
  TheMap = map.release();
  TheWidgetManager->AddChild(TheMap);
  AddHud();
  try {
    // If the level fails to start, CloseLevel tears down the map, HUD and presenter so the app
    // returns to having no level, then the error goes on to the caller.
    StartLevel(*TheMap, level, level.GetStartingVans(record));
  } catch (...) {
    CloseLevel();
    throw;
  }
  // The record's name is set again after StartLevel has run, so this is the name that is later
  // logged, saved and reported.
  TheMap->LevelName = levelName;
  TheWidgetManager->SetFocus(TheMap);
  PrintLog("Level '%s' started.\n", levelName);
}

void MyGameApp::ContinueCareerLevel() {
  try {
    TESSEL_ASSERT(Profiles.Current != NULL);
    TESSEL_ASSERT(TheWidgetManager != NULL);
    PlayerProfile& profile = *Profiles.Current;
    // Both flags are cleared, so what follows is treated as sandbox play either way.
    IsPlayingCareer = false;
    IsPlayingCommandLineMap = false;
    // The saved sandbox game is resumed only when the profile marks one as interrupted and no
    // level is open; otherwise the profile's current sandbox level starts fresh.
    if (profile.Sandbox.IsInterrupted && TheMap == nullptr) {
      ShowMainMenu(false);
      auto map = std::make_unique<Map>();
      SetUpMap(*map);
      try {
        ReadSavedGameFile(*map, GetProfileFolder() + "/sandbox.sav");
        // Music follows the same five-slot cycle as OpenLevel, keyed by the current sandbox level.
        Presenter->LevelMusic = Resources.LevelMusic[profile.Sandbox.CurrentLevel % 5];
        TheMap = map.release();
        TheWidgetManager->AddChild(TheMap);
        AddHud();
        TheWidgetManager->SetFocus(TheMap);
        // Returning here skips StartSandboxLevel, so the interrupted flag stays set until the
        // resumed level is left or completed.
        return;
      } catch (const Exception& e) {
        // A save that cannot be read costs the game, never the start.
        PrintLog("error: the sandbox save cannot be continued: %s\n", e.Message);
        // This undoes what SetUpMap created, while the local map is freed by its unique_ptr.
        // StartSandboxLevel then clears the interrupted flag and starts the level from scratch.
        Presenter.reset();
        ScriptHostForMap.reset();
        Cheats.reset();
      }
    }
    StartSandboxLevel(-1);
  }
  TESSEL_TRACE("MyGameApp::ContinueCareerLevel")
}

void MyGameApp::RestartLevel() {
  TESSEL_ASSERT(TheMap != NULL);
  // The level is closed first because every Start function asserts that no map is open. The
  // IsPlaying flags survive CloseLevel, so the same kind of level starts again at the profile's
  // current index.
  CloseLevel();
  if (IsPlayingCareer)
    StartCareerLevel(-1);
  else if (IsPlayingCommandLineMap)
    StartCommandLineMap();
  else
    StartSandboxLevel(-1);
}

void MyGameApp::AddHud() {
  HudHooks hooks;
  hooks.IsPlayingCareer = IsPlayingCareer;
  // The unlock hook captures the career level by value when the HUD is made, or 0 without a
  // profile; later progress does not reach this HUD.
  int careerLevel = Profiles.Current ? Profiles.Current->Career.CurrentLevel : 0;
  hooks.IsUnlocked = [careerLevel](const char* name) {
    return LevelProgression::Current().IsUnlocked(String(name), careerLevel);
  };
  hooks.ToggleEscapeScreen = [this] { OnMenuButton(); };
  hooks.CompleteLevel = [this] { CompleteLevel(); };
  // Only career play offers the tutorial skip button.
  if (IsPlayingCareer) hooks.SkipTutorial = [this] { OnSkipTutorialButton(); };
  TheHud = new Hud(TheMap, hooks);
  // A profile assistant of 0 or less is shown as assistant 1.
  if (Profiles.Current) TheHud->Assistant = Profiles.Current->Assistant > 0 ? Profiles.Current->Assistant : 1;
  // The HUD speaks for the scripts.
  TheMap->TheScriptHost = TheHud;
  Presenter->TheHud = TheHud;
  TheWidgetManager->AddChild(TheHud);
}

void MyGameApp::OnMenuButton() { ToggleEscapeScreen(); }

// ---- leaving

void MyGameApp::CloseLevel() {
  TESSEL_ASSERT(TheMap != NULL);
  // Textures and music go first, then any level screens, then the HUD, so nothing still drawn or
  // heard refers to the map being deleted.
  if (TheGraphicsDevice) TheGraphicsDevice->ReleaseTextures();
  if (TheAudio) TheAudio->PlayMusic(nullptr, 0, 0);
  CloseLevelScreens();
  // The HUD listens to the map: it goes first.
  if (TheHud) {
    TheWidgetManager->RemoveChild(TheHud);
    delete TheHud;
    TheHud = nullptr;
    if (Presenter) Presenter->TheHud = nullptr;
  }
  TheWidgetManager->SetInputFilter(false, true, true, true, 0);
  // What the office's assistant has told the player stays told.
  if (PlayerProfile* profile = Profiles.Current; profile && TheMap->TheOffice &&
                                                 TheMap->TheOffice->Owner.HasSeenSpeedUpHint)
    profile->Flags |= PROFILEFLAG_SpeedUpHintSeen;
  // The map is taken out of the widget tree before it is deleted, so the widget manager never
  // keeps a pointer to it.
  TheWidgetManager->RemoveChild(TheMap);
  // The scripts go with the map, before the host they listen to.
  delete TheMap;
  TheMap = nullptr;
  ScriptHostForMap.reset();
  Presenter.reset();
  Cheats.reset();
  // Menu music resumes only if it was loaded.
  if (TheAudio && Resources.MenuMusic) TheAudio->PlayMusic(Resources.MenuMusic, 1, 0);
}

void MyGameApp::ExitLevel() {
  // Order matters here. The thumbnail and the saved game both need the map, so they come before
  // CloseLevel deletes it. Profiles are saved after IsInterrupted is set, so the next start offers
  // to continue.
  TESSEL_ASSERT(TheMap != NULL);
  PrintLog("Level '%s' left on day %i.\n", TheMap->LevelName, TheMap->Day);
  SaveLevelThumbnail();
  // A map named on the command line never takes the place of the player's
  // own interrupted town.
  if (PlayerProfile* profile = Profiles.Current; profile && !IsPlayingCommandLineMap) {
    String folder = GetProfileFolder();
    MakeFolders(folder);
    if (IsPlayingCareer) {
      profile->Career.IsInterrupted = true;
      WriteSavedGameFile(*TheMap, folder + "/career.sav");
    } else {
      profile->Sandbox.IsInterrupted = true;
      WriteSavedGameFile(*TheMap, folder + "/sandbox.sav");
    }
  }
  // Profiles and records are saved even for a command-line map, which skipped the saved game
  // above.
  SavePlayerProfiles();
  SaveGameRecords();
  CloseLevel();
}

String MyGameApp::GetThumbnailPath() const {
  // An empty result means no thumbnail: there is no profile, the level came from the command line,
  // or the current index is outside the list. Otherwise the path is the profile folder plus, for
  // example, "/Harbour.jpg" for a level named Harbour.
  if (!Profiles.Current || IsPlayingCommandLineMap) return String();
  const LevelProgression& levels = LevelProgression::Current();
  const PlayerProfile& profile = *Profiles.Current;
  int level = IsPlayingCareer ? profile.Career.CurrentLevel : profile.Sandbox.CurrentLevel;
  const Array<LevelProgressionRecord>& list = IsPlayingCareer ? levels.Career : levels.Sandbox;
  if (level < 0 || level >= list.GetSize()) return String();
  return GetProfileFolder() + "/" + list[level].Name + ".jpg";
}

// A picture of the town as it stands, for the level's cloud on the maps. A
// thumbnail that cannot be made never stands in the way of the level's end.
void MyGameApp::SaveLevelThumbnail() {
  if (!TheGraphicsDevice || !TheMap) return;
  String path = GetThumbnailPath();
  if (path.IsEmpty()) return;
  try {
    TheGraphicsDevice->BeginFrame();
    Canvas canvas(TheGraphicsDevice);
    canvas.Reset();
    Vector2 position = TheMap->GetScreenPosition();
    canvas.Translate(position.X, position.Y);
    TheMap->Draw(canvas);
    canvas.Finish();
    ImageData image;
    // The whole window is captured and scaled down to the 256 by 192 thumbnail size.
    TheGraphicsDevice->CaptureScreen(image, ScreenRect{0, 0, Width, Height}, ThumbnailWidth, ThumbnailHeight);
    TheGraphicsDevice->EndFrame();
    // An empty capture ends quietly without writing a file.
    if (image.Width <= 0 || image.Height <= 0) return;
    MakeFolders(GetProfileFolder());
    if (!WriteJpegFile(path, image, ThumbnailQuality)) PrintLog("error: the thumbnail '%s' was not written\n", path);
  } catch (const Exception& e) {
    PrintLog("error: the thumbnail '%s' was not made: %s\n", path, e.Message);
  }
}

void MyGameApp::WriteStats(const char* exitReason) {
  // Statistics are sent only when an online service, a map and a profile all exist; exitReason is
  // the tag passed by the caller, such as "VICTORY" or "SKIPTUTORIAL".
  if (!Online || !TheMap || !Profiles.Current) return;
  LevelStatistics statistics;
  statistics.Name = TheMap->LevelName;
  statistics.IsOvertime = TheMap->IsPlayingOvertime;
  statistics.BankAccount = TheMap->BankAccount;
  statistics.Income = TheMap->TotalIncome;
  statistics.Population = TheMap->Population;
  statistics.Appearance = TheMap->Appearance;
  statistics.PropertyValue = TheMap->GetCompanyValue();
  statistics.Days = TheMap->Day;
  statistics.StartTime = TheMap->StartTick;
  Online->WriteStatsLevel(exitReason, Profiles.Current, &statistics);
}

// ---- the victory and the level's end

void MyGameApp::OnVictory() {
  if (TheMap) PrintLog("Level '%s': every goal met on day %i.\n", TheMap->LevelName, TheMap->Day);
  // The trophy the victory brings comes first; its Ok opens the goals' dialog.
  if (AwardVictoryTrophy()) return;
  ShowGoalsCompleted();
}

void MyGameApp::CompleteLevel() {
  TESSEL_ASSERT(Profiles.Current != NULL);
  TESSEL_ASSERT(TheMap != NULL);
  // Command-line maps end here and never reach AfterLevelClosed.
  if (IsPlayingCommandLineMap) {
    // Played for itself: no result, record or progress; back to the menu.
    PrintLog("Level '%s' completed on day %i.\n", TheMap->LevelName, TheMap->Day);
    CloseLevel();
    IsPlayingCommandLineMap = false;
    ShowMainMenu(true);
    return;
  }
  PlayerProfile& profile = *Profiles.Current;
  const Balance& balance = Balance::Current();
  const LevelProgression& levels = LevelProgression::Current();
  LevelLists lists = LevelLists::From(levels);
  // The rank is taken before the new result changes the company value, so AwardRankTrophy can
  // compare the rank before and after. The thumbnail and statistics also need the map, which
  // CloseLevel deletes at the end.
  int rankBefore = GetRankIndex(profile.GetCompanyValue(), balance.CompanyValueRankLevels);
  SaveLevelThumbnail();
  WriteStats("VICTORY");
  PrintLog("Level '%s' completed on day %i.\n", TheMap->LevelName, TheMap->Day);

  LevelResult result;
  result.Days = TheMap->Day;
  result.Population = TheMap->Population;
  result.PropertyValue = TheMap->GetCompanyValue();
  // A finish on or before the expert day counts: with ExpertDays 30, ending on day 30 is an expert
  // result.
  result.IsExpertResult = TheMap->Day <= TheMap->ExpertDays;
  result.LevelName = TheMap->LevelName;
  bool careerFinished = false;
  if (IsPlayingCareer) {
    int level = profile.Career.CurrentLevel;
    profile.SetCareerResult(level, result, lists);
    PayLevelReward(profile, levels.Career[level], level, result.IsExpertResult);
    // Records are updated first and the flag is ORed in afterwards, so an earlier new top result
    // is never cleared by this one.
    NewTopResult = Records.RecordCareerLevel(level, result.Days, profile) || NewTopResult;
    for (int trophy : AwardVictoryTrophies(profile, level, levels.Career.GetSize())) TrophyQueue.Add(trophy);
    profile.Career.IsInterrupted = false;
    profile.Career.CurrentLevel = level + 1;
    // Only a first completion raises the count. Finishing index 2 with 2 completed gives 3, which
    // crosses the third-level threshold, unlocks the sandbox and awards the gift for reaching 3.
    // Replaying index 0 changes nothing here.
    if (profile.Career.CurrentLevel > profile.Career.NumLevelsCompleted) {
      int before = profile.Career.NumLevelsCompleted;
      profile.Career.NumLevelsCompleted = profile.Career.CurrentLevel;
      if (before < 3 && profile.Career.NumLevelsCompleted >= 3) SandboxUnlocked = true;
      LastGift = AwardGift(profile, profile.Career.NumLevelsCompleted, levels);
    }
    // After the last career level the current level wraps to 0, and the career-end screen is
    // chosen instead of the office.
    if (profile.Career.CurrentLevel >= levels.Career.GetSize()) {
      careerFinished = true;
      profile.Career.CurrentLevel = 0;
    }
  } else {
    int level = profile.Sandbox.CurrentLevel;
    LastSandboxLevel = level;
    profile.SetSandboxResult(level, result, lists);
    NewTopResult = Records.RecordSandboxLevel(level, result.Days, TheMap->WinBankAccount, profile) || NewTopResult;
    profile.Sandbox.IsInterrupted = false;
    profile.Sandbox.CurrentLevel = level + 1;
    if (profile.Sandbox.CurrentLevel > profile.Sandbox.NumLevelsCompleted)
      profile.Sandbox.NumLevelsCompleted = profile.Sandbox.CurrentLevel;
    // The sandbox does not wrap; it stays on the last map. With 5 maps, finishing index 4 records
    // 5 completed and keeps the current level at 4.
    profile.Sandbox.CurrentLevel = std::min(profile.Sandbox.CurrentLevel, levels.Sandbox.GetSize() - 1);
  }
  int rankAfter = GetRankIndex(profile.GetCompanyValue(), balance.CompanyValueRankLevels);
  // TROPHY_Unknown means the rank did not reach a new trophy.
  int rankTrophy = AwardRankTrophy(profile, rankBefore, rankAfter);
  if (rankTrophy != TROPHY_Unknown) {
    TESSEL_ASSERT(rankTrophy <= TROPHY_MaxRankTrophy);
    TrophyQueue.Add(rankTrophy);
  }
  SavePlayerProfiles();
  SaveGameRecords();
  CloseLevel();
  // Set after CloseLevel and just before AfterLevelClosed, which is the function that reads it.
  CareerFinished = careerFinished;
  AfterLevelClosed();
}

void MyGameApp::SkipTutorial() {
  TESSEL_ASSERT(IsPlayingCareer);
  TESSEL_ASSERT(Profiles.Current != NULL);
  TESSEL_ASSERT(TheMap != NULL);
  PlayerProfile& profile = *Profiles.Current;
  const Balance& balance = Balance::Current();
  const LevelProgression& levels = LevelProgression::Current();
  WriteStats("SKIPTUTORIAL");
  int rankBefore = GetRankIndex(profile.GetCompanyValue(), balance.CompanyValueRankLevels);
  // Read from the level before it goes.
  bool trophyInLevel = TrophyAwardedInLevel;
  // The level closes early, but statistics and the starting rank have already been taken from the
  // profile and the map.
  CloseLevel();
  profile.Career.IsInterrupted = false;
  // The career jumps to index 3, or to the last level when there are fewer than four.
  profile.Career.CurrentLevel = std::min(3, std::max(0, levels.Career.GetSize() - 1));
  if (profile.Career.NumLevelsCompleted < 3) {
    profile.Career.NumLevelsCompleted = 3;
    SandboxUnlocked = true;
  }
  LevelLists lists = LevelLists::From(levels);
  // Each of the first three levels without a result gets a placeholder of 1 day, 1 inhabitant and
  // 1000 in property value. With none of them played, the company value rises by 3000, which the
  // rank check below sees.
  for (int level = 0; level < 3 && level < levels.Career.GetSize(); ++level) {
    if (profile.GetCareerResult(level)) continue;
    LevelResult result;
    result.Days = 1;
    result.Population = 1;
    result.PropertyValue = 1000;
    result.LevelName = levels.Career[level].Name;
    profile.SetCareerResult(level, result, lists);
  }
  PaySkipTutorialReward(profile);
  // Skipping finishes the tutorial as winning it does: the skip button shows
  // its trophy first; skipped otherwise, it is shown with the office.
  if (Corvanta::AwardTrophy(profile, TROPHY_TutorialFinished)) TrophyQueue.Add(TROPHY_TutorialFinished);
  int rankTrophy =
      AwardRankTrophy(profile, rankBefore, GetRankIndex(profile.GetCompanyValue(), balance.CompanyValueRankLevels));
  if (rankTrophy != TROPHY_Unknown) TrophyQueue.Add(rankTrophy);
  SavePlayerProfiles();
  SaveGameRecords();
  TrophyAwardedInLevel = trophyInLevel;
  // Skipping brings no gift, and AfterLevelClosed must not show one left over from an earlier
  // level.
  LastGift = GIFT_None;
  AfterLevelClosed();
}

// The next screen after a level: the career's end, the office, or the top
// scores of the sandbox map.
void MyGameApp::AfterLevelClosed() {
  // std::exchange reads each pending flag and clears it, so the next level starts with no leftover
  // trophy, unlock or gift. The office is shown after an unfinished career step; otherwise the
  // career-end screen or the sandbox map's top scores follow.
  bool trophyInLevel = std::exchange(TrophyAwardedInLevel, false);
  if (IsPlayingCareer && !CareerFinished) {
    bool newRankTrophy = TakeQueuedRankTrophy();
    // The victory's trophies still queued show over the office: it mentions them too.
    ShowCompanyScreen(trophyInLevel || !TrophyQueue.IsEmpty(), std::exchange(SandboxUnlocked, false),
                      std::exchange(LastGift, GIFT_None), newRankTrophy);
    return;
  }
  if (IsPlayingCareer)
    ShowCareerEndScreen();
  else
    ShowTopScoresScreen(LastSandboxLevel, true);
}

}  // namespace Corvanta
