#pragma once
// The level's scripts file ("<level>.script.xml" beside the level file):
// every "Script" element under the root "LevelScripts" becomes one script of
// the map, in file order, with its "Action" elements in order.
//
// A file whose first element is not "LevelScripts" is logged and loads
// nothing; unknown action types and actions without a type are logged and
// left out. A file that is not well formed, or an action whose values cannot
// be used (a kind that is none, a malformed rectangle, a ResumeGame with no
// pause before it), is a ContentException naming the file, the line and the
// action, raised while the level loads; the map then gets none of the
// file's scripts.

#include "tessel/Strings.h"

namespace Tessel {
class XmlReader;
}

namespace Corvanta {

class Map;

// Appends the file's scripts to the map's list. The map must have its level
// loaded: actions look up the map's switches as they read.
void LoadLevelScripts(Map& map, const Tessel::String& path);
void ReadLevelScripts(Map& map, Tessel::XmlReader& xml);

}  // namespace Corvanta
