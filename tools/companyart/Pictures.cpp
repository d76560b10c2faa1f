/*
 * Collects every picture recipe into one list, built once on the first call by asking each family
 * to append its own.
 */
#include "companyart/Pictures.h"

namespace CompanyArt {

const Recipes& AllPictures() {
  // The static is filled on the first call only, so later calls return the same list, in the order
  // of the calls below.
  static const Recipes pictures = [] {
    Recipes all;
    AddScenePictures(all);
    AddPanelPictures(all);
    AddButtonPictures(all);
    AddUpgradeButtonPictures(all);
    AddLoadingBarPictures(all);
    AddTrophyPictures(all);
    return all;
  }();
  return pictures;
}

}  // namespace CompanyArt
