#pragma once
// SimPresenter: what the town would show, for a run without a window. It
// keeps what the bot needs to read back: the assistant's hints (a refused
// click says why) and the building whose sale dialog is open. The kinds a
// career level unlocks need no introduction dialog; the victory is noted.

#include <string>
#include <vector>

#include "game/town/MapPresenter.h"

namespace Corvanta {

class SimPresenter : public MapPresenter {
public:
  void ShowHint(const char* textKey) override;
  void OpenSaleDialog(Building* building) override { SaleDialog = building; }
  void CloseSaleDialog(Building* building) override {
    if (SaleDialog == building) SaleDialog = nullptr;
  }
  void ShowVictory() override { VictoryShown = true; }

  // The building whose sale dialog is open, or none.
  Building* SaleDialog = nullptr;
  bool VictoryShown = false;
  // The hints in the order they came, the last ones kept.
  std::vector<std::string> Hints;
  static constexpr size_t MaxHints = 64;
};

// The sale dialog's work without its window, as its slider and buttons do
// it: a percentage of the market value (50..150) told to the scripts, then
// the building on the market at that price.
class SaleDialogDriver {
public:
  explicit SaleDialogDriver(SimPresenter& presenter) : Presenter(presenter) {}
  bool IsOpen() const { return Presenter.SaleDialog != nullptr; }
  Building* GetBuilding() const { return Presenter.SaleDialog; }
  // The slider released at the percentage.
  void ChoosePercent(int percent);
  int GetPercent() const { return Percent; }
  // The OK button: the building goes on the market at the chosen price.
  void Confirm();
  // The cancel button.
  void Close();

private:
  SimPresenter& Presenter;
  int Percent = 100;
};

}  // namespace Corvanta
