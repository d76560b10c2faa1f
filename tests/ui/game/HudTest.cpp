// The HUD over a shipped level, driven through the widget manager with
// synthetic input on the null device: what is locked and affordable, the
// tools, the pages, the tutorial's input filter, Escape, scrolling, the
// goals' pins and the selected building's menu.

#include <functional>
#include <memory>

#include "game/rules/LevelFile.h"
#include "game/rules/LevelProgression.h"
#include "game/rules/PropCatalogue.h"
#include "game/script/LevelStart.h"
#include "game/shell/Resources.h"
#include "game/town/House.h"
#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "game/town/MapPresenter.h"
#include "game/town/Office.h"
#include "game/ui/characters/SpeechLayer.h"
#include "game/ui/clouds/KindInfoCloud.h"
#include "game/ui/hud/BuildingMenuBar.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/hud/HudLayout.h"
#include "support/FakeClock.h"
#include "tessel/app/GameAppBase.h"
#include "tessel/app/HeadlessPlatform.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Font.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetManager.h"
#include "ui/game/GameUiSupport.h"

using namespace Corvanta;

namespace {

// Notes the hints the HUD asks the map to give.
class HintPresenter : public MapPresenter {
public:
  void ShowHint(const char* key) override { Hints.push_back(key); }
  std::vector<std::string> Hints;
};

class HudTest : public ::testing::Test {
protected:
  void SetUp() override {
    Testing::LoadGameUiContent();
    App.Width = 1024;
    App.Height = 768;
    App.Initialize();
    App.TheWidgetManager->SetSize(1024, 768);
  }
  void TearDown() override {
    if (TheHud) {
      App.TheWidgetManager->RemoveChild(TheHud);
      delete TheHud;
    }
    if (TheMap) {
      App.TheWidgetManager->RemoveChild(TheMap);
      delete TheMap;
    }
    App.Uninitialize();
  }

  // A shipped level with its HUD; career at level 0 or sandbox.
  void Open(const char* level, bool career) {
    PropCatalogue props;
    LevelFile file = LevelFile::Load((std::string(CORVANTA_DATA_DIR "/levels/") + level + ".xml").c_str(), props,
                                     Tessel::LocalizedText::Instance());
    TheMap = new Map();
    TheMap->Presenter = &Presenter;
    TheMap->Art = &Resources.Town;
    App.TheWidgetManager->AddChild(TheMap);
    HudHooks hooks;
    hooks.IsPlayingCareer = career;
    hooks.IsUnlocked = [](const char* name) { return LevelProgression::Current().IsUnlocked(name, 0); };
    hooks.ToggleEscapeScreen = [this] { ++EscapeScreens; };
    hooks.SkipTutorial = [this] { ++Skips; };
    TheHud = new Hud(TheMap, hooks);
    App.TheWidgetManager->AddChild(TheHud);
    StartLevel(*TheMap, file, 2);
    TheMap->BankAccount = 100000;
    TheHud->RefreshAvailability();
    Frames(15);  // past the start delay
  }
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) App.TheWidgetManager->Update(dt);
  }
  // A left click at a screen point, as the window would deliver it.
  void Click(int x, int y) {
    Tessel::WidgetManager& manager = *App.TheWidgetManager;
    manager.OnMouseMove(x, y);
    manager.Update(0);
    manager.OnMouseDown(x, y, 1);
    manager.OnMouseUp(x, y, 1);
    manager.Update(0);
  }
  void ClickButton(int id) {
    Button* button = TheHud->FindButton(id);
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->IsVisible()) << id;
    Tessel::Vector2 at = button->GetScreenPosition();
    Click(static_cast<int>(at.X + button->Width / 2), static_cast<int>(at.Y + button->Height / 2));
  }

  Testing::FakeClock Clock;
  Tessel::HeadlessPlatform Platform{&Clock};
  Tessel::GameAppBase App{&Platform};
  HintPresenter Presenter;
  Map* TheMap = nullptr;
  Hud* TheHud = nullptr;
  int EscapeScreens = 0;
  int Skips = 0;
};

TEST_F(HudTest, TheFirstCareerLevelLocksWhatItDoesNotUnlock) {
  Open("Meadowbrook", true);
  // Meadowbrook unlocks the bungalow, the brick house, trees, fountains and the road builder.
  EXPECT_FALSE(TheHud->FindButton(3)->IsLocked());
  EXPECT_FALSE(TheHud->FindButton(4)->IsLocked());
  EXPECT_TRUE(TheHud->FindButton(10)->IsLocked()) << "the workshop";
  EXPECT_TRUE(TheHud->FindButton(17)->IsLocked()) << "the park";
  EXPECT_TRUE(TheHud->FindButton(HUDBUTTON_RoadBuilder)->IsVisible());
  EXPECT_FALSE(TheHud->FindButton(HUDBUTTON_Bulldozer)->IsVisible());
  TheHud->SelectPage(1);
  ClickButton(10);
  ASSERT_FALSE(Presenter.Hints.empty());
  EXPECT_EQ(Presenter.Hints.back(), "AssistantHint.LockedBuilding");
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_None);
}

// The card's band holds its name and price: every line of a card inside
// the card's width and above the band's foot.
void ExpectTextsInTheBand(const Button& card, const std::string& name) {
  Tessel::Font& font = *card.BottomFont;
  float y = card.BottomTextY;
  const float step = card.BottomLineStep > 0 ? card.BottomLineStep : static_cast<float>(font.Height);
  int lines = 0;
  for (int i = 0; i < Button::MaxBottomTexts; ++i) {
    const Tessel::WideString& text = card.GetBottomText(i);
    if (text.empty()) continue;
    EXPECT_LE(font.MeasureText(text), card.Width - 4) << name << " line " << i;
    EXPECT_GE(y, CardTextTop - 4) << name << " line " << i;
    EXPECT_LE(y + static_cast<float>(font.Height) - 1, CardTextBottom) << name << " line " << i << " below the band";
    y += step;
    ++lines;
  }
  EXPECT_GE(lines, 2) << name << ": a name and a price";
}

TEST_F(HudTest, EveryCardShowsItsWholeNameAndPriceInItsBand) {
  Open("Harbourside", false);
  for (const ConstructionButtonRow& row : ConstructionButtons) {
    Button* card = TheHud->FindButton(row.Id);
    ASSERT_NE(card, nullptr) << row.Key;
    ASSERT_NE(card->BottomFont, nullptr);
    ExpectTextsInTheBand(*card, row.Key);
  }
  // A name a language writes on two lines still leaves the price in the band.
  Button& card = *TheHud->FindButton(ConstructionButtons[0].Id);
  SetCardTexts(card, card.BottomFont, u"Chinese\nGarden", u"$12,000");
  ExpectTextsInTheBand(card, "two lines");
  EXPECT_EQ(card.GetBottomText(0), u"Chinese");
  EXPECT_EQ(card.GetBottomText(2), u"$12,000");
}

TEST(HudGoals, LinesCloseUpSoTheLastStaysOnThePanel) {
  const float font = 15;
  struct Case {
    int Lines;
    float Step;
  };
  for (Case c : {Case{0, 15}, Case{1, 15}, Case{4, 15}, Case{5, 14}, Case{6, 11}}) {
    SCOPED_TRACE(c.Lines);
    const float step = GetGoalLineStep(c.Lines, font);
    EXPECT_EQ(step, c.Step);
    if (c.Lines > 0) EXPECT_LE(GoalsTop + 9 + static_cast<float>(c.Lines - 1) * step + font, GoalsBottom);
  }
}

// The kind's cloud tells the kind under the mouse; a tool tip would cover
// it and say the same.
TEST_F(HudTest, AHoveredCardShowsItsKindsCloudAndNoToolTip) {
  Open("Greenwood", false);  // no story speaks over the town
  for (const ConstructionButtonRow& row : ConstructionButtons) {
    Button* card = TheHud->FindButton(row.Id);
    EXPECT_EQ(card->GetToolTip(), nullptr) << row.Key;
  }
  Button* card = TheHud->FindButton(ConstructionButtons[0].Id);
  Tessel::Vector2 at = card->GetScreenPosition();
  App.TheWidgetManager->OnMouseMove(static_cast<int>(at.X + 20), static_cast<int>(at.Y + 20));
  Frames(20);
  ASSERT_NE(TheHud->GetKindCloud(), nullptr);
  EXPECT_TRUE(TheHud->GetKindCloud()->IsShowing());
  EXPECT_EQ(TheHud->GetKindCloud()->GetKind(), ConstructionButtons[0].Kind);
}

TEST_F(HudTest, TheSandboxHasEverythingAndMoneyDecidesWhatCanBeBuilt) {
  Open("Harbourside", false);
  for (const ConstructionButtonRow& row : ConstructionButtons)
    EXPECT_FALSE(TheHud->FindButton(row.Id)->IsLocked()) << row.Key;
  EXPECT_TRUE(TheHud->FindButton(HUDBUTTON_Bulldozer)->IsVisible());
  TheMap->BankAccount = 0;
  TheHud->RefreshAvailability();
  EXPECT_TRUE(TheHud->FindButton(3)->IsDisabled());
  ClickButton(3);
  EXPECT_EQ(Presenter.Hints.back(), "AssistantHint.NoMoneyToConstructHouse");
}

TEST_F(HudTest, AToolButtonSelectsItsToolAndAgainClearsIt) {
  Open("Harbourside", false);
  ClickButton(HUDBUTTON_RoadBuilder);
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_Road);
  EXPECT_TRUE(TheHud->FindButton(HUDBUTTON_RoadBuilder)->IsHeldDown());
  ClickButton(HUDBUTTON_RoadBuilder);
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_None);
  ClickButton(HUDBUTTON_Information);
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_ShowInfo);
  ClickButton(HUDBUTTON_Bulldozer);
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_Demolish);
  EXPECT_FALSE(TheHud->FindButton(HUDBUTTON_Information)->IsHeldDown());
}

TEST_F(HudTest, AConstructionButtonStartsThePlacementAndAgainEndsIt) {
  Open("Harbourside", false);
  ClickButton(3);
  ASSERT_EQ(TheMap->GetTool(), MAPTOOL_Construct);
  EXPECT_EQ(TheMap->GetConstructBuilding()->Kind, BDK_Bungalow);
  EXPECT_TRUE(TheHud->FindButton(3)->IsHeldDown());
  ClickButton(3);
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_None);
}

TEST_F(HudTest, PagesShowTheirButtonsOnly) {
  Open("Harbourside", false);
  EXPECT_TRUE(TheHud->FindButton(3)->IsVisible());
  EXPECT_FALSE(TheHud->FindButton(11)->IsVisible());
  ClickButton(HUDBUTTON_TabBuildings);
  EXPECT_EQ(TheHud->GetPage(), 1);
  EXPECT_FALSE(TheHud->FindButton(3)->IsVisible());
  EXPECT_TRUE(TheHud->FindButton(11)->IsVisible());
}

TEST_F(HudTest, TheTutorialFilterLetsOnlyItsMaskThroughButNeverStopsTheMenu) {
  Open("Harbourside", false);
  TheHud->SetInputFilter(true, true, false, false, 0x40);
  ClickButton(4);  // a house: mask 0x440
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_Construct);
  TheHud->ChooseTool(MAPTOOL_None);
  TheHud->SelectPage(2);
  ClickButton(15);  // a tree: mask 0x4100
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_None);
  ClickButton(HUDBUTTON_Menu);
  EXPECT_EQ(EscapeScreens, 1);
}

// The building window and the unlock window come to the front when they
// open; the speakers and the menu button stay above them, which answers.
TEST_F(HudTest, TheMenuButtonAnswersOverTheWindowsThatOpen) {
  Open("Harbourside", false);
  struct Case {
    const char* Window;
    std::function<void()> Open;
  };
  const Case cases[] = {
      {"building", [&] { TheHud->OpenInfoDialog(TheMap->TheOffice); }},
      {"unlock", [&] { TheHud->IntroduceUnlockedKind(BDK_Bungalow); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Window);
    int before = EscapeScreens;
    c.Open();
    Frames(10);
    EXPECT_EQ(TheHud->GetLastChild(), TheHud->FindButton(HUDBUTTON_Menu));
    EXPECT_EQ(TheHud->GetLastChild()->GetPreviousSibling(), static_cast<Tessel::Widget*>(TheHud->GetSpeakers()))
        << "a speech stays over it";
    ClickButton(HUDBUTTON_Menu);
    EXPECT_EQ(EscapeScreens, before + 1);
  }
}

// A tutorial's script asks for the skip button; only the career can skip it.
TEST_F(HudTest, TheSkipTutorialButtonSkipsACareerTutorial) {
  Open("Meadowbrook", true);
  TheHud->ShowSkipTutorialButton(true);
  ClickButton(HUDBUTTON_SkipTutorial);
  EXPECT_EQ(Skips, 1);
}

TEST_F(HudTest, TheSkipTutorialButtonNeverShowsOutsideTheCareer) {
  Open("Meadowbrook", false);
  TheHud->ShowSkipTutorialButton(true);
  Button* skip = TheHud->FindButton(HUDBUTTON_SkipTutorial);
  EXPECT_FALSE(skip && skip->IsVisible());
}

TEST_F(HudTest, EscapeEndsAToolBeforeItOpensTheEscapeScreen) {
  Open("Harbourside", false);
  TheHud->ChooseTool(MAPTOOL_Demolish);
  App.DispatchWindowMessage(Tessel::WindowMessage{Tessel::MSG_KeyDown, Tessel::VK_ESCAPE, 0});
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_None);
  EXPECT_EQ(EscapeScreens, 0);
  App.DispatchWindowMessage(Tessel::WindowMessage{Tessel::MSG_KeyDown, Tessel::VK_ESCAPE, 0});
  EXPECT_EQ(EscapeScreens, 1);
}

// The Escape that closes the pause menu is the menu's: the tool chosen
// before the pause is still there when the town runs again.
TEST_F(HudTest, EscapeThatAMenuHoldsLeavesTheTool) {
  Open("Harbourside", false);
  TheHud->ChooseTool(MAPTOOL_ShowInfo);
  Tessel::Widget menu;  // as the pause menu holds the keys
  menu.IsFocusable = true;
  App.TheWidgetManager->AddChild(&menu);
  App.TheWidgetManager->SetFocus(&menu);
  App.DispatchWindowMessage(Tessel::WindowMessage{Tessel::MSG_KeyDown, Tessel::VK_ESCAPE, 0});
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_ShowInfo);
  EXPECT_EQ(EscapeScreens, 1) << "the application decides what the key does to its menu";
  App.TheWidgetManager->RemoveChild(&menu);
}

TEST_F(HudTest, TheArrowKeysAndTheScreenEdgesScrollALargeMap) {
  Open("Harbourside", false);
  ASSERT_TRUE(TheMap->CanBeScrolled);
  TheMap->ScrollTo(-100, -100);
  float before = TheMap->ScrollOffset.X;
  Platform.KeyboardState[Tessel::VK_RIGHT] = 0x80;
  App.Update(0.1f);
  Platform.KeyboardState[Tessel::VK_RIGHT] = 0;
  App.Update(0);
  EXPECT_LT(TheMap->ScrollOffset.X, before) << "the view moves right";
  // At the left edge the view starts slow and speeds up.
  App.TheWidgetManager->OnMouseMove(0, 300);
  float x0 = TheMap->ScrollOffset.X;
  Frames(1);
  float first = TheMap->ScrollOffset.X - x0;
  float x1 = TheMap->ScrollOffset.X;
  Frames(1);
  float second = TheMap->ScrollOffset.X - x1;
  EXPECT_GT(first, 0);
  EXPECT_GT(second, first);
}

TEST_F(HudTest, AMetGoalsPinFallsIntoPlace) {
  Open("Harbourside", false);
  ASSERT_FALSE(TheMap->Goals.IsEmpty());
  MapGoal* goal = TheMap->Goals[0];
  goal->IsMet = true;
  goal->CheckedAnimationTime = 4;
  Frames(1, 0.2f);
  EXPECT_FLOAT_EQ(goal->CheckedAnimationTime, 5);
  Frames(10, 0.2f);
  EXPECT_FLOAT_EQ(goal->CheckedAnimationTime, 7);
}

TEST_F(HudTest, TheSelectedBuildingsMenuShowsAndItsButtonsWork) {
  Open("Harbourside", false);
  House* house = nullptr;
  for (Building* building : TheMap->Buildings)
    if (building->Kind == BDK_Bungalow && !building->IsRival) house = static_cast<House*>(building);
  ASSERT_NE(house, nullptr);
  house->Select();
  Tessel::Vector2 point;
  ASSERT_TRUE(TheHud->GetMenuButtonPoint(house, MENU_Sell, point));
  ASSERT_TRUE(TheHud->GetMenuButtonPoint(house, MENU_Upgrade, point));
  Click(static_cast<int>(point.X + 20), static_cast<int>(point.Y + 20));
  EXPECT_EQ(house->JobRequired, JOB_Upgrade);
  TheMap->UnselectBuilding();
  Frames(1);
  EXPECT_FALSE(TheHud->GetMenuButtonPoint(house, MENU_Sell, point));
}

}  // namespace

namespace {

class HudPlay : public HudTest {
protected:
  void Drag(int fromX, int fromY, int toX, int toY) {
    Tessel::WidgetManager& manager = *App.TheWidgetManager;
    manager.OnMouseMove(fromX, fromY);
    manager.Update(0.02f);
    manager.OnMouseDown(fromX, fromY, 1);
    manager.Update(0.02f);
    manager.OnMouseMove((fromX + toX) / 2, (fromY + toY) / 2);
    manager.Update(0.02f);
    manager.OnMouseMove(toX, toY);
    manager.Update(0.02f);
    manager.OnMouseUp(toX, toY, 1);
    manager.Update(0.02f);
  }
  // The screen pixel at the centre of a square.
  int PixelX(int x) const { return TheMap->SquaresOffset.X + 40 * x + 20 + static_cast<int>(TheMap->X); }
  int PixelY(int y) const { return TheMap->SquaresOffset.Y + 40 * y + 20 + static_cast<int>(TheMap->Y); }
};

// The player's road: the road builder, a drag over the map, the road
// builder again.
TEST_F(HudPlay, ARoadIsLaidByDraggingOverTheMap) {
  Open("Meadowbrook", false);
  ClickButton(HUDBUTTON_RoadBuilder);
  ASSERT_EQ(TheMap->GetTool(), MAPTOOL_Road);
  Drag(PixelX(20), PixelY(8), PixelX(20), PixelY(11));
  EXPECT_TRUE(TheMap->GetSquare(20, 10)->IsRoad);
  EXPECT_TRUE(TheMap->GetSquare(20, 11)->IsRoad);
}

TEST_F(HudPlay, AHouseIsPlacedWithTheMouseAndBuilt) {
  Open("Meadowbrook", false);
  int buildings = TheMap->Buildings.GetSize();
  ClickButton(3);
  ASSERT_EQ(TheMap->GetTool(), MAPTOOL_Construct);
  // The footprint's centre under the mouse: anchor (5, 5) of a 3 x 3 house.
  Click(PixelX(6), PixelY(6));
  EXPECT_EQ(TheMap->Buildings.GetSize(), buildings + 1);
}

}  // namespace
