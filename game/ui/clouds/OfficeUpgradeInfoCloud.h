#pragma once
// OfficeUpgradeInfoCloud: the company screen's cloud over an upgrade button:
// the upgrade's title and price in reward points, what it does, the
// upgrades still missing before it can be bought, and the bonuses it gives,
// each beside its icon.
//
// It knows nothing of profiles: the screen passes the set of upgrades the
// profile has bought (bit n = upgrade n); prices and requirements come from
// the balance settings.

#include <memory>
#include <vector>

#include "game/ui/clouds/PopupCloud.h"
#include "tessel/WideText.h"

namespace Tessel {
class Label;
}

namespace Corvanta {

class OfficeUpgradeInfoCloud : public PopupCloud {
public:
  static constexpr int MaxBonusLines = 3;
  static constexpr float MinWidth = 300;
  static constexpr float IconSize = 32, BonusTextX = 44;

  struct Bonus {
    const char* TextKey = nullptr;
    int Icon = -1;  // the cell of "images/interface/company/TooltipIcons"
  };

  OfficeUpgradeInfoCloud();
  ~OfficeUpgradeInfoCloud() override;

  // Above the point (the button's centre), its tail on the point, leaning
  // left when the cloud would leave the screen on the right.
  void ShowUpgrade(int upgrade, Tessel::Vector2 point, uint32_t boughtUpgrades);
  void Hide() { FadeOut(); }

  // The bonus lines of an upgrade (none for the residence).
  static std::vector<Bonus> GetBonuses(int upgrade);

  int GetUpgrade() const { return Upgrade; }
  const Tessel::WideString& GetCaption() const { return Caption; }
  const Tessel::WideString& GetPrice() const { return Price; }
  bool HasRequirementsLine() const { return IsRequirementsShown; }
  const Tessel::WideString& GetRequirementsLine() const { return Requirements; }
  Tessel::Label* GetDescriptionLabel() const { return DescriptionLabel.get(); }
  int GetBonusLineCount() const { return static_cast<int>(BonusLines.size()); }
  Tessel::Label* GetBonusLabel(int index) const { return BonusLines[static_cast<size_t>(index)].Text.get(); }

  void OnUpdate(float dt) override;

protected:
  void DrawContent(Tessel::Canvas& canvas) override;

private:
  struct BonusLine {
    std::unique_ptr<Tessel::Label> Text;
    int Icon = -1;
    float Top = 0, Height = 0;
  };

  void ClearLabels();

  int Upgrade = -1;
  uint32_t Bought = 0;
  Tessel::WideString Caption, Price, Requirements, YouReceive;
  bool IsRequirementsShown = false;
  float RequirementsY = 0, YouReceiveY = 0;
  std::unique_ptr<Tessel::Label> DescriptionLabel;
  std::vector<BonusLine> BonusLines;
};

}  // namespace Corvanta
