/*
 * Gathers what an info cloud shows into one InfoSheet: a caption, a stripe, a picture, a
 * description, up to MaxRows label and value rows, and warnings. FillFromBuilding reads a
 * building's own figures and its info rows. FillFromKind reads a kind's first-level balance
 * figures. Both assume a cleared sheet, because rows are added to the first empty slot.
 */
#include "game/ui/clouds/InfoSheet.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/rules/Balance.h"
#include "game/rules/BuildingKind.h"
#include "game/shell/Resources.h"
#include "game/town/Building.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// The rows whose number is an amount of money.
constexpr std::string_view MoneyKeys[] = {
    "Hud.Info.Income",         "Hud.Info.PotentialIncome",  "Hud.Info.UpgradedIncome", "Hud.Info.Value",
    "Hud.Info.CompanyValue",   "Hud.Info.ConstructionCost", "Hud.Info.SaleIncome",     "Hud.Info.FestIncome",
    "Hud.Info.PremiereIncome", "Hud.Info.ExpoIncome",       "Hud.Progress.ForSale"};

// An empty key gives empty text without a lookup.
WideString TextOf(const String& key) { return key.GetLength() > 0 ? GetText(key) : WideString(); }

}  // namespace

void InfoSheet::Clear() { *this = InfoSheet(); }

// Order matters: a rival building gets the rival stripe even if it is a house or in the decoration
// range.
int InfoSheet::GetTitleStripe(int kind, bool isRival) {
  if (isRival) return STRIPE_Rival;
  if (IsHouseKind(kind)) return STRIPE_House;
  if (kind >= 24 && kind <= BDK_ChineseGarden) return STRIPE_Decoration;
  return STRIPE_Building;
}

WideString InfoSheet::FormatValue(const String& textKey, int64_t value) {
  std::string_view key = textKey.View();
  // Only rows whose key is in MoneyKeys are written as money. Every other key gives a plain
  // number.
  if (std::find(std::begin(MoneyKeys), std::end(MoneyKeys), key) != std::end(MoneyKeys)) {
    // A company's value outgrows the bank's 32 bits.
    if (value > INT32_MAX) return FormatMoney64(static_cast<uint64_t>(value));
    return FormatMoney(static_cast<int32_t>(std::max<int64_t>(value, INT32_MIN)));
  }
  // An income bonus of 15 is written as "15%".
  if (key == "Hud.Info.IncomeBonus") return FormatWide(u"%lli%%", value);
  return FormatWide(u"%lli", value);
}

Bitmap* InfoSheet::FindPicture(int kind, int level) {
  // The cheap stadium uses the stadium's picture name. A kind out of range, or one with no name,
  // gives no picture.
  const char* name = GetBuildingKindName(kind == BDK_StadiumCheap ? BDK_Stadium : kind);
  if (!name || kind < 0 || kind >= BDK_NumTableKinds) return nullptr;
  level = std::clamp(level, 0, 3);
  // Tries the level's Info picture, then lower ones: level 2 tries 03, then 02, then 01. Levels
  // outside 0 to 3 are clamped first.
  for (int n = level + 1; n >= 1; --n)
    if (Bitmap* print = Resources.Image(Format("images/buildings/%s/Info/%02i", name, n))) return print;
  // Falls back to the town's picture for the kind itself, at the clamped level.
  return Resources.Town.GetBuildingImage(kind, level);
}

int InfoSheet::GetRowCount() const {
  // The count stops at the first row whose label is empty, so a row added with an empty label
  // takes no slot and the next AddRow writes over it.
  int count = 0;
  while (count < MaxRows && !Rows[count].Label.empty()) ++count;
  return count;
}

void InfoSheet::AddRow(const WideString& label, const WideString& value) {
  int count = GetRowCount();
  // Rows beyond MaxRows are dropped without notice.
  if (count < MaxRows) Rows[count] = InfoRow{label, value};
}

void InfoSheet::FillFromBuilding(const Building& building) {
  Kind = building.Kind;
  TitleStripe = GetTitleStripe(building.Kind, building.IsRival);
  // A custom title takes the place of the kind's title.
  Caption = building.CustomTitle.empty() ? TextOf(GetKindTitleKey(building.Kind)) : building.CustomTitle;
  // A negative market value becomes 0, so no price is shown for it.
  Price = std::max(0, building.GetMarketValue());
  Picture = FindPicture(building.Kind, building.Level);
  Description = TextOf(GetKindDescriptionKey(building.Kind));

  BuildingInfoRows rows;
  building.GetInfo(rows);
  for (int i = 0; i < rows.GetSize(); ++i) {
    const BuildingInfoRow& row = rows[i];
    // A progress of 0.456 shows as "45%", since the cast truncates. The clamp keeps it between 0%
    // and 100%.
    if (row.Progress >= 0) {
      // A running job: how far it has got.
      AddRow(GetText(row.TextKey), FormatWide(u"%i%%", static_cast<int>(std::clamp(row.Progress, 0.0f, 1.0f) * 100)));
    } else if (!row.HasValue) {
      // A row with no value and no progress becomes a warning, not a row.
      Warnings.push_back(GetText(row.TextKey));
    } else {
      AddRow(GetText(row.TextKey), FormatValue(row.TextKey, row.Value));
    }
  }
}

void InfoSheet::FillFromKind(int kind) {
  const BuildingBalance* bs = Balance::Current().FindBuilding(kind);
  TESSEL_ASSERT(bs != NULL);
  // Every figure comes from the first level, with negative values raised to 0.
  const BuildingLevelBalance& first = bs->Levels[0];
  Kind = kind;
  TitleStripe = GetTitleStripe(kind, false);
  Caption = TextOf(GetKindTitleKey(kind));
  Description = TextOf(GetKindDescriptionKey(kind));
  // Its best-looking picture: the top upgrade's where it has one.
  Picture = FindPicture(kind, 3);
  ConstructionPrice = std::max(0, first.Value);
  // Decorations need no vans, only houses show an income, and only decorations carry an income
  // bonus.
  VansNeeded = IsDecorationKind(kind) ? 0 : bs->ConstructionVansCount;
  Income = IsHouseKind(kind) ? std::max(0, first.Income) : 0;
  Population = std::max(0, first.Population);
  AppearanceBonus = std::max(0, first.Happiness);
  IncomeBonus = IsDecorationKind(kind) ? first.SpecialAbilityValue : 0;
}

}  // namespace Corvanta
