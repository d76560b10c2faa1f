/*
 * Shows the level-complete dialog: the character's speech and portrait, and a note listing the
 * level results. Open copies the LevelEndResults, re-enables both buttons, places the portrait and
 * starts the fade-in. GetRows turns the results into labelled values, with extra rows for career
 * levels. Every colour is faded by the panel's Alpha. End Level asks the app to complete the
 * level. Play Overtime disables both buttons, closes the dialog and lets the map go on.
 */
#include "game/shell/screens/DlgGoalsCompleted.h"

#include <algorithm>
#include <cmath>

#include "game/rules/Character.h"
#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "game/town/Map.h"
#include "game/ui/characters/CharacterPortrait.h"
#include "game/ui/characters/CharacterTable.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/MoneyFormat.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr RectF CaptionRect{337, 88, 350, 40};
constexpr RectF SpeechRect{182, 178, 256, 110};
constexpr RectF PortraitRect{206, 372, 150, 180};
constexpr RectF NameRect{166, 554, 240, 24};
// Rows start at y 186 and are 36 pixels apart; values are right-aligned to x 840.
constexpr float LabelX = 556, ValueRight = 840, FirstRowY = 186, RowStep = 36, RowHeight = 28;
constexpr float IconX = 520;
constexpr RectF ButtonFace{4, 2, 240, 49};
// Return ends the level and escape plays overtime, as set in the constructor.
constexpr MenuButtonRow Layout[] = {
    {GOALSCOMPLETED_PlayOvertime, 186, 588, "Images/Interface/LevelEnd/ButtonKeepPlaying", MENUART_Strip,
     "EndLevel.PlayOvertime", MENUFONT_Bold13, MenuLightCaption, ButtonFace},
    {GOALSCOMPLETED_EndLevel, 590, 588, "Images/Interface/LevelEnd/ButtonCompleteLevel", MENUART_Strip,
     "EndLevel.EndLevel", MENUFONT_Bold13, MenuLightCaption, ButtonFace},
};
constexpr MenuPictureRow Pictures[] = {
    {"Images/Interface/LevelEnd/LevelComplete", 126, 74},
    {"Images/Interface/LevelEnd/SpeechBubble", 160, 160},
    {"Images/Interface/LevelEnd/Note", 494, 152},
};

// The note's icons by row key: money beside values, coins beside points.
const char* IconOf(const char* key) {
  // The key is compared as text, not by pointer, so any copy of the same key matches.
  String k(key);
  if (k == "EndLevel.CompanyValue" || k == "EndLevel.TotalCompanyValue") return "Images/Interface/LevelEnd/Wallet";
  if (k == "EndLevel.RewardPoints" || k == "EndLevel.BonusRewardPoints") return "Images/Interface/LevelEnd/AwardPoint";
  return nullptr;
}

// Scales the colour's own alpha rather than replacing it: 0xFF at 0.5 gives 127, since the product
// is truncated.
uint32_t Faded(uint32_t color, float alpha) {
  return static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(color >> 24)) << 24 |
         (color & 0xFFFFFF);
}

}  // namespace

// Negative input shows "0:00"; 125 gives "2:05", and 3725 gives "1:02:05".
WideString FormatPlayTime(int seconds) {
  seconds = std::max(0, seconds);
  if (seconds >= 3600) return FormatWide(u"%i:%02i:%02i", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return FormatWide(u"%i:%02i", seconds / 60, seconds % 60);
}

std::span<const MenuButtonRow> DlgGoalsCompleted::GetLayout() { return Layout; }

DlgGoalsCompleted::DlgGoalsCompleted(MyGameApp& app) : MenuPanel(FadeSpeed, true), App(app) {
  Portrait = new CharacterPortrait();
  AddChild(Portrait);
  BuildButtons(Layout);
  DefaultButton = GOALSCOMPLETED_EndLevel;
  CancelButton = GOALSCOMPLETED_PlayOvertime;
}

void DlgGoalsCompleted::Open(WidgetContainer& parent, const LevelEndResults& results) {
  // Character 0 and numbers at or past CHARACTER_NumCharacters are rejected.
  TESSEL_ASSERT(results.Character > 0 && results.Character < CHARACTER_NumCharacters);
  Results = results;
  RefreshButtons();
  // Undoes the disabling done by a previous Play Overtime click.
  for (const MenuButtonRow& row : Layout) FindButton(row.Id)->SetDisabled(false);
  Portrait->SetCharacter(results.Character, CharacterTable::HasBigPortrait(results.Character));
  Portrait->SetMood(1);
  // Centred across PortraitRect, with the portrait's bottom on the rect's bottom.
  Portrait->SetPosition(std::round(PortraitRect.X + (PortraitRect.Width - Portrait->Width) / 2),
                        PortraitRect.Y + PortraitRect.Height - Portrait->Height);
  MenuPanel::Open(parent);
}

// Four rows for any level; a career level adds four more, for eight.
Array<DlgGoalsCompleted::ResultRow> DlgGoalsCompleted::GetRows() const {
  Array<ResultRow> rows;
  rows.Add({"EndLevel.Days", FormatWide(u"%i", Results.Days)});
  rows.Add({"EndLevel.LevelTime", FormatPlayTime(Results.LevelSeconds)});
  rows.Add({"EndLevel.BestLevelTime", Results.BestDays > 0 ? FormatWide(u"%i", Results.BestDays) : WideString(u"-")});
  if (Results.IsCareer) rows.Add({"EndLevel.CompanyValue", FormatMoney64(Results.CompanyValue)});
  rows.Add({"EndLevel.PropertyValue", FormatMoney64(Results.PropertyValue)});
  if (Results.IsCareer) {
    rows.Add({"EndLevel.TotalCompanyValue", FormatMoney64(Results.TotalCompanyValue)});
    rows.Add({"EndLevel.RewardPoints", FormatWide(u"%i", Results.RewardPoints)});
    rows.Add({"EndLevel.BonusRewardPoints", FormatWide(u"%i", Results.BonusRewardPoints)});
  }
  return rows;
}

void DlgGoalsCompleted::OnButtonClick(int identifier) {
  // Clicks during the fade-out are ignored.
  if (IsClosing()) return;
  if (identifier == GOALSCOMPLETED_EndLevel) {
    // The level closes, and this dialog with it.
    if (App.TheMap) App.CompleteLevel();
  } else if (identifier == GOALSCOMPLETED_PlayOvertime) {
    // Both buttons go dead at once, so a second click in the same frame cannot end the level too.
    for (const MenuButtonRow& row : Layout) FindButton(row.Id)->SetDisabled(true);
    Close();
    if (App.TheMap) App.TheMap->PlayOvertime();
  }
}

void DlgGoalsCompleted::OnDraw(Canvas& canvas) {
  DrawMenuPictures(canvas, Pictures, Alpha);
  uint32_t white = Faded(0xFFFFFFFF, Alpha);
  DrawCentredText(canvas, Resources.FontBold22, CaptionRect, MenuText("EndLevel.Caption"), Faded(MenuTitleColor, Alpha));
  if (Resources.FontSpeech)
    Resources.FontSpeech->DrawTextInRect(canvas, SpeechRect, Results.Speech, Faded(0xFF1F1F1F, Alpha),
                                         ALIGN_Left | ALIGN_VerticalCentre);
  DrawCentredText(canvas, Resources.FontBold13, NameRect, CharacterTable::GetDisplayName(Results.Character),
                  Faded(MenuTitleColor, Alpha));
  // The expert's stamp lies under the figures it sits beside.
  if (Results.IsExpert)
    if (Bitmap* stamp = Resources.Image("Images/Interface/LevelEnd/Expert")) canvas.DrawImage(stamp, white, 744, 392);
  Array<ResultRow> rows = GetRows();
  Font* font = Resources.Font16;
  // Draws no rows while Font16 is missing.
  for (int i = 0; i < rows.GetSize() && font; ++i) {
    // Row 3, for example, sits at 186 + 3 * 36 = 294.
    float y = FirstRowY + RowStep * static_cast<float>(i);
    if (const char* icon = IconOf(rows[i].TextKey))
      if (Bitmap* image = Resources.Image(String(icon))) canvas.DrawImage(image, white, IconX, y - 2);
    // Centres the text in the 28-pixel row: a font 18 pixels high starts 5 pixels down.
    float textY = y + std::trunc((RowHeight - static_cast<float>(font->Height)) / 2);
    font->DrawText(canvas, LabelX, textY, MenuText(rows[i].TextKey), Faded(MenuTextColor, Alpha));
    // FontBold13 is preferred for values, with Font16 used when it is missing.
    Font* valueFont = Resources.FontBold13 ? Resources.FontBold13 : font;
    valueFont->DrawText(canvas, ValueRight - static_cast<float>(valueFont->MeasureText(rows[i].Value)), textY,
                        rows[i].Value, Faded(MenuTextColor, Alpha));
  }
}

}  // namespace Corvanta
