// Feeds arbitrary bytes to the level scripts' reader as if they were a
// "<level>.script.xml", over a small started town with goals, a rival's
// house and the headless interface. The reader must either refuse them as a
// content error or give scripts that then run: a crash, a hang, a sanitizer
// report or any other exception (an assertion among them) is a fault. The
// town runs for a minute of game time, long enough for vans to build, pay
// days to pass, offers to come, and the scripts' waits, speeches and pauses
// to come and go.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/rules/Balance.h"
#include "game/rules/ContentException.h"
#include "game/rules/LevelFile.h"
#include "game/script/HeadlessScriptHost.h"
#include "game/script/LevelGoals.h"
#include "game/script/LevelScripts.h"
#include "game/town/Building.h"
#include "game/town/BuildingFactory.h"
#include "game/town/Map.h"
#include "game/town/Office.h"
#include "tessel/Exception.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/xml/XmlReader.h"

namespace {

using namespace Corvanta;

const char* const Town = R"(<Map size="20 10" playground="0 0 20 10">
  <Roads>20 0 4 1 4 2 4 3 4 4 4 5 4 6 4 7 4 8 4 9 4 10 4 11 4 12 4 13 4 14 4 15 4 16 4 17 4 18 4 19 4</Roads>
  <Building type="Office" id="office" square="0 1"/>
  <Building type="Bungalow" id="neighbour" square="6 5" isRival="true"/>
  <Building type="Bungalow" id="home" square="10 5"/>
  <Building type="Shop" id="shop" square="14 5"/>
  <Goals>
    <Goal type="Population" count="10" id="people"/>
    <Goal type="BankAccount" count="900000" id="rich" inactive="true"/>
  </Goals>
</Map>)";

LevelFile* TownLevel = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Balance::Install(Balance::Load(CORVANTA_SOURCE_DIR "/data/BalanceSettings.xml"));
  InstallGoalKinds();
  PropCatalogue props;
  Tessel::XmlReader xml = Tessel::XmlReader::FromBytes(Town, "levels/Fuzz.xml");
  TownLevel = new LevelFile(LevelFile::Read(xml, props, Tessel::LocalizedText::Instance()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Map map;
  HeadlessScriptHost host(map);
  map.TheScriptHost = &host;
  map.LoadLevel(*TownLevel);
  CreateLevelGoals(map, *TownLevel);
  try {
    Tessel::XmlReader xml =
        Tessel::XmlReader::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "levels/Fuzz.script.xml");
    ReadLevelScripts(map, xml);
  } catch (const ContentException&) {
    return 0;
  }
  map.TheOffice->AddVans(2);
  map.Start();
  map.BankAccount = 50000;
  for (int frame = 0; frame < 600; ++frame) {
    // Now and then the player clicks and lays something, so the scripts'
    // waits have something to hear.
    if (frame % 97 == 50 && map.GetTool() == MAPTOOL_None) {
      Building* tree = CreateBuilding(BDK_Tree);
      MapSquare* square = map.GetSquare(1 + frame % 17, 8);
      if (square && square->CanBuild && !square->Entity)
        map.PlaceBuilding(tree, square->X, square->Y, true);
      else
        delete tree;
    }
    if (frame % 150 == 75 && !map.Buildings.IsEmpty()) map.Buildings[frame % map.Buildings.GetSize()]->Select();
    if (frame % 200 == 20) host.ShowPage(frame % 3);
    if (frame % 130 == 10) host.ChooseTool(frame % 260 == 10 ? MAPTOOL_Road : MAPTOOL_None);
    map.Update(0.1f);
    host.Update(0.1f);
  }
  return 0;
}
