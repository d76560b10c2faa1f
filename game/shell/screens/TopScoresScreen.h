#pragma once
// TopScoresScreen: the best players of this computer, on two tabs: the
// twelve most valuable companies of the career, and for each sandbox town
// the twelve fastest builders (fewest days, then most cash), the arrows
// walking through the towns. The current player's entries stand out.
//
// Post scores sends the player's bests to the score server and is then off;
// world scores opens the global list in the browser. Each is offered only
// when the product has it: posting switched on, an address to open.
// Back returns to where the screen was opened from (the sandbox screen
// after a sandbox town, else the main menu); return and escape press it.

#include <array>

#include "game/shell/screens/MenuPanel.h"
#include "tessel/Array.h"

namespace Corvanta {

class MyGameApp;

enum TopScoresButton : int {
  TOPSCORES_Back = 0,
  TOPSCORES_PreviousTown = 1,
  TOPSCORES_NextTown = 2,
  TOPSCORES_CareerTab = 3,
  TOPSCORES_SandboxTab = 4,
  TOPSCORES_PostScores = 5,
  TOPSCORES_GlobalScores = 6,
};

class TopScoresScreen : public MenuPanel {
public:
  static constexpr int NumTowns = 6;
  // What the town's plate holds of its width, short of its rounded ends,
  // and the fonts its name may take, largest first.
  static constexpr float TownPlateTextWidth = 236;
  static std::array<Tessel::Font*, 2> TownPlateFonts();

  struct Row {
    Tessel::WideString Cells[4];  // by the tab's columns
    bool IsCurrentPlayer = false;
  };

  explicit TopScoresScreen(MyGameApp& app);

  // The career's list (town -1) or a sandbox town's; where Back leads.
  void SetView(int town, bool fromSandbox);
  bool IsCareerTab() const { return CareerTab; }
  int GetTown() const { return Town; }
  bool IsFromSandbox() const { return FromSandbox; }
  // The towns the arrows walk through (the sandbox maps, at most six).
  int GetTownCount() const;
  // The column keys and the rows of the tab shown.
  Tessel::Array<const char*> GetColumnKeys() const;
  Tessel::Array<Row> GetRows() const;

  void OnButtonClick(int identifier) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  static std::span<const MenuButtonRow> GetLayout();

protected:
  void OnShown() override;

private:
  void ShowTab(bool career);
  void ShowTown(int town);

  MyGameApp& App;
  bool CareerTab = true;
  int Town = 0;
  bool FromSandbox = false;
};

}  // namespace Corvanta
