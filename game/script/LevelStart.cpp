/*
 * Runs a level's loading steps in a fixed order inside a try block, whose trace adds StartLevel to
 * any error.
 */
#include "game/script/LevelStart.h"

#include "game/rules/ContentException.h"
#include "game/rules/LevelFile.h"
#include "game/script/LevelGoals.h"
#include "game/script/LevelScripts.h"
#include "game/town/Map.h"
#include "game/town/Office.h"

namespace Corvanta {

void StartLevel(Map& map, const LevelFile& level, int vans) {
  try {
    map.LoadLevel(level);
    CreateLevelGoals(map, level);
    // Runs after LoadLevel, because the scripts' actions look up the map's switches while they are
    // read.
    if (level.HasScript) LoadLevelScripts(map, level.ScriptPath);
    if (!map.TheOffice) ThrowContentError(level.Path, 0, "The level has no Office building.");
    map.TheOffice->AddVans(vans);
    map.Start();
  }
  TESSEL_TRACE("StartLevel")
}

}  // namespace Corvanta
