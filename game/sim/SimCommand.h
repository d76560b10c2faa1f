#pragma once
// corvanta-sim's command line: what to play, how, and what to print. The
// executable's main is RunSimCommand, so the tests run the command itself.
//
// Exit codes: 0 done; 1 an error (content, assertion, a file), with its
// message; 2 a wrong command line; 3 a level not won within its days (with
// --require-win; a career level with --all); 4 a run that differs from its
// golden master.

#include <iosfwd>
#include <string>
#include <vector>

#include "game/sim/SimSession.h"

namespace Corvanta {

enum SimExitCode : int {
  SIMEXIT_Done = 0,
  SIMEXIT_Error = 1,
  SIMEXIT_Usage = 2,
  SIMEXIT_NotWon = 3,
  SIMEXIT_GoldenDiffers = 4,
};

struct SimOptions {
  std::string DataFolder;  // empty: "data/" beside the executable
  // What to play: one of these, the first career level when none is given.
  std::string CareerLevel;
  std::string SandboxMap;
  std::string LevelFile;
  std::string SavedGame;
  bool All = false;
  RunSettings Settings;
  bool RequireWin = false;
  std::string GoldenFolder;        // compare with the golden masters there
  std::string UpdateGoldenFolder;  // write them there
  bool Help = false;
};

// False with the reason for a command line that cannot be run.
bool ParseSimOptions(const std::vector<std::string>& arguments, SimOptions& options, std::string& error);
// Every option with a line on what it does.
std::string GetSimUsage();

// Runs the command (arguments without the program's name); what it plays
// goes to out, errors and the log to err. executable: the program's path,
// for the default data folder.
int RunSimCommand(const std::vector<std::string>& arguments, const std::string& executable, std::ostream& out,
                  std::ostream& err);

}  // namespace Corvanta
