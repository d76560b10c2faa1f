/*
 * Gathers every screen's recipes into one list, built on the first call and kept; order follows
 * the calls below.
 */
#include "menuart/Pictures.h"

namespace MenuArt {

const Recipes& AllPictures() {
  static const Recipes pictures = [] {
    Recipes all;
    AddMainMenuPictures(all);
    AddTopScoresPictures(all);
    AddProfilesPictures(all);
    AddGlobalMapPictures(all);
    AddTrophyButtonPictures(all);
    AddSandboxPictures(all);
    AddLoadingTitlePicture(all);
    AddChooseAssistantPictures(all);
    AddEscapeScreenPictures(all);
    AddLevelEndPictures(all);
    return all;
  }();
  return pictures;
}

}  // namespace MenuArt
