#pragma once
// The building filter that building-waiting actions, DamageBuilding and
// DropCheck share: which building they mean (kind, id, the rival's or the
// player's) and the id they give the building they found.

#include <string_view>

#include "game/rules/BuildingKind.h"
#include "tessel/Strings.h"
#include "tessel/WideText.h"

namespace Corvanta {

class Building;
class ScriptAction;

struct BuildingFilter {
  int Kind = BDK_Any;
  Tessel::String Id;
  bool CheckRival = true;
  bool CheckOwned = true;
  Tessel::String SetId;
  // The kind as written, when it names no kind (reported by CheckContent).
  Tessel::String UnknownKind;

  // True when the attribute was one of the filter's.
  bool ParseAttribute(std::u16string_view name, const Tessel::WideString& value);
  // A kind that names no building kind is a content error of the action.
  void CheckContent(const ScriptAction& action) const;

  // Not null; a rival's while CheckRival, or the player's while CheckOwned;
  // of the kind (any for -1); of the id (any when empty).
  bool Matches(const Building* building) const;
  // Gives the building SetId, when one is set.
  void Apply(Building* building) const;
  // Matches, and then Apply.
  bool Take(Building* building) const;
};

}  // namespace Corvanta
