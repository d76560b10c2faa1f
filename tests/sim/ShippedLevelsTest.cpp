// Every level the level list ships, played by the bot from the golden seed:
// a career level is won within twice its expert days, a sandbox map plays
// to its end, and every run ends as its golden master says. The levels are
// read from the list, so a level added to it is played too.

#include <filesystem>
#include <ostream>
#include <set>

#include "game/rules/LevelProgression.h"
#include "game/sim/GoldenMaster.h"
#include "sim/SimTestSupport.h"
#include "tessel/Exception.h"
#include "tessel/text/LocalizedText.h"

using namespace Corvanta;
using namespace Testing;

namespace {

struct ShippedLevel {
  std::string Name;
  bool IsCareer;
  int Index;
};

// The list as the file says, read when the tests are listed (without the
// texts: only the names count here).
std::vector<ShippedLevel> ReadLevelList() {
  std::vector<ShippedLevel> levels;
  try {
    Tessel::LocalizedText none;
    LevelProgression list = LevelProgression::Load(CORVANTA_DATA_DIR "/levels/LevelProgression.xml", none);
    for (int i = 0; i < list.Career.GetSize(); ++i) levels.push_back({list.Career[i].Name.CStr(), true, i});
    for (int i = 0; i < list.Sandbox.GetSize(); ++i) levels.push_back({list.Sandbox[i].Name.CStr(), false, i});
  } catch (const Tessel::Exception&) {
    // TheLevelListIsRead says why.
  }
  return levels;
}

void PrintTo(const ShippedLevel& level, std::ostream* out) {
  *out << (level.IsCareer ? "career level " : "sandbox map ") << level.Name;
}

class ShippedLevels : public SimTest, public ::testing::WithParamInterface<ShippedLevel> {
protected:
  SimLevel Find() const {
    for (const SimLevel& level : ListLevels(CORVANTA_DATA_DIR))
      if (level.IsCareer == GetParam().IsCareer && level.Index == GetParam().Index) return level;
    ADD_FAILURE() << "no such level";
    return SimLevel();
  }
};

TEST_P(ShippedLevels, AreWonByTheBotWithinTwiceTheirExpertDays) {
  SimLevel level = Find();
  RunSettings settings = GetGoldenRunSettings();
  // Bounded: an unwinnable level stops at the bound.
  settings.Days = 2 * level.ExpertDays;
  RunResult result = PlayLevel(level, settings, nullptr);
  if (level.IsCareer) {
    EXPECT_TRUE(result.Won) << level.GetTitle() << " is not won within " << settings.Days
                            << " days: " << result.Describe();
    // The tutorial (the levels a skip jumps over) teaches its towns at the
    // pace of its script: a player who follows it is an expert.
    const int tutorialLevels = 3;
    if (level.Index < tutorialLevels)
      EXPECT_LE(result.Day, level.ExpertDays) << level.GetTitle() << " followed as its script says";
  } else {
    // A sandbox map need not be won; it is played to its end.
    EXPECT_GT(result.Frames, 0) << level.GetTitle();
  }
  RecordProperty("BotDays", result.Day);
  RecordProperty("ExpertDays", level.ExpertDays);
}

TEST_P(ShippedLevels, EndAsTheirGoldenMastersSay) {
  SimLevel level = Find();
  RunSettings settings = GetGoldenRunSettings();
  GoldenRecord golden;
  std::string error;
  ASSERT_TRUE(ReadGoldenFile(CORVANTA_GOLDEN_DIR, level, golden, error)) << error;
  RunResult result = PlayLevel(level, settings, nullptr);
  EXPECT_EQ(CompareGoldenRecords(golden, MakeGoldenRecord(level, settings, result)), "");
}

INSTANTIATE_TEST_SUITE_P(List, ShippedLevels, ::testing::ValuesIn(ReadLevelList()),
                         [](const ::testing::TestParamInfo<ShippedLevel>& info) {
                           std::string number = std::to_string(info.param.Index + 1);
                           if (number.size() < 2) number = "0" + number;
                           return std::string(info.param.IsCareer ? "Career" : "Sandbox") + number + "_" +
                                  info.param.Name;
                         });

TEST(LevelList, IsReadAndNamesACareer) {
  std::vector<ShippedLevel> levels = ReadLevelList();
  ASSERT_FALSE(levels.empty()) << "the level list could not be read";
  EXPECT_TRUE(levels.front().IsCareer);
}

TEST(LevelList, HasAGoldenMasterForEveryLevelAndNoOther) {
  std::set<std::string> expected;
  for (const ShippedLevel& level : ReadLevelList())
    expected.insert(std::string(level.IsCareer ? "Career-" : "Sandbox-") + level.Name + ".golden");
  std::set<std::string> present;
  for (const auto& entry : std::filesystem::directory_iterator(CORVANTA_GOLDEN_DIR))
    if (entry.path().extension() == ".golden") present.insert(entry.path().filename().string());
  for (const std::string& name : expected) EXPECT_TRUE(present.count(name)) << "no golden master " << name;
  for (const std::string& name : present)
    EXPECT_TRUE(expected.count(name)) << name << " belongs to no level of the list: remove it";
}

}  // namespace
