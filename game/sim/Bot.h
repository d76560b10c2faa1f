#pragma once
// Bot: a player for runs without a window. It reads what the level's goals
// ask and plays towards them as a sensible player would: it buys the rivals'
// offers, lays roads, orders houses, shops, services and decorations where
// they count most, upgrades and repairs, buys vans, builds the landmarks,
// uses the abilities, demolishes and sells where a goal or the script asks,
// collects the checks, and keeps its money for what the goals still need.
// In a scripted level it does what the script waits for and what its arrows
// point at, and only what the script's input filter lets through.
//
// Every move goes through what a player's click reaches: the HUD's
// construction buttons and tools (checked against their locks and prices),
// the map's mouse handlers in map pixels, a click on a building and its menu
// buttons, the sale dialog's slider and OK. So what the bot achieves, a
// player can.
//
// The bot decides at most one move per ThinkInterval seconds of game time
// (IdleInterval after a look that found nothing to do) and draws no random
// numbers: a run from the same seed is the same run.

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/BuildingKind.h"
#include "game/sim/SimPresenter.h"
#include "game/town/MapTool.h"
#include "tessel/Geometry.h"

namespace Corvanta {

class Building;
class HeadlessScriptHost;
class House;
class Map;
class MapGoal;
class OwnBuildingGoal;
class TownSurvey;
class WaitBuildingEventAction;

// What the HUD offers in the level: in a career only what the career has
// unlocked so far; in the sandbox everything.
struct BotRules {
  bool IsPlayingCareer = false;
  int CareerLevel = -1;
  // A HUD feature or building kind by its unlock name ("RoadBuilder").
  bool IsUnlocked(const char* name) const;
  bool CanOrder(BuildingKind kind) const;
};

class Bot {
public:
  Bot(Map& map, HeadlessScriptHost& host, SimPresenter& presenter, BotRules rules);

  // Once per frame, before the map's update.
  void Update(float dt);

  // The moves made, "<seconds> <what>" each.
  const std::vector<std::string>& GetLog() const { return Log; }
  int GetMoveCount() const { return Moves; }

  // Seconds of game time from a move to the next decision, and from a
  // decision that found nothing to do.
  float ThinkInterval = 0.25f;
  float IdleInterval = 1;
  // Keep a log of the moves (off for benchmarks).
  bool KeepsLog = true;

private:
  // ---- deciding: each returns true when it made a move
  bool Think();
  bool CanAct() const;
  bool FinishSale();
  bool BuyOffers();
  bool CollectChecks();
  bool FollowScripts();
  bool FollowScriptAction(WaitBuildingEventAction& action);
  bool FollowArrows();
  bool RepairHouses();
  bool OrderWorkshop();
  bool BuyVans();
  bool UseAbilities();
  bool PursueGoals();
  bool Pursue(MapGoal& goal);
  bool PursueOwnBuilding(OwnBuildingGoal& goal);
  bool PursuePopulation(int missing);
  bool PursueIncome(int missing);
  bool PursueAppearance(int missing);
  bool PursueDemolition(int kind, int missing);
  bool PursueRepairs(int kind, const std::string& id);
  bool PursueAbility(int kind, int count, bool simultaneously);
  bool Invest();

  // ---- what the moves would bring
  struct Plan {
    enum Type { None, Order, Upgrade } What = None;
    BuildingKind Kind = BDK_Unknown;
    Tessel::Point Anchor;
    Building* Target = nullptr;
    int Cost = 0;
    double Gain = 0;  // of the measure asked for
  };
  enum Measure { MEASURE_Population, MEASURE_Income };
  // near: only new buildings the service would cover, and upgrades of the
  // houses it serves.
  Plan BestGrowth(Measure measure, int budget, bool anyPrice, const Building* near = nullptr);
  bool Carry(const Plan& plan);
  // The best anchor for a kind, or false when none is left (a road is then
  // laid when the road builder is unlocked). mustCover: a service's anchor
  // must cover that building; premium: only premium ground.
  bool FindAnchor(BuildingKind kind, Tessel::Point& anchor, const Building* mustCover = nullptr, bool premium = false);
  double ScoreAnchor(BuildingKind kind, Tessel::Point anchor) const;
  // The visitors an unmet goal asks of a commercial building's kind.
  int WantedAttendance(const Building& commercial) const;
  // A road that opens ground for the kind (where the building would cover,
  // or be covered by, mustCover; premium ground only when asked).
  bool OpenGround(BuildingKind kind, const Building* mustCover = nullptr, bool premium = false);
  bool AnchorFits(BuildingKind kind, Tessel::Point anchor, const Building* mustCover, bool premium) const;
  // What a site for a new building is worth: the budget spread over the
  // sites left, so that scarce ground goes to the buildings that use it best.
  double GetSiteValue() const;
  // The income a house of the kind would earn at the anchor.
  int IncomeAt(BuildingKind kind, Tessel::Point anchor) const;
  // Orders the kind at the best anchor (or covering the building).
  bool OrderSomewhere(BuildingKind kind, const Building* mustCover = nullptr, bool premium = false);
  // The cheapest kind the HUD offers from the list, or BDK_Unknown.
  BuildingKind CheapestOf(const std::vector<BuildingKind>& kinds) const;
  int PriceOf(BuildingKind kind) const;
  // Money free to spend: the bank less what the rivals' offers may need.
  int GetBudget() const;
  // A move waits for money: what it costs is saved up for.
  void WaitFor(int cost);
  // Premium ground an unmet goal asks for another kind to stand on.
  bool IsPremiumKept(BuildingKind kind) const;
  int GetRivalReserve() const;
  bool IsMoneyGoalPending() const;
  bool HasWaitingJobs() const;
  // A goal the bot plays for: active, and shown or awaited by a script.
  bool Wants(const MapGoal& goal) const;
  // Kinds whose abilities a simultaneous goal wants saved up.
  bool IsAbilityHeld(int kind) const;

  // ---- hands: the player's clicks
  // The HUD offers the kind's button and the input filter lets the order through.
  bool IsOrderable(BuildingKind kind) const;
  bool OpenPage(int page);
  bool ChooseTool(MapTool tool);
  bool Order(BuildingKind kind, Tessel::Point anchor);
  bool LayRoad(Tessel::Point from, Tessel::Point to);
  bool Demolish(Building& building);
  bool Click(Building& building);
  // Selects the building when needed, then presses the button.
  bool Press(Building& building, int buttonId);
  bool IsEnabled(Building& building, int buttonId);
  bool AllowsClickOn(const Building& building) const;
  bool AllowsButton(const Building& building, int buttonId) const;
  bool Allows(uint32_t mask) const;
  // The map pixel at the centre of the footprint placed at the anchor.
  Tessel::Vector2 PixelOf(Tessel::Point anchor, int width, int height) const;
  void Note(const std::string& what);

  Map& TheMap;
  HeadlessScriptHost& Host;
  SimPresenter& Presenter;
  SaleDialogDriver SaleDialog;
  BotRules Rules;
  TownSurvey* Survey = nullptr;  // while thinking
  float Clock = 0;
  float NextThink = 0;
  int Page = -1;
  std::vector<std::string> Log;
  int Moves = 0;
  // Anchors the construct tool refused, with the game time they were tried.
  struct Refusal {
    BuildingKind Kind;
    Tessel::Point Anchor;
    float Time;
  };
  std::vector<Refusal> Refused;
  // Arrows already followed (by their index in the host's list).
  size_t ArrowsSeen = 0;
  // The last time a script's waiting action was helped, by script index.
  std::vector<float> ScriptHelpTimes;
  // The money a move the bot waits for costs (0 for none).
  int WantedMoney = 0;
  // The money earlier goals of this decision save up for.
  int Committed = 0;
};

}  // namespace Corvanta
