/*
 * Reads the filter's attributes, reports an unknown kind at the content check, and matches and
 * renames buildings. Take is the usual entry point; Matches alone serves where renaming must not
 * happen.
 */
#include "game/script/actions/BuildingFilter.h"

#include "game/script/ScriptAction.h"
#include "game/town/Building.h"

namespace Corvanta {

bool BuildingFilter::ParseAttribute(std::u16string_view name, const Tessel::WideString& value) {
  if (IsAttribute(name, "buildingKind")) {
    // Cleared so that a later valid buildingKind attribute undoes the error of an earlier unknown
    // one.
    UnknownKind = Tessel::String();
    if (value.empty()) {
      Kind = BDK_Any;
      return true;
    }
    BuildingKind kind = BuildingKindFromName(std::u16string_view(value));
    if (kind == BDK_Unknown) {
      UnknownKind = Tessel::ToNarrow(value);
      // Until CheckContent throws, an unknown kind matches any kind.
      Kind = BDK_Any;
    } else {
      Kind = kind;
    }
  } else if (IsAttribute(name, "buildingId")) {
    Id = Tessel::ToNarrow(value);
  } else if (IsAttribute(name, "checkRival")) {
    CheckRival = ParseTrue(value);
  } else if (IsAttribute(name, "checkOwned")) {
    CheckOwned = ParseTrue(value);
  } else if (IsAttribute(name, "setBuildingId")) {
    SetId = Tessel::ToNarrow(value);
  } else {
    return false;
  }
  return true;
}

void BuildingFilter::CheckContent(const ScriptAction& action) const {
  if (!UnknownKind.IsEmpty())
    action.ThrowContentError(Tessel::String("buildingKind '") + UnknownKind + "' is no building kind.");
}

bool BuildingFilter::Matches(const Building* building) const {
  if (!building) return false;
  // A rival's building needs CheckRival and the player's needs CheckOwned; with both false,
  // nothing matches.
  if (building->IsRival ? !CheckRival : !CheckOwned) return false;
  if (Kind != BDK_Any && building->Kind != Kind) return false;
  return Id.IsEmpty() || building->Id.CompareNoCase(Id) == 0;
}

void BuildingFilter::Apply(Building* building) const {
  if (!SetId.IsEmpty()) building->Id = SetId;
}

bool BuildingFilter::Take(Building* building) const {
  if (!Matches(building)) return false;
  Apply(building);
  return true;
}

}  // namespace Corvanta
