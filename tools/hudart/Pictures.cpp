/*
 * Collects every family's picture recipes into one list, built on the first call, in the order of
 * the calls below.
 */
#include "hudart/Pictures.h"

namespace HudArt {

const Recipes& AllPictures() {
  // Later calls return this same list without asking the families again.
  static const Recipes pictures = [] {
    Recipes all;
    AddTopPanelPictures(all);
    AddPagePictures(all);
    AddPageButtonPictures(all);
    AddToolPictures(all);
    AddGoalPictures(all);
    AddCloudPictures(all);
    AddSaleDialogPictures(all);
    AddInfoWindowPictures(all);
    AddInfoPicturePictures(all);
    return all;
  }();
  return pictures;
}

}  // namespace HudArt
