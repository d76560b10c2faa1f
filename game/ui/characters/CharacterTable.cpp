/*
 * Maps character and mood numbers to portrait and closed-eyes picture names, eye offsets and
 * display names. The names are built once into flat arrays on the first lookup. Every query first
 * normalizes its numbers: characters out of range fall back to the stranger and moods out of range
 * to normal, which keeps each index inside the arrays. FindPortrait and FindEyes then ask the
 * loaded resources for the picture on each call.
 */
#include "game/ui/characters/CharacterTable.h"

#include <array>

#include "game/rules/Character.h"
#include "game/script/SpeechOptions.h"
#include "game/shell/Resources.h"
#include "tessel/Format.h"
#include "tessel/text/LocalizedText.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// Indexed by mood; the normal mood adds nothing to the base name.
constexpr const char* MoodEndings[CharacterTable::NumMoods] = {"", "_happy", "_sad"};

// The closed-eyes pictures are patches laid over the eyes at these points;
// Character10's is a whole face drawn at (0, 0).
constexpr Point ClosedEyesOffsets[CHARACTER_NumCharacters] = {
    {0, 0},   {65, 52}, {71, 44}, {64, 47}, {72, 49}, {47, 48}, {58, 54}, {62, 46}, {65, 53}, {31, 45},
    {65, 42}, {53, 45}, {0, 0},   {60, 52}, {66, 51}, {54, 46}, {65, 45}, {66, 41}, {80, 47},
};
constexpr Point BigClosedEyesOffsets[CharacterTable::NumBigCharacters] = {{0, 0}, {69, 55}, {75, 50}, {67, 50}};

struct PictureNames {
  std::array<String, CHARACTER_NumCharacters * CharacterTable::NumMoods> Portraits;
  std::array<String, CHARACTER_NumCharacters> Eyes;
  std::array<String, CharacterTable::NumBigCharacters * CharacterTable::NumMoods> BigPortraits;
  std::array<String, CharacterTable::NumBigCharacters> BigEyes;

  PictureNames() {
    // Slot 0 is the stranger; its eyes entry is never assigned.
    for (int mood = 0; mood < CharacterTable::NumMoods; ++mood) Portraits[mood] = "images/portraits/NoPhoto";
    for (int character = 1; character < CHARACTER_NumCharacters; ++character) {
      String base = String("images/portraits/") + GetCharacterName(character);
      for (int mood = 0; mood < CharacterTable::NumMoods; ++mood)
        Portraits[character * CharacterTable::NumMoods + mood] = base + MoodEndings[mood];
      Eyes[character] = base + "_eyes";
    }
    // Starts at 1: HasBigPortrait never lets character 0 reach the big tables.
    for (int character = 1; character < CharacterTable::NumBigCharacters; ++character) {
      String base = String("images/portraits/Big/") + GetCharacterName(character);
      for (int mood = 0; mood < CharacterTable::NumMoods; ++mood)
        BigPortraits[character * CharacterTable::NumMoods + mood] = base + MoodEndings[mood];
      BigEyes[character] = base + "_eyes";
    }
  }
};

const PictureNames& Names() {
  // Built on the first call and reused afterwards; C++ guarantees a single initialization even
  // with several threads.
  static const PictureNames names;
  return names;
}

}  // namespace

int CharacterTable::Normalize(int character) {
  // Checked before the range test, so the unresolved assistant reads as 1 rather than as the
  // stranger.
  if (character == CHARACTER_Assistant) return 1;
  return character >= 0 && character < CHARACTER_NumCharacters ? character : CHARACTER_Unknown;
}

bool CharacterTable::HasBigPortrait(int character) {
  int value = Normalize(character);
  // Excludes 0, so the stranger always uses the regular tables.
  return value > 0 && value < NumBigCharacters;
}

int CharacterTable::NormalizeMood(int mood) { return mood >= 0 && mood < NumMoods ? mood : MOOD_Normal; }

WideString CharacterTable::GetDisplayName(int character) {
  return Tessel::GetText(Format("Character.%hs", GetCharacterName(character)));
}

const String& CharacterTable::GetPortraitName(int character, int mood, bool big) {
  // Character 5 in the happy mood gives 5 * 3 + 1 = 16. The big table is laid out the same way, so
  // the same index serves both tables.
  int index = Normalize(character) * NumMoods + NormalizeMood(mood);
  return big && HasBigPortrait(character) ? Names().BigPortraits[index] : Names().Portraits[index];
}

const String& CharacterTable::GetEyesName(int character, bool big) {
  int value = Normalize(character);
  return big && HasBigPortrait(value) ? Names().BigEyes[value] : Names().Eyes[value];
}

Point CharacterTable::GetClosedEyesOffset(int character, bool big) {
  int value = Normalize(character);
  return big && HasBigPortrait(value) ? BigClosedEyesOffsets[value] : ClosedEyesOffsets[value];
}

Bitmap* CharacterTable::FindPortrait(int character, int mood, bool big) {
  return Resources.Image(GetPortraitName(character, mood, big));
}

Bitmap* CharacterTable::FindEyes(int character, bool big) {
  const String& name = GetEyesName(character, big);
  // An empty name skips the resource lookup and gives null; DrawPortrait then never closes the
  // eyes.
  return name.IsEmpty() ? nullptr : Resources.Image(name);
}

}  // namespace Corvanta
