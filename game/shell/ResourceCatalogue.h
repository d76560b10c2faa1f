#pragma once
// The game's fixed list of art, fonts, music and sounds, by resource group,
// walked in the order the loading thread loads it. One walk serves the
// loader (which decodes each file into the resource record), the content
// tests (which check that the data folder holds every file) and the loading
// screen's count. Lists of frames that end at the first missing file ask the
// visitor whether each one exists and stop there.

#include <string_view>

#include "tessel/Strings.h"

namespace Corvanta {

class CatalogueVisitor {
public:
  virtual ~CatalogueVisitor() = default;
  // A picture by its name without extension; true when it exists (a
  // required one that is missing still counts as loaded: it gets the
  // placeholder).
  virtual bool Image(const Tessel::String& name, bool optional) = 0;
  virtual void Font(const Tessel::String& name) = 0;
  virtual void Music(const Tessel::String& name) = 0;
  virtual void Sound(const Tessel::String& name, int channels, float volume) = 0;
};

// The groups of the catalogue in their loading order; "" is the common group.
// The text table and the splash images come between COMPANY_SCREEN and
// MAIN_MENU_SCREEN.
constexpr const char* CatalogueGroups[] = {
    "",           "COMPANY_SCREEN", "MAIN_MENU_SCREEN", "GLOBAL_MAP_SCREEN", "SANDBOX_SCREEN",
    "CHOOSEASSISTANT_SCREEN", "CHARACTERS", "HUD", "LEVEL_END", "TROPHY_DIALOG", "ESCAPE_SCREEN",
    "INFO_WINDOW", "INGAME", "TUTORIAL",
};

// Walks the files of one group; an unknown group has none.
void VisitCatalogueGroup(std::string_view group, CatalogueVisitor& visitor);

// The eleven fonts of the common group.
constexpr const char* CatalogueFonts[] = {
    "fonts/TrebuchetMSBold10", "fonts/VerdanaBold7",    "fonts/VerdanaBold8",      "fonts/MoneyBig",
    "fonts/TrebuchetMicro",    "fonts/MoneyMedium",     "fonts/CalendarDigits",    "fonts/Speech",
    "fonts/TrebuchetMSBold13", "fonts/TrebuchetMSBold22", "fonts/TrebuchetMS16",
};

// The building kinds' picture folders and counts, as the catalogue loads them.
int GetBuildingPictureCount(int kind);
Tessel::String GetBuildingFolder(int kind);  // "images/buildings/Bungalow/"

}  // namespace Corvanta
