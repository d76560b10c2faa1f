#pragma once
// Hud: the in-game interface over the map. The top panel with the date,
// income, bank account, population and appearance; the bottom panel with
// the three pages of construction buttons, the tools, the level-end and
// menu buttons; the goals panel; the selected building's menu; map
// scrolling by keys and screen edges; and, for the level scripts, the
// interface they speak to (ScriptHost): speeches, arrows, glowing buttons,
// the skip-tutorial button and the tutorial's input filter.
//
// The application creates it with the level's map and deletes it with it.
// What the map wants shown (hints, clouds, windows) reaches it from the
// game's map presenter.

#include <functional>
#include <memory>
#include <vector>

#include "game/rules/BuildingKind.h"
#include "game/script/ScriptHost.h"
#include "game/town/MapListener.h"
#include "game/ui/Button.h"
#include "game/ui/ButtonDragListener.h"
#include "tessel/app/InputListener.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class BuildingMenuBar;
class DlgInfoBuilding;
class DlgInfoConstruct;
class DlgSellBuilding;
class InfoCloud;
class KindInfoCloud;
class Map;
class SpeechLayer;
struct MapSwitch;

// What the HUD asks of the game around it.
struct HudHooks {
  // The menu button: the escape screen opens, or closes when it is open.
  std::function<void()> ToggleEscapeScreen;
  // The level-end button in overtime: the level is completed.
  std::function<void()> CompleteLevel;
  // The skip-tutorial button (career only).
  std::function<void()> SkipTutorial;
  // The career's unlocks: "RoadBuilder", "Workshop", "Expert date"...
  std::function<bool(const char* name)> IsUnlocked;
  bool IsPlayingCareer = false;
};

class Hud : public Tessel::Widget,
            public Tessel::InputListener,
            public MapListener,
            public Tessel::ButtonListener,
            public ButtonDragListener,
            public ScriptHost {
public:
  Hud(Map* map, const HudHooks& hooks);
  ~Hud() override;

  // ---- widget
  void OnAttach() override;
  void OnDetach() override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  // A window raised over the panels never covers the speakers nor the menu
  // button: they are raised again after it, so a tutorial speech about the
  // window stays readable and the pause menu opens from any window.
  void BringToFront(Tessel::Widget* widget) override;
  // The application's raw key presses (the map has the keyboard focus).
  void OnKeyDown(int virtualKey) override;

  // ---- buttons
  void OnButtonClick(int identifier) override;
  void OnButtonPress(int identifier) override;
  void OnButtonDisabledClick(int identifier) override;
  void OnButtonDrag(int identifier, float dx, float dy) override;

  // ---- map events
  void OnMoneyChanged() override { RefreshAvailability(); }
  void OnBuildingSelected(Building* building) override;
  void OnVanBought(Office* office) override { RefreshAvailability(); }
  void OnVanDelivered(Office* office) override { RefreshAvailability(); }
  void OnBuildingPlaced(Building* building) override { SyncTools(); }
  // A building that goes takes its cloud and closes its windows.
  void OnBuildingRemoved(MapEntity* entity) override;

  // ---- what the map asks to be shown (through the game's presenter)
  // The assistant answers a player's mistake.
  void ShowHint(const char* textKey);
  void ShowInfoCloud(Building* building, bool shown);
  void RefreshInfoCloud(Building* building);
  void OpenInfoDialog(Building* building);
  void CloseInfoDialog(Building* building);
  void OpenSaleDialog(Building* building);
  void CloseSaleDialog(Building* building);
  // The window of a kind this career level unlocks; its OK shows the next.
  bool IntroduceUnlockedKind(BuildingKind kind);
  void MenuChanged(Building* building);
  void MoneyTransferred(int amount);
  void ShowVictory();
  // Keeps the tool buttons in step with the map's tool.
  void SyncTools();

  // ---- ScriptHost
  bool Speak(const SpeechOptions& options, int character) override;
  void AddTutorialArrow(Tessel::Vector2 point, float rotation, float duration, MapSwitch* untilSwitch) override;
  void HighlightHudButton(const Tessel::String& item, float duration, MapSwitch* untilSwitch) override;
  void ShowSkipTutorialButton(bool visible) override;
  void SetInputFilter(bool active, bool left, bool right, bool middle, uint32_t mask) override;
  bool GetMenuButtonPoint(const Building* building, int buttonId, Tessel::Vector2& point) override;
  void CancelTool(Map& map) override;

  // ---- pages and tools
  void SelectPage(int page);
  int GetPage() const { return Page; }
  void ChooseTool(MapTool tool);
  // Locks, prices and the affordable state of every construction button;
  // which tools and panels show.
  void RefreshAvailability();
  Button* FindButton(int identifier) const;
  // The mouse is over the road builder's, the bulldozer's or the
  // information tool's button.
  bool IsToolButtonHovered() const;
  SpeechLayer* GetSpeakers() const { return Speakers; }
  KindInfoCloud* GetKindCloud() const { return KindCloud; }
  bool IsConstructionLocked(BuildingKind kind) const;

  Map* TheMap;
  HudHooks Hooks;
  bool ExpertDateShown = true;
  bool PopulationShown = true;
  bool AppearanceShown = true;
  // The bank account's last change, shown for a while as "+%ls".
  int LastTransfer = 0;
  float TransferShowTime = 0;
  int LastRawKey = 0;

private:
  void CreateButtons();
  void UpdateScrolling(float dt);
  void UpdateGoalAnimations(float dt);
  void DrawTopPanel(Tessel::Canvas& canvas);
  void DrawGoals(Tessel::Canvas& canvas);
  void DrawDebugOverlay(Tessel::Canvas& canvas);
  void StartConstruction(BuildingKind kind, bool byDrag);
  void UpdateKindCloud();
  InfoCloud* FindCloud(const Building* building) const;

  int Page = -1;
  std::vector<Button*> PageButtons[3];  // children
  Button* Tabs[3] = {};
  Button* ToolButtonsById[3] = {};
  Button* LevelEndButton = nullptr;
  Button* MenuButton = nullptr;
  Button* SkipTutorialButton = nullptr;
  std::vector<Button*> TipAreas;
  BuildingMenuBar* MenuBar = nullptr;
  SpeechLayer* Speakers = nullptr;
  // The clouds lie between the map and the panels.
  Tessel::Widget* CloudLayer = nullptr;
  std::vector<InfoCloud*> Clouds;
  KindInfoCloud* KindCloud = nullptr;
  DlgInfoBuilding* InfoDialog = nullptr;
  DlgInfoConstruct* UnlockDialog = nullptr;
  std::unique_ptr<Tessel::ButtonListener> UnlockOk;
  DlgSellBuilding* SaleDialog = nullptr;
  int HoveredConstructionButton = -1;
  float CloudRefreshTimer = 0;
  float EdgeSpeedX = 0, EdgeSpeedY = 0;
  bool Victory = false;
  bool Attached = false;
};

}  // namespace Corvanta
