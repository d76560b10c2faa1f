#pragma once
// UpgradeShelf: the rules behind the row of upgrade buttons, apart from the
// widgets: which upgrades are bought, available or locked, the order they
// stand in, the page that opens on a visit, which office building lights up
// while a button is pointed at, and what the assistant says about an
// upgrade that cannot be bought.

#include <array>

#include "game/rules/OfficeUpgrade.h"
#include "tessel/WideText.h"

namespace Corvanta {

class Balance;
class PlayerProfile;

struct UpgradeStanding {
  bool IsBought = false;
  // Not bought, and either too few career levels are completed or a
  // required upgrade is missing. A bought upgrade is never locked.
  bool IsLocked = false;
  // Not bought and too dear for the points held.
  bool IsTooExpensive = false;
  int Price = 0;
};

UpgradeStanding GetUpgradeStanding(const PlayerProfile& profile, int upgrade, const Balance& balance);

using UpgradeOrder = std::array<int, OFUP_NumUpgrades>;
// The bought upgrades, then the available ones, then the locked ones, each
// group in display order.
UpgradeOrder SortUpgrades(const PlayerProfile& profile, const Balance& balance);
// The page a visit opens on: the first upgrade not bought in view.
int GetFirstVisibleOnShowing(const UpgradeOrder& sorted, const PlayerProfile& profile);

// The upgrade whose office building lights up while that button is
// hovered: for a bought one the last bought along its line, for an
// available one itself, for a locked one (or none hovered) OFUP_None.
int GetHighlightForHover(const PlayerProfile& profile, int hovered, const Balance& balance);

// What the assistant says after a click on an upgrade that cannot be
// bought now: bought, missing required upgrades (named, in identifier
// order, joined with ", "), too few levels completed, or too few points.
Tessel::WideString ExplainUnavailableUpgrade(const PlayerProfile& profile, int upgrade, const Balance& balance);

// "OfficeUpgradeInfo.<Name>", the upgrade's title.
Tessel::WideString GetUpgradeTitle(int upgrade);

}  // namespace Corvanta
