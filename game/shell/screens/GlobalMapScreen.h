#pragma once
// GlobalMapScreen: the career's map of the region. Every career level has a
// flag at its place ("mp" of the level list) that tells its state (locked,
// open, completed, completed as an expert), highlighted under the mouse and
// when selected; the title shows "number. name" of the level under the
// mouse, else of the selected one, and the level cloud describes it. The
// trophy shelf along the bottom shows the trophies won and, clicked, shows
// one in the trophy dialog (view only). The assistant explains the map, and
// later the trophies, the first times the player comes here.
//
// The mode says where the map was opened from: from the menus or the office
// (0), Play starts the selected level; from a running level's escape screen
// (1), the map is only looked at: it has no Play (a level runs), and Back
// returns to the escape screen beneath. Return plays, escape goes back.

#include <array>
#include <functional>

#include "game/shell/screens/MenuPanel.h"
#include "tessel/Geometry.h"

namespace Corvanta {

class AssistantHint;
class LevelInfoCloud;
class MyGameApp;
class TrophyButton;

enum GlobalMapButton : int {
  GLOBALMAP_Back = 0,
  GLOBALMAP_Play = 1,
  GLOBALMAP_FirstTrophy = 2,  // 2..11: trophies 1..10
  GLOBALMAP_TrophyClosed = 12,
};

enum GlobalMapMode : int { GLOBALMAP_FromMenus = 0, GLOBALMAP_FromLevel = 1 };

enum FlagType : int { FLAG_Locked = 0, FLAG_Open = 1, FLAG_Completed = 2, FLAG_Expert = 3, FLAG_NumTypes = 4 };

class GlobalMapScreen : public MenuPanel {
public:
  static constexpr int NumTrophyButtons = 10;
  static constexpr float FlagWidth = 48, FlagHeight = 64;
  // The pole's foot in a flag's cell: the cell stands there on the level's point.
  static constexpr float FlagFootX = 13, FlagFootY = 60;
  static constexpr float CloudDrift = 6;  // pixels per second
  static constexpr float AssistantSeconds = 15;

  explicit GlobalMapScreen(MyGameApp& app);

  void SetMode(int mode);
  int GetMode() const { return Mode; }

  int GetFlagType(int level) const;
  // The flag's cell on the screen.
  Tessel::RectF GetFlagRect(int level) const;
  // The level whose flag is at the point, or -1.
  int LevelAt(float x, float y) const;
  // A level that is not locked becomes the selected one; false otherwise.
  bool SelectLevel(int level);
  int GetSelectedLevel() const { return Selected; }
  int GetHoveredLevel() const { return Hovered; }
  // "number. name" of the level the title shows.
  Tessel::WideString GetTitle() const;
  // The trophy a shelf button shows (trophies 1..10).
  static int GetTrophyOfButton(int identifier) { return identifier - GLOBALMAP_FirstTrophy + 1; }
  // The shelf's button of trophy 1..10.
  TrophyButton* GetTrophyButton(int trophy) const { return TrophyButtons[static_cast<size_t>(trophy - 1)]; }
  AssistantHint* GetAssistant() const { return Assistant; }
  LevelInfoCloud* GetCloud() const { return Cloud; }

  // Shows the trophy in the trophy dialog, which reports its closing to the
  // map as button 12. Unset: the shelf shows nothing more.
  std::function<void(int trophy)> ShowTrophyDialog;

  void OnButtonClick(int identifier) override;
  void OnMouseMove(float x, float y) override;
  void OnMouseLeave() override;
  void OnMouseDown(float x, float y, int button) override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  static std::span<const MenuButtonRow> GetLayout();

protected:
  void OnShown() override;

private:
  void ShowCloud();
  void UpdateTrophyButtons();
  void StartTutorial();

  MyGameApp& App;
  int Mode = GLOBALMAP_FromMenus;
  int Selected = 0;
  int Hovered = -1;
  float Time = 0;
  float AssistantTime = 0;
  AssistantHint* Assistant = nullptr;  // children, made with the first showing
  LevelInfoCloud* Cloud = nullptr;
  std::array<TrophyButton*, NumTrophyButtons> TrophyButtons{};  // children
};

}  // namespace Corvanta
