// Bot: what the goals ask and the moves towards them, the budget that keeps
// money for the rivals' offers, where a building counts most, and when a
// new house pays for itself before a savings goal is reached.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "game/rules/Balance.h"
#include "game/script/BuildingEventGoals.h"
#include "game/script/CountGoals.h"
#include "game/script/GoalBuildingKinds.h"
#include "game/script/OwnBuildingGoal.h"
#include "game/script/Script.h"
#include "game/script/UseSpecialAbilityGoal.h"
#include "game/script/actions/GoalWaits.h"
#include "game/sim/Bot.h"
#include "game/sim/BotAbilities.h"
#include "game/sim/TownSurvey.h"
#include "game/town/Commercial.h"
#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "game/town/Park.h"
#include "game/town/ServiceBuilding.h"
#include "game/town/SpecialToConstruct.h"
#include "tessel/text/MoneyFormat.h"

namespace Corvanta {

namespace {

const BuildingBalance& BalanceOf(BuildingKind kind) { return Balance::Current().GetBuilding(kind); }

// Decorations, commercial buildings and workshops count as services here: they cover houses. So
// AnchorFits asks their anchor to cover a building, where a house's anchor must be covered by one.
bool IsServiceKind(int kind) { return IsDecorationKind(kind) || IsCommercialOrWorkshopKind(kind); }

// The player's own building, standing on a square, neither a construction preview nor demolished.
// Callers rely on this before they read the building's square.
bool IsOwned(const Building* building) {
  return !building->IsRival && !building->IsPreview && !building->IsDemolished && building->Square;
}

// A house under an operational workshop is left to it: RepairHouses neither presses Repair on it
// nor saves for its repair.
bool IsSelfRepairing(const House& house) {
  const ServiceBuilding* workshop = house.GetCoveringWorkshop();
  return workshop && workshop->IsOperational();
}

// The candidate kinds the planners scan. CheapestOf, BestGrowth and PursueAppearance pick among
// them by price or ratio, so this order only settles exact ties, where the earlier kind stays.
constexpr BuildingKind HouseKinds[] = {BDK_Bungalow,   BDK_BrickHouse, BDK_TwoStorey, BDK_Duplex,
                                       BDK_Apartments, BDK_Mansion,    BDK_Chateau};
constexpr BuildingKind CommercialKinds[] = {BDK_Shop, BDK_AmusementPark, BDK_Cinema, BDK_Dealership};
constexpr BuildingKind DecorationKinds[] = {BDK_Tree, BDK_Fountain, BDK_Park, BDK_Statue, BDK_ChineseGarden};

}  // namespace

// ---- money

bool Bot::Wants(const MapGoal& goal) const {
  // An inactive goal is never played for, and a visible one always is.
  if (goal.IsInactive) return false;
  if (!goal.IsInvisible) return true;
  // A hidden goal counts when a script waits for it.
  for (MapScript* mapScript : TheMap.Scripts) {
    auto* script = dynamic_cast<Script*>(mapScript);
    if (!script || script->IsFinished()) continue;
    // Only the action a script stands at now counts, so a goal it waits on later is ignored until
    // the script reaches that wait.
    auto* wait = dynamic_cast<WaitGoalAction*>(script->GetAction(script->GetPosition()));
    if (!wait) continue;
    for (const Tessel::String& id : wait->GoalIds)
      if (!goal.Id.IsEmpty() && id.CompareNoCase(goal.Id) == 0) return true;
  }
  return false;
}

// Money is held back for rival offers only while an unmet, wanted goal asks for no rivals or for a
// building to be bought. The reserve is then the single dearest price among the rivals that may
// offer, not the sum of their prices.
int Bot::GetRivalReserve() const {
  bool buying = false;
  for (MapGoal* goal : TheMap.Goals) {
    if (goal->IsMet || !Wants(*goal)) continue;
    if (goal->KindId == GOAL_NoRivals) buying = true;
    if (goal->KindId == GOAL_OwnBuilding && static_cast<OwnBuildingGoal*>(goal)->How == GOALHOW_Buy) buying = true;
  }
  if (!buying) return 0;
  int reserve = 0;
  for (const Building* building : TheMap.Buildings) {
    if (!building->IsRival || !building->RivalMayOffer || building->IsUnmarketable) continue;
    // An offer asks at most a quarter more than the market value.
    int price = building->isForSale ? building->Price : Tessel::RoundPrice(building->GetMarketValue() * 5 / 4);
    reserve = std::max(reserve, price);
  }
  return reserve;
}

void Bot::WaitFor(int cost) {
  // WantedMoney keeps the largest cost waited for in this decision, and Invest later aims for it.
  WantedMoney = std::max(WantedMoney, cost);
  // What an earlier goal saves up for, the later ones leave alone; unless
  // the income is too small to save it soon, and growing comes first.
  const int budget = GetBudget();
  // Example: with a budget of 1000, an income of 200 and a cost of 1800, the shortfall of 800 is
  // within five times the income. The whole 1800 is then committed, and later goals see a smaller
  // budget. With a cost of 3000 the shortfall of 2000 is too wide, and nothing is committed.
  if (cost > budget && TheMap.TotalIncome > 0 && cost - budget <= 5 * TheMap.TotalIncome) Committed += cost;
}

int Bot::GetBudget() const {
  // Committed comes off the bank before the reserve does, so money an earlier goal saves for is
  // not spent by a later one.
  const int bank = TheMap.BankAccount - Committed;
  const int reserve = GetRivalReserve();
  if (bank >= reserve) return bank - reserve;
  // Short of the next offer: save when the income gets there within a few
  // days, grow the income first when it does not.
  if (TheMap.TotalIncome > 0 && reserve - bank <= 3 * TheMap.TotalIncome) return 0;
  // A bank below zero gives a budget of 0, never a negative one.
  return std::max(0, bank);
}

// While any wanted bank goal is unmet, BuyOffers skips bargains and BuyVans buys no vans.
bool Bot::IsMoneyGoalPending() const {
  for (MapGoal* goal : TheMap.Goals)
    if (goal->KindId == GOAL_BankAccount && !goal->IsMet && Wants(*goal)) return true;
  return false;
}

bool Bot::HasWaitingJobs() const {
  // Repairs go first whatever waits: only new work holds more back.
  for (const Building* building : TheMap.JobQueue)
    if (building->IsWaitingForVans() && building->JobRequired != JOB_Repair) return true;
  return false;
}

double Bot::GetSiteValue() const {
  // Anchors of a house overlap: about one in three is a site of its own.
  double sites = static_cast<double>(Survey->FindAnchors(BDK_Bungalow).size()) / 3;
  // Example: a budget of 3000 and 30 bungalow anchors give 10 sites, so the site value is 300.
  // BestGrowth adds this to the cost of every new order.
  return std::max(0, GetBudget()) / std::max(1.0, sites);
}

// The first level's value, the same figure Order checks against the bank before it places the
// building.
int Bot::PriceOf(BuildingKind kind) const { return BalanceOf(kind).Levels[0].Value; }

// Only kinds the bot could order right now are candidates. An empty or fully locked list gives
// BDK_Unknown, which OrderSomewhere and OpenGround refuse.
BuildingKind Bot::CheapestOf(const std::vector<BuildingKind>& kinds) const {
  BuildingKind best = BDK_Unknown;
  for (BuildingKind kind : kinds)
    if (IsOrderable(kind) && (best == BDK_Unknown || PriceOf(kind) < PriceOf(best))) best = kind;
  return best;
}

// ---- where

int Bot::WantedAttendance(const Building& commercial) const {
  // The largest attendance asked by an unmet, wanted own-building goal of a matching kind; 0 when
  // no goal asks.
  int wanted = 0;
  for (const MapGoal* goal : TheMap.Goals)
    if (goal->KindId == GOAL_OwnBuilding && !goal->IsMet && Wants(*goal)) {
      const auto* own = static_cast<const OwnBuildingGoal*>(goal);
      if (GoalKindMatches(own->Kind, commercial.Kind)) wanted = std::max(wanted, own->Attendance);
    }
  return wanted;
}

int Bot::IncomeAt(BuildingKind kind, Tessel::Point anchor) const {
  const BuildingLevelBalance& level = BalanceOf(kind).Levels[0];
  // A kind whose first level earns nothing gives 0.
  if (level.Income <= 0) return 0;
  // Any premium square under the footprint gives the bonus once, however many such squares there
  // are.
  double factor = Survey->CountPremium(kind, anchor) > 0 ? Balance::Current().PremiumSquareBonusPercent : 0;
  // One service of each kind takes a house: the first that covers it.
  bool counted[BDK_NumTableKinds] = {};
  for (const Building* building : TheMap.Buildings) {
    // Only parks add to the factor, and a second park of the same kind that covers the anchor adds
    // nothing.
    if (!Tessel::IsKindOf<Park>(building) || counted[building->Kind]) continue;
    if (!Survey->WouldBeCovered(kind, anchor, *building)) continue;
    counted[building->Kind] = true;
    factor += static_cast<const Park*>(building)->GetIncomeBonus();
  }
  // Example: an income of 100, no premium and one park with a bonus of 0.1 give lround(1.1 × 100)
  // = 110, which RoundPrice then rounds.
  return Tessel::RoundPrice(static_cast<int>(std::lround((1.0 + factor) * level.Income)));
}

// FindAnchor compares scores only between anchors of one kind. For commercial kinds, BestGrowth
// also multiplies the score by the income per visitor.
double Bot::ScoreAnchor(BuildingKind kind, Tessel::Point anchor) const {
  double score = 0;
  if (IsHouseKind(kind)) {
    int base = BalanceOf(kind).Levels[0].Income;
    // A house at its plain income scores 100, and its bonuses raise that: an anchor that would
    // earn 130% of the base scores 130.
    if (base > 0) score += 100.0 * IncomeAt(kind, anchor) / base;
    for (const Building* building : TheMap.Buildings) {
      if (!IsCommercialOrWorkshopKind(building->Kind) || !Survey->WouldBeCovered(kind, anchor, *building)) continue;
      // Each commercial building or workshop that would cover the house adds 3. One that is owned
      // and short of the visitors a goal wants adds 40 more.
      score += 3;
      // Far more where a goal wants the visitors.
      if (const auto* commercial = dynamic_cast<const Commercial*>(building);
          commercial && IsOwned(commercial) && commercial->GetAttendance() < WantedAttendance(*commercial))
        score += 40;
    }
  } else if (IsServiceKind(kind)) {
    const TownSurvey::Area area = Survey->GetServiceArea(kind, anchor);
    for (const Building* building : TheMap.Buildings) {
      if (!IsOwned(building) || building->GetPotentialPopulation() <= 0 || !building->Square) continue;
      if (!area.Touches(Tessel::Point{building->Square->X, building->Square->Y},
                        BuildingFootprint{building->Width, building->Height}))
        continue;
      // lacking: the building has no service of this kind yet.
      bool lacking = !ServiceBuilding::FindService(building, kind);
      // Visitors for a shop, income for the houses around a decoration.
      score +=
          IsCommercialOrWorkshopKind(kind) ? (lacking ? building->GetPotentialPopulation() : 0) : (lacking ? 2 : 1);
    }
    // Ground a house could stand on: lost under the building, room for
    // visitors around a shop.
    const BuildingFootprint footprint = GetBuildingFootprint(kind);
    int taken = 0;
    for (int j = 0; j < footprint.Height; ++j)
      for (int i = 0; i < footprint.Width; ++i) taken += Survey->CountHouseSitesOver(anchor.X + i, anchor.Y + j);
    // Each house site under the footprint costs 0.5 for a decoration and 0.2 for any other
    // service, so a service on ground houses could use scores lower.
    score -= (IsDecorationKind(kind) ? 0.5 : 0.2) * taken;
    // A commercial kind then gains 0.5 for each house site in its area: room for homes that would
    // bring visitors.
    if (IsCommercialKind(kind)) score += 0.5 * Survey->CountHouseSitesIn(area);
  }
  // Near the office the vans come sooner.
  if (const Office* office = TheMap.TheOffice; office && office->Square)
    score -= 0.05 * (std::abs(anchor.X - office->Square->X) + std::abs(anchor.Y - office->Square->Y));
  return score;
}

bool Bot::IsPremiumKept(BuildingKind kind) const {
  for (const MapGoal* goal : TheMap.Goals) {
    if (goal->KindId != GOAL_OwnBuilding || goal->IsMet || !Wants(*goal)) continue;
    const auto* own = static_cast<const OwnBuildingGoal*>(goal);
    // Premium anchors are then barred to this kind, unless the kind itself asks for premium
    // ground.
    if (own->RequiresPremium && !GoalKindMatches(own->Kind, kind)) return true;
  }
  return false;
}

bool Bot::AnchorFits(BuildingKind kind, Tessel::Point anchor, const Building* mustCover, bool premium) const {
  if (premium && Survey->CountPremium(kind, anchor) == 0) return false;
  // Premium ground a goal asks for is kept for the kind it asks for.
  if (!premium && Survey->CountPremium(kind, anchor) > 0 && IsPremiumKept(kind)) return false;
  if (!mustCover) return true;
  // A service must cover mustCover; a house must be covered by it.
  return IsServiceKind(kind) ? Survey->WouldCover(kind, anchor, *mustCover)
                             : Survey->WouldBeCovered(kind, anchor, *mustCover);
}

bool Bot::FindAnchor(BuildingKind kind, Tessel::Point& anchor, const Building* mustCover, bool premium) {
  bool found = false;
  double best = 0;
  for (Tessel::Point candidate : Survey->FindAnchors(kind)) {
    // Anchors that Order refused stay out until Think drops the refusal 30 seconds of bot clock
    // later.
    bool refused = std::any_of(Refused.begin(), Refused.end(), [&](const Refusal& refusal) {
      return refusal.Kind == kind && refusal.Anchor.X == candidate.X && refusal.Anchor.Y == candidate.Y;
    });
    if (refused || !AnchorFits(kind, candidate, mustCover, premium)) continue;
    double score = ScoreAnchor(kind, candidate);
    // Only a strictly higher score wins, so among equal scores the first anchor the survey lists
    // stays. The first fitting anchor is taken even when its score is negative.
    if (!found || score > best) {
      found = true;
      best = score;
      anchor = candidate;
    }
  }
  return found;
}

bool Bot::OpenGround(BuildingKind kind, const Building* mustCover, bool premium) {
  if (kind == BDK_Unknown || !Rules.IsUnlocked("RoadBuilder")) return false;
  TownSurvey::AnchorFilter wanted;
  // Without mustCover or premium the survey plans a road for any anchor of the kind. With either,
  // it plans only towards anchors AnchorFits accepts.
  if (mustCover || premium) wanted = [&](Tessel::Point anchor) { return AnchorFits(kind, anchor, mustCover, premium); };
  std::optional<TownSurvey::RoadPlan> plan = Survey->PlanRoad(kind, wanted);
  // The result is what LayRoad reports: whether the end square became a road.
  return plan && LayRoad(plan->From, plan->To);
}

bool Bot::OrderSomewhere(BuildingKind kind, const Building* mustCover, bool premium) {
  if (kind == BDK_Unknown || !IsOrderable(kind)) return false;
  // Short of the price, the bot saves for it and makes no move. Otherwise it orders at the best
  // fitting anchor, or opens ground so that a later decision can order.
  if (GetBudget() < PriceOf(kind)) {
    WaitFor(PriceOf(kind));
    return false;
  }
  Tessel::Point anchor;
  if (FindAnchor(kind, anchor, mustCover, premium)) return Order(kind, anchor);
  return OpenGround(kind, mustCover, premium);
}

// ---- growth

Bot::Plan Bot::BestGrowth(Measure measure, int budget, bool anyPrice, const Building* near) {
  // Picks the plan with the most gain per unit of money. The money counts the price, a share of
  // the budget for each van job and, for new buildings, the site value.
  Plan best;
  double bestRatio = 0;
  const double siteValue = GetSiteValue();
  // Rich, the vans are what is short: every job costs one's time.
  const int vanCount = TheMap.TheOffice ? std::max(1, TheMap.TheOffice->GetVanCount()) : 1;
  // Example: a budget of 4000 and 2 vans give a job value of 500.
  const double jobValue = std::max(0, GetBudget()) / (4.0 * vanCount);
  auto consider = [&](const Plan& plan) {
    // With anyPrice the budget is ignored; the pursuers use this to learn what to save for.
    if (plan.Gain <= 0 || plan.Cost <= 0 || (!anyPrice && plan.Cost > budget)) return;
    // Example: with a job value of 500 and a site value of 300, an upgrade costing 1000 that adds
    // 20 people scores 20/1500. A bungalow costing 500 for 10 people scores 10/1300, so the
    // upgrade wins.
    double ratio = plan.Gain / (plan.Cost + jobValue + (plan.What == Plan::Order ? siteValue : 0));
    // Ratios within a hundredth of a percent count as equal, and the cheaper plan then wins; at
    // equal cost the earlier one stays.
    if (best.What == Plan::None || ratio > bestRatio * 1.0001 ||
        (ratio >= bestRatio * 0.9999 && plan.Cost < best.Cost)) {
      best = plan;
      bestRatio = ratio;
    }
  };
  const int vans = TheMap.TheOffice ? TheMap.TheOffice->GetVanCount() : 0;
  // The extra inhabitants from upgrades are added to the gain of a new house only, not to an
  // upgrade.
  const int extra = TheMap.GetUpgradeEffects().GetExtraInhabitants();
  for (BuildingKind kind : HouseKinds) {
    const BuildingBalance& balance = BalanceOf(kind);
    Plan plan;
    // A kind is skipped when the company has fewer vans than it takes to build. With near set,
    // only anchors the near building would cover are used.
    if (!IsOrderable(kind) || vans < balance.ConstructionVansCount || !FindAnchor(kind, plan.Anchor, near)) continue;
    plan.What = Plan::Order;
    plan.Kind = kind;
    plan.Cost = balance.Levels[0].Value;
    plan.Gain = measure == MEASURE_Population ? balance.Levels[0].Population + extra : IncomeAt(kind, plan.Anchor);
    consider(plan);
  }
  for (Building* building : TheMap.Buildings) {
    auto* house = dynamic_cast<House*>(building);
    // Only intact, idle, owned houses that are not for sale and have an upgrade offered qualify.
    if (!house || !IsOwned(house) || house->IsBroken || house->HasJob() || house->isForSale ||
        !house->IsUpgradeOffered())
      continue;
    // With near set, only houses that service building serves qualify; a near building that is not
    // a service rules out every upgrade.
    if (near && !(IsServiceKind(near->Kind) && static_cast<const ServiceBuilding*>(near)->Serves(house))) continue;
    // The input filter must allow both the click on the house and its Upgrade button.
    if (!AllowsClickOn(*house) || !AllowsButton(*house, MENU_Upgrade)) continue;
    Plan plan;
    plan.What = Plan::Upgrade;
    plan.Kind = house->Kind;
    plan.Target = house;
    plan.Cost = house->LevelBalance->UpgradeCost;
    plan.Gain = measure == MEASURE_Population ? house->NextLevelBalance->Population - house->LevelBalance->Population
                                              : house->GetUpgradedIncome() - house->GetIncome();
    consider(plan);
  }
  // Commercial buildings are planned only for income, and never near a given building.
  if (measure == MEASURE_Income && !near) {
    for (BuildingKind kind : CommercialKinds) {
      const BuildingBalance& balance = BalanceOf(kind);
      Plan plan;
      if (!IsOrderable(kind) || vans < balance.ConstructionVansCount || !FindAnchor(kind, plan.Anchor)) continue;
      plan.What = Plan::Order;
      plan.Kind = kind;
      plan.Cost = balance.Levels[0].Value;
      // The score of a commercial anchor is the people it would draw.
      plan.Gain = std::max(0.0, ScoreAnchor(kind, plan.Anchor)) * balance.Levels[0].IncomePerVisitor;
      consider(plan);
    }
  }
  return best;
}

bool Bot::Carry(const Plan& plan) {
  switch (plan.What) {
    case Plan::Order: return Order(plan.Kind, plan.Anchor);
    // Press selects the house first when needed.
    case Plan::Upgrade: return Press(*plan.Target, MENU_Upgrade);
    // A plan of None carries nothing and returns false.
    case Plan::None: break;
  }
  return false;
}

bool Bot::PursuePopulation(int missing) {
  // What the work under way adds; a broken house may break again, so it
  // counts for nothing.
  int pending = 0;
  for (const Building* building : TheMap.Buildings)
    if (IsOwned(building) && IsHouseKind(building->Kind) &&
        (building->JobRequired == JOB_Construct || building->JobRequired == JOB_Upgrade))
      pending += building->GetPotentialPopulation() - building->GetPopulation();
  // Example: with 50 people missing and 40 coming, the gap is still open and the bot acts; with 50
  // coming it waits. Waiting jobs other than repairs also stop it.
  if (missing <= pending || HasWaitingJobs()) return false;
  const BuildingKind cheapest = CheapestOf({std::begin(HouseKinds), std::end(HouseKinds)});
  // When no anchor is left for the cheapest house, a road comes first.
  if (Survey->FindAnchors(cheapest).empty() && OpenGround(cheapest)) return true;
  // An affordable plan is carried. Otherwise the best plan at any price sets the money to save,
  // and no move is made.
  Plan plan = BestGrowth(MEASURE_Population, GetBudget(), false);
  if (plan.What != Plan::None) return Carry(plan);
  Plan any = BestGrowth(MEASURE_Population, 0, true);
  if (any.What != Plan::None) {
    WaitFor(any.Cost);
    return false;
  }
  // With nothing to build at any price, ground is opened for the cheapest house.
  return OpenGround(cheapest);
}

bool Bot::PursueIncome(int missing) {
  // The same steps as PursuePopulation, but counting the income still to come from any owned
  // building under construction or upgrade, each at least 0.
  int pending = 0;
  for (const Building* building : TheMap.Buildings)
    if (IsOwned(building) && (building->JobRequired == JOB_Construct || building->JobRequired == JOB_Upgrade))
      pending += std::max(0, building->GetPotentialIncome() - building->GetIncome());
  if (missing <= pending || HasWaitingJobs()) return false;
  const BuildingKind cheapest = CheapestOf({std::begin(HouseKinds), std::end(HouseKinds)});
  if (Survey->FindAnchors(cheapest).empty() && OpenGround(cheapest)) return true;
  Plan plan = BestGrowth(MEASURE_Income, GetBudget(), false);
  if (plan.What != Plan::None) return Carry(plan);
  Plan any = BestGrowth(MEASURE_Income, 0, true);
  if (any.What != Plan::None) {
    WaitFor(any.Cost);
    return false;
  }
  return OpenGround(cheapest);
}

bool Bot::PursueAppearance(int missing) {
  // The most appearance for the money, among the decorations on offer.
  BuildingKind best = BDK_Unknown;
  double bestRatio = 0;
  for (BuildingKind kind : DecorationKinds) {
    const BuildingLevelBalance& level = BalanceOf(kind).Levels[0];
    if (!IsOrderable(kind) || level.Happiness <= 0) continue;
    // Beyond what is missing a bigger one buys nothing more.
    double ratio = static_cast<double>(std::min(level.Happiness, missing)) / level.Value;
    if (best == BDK_Unknown || ratio > bestRatio) {
      best = kind;
      bestRatio = ratio;
    }
  }
  // When no decoration can be ordered, best stays BDK_Unknown and no move is made.
  return OrderSomewhere(best);
}

// ---- the goals

bool Bot::PursueGoals() {
  // Goals are tried in the map's order, and the first one that makes a move ends the decision.
  // Each earlier WaitFor raises Committed and so shrinks the budget the later goals see.
  for (MapGoal* goal : TheMap.Goals)
    if (!goal->IsMet && Wants(*goal) && Pursue(*goal)) return true;
  return false;
}

bool Bot::Pursue(MapGoal& goal) {
  switch (goal.KindId) {
    case GOAL_OwnBuilding: return PursueOwnBuilding(static_cast<OwnBuildingGoal&>(goal));
    case GOAL_RepairBuilding: {
      auto& repairs = static_cast<RepairBuildingGoal&>(goal);
      return PursueRepairs(repairs.Kind, repairs.BuildingId.CStr());
    }
    case GOAL_DemolishBuilding: {
      auto& demolitions = static_cast<DemolishBuildingGoal&>(goal);
      return PursueDemolition(demolitions.Kind, demolitions.Count - demolitions.Counter);
    }
    case GOAL_Income: return PursueIncome(static_cast<CountGoal&>(goal).Count - TheMap.TotalIncome);
    case GOAL_Population: return PursuePopulation(static_cast<CountGoal&>(goal).Count - TheMap.Population);
    case GOAL_Happiness: return PursueAppearance(static_cast<CountGoal&>(goal).Count - TheMap.Appearance);
    case GOAL_ConstructionVans: {
      Office* office = TheMap.TheOffice;
      // While a van is on its way, no second one is bought.
      if (!office || office->IsDeliveringVan) return false;
      if (!office->CanBuyVan()) {
        WaitFor(office->GetConstructionVanCost());
        return false;
      }
      return Press(*office, MENU_BuyVan);
    }
    case GOAL_UseSpecialAbility: {
      auto& uses = static_cast<UseSpecialAbilityGoal&>(goal);
      // A simultaneous goal asks for the full count at once; any other asks only for the uses
      // still missing.
      return PursueAbility(uses.Kind, uses.Simultaneously ? uses.Count : uses.Count - uses.Counter,
                           uses.Simultaneously);
    }
    default: return false;  // the bank account and the rivals: saved for and bought as offered
  }
}

bool Bot::PursueOwnBuilding(OwnBuildingGoal& goal) {
  if (goal.Matching >= goal.Count) return false;  // held for its duration
  int counting = 0, coming = 0;
  std::vector<Building*> lacking;
  for (Building* building : TheMap.Buildings) {
    // counting: matching buildings the goal counts already. coming: those that more work could
    // make count. A building no move can change is in neither.
    if (!GoalKindMatches(goal.Kind, building->Kind) || !IsOwned(building)) continue;
    if (goal.Counts(*building)) {
      ++counting;
      continue;
    }
    // What no move can change.
    if (goal.How == GOALHOW_Buy && !building->WasBought) continue;
    if (goal.RequiresPremium && !building->IsOnPremium) continue;
    // A building below the required level that is not a house cannot be upgraded by the bot.
    if (building->Level < goal.Upgrades && !IsHouseKind(building->Kind)) continue;
    ++coming;
    lacking.push_back(building);
  }
  // First what the buildings there still lack.
  for (Building* building : lacking) {
    if (auto* special = dynamic_cast<SpecialToConstruct*>(building)) {
      // A landmark already built, or with work under way, needs nothing here.
      if (special->IsBuilt || special->HasJob()) continue;
      if (special->CanConstruct()) return Press(*special, MENU_Construct);
      // Without the means to construct it, its price is saved for.
      WaitFor(PriceOf(special->Kind));
      // Every van of the company counts for a landmark.
      if (TheMap.TheOffice && TheMap.TheOffice->GetVanCount() < special->Balance->ConstructionVansCount &&
          TheMap.TheOffice->CanBuyVan())
        return Press(*TheMap.TheOffice, MENU_BuyVan);
      continue;
    }
    if (!building->IsOperational() || building->HasJob()) continue;
    auto* house = dynamic_cast<House*>(building);
    // A house below the goal's level is upgraded when it can be, or its upgrade cost is saved for.
    // Nothing more is tried for that house in this decision.
    if (house && house->Level < goal.Upgrades) {
      if (house->CanUpgrade()) return Press(*house, MENU_Upgrade);
      if (house->IsUpgradeOffered() && !house->IsBroken) WaitFor(house->LevelBalance->UpgradeCost);
      continue;
    }
    if (house) {
      for (BuildingKind service : goal.RequiredServices)
        if (!ServiceBuilding::FindService(house, service)) return OrderSomewhere(service, house);
      // The bonus factor is compared as a rounded percent: 0.148 becomes 15, which meets an
      // IncomeBonus of 15.
      if (std::lround(house->GetBonusFactor() * 100) < goal.IncomeBonus) {
        // The decoration that adds most to its income for the money, of a
        // kind that does not serve it yet.
        BuildingKind best = BDK_Unknown;
        double bestRatio = 0;
        for (BuildingKind kind : DecorationKinds) {
          const BuildingLevelBalance& level = BalanceOf(kind).Levels[0];
          if (!IsOrderable(kind) || ServiceBuilding::FindService(house, kind)) continue;
          // Ranked by SpecialAbilityValue per unit of price.
          double ratio = level.SpecialAbilityValue / level.Value;
          if (best == BDK_Unknown || ratio > bestRatio) {
            best = kind;
            bestRatio = ratio;
          }
        }
        // When no decoration can be ordered, the bot goes on to the next building instead of
        // returning.
        if (OrderSomewhere(best, house)) return true;
      }
    }
    if (auto* commercial = dynamic_cast<Commercial*>(building);
        commercial && commercial->GetAttendance() < goal.Attendance) {
      // More people in the houses it serves, then more houses around it.
      for (Building* served : commercial->Served) {
        auto* house = dynamic_cast<House*>(served);
        if (house && IsOwned(house) && house->CanUpgrade()) return Press(*house, MENU_Upgrade);
      }
      // Waiting jobs stop new houses here, but not the upgrades tried just above.
      if (HasWaitingJobs()) continue;
      Plan plan = BestGrowth(MEASURE_Population, GetBudget(), false, commercial);
      // Only an order is carried, since upgrades of the served houses were tried just above.
      if (plan.What == Plan::Order) return Carry(plan);
      if (OpenGround(CheapestOf({std::begin(HouseKinds), std::end(HouseKinds)}), commercial)) return true;
    }
  }
  // A goal to buy buildings never leads to a new order.
  if (counting + coming >= goal.Count || goal.How == GOALHOW_Buy || HasWaitingJobs()) return false;
  // Then one more.
  BuildingKind kind = goal.Kind == BDK_Any ? CheapestOf({std::begin(HouseKinds), std::end(HouseKinds)})
                                           : static_cast<BuildingKind>(goal.Kind);
  if (kind == BDK_Unknown || IsSpecialKind(kind)) return false;  // landmarks stand where the level put them
  // Where the services it needs already reach, when there is such ground.
  for (BuildingKind service : goal.RequiredServices)
    for (Building* building : TheMap.Buildings)
      if (building->Kind == service && building->IsOperational() && !building->IsRival &&
          OrderSomewhere(kind, building, goal.RequiresPremium))
        return true;
  return OrderSomewhere(kind, nullptr, goal.RequiresPremium);
}

bool Bot::PursueRepairs(int kind, const std::string& id) {
  // On a map where nothing breaks, the bot makes no move for repairs.
  if (!TheMap.BuildingsCanGetBroken) return false;
  bool any = false;
  for (Building* building : TheMap.Buildings) {
    auto* house = dynamic_cast<House*>(building);
    if (!house || !IsOwned(house) || !GoalKindMatches(kind, house->Kind)) continue;
    if (!id.empty() && house->Id.CompareNoCase(Tessel::String(id.c_str())) != 0) continue;
    any = true;
  }
  // Houses break by themselves: there must be one to break.
  if (any || !id.empty() || HasWaitingJobs()) return false;
  BuildingKind build =
      kind == BDK_Any ? CheapestOf({std::begin(HouseKinds), std::end(HouseKinds)}) : static_cast<BuildingKind>(kind);
  // A kind that is not a house leads to no order.
  return IsHouseKind(build) && OrderSomewhere(build);
}

bool Bot::PursueDemolition(int kind, int missing) {
  // Demolitions under way count when they end.
  for (const Building* building : TheMap.Buildings)
    if (IsOwned(building) && GoalKindMatches(kind, building->Kind) && building->JobRequired == JOB_Demolish) --missing;
  if (missing <= 0) return false;
  // A building no goal counts, cheapest first.
  Building* chosen = nullptr;
  for (Building* building : TheMap.Buildings) {
    if (!IsOwned(building) || !GoalKindMatches(kind, building->Kind) || !building->CanDemolish()) continue;
    // The office is never demolished, nor a building already being demolished.
    if (building->Kind == BDK_Office || building->IsBeingDemolished) continue;
    bool counted = false;
    // A building that any wanted own-building goal counts is kept, whether that goal is met or
    // not.
    for (MapGoal* goal : TheMap.Goals)
      if (goal->KindId == GOAL_OwnBuilding && Wants(*goal) && static_cast<OwnBuildingGoal*>(goal)->Counts(*building))
        counted = true;
    if (counted) continue;
    if (!chosen || building->GetMarketValue() < chosen->GetMarketValue()) chosen = building;
  }
  if (chosen) return Demolish(*chosen);
  // With nothing to demolish, the bot orders a building of the kind to pull down later, provided
  // the bulldozer is unlocked; for BDK_Any that is the cheapest decoration.
  if (!Rules.IsUnlocked("Buldozer")) return false;
  BuildingKind build = kind == BDK_Any ? CheapestOf({std::begin(DecorationKinds), std::end(DecorationKinds)})
                                       : static_cast<BuildingKind>(kind);
  // Landmarks are never ordered.
  return build != BDK_Unknown && !IsSpecialKind(build) && OrderSomewhere(build);
}

bool Bot::IsAbilityHeld(int kind) const {
  for (MapGoal* goal : TheMap.Goals) {
    if (goal->KindId != GOAL_UseSpecialAbility || goal->IsMet || !Wants(*goal)) continue;
    auto* uses = static_cast<UseSpecialAbilityGoal*>(goal);
    // The hold lasts only until the goal's run begins: once RunningUntil is set, UseAbilities may
    // press these buttons again.
    if (uses->Simultaneously && GoalKindMatches(uses->Kind, kind) && uses->RunningUntil.IsEmpty()) return true;
  }
  return false;
}

bool Bot::PursueAbility(int kind, int count, bool simultaneously) {
  std::vector<Building*> owned, ready;
  for (Building* building : TheMap.Buildings) {
    if (!IsOwned(building) || !GoalKindMatches(kind, building->Kind) || GetAbilityButton(*building) < 0) continue;
    owned.push_back(building);
    if (IsAbilityReady(*building)) ready.push_back(building);
  }
  // Together: all at once once enough are ready, or go on once begun.
  bool begun = false;
  // begun: some goal for this kind has a run under way, so each ready building joins it, one per
  // decision.
  for (MapGoal* goal : TheMap.Goals)
    if (goal->KindId == GOAL_UseSpecialAbility &&
        GoalKindMatches(static_cast<UseSpecialAbilityGoal*>(goal)->Kind, kind))
      begun = begun || !static_cast<UseSpecialAbilityGoal*>(goal)->RunningUntil.IsEmpty();
  // Example: a simultaneous goal for 3 with only 2 ready waits. With 3 ready it presses the first,
  // and later decisions press the rest while begun holds.
  if (!ready.empty() && (!simultaneously || begun || static_cast<int>(ready.size()) >= count))
    return Press(*ready.front(), GetAbilityButton(*ready.front()));
  // With enough buildings owned, or jobs waiting, nothing new is started.
  if (static_cast<int>(owned.size()) >= count || HasWaitingJobs()) return false;
  // Commercial kinds are ordered; other kinds are landmarks, constructed where they already stand.
  if (IsCommercialKind(kind)) return OrderSomewhere(static_cast<BuildingKind>(kind));
  for (Building* building : TheMap.Buildings) {
    auto* special = dynamic_cast<SpecialToConstruct*>(building);
    if (special && IsOwned(special) && GoalKindMatches(kind, special->Kind) && !special->IsBuilt &&
        !special->HasJob() && special->CanConstruct())
      return Press(*special, MENU_Construct);
  }
  return false;
}

// ---- upkeep

bool Bot::BuyOffers() {
  // Read once, before any purchase. While it is above zero every offer is wanted, because a goal
  // asks for buying or for no rivals.
  const int reserveBefore = GetRivalReserve();
  for (Building* building : TheMap.Buildings) {
    if (!building->IsRival || !building->isForSale || !building->CanBuy()) continue;
    bool wanted = reserveBefore > 0;
    for (MapGoal* goal : TheMap.Goals)
      if (goal->KindId == GOAL_OwnBuilding && !goal->IsMet && Wants(*goal) &&
          GoalKindMatches(static_cast<OwnBuildingGoal*>(goal)->Kind, building->Kind))
        wanted = true;
    // Otherwise a bargain that earns, when the money is not saved for a goal.
    bool bargain = building->Price <= building->GetMarketValue() && building->GetPotentialIncome() > 0 &&
                   building->Price <= GetBudget() && !IsMoneyGoalPending();
    // When the filter or the menu refuses the press, the next offer is tried.
    if ((wanted || bargain) && Press(*building, MENU_Buy)) return true;
  }
  return false;
}

bool Bot::CollectChecks() {
  for (Building* building : TheMap.Buildings) {
    auto* house = dynamic_cast<House*>(building);
    // A click on a house with a check collects it, and the first such house ends the decision.
    if (house && IsOwned(house) && house->CanCollectBonus() && Click(*house)) {
      Note("check");
      return true;
    }
  }
  return false;
}

bool Bot::RepairHouses() {
  for (Building* building : TheMap.Buildings) {
    auto* house = dynamic_cast<House*>(building);
    if (!house || !IsOwned(house) || !house->IsBroken || house->HasJob() || IsSelfRepairing(*house)) continue;
    if (house->CanRepair()) return Press(*house, MENU_Repair);
    // An unaffordable repair sets the money to save, and the loop goes on to the other broken
    // houses.
    WaitFor(house->LevelBalance->RepairCost);
  }
  return false;
}

bool Bot::OrderWorkshop() {
  // Worth it once enough houses break down with none to mend them.
  constexpr int EnoughHouses = 4;
  // Example: with five owned houses lacking a workshop, an anchor covering four of them is
  // ordered, but one covering only three is not.
  if (!IsOrderable(BDK_Workshop) || GetBudget() < PriceOf(BDK_Workshop)) return false;
  std::vector<const Building*> unserved;
  for (const Building* building : TheMap.Buildings) {
    auto* house = dynamic_cast<const House*>(building);
    if (house && IsOwned(house) && !house->GetCoveringWorkshop()) unserved.push_back(house);
  }
  if (static_cast<int>(unserved.size()) < EnoughHouses) return false;
  Tessel::Point best;
  int bestCount = 0;
  for (Tessel::Point anchor : Survey->FindAnchors(BDK_Workshop)) {
    int count = static_cast<int>(std::count_if(unserved.begin(), unserved.end(), [&](const Building* house) {
      return Survey->WouldCover(BDK_Workshop, anchor, *house);
    }));
    // Only a strictly greater count wins, so the first anchor with the best count is used.
    if (count > bestCount) {
      bestCount = count;
      best = anchor;
    }
  }
  return bestCount >= EnoughHouses && Order(BDK_Workshop, best);
}

bool Bot::BuyVans() {
  // Work that keeps waiting for vans, and money to spare for more.
  Office* office = TheMap.TheOffice;
  if (!office || IsMoneyGoalPending() || !office->CanBuyVan()) return false;
  int waiting = 0;
  for (const Building* building : TheMap.JobQueue)
    if (building->IsWaitingForVans()) ++waiting;
  // Example: a van costing 1000 needs a budget of 3000 and at least two jobs waiting for vans.
  return waiting >= 2 && GetBudget() >= 3 * office->GetConstructionVanCost() && Press(*office, MENU_BuyVan);
}

bool Bot::UseAbilities() {
  for (Building* building : TheMap.Buildings) {
    if (!IsOwned(building) || !IsAbilityReady(*building) || IsAbilityHeld(building->Kind)) continue;
    // The speed-up only while there is work; the alert only for a goal.
    if (building->Kind == BDK_Office && TheMap.WorkCount == 0) continue;
    if (building->Kind == BDK_Workshop) continue;
    // When Press is refused, the next building is tried.
    if (Press(*building, GetAbilityButton(*building))) return true;
  }
  return false;
}

bool Bot::Invest() {
  // Only towards money the goals still ask for.
  int target = WantedMoney > 0 ? WantedMoney + GetRivalReserve() : 0;
  for (MapGoal* goal : TheMap.Goals)
    if (goal->KindId == GOAL_BankAccount && !goal->IsMet && Wants(*goal))
      target = std::max(target, static_cast<CountGoal*>(goal)->Count);
  const int bank = TheMap.BankAccount;
  // While jobs wait for vans, nothing is invested.
  if (target <= bank || HasWaitingJobs()) return false;
  Plan plan = BestGrowth(MEASURE_Income, GetBudget(), false);
  if (plan.What == Plan::None) return false;
  // It pays when the money left to make is more than what the income
  // earns while the new income earns back its price: (T - B) > C R / I.
  const double income = TheMap.TotalIncome;
  // Example: with a target of 10000, a bank of 4000 and an income of 500, a plan costing 2000 that
  // gains 100 gives 6000 <= 10000, so nothing is carried. A gain of 200 gives 5000, so the plan is
  // carried.
  if (income > 0 && static_cast<double>(target - bank) <= plan.Cost * income / plan.Gain) return false;
  return Carry(plan);
}

}  // namespace Corvanta
