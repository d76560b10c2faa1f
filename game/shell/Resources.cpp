/*
 * Loads the game's resource catalogue group by group into the global GameResources record and
 * answers lookups by catalogue name. For each group, a GroupListing visitor first collects the
 * group's fonts, music, sounds and pictures. LoadResourceGroup then asks the manager for the
 * fonts, music and sounds. Pictures not yet in the record are decoded in batches on two threads,
 * turned into bitmaps and inserted into the manager. The progress callback runs once after the
 * fonts, music and sounds, then once after each picture batch. Named handles are refreshed by
 * StoreNamed after every group, so handles whose group has not loaded yet stay null until it does.
 */
#include "game/shell/Resources.h"

#include <atomic>
#include <thread>
#include <vector>

#include "game/rules/BuildingKind.h"
#include "game/shell/ResourceCatalogue.h"
#include "tessel/Format.h"
#include "tessel/resources/AudioResources.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/resources/ContentPaths.h"
#include "tessel/resources/ImageFile.h"
#include "tessel/resources/ResourceManager.h"

namespace Corvanta {

using Tessel::Bitmap;
using Tessel::String;

// The single record the rest of the game reads; LoadResourceGroup and ResetResources take it by
// reference.
GameResources Resources;

namespace {

// Tries the extensions in this order and stops at the first that exists, so "images/White" is
// found as the folder plus "images/White.png" before any ".jpg" is looked for.
bool ImageFileExists(const String& folder, const String& name) {
  for (const char* extension : {".png", ".jpg", ".tga", ".dds", ".jpeg"})
    if (Tessel::ContentFileExists(folder + name + extension)) return true;
  return false;
}

// What a group holds, in catalogue order, with the open lists cut where the
// data folder's files end.
struct GroupListing : CatalogueVisitor {
  explicit GroupListing(const String& folder) : Folder(folder) {}
  struct Picture {
    String Name;
    bool Optional;
  };
  struct SoundFile {
    String Name;
    int Channels;
    float Volume;
  };
  // Every picture is listed, missing ones included, so the loader can still make placeholders;
  // Count only grows for pictures that will actually become bitmaps.
  bool Image(const String& name, bool optional) override {
    Pictures.push_back(Picture{name, optional});
    bool exists = ImageFileExists(Folder, name);
    // A missing optional picture is never made; a required one gets the
    // placeholder.
    if (exists || !optional) ++Count;
    return exists || !optional;
  }
  void Font(const String& name) override {
    FontNames.push_back(name);
    ++Count;
  }
  void Music(const String& name) override {
    MusicNames.push_back(name);
    ++Count;
  }
  void Sound(const String& name, int channels, float volume) override {
    SoundFiles.push_back(SoundFile{name, channels, volume});
    ++Count;
  }
  String Folder;
  std::vector<Picture> Pictures;
  std::vector<String> FontNames, MusicNames;
  std::vector<SoundFile> SoundFiles;
  // What this group will create, summed over groups by CountCatalogueResources for the loading
  // bar.
  int Count = 0;
};

// Decodes the pictures on this thread and one more; each slot is written by
// exactly one of them.
void DecodeAll(const String& folder, const std::vector<GroupListing::Picture>& pictures, size_t first, size_t last,
               std::vector<Tessel::ImageData>& images, std::vector<char>& loaded) {
  // Each thread takes the next index from this shared counter, so every index in [first, last) is
  // decoded by exactly one thread.
  std::atomic<size_t> next{first};
  auto work = [&] {
    for (size_t i = next++; i < last; i = next++)
      loaded[i] = Tessel::LoadImageFile(folder, pictures[i].Name, images[i], pictures[i].Optional) ? 1 : 0;
  };
  // The calling thread works alongside the helper, and join makes sure every slot is written
  // before the caller reads images and loaded.
  std::thread helper(work);
  work();
  helper.join();
}

// Runs after each group; a name whose group is not loaded yet looks up as null and is filled by a
// later call.
void StoreNamed(GameResources& r) {
  r.FontDefault = r.Font("fonts/TrebuchetMSBold10");
  r.FontSmallest = r.Font("fonts/VerdanaBold7");
  r.FontSmallBold = r.Font("fonts/VerdanaBold8");
  r.FontMoneyBig = r.Font("fonts/MoneyBig");
  r.FontTrebuchetMicro = r.Font("fonts/TrebuchetMicro");
  r.FontMoneyMedium = r.Font("fonts/MoneyMedium");
  r.FontCalendarDigits = r.Font("fonts/CalendarDigits");
  r.FontSpeech = r.Font("fonts/Speech");
  r.FontBold13 = r.Font("fonts/TrebuchetMSBold13");
  r.FontBold22 = r.Font("fonts/TrebuchetMSBold22");
  r.Font16 = r.Font("fonts/TrebuchetMS16");
  r.ImgCursors = r.Image("images/Interface/Cursors");
  r.ImgWhite = r.Image("images/White");
  auto music = [&r](const char* name) {
    auto found = r.Musics.find(name);
    return found == r.Musics.end() ? nullptr : found->second;
  };
  r.MenuMusic = music("Music/MainMenu.ogg");
  // Tracks are "Music/Track0.ogg" to "Music/Track4.ogg", matching the five LevelMusic slots.
  for (int track = 0; track < 5; ++track) r.LevelMusic[track] = music(Tessel::Format("Music/Track%i.ogg", track).CStr());
}

}  // namespace

Bitmap* GameResources::Image(const String& name) const {
  auto found = Images.find(std::string(name.View()));
  return found == Images.end() ? nullptr : found->second;
}

Tessel::Sound* GameResources::Sound(const String& name) const {
  auto found = Sounds.find(std::string(name.View()));
  return found == Sounds.end() ? nullptr : found->second;
}

Tessel::Font* GameResources::Font(const String& name) const {
  auto found = Fonts.find(std::string(name.View()));
  return found == Fonts.end() ? nullptr : found->second;
}

void LoadResourceGroup(Tessel::ResourceManager& manager, const char* group, GameResources& r,
                       const std::function<void()>& progress) {
  // The manager's group is switched for the duration so resources created here are tagged with
  // this group, then restored at the end.
  String saved = manager.CurrentGroup;
  manager.CurrentGroup = group;
  GroupListing listing(manager.BaseFolder);
  VisitCatalogueGroup(group, listing);
  // Fonts, music and sounds are fetched before any picture, and progress is reported once for all
  // of them.
  for (const String& name : listing.FontNames) r.Fonts[std::string(name.View())] = manager.GetFont(name);
  for (const String& name : listing.MusicNames) r.Musics[std::string(name.View())] = manager.GetMusic(name);
  for (const GroupListing::SoundFile& sound : listing.SoundFiles)
    r.Sounds[std::string(sound.Name.View())] = manager.GetSound(sound.Name, sound.Channels, sound.Volume);
  if (progress) progress();

  // Each picture once, however many lists name it.
  std::vector<GroupListing::Picture> pictures;
  for (const GroupListing::Picture& picture : listing.Pictures)
    if (!r.Images.count(std::string(picture.Name.View()))) pictures.push_back(picture);
  // Decoded images are released right after their bitmap is made, so at most one batch of decoded
  // data is held at a time.
  constexpr size_t Batch = 48;
  std::vector<Tessel::ImageData> images(pictures.size());
  // char rather than bool: std::vector<bool> packs bits, so the two decoding threads writing
  // neighbouring slots would touch the same byte.
  std::vector<char> loaded(pictures.size(), 0);
  for (size_t first = 0; first < pictures.size(); first += Batch) {
    size_t last = std::min(pictures.size(), first + Batch);
    DecodeAll(manager.BaseFolder, pictures, first, last, images, loaded);
    for (size_t i = first; i < last; ++i) {
      const GroupListing::Picture& picture = pictures[i];
      std::string key(picture.Name.View());
      // A name listed twice in the same group is decoded twice, but only the first copy is stored.
      if (r.Images.count(key)) continue;
      if (!loaded[i]) {
        if (picture.Optional) continue;
        // A required picture that failed to decode still gets a bitmap, so lookups for it never
        // return null.
        images[i] = Tessel::MakePlaceholderImage();
      }
      auto* bitmap = new Bitmap(images[i]);
      bitmap->Name = picture.Name;
      manager.Insert(bitmap);
      r.Images[key] = bitmap;
      // Frees the decoded pixels once the bitmap has been made from them.
      images[i] = Tessel::ImageData();
    }
    if (progress) progress();
  }
  StoreNamed(r);
  ++r.LoadedGroups;
  manager.CurrentGroup = saved;
}

// Builds a fresh listing per group and only counts; nothing is loaded or decoded here.
int CountCatalogueResources(const String& dataFolder) {
  int count = 0;
  for (const char* group : CatalogueGroups) {
    GroupListing listing(dataFolder);
    VisitCatalogueGroup(group, listing);
    count += listing.Count;
  }
  return count;
}

void FillTownArt(const GameResources& r, TownArt& art) {
  // The town takes its pictures under the catalogue's names from what the
  // groups loaded; what a group did not load stays empty.
  TownArtSource source;
  source.Image = [&r](const String& name) { return r.Image(name); };
  source.Font = [&r](const String& name) { return r.Font(name); };
  LoadTownArt(source, art);
}

// Replaces every field with its default, so all handles become null, the maps empty and
// LoadedGroups 0.
void ResetResources(GameResources& r) { r = GameResources(); }

}  // namespace Corvanta
