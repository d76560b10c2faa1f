// corvanta-sim's command line: the options it reads and refuses, and what
// it prints and returns for a level played, a content error, a saved game
// written and continued, and a run that differs from its golden master.

#include <sstream>

#include "game/sim/GoldenMaster.h"
#include "game/sim/SimCommand.h"
#include "sim/SimTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// All options are given at once, and each option that takes a value uses the next argument.
TEST(SimOptionsParse, ReadsWhatToPlayAndHow) {
  SimOptions options;
  std::string error;
  ASSERT_TRUE(
      ParseSimOptions({"--data", "d/", "--sandbox", "Bay", "--seed", "42", "--days", "12", "--frame-time", "0.05",
                       "--no-bot", "--no-traffic", "--report-days", "--moves", "--save", "end.sav", "--require-win"},
                      options, error))
      << error;
  EXPECT_EQ(options.DataFolder, "d/");
  EXPECT_EQ(options.SandboxMap, "Bay");
  EXPECT_EQ(options.Settings.Seed, 42u);
  EXPECT_EQ(options.Settings.Days, 12);
  EXPECT_FLOAT_EQ(options.Settings.FrameTime, 0.05f);
  EXPECT_FALSE(options.Settings.UseBot);
  EXPECT_FALSE(options.Settings.WithTraffic);
  EXPECT_TRUE(options.Settings.ReportDays);
  EXPECT_TRUE(options.Settings.ReportMoves);
  EXPECT_STREQ(options.Settings.SavePath.CStr(), "end.sav");
  EXPECT_TRUE(options.RequireWin);

  // A bare name is taken as a career level, and "maps/My.xml" as a level file.
  ASSERT_TRUE(ParseSimOptions({"Harbourside"}, options, error)) << error;
  EXPECT_EQ(options.CareerLevel, "Harbourside");
  ASSERT_TRUE(ParseSimOptions({"maps/My.xml"}, options, error)) << error;
  EXPECT_EQ(options.LevelFile, "maps/My.xml");
  // The same options parsed again with no arguments come back as seed 1, days 0, with bot and
  // traffic on. Each parse therefore starts from fresh settings, not from the previous call's 42
  // and 12.
  ASSERT_TRUE(ParseSimOptions({}, options, error)) << error;
  EXPECT_EQ(options.Settings.Seed, 1u);
  EXPECT_EQ(options.Settings.Days, 0);
  EXPECT_TRUE(options.Settings.UseBot);
  EXPECT_TRUE(options.Settings.WithTraffic);
}

TEST(SimOptionsParse, GoldenRunsTakeTheGoldenSettings) {
  SimOptions options;
  std::string error;
  // With --golden, the seed, frame time and day count come from GetGoldenRunSettings, while a
  // report flag such as --moves still applies.
  ASSERT_TRUE(ParseSimOptions({"--all", "--golden", "g", "--moves"}, options, error)) << error;
  RunSettings golden = GetGoldenRunSettings();
  EXPECT_EQ(options.Settings.Seed, golden.Seed);
  EXPECT_EQ(options.Settings.FrameTime, golden.FrameTime);
  EXPECT_EQ(options.Settings.Days, golden.Days);
  EXPECT_TRUE(options.Settings.ReportMoves);
}

TEST(SimOptionsParse, RefusesWhatCannotBeRun) {
  struct Row {
    std::vector<std::string> Arguments;
    const char* Error;
  };
  // Each row must fail with exactly this text. The seed must fit an unsigned 32-bit whole number,
  // days start at 1, and frame time lies in (0, 1]. Only one source of levels may be chosen,
  // golden runs are kept to the level list and its own settings, and --save cannot go with --all.
  const Row rows[] = {
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-3"}, "--seed takes a whole number from 0 to 4294967295, not '-3'"},
      {{"--seed", "12x"}, "--seed takes a whole number from 0 to 4294967295, not '12x'"},
      {{"--days", "0"}, "--days takes a number of days from 1, not '0'"},
      {{"--frame-time", "0"}, "--frame-time takes seconds above 0 and at most 1, not '0'"},
      {{"--frame-time", "2"}, "--frame-time takes seconds above 0 and at most 1, not '2'"},
      {{"--fast"}, "unknown option '--fast'"},
      {{"--all", "--level", "A"}, "choose one of a level, --sandbox, --file, --continue and --all"},
      {{"--file", "a.xml", "--golden", "g"}, "golden masters are kept for the levels of the level list only"},
      {{"--all", "--update-golden", "g", "--seed", "2"},
       "golden masters are played with their own settings: no --seed, --days, --frame-time, --no-bot or "
       "--no-traffic"},
      {{"--all", "--save", "x.sav"}, "--save writes one level's game: not with --all"},
  };
  for (const Row& row : rows) {
    SimOptions options;
    std::string error;
    EXPECT_FALSE(ParseSimOptions(row.Arguments, options, error)) << row.Error;
    EXPECT_EQ(error, row.Error);
  }
}

// Run empties both streams so each call's output is checked on its own. It also puts --data with
// the shipped data folder first, so every command finds the real rules and level list.
class SimCommand : public SimTest {
protected:
  int Run(std::vector<std::string> arguments) {
    Out.str("");
    Err.str("");
    arguments.insert(arguments.begin(), {"--data", CORVANTA_DATA_DIR});
    return RunSimCommand(arguments, "corvanta-sim", Out, Err);
  }
  std::ostringstream Out, Err;
};

TEST_F(SimCommand, HelpListsEveryOption) {
  // --help returns SIMEXIT_Done and prints the name of every option to the output stream.
  EXPECT_EQ(Run({"--help"}), SIMEXIT_Done);
  for (const char* option : {"--level", "--sandbox", "--file", "--continue", "--all", "--data", "--seed", "--days",
                             "--frame-time", "--no-bot", "--no-traffic", "--report-days", "--moves", "--save",
                             "--require-win", "--golden", "--update-golden", "--help"})
    EXPECT_NE(Out.str().find(option), std::string::npos) << option;
}

// An unknown option and an unknown career level name both end with SIMEXIT_Usage, with the reason
// on the error stream.
TEST_F(SimCommand, AWrongCommandLineOrLevelNameIsAUsageError) {
  EXPECT_EQ(Run({"--bogus"}), SIMEXIT_Usage);
  EXPECT_NE(Err.str().find("unknown option '--bogus'"), std::string::npos) << Err.str();
  EXPECT_EQ(Run({"--level", "Atlantis"}), SIMEXIT_Usage);
  EXPECT_NE(Err.str().find("no career level 'Atlantis'"), std::string::npos) << Err.str();
}

TEST_F(SimCommand, PlaysALevelFileAndPrintsItsDays) {
  // A town with 30000 money and a goal of 12 residents. --report-days prints a line per day, and
  // the last line names the level "Town" (WriteTown's default name), the day it was won and the
  // checksum.
  SimLevel level = WriteTown({30000, "", "<Goal type='Population' count='12'/>"});
  EXPECT_EQ(Run({"--file", level.Path.CStr(), "--report-days", "--require-win"}), SIMEXIT_Done) << Err.str();
  EXPECT_NE(Out.str().find("day 2: money "), std::string::npos) << Out.str();
  EXPECT_NE(Out.str().find("Town: won on day "), std::string::npos) << Out.str();
  EXPECT_NE(Out.str().find(" checksum "), std::string::npos);
}

TEST_F(SimCommand, ALevelNotWonIsAFailureOnlyWhenAWinIsRequired) {
  // 1000 money is far from 500 residents. With --days 2 the run still returns SIMEXIT_Done and
  // reports "not won by day 3" and the unmet goal. Only --require-win turns the same outcome into
  // SIMEXIT_NotWon.
  SimLevel level =
      WriteTown({1000, "<Building type='Bungalow' square='6 6'/>", "<Goal type='Population' count='500'/>"});
  EXPECT_EQ(Run({"--file", level.Path.CStr(), "--days", "2"}), SIMEXIT_Done) << Err.str();
  EXPECT_NE(Out.str().find("not won by day 3"), std::string::npos) << Out.str();
  EXPECT_NE(Out.str().find("not met: Reach 500 residents"), std::string::npos) << Out.str();
  EXPECT_EQ(Run({"--file", level.Path.CStr(), "--days", "2", "--require-win"}), SIMEXIT_NotWon);
}

TEST_F(SimCommand, AContentErrorEndsTheRunWithItsMessageAndTrace) {
  // The Roads list "2 1 1" gives a count of 2 but only one pair. The error must carry a trace line
  // naming LevelRun. A map without an Office also fails, and so does a file that does not exist.
  Folder.Write("Broken.xml", "<Map size='10 10'><Roads>2 1 1</Roads></Map>");
  EXPECT_EQ(Run({"--file", Folder.File("Broken.xml")}), SIMEXIT_Error);
  EXPECT_NE(Err.str().find("error: "), std::string::npos) << Err.str();
  EXPECT_NE(Err.str().find("    at LevelRun\n"), std::string::npos) << Err.str();
  Folder.Write("NoOffice.xml", "<Map size='10 10'><Building type='Bungalow' square='2 2'/></Map>");
  EXPECT_EQ(Run({"--file", Folder.File("NoOffice.xml")}), SIMEXIT_Error);
  EXPECT_NE(Err.str().find("has no Office building."), std::string::npos) << Err.str();
  EXPECT_EQ(Run({"--file", Folder.File("Missing.xml")}), SIMEXIT_Error);
}

TEST_F(SimCommand, ASavedGameOfTheEndPlaysOnWhereItStopped) {
  // The first run stops after 3 days and writes the save. Continuing from it with --require-win
  // must then reach 60 residents. A save file that does not exist is reported as a wrong save
  // version.
  SimLevel level = WriteTown({30000, "", "<Goal type='Population' count='60'/>"});
  std::string save = Folder.File("end.sav");
  ASSERT_EQ(Run({"--file", level.Path.CStr(), "--days", "3", "--save", save}), SIMEXIT_Done) << Err.str();
  EXPECT_NE(Out.str().find("not won by day 4"), std::string::npos) << Out.str();
  ASSERT_EQ(Run({"--continue", save, "--require-win"}), SIMEXIT_Done) << Err.str() << Out.str();
  EXPECT_NE(Out.str().find("Town: won on day "), std::string::npos) << Out.str();
  EXPECT_EQ(Run({"--continue", Folder.File("none.sav")}), SIMEXIT_Error);
  EXPECT_NE(Err.str().find("Incorrect save file version."), std::string::npos) << Err.str();
}

TEST_F(SimCommand, ARunThatDiffersFromItsGoldenMasterIsNamed) {
  // The record claims a win on day 1 for the first listed level, and its checksum is left at the
  // record's default. A real run must differ, so the command returns SIMEXIT_GoldenDiffers with a
  // message starting with the level's title.
  SimLevel meadowbrook = ListLevels(CORVANTA_DATA_DIR).front();
  std::string error;
  GoldenRecord stale;
  stale.Level = meadowbrook.GetTitle();
  stale.Seed = 1;
  stale.Won = true;
  stale.Day = 1;
  ASSERT_TRUE(WriteGoldenFile(Folder.Path(), stale, meadowbrook, error)) << error;
  EXPECT_EQ(Run({"--level", meadowbrook.Name.CStr(), "--golden", Folder.Path()}), SIMEXIT_GoldenDiffers);
  EXPECT_NE(Err.str().find(meadowbrook.GetTitle() + ": the run ended"), std::string::npos) << Err.str();
  // Written again on purpose, the run agrees with it.
  EXPECT_EQ(Run({"--level", meadowbrook.Name.CStr(), "--update-golden", Folder.Path()}), SIMEXIT_Done) << Err.str();
  // The same folder, after --update-golden wrote the file again, now matches the run.
  EXPECT_EQ(Run({"--level", meadowbrook.Name.CStr(), "--golden", Folder.Path()}), SIMEXIT_Done) << Err.str();
}

}  // namespace
