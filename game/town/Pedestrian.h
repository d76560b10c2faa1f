#pragma once
// Pedestrian: someone walking the town's pavements. The map keeps as many
// as its population calls for (Map::UpdatePedestrians). A pedestrian
// appears on a pavement cell somewhere in the town, walks from cell to cell
// (a square's pavement is an 8 x 8 grid of 5-pixel cells, MapSquare::
// WalkableCells), stops now and then, stops once to watch a building site
// or a new building nearby, smiles from time to time when the town is
// happy (an icon shown only with the office's Social upgrade), and after
// its life fades out, to appear elsewhere after a while. One told to leave
// is removed instead of appearing again.
//
// A new citizen's car brings a passenger who stands beside it for a few
// seconds with a smile or a thumbs-up and then fades away.
//
// Its picture is a raw draw of the game's generator, turned into one of the
// pictures only when drawn, so that the simulation draws the same numbers
// with or without pictures.

#include "game/town/MapEntity.h"
#include "game/town/MapSquare.h"

namespace Corvanta {

class Pedestrian : public MapEntity {
  TESSEL_DECLARE_CLASS(Pedestrian)
public:
  static constexpr int StandingFrame = 24;
  static constexpr int FramesPerHeading = 6;
  // The picture stands this far above the feet.
  static constexpr float PictureLift = 20;

  // Hidden, with a respawn timer. midSmile: its first smile cycle starts at
  // a random point (the crowd of a level's start).
  explicit Pedestrian(Map* map, bool midSmile = false);
  // A passenger standing at a map pixel for a while with its icon.
  static Pedestrian* MakePassenger(Map* map, float x, float y, float standTime, bool thumbsUp);

  // It finishes its walk and then leaves the map for good.
  void TellToLeave() { ToldToLeave = true; }
  bool IsToldToLeave() const { return ToldToLeave; }
  bool IsPassenger() const { return Passenger; }
  // Where its feet are, in map pixels: a passenger's where it got out, a
  // walker's worked out from its cell.
  Tessel::Vector2 GetPosition() const;
  float GetPositionX() const { return GetPosition().X; }
  float GetPositionY() const { return GetPosition().Y; }
  MapSquare* GetSquare() const;
  // The picture's frame: a walking frame by heading and phase, or standing.
  int GetFrame() const;

  void OnUpdate(float dt) override;
  // The widget stands at its feet.
  void PlaceForDrawing() override;
  void OnDraw(Tessel::Canvas& canvas) override;
  void DigestState(StateDigest& digest) const override;

  // Whether the cell of the square is pavement; none outside the map.
  static bool IsWalkable(const MapSquare* square, int cell);

  // ---- data
  unsigned PictureDraw = 0;
  bool IsWinter = false;
  int SquareIndex = -1;  // X + Y x Columns
  int Cell = 0;          // row x 8 + column
  int Heading = 0;
  float Progress = 0;    // -0.5..0.5 through the cell
  float Speed = 0;       // cells per second
  float AnimationPhase = 0;
  bool Walking = false;
  bool Watching = false;
  bool HasWatched = false;
  bool Leaving = false;
  bool ToldToLeave = false;
  float Life = 0;
  float WalkStayTimer = 0;
  float SmileTimer = 0;
  float Opacity = 0;
  float IconOpacity = 0;
  bool ThumbsUpVariant = false;

protected:
  // At a cell's centre: on, aside or back, or away when nothing is open.
  void ChooseHeading();

private:
  struct PassengerTag {};
  explicit Pedestrian(PassengerTag);

  void Appear();
  void Hide();
  void UpdatePassenger(float dt);
  void UpdateSmile(float dt);
  void UpdateIcon(float dt);
  void UpdateWalkAndStay(float dt);
  void LookForSites();
  void Walk(float dt);
  // The cell next to this one in the direction: in this square or the next,
  // never across the map's edge.
  bool GetNeighbourCell(int direction, MapSquare*& square, int& cell) const;
  bool IsNeighbourWalkable(int direction) const;
  float DrawSpeed() const;

  bool MidSmile = false;
  int LookedFrom = -1;  // the cell it last looked around from
  bool Passenger = false;
  float PassengerX = 0, PassengerY = 0;
  RoadCheck OnPavement;
};

}  // namespace Corvanta
