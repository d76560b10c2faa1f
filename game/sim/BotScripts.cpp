// Bot: a scripted level's instructions. What a script waits for that a
// player's click brings about (a page, a tool, a building selected, bought,
// upgraded, sold...), the building an arrow that waits for a menu points
// at, the arrows themselves, and the sale dialog a script's sale opens.

#include <algorithm>
#include <cmath>

#include "game/script/HeadlessScriptHost.h"
#include "game/script/InputMask.h"
#include "game/script/Script.h"
#include "game/script/actions/ArrowActions.h"
#include "game/script/actions/BuildingWaits.h"
#include "game/script/actions/HudWaits.h"
#include "game/sim/Bot.h"
#include "game/sim/BotAbilities.h"
#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "game/town/SpecialToConstruct.h"
#include "game/ui/hud/HudLayout.h"

namespace Corvanta {

namespace {

// Seconds before the bot helps the same script again.
constexpr float HelpInterval = 2;

bool IsPlaced(const Building* building) { return building->Square && !building->IsPreview && !building->IsDemolished; }

Building* FindById(const Map& map, const Tessel::String& id) {
  for (Building* building : map.Buildings)
    if (IsPlaced(building) && building->Id.CompareNoCase(id) == 0) return building;
  return nullptr;
}

bool IsNear(Tessel::Vector2 a, Tessel::Vector2 b) { return std::abs(a.X - b.X) < 1 && std::abs(a.Y - b.Y) < 1; }

}  // namespace

bool Bot::FollowScripts() {
  if (TheMap.AreScriptsPaused()) return false;
  ScriptHelpTimes.resize(static_cast<size_t>(TheMap.Scripts.GetSize()), -HelpInterval);
  for (int i = 0; i < TheMap.Scripts.GetSize(); ++i) {
    auto* script = dynamic_cast<Script*>(TheMap.Scripts[i]);
    float& lastHelp = ScriptHelpTimes[static_cast<size_t>(i)];
    if (!script || script->IsFinished() || Clock - lastHelp < HelpInterval) continue;
    ScriptAction* action = script->GetAction(script->GetPosition());
    bool helped = false;
    if (auto* page = dynamic_cast<WaitHudPageAction*>(action)) {
      // The tab is told when the page changes: from another page when it shows.
      if (Page == page->Page) OpenPage((page->Page + 1) % NumPages);
      helped = Page != page->Page && OpenPage(page->Page);
    } else if (auto* tool = dynamic_cast<WaitHudToolAction*>(action)) {
      if (tool->Active)
        helped = TheMap.GetTool() != tool->Tool && ChooseTool(tool->Tool);
      else
        helped = ChooseTool(tool->Tool) && ChooseTool(MAPTOOL_None);
    } else if (auto* wait = dynamic_cast<WaitBuildingEventAction*>(action)) {
      helped = FollowScriptAction(*wait);
    } else if (auto* arrow = dynamic_cast<ShowArrowAction*>(action)) {
      // An arrow at a menu button waits for the building's menu.
      Building* building = arrow->OverBuildingId.IsEmpty() ? nullptr : FindById(TheMap, arrow->OverBuildingId);
      if (building && IsMenuButtonName(arrow->OverHudItem.View()) && !building->MenuShown) helped = Click(*building);
    }
    if (helped) {
      lastHelp = Clock;
      return true;
    }
  }
  return false;
}

bool Bot::FollowScriptAction(WaitBuildingEventAction& action) {
  const BuildingFilter& filter = action.Filter;
  std::vector<Building*> matching;
  for (Building* building : TheMap.Buildings)
    if (IsPlaced(building) && filter.Matches(building)) matching.push_back(building);
  auto first = [&](auto&& test) -> Building* {
    for (Building* building : matching)
      if (test(*building)) return building;
    return nullptr;
  };
  auto startSale = [&]() {
    Building* building = first([](Building& b) { return !b.IsRival && b.CanSell(); });
    return building && Press(*building, MENU_Sell);
  };
  switch (action.Awaited) {
    case BUILDINGEVENT_Selected:
    case BUILDINGEVENT_InfoShown: {
      Building* building = first([this](Building& b) { return TheMap.SelectedBuilding != &b; });
      if (!building && !matching.empty()) {
        // Selected already: the event comes with the next selection.
        building = matching.front();
        if (TheMap.TheOffice && TheMap.TheOffice != building) Click(*TheMap.TheOffice);
      }
      return building && Click(*building);
    }
    case BUILDINGEVENT_SaleStarted:
    case BUILDINGEVENT_SaleOffer:
    case BUILDINGEVENT_Sold: return startSale();
    case BUILDINGEVENT_Bought: {
      Building* building = first([](Building& b) { return b.IsRival && b.CanBuy(); });
      return building && Press(*building, MENU_Buy);
    }
    case BUILDINGEVENT_StartPlace:
    case BUILDINGEVENT_Placed:
    case BUILDINGEVENT_Constructed: {
      if (!filter.Id.IsEmpty() || !filter.CheckOwned) return false;
      // One on its way is enough.
      if (first([](Building& b) { return !b.IsRival && b.HasJob(); })) return false;
      BuildingKind kind = filter.Kind == BDK_Any ? BDK_Bungalow : static_cast<BuildingKind>(filter.Kind);
      return OrderSomewhere(kind);
    }
    case BUILDINGEVENT_UpgradeStarted:
    case BUILDINGEVENT_Upgraded: {
      Building* building = first([](Building& b) {
        auto* house = dynamic_cast<House*>(&b);
        return house && house->CanUpgrade();
      });
      return building && Press(*building, MENU_Upgrade);
    }
    case BUILDINGEVENT_SpecialAbilityActivated: {
      Building* building = first([](Building& b) { return IsAbilityReady(b); });
      return building && Press(*building, GetAbilityButton(*building));
    }
    case BUILDINGEVENT_ActionCanceled: {
      Building* building =
          first([](Building& b) { return !b.IsRival && ((b.HasJob() && !b.jobDoSelf) || b.isForSale); });
      return building && Press(*building, MENU_Cancel);
    }
    case BUILDINGEVENT_VanOrderingStarted: {
      Office* office = TheMap.TheOffice;
      return office && office->CanBuyVan() && Press(*office, MENU_BuyVan);
    }
    case BUILDINGEVENT_SpecialConstructionStarted: {
      Building* building = first([](Building& b) {
        auto* special = dynamic_cast<SpecialToConstruct*>(&b);
        return special && special->CanConstruct();
      });
      return building && Press(*building, MENU_Construct);
    }
    default:
      // Repairs, checks and abilities come with the upkeep; the rivals'
      // offers, breakdowns, connections and readiness by themselves.
      return false;
  }
}

bool Bot::FollowArrows() {
  bool acted = false;
  for (; ArrowsSeen < Host.Arrows.size() && !acted; ++ArrowsSeen) {
    const Tessel::Vector2 point = Host.Arrows[ArrowsSeen].Point;
    // At a button of the open menu: press it.
    if (Building* selected = TheMap.SelectedBuilding) {
      for (const BuildingMenuButton& button : selected->MenuButtons) {
        Tessel::Vector2 at;
        if (!Host.GetMenuButtonPoint(selected, button.Id, at) || !IsNear(point, {at.X + 36, at.Y + 8})) continue;
        acted = button.IsEnabled && Press(*selected, button.Id);
        break;
      }
      if (acted) break;
    }
    // At a building: click it.
    for (Building* building : TheMap.Buildings) {
      if (!IsPlaced(building)) continue;
      const Tessel::RectF& rect = building->InterfaceRect;
      Tessel::Vector2 centre = TheMap.LocalToScreen(rect.X + rect.Width / 2, rect.Y + rect.Height / 2);
      if (!IsNear(point, centre)) continue;
      if (TheMap.SelectedBuilding != building) acted = Click(*building);
      break;
    }
  }
  if (acted) Note("arrow");
  return acted;
}

bool Bot::FinishSale() {
  Building* building = SaleDialog.GetBuilding();
  // A script that waits for an offer of a percentage is shown it first.
  for (MapScript* mapScript : TheMap.Scripts) {
    auto* script = dynamic_cast<Script*>(mapScript);
    if (!script || script->IsFinished()) continue;
    auto* wait = dynamic_cast<WaitBuildingEventAction*>(script->GetAction(script->GetPosition()));
    if (wait && wait->Awaited == BUILDINGEVENT_SaleOffer && wait->Filter.Matches(building) &&
        SaleDialog.GetPercent() != wait->Offer && Allows(INPUT_SellDialogPlusMinus)) {
      SaleDialog.ChoosePercent(wait->Offer);
      return true;
    }
  }
  if (Allows(INPUT_SellDialogOk)) {
    Note(std::string("sell ") + GetBuildingKindName(building->Kind));
    SaleDialog.Confirm();
  } else {
    SaleDialog.Close();
  }
  return true;
}

}  // namespace Corvanta
