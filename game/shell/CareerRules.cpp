/*
 * The career rules work only on a PlayerProfile and data passed in. Reward points are paid by
 * level and bought off as office upgrades, which are kept as a bitmask. A rank is how many
 * ascending thresholds the company value reaches. Gifts and trophies are bits in the profile.
 * Award functions set those bits and report what was new. Find functions report the same without
 * changing the profile, so the two must test the same conditions in the same order.
 */
#include "game/shell/CareerRules.h"

#include <utility>

#include "game/rules/Balance.h"
#include "game/rules/LevelProgression.h"
#include "game/rules/OfficeUpgrade.h"
#include "tessel/Exception.h"

namespace Corvanta {

using namespace Tessel;

namespace {

constexpr int ExpertBonusFromLevel = 3;  // the first paid levels after the tutorial
constexpr int FirstRewardPoints = 100;
constexpr int FirstExpertBonus = 20;

}  // namespace

// A value equal to a threshold counts as reached: thresholds {100, 500, 2000} with value 500 give
// 2, value 99 gives 0, value 5000 gives 3.
int GetRankIndex(uint64_t companyValue, const Array<uint64_t>& thresholds) {
  int index = 0;
  while (index < thresholds.GetSize() && companyValue >= thresholds[index]) ++index;
  return index;
}

float GetRankProgress(uint64_t companyValue, const Array<uint64_t>& thresholds) {
  int next = GetRankIndex(companyValue, thresholds);
  if (next >= thresholds.GetSize()) return 1.0f;
  // Example with thresholds {100, 500, 2000} and value 600: next is 2, previous 500, span 1500,
  // progress 100/1500, about 0.067.
  uint64_t previous = next > 0 ? thresholds[next - 1] : 0;
  uint64_t span = thresholds[next] - previous;
  // Two equal thresholds would divide by zero; this counts such a step as complete.
  if (span == 0) return 1.0f;
  return static_cast<float>(static_cast<double>(companyValue - previous) / static_cast<double>(span));
}

bool IsOfficeUpgradeAvailable(const PlayerProfile& profile, int upgrade, const Balance& balance) {
  // Out-of-range numbers are never available; the check does not look at whether the upgrade is
  // already bought or affordable, which BuyOfficeUpgrade asserts instead.
  if (upgrade < 0 || upgrade >= OFUP_NumUpgrades) return false;
  const OfficeUpgradeBalance& rules = balance.OfficeUpgrades[upgrade];
  return profile.Career.NumLevelsCompleted >= rules.NeedLevelsCompleted &&
         (profile.OfficeUpgradesBought & rules.RequiredUpgrades) == rules.RequiredUpgrades;
}

void BuyOfficeUpgrade(PlayerProfile& profile, int upgrade, const Balance& balance) {
  TESSEL_ASSERT(upgrade >= 0 && upgrade < OFUP_NumUpgrades);
  TESSEL_ASSERT(0 == ( profile.OfficeUpgradesBought & (1u << upgrade) ));
  TESSEL_ASSERT(profile.RewardPoints >= balance.OfficeUpgrades[upgrade].Price);
  // Each upgrade is bit 1u << upgrade of OfficeUpgradesBought.
  profile.RewardPoints -= balance.OfficeUpgrades[upgrade].Price;
  profile.OfficeUpgradesBought |= 1u << upgrade;
}

void PayLevelReward(PlayerProfile& profile, const LevelProgressionRecord& level, int levelIndex, bool expert) {
  if (profile.CompanyName.empty()) {
    // Points are for a company: until it is named the player collects none.
    profile.RewardPoints = 0;
  } else if (profile.OfficeUpgradesBought == 0) {
    // Until the first upgrade is bought the points are set, not added: each level leaves 100, or
    // 120 when won as expert from level index 3 on, so unspent rewards do not pile up.
    profile.RewardPoints = FirstRewardPoints + (expert && levelIndex >= ExpertBonusFromLevel ? FirstExpertBonus : 0);
  } else {
    // After the first upgrade, level 5's RewardPoints plus its expert bonus, say, are added to
    // what is left.
    profile.RewardPoints += level.RewardPoints + (expert ? level.RewardPointsExpertBonus : 0);
  }
}

// With an upgrade already bought the profile keeps its points unchanged.
void PaySkipTutorialReward(PlayerProfile& profile) {
  if (profile.CompanyName.empty()) {
    profile.RewardPoints = 0;
  } else if (profile.OfficeUpgradesBought == 0) {
    profile.RewardPoints = FirstRewardPoints;
  }
}

// Bit 1 is the fountain, bit 2 the square; the fountain is tested first, so a level that unlocks
// both gives the square only on a later call.
GiftKind AwardGift(PlayerProfile& profile, int newHighestLevel, const LevelProgression& progression) {
  if (!(profile.GiftsAcquired & 1u) && progression.IsUnlocked(String("GiftFountain"), newHighestLevel)) {
    profile.GiftsAcquired |= 1u;
    return GIFT_Fountain;
  }
  if (!(profile.GiftsAcquired & 2u) && progression.IsUnlocked(String("GiftSquare"), newHighestLevel)) {
    profile.GiftsAcquired |= 2u;
    return GIFT_Square;
  }
  return GIFT_None;
}

bool AwardTrophy(PlayerProfile& profile, int trophy) {
  if (profile.HasTrophy(trophy)) return false;
  profile.TrophiesAcquired |= 1u << trophy;
  return true;
}

int AwardRankTrophy(PlayerProfile& profile, int oldRank, int newRank) {
  // Only the new rank's trophy is given, number newRank - 1: a jump from rank 1 to 3 gives trophy
  // 2 and skips trophy 1.
  if (newRank <= oldRank || newRank < 2) return TROPHY_Unknown;
  int rankTrophy = newRank - 1;
  // More thresholds than trophies: ranks above the fifth bring none.
  if (rankTrophy > TROPHY_MaxRankTrophy) return TROPHY_Unknown;
  return AwardTrophy(profile, rankTrophy) ? rankTrophy : TROPHY_Unknown;
}

namespace {

// The tutorial's three towns end with the third; the career with its last.
constexpr int TutorialLastLevel = 2;

}  // namespace

Array<int> AwardVictoryTrophies(PlayerProfile& profile, int careerLevel, int numCareerLevels) {
  Array<int> won;
  // Both trophies can come from one victory when the career has three levels, since level 2 is
  // then also the last.
  if (careerLevel == TutorialLastLevel && AwardTrophy(profile, TROPHY_TutorialFinished))
    won.Add(TROPHY_TutorialFinished);
  if (careerLevel == numCareerLevels - 1 && AwardTrophy(profile, TROPHY_CareerFinished)) won.Add(TROPHY_CareerFinished);
  return won;
}

int FindVictoryTrophy(const PlayerProfile& profile, int careerLevel, int numCareerLevels) {
  if (careerLevel == TutorialLastLevel && !profile.HasTrophy(TROPHY_TutorialFinished)) return TROPHY_TutorialFinished;
  if (careerLevel == numCareerLevels - 1 && !profile.HasTrophy(TROPHY_CareerFinished)) return TROPHY_CareerFinished;
  return TROPHY_Unknown;
}

int FindStandingTrophy(const PlayerProfile& profile, const CareerStanding& standing) {
  // The order of this list decides which trophy is reported first; the conditions must match
  // AwardStandingTrophies, and BestAppearance does not depend on ShowsAppearance.
  const std::pair<bool, int> conditions[] = {
      {standing.BankAccount >= 1000000, TROPHY_OneMillion},
      {standing.ShowsPopulation && standing.Population >= 150, TROPHY_Population},
      {standing.ShowsAppearance && standing.Appearance >= 100, TROPHY_Appearance},
      {standing.Appearance >= 200, TROPHY_BestAppearance},
  };
  for (const auto& [holds, trophy] : conditions)
    if (holds && !profile.HasTrophy(trophy)) return trophy;
  return TROPHY_Unknown;
}

Array<int> AwardStandingTrophies(PlayerProfile& profile, const CareerStanding& standing) {
  Array<int> won;
  auto award = [&](bool condition, int trophy) {
    if (condition && AwardTrophy(profile, trophy)) won.Add(trophy);
  };
  // Every condition is tested, so one standing can win several trophies, each listed once when
  // newly held.
  award(standing.BankAccount >= 1000000, TROPHY_OneMillion);
  award(standing.ShowsPopulation && standing.Population >= 150, TROPHY_Population);
  award(standing.ShowsAppearance && standing.Appearance >= 100, TROPHY_Appearance);
  award(standing.Appearance >= 200, TROPHY_BestAppearance);
  return won;
}

}  // namespace Corvanta
