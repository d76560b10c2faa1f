// What the town draws beyond its roads: its layers, the traffic's pictures,
// and what the buildings show over themselves, on the recording device.

#include <cmath>
#include <optional>

#include "game/town/BridgeDeck.h"
#include "game/town/Commercial.h"
#include "game/town/MapDecor.h"
#include "game/town/Office.h"
#include "game/town/SpecialToConstruct.h"
#include "game/town/TownArt.h"
#include "game/town/VanManoeuvre.h"
#include "game/town/Workshop.h"
#include "support/RecordingGraphicsDevice.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"
#include "town/TrafficTestSupport.h"

using namespace Corvanta;
using namespace Testing;

namespace {

using Tessel::Bitmap;

// Every picture the town draws is given its own blank bitmap here, so each call the recording
// device keeps can be traced to one piece of art by pointer alone.
class TownDrawing : public TrafficTest {
protected:
  // Device is declared before TheCanvas, so it is already constructed when the canvas is handed
  // its address.
  TownDrawing() : TheCanvas(&Device) {}
  void SetUp() override {
    // This must be set before TrafficTest::SetUp, which installs the game's traffic only while
    // WithTraffic holds; without it, cars the test did not make would add calls to every draw.
    WithTraffic = false;
    TrafficTest::SetUp();
    // The tests take the first call with this bitmap as the moment the roads are drawn and compare
    // other calls' places to it.
    Art.Roads[DECOR_Forest] = Picture(240, 160);
    for (int model = 0; model < TownArt::CarModels; ++model) {
      // Four colour rows per model, each row with CarFrames frames as separate bitmaps, so
      // Cars[model][row][frame] names exactly one drawn state.
      Art.CarRows[model] = 4;
      for (int row = 0; row < 4; ++row)
        for (int frame = 0; frame < TownArt::CarFrames; ++frame) Art.Cars[model][row][frame] = Picture(32, 32);
    }
    // A single sheet: the pedestrian test expects frame n at texture X of n * 10, so 250 pixels
    // hold 25 frames, the last used being 24.
    Art.Pedestrians.Add(Picture(250, 22));
    // At full size the check is 48 wide; the fade-in case expects 72, one and a half times this.
    Art.BankCheck = Picture(48, 30);
    // The badge test steps the texture X by 24 per bonus step, so 72 pixels hold three steps.
    Art.BonusBadge = Picture(72, 24);
    // Fifteen flag frames per set; the office test wraps its flag frame numbers modulo 15.
    for (int frame = 0; frame < 15; ++frame) {
      Art.OfficeFlags[0][frame] = Picture(12, 18);
      Art.OfficeFlags[1][frame] = Picture(14, 22);
    }
    // The ready sign is drawn 24 * scale wide, so its width gives back the scale.
    Art.AbilityReadyIndicator = Picture(24, 24);
    Art.BridgeFront = Picture(172, 72);
    // The selected service's outline is drawn as nine quads of this picture.
    Art.ServiceRadius = Picture(48, 48);
    // Drawing code takes its art from the map, so the bitmaps above are what show up in the
    // recorded calls.
    map->Art = &Art;
  }
  // Pictures owns each bitmap, so the raw pointer stays valid for the fixture's life, also across
  // the extra SetUp calls in the looping tests.
  Bitmap* Picture(int width, int height) {
    Pictures.push_back(std::make_unique<Bitmap>(width, height, Tessel::PIXEL_A8R8G8B8));
    return Pictures.back().get();
  }
  // Draws the widget as its parent would, and returns the quads per image.
  void DrawAll() {
    // Cleared first so that Calls, and the indices FirstCallOf returns, cover this draw only.
    Device.Calls.clear();
    map->Draw(TheCanvas);
    // The recorded calls are read only after Finish has been called.
    TheCanvas.Finish();
  }
  void DrawOne(Tessel::Widget* widget) {
    Device.Calls.clear();
    // Reset drops any earlier translation, and Translate puts the widget where its parent would,
    // so quad positions are in map pixels, as in the walker's X - 5.
    TheCanvas.Reset();
    TheCanvas.Translate(widget->X, widget->Y);
    widget->Draw(TheCanvas);
    TheCanvas.Finish();
  }
  // Quads of every call with that bitmap, in call order; an empty result means the image was not
  // drawn.
  std::vector<Tessel::Quad> QuadsOf(const Bitmap* image) const {
    std::vector<Tessel::Quad> quads;
    for (const RecordingGraphicsDevice::Call& call : Device.Calls)
      if (call.Image == image) quads.insert(quads.end(), call.Quads.begin(), call.Quads.end());
    return quads;
  }
  // The place of the first call with the image, -1 for none.
  int FirstCallOf(const Bitmap* image) const {
    for (size_t i = 0; i < Device.Calls.size(); ++i)
      if (Device.Calls[i].Image == image) return static_cast<int>(i);
    return -1;
  }
  // The top byte of the ARGB diffuse colour: 255 when opaque, 127 at half fade.
  static int Alpha(const Tessel::Quad& quad) { return static_cast<int>(quad.Diffuse >> 24); }
  // Horizontal span from corner 0 to corner 2 of the quad.
  static float Width(const Tessel::Quad& quad) { return quad.Position[2].X - quad.Position[0].X; }

  std::vector<std::unique_ptr<Bitmap>> Pictures;
  TownArt Art;
  RecordingGraphicsDevice Device;
  Tessel::Canvas TheCanvas;
};

// A prop with a negative ZOrder is drawn before the first road call and one with the default after
// it.
TEST_F(TownDrawing, PropsLyingOnTheGroundAreUnderTheRoadsAndOthersOverThem) {
  Build({"####", "....", "...."});
  Bitmap* pond = Picture(40, 40);
  Bitmap* rock = Picture(20, 20);
  DecorProp flat;
  // Only this prop lies flat; standing keeps its default ZOrder.
  flat.ZOrder = -1;
  DecorProp standing;
  map->AddEntity(new MapDecor(flat, Tessel::Point{20, 20}, pond));
  map->AddEntity(new MapDecor(standing, Tessel::Point{60, 20}, rock));
  // Sorted before drawing so that the draw order reflects the props' ZOrder.
  map->SortEntities();
  DrawAll();
  ASSERT_GE(FirstCallOf(pond), 0);
  ASSERT_GE(FirstCallOf(rock), 0);
  EXPECT_LT(FirstCallOf(pond), FirstCallOf(Art.Roads[DECOR_Forest]));
  EXPECT_GT(FirstCallOf(rock), FirstCallOf(Art.Roads[DECOR_Forest]));
}

TEST_F(TownDrawing, TheScriptsConstructionRectangleShowsWhileTheRestrictionHolds) {
  enum Placing { PlacedThere, PlacedElsewhere, NotPlacing };
  for (Placing placing : {PlacedThere, PlacedElsewhere, NotPlacing}) {
    // Each case starts on a fresh map and fixture; TearDown at the end of the loop pairs with it.
    SetUp();
    Build({"......", "......", "......", "......", "......"});
    // With 40-pixel squares, the rectangle's top edge runs from (1 * 40, 1 * 40) to ((1 + 3) * 40,
    // 40), that is x 40 to 160 at y 40, which the loop below looks for.
    map->SetFixedConstructionRectangle("1 1 3 3");
    if (placing != NotPlacing) {
      map->StartConstruction(CreateBuilding(BDK_Bungalow), false);
      // The bungalow at (1, 1) is a valid target and at (2, 1) it is not, so the rectangle must
      // show whether the placement is valid, invalid, or absent.
      MoveConstructionTo(placing == PlacedThere ? 1 : 2, 1);
      ASSERT_EQ(map->IsToolTargetValid(), placing == PlacedThere);
    }
    DrawAll();
    // Its top edge, from (1, 1) three squares along.
    bool shown = false;
    for (const RecordingGraphicsDevice::Call& call : Device.Calls)
      for (const Tessel::LineSegment& line : call.Lines)
        shown = shown || (line.Color1 == 0xA0FFFFFFu && line.X1 == 40 && line.Y1 == 40 && line.X2 == 160 && line.Y2 == 40);
    EXPECT_TRUE(shown) << placing;
    TearDown();
  }
}

// An entity of the map that draws one picture and stands where it is told.
class Marker : public MapEntity {
public:
  Marker(Bitmap* image, int drawOrder) : Image(image) { SetDrawOrder(drawOrder); }
  // Drawn at the canvas origin in a single call, so its place among the recorded calls shows where
  // its draw order put it.
  void OnDraw(Tessel::Canvas& canvas) override { canvas.DrawImage(Image, 0xFFFFFFFFu, 0, 0); }
  Bitmap* Image;
};

TEST_F(TownDrawing, TheTrafficIsDrawnAmongTheOtherEntitiesByWhereItStands) {
  Build({"......", "######", "......"});
  auto* car = new WanderCar(1, Place(BDK_Tree, 0, 0));
  map->AddEntity(car);
  car->SetVisible(true);
  car->Opacity = 1;
  // The car stands halfway along road square (2, 1).
  car->SquareX = 2;
  car->SquareY = 1;
  car->Progress = 0.5f;
  auto* walker = new Pedestrian(map.get());
  map->AddEntity(walker);
  walker->SetVisible(true);
  walker->Opacity = 1;
  // Row-major index: 4 + 2 * 6 is column 4 of row 2.
  walker->SquareIndex = 4 + 2 * map->Columns;  // on the grass below the road: only drawn
  walker->Cell = 0;
  // The traffic is the map's, but no child of it: only drawing places it.
  EXPECT_FALSE(map->HasChild(car));
  EXPECT_TRUE(car->IsOnMap());
  EXPECT_TRUE(walker->IsOnMap());
  // The markers below are placed 10 under the car's order, midway between the two, and 10 over the
  // walker's, so the draw must interleave them as behind, car, between, walker, before.
  const int carOrder = static_cast<int>(car->GetScreenY()) + TownCar::DrawOrderOffset;
  const int walkerOrder = static_cast<int>(walker->GetPositionY());
  ASSERT_LT(carOrder, walkerOrder);
  Bitmap* behind = Picture(8, 8);
  Bitmap* between = Picture(8, 8);
  Bitmap* before = Picture(8, 8);
  map->AddEntity(new Marker(before, walkerOrder + 10));
  map->AddEntity(new Marker(between, (carOrder + walkerOrder) / 2));
  map->AddEntity(new Marker(behind, carOrder - 10));
  // Sorted after the markers are added so they take their places among the entities.
  map->SortEntities();
  DrawAll();
  // Only the draw sets the traffic's orders, so these hold after DrawAll.
  EXPECT_EQ(car->GetDrawOrder(), carOrder);
  EXPECT_EQ(walker->GetDrawOrder(), walkerOrder);
  // Model 1, colour row 0, frame 0: heading 0 on a straight.
  const int carCall = FirstCallOf(Art.Cars[1][0][0]);
  const int walkerCall = FirstCallOf(Art.Pedestrians[0]);
  ASSERT_GE(carCall, 0);
  ASSERT_GE(walkerCall, 0);
  EXPECT_LT(FirstCallOf(behind), carCall);
  EXPECT_LT(carCall, FirstCallOf(between));
  EXPECT_LT(FirstCallOf(between), walkerCall);
  EXPECT_LT(walkerCall, FirstCallOf(before));
}

TEST_F(TownDrawing, ACarShowsItsModelsColourRowAndTheDiagonalInTheMiddleOfATurn) {
  Build({"...", "...", "..."});
  auto* car = new WanderCar(2, Place(BDK_Tree, 0, 0));
  map->AddEntity(car);
  car->SetVisible(true);
  car->Opacity = 1;
  car->ColourDraw = 9;  // row 1 of 4
  struct Case {
    int Heading, Turn;
    float Progress;
    int Frame;
  };
  // A straight shows the heading's frame (0 for 0, 1 for 1); in the middle of a turn a diagonal
  // frame shows (4 at 0.73 of a left from 0, 5 at 0.33 of a right from 2, 7 then 4 along a turn
  // back), and the new heading's frame once the turn settles.
  const Case cases[] = {
      {0, TURN_Straight, 0.5f, 0}, {1, TURN_Straight, 0.5f, 1}, {0, TURN_Left, 0.5f, 0},  {0, TURN_Left, 0.73f, 4},
      {0, TURN_Left, 1.0f, 1},     {2, TURN_Right, 0.33f, 5},   {2, TURN_Right, 0.5f, 1}, {3, TURN_Back, 0.73f, 7},
      {3, TURN_Back, 1.13f, 4},    {3, TURN_Back, 1.5f, 1},
  };
  for (const Case& c : cases) {
    car->Heading = c.Heading;
    car->Turn = c.Turn;
    car->Progress = c.Progress;
    DrawOne(car);
    // Exactly one quad of that exact bitmap, in row 1 of model 2; other frames are not checked.
    EXPECT_EQ(QuadsOf(Art.Cars[2][1][c.Frame]).size(), 1u)
        << "heading " << c.Heading << " turn " << c.Turn << " at " << c.Progress;
  }
}

TEST_F(TownDrawing, APedestrianWalksThroughSixFramesPerHeadingAndStandsOnTheLast) {
  Build({"......", ".####.", "......"});
  auto* walker = new Pedestrian(map.get());
  map->AddEntity(walker);
  walker->SetVisible(true);
  walker->Opacity = 1;
  struct Case {
    int Heading;
    float Phase;
    bool Walking, Leaving;
    int Frame;
  };
  // Walking frames are heading * 6 plus the whole part of the phase modulo 6: heading 2 at 3.7
  // gives 12 + 3 = 15, heading 3 at 11.5 gives 18 + 5 = 23, and 6.1 wraps to 0. Standing, or
  // walking while leaving, gives 24.
  const Case cases[] = {
      {0, 0.2f, true, false, 0},   {0, 5.9f, true, false, 5},   {0, 6.1f, true, false, 0},
      {2, 3.7f, true, false, 15},  {3, 11.5f, true, false, 23}, {1, 2, false, false, 24},
      {1, 2, true, true, 24},
  };
  for (const Case& c : cases) {
    walker->Heading = c.Heading;
    walker->AnimationPhase = c.Phase;
    walker->Walking = c.Walking;
    walker->Leaving = c.Leaving;
    EXPECT_EQ(walker->GetFrame(), c.Frame) << c.Heading << " " << c.Phase;
    DrawOne(walker);
    std::vector<Tessel::Quad> quads = QuadsOf(Art.Pedestrians[0]);
    ASSERT_EQ(quads.size(), 1u);
    // Frames sit 10 pixels apart on the sheet, so frame 23 starts at texture X 230.
    EXPECT_FLOAT_EQ(quads[0].TexCoord[0].X, c.Frame * 10.0f);
    // Centred on its feet, twenty pixels above them.
    EXPECT_FLOAT_EQ(quads[0].Position[0].X, walker->X - 5);
    EXPECT_FLOAT_EQ(quads[0].Position[0].Y, walker->Y - 20);
  }
}

TEST_F(TownDrawing, AHousesCheckFadesInShrinkingToItsSizeAndFadesOutAtItsEnd) {
  Build({"......", "......", "......", "......"});
  House* house = PlaceHouse(1, 0, BDK_Bungalow);
  house->BonusActive = true;
  // A bonus of ten seconds: the cases look at the first second, the middle and the last half
  // second.
  house->BonusPeriod = 10;
  struct Case {
    float Elapsed;
    int Alpha;
    float Width;
  };
  // At 0.5 s the check is half faded in and 72 wide, shrinking to 48 by 1 s; it stays opaque at 48
  // until it fades again, to 127 at 9.5 s.
  const Case cases[] = {{0.5f, 127, 72}, {1, 255, 48}, {5, 255, 48}, {9.5f, 127, 48}};
  for (const Case& c : cases) {
    house->BonusElapsed = c.Elapsed;
    DrawOne(house);
    std::vector<Tessel::Quad> quads = QuadsOf(Art.BankCheck);
    ASSERT_EQ(quads.size(), 1u) << c.Elapsed;
    EXPECT_EQ(Alpha(quads[0]), c.Alpha) << c.Elapsed;
    EXPECT_NEAR(Width(quads[0]), c.Width, 1e-3f) << c.Elapsed;
  }
  // With no active bonus no check is drawn at all.
  house->BonusActive = false;
  DrawOne(house);
  EXPECT_TRUE(QuadsOf(Art.BankCheck).empty());
}

TEST_F(TownDrawing, APremiumHouseShowsTheStepOfItsBonusOnItsBadge) {
  // The house stands on the '$' squares, which is what gives it a positive badge percent.
  Build({"$$$...", "$$$...", "$$$...", "......"});
  House* house = PlaceHouse(0, 0, BDK_Bungalow);
  const int percent = house->GetBonusBadgePercent();
  ASSERT_GT(percent, 0);
  DrawOne(house);
  std::vector<Tessel::Quad> quads = QuadsOf(Art.BonusBadge);
  ASSERT_EQ(quads.size(), 1u);
  // The badge picture's texture X moves 24 pixels per step of the bonus.
  EXPECT_FLOAT_EQ(quads[0].TexCoord[0].X, 24.0f * House::GetBonusBadgeStep(percent));
  // A rival house shows no badge whatever its percent.
  house->SetRival(true);
  DrawOne(house);
  EXPECT_TRUE(QuadsOf(Art.BonusBadge).empty());
}

TEST_F(TownDrawing, TheOfficeWavesThreeFlagsFiveFramesApart) {
  Build({"......", "......", "......"});
  Office* office = PlaceOffice(1, 1);
  struct Case {
    int Level;
    float Frame;
    int Frames[3];
  };
  // Flag frames are the whole part of the animation frame plus 0, 5 and 10, modulo 15: 7.5 gives
  // 7, 12, 2 and 14.2 gives 14, 4, 9.
  const Case cases[] = {{0, 7.5f, {7, 12, 2}}, {1, 0, {0, 5, 10}}, {2, 14.2f, {14, 4, 9}}};
  for (const Case& c : cases) {
    office->SetLevel(c.Level);
    office->AnimationFrame = c.Frame;
    DrawOne(office);
    // Level 0 uses the first flag set; levels 1 and 2 share the second.
    Bitmap* const* flags = Art.OfficeFlags[c.Level == 0 ? 0 : 1];
    const Tessel::Point offset = Office::GetFlagOffset(c.Level);
    for (int flag = 0; flag < 3; ++flag) {
      std::vector<Tessel::Quad> quads = QuadsOf(flags[c.Frames[flag]]);
      ASSERT_EQ(quads.size(), 1u) << c.Level << " " << flag;
      // Each flag moves FlagSpacing further right, from the office's position plus its level's
      // offset.
      EXPECT_FLOAT_EQ(quads[0].Position[0].X, office->X + offset.X + flag * Office::FlagSpacing);
      EXPECT_FLOAT_EQ(quads[0].Position[0].Y, office->Y + offset.Y);
    }
  }
}

TEST_F(TownDrawing, AFinishedBridgeLaysItsDeckUnderWhatCrossesIt) {
  Build({"......", "......", "......"});
  auto* bridge = static_cast<SpecialToConstruct*>(Place(BDK_Bridge, 1, 1));
  EXPECT_EQ(bridge->Deck, nullptr);
  bridge->StartJob(JOB_Construct, true, 0.1f);
  // Ten frames, a sixth of a second, are enough for the construction started above to finish and
  // lay the deck.
  Frames(10);
  ASSERT_NE(bridge->Deck, nullptr);
  EXPECT_EQ(bridge->Deck->Image, Art.BridgeFront);
  EXPECT_EQ(bridge->Deck->X, bridge->X);
  EXPECT_EQ(bridge->Deck->Y, bridge->Y);
  DrawAll();
  EXPECT_EQ(QuadsOf(Art.BridgeFront).size(), 1u);
  // The deck is a separate entity placed at the bridge, with a draw order low enough that cars on
  // the square draw over it.
  EXPECT_LT(bridge->Deck->GetDrawOrder(), bridge->Square->Position.Y + 12);  // under the far lane's cars
}

TEST_F(TownDrawing, ACommercialBuildingsReadySignPopsUpAndSettles) {
  Build({"......", "......", "......"});
  auto* shop = static_cast<Commercial*>(Place(BDK_Shop, 1, 1));
  struct Case {
    float Fade, Scale;
    int Alpha;
  };
  // Fade 0 shows no sign; the sign then grows with the fade to twice its size at 2, with alpha 127
  // at 0.5, and shrinks back to its own 24 pixels by 3, staying opaque.
  const Case cases[] = {{0, 0, -1}, {0.5f, 0.5f, 127}, {2, 2, 255}, {2.5f, 1.5f, 255}, {3, 1, 255}};
  for (const Case& c : cases) {
    shop->IndicatorFade = c.Fade;
    DrawOne(shop);
    std::vector<Tessel::Quad> quads = QuadsOf(Art.AbilityReadyIndicator);
    if (c.Alpha < 0) {
      EXPECT_TRUE(quads.empty());
      continue;
    }
    ASSERT_EQ(quads.size(), 1u) << c.Fade;
    EXPECT_NEAR(Width(quads[0]), 24 * c.Scale, 1e-3f) << c.Fade;
    EXPECT_EQ(Alpha(quads[0]), c.Alpha) << c.Fade;
  }
}

TEST_F(TownDrawing, ASelectedServiceGrowsItsAreaOutlineAndShrinksItWhenLetGo) {
  Build({"..........", "..........", "..........", "..........", "..........", "..........", ".........."});
  Building* park = Place(BDK_Park, 4, 3);
  // The service radius is in squares; times 40 it is in pixels.
  const float radius = static_cast<float>(static_cast<ServiceBuilding*>(park)->GetServiceRadius()) * 40;
  // The outline's left and right edges, or nothing drawn.
  auto edges = [&]() -> std::optional<std::pair<float, float>> {
    DrawAll();
    std::vector<Tessel::Quad> quads = QuadsOf(Art.ServiceRadius);
    if (quads.empty()) return std::nullopt;
    EXPECT_EQ(quads.size(), 9u);
    // Seeded with extremes so the first quad sets both edges.
    float left = 1e9f, right = -1e9f;
    for (const Tessel::Quad& quad : quads) {
      left = std::min(left, quad.Position[0].X);
      right = std::max(right, quad.Position[2].X);
    }
    return std::make_pair(left, right);
  };
  EXPECT_FALSE(edges());
  park->Select();
  Frames(6);
  auto growing = edges();
  ASSERT_TRUE(growing);
  // After a tenth of a second the left edge lies between the park's own edge and its full reach.
  EXPECT_GT(growing->first, 4 * 40 - radius);  // not yet at its full size
  EXPECT_LT(growing->first, 4 * 40);
  Frames(60);
  auto grown = edges();
  ASSERT_TRUE(grown);
  // The park's squares span x 160 to 240, so the full outline reaches one radius beyond each side.
  EXPECT_FLOAT_EQ(grown->first, 4 * 40 - radius);
  EXPECT_FLOAT_EQ(grown->second, 6 * 40 + radius);
  park->Unselect();
  Frames(6);
  // Six frames after the park is let go, the outline is still drawn while it shrinks; it is gone a
  // minute of frames later.
  EXPECT_TRUE(edges());  // still shrinking
  Frames(60);
  EXPECT_FALSE(edges());
}

}  // namespace
