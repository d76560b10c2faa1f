/*
 * Loads the town's pictures and fonts into a TownArt and looks pictures up from it. LoadTownArt
 * fills every handle from a source of named loaders; the ResourceManager overload wraps the
 * manager as such a source. Missing pictures are left as null handles. The getters fall back from
 * them: to a lower level, to the base picture instead of a seasonal one, or to the summer
 * pedestrians. Sequences are probed by number until the first gap, so the frame counts come from
 * what exists.
 */
#include "game/town/TownArt.h"

#include "tessel/graphics/Canvas.h"

#include "tessel/Format.h"
#include "tessel/resources/ResourceManager.h"

using namespace Tessel;

namespace Corvanta {

Bitmap* TownArt::GetRoadImage(int decorSetting) const {
  switch (decorSetting) {
    case DECOR_Fall: return Roads[DECOR_Fall];
    case DECOR_Snow: return Roads[DECOR_Snow];
    case DECOR_Tropic: return Roads[DECOR_Tropic];
    // Spring and any unknown setting use the forest roads.
    default: return Roads[DECOR_Forest];
  }
}

Bitmap* TownArt::GetBuildingImage(int kind, int level, int decorSetting) const {
  if (kind < 0 || kind >= BDK_NumTableKinds) return nullptr;
  // The level is clamped to the last picture slot, then walked down to the highest level that has
  // a picture. Example: if only slots 0 and 1 exist, level 3 gives slot 1.
  for (int picture = level < MaxPictures ? level : MaxPictures - 1; picture >= 0; --picture) {
    if (!Buildings[kind][picture]) continue;
    Bitmap* seasonal = decorSetting == DECOR_Fall   ? FallBuildings[kind][picture]
                       : decorSetting == DECOR_Snow ? SnowBuildings[kind][picture]
                                                    : nullptr;
    // A missing seasonal picture falls back to the plain one.
    return seasonal ? seasonal : Buildings[kind][picture];
  }
  return nullptr;
}

Bitmap* TownArt::GetCarImage(int model, unsigned colourDraw, int frame) const {
  if (model < 0 || model >= CarModels || frame < 0 || frame >= CarFrames || CarRows[model] <= 0) return nullptr;
  // Example: with 3 rows, colourDraw 7 picks row 1 (7 % 3).
  return Cars[model][colourDraw % static_cast<unsigned>(CarRows[model])][frame];
}

Bitmap* TownArt::GetPedestrianImage(bool winter, unsigned pictureDraw) const {
  // A winter without its own clothes walks in the summer's.
  const Array<Bitmap*>& list = winter && !WinterPedestrians.IsEmpty() ? WinterPedestrians : Pedestrians;
  if (list.IsEmpty()) return nullptr;
  // Example: with 5 pedestrians, pictureDraw 12 picks picture 2.
  return list[static_cast<int>(pictureDraw % static_cast<unsigned>(list.GetSize()))];
}

namespace {

void LoadFrames(const TownArtSource& source, const char* pattern, int count, int first, Bitmap** frames) {
  // Files are numbered from first: with first 1 and count 15, frames[0..14] come from 01 to 15.
  for (int n = 0; n < count; ++n) frames[n] = source.Image(Format(pattern, first + n));
}

void LoadAnimation(const TownArtSource& source, const char* pattern, int count, float framesPerSecond,
                   bool wholePicture, TownArt::Animation& animation) {
  // Frames are cleared first, and files are numbered from 0.
  animation.Frames.Clear();
  for (int n = 0; n < count; ++n) animation.Frames.Add(source.Image(Format(pattern, n)));
  animation.FramesPerSecond = framesPerSecond;
  animation.IsWholePicture = wholePicture;
}

}  // namespace

void LoadTownArt(const TownArtSource& source, TownArt& art) {
  // The art is reset first, so a reload keeps nothing from before.
  art = TownArt();
  art.Roads[DECOR_Fall] = source.Image("images/Roads/Fall");
  art.Roads[DECOR_Forest] = source.Image("images/Roads/Forest");
  art.Roads[DECOR_Snow] = source.Image("images/Roads/Snow");
  art.Roads[DECOR_Spring] = art.Roads[DECOR_Forest];
  art.Roads[DECOR_Tropic] = source.Image("images/Roads/Tropic");
  for (BuildingKind kind : GetBalanceKinds()) {
    if (kind == BDK_StadiumCheap) continue;  // drawn with the Stadium's pictures
    // Houses have 4 level pictures, the office 3 and every other kind 1. Files are numbered from
    // 01 and stored from slot 0.
    int count = IsHouseKind(kind) ? 4 : kind == BDK_Office ? 3 : 1;
    String folder = String("images/buildings/") + GetBuildingKindName(kind) + "/";
    for (int n = 1; n <= count; ++n) {
      art.Buildings[kind][n - 1] = source.Image(Format("%s%02i", folder.CStr(), n));
      // Seasonal variants are looked for only where the plain picture exists.
      if (!art.Buildings[kind][n - 1]) continue;
      art.FallBuildings[kind][n - 1] = source.Image(Format("%sDecor/Fall%02i", folder.CStr(), n));
      art.SnowBuildings[kind][n - 1] = source.Image(Format("%sDecor/Snow%02i", folder.CStr(), n));
    }
  }
  for (int n = 0; n < TownArt::MaxPictures; ++n) {
    // Copied after the loop above, which is what fills the Stadium slots.
    art.Buildings[BDK_StadiumCheap][n] = art.Buildings[BDK_Stadium][n];
    art.FallBuildings[BDK_StadiumCheap][n] = art.FallBuildings[BDK_Stadium][n];
    art.SnowBuildings[BDK_StadiumCheap][n] = art.SnowBuildings[BDK_Stadium][n];
  }
  for (BuildingKind kind : GetBalanceKinds()) {
    if (kind == BDK_StadiumCheap) continue;
    String folder = String("images/buildings/") + GetBuildingKindName(kind) + "/";
    // Construction frames start at 00 and demolition frames at 01. Both stop at the first missing
    // number, with at most 100.
    for (int n = 0; n < 100; ++n) {
      Bitmap* frame = source.Image(Format("%sConstruction/%02i", folder.CStr(), n));
      if (!frame) break;
      art.ConstructionFrames[kind].Add(frame);
    }
    for (int n = 1; n < 100; ++n) {
      Bitmap* frame = source.Image(Format("%sDemolish/%02i", folder.CStr(), n));
      if (!frame) break;
      art.DemolishFrames[kind].Add(frame);
    }
  }
  art.ConstructionFrames[BDK_StadiumCheap] = art.ConstructionFrames[BDK_Stadium];
  art.DemolishFrames[BDK_StadiumCheap] = art.DemolishFrames[BDK_Stadium];
  LoadFrames(source, "images/cars/ConstructionVan/%02i", 8, 0, art.ConstructionVan);
  LoadFrames(source, "images/cars/WorkshopVan/%02i", 8, 0, art.WorkshopVan);
  art.SpeedUpIcon = source.Image("images/IconAcceleration");
  art.OfficeVanIcon = source.Image("images/hud/InfoVan");
  art.OfficeSpeedUpIndicator = source.Image("images/buildings/IconSpeed");

  // Cars: a model's rows end at the first that has no first frame.
  for (int model = 0; model < TownArt::CarModels; ++model) {
    // Models 0 to 3 use their numbered civilian folders; every later model uses the taxi pictures.
    String base = model < 4 ? Format("images/cars/Civilian/%02i", model) : String("images/cars/Taxi");
    for (int row = 0; row < TownArt::MaxCarRows; ++row) {
      // A row exists only if its frame 00 loads. CarRows ends up as the count of consecutive rows
      // found, and other frames of a row may still be null.
      if (!source.Image(Format("%s/%02i/%02i", base.CStr(), row, 0))) break;
      for (int frame = 0; frame < TownArt::CarFrames; ++frame)
        art.Cars[model][row][frame] = source.Image(Format("%s/%02i/%02i", base.CStr(), row, frame));
      art.CarRows[model] = row + 1;
    }
  }
  for (int n = 1; n < 100; ++n) {
    Bitmap* walker = source.Image(Format("images/Pedestrians/%02i", n));
    if (!walker) break;
    art.Pedestrians.Add(walker);
  }
  for (int n = 1; n < 100; ++n) {
    // Winter pictures have the same numbers with an "s" suffix.
    Bitmap* walker = source.Image(Format("images/Pedestrians/%02is", n));
    if (!walker) break;
    art.WinterPedestrians.Add(walker);
  }
  art.SmileIcon = source.Image("images/Pedestrians/Smile");
  art.ThumbUpIcon = source.Image("images/Pedestrians/ThumbUp");

  art.White = source.Image("images/White");
  art.Dollar = source.Image("images/Dollar");
  LoadFrames(source, "images/effects/Explosion/%02i", TownArt::ExplosionFrames, 0, art.Explosion);
  const char* colours[3] = {"Purple", "Red", "Yellow"};
  for (int colour = 0; colour < 3; ++colour)
    LoadFrames(source, (String("images/Effects/Fireworks/") + colours[colour] + "/%02i").CStr(),
               TownArt::FireworkFrames, 0, art.Fireworks[colour]);
  LoadFrames(source, "images/Effects/SpecialAction/Confetti/%02i", TownArt::ConfettiFrames, 0, art.Confetti);
  art.Balloons[0] = source.Image("images/Effects/SpecialAction/Balloon_Red");
  art.Balloons[1] = source.Image("images/Effects/SpecialAction/Balloon_Blue");

  art.BankCheck = source.Image("images/buildings/BankCheck");
  art.BonusBadge = source.Image("images/buildings/IconIncomePlus");
  art.AbilityReadyIndicator = source.Image("images/buildings/IconEvent");
  art.IconBroken = source.Image("images/buildings/IconBroken");
  art.IconNoConnection = source.Image("images/buildings/IconNoConnection");
  art.IconForSale[0] = source.Image("images/buildings/IconForSale_own");
  art.IconForSale[1] = source.Image("images/buildings/IconForSale_rival");
  art.IconWaitingForVans = source.Image("images/buildings/IconConstructionVan");
  art.ProgressBar[0] = source.Image("images/buildings/ProgressBar_empty");
  art.ProgressBar[1] = source.Image("images/buildings/ProgressBar_full");
  LoadFrames(source, "images/buildings/Office/Animation/FlagSmall/%02i", 15, 1, art.OfficeFlags[0]);
  LoadFrames(source, "images/buildings/Office/Animation/FlagBig/%02i", 15, 1, art.OfficeFlags[1]);
  art.BridgeFront = source.Image("images/buildings/Bridge/Front");
  art.ServiceRadius = source.Image("images/hud/ServiceRadius");
  LoadAnimation(source, "images/buildings/AmusementPark/Animation/%02i", 15, 10, true,
                art.KindAnimations[BDK_AmusementPark]);
  // Cinema frames use four-digit numbers.
  LoadAnimation(source, "images/buildings/Cinema/Animation/%04i", 40, 12, true, art.KindAnimations[BDK_Cinema]);
  LoadAnimation(source, "images/buildings/Fountain/Animation/%02i", 14, 12, true, art.KindAnimations[BDK_Fountain]);
  LoadAnimation(source, "images/buildings/WindPowerPlant/Animation/%02i", 20, 20, true,
                art.KindAnimations[BDK_WindPowerplant]);
  LoadAnimation(source, "images/buildings/Park/Animation/%02i", 5, 6, false, art.KindAnimations[BDK_Park]);
  LoadAnimation(source, "images/buildings/ChineseGarden/Animation/%02i", 8, 6, false,
                art.KindAnimations[BDK_ChineseGarden]);
  LoadAnimation(source, "images/buildings/Shop/Animation/Clock/%02i", 12, 2, false, art.ShopClock);
  LoadAnimation(source, "images/buildings/Dealership/Animation/Flags/%02i", 10, 10, false, art.DealershipFlags);
  LoadAnimation(source, "images/buildings/Dealership/Animation/Car/%02i", 40, 8, false, art.DealershipCar);
  art.ShopSaleSign = source.Image("images/buildings/Shop/Animation/SpecialAction/50");
  art.ShopLettersGlow = source.Image("images/buildings/Shop/Animation/SpecialAction/LettersGlow");
  LoadFrames(source, "images/buildings/Cinema/Animation/SpecialAction/%02i", 3, 0, art.CinemaPremiere);
  LoadFrames(source, "images/buildings/Stadium/Animation/SpecialAction/%02i", 2, 1, art.StadiumMatch);

  // Fonts load only when the source provides a font loader.
  if (source.Font) {
    art.DefaultFont = source.Font("fonts/TrebuchetMSBold10");
    art.MoneyFont = source.Font("fonts/MoneyMedium");
  }
}

void TownArt::FillRect(Canvas& canvas, const TownArt* art, const RectF& rect, uint32_t colour) {
  if (art && art->White)
    canvas.DrawImage(RectF{0, 0, 1, 1}, rect, art->White, colour);
  else
    canvas.DrawRect(rect, colour);
}

void LoadTownArt(ResourceManager& manager, TownArt& art) {
  TownArtSource source;
  // Optional: a missing picture leaves its handle empty instead of putting
  // the placeholder in its place.
  source.Image = [&manager](const String& name) { return manager.LoadBitmap(name, true); };
  // The lambdas keep a reference to the manager, so they may be called only during the LoadTownArt
  // call below.
  source.Font = [&manager](const String& name) { return manager.GetFont(name); };
  LoadTownArt(source, art);
}

}  // namespace Corvanta
