// A player's files survive the game being killed at any moment while it
// writes them: a process writes the saved game, the profiles and the records
// over and over and is killed with SIGKILL at a random moment, a hundred
// times; each time the game must find the new or the previous version of
// every file readable, never neither.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "game/rules/Balance.h"
#include "game/rules/LevelFile.h"
#include "game/rules/LevelProgression.h"
#include "game/rules/PropCatalogue.h"
#include "game/script/LevelGoals.h"
#include "game/script/LevelStart.h"
#include "game/shell/GameRecords.h"
#include "game/shell/PlayerProfiles.h"
#include "game/shell/UserFiles.h"
#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "game/town/SavedGameFile.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/xml/XmlReader.h"

using namespace Corvanta;

namespace {

class KilledMidSave : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Balance::Install(Balance::Load(CORVANTA_DATA_DIR "/BalanceSettings.xml"));
    Tessel::LocalizedText::Instance().Load(CORVANTA_DATA_DIR "/Text.csv", "English");
    LevelProgression::Install(
        LevelProgression::Load(CORVANTA_DATA_DIR "/levels/LevelProgression.xml", Tessel::LocalizedText::Instance()));
    InstallGoalKinds();
  }
  static void TearDownTestSuite() {
    MapGoal::SetFactory(nullptr);
    LevelProgression::Reset();
    Balance::Reset();
    Tessel::LocalizedText::Instance().Clear();
  }

  // Made once in the test; each writer is a fork of it and starts writing
  // at once.
  struct Writer {
    Writer() {
      PropCatalogue props;
      LevelFile level =
          LevelFile::Load(CORVANTA_DATA_DIR "/levels/Meadowbrook.xml", props, Tessel::LocalizedText::Instance());
      StartLevel(TheMap, level, 2);
      Kim = Profiles.FindOrCreate(u"Kim", true, 50, 50);
    }
    // Never returns: writes the three files until it is killed.
    [[noreturn]] void WriteForever(const std::string& folder, int generation) {
      LevelLists lists = LevelLists::From(LevelProgression::Current());
      for (int round = 0;; ++round) {
        TheMap.BankAccount = generation * 1000 + round % 1000;
        Kim->RewardPoints = round;
        Records.RecordCareerLevel(0, 1 + round % 50, *Kim);
        WriteSavedGameFile(TheMap, (folder + "/career.sav").c_str());
        Profiles.Save(folder.c_str());
        Records.Save(folder.c_str(), lists);
      }
    }
    Map TheMap;
    PlayerProfiles Profiles;
    PlayerProfile* Kim = nullptr;
    GameRecords Records;
  };

  // The writer's generation that wrote the save, or 0 when it is unreadable.
  static int SaveGeneration(const std::string& path) {
    if (!FileExists(path.c_str())) return 0;
    try {
      Map map;
      ReadSavedGameFile(map, path.c_str());
      return map.BankAccount / 1000;
    } catch (const Tessel::Exception&) {
      return 0;
    }
  }

  static bool XmlReadable(const std::string& path) {
    if (!FileExists(path.c_str())) return false;
    Tessel::XmlReader xml(path.c_str());
    while (xml.Read()) {
    }
    return !xml.HasError();
  }

  Testing::TempFolder Folder;
};

TEST_F(KilledMidSave, TheNewOrThePreviousFileIsAlwaysReadable) {
  Testing::CapturedLog quiet;
  std::mt19937 random(20261213);
  std::string folder = Folder.Path();
  Writer writer;
  writer.Records.Load(folder.c_str(), LevelLists::From(LevelProgression::Current()),
                      TopResultDefaults::From(Balance::Current()));
  int kills = 0, caught = 0;
  for (int generation = 1; generation <= 100; ++generation) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) writer.WriteForever(folder, generation);
    // The first round also has to get the files written at all.
    int wait = generation == 1 ? 200 : static_cast<int>(random() % 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++kills;
    SCOPED_TRACE("round " + std::to_string(generation));
    std::string save = folder + "/career.sav";
    int saved = SaveGeneration(save);
    EXPECT_TRUE(saved > 0 || SaveGeneration(save + ".bak") > 0);
    if (saved == generation) ++caught;
    std::string profiles = folder + "/profiles.xml";
    EXPECT_TRUE(XmlReadable(profiles) || XmlReadable(profiles + ".bak"));
    std::string records = folder + "/records.xml";
    EXPECT_TRUE(XmlReadable(records) || XmlReadable(records + ".bak"));
    // And the game's own loader finds the player.
    PlayerProfiles loaded;
    loaded.Load(folder.c_str(), nullptr);
    EXPECT_NE(loaded.Find(u"Kim"), nullptr);
  }
  EXPECT_EQ(kills, 100) << "each writer was killed, not finished";
  EXPECT_GT(caught, 50) << "the writers were killed while writing, not before";
}

}  // namespace
