/*
 * Builds and runs the town's HUD. The constructor creates the panel's buttons, clouds, menu bar,
 * dialogs and speech layer and makes the HUD the map's HUD and script host. OnAttach gives them
 * pictures and texts and registers for the map's and the application's events; OnDetach undoes the
 * registration. Each frame OnUpdate re-checks which construction cards are locked or affordable,
 * shows the hovered card's kind cloud, refreshes shown clouds and keeps the tool buttons held to
 * match the map's tool. Tools change through ChooseTool and StartConstruction, which tell scripts
 * when the road and bulldozer tools start and end.
 */
#include "game/ui/hud/Hud.h"

#include <algorithm>

#include "game/rules/Balance.h"
#include "game/script/HudItems.h"
#include "game/shell/Resources.h"
#include "game/town/Building.h"
#include "game/town/BuildingFactory.h"
#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "game/town/MapPresenter.h"
#include "game/town/Office.h"
#include "game/ui/characters/SpeechLayer.h"
#include "game/ui/clouds/InfoCloud.h"
#include "game/ui/clouds/KindInfoCloud.h"
#include "game/ui/dialogs/DlgInfoBuilding.h"
#include "game/ui/dialogs/DlgInfoConstruct.h"
#include "game/ui/dialogs/DlgSellBuilding.h"
#include "game/ui/hud/BuildingMenuBar.h"
#include "game/ui/ControlResources.h"
#include "game/ui/hud/HudLayout.h"
#include "tessel/app/GameAppBase.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/WidgetManager.h"

namespace Corvanta {

using Tessel::String;
using Tessel::WideString;

namespace {

// Looks the key up in the shared localized texts.
WideString Text(const char* key) { return Tessel::LocalizedText::Instance().GetText(String(key)); }

// A top-panel area that only shows its tool tip.
class TipAreaButton : public Button {
public:
  using Button::Button;
  // Draws nothing: the button only gives its area a tool tip.
  void OnDraw(Tessel::Canvas&) override {}
};

// The unlock window's OK: the map shows the next kind, or lets the town run
// again after the last.
class UnlockedKindOk : public Tessel::ButtonListener {
public:
  explicit UnlockedKindOk(Map* map) : TheMap(map) {}
  void OnButtonClick(int) override { TheMap->ShowNextUnlockedKind(); }
  Map* TheMap;
};

}  // namespace

Hud::Hud(Map* map, const HudHooks& hooks) : TheMap(map), Hooks(hooks) {
  TESSEL_ASSERT(map != NULL);
  // The HUD is fixed to the 1024 by 768 screen its layout is made for.
  SetRect(0, 0, 1024, 768);
  // The HUD itself lets the mouse through to the map; its children take it.
  IsHitTestable = false;
  CreateButtons();
  // The map now reaches the HUD both ways; the destructor clears both pointers only if they still
  // point here.
  map->TheHud = this;
  map->TheScriptHost = this;
}

Hud::~Hud() {
  if (Tessel::TheApp) Tessel::TheApp->RemoveInputListener(this);
  // The building windows stay the HUD's between showings, not their
  // parent's: they go with it.
  for (Tessel::Widget* dialog : {static_cast<Tessel::Widget*>(UnlockDialog), static_cast<Tessel::Widget*>(InfoDialog),
                                 static_cast<Tessel::Widget*>(SaleDialog)}) {
    // Each window is taken off its parent first so the parent keeps no pointer to a deleted
    // widget. The unlock window may have no parent, as it is added only when a kind is introduced.
    if (dialog && dialog->GetParent()) dialog->GetParent()->RemoveChild(dialog);
    delete dialog;
  }
  if (TheMap) {
    TheMap->RemoveListener(this);
    if (TheMap->TheScriptHost == this) TheMap->TheScriptHost = nullptr;
    if (TheMap->TheHud == this) TheMap->TheHud = nullptr;
  }
}

void Hud::CreateButtons() {
  // Under the panels: the buildings' clouds.
  CloudLayer = new Tessel::Widget();
  CloudLayer->SetRect(0, 0, 1024, 768);
  CloudLayer->IsHitTestable = false;
  AddChild(CloudLayer);
  for (const ConstructionButtonRow& row : ConstructionButtons) {
    auto* button = new Button(row.Id, this);
    button->InputMask = row.Mask;
    button->DragListener = this;
    // Each card joins its page's list; SelectPage shows only the current page's cards.
    PageButtons[row.Page].push_back(button);
    AddChild(button);
  }
  for (int page = 0; page < NumPages; ++page) {
    const PageTab& tab = PageTabs[page];
    Tabs[page] = new Button(tab.Id, this);
    Tabs[page]->SetPosition(tab.X, tab.Y);
    Tabs[page]->InputMask = tab.Mask;
    AddChild(Tabs[page]);
  }
  // Three tool buttons: 0 the road builder, 1 the bulldozer and 2 the information tool, as
  // SyncTools reads them.
  for (int i = 0; i < 3; ++i) {
    const ToolButtonRow& row = ToolButtons[i];
    ToolButtonsById[i] = new Button(row.Id, this);
    ToolButtonsById[i]->SetPosition(row.X, row.Y);
    ToolButtonsById[i]->InputMask = row.Mask;
    AddChild(ToolButtonsById[i]);
  }
  for (const TipArea& area : TopTipAreas) {
    // No id and no listener, so a click does nothing.
    auto* tip = new TipAreaButton(-1, nullptr);
    tip->SetRect(area.X, area.Y, area.Width, area.Height);
    tip->IsSilent = true;
    TipAreas.push_back(tip);
    AddChild(tip);
  }
  LevelEndButton = new Button(HUDBUTTON_LevelEnd, this);
  LevelEndButton->SetPosition(LevelEndX, LevelEndY);
  LevelEndButton->SetVisible(false);
  AddChild(LevelEndButton);
  MenuBar = new BuildingMenuBar(TheMap);
  AddChild(MenuBar);
  KindCloud = new KindInfoCloud();
  KindCloud->TheMap = TheMap;
  AddChild(KindCloud);
  InfoDialog = new DlgInfoBuilding();
  InfoDialog->SetVisible(false);
  AddChild(InfoDialog);
  SaleDialog = new DlgSellBuilding();
  SaleDialog->SetVisible(false);
  AddChild(SaleDialog);
  // Not added here: IntroduceUnlockedKind adds it when needed, and the HUD, not the parent,
  // deletes it.
  UnlockDialog = new DlgInfoConstruct();
  UnlockDialog->IsOwnedByParent = false;
  UnlockOk = std::make_unique<UnlockedKindOk>(TheMap);
  // UnlockOk is kept by the HUD so the listener outlives every showing of the window.
  UnlockDialog->Listener = UnlockOk.get();
  // The speakers lie over everything but the menu button.
  Speakers = new SpeechLayer();
  Speakers->SetMap(TheMap);
  Speakers->OnSpeechTextHidden = [this](int character) { TellSpeechTextHidden(character); };
  Speakers->OnSpeechPortraitHidden = [this](int character) { TellSpeechPortraitHidden(character); };
  Speakers->CancelTool = [this](Map& map) { CancelTool(map); };
  AddChild(Speakers);
  // Added last so it draws over all; IsFilterExempt lets it through the tutorial's input filter.
  MenuButton = new Button(HUDBUTTON_Menu, this);
  MenuButton->SetPosition(MenuX, MenuY);
  MenuButton->IsFilterExempt = true;
  AddChild(MenuButton);
}

// Pictures, captions and tool tips are read when the HUD is shown: the
// resources are loaded by then.
void Hud::OnAttach() {
  // A second attach without a detach does nothing, so the listeners are registered only once.
  if (Attached) return;
  Attached = true;
  TheMap->AddListener(this);
  if (Tessel::TheApp) Tessel::TheApp->AddInputListener(this);
  Tessel::LocalizedText& texts = Tessel::LocalizedText::Instance();
  const Balance& balance = Balance::Current();
  for (int page = 0; page < NumPages; ++page) {
    String name = PageTabs[page].Name;
    String base = String("images/hud/") + name;
    // The pressed look is the active label and the disabled look the inactive one.
    Tabs[page]->SetImages(Resources.Image(base + "Label_inactive"), Resources.Image(base + "Label_active"),
                          Resources.Image(base + "Label_inactive"), Resources.Image(base + "Label_over"));
    int column = 0;
    for (Button* button : PageButtons[page]) {
      const ConstructionButtonRow* row = FindConstructionButton(button->Identifier);
      // Card n of a page takes column n of the page's strips and sits n card widths plus 6 from
      // the left.
      Tessel::RectF source{static_cast<float>(column) * ConstructionButtonWidth, 0, ConstructionButtonWidth,
                           ConstructionButtonHeight};
      button->SetImages(Resources.Image(base + "Buttons_normal"), Resources.Image(base + "Buttons_pressed"),
                        Resources.Image(base + "Buttons_disabled"), Resources.Image(base + "Buttons_over"), source);
      button->SetPosition(static_cast<float>(column) * ConstructionButtonWidth + 6, ConstructionButtonY);
      const BuildingBalance& kind = balance.GetBuilding(row->Kind);
      // Each card shows its kind's name and the value of the kind's first level, which
      // RefreshAvailability checks against the bank.
      SetCardTexts(*button, Resources.FontTrebuchetMicro, texts.GetText(String(row->Key)),
                   Tessel::FormatMoney(kind.Levels[0].Value));
      // No tool tip: the kind's cloud tells the kind while the card is hovered.
      ++column;
    }
  }
  const char* tools[3] = {"images/hud/ToolButtons_normal", "images/hud/ToolButtons_pressed",
                          "images/hud/ToolButtons_over"};
  for (int i = 0; i < 3; ++i) {
    // The disabled look is the normal one; each tool's 46 by 42 picture starts at its SourceX.
    Tessel::RectF source{ToolButtons[i].SourceX, 0, 46, 42};
    ToolButtonsById[i]->SetImages(Resources.Image(tools[0]), Resources.Image(tools[1]), Resources.Image(tools[0]),
                                  Resources.Image(tools[2]), source);
    ToolButtonsById[i]->SetToolTipText(texts.GetText(String(ToolButtons[i].TipKey)));
  }
  // TipAreas were created in TopTipAreas' order, so index i finds its key.
  for (size_t i = 0; i < TipAreas.size(); ++i) TipAreas[i]->SetToolTipText(texts.GetText(String(TopTipAreas[i].Key)));
  LevelEndButton->SetImages(TheControlResources.DialogButton[0], TheControlResources.DialogButton[1], TheControlResources.DialogButton[2],
                            TheControlResources.DialogButton[3]);
  LevelEndButton->SetCaption(Text("EndLevel.EndLevel"), Resources.FontBold13);
  std::fill(std::begin(LevelEndButton->CaptionColors), std::end(LevelEndButton->CaptionColors), 0xFF404040);
  if (Tessel::Bitmap* strip = Resources.Image("images/hud/TopMenuButton")) {
    MenuButton->SetImageStrip(strip, true);
  }
  MenuButton->SetCaption(Text("Hud.Panel.MenuButton"), Resources.FontBold13);
  MenuButton->SetCaptionRect(Tessel::RectF{8, 4, 71, 20}, false);
  // The page, availability and held tools are set only once the pictures are in place.
  SelectPage(0);
  RefreshAvailability();
  SyncTools();
}

bool Hud::IsToolButtonHovered() const {
  for (Button* button : ToolButtonsById)
    if (button && button->IsVisible() && button->IsHovered()) return true;
  return false;
}

void Hud::BringToFront(Tessel::Widget* widget) {
  Widget::BringToFront(widget);
  // A tutorial speech about the window stays readable over it.
  if (Speakers && widget != Speakers && widget != MenuButton && HasChild(Speakers)) Widget::BringToFront(Speakers);
  if (MenuButton && widget != MenuButton && HasChild(MenuButton) && MenuButton->IsVisible())
    Widget::BringToFront(MenuButton);
}

void Hud::OnDetach() {
  if (!Attached) return;
  Attached = false;
  TheMap->RemoveListener(this);
  if (Tessel::TheApp) Tessel::TheApp->RemoveInputListener(this);
  // Without this, a tool tip shown at detach would stay up.
  for (Button* tip : TipAreas) tip->HideToolTip();
}

// ---- availability

bool Hud::IsConstructionLocked(BuildingKind kind) const {
  // Outside a career nothing is locked, and the bungalow never is; a kind with no construction
  // button counts as locked.
  if (!Hooks.IsPlayingCareer || kind == BDK_Bungalow) return false;
  for (const ConstructionButtonRow& row : ConstructionButtons)
    if (row.Kind == kind) return !(Hooks.IsUnlocked && Hooks.IsUnlocked(row.UnlockName));
  return true;
}

void Hud::RefreshAvailability() {
  bool career = Hooks.IsPlayingCareer;
  // Outside a career everything counts as unlocked.
  auto unlocked = [&](const char* name) { return !career || (Hooks.IsUnlocked && Hooks.IsUnlocked(name)); };
  ToolButtonsById[0]->SetVisible(unlocked("RoadBuilder"));
  ToolButtonsById[1]->SetVisible(unlocked("Buldozer"));
  // Unlike the rest, the expert date shows only in a career.
  ExpertDateShown = career && Hooks.IsUnlocked && Hooks.IsUnlocked("ExpertDate");
  PopulationShown = unlocked("Population");
  AppearanceShown = unlocked("Appearance");
  const Balance& balance = Balance::Current();
  int vans = TheMap->TheOffice ? TheMap->TheOffice->GetVanCount() : 0;
  for (const ConstructionButtonRow& row : ConstructionButtons) {
    Button* button = FindButton(row.Id);
    const BuildingBalance& kind = balance.GetBuilding(row.Kind);
    bool locked = IsConstructionLocked(row.Kind);
    button->SetLocked(locked);
    // A card is disabled when the bank cannot pay the first level's value or the office has fewer
    // vans than the kind needs; decorations need no vans. Disabled and locked cards show grey
    // bottom text.
    bool affordable = TheMap->BankAccount >= kind.Levels[0].Value;
    bool enoughVans = IsDecorationKind(row.Kind) || vans >= kind.ConstructionVansCount;
    button->SetDisabled(!affordable || !enoughVans);
    button->BottomTextColor = button->IsDisabled() || locked ? 0xFF808080 : 0xFFFFFFFF;
  }
}

Button* Hud::FindButton(int identifier) const {
  // Searched in order: cards, tool buttons, tabs, then the single buttons. The skip button stays
  // null until it is first shown.
  for (const auto& page : PageButtons)
    for (Button* button : page)
      if (button->Identifier == identifier) return button;
  for (Button* button : ToolButtonsById)
    if (button->Identifier == identifier) return button;
  for (Button* tab : Tabs)
    if (tab->Identifier == identifier) return tab;
  if (identifier == HUDBUTTON_LevelEnd) return LevelEndButton;
  if (identifier == HUDBUTTON_Menu) return MenuButton;
  if (identifier == HUDBUTTON_SkipTutorial) return SkipTutorialButton;
  return nullptr;
}

// ---- pages and tools

void Hud::SelectPage(int page) {
  // Out-of-range pages are ignored.
  if (page < 0 || page >= NumPages) return;
  bool changed = page != Page;
  Page = page;
  for (int p = 0; p < NumPages; ++p) {
    Tabs[p]->SetHeldDown(p == page);
    for (Button* button : PageButtons[p]) button->SetVisible(p == page);
  }
  // The click sound and TellPageShown come only with a real change, so reselecting the current
  // page is silent.
  if (changed) {
    if (Tessel::WidgetManager* manager = GetManager())
      if (Tessel::Sound* click = Resources.Sound("sounds/click.ogg")) manager->PlaySound(click);
    TellPageShown(page);
  }
}

void Hud::ChooseTool(MapTool tool) {
  MapTool before = TheMap->GetTool();
  // Choosing the active tool again turns it off. Construction is exempt, so another card replaces
  // the building being placed. Example: with the road tool active, pressing road sets the tool to
  // None, and the road's end is told.
  if (before == tool && tool != MAPTOOL_Construct) tool = MAPTOOL_None;
  TheMap->SetTool(tool);
  SyncTools();
  // Only the road and bulldozer tools' starts and ends are told to scripts.
  if (before == MAPTOOL_Road || before == MAPTOOL_Demolish) TellToolChanged(before, false);
  if (tool == MAPTOOL_Road || tool == MAPTOOL_Demolish) TellToolChanged(tool, true);
}

void Hud::SyncTools() {
  MapTool tool = TheMap->GetTool();
  ToolButtonsById[0]->SetHeldDown(tool == MAPTOOL_Road);
  ToolButtonsById[1]->SetHeldDown(tool == MAPTOOL_Demolish);
  ToolButtonsById[2]->SetHeldDown(tool == MAPTOOL_ShowInfo);
  Building* placing = tool == MAPTOOL_Construct ? TheMap->GetConstructBuilding() : nullptr;
  for (const ConstructionButtonRow& row : ConstructionButtons)
    FindButton(row.Id)->SetHeldDown(placing && placing->Kind == row.Kind);
}

void Hud::StartConstruction(BuildingKind kind, bool byDrag) {
  MapTool before = TheMap->GetTool();
  // The map gets a new building of the kind; a road or bulldozer tool it replaces is told as
  // ended.
  TheMap->StartConstruction(CreateBuilding(kind), byDrag);
  SyncTools();
  if (before == MAPTOOL_Road || before == MAPTOOL_Demolish) TellToolChanged(before, false);
}

void Hud::CancelTool(Map& map) {
  if (map.GetTool() == MAPTOOL_None) return;
  ChooseTool(MAPTOOL_None);
}

// ---- buttons

void Hud::OnButtonPress(int identifier) {
  // Tabs switch on press, not on release. The id is passed as the page, so the tab ids must equal
  // their page numbers.
  if (identifier >= HUDBUTTON_TabHouses && identifier <= HUDBUTTON_TabScenery) SelectPage(identifier);
}

void Hud::OnButtonClick(int identifier) {
  if (const ConstructionButtonRow* row = FindConstructionButton(identifier)) {
    Button* button = FindButton(identifier);
    // A card held down is the one being placed, so clicking it again cancels the placement.
    if (button->IsHeldDown())
      ChooseTool(MAPTOOL_None);
    else
      StartConstruction(row->Kind, false);
    return;
  }
  switch (identifier) {
    case HUDBUTTON_RoadBuilder: ChooseTool(MAPTOOL_Road); break;
    case HUDBUTTON_Bulldozer: ChooseTool(MAPTOOL_Demolish); break;
    case HUDBUTTON_Information: ChooseTool(MAPTOOL_ShowInfo); break;
    case HUDBUTTON_SkipTutorial:
      if (Hooks.IsPlayingCareer && Hooks.SkipTutorial) Hooks.SkipTutorial();
      break;
    case HUDBUTTON_LevelEnd:
      // The level ends only while the player plays on after winning.
      if (TheMap->IsPlayingOvertime && Hooks.CompleteLevel) Hooks.CompleteLevel();
      break;
    case HUDBUTTON_Menu:
      if (Hooks.ToggleEscapeScreen) Hooks.ToggleEscapeScreen();
      break;
    default: break;
  }
}

void Hud::OnButtonDisabledClick(int identifier) {
  const ConstructionButtonRow* row = FindConstructionButton(identifier);
  if (!row) return;
  const BuildingBalance& kind = Balance::Current().GetBuilding(row->Kind);
  bool locked = FindButton(identifier)->IsLocked();
  // The hint counts the office's free vans, or none when there is no office.
  int freeVans = TheMap->TheOffice ? TheMap->TheOffice->GetFreeVanCount() : 0;
  bool noVans = freeVans < kind.ConstructionVansCount;
  const char* hint;
  // Ids 10 to 14 take the building hints, 15 and up the decoration hints and lower ids the house
  // hints. A lock wins over missing vans, which wins over missing money.
  if (identifier >= 10 && identifier <= 14)
    hint = locked ? "AssistantHint.LockedBuilding"
           : noVans ? "AssistantHint.NoVansToConstructBuilding"
                    : "AssistantHint.NoMoneyToConstructBuilding";
  else if (identifier >= 15)
    hint = locked ? "AssistantHint.LockedDecoration" : "AssistantHint.NoMoneyToConstructDecor";
  else
    hint = locked ? "AssistantHint.LockedHouse"
           : noVans ? "AssistantHint.NoVansToConstructHouse"
                    : "AssistantHint.NoMoneyToConstructHouse";
  TheMap->GetPresenter().ShowHint(hint);
  TheMap->GetPresenter().PlaySound(TownSounds::Error);
}

void Hud::OnButtonDrag(int identifier, float dx, float dy) {
  const ConstructionButtonRow* row = FindConstructionButton(identifier);
  // A drag must move more than 10 pixels (a squared distance over 100) before construction starts.
  if (!row || dx * dx + dy * dy <= 100) return;
  // Dragging the card of the kind already being placed starts nothing new.
  if (TheMap->GetTool() == MAPTOOL_Construct && TheMap->GetConstructBuilding() &&
      TheMap->GetConstructBuilding()->Kind == row->Kind)
    return;
  StartConstruction(row->Kind, true);
}

// ---- what the map shows

void Hud::OnBuildingSelected(Building* building) { MenuChanged(building); }

InfoCloud* Hud::FindCloud(const Building* building) const {
  for (InfoCloud* cloud : Clouds)
    if (cloud->GetOwner() == building) return cloud;
  return nullptr;
}

void Hud::ShowInfoCloud(Building* building, bool shown) {
  InfoCloud* cloud = FindCloud(building);
  if (!shown) {
    if (cloud) cloud->Hide();
    return;
  }
  // Clouds are made on first need, kept in Clouds and reused; Hide leaves them in place.
  if (!cloud) {
    cloud = new InfoCloud(building);
    CloudLayer->AddChild(cloud);
    Clouds.push_back(cloud);
  }
  cloud->Show(false);
}

void Hud::RefreshInfoCloud(Building* building) {
  if (InfoCloud* cloud = FindCloud(building); cloud && cloud->IsShowing()) cloud->Refresh(false);
}

void Hud::OpenInfoDialog(Building* building) {
  if (building) InfoDialog->Show(building);
}

void Hud::CloseInfoDialog(Building* building) {
  // Only when the dialog shows that building, so closing one building's dialog leaves another's
  // alone.
  if (InfoDialog->GetBuilding() == building && InfoDialog->IsShowing()) InfoDialog->Hide();
}

void Hud::OpenSaleDialog(Building* building) {
  // Only for the selected building, as DlgSellBuilding::Show requires.
  if (building && building == TheMap->SelectedBuilding) SaleDialog->Show(building);
}

void Hud::CloseSaleDialog(Building* building) {
  if (SaleDialog->GetBuilding() == building && SaleDialog->IsShowing()) SaleDialog->Close();
}

bool Hud::IntroduceUnlockedKind(BuildingKind kind) {
  // Added again after each fade-out, since the window leaves its parent then.
  if (!UnlockDialog->GetParent()) AddChild(UnlockDialog);
  UnlockDialog->Show(kind);
  return true;
}

void Hud::OnBuildingRemoved(MapEntity* entity) {
  auto* building = dynamic_cast<Building*>(entity);
  if (!building) return;
  // The removed building's cloud is deleted, and any dialog or menu on it closes, so none is left
  // pointing at it.
  if (InfoCloud* cloud = FindCloud(building)) {
    Clouds.erase(std::find(Clouds.begin(), Clouds.end(), cloud));
    CloudLayer->RemoveChild(cloud);
    delete cloud;
  }
  if (InfoDialog->GetBuilding() == building) InfoDialog->Hide();
  if (SaleDialog->GetBuilding() == building) SaleDialog->Close();
  if (MenuBar->GetBuilding() == building) MenuBar->Show(nullptr);
}

// The kind's cloud over the construction button under the mouse.
void Hud::UpdateKindCloud() {
  int hovered = -1;
  for (const ConstructionButtonRow& row : ConstructionButtons) {
    Button* button = FindButton(row.Id);
    // If more than one card were hovered, the last in table order would win.
    if (button->IsVisible() && button->IsHovered()) hovered = row.Id;
  }
  // The cloud changes only when the hovered card does; when no row is found for the hovered id,
  // the cloud hides.
  if (hovered == HoveredConstructionButton) return;
  HoveredConstructionButton = hovered;
  if (const ConstructionButtonRow* row = FindConstructionButton(hovered))
    KindCloud->ShowKind(row->Kind);
  else
    KindCloud->Hide();
}

void Hud::MenuChanged(Building* building) {
  Building* selected = TheMap->SelectedBuilding;
  // A change for a building that is not selected is ignored; null refreshes the selected one.
  if (building && building != selected) return;
  MenuBar->Show(selected);
}

void Hud::MoneyTransferred(int amount) {
  // A zero amount is ignored; a transfer shows for 2 seconds.
  if (amount == 0) return;
  LastTransfer = amount;
  TransferShowTime = 2;
  RefreshAvailability();
}

void Hud::ShowVictory() {
  Victory = true;
  ChooseTool(MAPTOOL_None);
  LevelEndButton->SetVisible(false);
}

// ---- the frame

void Hud::OnUpdate(float dt) {
  if (TransferShowTime > 0) TransferShowTime -= dt;
  // Money, vans and unlocks change every frame in a running town.
  RefreshAvailability();
  UpdateKindCloud();
  // A shown cloud follows its building's figures (jobs, income, residents).
  if ((CloudRefreshTimer -= dt) <= 0) {
    // Shown clouds refresh four times a second, not once per frame.
    CloudRefreshTimer = 0.25f;
    for (InfoCloud* cloud : Clouds)
      if (cloud->IsShowing()) cloud->Refresh(false);
  }
  UpdateGoalAnimations(dt);
  UpdateScrolling(dt);
  // The level-end button appears while the player plays on after winning.
  LevelEndButton->SetVisible(TheMap->IsPlayingOvertime);
  // Tools the map ended itself (a placement done) show as ended.
  MapTool tool = TheMap->GetTool();
  if (ToolButtonsById[0]->IsHeldDown() != (tool == MAPTOOL_Road) ||
      ToolButtonsById[1]->IsHeldDown() != (tool == MAPTOOL_Demolish) ||
      ToolButtonsById[2]->IsHeldDown() != (tool == MAPTOOL_ShowInfo) || tool != MAPTOOL_Construct)
    SyncTools();
}

void Hud::UpdateGoalAnimations(float dt) {
  for (MapGoal* goal : TheMap->Goals)
    if (goal->CheckedAnimationTime < 7) goal->CheckedAnimationTime = std::min(7.0f, goal->CheckedAnimationTime + 5 * dt);
}

void Hud::OnKeyDown(int virtualKey) {
  // Every key is recorded before the Escape check.
  LastRawKey = virtualKey;
  if (virtualKey != Tessel::VK_ESCAPE) return;
  Tessel::WidgetManager* manager = GetManager();
  bool filterOn = manager && manager->IsInputFilterSet();
  // A key a menu holds (the pause menu it closes) is the menu's: the tool
  // stays for the town.
  bool townHasKeys = true;
  if (Tessel::Widget* focus = manager ? manager->GetFocusedWidget() : nullptr) {
    townHasKeys = focus == TheMap;
    // Walks up from the focused widget: the town has the keys when it is the map or inside the
    // HUD, and also when nothing is focused.
    for (Tessel::WidgetContainer* c = focus; c && !townHasKeys; c = c->GetParent()) townHasKeys = c == this;
  }
  // A running tool is cancelled first. The escape screen opens only when no tool runs, the input
  // filter is set or another widget holds the keys.
  if (TheMap->GetTool() != MAPTOOL_None && !filterOn && townHasKeys) {
    ChooseTool(MAPTOOL_None);
    return;
  }
  if (Hooks.ToggleEscapeScreen) Hooks.ToggleEscapeScreen();
}

// ---- ScriptHost

bool Hud::Speak(const SpeechOptions& options, int character) {
  // The layer speaks with the HUD's current assistant.
  Speakers->Assistant = Assistant;
  // A speech the layer refuses is not noted.
  if (!Speakers->Speak(options, character)) return false;
  NoteSpeechShown(character);
  return true;
}

void Hud::AddTutorialArrow(Tessel::Vector2 point, float rotation, float duration, MapSwitch* untilSwitch) {
  Speakers->AddTutorialArrow(point, rotation, duration, untilSwitch);
}

void Hud::ShowHint(const char* textKey) {
  Speakers->Assistant = Assistant;
  Speakers->ShowHint(String(textKey));
}

void Hud::HighlightHudButton(const String& item, float duration, MapSwitch* untilSwitch) {
  // Any other name highlights the information button.
  int id = item == "roadbuilderbtn" ? HUDBUTTON_RoadBuilder
           : item == "buldozerbtn"  ? HUDBUTTON_Bulldozer
                                    : HUDBUTTON_Information;
  Button* button = FindButton(id);
  // With a switch, the button gets a check of the switch's Value along with the highlight.
  if (untilSwitch)
    button->StartHighlight(duration, [untilSwitch] { return untilSwitch->Value; });
  else
    button->StartHighlight(duration);
}

void Hud::ShowSkipTutorialButton(bool visible) {
  // Only a career level can be skipped: elsewhere the button would do nothing.
  if (!Hooks.IsPlayingCareer || !Hooks.SkipTutorial) visible = false;
  // The button is made on its first showing only; hiding it before then creates nothing.
  if (!SkipTutorialButton) {
    if (!visible) return;
    SkipTutorialButton = new Button(HUDBUTTON_SkipTutorial, this);
    SkipTutorialButton->SetImages(TheControlResources.DialogButton[0], TheControlResources.DialogButton[1],
                                  TheControlResources.DialogButton[2], TheControlResources.DialogButton[3]);
    SkipTutorialButton->SetPosition(SkipTutorialX, SkipTutorialY);
    // Dark ink on the gold button, as on the dialogs' buttons; a caption
    // too long for the button takes the smaller font.
    const Tessel::WideString caption = Text("Hud.Btn.SkipTutorial");
    Tessel::Font* font = Resources.FontDefault;
    // The caption gets 6 pixels on each side; a wider caption takes the smaller bold font when
    // that font is loaded.
    if (font && Resources.FontSmallBold && font->MeasureText(caption) > SkipTutorialButton->Width - 12)
      font = Resources.FontSmallBold;
    SkipTutorialButton->SetCaption(caption, font);
    std::fill(std::begin(SkipTutorialButton->CaptionColors), std::end(SkipTutorialButton->CaptionColors), 0xFF404040);
    // Exempt from the input filter, so the button stays clickable while scripts hold input.
    SkipTutorialButton->IsFilterExempt = true;
    AddChild(SkipTutorialButton);
  }
  SkipTutorialButton->SetVisible(visible);
}

void Hud::SetInputFilter(bool active, bool left, bool right, bool middle, uint32_t mask) {
  // Without a manager the call does nothing.
  if (Tessel::WidgetManager* manager = GetManager()) manager->SetInputFilter(active, left, right, middle, mask);
}

bool Hud::GetMenuButtonPoint(const Building* building, int buttonId, Tessel::Vector2& point) {
  // Returns false when the bar shows another building or has no such button; otherwise the point
  // is the button's top-left corner on the screen.
  if (MenuBar->GetBuilding() != building) return false;
  Button* button = MenuBar->FindMenuButton(buttonId);
  if (!button) return false;
  point = button->GetScreenPosition();
  return true;
}

}  // namespace Corvanta
