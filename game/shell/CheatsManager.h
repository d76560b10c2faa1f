#pragma once
// CheatsManager: three developer keys while a level runs, present only when
// the product settings switch cheats on: 0 the map's debug display, 1 a
// million into the bank (through the money transfer, so the account keeps
// its cap), 9 instant jobs.

#include "tessel/app/InputListener.h"

namespace Tessel {
class GameAppBase;
}

namespace Corvanta {

class Map;

class CheatsManager : public Tessel::InputListener {
public:
  static constexpr int CheatMoney = 1000000;
  // Listens to the application's keys while it exists.
  CheatsManager(Map* map, Tessel::GameAppBase* app);
  ~CheatsManager() override;
  void OnKeyDown(int virtualKey) override;

  Map* TheMap;

private:
  Tessel::GameAppBase* TheApp;
};

}  // namespace Corvanta
