#pragma once
// InfoCloud: a building's cloud over the map: its caption and market value,
// a description, up to four rows and its warnings. One per building, made
// by the HUD when the building first asks for it (MapPresenter::
// ShowInfoCloud) and added to the layer the map's clouds live in; the
// building stays its owner for the cloud's whole life.
//
// While it shows, the cloud follows its building and keeps out of the
// pointer's way: every frame it checks that it lies within the screen
// between the top panel and the bottom panel and off the pointer, and moves
// to another side of the building when not. A pinned cloud (the selected
// building's, opened from its menu) stays where it was first put.

#include <memory>
#include <vector>

#include "game/ui/clouds/InfoSheet.h"
#include "game/ui/clouds/PopupCloud.h"

namespace Tessel {
class Label;
}

namespace Corvanta {

class Building;

class InfoCloud : public PopupCloud {
public:
  static constexpr float WarningWidthMin = 250, PlainWidthMin = 200;
  static constexpr float TopPanelHeight = 90, PanelsHeight = 210;  // the screen the clouds may cover
  static constexpr uint32_t DescriptionColor = 0xFF808080, WarningColor = 0xFFFF0000;

  explicit InfoCloud(Building* infoOwner);
  ~InfoCloud() override;

  // Opens the cloud (it must have a parent); a cloud not yet showing is
  // filled and placed afresh.
  void Show(bool pinned);
  // Fades out; hidden at the end of it.
  void Hide() { FadeOut(); }
  // Fills the sheet from the building again and lays the cloud out; placed
  // anew with force, or when it no longer lies well.
  void Refresh(bool force);
  // AnchorRect, BoundsRect and MouseRect from the building, the screen and
  // the pointer, in the parent's coordinates.
  void UpdateRects();
  // Off the screen area, or over the pointer.
  bool IsBadlyPlaced() const;

  Building* GetOwner() const { return infoOwner; }
  bool IsPinned() const { return Pinned; }
  const InfoSheet& GetSheet() const { return Sheet; }
  // Null until a description was first shown.
  Tessel::Label* GetDescriptionLabel() const { return descriptionText.get(); }
  // The labels of the current warnings.
  std::vector<Tessel::Label*> GetWarningLabels() const;

  void OnUpdate(float dt) override;

protected:
  void DrawContent(Tessel::Canvas& canvas) override;

private:
  void Layout(bool force);
  void ApplyLabelAlpha();

  Building* infoOwner;
  InfoSheet Sheet;
  bool Pinned = false;
  std::unique_ptr<Tessel::Label> descriptionText;
  std::vector<std::unique_ptr<Tessel::Label>> WarningLabels;
  int WarningCount = 0;
};

}  // namespace Corvanta
