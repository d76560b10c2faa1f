/*
 * Writes small test levels and installs the shipped rules once per process. WriteTown builds map
 * XML from a TownSpec: a 24 by 16 grid, an optional road along row 5, the spec's extra elements,
 * the office at (1, 3), then the buildings and goals. It writes that XML, plus a script file when
 * one is given, into the test's folder and loads it as a level.
 */
#include "sim/SimTestSupport.h"

#include <vector>

using namespace Corvanta;

namespace Testing {

void SimTest::SetUpTestSuite() {
  // Once per process: the rules do not change between the tests.
  static bool installed = false;
  // The flag is static, so it survives between test suites and later suites skip the install.
  if (installed) return;
  InstallSimRules(CORVANTA_DATA_DIR);
  installed = true;
}

std::string SquareList(const std::vector<std::pair<int, int>>& squares) {
  // The count comes first, then the pairs: {(1, 2), (3, 4)} gives "2 1 2 3 4".
  std::string text = std::to_string(squares.size());
  for (const auto& [x, y] : squares) text += " " + std::to_string(x) + " " + std::to_string(y);
  return text;
}

SimLevel SimTest::WriteTown(const TownSpec& town, const std::string& name) {
  std::vector<std::pair<int, int>> road;
  if (town.WithMainRoad)
    for (int x = 0; x < 24; ++x) road.emplace_back(x, 5);
  std::string level =
      "<?xml version='1.0' encoding='utf-8'?>\n<Map size='24 16' initialBankAccount='" + std::to_string(town.Money) +
      "'>\n<Roads>" + SquareList(road) + "</Roads>\n" + town.Extra +
      "<Building type='Office' id='office' square='1 3' isUndemolishable='true' isUnmarketable='true'/>\n" +
      town.Buildings + "\n<Goals>" + town.Goals + "</Goals>\n</Map>\n";
  Folder.Write(name + ".xml", level);
  if (!town.Script.empty())
    Folder.Write(name + ".script.xml", "<LevelScripts><Script>" + town.Script + "</Script></LevelScripts>\n");
  return LevelFromFile(Tessel::String(Folder.File(name + ".xml").c_str()));
}

RunSettings SimTest::BotFor(int days) {
  // Only the day limit is set; the bot switch and every other field keep RunSettings' defaults.
  RunSettings settings;
  settings.Days = days;
  return settings;
}

}  // namespace Testing
