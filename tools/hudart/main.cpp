// hudart: draws the in-game interface's pictures (the HUD, the popup
// clouds, the building windows and the buildings' info pictures) into the
// data folder as PNG.
//   hudart <data folder> <picture name>...
//   hudart --list                         prints every picture name, one a line
//   hudart --mockup <data folder> <png>   the HUD laid out at its places, for review
#include <cstdio>
#include <exception>
#include <string>

#include "hudart/Pictures.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const HudArt::PictureRecipe& picture : HudArt::AllPictures()) std::printf("%s\n", picture.Name.c_str());
    return 0;
  }
  try {
    if (argc == 4 && std::string(argv[1]) == "--mockup") {
      HudArt::WriteMockup(argv[2], argv[3]);
      return 0;
    }
    if (argc < 3) {
      std::fprintf(stderr,
                   "usage: hudart <data folder> <picture name>...\n"
                   "       hudart --list\n"
                   "       hudart --mockup <data folder> <png>\n");
      return 2;
    }
    for (int i = 2; i < argc; ++i) {
      bool found = false;
      for (const HudArt::PictureRecipe& picture : HudArt::AllPictures()) {
        if (picture.Name != argv[i]) continue;
        Tools::WritePng(std::string(argv[1]) + "/" + picture.Name + ".png", picture.Draw());
        found = true;
        break;
      }
      if (!found) {
        std::fprintf(stderr, "hudart: no picture named %s\n", argv[i]);
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hudart: %s\n", e.what());
    return 1;
  }
  return 0;
}
