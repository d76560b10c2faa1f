#pragma once
// Every menu-screen picture the tool can draw, by its name in the game
// ("Images/Interface/MainMenu/Panel"). Names are written as the catalogue
// spells them, folder case included: the same folder is "Images/..." for
// some pictures of a group and "images/..." for others. Each screen adds
// its recipes from its own file.

#include <functional>
#include <string>
#include <vector>

#include "common/Image.h"

namespace MenuArt {

struct PictureRecipe {
  std::string Name;
  std::function<Tools::Image()> Draw;
};

using Recipes = std::vector<PictureRecipe>;

const Recipes& AllPictures();

void AddMainMenuPictures(Recipes& out);         // MainMenu.cpp: the panel and its buttons
void AddTopScoresPictures(Recipes& out);        // TopScores.cpp: the score tables and arrows
void AddProfilesPictures(Recipes& out);         // Profiles.cpp: profiles and options dialogs
void AddGlobalMapPictures(Recipes& out);        // RegionMap.cpp, MapOverlays.cpp: the career map
void AddTrophyButtonPictures(Recipes& out);     // Trophies.cpp: the map's trophy shelf
void AddSandboxPictures(Recipes& out);          // Sandbox.cpp
void AddLoadingTitlePicture(Recipes& out);      // LoadingTitle.cpp: the game's name while it loads
void AddChooseAssistantPictures(Recipes& out);  // ChooseAssistant.cpp
void AddEscapeScreenPictures(Recipes& out);     // EscapeScreen.cpp
void AddLevelEndPictures(Recipes& out);         // LevelEnd.cpp

}  // namespace MenuArt
