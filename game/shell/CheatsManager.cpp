/*
 * CheatsManager listens to the application's keys for as long as it exists, adding itself as a
 * listener in the constructor and removing itself in the destructor. Each key handled changes one
 * thing on the map. Every other key is ignored.
 */
#include "game/shell/CheatsManager.h"

#include "game/town/Map.h"
#include "tessel/Exception.h"
#include "tessel/app/GameAppBase.h"

namespace Corvanta {

CheatsManager::CheatsManager(Map* map, Tessel::GameAppBase* app) : TheMap(map), TheApp(app) {
  TESSEL_ASSERT(map != NULL);
  TESSEL_ASSERT(app != NULL);
  TheApp->AddInputListener(this);
}

// Removing the listener here keeps the application from calling a destroyed manager.
CheatsManager::~CheatsManager() { TheApp->RemoveInputListener(this); }

void CheatsManager::OnKeyDown(int virtualKey) {
  TESSEL_ASSERT(TheMap != NULL);
  switch (virtualKey) {
    case '0':
      // Pressing 0 again switches the display back.
      TheMap->ShowDebugDisplay = !TheMap->ShowDebugDisplay;
      break;
    case '1':
      // The transfer keeps the account within its cap.
      TheMap->TransferMoney(CheatMoney);
      break;
    case '9':
      // Pressing 9 again turns instant jobs off.
      TheMap->InstantJobs = !TheMap->InstantJobs;
      break;
    default:
      break;
  }
}

}  // namespace Corvanta
