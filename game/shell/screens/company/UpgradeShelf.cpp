/*
 * Answers questions about the office upgrades from the profile and the balance rules.
 * GetUpgradeStanding is the single test for bought, locked and too expensive, and every other
 * function builds on it. It feeds the shelf's order, its first visible card, which building to
 * highlight on hover, and the assistant's explanation for an upgrade that cannot be bought.
 */
#include "game/shell/screens/company/UpgradeShelf.h"

#include <algorithm>

#include "game/rules/Balance.h"
#include "game/shell/PlayerProfile.h"
#include "game/shell/screens/company/CompanyLayout.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/text/LocalizedText.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// Bit n of OfficeUpgradesBought marks upgrade n as bought.
bool IsBought(const PlayerProfile& profile, int upgrade) {
  return (profile.OfficeUpgradesBought & (1u << upgrade)) != 0;
}

WideString Text(const String& key) { return LocalizedText::Instance().GetText(key); }

}  // namespace

// A bought upgrade returns at once, with IsLocked and IsTooExpensive at their defaults. It is
// locked when the career has too few levels or any required bit is missing. With required 0b101
// and bought 0b001, the AND gives 0b001, so it is locked. Points equal to the price count as
// affordable.
UpgradeStanding GetUpgradeStanding(const PlayerProfile& profile, int upgrade, const Balance& balance) {
  TESSEL_ASSERT(upgrade >= 0 && upgrade < OFUP_NumUpgrades);
  const OfficeUpgradeBalance& rules = balance.OfficeUpgrades[upgrade];
  UpgradeStanding standing;
  standing.Price = rules.Price;
  standing.IsBought = IsBought(profile, upgrade);
  if (standing.IsBought) return standing;
  standing.IsLocked = profile.Career.NumLevelsCompleted < rules.NeedLevelsCompleted ||
                      (profile.OfficeUpgradesBought & rules.RequiredUpgrades) != rules.RequiredUpgrades;
  standing.IsTooExpensive = profile.RewardPoints < rules.Price;
  return standing;
}

// Three passes put bought upgrades first, then available ones (too expensive included), then
// locked ones, each in UpgradeDisplayOrder. The assert needs UpgradeDisplayOrder to list every
// upgrade exactly once.
UpgradeOrder SortUpgrades(const PlayerProfile& profile, const Balance& balance) {
  UpgradeOrder sorted{};
  int sortedPos = 0;
  for (int group = 0; group < 3; ++group) {
    for (int upgrade : UpgradeDisplayOrder) {
      UpgradeStanding standing = GetUpgradeStanding(profile, upgrade, balance);
      int itsGroup = standing.IsBought ? 0 : standing.IsLocked ? 2 : 1;
      if (itsGroup == group) sorted[static_cast<size_t>(sortedPos++)] = upgrade;
    }
  }
  TESSEL_ASSERT(sortedPos == OFUP_NumUpgrades);
  return sorted;
}

int GetFirstVisibleOnShowing(const UpgradeOrder& sorted, const PlayerProfile& profile) {
  int first = 0;
  while (first < LastFirstVisible && IsBought(profile, sorted[static_cast<size_t>(first)])) ++first;
  return first;
}

// Out-of-range or locked hovers highlight nothing, and an unbought one highlights itself. A bought
// one follows its successor chain while the successors are bought. If A is bought, its successor B
// is bought and C after it is not, hovering A highlights B. A negative successor ends the chain.
int GetHighlightForHover(const PlayerProfile& profile, int hovered, const Balance& balance) {
  if (hovered < 0 || hovered >= OFUP_NumUpgrades) return OFUP_None;
  UpgradeStanding standing = GetUpgradeStanding(profile, hovered, balance);
  if (standing.IsLocked) return OFUP_None;
  if (!standing.IsBought) return hovered;
  int last = hovered;
  for (int next = UpgradeSuccessor[last]; next >= 0 && IsBought(profile, next); next = UpgradeSuccessor[next])
    last = next;
  return last;
}

WideString GetUpgradeTitle(int upgrade) { return Text(String("OfficeUpgradeInfo.") + GetOfficeUpgradeName(upgrade)); }

WideString ExplainUnavailableUpgrade(const PlayerProfile& profile, int upgrade, const Balance& balance) {
  UpgradeStanding standing = GetUpgradeStanding(profile, upgrade, balance);
  if (standing.IsBought) return Text("CompanyScreen.Assistant.UpgradePurchased");
  if (standing.IsLocked) {
    const OfficeUpgradeBalance& rules = balance.OfficeUpgrades[upgrade];
    // Keeps only the required upgrades that are not yet bought.
    uint32_t requiredUpgrades = rules.RequiredUpgrades & ~profile.OfficeUpgradesBought;
    if (requiredUpgrades == 0) {
      // Every upgrade it needs is there: only the career is not far enough.
      return FormatWide(Text("CompanyScreen.Assistant.UpgradeNeedsLevels"), rules.NeedLevelsCompleted);
    }
    WideString missing;
    // Missing titles are joined with ", " in upgrade number order.
    for (int required = 0; required < OFUP_NumUpgrades; ++required) {
      if (!(requiredUpgrades & (1u << required))) continue;
      if (!missing.empty()) missing += u", ";
      missing += GetUpgradeTitle(required);
    }
    return FormatWide(Text("CompanyScreen.Assistant.UpgradeRequired"), missing);
  }
  // Reached for any upgrade that is neither bought nor locked.
  return Text("CompanyScreen.Assistant.NotEnoughPoints");
}

}  // namespace Corvanta
