#pragma once
// Every picture of the company screen's and the trophy dialog's resource
// groups, by its name in the game's catalogue ("images/interface/company/
// Top"), folder case as the catalogue writes it. Each family adds its
// recipes from its own file.

#include <functional>
#include <string>
#include <vector>

#include "common/Image.h"

namespace CompanyArt {

struct PictureRecipe {
  std::string Name;
  std::function<Tools::Image()> Draw;
};

using Recipes = std::vector<PictureRecipe>;

const Recipes& AllPictures();

void AddScenePictures(Recipes& out);          // ScenePictures.cpp: the office scene's pieces
void AddPanelPictures(Recipes& out);          // Panels.cpp: top and bottom panels, title, rank bar, misc, icons
void AddButtonPictures(Recipes& out);         // Buttons.cpp: play, map, page arrows
void AddUpgradeButtonPictures(Recipes& out);  // UpgradeButtons.cpp: the fourteen upgrades' buttons
void AddLoadingBarPictures(Recipes& out);     // LoadingBar.cpp
void AddTrophyPictures(Recipes& out);         // Trophies.cpp
void AddTrophyDialogPicture(Recipes& out);    // TrophyDialog.cpp

}  // namespace CompanyArt
