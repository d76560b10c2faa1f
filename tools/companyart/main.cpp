// companyart: draws the company screen's and the trophy dialog's pictures
// (the office scene and its upgrades, panels, buttons, rank badges, the
// loading bar, the trophies) into the data folder as PNG.
//   companyart <data folder> <picture name>...
//   companyart --list                          every picture name, one a line
//   companyart --mockups <data folder> <out>   the screens put together from
//                                              the data folder's pictures, to look at
#include <cairo.h>

#include <cstdio>
#include <exception>
#include <string>

#include "companyart/Mockups.h"
#include "companyart/Pictures.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const CompanyArt::PictureRecipe& picture : CompanyArt::AllPictures())
      std::printf("%s\n", picture.Name.c_str());
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: companyart <data folder> <picture name>...\n"
                 "       companyart --list\n"
                 "       companyart --mockups <data folder> <output folder>\n");
    return 2;
  }
  try {
    if (std::string(argv[1]) == "--mockups") {
      if (argc != 4) {
        std::fprintf(stderr, "companyart: --mockups <data folder> <output folder>\n");
        return 2;
      }
      CompanyArt::WriteMockups(argv[2], argv[3]);
      cairo_debug_reset_static_data();
      return 0;
    }
    for (int i = 2; i < argc; ++i) {
      bool found = false;
      for (const CompanyArt::PictureRecipe& picture : CompanyArt::AllPictures()) {
        if (picture.Name != argv[i]) continue;
        // Level 6: the full-screen ground is busy, and level 9 spends seconds on it.
        Tools::WritePng(std::string(argv[1]) + "/" + picture.Name + ".png", picture.Draw(), 6);
        found = true;
        break;
      }
      if (!found) {
        std::fprintf(stderr, "companyart: no picture named %s\n", argv[i]);
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "companyart: %s\n", e.what());
    return 1;
  }
  cairo_debug_reset_static_data();
  return 0;
}
