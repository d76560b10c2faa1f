#pragma once
// Playing a level without a window: the rules of a data folder, the levels
// its level list names, and one run of a level file or a saved game, with
// the bot or without, from a seed, at a fixed frame time. Everything that
// goes wrong (a content error, an assertion) leaves as the framework's
// exception with its trace.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "game/sim/Bot.h"
#include "tessel/Strings.h"

namespace Corvanta {

class HeadlessScriptHost;
class Map;
class SimPresenter;

// A level as the level list names it.
struct SimLevel {
  Tessel::String Name;
  bool IsCareer = true;
  int Index = 0;  // the career level or the sandbox map
  Tessel::String Path;
  int Vans = 2;         // the level list's, when the file gives none
  int ExpertDays = 20;  // the level list's
  // "Career 1 Meadowbrook", "Sandbox 1 Harbourside" (numbered from 1).
  std::string GetTitle() const;
};

// Reads the English text table, the balance settings, the level list and
// the props of the data folder and installs them, with the goal kinds.
// Throws as the game's start does.
void InstallSimRules(const Tessel::String& dataFolder);

// The installed level list's career levels in order, then its sandbox maps,
// with their files in the data folder.
std::vector<SimLevel> ListLevels(const Tessel::String& dataFolder);

// A level file that the level list does not name: played as a sandbox map
// with the level list's defaults.
SimLevel LevelFromFile(const Tessel::String& path);

struct RunSettings {
  uint32_t Seed = 1;
  // Seconds of game time per frame.
  float FrameTime = 1.0f / 30;
  // Game days to play (the day counter moves on at every pay day); 0 plays
  // until the level is won, for at most DefaultDayLimit days.
  int Days = 0;
  static constexpr int DefaultDayLimit = 150;
  bool UseBot = true;
  // The town's cars and pedestrians, as the game has them: they draw from
  // the same generator, so a run without them goes another way.
  bool WithTraffic = true;
  // A line per game day on the report stream.
  bool ReportDays = false;
  // The bot's moves on the report stream.
  bool ReportMoves = false;
  // A saved game written at the end, when not empty.
  Tessel::String SavePath;
};

struct RunResult {
  Tessel::String LevelName;
  bool Won = false;
  int Day = 1;
  int ExpertDays = 0;
  int BankAccount = 0;
  int Population = 0;
  int Income = 0;
  int Appearance = 0;
  int GoalsMet = 0;
  int GoalsShown = 0;  // active and visible
  // The texts of the active visible goals not met at the end.
  std::vector<std::string> UnmetGoals;
  uint64_t Checksum = 0;
  float GameTime = 0;
  int Frames = 0;
  int BotMoves = 0;

  bool IsExpert() const { return Won && Day <= ExpertDays; }
  // One line: won or not on which day against the expert days,
  // money, population, income, goals and the checksum; the goals not met.
  std::string Describe() const;
};

// The checksum as sixteen hexadecimal digits.
std::string FormatChecksum(uint64_t checksum);

// One run, frame by frame: the level started (or the saved game read) with
// the town's stand-ins for the HUD, the dialogs and the player.
class LevelRun {
public:
  // Seeds the generator, then starts the level as the game does.
  LevelRun(const SimLevel& level, const RunSettings& settings);
  // Seeds the generator, then continues the saved game: a career level when
  // the level list has one of the name it was saved from.
  LevelRun(const Tessel::String& savedGame, const RunSettings& settings);
  // The interface goes first, telling the scripts, then the town.
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  // One frame: the bot, the town and its scripts, the speeches on screen.
  // False once the level is won or the days are played; report (may be
  // null) gets the lines the settings ask for.
  bool Step(std::ostream* report = nullptr);
  // Where the run stands; with the saved game the settings ask for written
  // once it is over.
  RunResult Finish();

  Map& GetMap() { return *TheMap; }
  HeadlessScriptHost& GetHost() { return *Host; }
  SimPresenter& GetPresenter() { return *Presenter; }
  // None when the run has no bot.
  Bot* GetBot() { return ThePlayer.get(); }

private:
  void Prepare(bool career, int index);
  void Begin(const BotRules& rules);

  RunSettings Settings;
  std::unique_ptr<SimPresenter> Presenter;
  std::unique_ptr<Map> TheMap;
  std::unique_ptr<HeadlessScriptHost> Host;
  std::unique_ptr<Bot> ThePlayer;
  int LastDay = 0;
  int LastFrame = 0;
  int ReportedDay = 0;
  size_t MovesReported = 0;
  int Frames = 0;
};

// Plays the level from its start to its end; report (may be null) gets the
// lines the settings ask for.
RunResult PlayLevel(const SimLevel& level, const RunSettings& settings, std::ostream* report);
// Plays on from a saved game: a career level when the level list has one of
// the name it was saved from, else a sandbox map.
RunResult PlaySavedGame(const Tessel::String& path, const RunSettings& settings, std::ostream* report);

}  // namespace Corvanta
