// The characters' names and pictures as the shipped texts and art give them.

#include "game/ui/characters/CharacterTable.h"
#include "tessel/resources/Bitmap.h"
#include "ui/game/CharacterFixture.h"

using namespace Corvanta;

namespace Testing {
namespace {

// Uses CharacterTest only for the shipped texts and pictures.
class CharacterTableTest : public CharacterTest {};

// Picture numbers are not identifiers (1 is Character12, 3 is Character15, 4 is Character01, 5 is
// Character03). Normal mood has no suffix, the other moods add "_happy" or "_sad", eye patches
// have no mood, and big pictures sit under "Big/".
TEST_F(CharacterTableTest, PictureNamesFollowTheIdentifierMoodAndSize) {
  struct Case {
    int Character, Mood;
    bool Big;
    const char* Portrait;
    const char* Eyes;
  };
  const Case cases[] = {
      {1, MOOD_Normal, false, "images/portraits/Character12", "images/portraits/Character12_eyes"},
      {2, MOOD_Happy, true, "images/portraits/Big/Character02_happy", "images/portraits/Big/Character02_eyes"},
      {3, MOOD_Sad, true, "images/portraits/Big/Character15_sad", "images/portraits/Big/Character15_eyes"},
      // Big portraits only for the three assistants.
      {4, MOOD_Sad, true, "images/portraits/Character01_sad", "images/portraits/Character01_eyes"},
      {18, MOOD_Happy, false, "images/portraits/Character18_happy", "images/portraits/Character18_eyes"},
      // The assistant not yet resolved shows as assistant 1, like its identifier.
      {CHARACTER_Assistant, MOOD_Normal, false, "images/portraits/Character12", "images/portraits/Character12_eyes"},
      // The stranger, and whatever is no character, has no photo and no eyes.
      {0, MOOD_Sad, false, "images/portraits/NoPhoto", ""},
      {0, MOOD_Normal, true, "images/portraits/NoPhoto", ""},
      {19, MOOD_Normal, false, "images/portraits/NoPhoto", ""},
      {-7, MOOD_Happy, false, "images/portraits/NoPhoto", ""},
      // A mood out of range is the normal one.
      {5, 3, false, "images/portraits/Character03", "images/portraits/Character03_eyes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.Character << " mood " << c.Mood << " big " << c.Big);
    // View() is compared with the C string; an empty expected name means no eye picture name at
    // all.
    EXPECT_EQ(CharacterTable::GetPortraitName(c.Character, c.Mood, c.Big).View(), c.Portrait);
    EXPECT_EQ(CharacterTable::GetEyesName(c.Character, c.Big).View(), c.Eyes);
  }
}

// Each character from 0 up to CHARACTER_NumCharacters has a loaded picture for every mood in each
// size it has, and all except character 0 have eyes.
TEST_F(CharacterTableTest, EveryPictureOfTheTablesIsInTheCharactersGroup) {
  for (int character = 0; character < CHARACTER_NumCharacters; ++character) {
    for (bool big : {false, true}) {
      if (big && !CharacterTable::HasBigPortrait(character)) continue;
      SCOPED_TRACE(testing::Message() << "character " << character << " big " << big);
      for (int mood = 0; mood < CharacterTable::NumMoods; ++mood)
        EXPECT_NE(CharacterTable::FindPortrait(character, mood, big), nullptr) << "mood " << mood;
      EXPECT_EQ(CharacterTable::FindEyes(character, big) != nullptr, character != 0);
    }
  }
}

// Each eye patch, placed at its offset, stays inside the normal-mood portrait in both directions.
TEST_F(CharacterTableTest, TheClosedEyesLieInsideTheirPortrait) {
  for (int character = 1; character < CHARACTER_NumCharacters; ++character) {
    for (bool big : {false, true}) {
      if (big && !CharacterTable::HasBigPortrait(character)) continue;
      SCOPED_TRACE(testing::Message() << "character " << character << " big " << big);
      Tessel::Bitmap* portrait = CharacterTable::FindPortrait(character, MOOD_Normal, big);
      Tessel::Bitmap* eyes = CharacterTable::FindEyes(character, big);
      ASSERT_NE(portrait, nullptr);
      ASSERT_NE(eyes, nullptr);
      Tessel::Point at = CharacterTable::GetClosedEyesOffset(character, big);
      EXPECT_LE(at.X + eyes->GetWidth(), portrait->GetWidth());
      EXPECT_LE(at.Y + eyes->GetHeight(), portrait->GetHeight());
      // The patches sit on the face, not in the corner (Character10's is a
      // whole face and the only one drawn at the corner).
      if (eyes->GetWidth() < portrait->GetWidth()) {
        // A product above zero rules out a zero offset on either axis; a patch as wide as its
        // portrait is exempt.
        EXPECT_GT(at.X * at.Y, 0);
      }
    }
  }
  EXPECT_EQ(CharacterTable::GetClosedEyesOffset(1, false), (Tessel::Point{65, 52}));
  EXPECT_EQ(CharacterTable::GetClosedEyesOffset(1, true), (Tessel::Point{69, 55}));
  // An offset is still given for a big request for character 4, which has no big portrait.
  EXPECT_EQ(CharacterTable::GetClosedEyesOffset(4, true), (Tessel::Point{72, 49})) << "no big portrait";
}

// Names come from the texts. The unresolved assistant reads as character 1, the lowercase
// "character18" resolves to 18, and unknown names or identifiers read "Stranger".
TEST_F(CharacterTableTest, DisplayNamesComeFromTheCharacterTexts) {
  EXPECT_EQ(CharacterTable::GetDisplayName(1), u"Leo Brandt");
  EXPECT_EQ(CharacterTable::GetDisplayName(CHARACTER_Assistant), u"Leo Brandt");
  EXPECT_EQ(CharacterTable::GetDisplayName(CharacterFromName(std::string_view("character18"))), u"Rosa Delgado");
  EXPECT_EQ(CharacterTable::GetDisplayName(CharacterFromName(std::string_view("Nobody"))), u"Stranger");
  EXPECT_EQ(CharacterTable::GetDisplayName(42), u"Stranger");
}

}  // namespace
}  // namespace Testing
