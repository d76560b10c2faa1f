#pragma once
// Every picture of the in-game interface that the tool can draw, by its
// name in the game ("images/hud/Top", "images/interface/infowindow/Back",
// "images/buildings/Bungalow/Info/01"). Names are written as the game's
// catalogue spells them, folder case included. Each family adds its
// recipes from its own file.

#include <functional>
#include <string>
#include <vector>

#include "common/Image.h"

namespace HudArt {

struct PictureRecipe {
  std::string Name;
  std::function<Tools::Image()> Draw;
};

using Recipes = std::vector<PictureRecipe>;

const Recipes& AllPictures();

void AddTopPanelPictures(Recipes& out);     // TopPanel.cpp: the top bar, its blocks and the menu button
void AddPagePictures(Recipes& out);         // Pages.cpp: the construction pages' trays and tabs, the lock
void AddPageButtonPictures(Recipes& out);   // PageButtons.cpp: the construction buttons' sheets
void AddToolPictures(Recipes& out);         // Tools.cpp: road builder, bulldozer, information
void AddGoalPictures(Recipes& out);         // Goals.cpp: the goals board and its pins
void AddCloudPictures(Recipes& out);        // Clouds.cpp: popup clouds, tool tip frame, small marks
void AddSaleDialogPictures(Recipes& out);   // SaleDialog.cpp
void AddInfoWindowPictures(Recipes& out);   // InfoWindow.cpp
void AddInfoPicturePictures(Recipes& out);  // InfoPictures.cpp: the building windows' pictures

// Writes a 1024 x 768 picture of the HUD laid out over a level's landscape
// from the pictures in the data folder, to check that the pieces fit
// (Mockup.cpp). Not part of the data.
void WriteMockup(const std::string& dataFolder, const std::string& outPath);

}  // namespace HudArt
