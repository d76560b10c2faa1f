#pragma once
// CharacterTable: what the game shows of each character. The numbers and
// identifiers are the rules' (CharacterFromName, GetCharacterName in
// game/rules/Character.h); here are the names, pictures and eye positions
// that go with them.
//
// The pictures sit in tables indexed by value x 3 + mood so that a portrait
// changing its mood finds its picture without building a name. They are
// looked up in the loaded resources on every call: the loading thread may
// not have loaded the CHARACTERS group yet when a table is first read.

#include "tessel/Geometry.h"
#include "tessel/Strings.h"
#include "tessel/WideText.h"

namespace Tessel {
class Bitmap;
}

namespace Corvanta {

class CharacterTable {
public:
  static constexpr int NumMoods = 3;
  // Only the three selectable assistants (1..3) have big portraits.
  static constexpr int NumBigCharacters = 4;

  // 0..18; -1 (the assistant not yet resolved) reads as 1, as its
  // identifier does, and anything else as 0 (the stranger).
  static int Normalize(int character);
  static bool HasBigPortrait(int character);
  // 0..2; anything else is the normal mood.
  static int NormalizeMood(int mood);

  // The text of "Character.<identifier>".
  static Tessel::WideString GetDisplayName(int character);

  // "images/portraits/Character12_happy"; the stranger's is NoPhoto in
  // every mood. Big is ignored for characters without big portraits.
  static const Tessel::String& GetPortraitName(int character, int mood, bool big);
  // Empty for the stranger, who never closes its eyes.
  static const Tessel::String& GetEyesName(int character, bool big);
  // Where the closed-eyes picture goes over the unscaled portrait.
  static Tessel::Point GetClosedEyesOffset(int character, bool big);

  // The loaded pictures (null while not loaded).
  static Tessel::Bitmap* FindPortrait(int character, int mood, bool big);
  static Tessel::Bitmap* FindEyes(int character, bool big);
};

}  // namespace Corvanta
