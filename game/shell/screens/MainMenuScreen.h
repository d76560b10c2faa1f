#pragma once
// MainMenuScreen: the first screen after loading. Career, sandbox, options,
// exit and the best players, over the office's scene; the buttons are laid
// out from one table of (id, position, caption key).

#include <memory>
#include <vector>

#include "game/ui/Button.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class MyGameApp;

enum MainMenuButton : int {
  MAINMENU_PlayCareer = 1,
  MAINMENU_PlaySandbox = 2,
  MAINMENU_Options = 3,
  MAINMENU_Exit = 4,
  MAINMENU_BestPlayers = 5,
};

class MainMenuScreen : public Tessel::Widget, public Tessel::ButtonListener {
public:
  explicit MainMenuScreen(MyGameApp& app);
  ~MainMenuScreen() override;

  // Shown by the application: captions and pictures are read now (the
  // loading thread has made them by then).
  void OnShown();
  void OnButtonClick(int identifier) override;
  void OnKeyDown(int virtualKey) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  Button* FindButton(int identifier) const;

private:
  MyGameApp& App;
  std::vector<Button*> Buttons;  // children
  bool Built = false;
};

}  // namespace Corvanta
