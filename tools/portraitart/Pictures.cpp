/*
 * Builds the table of every picture the tool can draw, each a name paired with a function that
 * draws it only when called. The table is filled once, on the first call, in a fixed order: small
 * portraits for the whole cast, big ones for recipes with HasBig, then the fixed pictures.
 */
#include "portraitart/Pictures.h"

#include "portraitart/Cast.h"
#include "portraitart/Portrait.h"

namespace PortraitArt {

namespace {

void AddCharacter(std::vector<PictureRecipe>& pictures, const std::string& folder, const Recipe& r, bool big) {
  const std::string name = folder + r.Id;
  // Each lambda keeps this pointer rather than a copy, so the recipe must still exist when a
  // picture is drawn.
  const Recipe* recipe = &r;
  pictures.push_back({name, [=] { return DrawPortrait(*recipe, Mood::Normal, big); }});
  pictures.push_back({name + "_happy", [=] { return DrawPortrait(*recipe, Mood::Happy, big); }});
  pictures.push_back({name + "_sad", [=] { return DrawPortrait(*recipe, Mood::Sad, big); }});
  pictures.push_back({name + "_eyes", [=] { return DrawClosedEyes(*recipe, big); }});
}

}  // namespace

const std::vector<PictureRecipe>& AllPictures() {
  static const std::vector<PictureRecipe> pictures = [] {
    std::vector<PictureRecipe> list;
    for (const Recipe& r : Cast()) AddCharacter(list, "images/portraits/", r, false);
    for (const Recipe& r : Cast()) {
      if (r.HasBig) AddCharacter(list, "images/portraits/Big/", r, true);
    }
    list.push_back({"images/portraits/NoPhoto", DrawNoPhoto});
    list.push_back({"images/portraits/Dialog", DrawDialog});
    list.push_back({"images/portraits/DialogBig", DrawDialogBig});
    list.push_back({"images/portraits/DialogSmall", DrawDialogSmall});
    list.push_back({"images/hud/TutorialArrow", DrawTutorialArrow});
    return list;
  }();
  return pictures;
}

}  // namespace PortraitArt
