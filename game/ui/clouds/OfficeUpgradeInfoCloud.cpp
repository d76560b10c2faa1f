/*
 * Shows an office upgrade over its button: the title and price, a wrapped description, the
 * upgrades still missing before it can be bought, and one line per bonus beside its icon.
 * ShowUpgrade rebuilds everything. It detaches the old labels, reads the price and the required
 * bit set from the balance rules, and lists the titles of required upgrades that are not bought.
 * It then stacks the description label and the bonus labels top to bottom, records the y positions
 * that DrawContent uses, and sizes and points the cloud. The labels are not owned by their parent
 * and are detached in ClearLabels. OnUpdate fades their colours with the cloud's Alpha.
 */
#include "game/ui/clouds/OfficeUpgradeInfoCloud.h"

#include <algorithm>
#include <cmath>

#include "game/rules/Balance.h"
#include "game/rules/OfficeUpgrade.h"
#include "game/shell/Resources.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/Label.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr float ScreenWidth = 1024;
constexpr uint32_t DescriptionColor = 0x5A5A5A, RequirementsColor = 0xD9482B, HeadingColor = 0x4E4E4E;
constexpr uint32_t BonusColor = 0x393939, PriceColor = 0xFFD800;

// The title's text key is built from the upgrade's name.
WideString Title(int upgrade) { return GetText(Format("OfficeUpgradeInfo.%hs", GetOfficeUpgradeName(upgrade))); }

uint32_t WithAlpha(uint32_t rgb, float alpha) {
  return static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)) << 24 | (rgb & 0xFFFFFF);
}

}  // namespace

OfficeUpgradeInfoCloud::OfficeUpgradeInfoCloud() = default;

OfficeUpgradeInfoCloud::~OfficeUpgradeInfoCloud() { ClearLabels(); }

// The labels are not owned by the cloud's child list, so they are detached before their
// unique_ptrs let go of them. DescriptionLabel itself is replaced in ShowUpgrade, not reset here.
void OfficeUpgradeInfoCloud::ClearLabels() {
  if (DescriptionLabel && HasChild(DescriptionLabel.get())) RemoveChild(DescriptionLabel.get());
  for (BonusLine& line : BonusLines)
    if (HasChild(line.Text.get())) RemoveChild(line.Text.get());
  BonusLines.clear();
}

// Each bonus pairs a text key with a cell of the icon strip, and cells can be shared: van velocity
// uses cell 3 twice. AutoService2 is the only upgrade with three lines, and upgrades that are not
// listed have none.
std::vector<OfficeUpgradeInfoCloud::Bonus> OfficeUpgradeInfoCloud::GetBonuses(int upgrade) {
  switch (upgrade) {
    case OFUP_Fund: return {{"OfficeUpgradeInfo.BonusDonations", 0}};
    case OFUP_Management: return {{"OfficeUpgradeInfo.BonusWorkSpeed", 1}};
    case OFUP_MoneyStore: return {{"OfficeUpgradeInfo.BonusCompanyValueGrowth", 2}};
    case OFUP_AutoService: return {{"OfficeUpgradeInfo.BonusVanVelocity", 3}};
    case OFUP_Social: return {{"OfficeUpgradeInfo.BonusPopulationPlus", 4}};
    case OFUP_AutoService2:
      return {{"OfficeUpgradeInfo.BonusVanAcceleration", 5},
              {"OfficeUpgradeInfo.BonusVanVelocity2", 3},
              {"OfficeUpgradeInfo.BonusVanPrice", 12}};
    case OFUP_Recycle: return {{"OfficeUpgradeInfo.BonusRecycle", 6}};
    case OFUP_Development2: return {{"OfficeUpgradeInfo.BonusWorkshopRadius", 7}};
    case OFUP_MoneyStore2: return {{"OfficeUpgradeInfo.BonusCompanyValueGrowth2", 2}};
    case OFUP_ClockTower: return {{"OfficeUpgradeInfo.BonusExpertTimePlus", 9}};
    case OFUP_Management2: return {{"OfficeUpgradeInfo.BonusWorkSpeed2", 1}};
    case OFUP_Social2: return {{"OfficeUpgradeInfo.BonusCommercialRadius", 11}};
    case OFUP_AutoService3: return {{"OfficeUpgradeInfo.BonusVanPrice2", 12}};
    default: return {};
  }
}

void OfficeUpgradeInfoCloud::ShowUpgrade(int upgrade, Vector2 point, uint32_t boughtUpgrades) {
  TESSEL_ASSERT(upgrade >= 0 && upgrade < OFUP_NumUpgrades);
  // The cloud is rebuilt only when the upgrade or the bought set changes, so a new purchase
  // updates the requirement line.
  if (Showing && upgrade == Upgrade && boughtUpgrades == Bought) return;
  Font* lineFont = Resources.Font16;
  Font* captionFont = Resources.FontDefault;
  Font* bonusFont = Resources.FontSmallBold;
  TESSEL_ASSERT(lineFont != nullptr);
  TESSEL_ASSERT(captionFont != nullptr);
  TESSEL_ASSERT(bonusFont != nullptr);
  Upgrade = upgrade;
  Bought = boughtUpgrades;
  ClearLabels();

  const OfficeUpgradeBalance& rules = Balance::Current().OfficeUpgrades[upgrade];
  TitleStripe = 3;
  Caption = Title(upgrade);
  Price = FormatMoney(rules.Price, true);
  // The extra 100 px leave room for the price on the caption line, within a 300 px minimum.
  float w = std::max(MinWidth, static_cast<float>(captionFont->MeasureText(Caption)) + 100);

  // Only required bits that are not bought remain. Example: required 0b1010 with bought 0b0010
  // leaves 0b1000, so only upgrade 3 is listed.
  uint32_t missing = rules.RequiredUpgrades & ~boughtUpgrades;
  IsRequirementsShown = missing != 0;
  Requirements = GetText("OfficeUpgradeInfo.Requires");
  bool first = true;
  for (int id = 0; id < OFUP_NumUpgrades; ++id) {
    if (!(missing & (1u << id))) continue;
    // The result reads as the "Requires" text followed by " A, B": each title gets a leading
    // space, and every title after the first also gets a comma.
    if (!first) Requirements += u",";
    Requirements += u" " + Title(id);
    first = false;
  }
  YouReceive = GetText("OfficeUpgradeInfo.YouReceive");
  if (IsRequirementsShown) w = std::max(w, static_cast<float>(lineFont->MeasureText(Requirements)));
  std::vector<Bonus> bonuses = GetBonuses(upgrade);
  if (!bonuses.empty()) w = std::max(w, static_cast<float>(lineFont->MeasureText(YouReceive)));

  DescriptionLabel =
      std::make_unique<Label>(lineFont, WideString(), 0xFF000000 | DescriptionColor, ALIGN_Left | ALIGN_Top);
  DescriptionLabel->IsOwnedByParent = false;
  // The label first gets width w, so its lines are counted against it, and is then cut to the line
  // count times the line height.
  DescriptionLabel->SetRect(4, 25, w, 100);
  DescriptionLabel->SetText(GetText(Format("OfficeUpgradeInfo.%hs.Desc", GetOfficeUpgradeName(upgrade))));
  float lineHeight = static_cast<float>(lineFont->Height);
  float descriptionHeight = static_cast<float>(DescriptionLabel->GetLines().size()) * lineHeight;
  DescriptionLabel->SetRect(4, 25, w, descriptionHeight);
  AddChild(DescriptionLabel.get());

  // y tracks the next line's top and height grows with it. The description starts at 25 and is
  // followed by a 10 px gap.
  float height = std::ceil(descriptionHeight) + 40;
  float y = 25 + std::ceil(descriptionHeight) + 10;
  if (IsRequirementsShown) {
    RequirementsY = y;
    y += lineHeight + 10;
    height += lineHeight + 10;
  }
  if (!bonuses.empty()) {
    YouReceiveY = y;
    y += lineHeight;
    float bonusHeight = 0;
    for (const Bonus& bonus : bonuses) {
      BonusLine line;
      line.Icon = bonus.Icon;
      line.Text = std::make_unique<Label>(bonusFont, WideString(), 0xFF000000 | BonusColor, ALIGN_Left | ALIGN_Top);
      line.Text->IsOwnedByParent = false;
      // The text starts right of the icon column, at x = 44, with a width of w - 40.
      line.Text->SetRect(BonusTextX, 0, w - 40, 100);
      line.Text->SetText(GetText(bonus.TextKey));
      float textHeight = static_cast<float>(line.Text->GetLines().size()) * static_cast<float>(bonusFont->Height);
      line.Top = y;
      // A line is at least IconSize tall. Example: two 12 px lines give text 24 px high, centred 4
      // px down in a 32 px line.
      line.Height = std::max(IconSize, textHeight);
      // The text centred on its icon.
      line.Text->SetRect(BonusTextX, y + std::round((line.Height - textHeight) / 2), w - 40, textHeight);
      AddChild(line.Text.get());
      y += line.Height;
      bonusHeight += line.Height;
      BonusLines.push_back(std::move(line));
    }
    // The added height covers the heading, the bonus lines and a 10 px gap.
    height += lineHeight + bonusHeight + 10;
  }

  float width = std::floor((w + 8) / 2) * 2;
  // Tail 3 puts the tip below the left corner, so the cloud stands above the point. Tail 4 puts it
  // below the right corner, and is chosen when point.X + 8 + w reaches 1024.
  SetTail(point.X + 8 + w < ScreenWidth ? 3 : 4);
  PopupCloud::SetSize(width, height);
  PointAt(point.X, point.Y, Tail);
  FadeIn();
  // The new labels were made with opaque colours; this gives them the cloud's current alpha before
  // the first draw.
  OnUpdate(0);
}

void OfficeUpgradeInfoCloud::OnUpdate(float dt) {
  PopupCloud::OnUpdate(dt);
  if (DescriptionLabel) DescriptionLabel->Color = WithAlpha(DescriptionColor, Alpha);
  for (BonusLine& line : BonusLines) line.Text->Color = WithAlpha(BonusColor, Alpha);
}

void OfficeUpgradeInfoCloud::DrawContent(Canvas& canvas) {
  if (Alpha <= 0.001f) return;
  Font* lineFont = Resources.Font16;
  Font* captionFont = Resources.FontDefault;
  if (!lineFont || !captionFont) return;
  captionFont->DrawText(canvas, 4, 2, Caption, Faded(0xFFFFFF));
  DrawRightAligned(canvas, captionFont, Width - 4, 2, Price, Faded(PriceColor));
  if (IsRequirementsShown) lineFont->DrawText(canvas, 4, RequirementsY, Requirements, Faded(RequirementsColor));
  if (BonusLines.empty()) return;
  lineFont->DrawText(canvas, 4, YouReceiveY, YouReceive, Faded(HeadingColor));
  // The icons are square cells side by side; a cell the picture lacks is left out.
  Bitmap* icons = Resources.Image("images/interface/company/TooltipIcons");
  if (!icons) return;
  const auto cell = static_cast<float>(icons->GetHeight());
  for (const BonusLine& line : BonusLines) {
    // The cell size is the image's height. Example: a strip 320 wide and 64 high holds cells 0 to
    // 4, so icon 12 is skipped.
    if (line.Icon < 0 || (static_cast<float>(line.Icon) + 1) * cell > static_cast<float>(icons->GetWidth())) continue;
    // The cell is scaled to IconSize and centred in its line at x = 6.
    float top = line.Top + std::round((line.Height - IconSize) / 2);
    canvas.DrawImage({static_cast<float>(line.Icon) * cell, 0, cell, cell}, {6, top, IconSize, IconSize}, icons,
                     Faded(0xFFFFFF));
  }
}

}  // namespace Corvanta
