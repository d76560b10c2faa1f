/*
 * Collects every picture recipe once, on the first call, as each family appends its own entries in
 * a fixed order; later calls return that same list.
 */
#include "townart/Pictures.h"

namespace TownArt {

const Recipes& AllPictures() {
  static const Recipes pictures = [] {
    Recipes all;
    AddRoadPictures(all);
    AddGroundPictures(all);
    AddBackgroundPictures(all);
    AddBuildingPictures(all);
    AddSitePictures(all);
    AddIconPictures(all);
    AddPropPictures(all);
    AddVehiclePictures(all);
    AddPeoplePictures(all);
    AddEffectPictures(all);
    AddAnimationPictures(all);
    return all;
  }();
  return pictures;
}

}  // namespace TownArt
