#pragma once
// The start of a level, in the order the scripts and the vans rely on: the
// map from its level file with the file's goals, the level's scripts, the
// office's construction vans, then the map starts.
//
// The caller creates the map, gives it what it plays with (presenter, script
// host, traffic, art, the start settings of the profile) and shows it; the
// game, the bot and the tests all start levels through here.

namespace Corvanta {

class LevelFile;
class Map;

// vans: the office's vans, from the level file or its level list record
// (LevelFile::GetStartingVans). Content errors of the level or its scripts
// throw with "    at StartLevel\n"; the map is then to be thrown away.
void StartLevel(Map& map, const LevelFile& level, int vans);

}  // namespace Corvanta
