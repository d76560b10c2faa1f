/*
 * Turns corvanta-sim's command line into a run: ParseSimOptions fills SimOptions and refuses
 * combinations that cannot be run, then RunSimCommand installs the data folder's rules, picks the
 * levels, plays each through SimSession and checks or writes golden masters. Every outcome is
 * returned as a SimExitCode rather than thrown. Content and assertion errors arrive as exceptions
 * and become exit 1, with the framework's log sent to err by a StreamLog that is alive for the
 * whole run, its catch blocks included. Parsing must happen first, because golden runs swap in
 * GetGoldenRunSettings before anything is played.
 */
#include "game/sim/SimCommand.h"

#include <charconv>
#include <filesystem>
#include <ostream>

#include "game/sim/GoldenMaster.h"
#include "tessel/Exception.h"
#include "tessel/Log.h"

namespace Corvanta {

namespace {

// The log (warnings of the content, errors) on the error stream.
class StreamLog : public Tessel::OutputListener {
public:
  // Registers with the framework's output listeners on construction and unregisters on
  // destruction, so the log reaches the stream only while this object lives; copying is deleted
  // because a copy would register or unregister the same listener twice.
  explicit StreamLog(std::ostream& stream) : Stream(stream) { Tessel::AddOutputListener(this); }
  ~StreamLog() override { Tessel::RemoveOutputListener(this); }
  StreamLog(const StreamLog&) = delete;
  StreamLog& operator=(const StreamLog&) = delete;
  void Write(const Tessel::String& text) override { Stream << text.CStr(); }

private:
  std::ostream& Stream;
};

// Accepts only text that is a whole number for T with nothing after it: "12" passes; "12x", "" and
// values out of T's range fail. For the unsigned Seed, "-1" fails as well.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && last == end && !text.empty();
}

// Whole-text match as in ParseNumber: "0.05" passes and "0.05s" fails, because end must reach the
// last character. The range check is left to the caller.
bool ParseSeconds(const std::string& text, float& value) {
  // from_chars for floats is not in every standard library we build with.
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

// Resolves the running program through /proc/self/exe where that works and falls back to the given
// executable path made absolute, so the default is "data/" beside the binary, not beside the
// working directory.
std::string DefaultDataFolder(const std::string& executable) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
  if (error || self.empty()) self = std::filesystem::absolute(executable, error);
  return (self.parent_path() / "data").string() + "/";
}

}  // namespace

// Kept in step with ParseSimOptions by hand: each option listed here has a branch there.
std::string GetSimUsage() {
  return "Usage: corvanta-sim [options] [career level name | level file.xml]\n"
         "Plays a level without a window, by default with the bot, until it is won.\n"
         "\n"
         "What to play (the first career level when none is given):\n"
         "  --level <name>          a career level of the level list\n"
         "  --sandbox <name>        a sandbox map of the level list\n"
         "  --file <path>           a level file the level list does not name (played as a sandbox map)\n"
         "  --continue <path>       a saved game\n"
         "  --all                   every career level and sandbox map, then a table of the bot's days\n"
         "How:\n"
         "  --data <folder>         the data folder (default: data/ beside the executable)\n"
         "  --seed <n>              the random seed (default 1)\n"
         "  --days <n>              game days to play, fewer when won (default: until won, at most 150)\n"
         "  --frame-time <seconds>  game time per frame (default 0.0333)\n"
         "  --no-bot                the town runs without a player\n"
         "  --no-traffic            without the town's cars and pedestrians (a faster, other run)\n"
         "What to print and write:\n"
         "  --report-days           a line per game day: money, population, income, appearance, checksum\n"
         "  --moves                 every move the bot makes\n"
         "  --save <path>           a saved game of the end\n"
         "  --require-win           exit with 3 when a level is not won (a career level: always with\n"
         "                          --all, unless the golden masters are being written)\n"
         "  --golden <folder>       compare each run with its golden master (exit 4 when one differs)\n"
         "  --update-golden <folder>  write the golden masters of the runs\n"
         "  --help                  this text\n"
         "Exit codes: 0 done, 1 error, 2 wrong command line, 3 not won, 4 golden master differs.\n";
}

// Options are read left to right and a later one overrides an earlier one. A positional argument
// and --level both fill CareerLevel, so together they count as one choice and the last one wins.
// --help skips every consistency check below.
bool ParseSimOptions(const std::vector<std::string>& arguments, SimOptions& options, std::string& error) {
  options = SimOptions();
  // Set only by the five options that change how the run plays; report, moves and save leave it
  // alone because golden runs may still use them.
  bool settingsChanged = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Consumes the next argument by advancing i, so the loop does not read an option's value again
    // as an option.
    auto value = [&](std::string& into) {
      if (i + 1 >= arguments.size()) {
        error = argument + " needs a value";
        return false;
      }
      into = arguments[++i];
      return true;
    };
    std::string text;
    if (argument == "--help" || argument == "-h") {
      options.Help = true;
    } else if (argument == "--data") {
      if (!value(options.DataFolder)) return false;
    } else if (argument == "--level") {
      if (!value(options.CareerLevel)) return false;
    } else if (argument == "--sandbox") {
      if (!value(options.SandboxMap)) return false;
    } else if (argument == "--file") {
      if (!value(options.LevelFile)) return false;
    } else if (argument == "--continue") {
      if (!value(options.SavedGame)) return false;
    } else if (argument == "--all") {
      options.All = true;
    } else if (argument == "--seed") {
      if (!value(text)) return false;
      if (!ParseNumber(text, options.Settings.Seed)) {
        error = "--seed takes a whole number from 0 to 4294967295, not '" + text + "'";
        return false;
      }
      settingsChanged = true;
    } else if (argument == "--days") {
      if (!value(text)) return false;
      // Days 0 means "until won" in RunSettings, but the command line takes only 1 or more;
      // leaving --days out gives the 0.
      if (!ParseNumber(text, options.Settings.Days) || options.Settings.Days < 1) {
        error = "--days takes a number of days from 1, not '" + text + "'";
        return false;
      }
      settingsChanged = true;
    } else if (argument == "--frame-time") {
      if (!value(text)) return false;
      float seconds = 0;
      if (!ParseSeconds(text, seconds) || !(seconds > 0 && seconds <= 1)) {
        error = "--frame-time takes seconds above 0 and at most 1, not '" + text + "'";
        return false;
      }
      options.Settings.FrameTime = seconds;
      settingsChanged = true;
    } else if (argument == "--no-bot") {
      options.Settings.UseBot = false;
      settingsChanged = true;
    } else if (argument == "--no-traffic") {
      options.Settings.WithTraffic = false;
      settingsChanged = true;
    } else if (argument == "--report-days") {
      options.Settings.ReportDays = true;
    } else if (argument == "--moves") {
      options.Settings.ReportMoves = true;
    } else if (argument == "--save") {
      if (!value(text)) return false;
      options.Settings.SavePath = Tessel::String(text.c_str());
    } else if (argument == "--require-win") {
      options.RequireWin = true;
    } else if (argument == "--golden") {
      if (!value(options.GoldenFolder)) return false;
    } else if (argument == "--update-golden") {
      if (!value(options.UpdateGoldenFolder)) return false;
    } else if (!argument.empty() && argument[0] != '-') {
      // Chosen by the ending alone: "town.xml" is a file, "Meadowbrook" a career level name, and
      // ".xml" by itself (size 4) is taken as a level name.
      bool isFile = argument.size() > 4 && argument.compare(argument.size() - 4, 4, ".xml") == 0;
      (isFile ? options.LevelFile : options.CareerLevel) = argument;
    } else {
      error = "unknown option '" + argument + "'";
      return false;
    }
  }
  if (options.Help) return true;
  // Counts how many ways of choosing a level were used; none is allowed and plays the first career
  // level.
  int chosen = (options.All ? 1 : 0) + !options.CareerLevel.empty() + !options.SandboxMap.empty() +
               !options.LevelFile.empty() + !options.SavedGame.empty();
  if (chosen > 1) {
    error = "choose one of a level, --sandbox, --file, --continue and --all";
    return false;
  }
  bool golden = !options.GoldenFolder.empty() || !options.UpdateGoldenFolder.empty();
  // Golden files are named after shipped levels (GetGoldenFileName), so a loose file or a saved
  // game has none to compare with.
  if (golden && (!options.LevelFile.empty() || !options.SavedGame.empty())) {
    error = "golden masters are kept for the levels of the level list only";
    return false;
  }
  if (golden && settingsChanged) {
    error =
        "golden masters are played with their own settings: no --seed, --days, --frame-time, --no-bot or "
        "--no-traffic";
    return false;
  }
  if (options.All && !options.Settings.SavePath.IsEmpty()) {
    error = "--save writes one level's game: not with --all";
    return false;
  }
  // Golden runs replace every run setting with the golden ones and carry over only what is printed
  // or saved, so a run matches the stored record.
  if (golden) {
    RunSettings settings = GetGoldenRunSettings();
    settings.ReportDays = options.Settings.ReportDays;
    settings.ReportMoves = options.Settings.ReportMoves;
    settings.SavePath = options.Settings.SavePath;
    options.Settings = settings;
  }
  return true;
}

int RunSimCommand(const std::vector<std::string>& arguments, const std::string& executable, std::ostream& out,
                  std::ostream& err) {
  SimOptions options;
  std::string error;
  // A bad command line returns before the log is attached or any data is read.
  if (!ParseSimOptions(arguments, options, error)) {
    err << "corvanta-sim: " << error << "\n(corvanta-sim --help lists the options)\n";
    return SIMEXIT_Usage;
  }
  if (options.Help) {
    out << GetSimUsage();
    return SIMEXIT_Done;
  }
  // Declared outside the try so that e.Print() in the catch still reaches err.
  StreamLog log(err);
  try {
    Tessel::String dataFolder(
        (options.DataFolder.empty() ? DefaultDataFolder(executable) : options.DataFolder).c_str());
    // Must come before ListLevels, which reads the level list that this call installs.
    InstallSimRules(dataFolder);
    std::vector<SimLevel> shipped = ListLevels(dataFolder);
    std::ostream* report = options.Settings.ReportDays || options.Settings.ReportMoves ? &out : nullptr;

    // Parsing refuses golden folders with a saved game, so this path never touches golden masters.
    if (!options.SavedGame.empty()) {
      RunResult result = PlaySavedGame(Tessel::String(options.SavedGame.c_str()), options.Settings, report);
      out << result.LevelName.CStr() << ": " << result.Describe() << '\n';
      return options.RequireWin && !result.Won ? SIMEXIT_NotWon : SIMEXIT_Done;
    }

    std::vector<SimLevel> levels;
    // Matches the name exactly and within the one kind only: a sandbox map's name given to --level
    // is reported missing. The comma expression pushes the level, then returns true.
    auto find = [&](const std::string& name, bool career) {
      for (const SimLevel& level : shipped)
        if (level.IsCareer == career && name == level.Name.CStr()) return levels.push_back(level), true;
      err << "corvanta-sim: the level list has no " << (career ? "career level" : "sandbox map") << " '" << name
          << "'\n";
      return false;
    };
    if (options.All) {
      levels = shipped;
    } else if (!options.CareerLevel.empty()) {
      if (!find(options.CareerLevel, true)) return SIMEXIT_Usage;
    } else if (!options.SandboxMap.empty()) {
      if (!find(options.SandboxMap, false)) return SIMEXIT_Usage;
    } else if (!options.LevelFile.empty()) {
      levels.push_back(LevelFromFile(Tessel::String(options.LevelFile.c_str())));
    } else {
      // Without a choice the first career level of the list is played, not the first entry of any
      // kind.
      for (const SimLevel& level : shipped)
        if (level.IsCareer) {
          levels.push_back(level);
          break;
        }
      if (levels.empty()) {
        err << "corvanta-sim: the level list has no career level\n";
        return SIMEXIT_Usage;
      }
    }

    int exitCode = SIMEXIT_Done;
    std::vector<std::pair<SimLevel, RunResult>> results;
    for (const SimLevel& level : levels) {
      // With a report the title comes first, so the per-day and move lines that follow can be told
      // apart level by level.
      if (report) out << level.GetTitle() << '\n';
      RunResult result = PlayLevel(level, options.Settings, report);
      out << level.GetTitle() << ": " << result.Describe() << '\n';
      results.emplace_back(level, result);
      // Writing the golden masters records the runs as they are; --all alone
      // asks for every career level to be won.
      bool winRequired = options.RequireWin || (level.IsCareer && options.All && options.UpdateGoldenFolder.empty());
      // Exit codes are overwritten in level order, so the last problem found decides: a level not
      // won followed by a later golden mismatch exits 4, and the reverse order exits 3.
      if (!result.Won && winRequired) exitCode = SIMEXIT_NotWon;
      GoldenRecord run = MakeGoldenRecord(level, options.Settings, result);
      // A write failure stops at once with exit 1 and plays no further level. The write happens
      // before any comparison for the same level.
      if (!options.UpdateGoldenFolder.empty() && !WriteGoldenFile(options.UpdateGoldenFolder, run, level, error)) {
        err << "corvanta-sim: " << error << '\n';
        return SIMEXIT_Error;
      }
      if (!options.GoldenFolder.empty()) {
        GoldenRecord golden;
        // A missing or unreadable golden file counts as a difference (exit 4) and does not stop
        // the remaining levels.
        if (!ReadGoldenFile(options.GoldenFolder, level, golden, error)) {
          err << "corvanta-sim: " << error << '\n';
          exitCode = SIMEXIT_GoldenDiffers;
        } else if (std::string difference = CompareGoldenRecords(golden, run); !difference.empty()) {
          err << "corvanta-sim: " << difference << '\n';
          exitCode = SIMEXIT_GoldenDiffers;
        }
      }
    }
    // The table is printed once after all runs, so a run that throws leaves no table at all.
    if (options.All) {
      out << "\n| Level | Goals | Expert days | Bot days | Won |\n|---|---|---|---|---|\n";
      for (const auto& [level, result] : results)
        out << "| " << level.GetTitle() << " | " << result.GoalsMet << "/" << result.GoalsShown << " | "
            << result.ExpertDays << " | " << result.Day << " | "
            << (!result.Won         ? "no"
                : result.IsExpert() ? "yes, expert"
                                    : "yes")
            << " |\n";
    }
    return exitCode;
  } catch (const Tessel::Exception& e) {
    e.Print();
    err << e.Trace.CStr();
    return SIMEXIT_Error;
  } catch (const std::exception& e) {
    err << "error: " << e.what() << '\n';
    return SIMEXIT_Error;
  }
}

}  // namespace Corvanta
