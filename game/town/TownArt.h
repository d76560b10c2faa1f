#pragma once
// TownArt: the pictures the map draws, as handles the game fills in from its
// resource catalogue. A map without art (tests, bots, benchmarks) draws
// nothing of its own and runs just the same: every handle may be empty, and
// whoever draws with one skips it when it is.

#include <functional>

#include "game/rules/BuildingKind.h"
#include "game/rules/LevelFile.h"
#include "tessel/Array.h"
#include "tessel/Strings.h"
#include "tessel/resources/Bitmap.h"

namespace Tessel {
class Canvas;
class Font;
class ResourceManager;
}  // namespace Tessel

namespace Corvanta {

struct TownArt {
  static constexpr int MaxPictures = 4;
  static constexpr int CarModels = 5;  // 0..3 civilian, 4 the taxi
  static constexpr int MaxCarRows = 8;
  static constexpr int CarFrames = 8;
  static constexpr int PedestrianFrames = 25;
  static constexpr int ExplosionFrames = 18;
  static constexpr int FireworkFrames = 30;
  static constexpr int ConfettiFrames = 57;

  // By DecorSetting: 16 road tiles on the left, 16 corner pieces from x 160.
  Tessel::Bitmap* Roads[5] = {};
  // By kind and picture (the upgrade level's picture).
  Tessel::Bitmap* Buildings[BDK_NumTableKinds][MaxPictures] = {};
  // The same in the fall and under snow ("Decor/FallNN", "Decor/SnowNN").
  Tessel::Bitmap* FallBuildings[BDK_NumTableKinds][MaxPictures] = {};
  Tessel::Bitmap* SnowBuildings[BDK_NumTableKinds][MaxPictures] = {};
  // The construction van: east, north, west, south, then the diagonals
  // between each of them and the next to its left.
  Tessel::Bitmap* ConstructionVan[8] = {};
  // The workshop's van, in the same order.
  Tessel::Bitmap* WorkshopVan[8] = {};
  // Drawn over every van while the office's speed-up runs.
  Tessel::Bitmap* SpeedUpIcon = nullptr;
  // The office's mark of free vans, and its sign of a ready speed-up.
  Tessel::Bitmap* OfficeVanIcon = nullptr;
  Tessel::Bitmap* OfficeSpeedUpIndicator = nullptr;

  // ---- traffic
  // Cars by model, colour row and frame (the vans' order of frames); the
  // rows a model has, from 1 up (0: the model has no pictures).
  Tessel::Bitmap* Cars[CarModels][MaxCarRows][CarFrames] = {};
  int CarRows[CarModels] = {};
  // Strips of 25 frames: six walking frames per heading, then standing.
  Tessel::Array<Tessel::Bitmap*> Pedestrians;
  Tessel::Array<Tessel::Bitmap*> WinterPedestrians;
  Tessel::Bitmap* SmileIcon = nullptr;
  Tessel::Bitmap* ThumbUpIcon = nullptr;

  // ---- effects
  Tessel::Bitmap* White = nullptr;
  Tessel::Bitmap* Dollar = nullptr;
  Tessel::Bitmap* Explosion[ExplosionFrames] = {};
  // Purple, red, yellow.
  Tessel::Bitmap* Fireworks[3][FireworkFrames] = {};
  Tessel::Bitmap* Confetti[ConfettiFrames] = {};
  // Red, blue.
  Tessel::Bitmap* Balloons[2] = {};

  // ---- over the buildings
  Tessel::Bitmap* BankCheck = nullptr;
  // The badge of a house's bonus; its three steps side by side.
  Tessel::Bitmap* BonusBadge = nullptr;
  // The sign over a commercial building whose ability is ready.
  Tessel::Bitmap* AbilityReadyIndicator = nullptr;
  // What a building shows of its state: broken, cut off from the office,
  // on offer (the player's, a rival's), waiting for free vans, and the bar
  // of its job's progress.
  Tessel::Bitmap* IconBroken = nullptr;
  Tessel::Bitmap* IconNoConnection = nullptr;
  Tessel::Bitmap* IconForSale[2] = {};  // own, rival
  Tessel::Bitmap* IconWaitingForVans = nullptr;
  Tessel::Bitmap* ProgressBar[2] = {};  // empty, full
  // The office's flags: small at its first look, big at the others.
  Tessel::Bitmap* OfficeFlags[2][15] = {};
  // The bridge's front parapet, over the cars that cross it.
  Tessel::Bitmap* BridgeFront = nullptr;
  // The nine-piece outline of a service area, white for tinting.
  Tessel::Bitmap* ServiceRadius = nullptr;
  // Frames laid over a building's picture, of the same size; whole
  // pictures for the kinds marked so in BuildingAnimation.
  struct Animation {
    Tessel::Array<Tessel::Bitmap*> Frames;
    float FramesPerSecond = 10;
    bool IsWholePicture = false;
  };
  Animation KindAnimations[BDK_NumTableKinds];
  // A site as the vans build it up ("Construction/NN" from 00) and pull it
  // down ("Demolish/NN" from 01), each frame of the picture's size.
  Tessel::Array<Tessel::Bitmap*> ConstructionFrames[BDK_NumTableKinds];
  Tessel::Array<Tessel::Bitmap*> DemolishFrames[BDK_NumTableKinds];
  Animation ShopClock;
  Animation DealershipFlags;
  Animation DealershipCar;
  // What the abilities show while they run.
  Tessel::Bitmap* ShopSaleSign = nullptr;
  Tessel::Bitmap* ShopLettersGlow = nullptr;
  Tessel::Bitmap* CinemaPremiere[3] = {};
  Tessel::Bitmap* StadiumMatch[2] = {};

  // ---- fonts
  Tessel::Font* DefaultFont = nullptr;  // "fonts/TrebuchetMSBold10"
  Tessel::Font* MoneyFont = nullptr;    // "fonts/MoneyMedium"

  // "images/Roads/Fall" for Fall, "Snow", "Tropic", "Forest" otherwise.
  Tessel::Bitmap* GetRoadImage(int decorSetting) const;
  // The picture of the level, or of the highest level that has one; in the
  // landscape's own look where there is one.
  Tessel::Bitmap* GetBuildingImage(int kind, int level, int decorSetting = DECOR_Forest) const;
  // A car's picture: the colour row is the draw modulo the model's rows.
  Tessel::Bitmap* GetCarImage(int model, unsigned colourDraw, int frame) const;
  // A pedestrian's strip: the picture is the draw modulo the list's size.
  Tessel::Bitmap* GetPedestrianImage(bool winter, unsigned pictureDraw) const;
  // A translucent area: the white picture stretched over it in the colour
  // (its outline where there is no art or no such picture).
  static void FillRect(Tessel::Canvas& canvas, const TownArt* art, const Tessel::RectF& rect, uint32_t colour);
};

// Where the pictures come from: an image by its catalogue name (null when
// it is not there) and a font by its name.
struct TownArtSource {
  std::function<Tessel::Bitmap*(const Tessel::String& name)> Image;
  std::function<Tessel::Font*(const Tessel::String& name)> Font;
};

// Every handle from the source, under the names of the game's catalogue.
void LoadTownArt(const TownArtSource& source, TownArt& art);
// The same from a resource manager; decorations' pictures and the car rows
// beyond the first are optional, as in the catalogue.
void LoadTownArt(Tessel::ResourceManager& manager, TownArt& art);

}  // namespace Corvanta
