#pragma once
// DlgInfoBuilding: the information tool's window: a board with the
// building's caption, a note with its description, value and rows, its
// picture (grey for a rival's) and a star per upgrade level. The arrows walk
// the town's buildings in reading order (row by row, left to right),
// wrapping round at either end; decorations and bridges are left out.
//
// A widget of the HUD that covers the screen while it shows, so the map
// under it takes no clicks. The HUD owns it (the parent does not delete
// it), adds it once and calls Show; it fades in and out at 3 per second and
// hides itself at the end of the fade. Everything it draws is copied at
// Show, so a building that goes while the window fades out is never read.

#include "game/ui/Button.h"
#include "game/ui/clouds/InfoSheet.h"
#include "game/ui/dialogs/InfoWindowFlag.h"
#include "tessel/WideText.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Widget.h"

namespace Tessel {
class Label;
}

namespace Corvanta {

class Building;

class DlgInfoBuilding : public Tessel::Widget, public Tessel::ButtonListener {
public:
  enum { BUTTON_Ok = 0, BUTTON_Next = 1, BUTTON_Previous = 2, NumButtons = 3 };
  static constexpr float FadeSpeed = 3;  // per second
  static constexpr float ScreenWidth = 1024, ScreenHeight = 768;

  DlgInfoBuilding();
  ~DlgInfoBuilding() override;

  // The window must have a parent.
  void Show(Building* bld);
  // Fades out; the HUD's CloseInfoDialog for the building shown.
  void Hide();

  // The building after (+1) or before (-1) this one in reading order, the
  // first or last one past either end; the building itself when it is the
  // only one.
  static Building* FindNeighbour(Building* building, int direction);

  Building* GetBuilding() const { return TheBuilding; }
  bool IsShowing() const { return Showing; }
  const InfoSheet& GetSheet() const { return Sheet; }
  const Tessel::WideString& GetValueLabel() const { return ValueLabel; }
  const Tessel::WideString& GetValueText() const { return ValueText; }
  Tessel::Label* GetDescriptionLabel() const { return DescriptionLabel; }
  Button& GetButton(int id) const { return *Buttons[id]; }
  int GetStarCount() const { return Stars; }
  // Where the first line is drawn and how far apart the lines are.
  float GetLinesTop() const { return LinesTop; }
  float GetLineStep() const { return LineStep; }
  // Whether the row's value goes on a line of its own under its label.
  bool IsSplit(int row) const;

  void OnKeyDown(int virtualKey) override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  void OnButtonClick(int identifier) override;

  float Alpha = 0;

private:
  void ApplyAlpha();
  uint32_t Faded(uint32_t rgb) const;

  Building* TheBuilding = nullptr;
  InfoSheet Sheet;
  bool IsRivalShown = false;
  bool IsOfficeShown = false;
  int Stars = 0;
  float LinesTop = 0, LineStep = 0;
  Tessel::WideString ValueLabel, ValueText;
  Tessel::Label* DescriptionLabel;
  Button* Buttons[NumButtons];
  bool Showing = false;
  InfoWindowFlag Open;
};

}  // namespace Corvanta
