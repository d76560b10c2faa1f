#include "game/shell/screens/MainMenuScreen.h"

#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "game/ui/ControlResources.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/text/LocalizedText.h"

namespace Corvanta {

namespace {

struct ButtonRow {
  int Id;
  float X, Y;
  const char* Caption;
};

// The column of the menu panel, from the top.
constexpr ButtonRow Layout[] = {
    {MAINMENU_PlayCareer, 392, 300, "MainMenu.PlayCareer"},
    {MAINMENU_PlaySandbox, 392, 360, "MainMenu.PlaySandbox"},
    {MAINMENU_BestPlayers, 392, 420, "MainMenu.BestPlayers"},
    {MAINMENU_Options, 392, 480, "MainMenu.Options"},
    {MAINMENU_Exit, 392, 540, "MainMenu.Exit"},
};

}  // namespace

MainMenuScreen::MainMenuScreen(MyGameApp& app) : App(app) {
  SetRect(0, 0, 1024, 768);
  IsFocusable = true;
  IsFilterExempt = true;
}

MainMenuScreen::~MainMenuScreen() = default;

void MainMenuScreen::OnShown() {
  Tessel::LocalizedText& texts = Tessel::LocalizedText::Instance();
  if (!Built) {
    for (const ButtonRow& row : Layout) {
      auto* button = new Button(row.Id, this);
      AddChild(button);
      Buttons.push_back(button);
    }
    Built = true;
  }
  const ControlResources& art = TheControlResources;
  for (size_t i = 0; i < std::size(Layout); ++i) {
    Button* button = Buttons[i];
    button->SetImages(art.DialogButton[0], art.DialogButton[1], art.DialogButton[2], art.DialogButton[3]);
    button->SetPosition(Layout[i].X, Layout[i].Y);
    button->SetCaption(texts.GetText(Tessel::String(Layout[i].Caption)), Resources.FontBold13);
  }
  // The best players and the options come with their screens.
  FindButton(MAINMENU_BestPlayers)->SetDisabled(true);
  FindButton(MAINMENU_Options)->SetDisabled(true);
}

Button* MainMenuScreen::FindButton(int identifier) const {
  for (size_t i = 0; i < Buttons.size(); ++i)
    if (Layout[i].Id == identifier) return Buttons[i];
  return nullptr;
}

void MainMenuScreen::OnButtonClick(int identifier) {
  switch (identifier) {
    case MAINMENU_PlayCareer:
      App.EnsureProfile();
      App.StartCareerLevel(-1);
      break;
    case MAINMENU_PlaySandbox:
      App.EnsureProfile();
      App.ContinueCareerLevel();
      break;
    case MAINMENU_Exit:
      App.Quit();
      break;
    default:
      break;
  }
}

void MainMenuScreen::OnKeyDown(int virtualKey) {
  if (virtualKey == Tessel::VK_ESCAPE) App.Quit();
}

void MainMenuScreen::OnDraw(Tessel::Canvas& canvas) {
  if (Tessel::Bitmap* scene = Resources.Image("images/interface/company/background/Layer0"))
    canvas.DrawImage(scene, 0, 0);
  if (Tessel::Bitmap* panel = Resources.Image("Images/Interface/MainMenu/Panel"))
    canvas.DrawImage(panel, (Width - static_cast<float>(panel->GetWidth())) / 2, 240);
}

}  // namespace Corvanta
