// menuart: draws the menu screens' pictures (main menu, top scores,
// profiles, options, career map, sandbox, choose assistant, escape screen,
// level end) into the data folder as PNG.
//   menuart <data folder> <picture name>...
//   menuart --list                            every picture name, one a line
//   menuart --mockups <data folder> <folder>  each screen put together from
//                                             the data folder's pictures
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <exception>
#include <string>

#include "menuart/Mockups.h"
#include "menuart/Pictures.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const MenuArt::PictureRecipe& picture : MenuArt::AllPictures()) std::printf("%s\n", picture.Name.c_str());
    return 0;
  }
  try {
    if (argc == 4 && std::string(argv[1]) == "--mockups") {
      MenuArt::WriteMockups(argv[2], argv[3]);
      return 0;
    }
    if (argc < 3) {
      std::fprintf(stderr,
                   "usage: menuart <data folder> <picture name>...\n       menuart --list\n"
                   "       menuart --mockups <data folder> <output folder>\n");
      return 2;
    }
    for (int i = 2; i < argc; ++i) {
      bool found = false;
      for (const MenuArt::PictureRecipe& picture : MenuArt::AllPictures()) {
        if (picture.Name != argv[i]) continue;
        // Level 6: the full-screen scenes are busy, and level 9 spends seconds on them.
        Tools::WritePng(std::string(argv[1]) + "/" + picture.Name + ".png", picture.Draw(), 6);
        found = true;
        break;
      }
      if (!found) {
        std::fprintf(stderr, "menuart: no picture named %s\n", argv[i]);
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "menuart: %s\n", e.what());
    return 1;
  }
  // The town's lettering loads fonts through fontconfig; hand its caches back
  // so a leak checker sees only what the drawing itself kept.
  cairo_debug_reset_static_data();
  FcFini();
  return 0;
}
