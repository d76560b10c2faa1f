#pragma once
// LevelInfoCloud: the global map's cloud beside a career level's flag: the
// level's number and title, the picture of the town as the profile last
// left it, and the residents and property value of its last result.
//
// The screen hands it the values (LevelInfoValues) rather than the profile,
// so the interface library stays free of the career's files. The thumbnails
// are loaded on first need through the screen's resource manager into the
// group "LEVELS_THUMBNAILS" and unloaded when the cloud leaves the screen.

#include <vector>

#include "game/ui/clouds/PopupCloud.h"
#include "tessel/Strings.h"
#include "tessel/WideText.h"

namespace Tessel {
class ResourceManager;
}

namespace Corvanta {

struct LevelInfoValues {
  Tessel::String Profile;  // which profile the values are of (its folder name)
  int Level = -1;
  int NumLevelsCompleted = 0;
  int NumCareerLevels = 0;
  Tessel::WideString Title;
  // The profile's last result for the level; 0 without one.
  int Population = 0;
  int PropertyValue = 0;
  // Where SaveLevelThumbnail wrote the level's picture, without extension
  // (user data folder + profile folder + "/" + level name).
  Tessel::String ThumbnailPath;
  Tessel::Vector2 Point;  // the level's flag on the global map
};

class LevelInfoCloud : public PopupCloud {
public:
  static constexpr float MinWidth = 200;
  static constexpr float RightEdge = 1000;
  static constexpr const char* ThumbnailGroup = "LEVELS_THUMBNAILS";

  explicit LevelInfoCloud(Tessel::ResourceManager* thumbnails = nullptr);

  void ShowLevel(const LevelInfoValues& values);
  // At once: no fade-out.
  void Hide();

  int GetLevel() const { return Level; }
  const Tessel::String& GetProfile() const { return Values.Profile; }
  const Tessel::WideString& GetCaption() const { return Caption; }
  Tessel::Bitmap* GetThumbnail() const;

  void OnDetach() override;

  // Null: no thumbnails.
  Tessel::ResourceManager* Thumbnails;

protected:
  void DrawContent(Tessel::Canvas& canvas) override;

private:
  Tessel::Bitmap* LoadThumbnail();

  int Level = -1;
  LevelInfoValues Values;
  Tessel::WideString Caption;
  Tessel::WideString Rows[2][2];  // label, value
  // One slot per career level; loaded marks a missing file tried once.
  std::vector<Tessel::Bitmap*> ThumbnailSlots;
  std::vector<bool> ThumbnailTried;
};

}  // namespace Corvanta
