/*
 * Runs each pedestrian's life on the map: a hidden walker appears on a random pavement cell, and
 * on each update it ages, walks or stays, smiles, watches and fades until Hide sends it back to
 * waiting, while a passenger only fades in, stands and fades out. OnUpdate is the single entry and
 * branches to UpdatePassenger, Appear or the walker's steps. Walk moves in half-cell steps,
 * calling ChooseHeading at each cell centre and crossing to the cell GetNeighbourCell finds at
 * each border. OnDraw draws no random numbers, so drawing never shifts the simulation's draws.
 */
#include "game/town/Pedestrian.h"

#include <algorithm>
#include <bit>

#include "game/rules/Balance.h"
#include "game/town/Building.h"
#include "game/town/Map.h"
#include "game/town/StateDigest.h"
#include "game/town/TownArt.h"
#include "game/town/TownCar.h"
#include "tessel/Exception.h"
#include "tessel/Random.h"
#include "tessel/graphics/Canvas.h"

using namespace Tessel;

// Assertions that name NULL use TESSEL_ASSERT_AT directly: passed on through
// TESSEL_ASSERT the word would reach the text already expanded.

namespace Corvanta {

// Made by the traffic and the effects' starters, never by name.
TESSEL_IMPLEMENT_ABSTRACT_CLASS(Pedestrian, MapEntity);

namespace {

const Balance& Rules() { return Balance::Current(); }

// A value drawn between the range's Min and Max.
float DrawFrom(const FloatRange& range) { return RandRange(range.Min, range.Max); }

// A square's WalkableCells holds one bit per cell, Side x Side bits, row by row.
constexpr int Side = PavementCellsPerSide;
constexpr float FadeRate = 5;  // opacity per second, in and out
// SmileTimer above zero means the smile is showing.
constexpr float SmileShowTime = 3;

// The seconds between two smiles (the map works them out each frame);
// none in a town without appearance.
bool GetSmileWait(const Map& map, float& wait) {
  wait = map.PedestrianSmileWait;
  // A negative wait means no smiles, and callers then leave SmileTimer alone.
  return wait >= 0;
}

}  // namespace

Pedestrian::Pedestrian(Map* map, bool midSmile) : MidSmile(midSmile) {
  TESSEL_ASSERT_AT(map != NULL, __FILE__, __LINE__);
  IsTraffic = true;
  IsHitTestable = false;
  SetVisible(false);
  RespawnTimer = DrawFrom(Rules().PedestriansRespawnDelay);
}

Pedestrian::Pedestrian(PassengerTag) : Passenger(true) {
  IsTraffic = true;
  IsHitTestable = false;
}

Pedestrian* Pedestrian::MakePassenger(Map* map, float x, float y, float standTime, bool thumbsUp) {
  TESSEL_ASSERT_AT(map != NULL, __FILE__, __LINE__);
  auto* passenger = new Pedestrian(PassengerTag{});
  passenger->IsWinter = map->DecorSetting == DECOR_Snow;
  passenger->PictureDraw = static_cast<unsigned>(Rand());
  passenger->Life = standTime;
  passenger->ThumbsUpVariant = thumbsUp;
  passenger->PassengerX = x;
  passenger->PassengerY = y;
  return passenger;
}

// Null off a map, before the first Appear (SquareIndex -1) or for an index outside the map's
// squares.
MapSquare* Pedestrian::GetSquare() const {
  if (!TheMap || SquareIndex < 0 || SquareIndex >= TheMap->GetSquareCount()) return nullptr;
  return &TheMap->GetSquareAt(SquareIndex);
}

bool Pedestrian::IsWalkable(const MapSquare* square, int cell) {
  // Tests the cell's bit, e.g. cell 10 (row 1, column 2) is bit 10; the range check keeps the
  // shift inside the mask.
  return square && cell >= 0 && cell < Side * Side && (square->WalkableCells >> cell & 1) != 0;
}

float Pedestrian::DrawSpeed() const {
  // Drawn in pixels per second; a cell is 5 pixels.
  return DrawFrom(Rules().PedestriansSpeed) * Side / MapSquare::Size;
}

// ---- appearing and hiding

void Pedestrian::Appear() {
  const Array<int>& pavement = TheMap->GetPavementSquares();
  // One stretch of pavement is no town to walk in.
  if (pavement.GetSize() < 2) {
    RespawnTimer = DrawFrom(Rules().PedestriansRespawnDelay);
    return;
  }
  SquareIndex = pavement[Rand() % pavement.GetSize()];
  uint64_t cells = TheMap->GetSquareAt(SquareIndex).WalkableCells;
  // Clears the lowest set bit skip times, so countr_zero gives the skip-th walkable cell: cells
  // 0b10110 with skip 1 leave 0b10100, cell 2. A pavement square is expected to have a walkable
  // cell.
  for (int skip = Rand() % std::popcount(cells); skip > 0; --skip) cells &= cells - 1;
  Cell = std::countr_zero(cells);
  Heading = Rand() % 4;
  // Just short of the centre, so the first step crosses zero and ChooseHeading runs.
  Progress = -0.49f;
  Speed = DrawSpeed();
  Life = DrawFrom(Rules().PedestriansLifeTime);
  Walking = true;
  WalkStayTimer = DrawFrom(Rules().PedestriansWalkTime);
  SmileTimer = 0;
  float wait;
  // Drawn from -wait up to the show time, so a level's starting crowd is spread over the smile
  // cycle.
  if (MidSmile && GetSmileWait(*TheMap, wait)) SmileTimer = RandRange(-wait, SmileShowTime);
  MidSmile = false;
  IsWinter = TheMap->DecorSetting == DECOR_Snow;
  PictureDraw = static_cast<unsigned>(Rand());
  // The variant shows a thumbs-up at building sites: every other walker.
  ThumbsUpVariant = (PictureDraw >> 4 & 1) != 0;
  Watching = false;
  HasWatched = false;
  // No cell yet, so LookForSites scans from the first cell.
  LookedFrom = -1;
  Leaving = false;
  // Fades in at FadeRate: full after 0.2 s.
  Opacity = 0;
  IconOpacity = 0;
  AnimationPhase = 0;
  SetVisible(true);
}

void Pedestrian::Hide() {
  if (ToldToLeave) {
    TheMap->RemoveEntity(this);
    return;
  }
  SetVisible(false);
  Walking = false;
  Watching = false;
  Leaving = false;
  Opacity = 0;
  IconOpacity = 0;
  RespawnTimer = DrawFrom(Rules().PedestriansRespawnDelay);
}

// ---- the update

void Pedestrian::OnUpdate(float dt) {
  if (!IsOnMap()) return;
  if (Passenger) {
    UpdatePassenger(dt);
    return;
  }
  if (!IsVisible()) {
    // Its wait is over (the map counts it down).
    if (ToldToLeave) {
      TheMap->RemoveEntity(this);
      return;
    }
    Appear();
    return;
  }
  Life -= dt;
  UpdateSmile(dt);
  // The pavement went from under its feet.
  const int place = SquareIndex * Side * Side + Cell;
  // The walkable bit is reread only when OnPavement does not hold this road generation and place;
  // a walkable cell is remembered for them.
  if (!OnPavement.Holds(TheMap->RoadGeneration, place)) {
    if (IsWalkable(GetSquare(), Cell)) {
      OnPavement.Remember(TheMap->RoadGeneration, place);
    } else {
      Leaving = true;
      // Life at zero starts the fade below; Leaving also stops Walk.
      Life = 0;
    }
  }
  UpdateIcon(dt);
  UpdateWalkAndStay(dt);
  // Only once an appearance, while walking.
  if (Walking && !HasWatched) LookForSites();
  if (Life < 0 || Leaving) {
    // From full opacity the fade takes 0.2 s, then Hide.
    Opacity -= FadeRate * dt;
    if (Opacity <= 0) {
      Opacity = 0;
      Hide();
      return;
    }
  } else {
    Opacity = std::min(1.0f, Opacity + FadeRate * dt);
  }
  // A walker fading out stands still.
  if (Walking && !Leaving) Walk(dt);
}

// Life holds the stand time. Unlike a walker's, the passenger's icon fades in whether or not the
// Social upgrade is there, and it fades out with the picture.
void Pedestrian::UpdatePassenger(float dt) {
  Life -= dt;
  if (Life < 0) {
    Opacity -= FadeRate * dt;
    IconOpacity = std::max(0.0f, IconOpacity - FadeRate * dt);
    if (Opacity <= 0) {
      Opacity = 0;
      TheMap->RemoveEntity(this);
    }
    return;
  }
  Opacity = std::min(1.0f, Opacity + FadeRate * dt);
  IconOpacity = std::min(1.0f, IconOpacity + FadeRate * dt);
}

// Positive: smiling; then it runs below zero for the wait and restarts at the show time. With a
// wait of 7 it smiles 3 s in every 10. Without a wait it keeps falling and never smiles.
void Pedestrian::UpdateSmile(float dt) {
  SmileTimer -= dt;
  float wait;
  if (SmileTimer < 0 && GetSmileWait(*TheMap, wait) && SmileTimer < -wait) SmileTimer = SmileShowTime;
}

void Pedestrian::UpdateIcon(float dt) {
  if (!TheMap->HasOfficeUpgrade(OFUP_Social)) {
    IconOpacity = 0;
    return;
  }
  bool shown = !Leaving && (Watching || SmileTimer > 0);
  // The icon fades at FadeRate; without the upgrade it was cut to zero above.
  IconOpacity = shown ? std::min(1.0f, IconOpacity + FadeRate * dt) : std::max(0.0f, IconOpacity - FadeRate * dt);
}

// Alternates walk and stay periods; each walk draws a new speed.
void Pedestrian::UpdateWalkAndStay(float dt) {
  WalkStayTimer -= dt;
  if (WalkStayTimer >= 0) return;
  Walking = !Walking;
  // Whatever it watched, it has seen enough.
  Watching = false;
  if (Walking) {
    WalkStayTimer = DrawFrom(Rules().PedestriansWalkTime);
    Speed = DrawSpeed();
  } else {
    WalkStayTimer = DrawFrom(Rules().PedestriansStayTime);
  }
}

// Scans the up to eight squares around its own, clamped to the map, once per cell it enters; the
// first building to construct or newly shown stops it for a stay period, and only once per
// appearance.
void Pedestrian::LookForSites() {
  // It looks around as it comes into a cell.
  const int cell = SquareIndex * Side * Side + Cell;
  if (!Walking || HasWatched || cell == LookedFrom) return;
  LookedFrom = cell;
  const MapSquare* square = GetSquare();
  if (!square) return;
  const int columns = TheMap->Columns, rows = TheMap->Rows;
  for (int y = std::max(0, square->Y - 1); y <= std::min(rows - 1, square->Y + 1); ++y) {
    for (int x = std::max(0, square->X - 1); x <= std::min(columns - 1, square->X + 1); ++x) {
      if (x == square->X && y == square->Y) continue;
      const MapSquare& near = TheMap->GetSquareAt(x + y * columns);
      // Only buildings cover squares.
      const auto* building = static_cast<const Building*>(near.Entity);
      if (!building || (building->JobRequired != JOB_Construct && !building->IsNewShown)) continue;
      Walking = false;
      Watching = true;
      HasWatched = true;
      WalkStayTimer = DrawFrom(Rules().PedestriansStayTime);
      return;
    }
  }
}

// ---- walking

bool Pedestrian::GetNeighbourCell(int direction, MapSquare*& square, int& cell) const {
  const MapSquare* here = GetSquare();
  if (!here) return false;
  // Directions wrap modulo 4, so Heading + 1 and + 3 are the turns and + 2 turns back.
  direction &= 3;
  int column = Cell % Side + HeadingDX[direction], row = Cell / Side + HeadingDY[direction];
  int x = here->X, y = here->Y;
  // A step past the square's edge wraps into the next square, e.g. column 7 + 1 becomes column 0
  // of square x + 1.
  if (column < 0) column += Side, --x;
  if (column >= Side) column -= Side, ++x;
  if (row < 0) row += Side, --y;
  if (row >= Side) row -= Side, ++y;
  // Null off the map, so the map's edge blocks.
  square = TheMap->GetSquare(x, y);
  cell = row * Side + column;
  return square != nullptr;
}

bool Pedestrian::IsNeighbourWalkable(int direction) const {
  MapSquare* square;
  int cell;
  return GetNeighbourCell(direction, square, cell) && IsWalkable(square, cell);
}

void Pedestrian::ChooseHeading() {
  const bool ahead = IsNeighbourWalkable(Heading);
  // An open way ahead is kept only about a quarter of the time; otherwise a turn is tried first.
  if (ahead && RandUnit() < 0.25f) return;
  const bool left = IsNeighbourWalkable(Heading + 1), right = IsNeighbourWalkable(Heading + 3);
  // With both turns open, either is chosen; ahead is only the fallback, then back, and with
  // nothing open it leaves.
  if (left && right)
    Heading = (Heading + (Rand() % 2 == 0 ? 1 : 3)) & 3;
  else if (left)
    Heading = (Heading + 1) & 3;
  else if (right)
    Heading = (Heading + 3) & 3;
  else if (ahead)
    return;
  else if (IsNeighbourWalkable(Heading + 2))
    Heading = (Heading + 2) & 3;
  else
    Leaving = true;
}

void Pedestrian::Walk(float dt) {
  // In steps of at most half a cell, so that a long frame passes every
  // centre and every border on its way.
  float distance = Speed * dt;
  // Four phase units per cell over six frames: one walking cycle covers 1.5 cells.
  AnimationPhase += 4 * distance;
  while (distance > 0 && Walking && !Leaving) {
    const float step = std::min(distance, 0.5f);
    distance -= step;
    const float before = Progress;
    Progress += step;
    // Crossing the centre chooses the heading for the rest of the cell.
    if (before < 0 && Progress >= 0) ChooseHeading();
    if (Leaving || Progress <= 0.5f) continue;
    MapSquare* square;
    int cell;
    if (GetNeighbourCell(Heading, square, cell) && IsWalkable(square, cell)) {
      SquareIndex = square->X + square->Y * TheMap->Columns;
      Cell = cell;
      // Carries the overshoot: 0.6 becomes -0.4 in the new cell, whose centre then chooses again.
      Progress -= 1;
    } else {
      // The pavement ends here.
      Progress = 0.5f;
      Walking = false;
      Leaving = true;
    }
  }
}

Vector2 Pedestrian::GetPosition() const {
  const MapSquare* square = GetSquare();
  if (Passenger || !square) return Vector2{PassengerX, PassengerY};
  const float half = PavementCellSize / 2.0f;
  return Vector2{square->Position.X + static_cast<float>(Cell % Side * PavementCellSize) + half +
                     Progress * PavementCellSize * static_cast<float>(HeadingDX[Heading]),
                 square->Position.Y + static_cast<float>(Cell / Side * PavementCellSize) + half +
                     Progress * PavementCellSize * static_cast<float>(HeadingDY[Heading])};
}

void Pedestrian::PlaceForDrawing() {
  const Vector2 feet = GetPosition();
  SetPosition(feet.X, feet.Y);
  // The order follows the feet's y.
  SetDrawOrder(static_cast<int>(feet.Y));
}

// ---- drawing

int Pedestrian::GetFrame() const {
  // Walking frames: Heading x 6 + phase mod 6, e.g. heading 2, phase 9.3 gives frame 15.
  if (!Walking || Leaving) return StandingFrame;
  return Heading * FramesPerHeading + static_cast<int>(AnimationPhase) % FramesPerHeading;
}

void Pedestrian::OnDraw(Canvas& canvas) {
  if (!TheMap || !TheMap->Art) return;
  const TownArt& art = *TheMap->Art;
  Bitmap* strip = art.GetPedestrianImage(IsWinter, PictureDraw);
  if (!strip) return;
  // The strip holds the frames side by side; the source rectangle picks one, and the feet land at
  // the origin, the picture PictureLift above.
  const float width = static_cast<float>(strip->GetWidth()) / TownArt::PedestrianFrames;
  const float height = static_cast<float>(strip->GetHeight());
  // Opacity into the top byte, e.g. 0.5 gives 127 << 24, with the colour bits left white.
  const auto alpha = [](float opacity) { return static_cast<uint32_t>(std::clamp(opacity, 0.0f, 1.0f) * 255) << 24; };
  canvas.DrawImage(RectF{static_cast<float>(GetFrame()) * width, 0, width, height},
                   RectF{-width / 2, -PictureLift, width, height}, strip, alpha(Opacity) | 0x00FFFFFFu);
  if (IconOpacity <= 0) return;
  // Falls back to the smile when the art has no thumbs-up icon.
  const bool thumbsUp = ThumbsUpVariant && (Passenger || Watching);
  Bitmap* icon = thumbsUp && art.ThumbUpIcon ? art.ThumbUpIcon : art.SmileIcon;
  if (!icon) return;
  const float iconWidth = static_cast<float>(icon->GetWidth()), iconHeight = static_cast<float>(icon->GetHeight());
  // Centred one pixel above the picture, its alpha scaled by the walker's so it fades with it.
  canvas.DrawImage(icon, alpha(IconOpacity * Opacity) | 0x00FFFFFFu, -iconWidth / 2, -PictureLift - iconHeight - 1);
}

// AnimationPhase and IconOpacity, which only the drawing reads, are not digested.
void Pedestrian::DigestState(StateDigest& digest) const {
  digest.Add(Passenger);
  digest.Add(PictureDraw);
  digest.Add(IsWinter);
  digest.Add(SquareIndex);
  digest.Add(Cell);
  digest.Add(Heading);
  digest.Add(Progress);
  digest.Add(Speed);
  digest.Add(Walking);
  digest.Add(Watching);
  digest.Add(HasWatched);
  digest.Add(Leaving);
  digest.Add(ToldToLeave);
  digest.Add(Life);
  digest.Add(WalkStayTimer);
  digest.Add(SmileTimer);
  digest.Add(RespawnTimer);
  digest.Add(Opacity);
  digest.Add(IsVisible());
}

}  // namespace Corvanta
