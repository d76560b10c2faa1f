#pragma once
// KindInfoCloud: the HUD's cloud over a construction button: what a kind
// costs and gives before the player builds it. It sits over the bottom
// panel with its tail on the button's column, the price on a tag at its top
// right (red while the bank account cannot pay it) and, for kinds that need
// several vans, the van count beside it (red while the office has fewer).
//
// The HUD owns one, adds it to itself and sets TheMap; the colours follow
// the map's money and vans as they change while the cloud shows.

#include <memory>

#include "game/ui/clouds/InfoSheet.h"
#include "game/ui/clouds/PopupCloud.h"

namespace Tessel {
class Label;
}

namespace Corvanta {

class Map;

class KindInfoCloud : public PopupCloud {
public:
  static constexpr float MinWidth = 240;
  static constexpr float ButtonTipY = 696;  // the top of the construction buttons
  static constexpr float FirstColumnX = 55, ColumnWidth = 84;
  static constexpr uint32_t DescriptionColor = 0xFF808080;

  KindInfoCloud();
  ~KindInfoCloud() override;

  // Shows the kind under its button (kind >= 0, with a balance record).
  void ShowKind(int kind);
  void Hide() { FadeOut(); }
  int GetKind() const { return Kind; }
  const InfoSheet& GetSheet() const { return Sheet; }
  Tessel::Label* GetDescriptionLabel() const { return DescriptionLabel.get(); }

  // The construction button column of a kind on its HUD page.
  static int GetColumn(int kind);

  void OnUpdate(float dt) override;

  // The bank account and the office's vans; none draws both in white.
  Map* TheMap = nullptr;

protected:
  void DrawContent(Tessel::Canvas& canvas) override;

private:
  void Layout();

  int Kind = -2;
  InfoSheet Sheet;
  std::unique_ptr<Tessel::Label> DescriptionLabel;
};

}  // namespace Corvanta
