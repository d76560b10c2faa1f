#pragma once
// Helpers for the runner's and the bot's tests: the shipped rules installed
// once, and small levels written to a folder of their own: an open grid
// with a road along row 5 and the office at (1, 3), to which a test adds
// buildings, goals and a script.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/sim/SimSession.h"
#include "support/TempFolder.h"

namespace Testing {

struct TownSpec {
  TownSpec(int money, std::string buildings, std::string goals, std::string extra = "")
      : Money(money), Buildings(std::move(buildings)), Goals(std::move(goals)), Extra(std::move(extra)) {}
  int Money = 20000;
  std::string Buildings;  // "Building" elements
  std::string Goals;      // "Goal" elements
  std::string Extra;      // further elements of the map ("Premium", "Roads"...)
  std::string Script;     // "Action" elements of one script; none when empty
  bool WithMainRoad = true;
};

class SimTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();

  // The level file (and its script) in the test's folder, as a level the
  // level list does not name.
  Corvanta::SimLevel WriteTown(const TownSpec& town, const std::string& name = "Town");
  // Settings of a run with the bot for at most that many days.
  static Corvanta::RunSettings BotFor(int days);

  TempFolder Folder;
};

// A square list of a level file: the count, then the pairs.
std::string SquareList(const std::vector<std::pair<int, int>>& squares);

}  // namespace Testing
