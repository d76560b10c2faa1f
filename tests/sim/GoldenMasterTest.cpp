// The golden masters' files: written and read back, what is no golden
// record, and what a run that ends otherwise is told.

#include "game/sim/GoldenMaster.h"
#include "sim/SimTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

// Every field is set. The checksum has sixteen distinct nibbles, so its zero-padded lowercase hex
// form can be matched exactly, and flipping its low bit gives a string that differs in one digit.
GoldenRecord Sample() {
  GoldenRecord record;
  record.Level = "Career 2 Fernhollow";
  record.Seed = 1;
  record.Won = true;
  record.Day = 9;
  record.Checksum = 0x0123456789ABCDEFull;
  return record;
}

// The formatted text must hold the checksum as sixteen lowercase hex digits and name the
// sim_golden tool. Parsing that text must then give back every field, so comparing the two records
// yields an empty message.
TEST(GoldenRecords, AreReadBackAsWritten) {
  GoldenRecord record = Sample();
  std::string text = FormatGoldenRecord(record);
  EXPECT_NE(text.find("checksum 0123456789abcdef\n"), std::string::npos) << text;
  EXPECT_NE(text.find("sim_golden"), std::string::npos) << "the file says how to write it again";
  GoldenRecord read;
  std::string error;
  ASSERT_TRUE(ParseGoldenRecord(text, read, error)) << error;
  EXPECT_EQ(read.Level, record.Level);
  EXPECT_EQ(read.Seed, record.Seed);
  EXPECT_EQ(read.Won, record.Won);
  EXPECT_EQ(read.Day, record.Day);
  EXPECT_EQ(read.Checksum, record.Checksum);
  EXPECT_TRUE(CompareGoldenRecords(record, read).empty());
}

TEST(GoldenRecords, ThatAreIncompleteOrUnknownAreRefused) {
  // Each row below breaks one line of this valid record. The error names the field found missing
  // or invalid, so an empty text and a text without its level line report the same error.
  const std::string good = "level Career 1 A\nseed 1\nwon no\nday 3\nchecksum 00000000000000ff\n";
  struct Row {
    std::string Text;
    const char* Error;
  };
  // A checksum shorter than sixteen digits is refused. A line with a key the parser does not know
  // fails the whole record rather than being skipped.
  const Row rows[] = {
      {"", "no valid 'level' line"},
      {"seed 1\nwon no\nday 3\nchecksum 00000000000000ff\n", "no valid 'level' line"},
      {"level A\nseed x\nwon no\nday 3\nchecksum 00000000000000ff\n", "no valid 'seed' line"},
      {"level A\nseed 1\nwon maybe\nday 3\nchecksum 00000000000000ff\n", "no valid 'won' line"},
      {"level A\nseed 1\nwon no\nchecksum 00000000000000ff\n", "no valid 'day' line"},
      {"level A\nseed 1\nwon no\nday 3\nchecksum ff\n", "no valid 'checksum' line"},
      {good + "score 12\n", "unknown line 'score 12'"},
  };
  for (const Row& row : rows) {
    GoldenRecord record;
    std::string error;
    EXPECT_FALSE(ParseGoldenRecord(row.Text, record, error)) << row.Text;
    EXPECT_EQ(error, row.Error) << row.Text;
  }
  GoldenRecord record;
  std::string error;
  // Lines starting with '#' and blank lines may come before the level line without making the
  // record invalid.
  EXPECT_TRUE(ParseGoldenRecord("# a comment\n\n" + good, record, error)) << error;
}

TEST(GoldenRecords, ARunThatEndsOtherwiseIsNamedWithWhatDiffers) {
  GoldenRecord golden = Sample();
  struct Row {
    const char* What;
    GoldenRecord Run;
  };
  // Each copy differs from the golden record in exactly one field. rfind at position 0 checks that
  // the message begins with the level name and ": ".
  GoldenRecord checksum = golden, day = golden, lost = golden;
  checksum.Checksum ^= 1;
  day.Day = 10;
  lost.Won = false;
  for (const Row& row : {Row{"checksum", checksum}, Row{"day", day}, Row{"won", lost}}) {
    std::string message = CompareGoldenRecords(golden, row.Run);
    EXPECT_EQ(message.rfind("Career 2 Fernhollow: ", 0), 0u) << row.What << ": " << message;
    EXPECT_NE(message.find("sim_golden"), std::string::npos) << row.What << ": " << message;
  }
  // 0x...EF xor 1 is 0x...EE, so the message must show the run's checksum in the same
  // sixteen-digit hex form.
  EXPECT_NE(CompareGoldenRecords(golden, checksum).find("0123456789abcdee"), std::string::npos);
}

TEST(GoldenRecords, HaveAFilePerLevelOfTheList) {
  SimLevel career, sandbox;
  career.Name = "Meadowbrook";
  sandbox.Name = "Meadowbrook";
  sandbox.IsCareer = false;
  // The file name is "Career-" or "Sandbox-", then the level name, then ".golden". A career level
  // and a sandbox map with the same name therefore keep separate files.
  EXPECT_EQ(GetGoldenFileName(career), "Career-Meadowbrook.golden");
  EXPECT_EQ(GetGoldenFileName(sandbox), "Sandbox-Meadowbrook.golden");
  TempFolder folder;
  std::string error;
  GoldenRecord record;
  // The folder is new, so a read before any write fails and says "no golden master".
  EXPECT_FALSE(ReadGoldenFile(folder.Path(), career, record, error));
  EXPECT_NE(error.find("no golden master"), std::string::npos) << error;
  ASSERT_TRUE(WriteGoldenFile(folder.Path(), Sample(), career, error)) << error;
  ASSERT_TRUE(ReadGoldenFile(folder.Path(), career, record, error)) << error;
  EXPECT_EQ(record.Checksum, Sample().Checksum);
  // A file holding only a level line does not parse, and the error names that file so it can be
  // found.
  folder.Write("Sandbox-Meadowbrook.golden", "level X\n");
  EXPECT_FALSE(ReadGoldenFile(folder.Path(), sandbox, record, error));
  EXPECT_NE(error.find("Sandbox-Meadowbrook.golden"), std::string::npos) << error;
}

}  // namespace
