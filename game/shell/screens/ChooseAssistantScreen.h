#pragma once
// ChooseAssistantScreen: before the first career level, the player picks
// one of three assistants by their portraits. A portrait chosen is held
// down (the other two are released), its biography shows, and Play goes on:
// the choice is stored in the profile and the career continues on the map
// (a player well into it) or in the current level. Back returns to the main
// menu. Return plays, escape goes back.

#include "game/shell/screens/MenuPanel.h"

namespace Corvanta {

class MyGameApp;

enum ChooseAssistantButton : int {
  CHOOSEASSISTANT_Back = 0,
  CHOOSEASSISTANT_Play = 1,
  CHOOSEASSISTANT_First = 2,  // 2, 3, 4: the portraits
  CHOOSEASSISTANT_Count = 3,
};

class ChooseAssistantScreen : public MenuPanel {
public:
  explicit ChooseAssistantScreen(MyGameApp& app);

  // The assistant number the portrait stands for, and the character whose
  // picture and texts it shows.
  static int GetAssistantNumber(int portrait);
  static const char* GetCharacterKey(int portrait);
  // 0..2, or -1 before a choice.
  int GetChosenPortrait() const { return Chosen; }

  void OnButtonClick(int identifier) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  void Draw(Tessel::Canvas& canvas) override;

  static std::span<const MenuButtonRow> GetLayout();

protected:
  void OnShown() override;

private:
  void Choose(int portrait);

  MyGameApp& App;
  int Chosen = -1;
};

}  // namespace Corvanta
