#pragma once
// InfoSheet: what a building, or a building kind, tells about itself, ready
// to be shown: texts already looked up and values already formatted. The
// building's cloud, the building's window, the HUD's kind cloud and the
// window of a newly unlocked kind all lay out the same record, so a row
// reads the same wherever it appears.
//
// A building fills it from its info rows (Building::GetInfo): a row without
// a value is a warning (a broken house, a missing road), a job's row shows
// its progress, and every other value is formatted as its key needs (money,
// a count, a percentage).

#include <vector>

#include "tessel/Strings.h"
#include "tessel/WideText.h"

namespace Tessel {
class Bitmap;
}

namespace Corvanta {

class Building;

struct InfoRow {
  Tessel::WideString Label;
  Tessel::WideString Value;
};

class InfoSheet {
public:
  static constexpr int MaxRows = 4;

  // Title stripes of "images/hud/PopupCloudTitles".
  enum { STRIPE_None = 0, STRIPE_Rival = 1, STRIPE_House = 2, STRIPE_Building = 3, STRIPE_Decoration = 4 };

  void Clear();
  // The building's caption, market value, picture, description, rows and
  // warnings.
  void FillFromBuilding(const Building& building);
  // What the construction buttons and the unlock window tell: the kind's
  // level-0 balance record. Only kinds that have one.
  void FillFromKind(int kind);

  // Rows up to the first one without a label (at most MaxRows).
  int GetRowCount() const;
  void AddRow(const Tessel::WideString& label, const Tessel::WideString& value);

  static int GetTitleStripe(int kind, bool isRival);
  // A row's value as its text key needs it: money, "%i%%" or "%i".
  static Tessel::WideString FormatValue(const Tessel::String& textKey, int64_t value);
  // The picture of the kind at an upgrade level: the info window's print
  // ("images/buildings/<Kind>/Info/NN") of that level or the nearest one
  // below, else the town's picture; none when neither is loaded.
  static Tessel::Bitmap* FindPicture(int kind, int level);

  int TitleStripe = STRIPE_None;
  Tessel::WideString Caption;
  int Price = 0;  // a building's market value
  Tessel::Bitmap* Picture = nullptr;
  Tessel::WideString Description;
  InfoRow Rows[MaxRows];
  std::vector<Tessel::WideString> Warnings;

  // A kind's sheet.
  int Kind = -2;
  int ConstructionPrice = 0;
  int VansNeeded = 0;  // 0 for decorations
  int Income = 0;      // houses only
  int Population = 0;
  int AppearanceBonus = 0;
  float IncomeBonus = 0;  // decorations only, a fraction
};

}  // namespace Corvanta
