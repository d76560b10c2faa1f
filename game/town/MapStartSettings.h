#pragma once
// MapStartSettings: what the start of a level takes from the player's
// profile and the level list. The game fills it before Map::Start; a map
// started without it plays a sandbox level with no office upgrades.

#include <cstdint>

#include "tessel/WideText.h"

namespace Corvanta {

// The player who runs the company, as the game tells the office before the
// level is built. Without a profile (tests, bots) the office keeps its
// level's title and its first look.
struct OfficeOwner {
  bool HasProfile = false;
  // "Hud.Info.OfficeOf" with the player's name, for an office without title.
  Tessel::WideString Title;
  // The company values of the profile's level results, summed: the rank
  // that picks the office's look.
  uint64_t RecordedCompanyValues = 0;
  // The assistant has told the player about the speed-up; the game keeps
  // it in the profile.
  bool HasSeenSpeedUpHint = false;
};

struct MapStartSettings {
  // Bit n: office upgrade n bought (the profile's set).
  uint32_t OfficeUpgrades = 0;
  bool IsPlayingCareer = false;
  // The career level played, and the furthest one the profile has reached.
  int CareerLevel = -1;
  int FurthestCareerLevel = -1;
  // The office's owner; none in tests and bots.
  OfficeOwner Owner;
};

}  // namespace Corvanta
