// portraitart: draws the characters' portraits, the speech bubbles and the
// tutorial arrow into the data folder as PNG.
//   portraitart <data folder> <picture name>...
//   portraitart --list        (every picture name, one a line)
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "portraitart/Pictures.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const PortraitArt::PictureRecipe& picture : PortraitArt::AllPictures()) {
      std::printf("%s\n", picture.Name.c_str());
    }
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: portraitart <data folder> <picture name>...\n       portraitart --list\n");
    return 2;
  }
  try {
    for (int i = 2; i < argc; ++i) {
      bool found = false;
      for (const PortraitArt::PictureRecipe& picture : PortraitArt::AllPictures()) {
        if (picture.Name != argv[i]) continue;
        Tools::WritePng(std::string(argv[1]) + "/" + picture.Name + ".png", picture.Draw());
        found = true;
      }
      if (!found) {
        std::fprintf(stderr, "portraitart: no picture named %s\n", argv[i]);
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "portraitart: %s\n", e.what());
    return 1;
  }
  return 0;
}
