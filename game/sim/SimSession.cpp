/*
 * Runs a level headlessly: rules are installed from the data folder, the level list becomes
 * SimLevels, and a LevelRun builds a town with a SimPresenter, optional traffic, a
 * HeadlessScriptHost and optionally the bot. Prepare seeds the generator and builds these objects;
 * the level start or the saved game is then applied, and Begin sets the day and frame limits. Step
 * advances everything by one fixed frame until a limit or a handled victory, and Finish reads the
 * result from the map and optionally saves. PlayLevel and PlaySavedGame chain these calls.
 */
#include "game/sim/SimSession.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>

#include "game/rules/Balance.h"
#include "game/rules/GameRules.h"
#include "game/rules/LevelFile.h"
#include "game/rules/LevelPaths.h"
#include "game/script/HeadlessScriptHost.h"
#include "game/script/LevelGoals.h"
#include "game/script/LevelStart.h"
#include "game/sim/Bot.h"
#include "game/sim/SimPresenter.h"
#include "game/town/GameTraffic.h"
#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "game/town/SaveStream.h"
#include "game/town/SavedGameFile.h"
#include "tessel/Exception.h"
#include "tessel/Random.h"
#include "tessel/WideText.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"

namespace Corvanta {

namespace {

// Adds a separator only when the folder lacks one: "data" and "data/" both give "data/Text.csv";
// an empty folder gives the file name alone.
Tessel::String InFolder(const Tessel::String& folder, const char* file) {
  if (folder.IsEmpty()) return Tessel::String(file);
  char last = folder[folder.GetLength() - 1];
  return last == '/' || last == '\\' ? folder + file : folder + "/" + file;
}

SimLevel FromRecord(const Tessel::String& dataFolder, const LevelProgressionRecord& record, bool career, int index) {
  SimLevel level;
  level.Name = record.Name;
  level.IsCareer = career;
  level.Index = index;
  // Level files are expected at <data>/levels/<name>.xml, e.g. "data/levels/Meadowbrook.xml".
  level.Path = InFolder(dataFolder, "levels/") + record.Name + ".xml";
  level.Vans = record.Vans;
  level.ExpertDays = record.ExpertDays;
  return level;
}

// What the start takes from a profile that has just reached the level and
// bought no office upgrade.
MapStartSettings StartSettingsFor(bool career, int index) {
  MapStartSettings start;
  start.IsPlayingCareer = career;
  // Sandbox maps carry -1 for both career fields.
  start.CareerLevel = career ? index : -1;
  start.FurthestCareerLevel = career ? index : -1;
  return start;
}

// The level a saved game was saved from: the name after the version.
Tessel::String ReadSavedLevelName(const Tessel::String& path) {
  std::ifstream file(path.CStr(), std::ios::binary);
  // Only the first 4096 bytes are read; the name must fit within them for the header to parse.
  std::string bytes(4096, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(file.gcount()));
  try {
    SaveReader in(bytes);
    // Skips the 16-bit version so the next field is the level name.
    in.ReadInt16();
    return in.ReadStr8();
  } catch (const Tessel::Exception&) {
    // Reading the whole file says what is wrong with it.
    return Tessel::String();
  }
}

}  // namespace

std::string SimLevel::GetTitle() const {
  // Index is zero-based, so the first career level prints as "Career 1".
  return std::string(IsCareer ? "Career " : "Sandbox ") + std::to_string(Index + 1) + " " + Name.CStr();
}

std::string FormatChecksum(uint64_t checksum) {
  char text[24];
  // Zero-padded to sixteen digits so equal checksums always print the same width.
  std::snprintf(text, sizeof text, "%016" PRIx64, checksum);
  return text;
}

std::string RunResult::Describe() const {
  char line[256];
  // Fixed at 255 characters; the unmet goals are appended afterwards and so are never cut off.
  std::snprintf(line, sizeof line,
                "%s day %i (expert %i), money %i, population %i, income %i, appearance %i, goals %i/%i, "
                "checksum %s",
                Won ? "won on" : "not won by", Day, ExpertDays, BankAccount, Population, Income, Appearance, GoalsMet,
                GoalsShown, FormatChecksum(Checksum).c_str());
  std::string text = line;
  for (const std::string& goal : UnmetGoals) text += "; not met: " + goal;
  return text;
}

void InstallSimRules(const Tessel::String& dataFolder) {
  try {
    Tessel::LocalizedText& texts = Tessel::LocalizedText::Instance();
    // The texts are loaded first because the currency locale and the rules are read from them.
    texts.Load(InFolder(dataFolder, "Text.csv"), "English");
    Tessel::ReadCurrencyLocale(texts);
    GameRules::Load(dataFolder, texts).Install();
    InstallGoalKinds();
  }
  TESSEL_TRACE("InstallSimRules")
}

std::vector<SimLevel> ListLevels(const Tessel::String& dataFolder) {
  const LevelProgression& levels = LevelProgression::Current();
  std::vector<SimLevel> list;
  // Career levels come before sandbox maps, each in list order with its own zero-based index.
  for (int i = 0; i < levels.Career.GetSize(); ++i) list.push_back(FromRecord(dataFolder, levels.Career[i], true, i));
  for (int i = 0; i < levels.Sandbox.GetSize(); ++i)
    list.push_back(FromRecord(dataFolder, levels.Sandbox[i], false, i));
  return list;
}

SimLevel LevelFromFile(const Tessel::String& path) {
  SimLevel level;
  level.Path = path;
  // Index 0 and the SimLevel defaults for vans and expert days stand in for a list record.
  level.Name = GetLevelNameFromPath(ToContentPath(path));
  level.IsCareer = false;
  level.Index = 0;
  return level;
}

// ---- a run

LevelRun::LevelRun(const SimLevel& level, const RunSettings& settings) : Settings(settings) {
  try {
    // Prepare seeds the generator before the level file is loaded and the start applied, so every
    // random draw of the start comes from the seed.
    Prepare(level.IsCareer, level.Index);
    LevelFile file = LevelFile::Load(level.Path, PropCatalogue::Current(), Tessel::LocalizedText::Instance());
    LevelProgressionRecord record;
    // Passes the list's vans so the file can fall back on them.
    record.Vans = level.Vans;
    StartLevel(*TheMap, file, file.GetStartingVans(record));
    Begin(BotRules{level.IsCareer, level.IsCareer ? level.Index : -1});
  }
  TESSEL_TRACE("LevelRun")
}

LevelRun::LevelRun(const Tessel::String& savedGame, const RunSettings& settings) : Settings(settings) {
  try {
    const LevelProgression& levels = LevelProgression::Current();
    Tessel::String name = ReadSavedLevelName(savedGame);
    int career = -1;
    // Only the name decides; with several matches the last one is used, and an empty name
    // (unreadable header) matches none and plays as a sandbox map.
    for (int i = 0; i < levels.Career.GetSize(); ++i)
      if (levels.Career[i].Name == name) career = i;
    Prepare(career >= 0, career);
    ReadSavedGameFile(*TheMap, savedGame);
    Begin(BotRules{career >= 0, career});
  }
  TESSEL_TRACE("LevelRun")
}

LevelRun::~LevelRun() {
  ThePlayer.reset();
  // The host tells the scripts' actions that it is gone and lets go of the
  // map; the map then takes its scripts with it.
  Host.reset();
  TheMap.reset();
}

void LevelRun::Prepare(bool career, int index) {
  Tessel::SeedRand(Settings.Seed);
  Presenter = std::make_unique<SimPresenter>();
  TheMap = std::make_unique<Map>();
  TheMap->Presenter = Presenter.get();
  TheMap->StartSettings = StartSettingsFor(career, index);
  // Traffic shares the generator, so installing it or not changes everything that draws
  // afterwards.
  if (Settings.WithTraffic) GameTraffic::Install(*TheMap);
  Host = std::make_unique<HeadlessScriptHost>(*TheMap);
  TheMap->TheScriptHost = Host.get();
}

void LevelRun::Begin(const BotRules& rules) {
  if (Settings.UseBot) {
    ThePlayer = std::make_unique<Bot>(*TheMap, *Host, *Presenter, rules);
    ThePlayer->KeepsLog = Settings.ReportMoves;
  }
  const int days = Settings.Days > 0 ? Settings.Days : RunSettings::DefaultDayLimit;
  // Counted from the map's current day, so a saved game plays Days more days from where it was
  // saved.
  LastDay = TheMap->Day + days;
  // A town that never earns never sees a pay day, and a paused town's clock
  // stands still: the run is bounded in frames too.
  const double seconds = static_cast<double>(days + 1) * Balance::Current().PayDayTime * 3;
  // Worked example: 150 days and a pay day time of 10 seconds give 151 × 10 × 3 = 4530 seconds,
  // which at 1/30 second a frame is 135900 frames.
  LastFrame = Frames + static_cast<int>(std::ceil(seconds / Settings.FrameTime));
  ReportedDay = TheMap->Day;
}

bool LevelRun::Step(std::ostream* report) {
  Map& map = *TheMap;
  // A win ends the run only once the victory has been handled, so the frames that handle it still
  // run.
  if ((map.IsWon && map.VictoryHandled) || map.Day >= LastDay || Frames >= LastFrame) return false;
  const float dt = Settings.FrameTime;
  // The bot acts before the town updates, and the script host runs last, seeing the updated town.
  if (ThePlayer) ThePlayer->Update(dt);
  map.Update(dt);
  Host->Update(dt);
  ++Frames;
  if (report && ThePlayer && Settings.ReportMoves) {
    const std::vector<std::string>& log = ThePlayer->GetLog();
    // Prints only the entries added since the last frame, tracked by MovesReported.
    for (; MovesReported < log.size(); ++MovesReported) *report << "  " << log[MovesReported] << '\n';
  }
  if (report && Settings.ReportDays && map.Day != ReportedDay) {
    int met = 0, shown = 0;
    for (const MapGoal* goal : map.Goals)
      if (!goal->IsInactive && !goal->IsInvisible) {
        ++shown;
        met += goal->IsMet ? 1 : 0;
      }
    char line[200];
    std::snprintf(line, sizeof line, "day %i: money %i population %i income %i appearance %i goals %i/%i checksum %s\n",
                  map.Day, map.BankAccount, map.Population, map.TotalIncome, map.Appearance, met, shown,
                  FormatChecksum(map.ComputeChecksum()).c_str());
    *report << line;
  }
  // Updated on every frame, whether or not days are reported, so a later report starts from the
  // current day.
  ReportedDay = map.Day;
  return true;
}

RunResult LevelRun::Finish() {
  const Map& map = *TheMap;
  RunResult result;
  result.LevelName = map.LevelName;
  result.Won = map.IsWon;
  result.Day = map.Day;
  result.ExpertDays = map.ExpertDays;
  result.BankAccount = map.BankAccount;
  result.Population = map.Population;
  result.Income = map.TotalIncome;
  result.Appearance = map.Appearance;
  // Same filter as the day report: inactive or invisible goals are neither counted nor listed.
  for (const MapGoal* goal : map.Goals) {
    if (goal->IsInactive || goal->IsInvisible) continue;
    ++result.GoalsShown;
    if (goal->IsMet)
      ++result.GoalsMet;
    else
      result.UnmetGoals.push_back(Tessel::ToUtf8(goal->GetText()));
  }
  result.Checksum = map.ComputeChecksum();
  result.GameTime = map.GameTime;
  result.Frames = Frames;
  result.BotMoves = ThePlayer ? ThePlayer->GetMoveCount() : 0;
  // The result is complete before saving, but a failed save throws, so the caller gets no result
  // at all.
  if (!Settings.SavePath.IsEmpty() && !WriteSavedGameFile(map, Settings.SavePath))
    throw Tessel::Exception(Tessel::String("The game could not be saved to '") + Settings.SavePath + "'.");
  return result;
}

RunResult PlayLevel(const SimLevel& level, const RunSettings& settings, std::ostream* report) {
  try {
    LevelRun run(level, settings);
    // Runs until Step reports a win, the day limit or the frame limit.
    while (run.Step(report)) {
    }
    return run.Finish();
  }
  TESSEL_TRACE("PlayLevel")
}

RunResult PlaySavedGame(const Tessel::String& path, const RunSettings& settings, std::ostream* report) {
  try {
    LevelRun run(path, settings);
    while (run.Step(report)) {
    }
    return run.Finish();
  }
  TESSEL_TRACE("PlaySavedGame")
}

}  // namespace Corvanta
