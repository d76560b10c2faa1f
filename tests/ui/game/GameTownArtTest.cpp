// The town's pictures as the game hands them to the map: everything the
// in-game group loads reaches the town's drawing (the cars, the people, the
// building sites, the state icons, the effects), not only the buildings.

#include <gtest/gtest.h>

#include "game/rules/BuildingKind.h"
#include "game/shell/Resources.h"
#include "ui/game/CloudFixture.h"

namespace {

using Corvanta::Resources;
using Corvanta::TownArt;

TEST(GameTownArt, EveryFamilyOfTheInGameGroupReachesTheTown) {
  Testing::LoadTownPictures();
  const TownArt& art = Resources.Town;
  struct Row {
    const char* Name;
    const void* Handle;
  };
  const Row rows[] = {
      {"road", art.Roads[Corvanta::DECOR_Forest]},
      {"bungalow", art.Buildings[Corvanta::BDK_Bungalow][0]},
      {"construction van", art.ConstructionVan[0]},
      {"first car", art.Cars[0][0][0]},
      {"dollar", art.Dollar},
      {"explosion", art.Explosion[0]},
      {"fireworks", art.Fireworks[0][0]},
      {"bank check", art.BankCheck},
      {"office flag", art.OfficeFlags[0][0]},
      {"broken icon", art.IconBroken},
      {"no-connection icon", art.IconNoConnection},
      {"for-sale signs", art.IconForSale[1]},
      {"waiting-for-vans icon", art.IconWaitingForVans},
      {"progress bar", art.ProgressBar[1]},
      {"service radius", art.ServiceRadius},
      {"default font", art.DefaultFont},
  };
  for (const Row& row : rows) EXPECT_NE(row.Handle, nullptr) << row.Name;
  EXPECT_FALSE(art.Pedestrians.IsEmpty());
  EXPECT_FALSE(art.ConstructionFrames[Corvanta::BDK_Bungalow].IsEmpty());
  EXPECT_FALSE(art.DemolishFrames[Corvanta::BDK_Bungalow].IsEmpty());
}

}  // namespace
