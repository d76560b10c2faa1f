#pragma once
// Every picture of the characters the tool can draw, by its name in the
// game: each character's portrait in three moods and its closed eyes
// ("images/portraits/Character12_happy", "..._eyes"), the big portraits of
// the three assistants ("images/portraits/Big/..."), the stranger's
// "images/portraits/NoPhoto", the speech bubbles and the tutorial arrow.

#include <functional>
#include <string>
#include <vector>

#include "common/Image.h"

namespace PortraitArt {

struct PictureRecipe {
  std::string Name;
  std::function<Tools::Image()> Draw;
};

const std::vector<PictureRecipe>& AllPictures();

// Bubbles.cpp
Tools::Image DrawDialog();
Tools::Image DrawDialogBig();
Tools::Image DrawDialogSmall();
Tools::Image DrawTutorialArrow();

}  // namespace PortraitArt
