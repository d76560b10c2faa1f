#pragma once
// DamageBuilding and DropCheck: the script breaks one of the player's
// houses, or drops a donation check on one, as soon as a house of the
// filter qualifies.

#include "game/script/ScriptAction.h"
#include "game/script/actions/BuildingFilter.h"

namespace Corvanta {

class House;

class HouseEventAction : public InstantAction {
public:
  explicit HouseEventAction(bool dropCheck) : DropsCheck(dropCheck) {}
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  void CheckContent() const override { Filter.CheckContent(*this); }
  bool Execute() override;

  const bool DropsCheck;
  BuildingFilter Filter;

private:
  bool Qualifies(const House& house) const;
};

}  // namespace Corvanta
