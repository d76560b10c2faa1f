/*
 * Loads, once per process, what the in-game interface tests read and draw with. That covers the
 * English texts and the currency format taken from them, the rules, the goal kinds and the
 * resource groups filled into the shared resources. The control resources are then filled from
 * those resources.
 */
#include "ui/game/GameUiSupport.h"

#include "game/rules/GameRules.h"
#include "game/script/LevelGoals.h"
#include "game/shell/Resources.h"
#include "game/ui/ControlResources.h"
#include "tessel/resources/ResourceManager.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"

namespace Testing {

void LoadGameUiContent() {
  static bool loaded = false;
  if (loaded) return;
  // The flag is set before any loading starts, so a later call returns at once even if an earlier
  // load stopped partway.
  loaded = true;
  Tessel::LocalizedText& texts = Tessel::LocalizedText::Instance();
  texts.Load(CORVANTA_DATA_DIR "/Text.csv", "English");
  Tessel::ReadCurrencyLocale(texts);
  Corvanta::GameRules::Load(CORVANTA_DATA_DIR "/", texts).Install();
  Corvanta::InstallGoalKinds();
  // Kept for the whole run: the handles point into it.
  static Tessel::ResourceManager manager(CORVANTA_DATA_DIR "/");
  for (const char* group : {"", "HUD", "INFO_WINDOW", "CHARACTERS", "TUTORIAL"})
    Corvanta::LoadResourceGroup(manager, group, Corvanta::Resources);
  // This runs after every group is loaded, because it fills the control resources from the
  // resources the groups filled.
  Corvanta::FillControlResources(Corvanta::Resources, Corvanta::TheControlResources);
}

}  // namespace Testing
