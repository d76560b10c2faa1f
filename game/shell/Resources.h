#pragma once
// Resources: the handles of the game's art, fonts, music and sounds, filled
// once by the loading thread, group by group, and only read afterwards. The
// handles stay valid for the whole run: no group but the splash images and
// the level thumbnails is ever unloaded.
//
// Pictures are found by their catalogue names; the record also keeps the
// handles every screen asks for (fonts, music) as members, and hands the
// town and the standard controls the handles they hold.

#include <functional>
#include <string>
#include <unordered_map>

#include "game/town/TownArt.h"
#include "tessel/Strings.h"

namespace Tessel {
class Bitmap;
class Font;
class Music;
class ResourceManager;
class Sound;
}  // namespace Tessel

namespace Corvanta {

struct GameResources {
  Tessel::Font* FontDefault = nullptr;       // "fonts/TrebuchetMSBold10"
  Tessel::Font* FontSmallest = nullptr;      // "fonts/VerdanaBold7"
  Tessel::Font* FontSmallBold = nullptr;     // "fonts/VerdanaBold8"
  Tessel::Font* FontMoneyBig = nullptr;      // "fonts/MoneyBig"
  Tessel::Font* FontTrebuchetMicro = nullptr;
  Tessel::Font* FontMoneyMedium = nullptr;
  Tessel::Font* FontCalendarDigits = nullptr;
  Tessel::Font* FontSpeech = nullptr;
  Tessel::Font* FontBold13 = nullptr;        // "fonts/TrebuchetMSBold13"
  Tessel::Font* FontBold22 = nullptr;        // "fonts/TrebuchetMSBold22"
  Tessel::Font* Font16 = nullptr;            // "fonts/TrebuchetMS16"

  Tessel::Bitmap* ImgCursors = nullptr;
  Tessel::Bitmap* ImgWhite = nullptr;

  // "Music/MainMenu.ogg", then the level tracks 0..4.
  Tessel::Music* MenuMusic = nullptr;
  Tessel::Music* LevelMusic[5] = {};

  // The town's pictures, taken from the INGAME group.
  TownArt Town;

  // A picture by its catalogue name (case as written there); null when it
  // is not loaded (an optional one that is missing, or another group's).
  Tessel::Bitmap* Image(const Tessel::String& name) const;
  // A sound by its file name ("sounds/click.ogg"); null when not loaded.
  Tessel::Sound* Sound(const Tessel::String& name) const;
  Tessel::Font* Font(const Tessel::String& name) const;

  // Every group loaded so far, in catalogue order.
  int LoadedGroups = 0;

  std::unordered_map<std::string, Tessel::Bitmap*> Images;
  std::unordered_map<std::string, Tessel::Sound*> Sounds;
  std::unordered_map<std::string, Tessel::Font*> Fonts;
  std::unordered_map<std::string, Tessel::Music*> Musics;
};

// The game's record (the application fills it on its loading thread).
extern GameResources Resources;

// Loads one group of the catalogue into the record with the manager's group
// set to it (and restored after). Pictures are decoded on both cores;
// progress is told after each batch (the manager's loaded count).
void LoadResourceGroup(Tessel::ResourceManager& manager, const char* group, GameResources& resources,
                       const std::function<void()>& progress = nullptr);
// The number of resources every group of the catalogue makes, from the data
// folder's listing (what the loading screen's bar counts up to).
int CountCatalogueResources(const Tessel::String& dataFolder);
// The town's art, from what is loaded.
void FillTownArt(const GameResources& resources, TownArt& art);
// Forgets every handle (the resources themselves belong to the manager).
void ResetResources(GameResources& resources);

}  // namespace Corvanta
