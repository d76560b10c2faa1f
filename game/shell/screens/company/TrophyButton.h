#pragma once
// TrophyButton: one trophy on the career map's shelf, kinds 1..10 (the
// trophies after the tutorial's). Held, it shows its statuette; not held,
// the statuette in grey, still answering a click (the map shows what the
// trophy asks for). Under the mouse a held one grows by up to 15 % about its
// centre with its warm halo behind it; a grey one gets the halo over it.
// A click is the map's to answer: it opens the trophy view-only.

#include "game/ui/Button.h"

namespace Corvanta {

class TrophyButton : public Button {
public:
  static constexpr float HoverRate = 10;  // of the distance to the target, per second
  static constexpr float HoverGrowth = 0.15f;
  static constexpr float Size = 64;
  // The career map gives its trophy buttons these identifiers: kind + 1.
  static constexpr int FirstIdentifier = 2;

  TrophyButton(int kind, Tessel::ButtonListener* listener);

  // Pictures by kind from the map's group.
  void SetHeld(bool held);
  bool IsHeld() const { return Held; }
  int GetKind() const { return Kind; }
  float GetHoverFactor() const { return HoverFactor; }
  float GetDrawScale() const { return 1 + HoverGrowth * HoverFactor; }
  // The trophy a click shows: the identifier less one.
  int GetTrophy() const { return Identifier - 1; }
  // Where the shelf along the map's bottom edge puts the kind's button.
  static Tessel::Vector2 GetShelfPosition(int kind);
  // "images/Interface/Map/<name>" of the kind's pictures.
  static Tessel::String GetPictureStem(int kind);

  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

private:
  int Kind;
  bool Held = false;
  float HoverFactor = 0;
  Tessel::Bitmap* Halo = nullptr;
};

}  // namespace Corvanta
