/*
 * Tests that PlayerProfiles writes profiles.xml in one exact text form, reads it back unchanged,
 * and accepts older spellings. They also cover how it repairs damaged or hostile entries, falls
 * back to profiles.xml.bak, and deletes files once no player is left. Each test builds on the
 * fixture's fixed random seed and its level lists: three career levels and one sandbox level. Load
 * takes those lists, so a level index, a clamp on levels completed, or a record's level name is
 * judged against them.
 */
#include <gtest/gtest.h>

#include "game/shell/PlayerProfiles.h"
#include "game/shell/Trophies.h"
#include "game/shell/UserFiles.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"
#include "tessel/Exception.h"
#include "tessel/Random.h"

using namespace Corvanta;
using Tessel::String;

namespace {

// Each test gets a fresh temporary folder, level lists and profile set, so no test sees files or
// profiles from another.
class PlayerProfilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fixed seed makes the identifiers that FindOrCreate and repairs draw come out the same on
    // every run.
    Tessel::SeedRand(1);
    Lists.Career.Add(String("Tutorial"));
    Lists.Career.Add(String("Harbour"));
    Lists.Career.Add(String("Hills"));
    Lists.Sandbox.Add(String("Meadow"));
  }
  String Folder() const { return String(Temp.Path().c_str()); }
  void WriteProfiles(const std::string& xml) const { Temp.Write("profiles.xml", xml); }
  // Loads from the temporary folder against the fixture's lists, which decide level names and how
  // many career levels a profile may claim.
  void Load() { Profiles.Load(Folder(), &Lists); }

  Testing::TempFolder Temp;
  LevelLists Lists;
  PlayerProfiles Profiles;
};

}  // namespace

// The expected text shows the stored form. Counters are written as bitwise complements:
// rewardPoints 300 becomes -301, upgradesBought 5 becomes 4294967290 and trophiesAcquired 1
// becomes 4294967294. The identifier is eight uppercase hex digits, and lines end in CRLF.
TEST_F(PlayerProfilesTest, TheFileAsWritten) {
  PlayerProfile* ann = Profiles.FindOrCreate(u"Ann", true, 80, 60);
  ann->Id = 0x00C0FFEE;
  ann->Career.NumLevelsCompleted = 3;
  ann->Career.CurrentLevel = 2;
  ann->CompanyName = u"Ann & Co";
  ann->RewardPoints = 300;
  ann->OfficeUpgradesBought = 5;
  ann->TrophiesAcquired = 1;
  ann->Assistant = 2;
  LevelResult result;
  result.Days = 12;
  result.Population = 140;
  result.PropertyValue = 5000000000ull;
  result.IsExpertResult = true;
  // Index 1 of the career list is Harbour, which is why the record's levelName is Harbour.
  ann->SetCareerResult(1, result, Lists);
  // Only a current profile gives the root a currentID attribute.
  Profiles.Current = ann;
  ASSERT_TRUE(Profiles.Save(Folder()));
  // The file's soundVolume attribute holds the MusicVolume field and musicVolume holds
  // SoundVolume. Here the call passed 80 then 60, and the file shows soundVolume 60 and
  // musicVolume 80.
  EXPECT_EQ(Temp.Read("profiles.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
            "<Profiles currentID=\"00C0FFEE\">\r\n"
            "  <Player name=\"Ann\" puid=\"00C0FFEE\" numCareerLevelsCompleted=\"3\" currentCareerLevel=\"2\" "
            "companyName=\"Ann &amp; Co\" rewardPoints=\"-301\" upgradesBought=\"4294967290\" "
            "trophiesAcquired=\"4294967294\" isWindowed=\"true\" soundVolume=\"60\" musicVolume=\"80\" "
            "assistant=\"Character02\">\r\n"
            "    <CareerRecord levelName=\"Harbour\" days=\"12\" population=\"140\" propertyValue=\"5000000000\" "
            "isExpertResult=\"true\" />\r\n"
            "  </Player>\r\n"
            "</Profiles>");
}

TEST_F(PlayerProfilesTest, ARoundTripKeepsEverything) {
  PlayerProfile* ann = Profiles.FindOrCreate(u"Ann", false, 10, 20);
  ann->Sandbox.NumLevelsCompleted = 1;
  ann->Sandbox.IsInterrupted = true;
  ann->GiftsAcquired = 3;
  // The high bit checks that Flags survive as an unsigned 32-bit value.
  ann->Flags = 0x80000001u;
  LevelResult meadow;
  meadow.Days = 40;
  ann->SetSandboxResult(0, meadow, Lists);
  // A name outside ASCII checks the UTF-8 encoding both ways.
  PlayerProfile* bob = Profiles.FindOrCreate(u"B\u00F6b \u0416", true, 100, 100);
  Profiles.Current = bob;
  ASSERT_TRUE(Profiles.Save(Folder()));
  std::string first = Temp.Read("profiles.xml");

  PlayerProfiles again;
  again.Load(Folder(), &Lists);
  ASSERT_EQ(again.GetCount(), 2);
  EXPECT_EQ(again.Current->Name, u"B\u00F6b \u0416");
  const PlayerProfile* readAnn = again.Get(0);
  EXPECT_EQ(readAnn->Id, ann->Id);
  EXPECT_FALSE(readAnn->IsWindowed);
  EXPECT_EQ(readAnn->SoundVolume, 10);
  EXPECT_EQ(readAnn->MusicVolume, 20);
  EXPECT_EQ(readAnn->Flags, 0x80000001u);
  EXPECT_EQ(readAnn->GiftsAcquired, 3u);
  ASSERT_NE(readAnn->GetSandboxResult(0), nullptr);
  EXPECT_EQ(readAnn->GetSandboxResult(0)->Days, 40);
  // A second save of the reloaded set must give the same bytes, so reading loses and reorders
  // nothing.
  ASSERT_TRUE(again.Save(Folder()));
  EXPECT_EQ(Temp.Read("profiles.xml"), first);
}

TEST_F(PlayerProfilesTest, OlderAndStrangerSpellings) {
  WriteProfiles(
      "<PROFILES current='Cid'>"
      "<player NAME='Ann' puid='1234567' maxCareerLevelAvailable='2'/>"
      "<Player name='Cid' puid='0000abcd' SoundVolume='30' musicvolume='70' assistant='character15'>"
      "<Unknown><CareerRecord levelName='Hills' days='1'/></Unknown>"
      "<careerrecord levelName='Hills' days='9' propertyValue='123456789012'/>"
      "</Player></PROFILES>");
  // Element and attribute names are matched without regard to case. maxCareerLevelAvailable is
  // read as levels completed, a puid that is not eight hex digits gets a fresh identifier, and
  // current picks a profile by name.
  Load();
  ASSERT_EQ(Profiles.GetCount(), 2);
  const PlayerProfile* ann = Profiles.Get(0);
  EXPECT_NE(ann->Id, 0x1234567u) << "a puid of seven digits is no identifier";
  EXPECT_NE(ann->Id, 0u);
  EXPECT_EQ(ann->Career.NumLevelsCompleted, 2);
  const PlayerProfile* cid = Profiles.Get(1);
  EXPECT_EQ(Profiles.Current, cid) << "current by name when no currentID is given";
  EXPECT_EQ(cid->Id, 0xABCDu);
  EXPECT_EQ(cid->MusicVolume, 30);
  EXPECT_EQ(cid->SoundVolume, 70);
  EXPECT_EQ(cid->Assistant, 3);
  ASSERT_EQ(cid->CareerRecords.GetSize(), 1) << "records inside other elements are not the profile's";
  // Hills is index 2 of the career list. The only record's property value, above 32 bits, is also
  // the whole company value.
  EXPECT_EQ(cid->GetCareerResult(2)->PropertyValue, 123456789012ull);
  EXPECT_EQ(cid->GetCompanyValue(), 123456789012ull);

  // Saving writes only the current spelling, so the older attribute does not come back.
  ASSERT_TRUE(Profiles.Save(Folder()));
  std::string saved = Temp.Read("profiles.xml");
  EXPECT_NE(saved.find("numCareerLevelsCompleted=\"2\""), std::string::npos);
  EXPECT_EQ(saved.find("maxCareerLevelAvailable"), std::string::npos);
}

// Hostile and damaged files: the game starts, and no other profile is lost.
TEST_F(PlayerProfilesTest, BadEntriesAreRepaired) {
  Testing::CapturedLog log;
  // Repairs traced: a blank name is replaced, and rewardPoints 5 reads as -6, clamped to 0.
  // soundVolume 999 becomes MusicVolume 100 and musicVolume -4 becomes SoundVolume 0. A stored 0
  // reads as all bits set for upgrades and trophies, masked to 14 and 11 bits. Levels completed
  // are capped at the career's three. The second holder of 00000002 gets a new identifier.
  WriteProfiles(
      "<Profiles currentID='00000002'>"
      "<Player name='   ' puid='00000001' rewardPoints='5'/>"
      "<Player name='Dup' puid='00000002' soundVolume='999' musicVolume='-4' upgradesBought='0' "
      "numCareerLevelsCompleted='99999999999' assistant='Nobody' trophiesAcquired='0'/>"
      "<Player name='Dup2' puid='00000002'><CareerRecord days='3'/></Player>"
      "</Profiles>");
  Load();
  ASSERT_EQ(Profiles.GetCount(), 3);
  EXPECT_TRUE(IsUsableName(Profiles.Get(0)->Name));
  EXPECT_EQ(Profiles.Get(0)->RewardPoints, 0) << "a complemented 5 is negative";
  const PlayerProfile* dup = Profiles.Get(1);
  EXPECT_EQ(dup->MusicVolume, 100);
  EXPECT_EQ(dup->SoundVolume, 0);
  EXPECT_EQ(dup->OfficeUpgradesBought, (1u << 14) - 1) << "only the fourteen upgrades exist";
  EXPECT_EQ(dup->TrophiesAcquired, (1u << 11) - 1);
  EXPECT_EQ(dup->Career.NumLevelsCompleted, 3) << "no more levels than the career has";
  EXPECT_EQ(dup->Assistant, 0);
  const PlayerProfile* second = Profiles.Get(2);
  EXPECT_NE(second->Id, dup->Id) << "two profiles never share a folder";
  EXPECT_EQ(second->CareerRecords.GetSize(), 0) << "a result without a level is dropped";
  // currentID goes to the first profile that carried the identifier, not to the one renumbered.
  EXPECT_EQ(Profiles.Current, dup);
  EXPECT_NE(log.Text.find("two profiles had the identifier 00000002"), std::string::npos);
}

// The truncated main file cannot be parsed, so it is kept as profiles.xml.unreadable and the
// backup is loaded in its place.
TEST_F(PlayerProfilesTest, AnUnreadableFileIsKeptAndTheBackupRead) {
  Temp.Write("profiles.xml.bak", "<Profiles><Player name='Safe' puid='00000010'/></Profiles>");
  const std::string damaged = "<Profiles><Player name='Ann' puid='00000020'/><Player name='Bo";
  WriteProfiles(damaged);
  Testing::CapturedLog log;
  Load();
  ASSERT_EQ(Profiles.GetCount(), 1);
  EXPECT_EQ(Profiles.Get(0)->Name, u"Safe");
  EXPECT_EQ(Temp.Read("profiles.xml.unreadable"), damaged) << "the damaged file is kept aside";

  // Without a backup, what could be read is kept.
  PlayerProfiles partial;
  Testing::TempFolder other;
  other.Write("profiles.xml", damaged);
  // With no backup, the one complete Player before the cut is kept.
  partial.Load(String(other.Path().c_str()), &Lists);
  ASSERT_EQ(partial.GetCount(), 1);
  EXPECT_EQ(partial.Get(0)->Name, u"Ann");
  ASSERT_TRUE(partial.Save(String(other.Path().c_str())));
  // Saving writes a new profiles.xml and leaves the kept damaged copy as it was.
  EXPECT_EQ(other.Read("profiles.xml.unreadable"), damaged) << "never overwritten by the new file";
}

TEST_F(PlayerProfilesTest, EmptyAndForeignFiles) {
  // Empty text, a bare declaration, another root element and unreadable bytes must all load as no
  // profiles and no current player.
  for (const char* content : {"", "<?xml version='1.0'?>", "<Records/>", "\xFF\xFE\x00\x00garbage"}) {
    Testing::TempFolder folder;
    folder.Write("profiles.xml", content);
    PlayerProfiles profiles;
    profiles.Load(String(folder.Path().c_str()), &Lists);
    EXPECT_EQ(profiles.GetCount(), 0) << content;
    EXPECT_EQ(profiles.Current, nullptr);
  }
}

// Each save moves the previous file to .bak, so the backup still lacks the second player.
TEST_F(PlayerProfilesTest, SavingKeepsThePreviousVersion) {
  Profiles.FindOrCreate(u"Ann", true, 100, 100);
  ASSERT_TRUE(Profiles.Save(Folder()));
  Profiles.FindOrCreate(u"Bob", true, 100, 100);
  ASSERT_TRUE(Profiles.Save(Folder()));
  EXPECT_EQ(Temp.Read("profiles.xml.bak").find("Bob"), std::string::npos);
  EXPECT_NE(Temp.Read("profiles.xml").find("Bob"), std::string::npos);
}

TEST_F(PlayerProfilesTest, WithNoProfilesLeftTheFileAndItsBackupAreDeleted) {
  PlayerProfile* ann = Profiles.FindOrCreate(u"Ann", true, 100, 100);
  Profiles.Current = ann;
  ASSERT_TRUE(Profiles.Save(Folder()));
  // The first save had nothing to move aside, so only the second one leaves a .bak.
  ASSERT_TRUE(Profiles.Save(Folder()));  // a backup exists now
  std::string profileFolder = Temp.File(ann->GetFolderName().CStr());
  ASSERT_TRUE(MakeFolders(String(profileFolder.c_str())));
  Temp.Write(std::string(ann->GetFolderName().CStr()) + "/career.sav", "save");
  // Deleting the current profile clears Current and removes the profile's own folder with its
  // saves.
  Profiles.Delete(ann, Folder());
  EXPECT_EQ(Profiles.Current, nullptr);
  EXPECT_FALSE(FileExists(String((profileFolder + "/career.sav").c_str()))) << "its folder goes with it";
  // With no profiles left, saving removes both files rather than writing an empty list.
  ASSERT_TRUE(Profiles.Save(Folder()));
  EXPECT_FALSE(FileExists(String(Temp.File("profiles.xml").c_str())));
  EXPECT_FALSE(FileExists(String(Temp.File("profiles.xml.bak").c_str())));
  Load();
  EXPECT_EQ(Profiles.GetCount(), 0) << "the deleted player does not come back";
}

TEST_F(PlayerProfilesTest, NamesAndIdentifiers) {
  // An empty name or one of only whitespace creates nothing and returns null.
  EXPECT_EQ(Profiles.FindOrCreate(u"", true, 100, 100), nullptr);
  EXPECT_EQ(Profiles.FindOrCreate(u"  \t", true, 100, 100), nullptr);
  PlayerProfile* ann = Profiles.FindOrCreate(u"Ann", true, 100, 100);
  EXPECT_EQ(Profiles.FindOrCreate(u"Ann", false, 0, 0), ann) << "an existing name is found, not created";
  EXPECT_EQ(Profiles.FindOrCreate(u"ann", true, 100, 100) == ann, false) << "names compare exactly";
  // Identifiers from the 15-bit generator never repeat one in use.
  Tessel::SeedRand(7);
  uint32_t first = Profiles.NewIdentifier();
  // Reseeding repeats the draw that gave first. Once ann holds that value, NewIdentifier must go
  // on to another.
  Tessel::SeedRand(7);
  ann->Id = first;
  uint32_t second = Profiles.NewIdentifier();
  EXPECT_NE(second, first);
  EXPECT_NE(second, 0u);
  EXPECT_LE(first >> 16, 65534u);
}

TEST_F(PlayerProfilesTest, TrophyAndResultAccess) {
  PlayerProfile profile;
  profile.TrophiesAcquired = 1u << TROPHY_OneMillion;
  EXPECT_TRUE(profile.HasTrophy(TROPHY_OneMillion));
  EXPECT_FALSE(profile.HasTrophy(TROPHY_BestHouse));
  // Trophy indexes outside the known range fail an assertion rather than reading a stray bit.
  EXPECT_THROW(profile.HasTrophy(TROPHY_NumTrophies), Tessel::AssertionFailedException);
  EXPECT_THROW(profile.HasTrophy(TROPHY_Unknown), Tessel::AssertionFailedException);
  LevelResult first, second;
  first.Days = 30;
  second.Days = 20;
  profile.SetCareerResult(0, first, Lists);
  profile.SetCareerResult(0, second, Lists);
  EXPECT_EQ(profile.CareerRecords.GetSize(), 1) << "the most recent result replaces the older";
  EXPECT_EQ(profile.GetCareerResult(0)->Days, 20);
  EXPECT_EQ(profile.GetCareerResult(0)->LevelName, String("Tutorial"));
  EXPECT_EQ(profile.GetCareerResult(1), nullptr);
  // Index 3 is past the three career levels.
  EXPECT_THROW(profile.SetCareerResult(3, first, Lists), Tessel::AssertionFailedException);
}
