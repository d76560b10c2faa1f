/*
 * Draws the local top scores on a career tab and a sandbox tab, one town at a time. SetView
 * chooses the tab, the town and where Back returns to. OnShown shows or hides the online buttons
 * and calls ShowTab, which shows the arrows and clamps Town through ShowTown. GetColumnKeys and
 * GetRows build the shown tab's headers and rows in the same column order as CareerColumns or
 * SandboxColumns. OnDraw lays these out one column at a time.
 */
#include "game/shell/screens/TopScoresScreen.h"

#include <algorithm>
#include <cmath>

#include "game/online/OnlineServices.h"
#include "game/rules/LevelProgression.h"
#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/MoneyFormat.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// Both panel pictures are drawn at this offset.
constexpr float PanelX = 15, PanelY = 8;  // PanelCareer / PanelSandbox, 982 x 672
constexpr RectF TownRect{372, 72, 260, 44};
constexpr RectF SmallFace{4, 2, 228, 49};
// Both arrows use one strip picture: Previous takes the cell at 0 and Next the one at 44. The tabs
// have no art of their own; only captions are drawn over the panel.
constexpr MenuButtonRow Layout[] = {
    {TOPSCORES_Back, 24, 694, "Images/Interface/MainMenu/BtnBrown", MENUART_States, "ChooseAssistant.Back",
     MENUFONT_Bold13, MenuLightCaption, SmallFace},
    // "Arrows": the left and right columns, 44 x 44 cells.
    {TOPSCORES_PreviousTown, 320, 72, "Images/Interface/TopScores/Arrows", MENUART_Strip, nullptr, MENUFONT_Default, 0,
     {}, 0, 44, 44},
    {TOPSCORES_NextTown, 656, 72, "Images/Interface/TopScores/Arrows", MENUART_Strip, nullptr, MENUFONT_Default, 0, {},
     44, 44, 44},
    // The tabs are the panel's own picture: captions over them.
    {TOPSCORES_CareerTab, 51, 14, nullptr, MENUART_None, "TopScores.CareerMode", MENUFONT_Bold13, MenuDarkCaption, {},
     0, 220, 40},
    {TOPSCORES_SandboxTab, 279, 14, nullptr, MENUART_None, "TopScores.SandboxMode", MENUFONT_Bold13, MenuDarkCaption,
     {}, 0, 220, 40},
    {TOPSCORES_PostScores, 528, 694, "Images/Interface/MainMenu/BtnBlue", MENUART_States, "TopScores.PostScores",
     MENUFONT_Bold13, MenuLightCaption, SmallFace},
    {TOPSCORES_GlobalScores, 770, 694, "Images/Interface/MainMenu/BtnBlue", MENUART_States, "TopScores.GlobalScores",
     MENUFONT_Bold13, MenuLightCaption, SmallFace},
};

// The sheet's five columns between its rules (name, company, days, company
// value, cash): a tab fills the ones its list has.
struct Column {
  float X, Width;
  bool RightAligned;
};
// A right-aligned column ends at X + Width: the value column's text ends at x 805.
constexpr Column NameColumn{100, 210, false}, CompanyColumn{320, 215, false}, DaysColumn{545, 80, true},
    ValueColumn{645, 160, true}, CashColumn{820, 120, true};
// These column lists must match GetColumnKeys and the Cells order: three columns for the career
// tab and four for a sandbox town.
constexpr Column CareerColumns[] = {NameColumn, CompanyColumn, ValueColumn};
constexpr Column SandboxColumns[] = {NameColumn, CompanyColumn, DaysColumn, CashColumn};
// Row r is drawn at 172 + 40r, so the fourth row (r = 3) is at 292.
constexpr float HeaderY = 131, HeaderHeight = 30, FirstRowY = 172, RowStep = 40, RowHeight = 35;
// The sheet's own medals mark the first three places.
constexpr int MedalPlaces = 3;
// The centre of the place-number box, which spans x 52 to 92.
constexpr float PlaceX = 72;
// The career sheet's title stands above its rule, a town's name on its plate.
constexpr RectF CareerTitleRect{312, 62, 400, 28};
constexpr uint32_t CurrentPlayerColor = 0xFF1F5E9E;
constexpr uint32_t HeaderColor = MenuTitleColor;

}  // namespace

std::span<const MenuButtonRow> TopScoresScreen::GetLayout() { return Layout; }

// Largest font first; FitFont picks from this list for the town plate.
std::array<Font*, 2> TopScoresScreen::TownPlateFonts() { return {Resources.FontBold22, Resources.Font16}; }

TopScoresScreen::TopScoresScreen(MyGameApp& app) : MenuPanel(0, false), App(app) {
  BuildButtons(Layout);
  // Return and escape both press Back.
  DefaultButton = TOPSCORES_Back;
  CancelButton = TOPSCORES_Back;
}

void TopScoresScreen::SetView(int town, bool fromSandbox) {
  FromSandbox = fromSandbox;
  // A negative town only switches to the career tab and leaves Town as it was. Any other town is
  // clamped: 9 with six towns becomes 5.
  if (town >= 0) Town = std::clamp(town, 0, std::max(0, GetTownCount() - 1));
  CareerTab = town < 0;
}

int TopScoresScreen::GetTownCount() const {
  // Capped at NumTowns even when the progression lists more sandbox maps.
  return std::min(NumTowns, LevelProgression::Current().Sandbox.GetSize());
}

void TopScoresScreen::OnShown() {
  RefreshButtons();
  // Only what the product offers: posting switched on, an address to open.
  OnlineServices* online = App.Online.get();
  Button* post = FindButton(TOPSCORES_PostScores);
  // Posting is shown only when online services exist and have it switched on. Without a profile,
  // the button is shown but disabled.
  post->SetVisible(online && online->GetSettings().PostScoresEnabled);
  post->SetDisabled(!App.GetCurrentProfile());
  FindButton(TOPSCORES_GlobalScores)->SetVisible(online && online->CanOpenGlobalTopScores());
  // Applying the tab again re-clamps Town and sets the arrows for the current state.
  ShowTab(CareerTab);
}

void TopScoresScreen::ShowTab(bool career) {
  CareerTab = career;
  // The town arrows belong to the sandbox tab only.
  for (int id : {TOPSCORES_PreviousTown, TOPSCORES_NextTown}) FindButton(id)->SetVisible(!career);
  ShowTown(Town);
}

void TopScoresScreen::ShowTown(int town) {
  Town = std::clamp(town, 0, std::max(0, GetTownCount() - 1));
  // At either end the matching arrow is disabled. With one town both are, and with none both are
  // too, since 0 ≥ -1.
  FindButton(TOPSCORES_PreviousTown)->SetDisabled(Town <= 0);
  FindButton(TOPSCORES_NextTown)->SetDisabled(Town >= GetTownCount() - 1);
}

Array<const char*> TopScoresScreen::GetColumnKeys() const {
  Array<const char*> keys;
  if (CareerTab) {
    for (const char* key : {"TopScores.Name", "TopScores.Company", "TopScores.CompanyValue"}) keys.Add(key);
  } else {
    for (const char* key : {"TopScores.Name", "TopScores.Company", "TopScores.Days", "TopScores.Cash"}) keys.Add(key);
  }
  return keys;
}

Array<TopScoresScreen::Row> TopScoresScreen::GetRows() const {
  Array<Row> rows;
  const PlayerProfile* profile = App.GetCurrentProfile();
  // An Id of 0 means no profile, and the me != 0 test keeps any result with PlayerId 0 from being
  // marked as the player's.
  uint32_t me = profile ? profile->Id : 0;
  if (CareerTab) {
    // A row's index is its place: the order comes from SortedCareerResults.
    for (const CareerTopResult& result : App.Records.SortedCareerResults()) {
      Row row;
      row.Cells[0] = result.PlayerName;
      row.Cells[1] = result.CompanyName;
      row.Cells[2] = FormatMoney64(result.CompanyValue);
      row.IsCurrentPlayer = me != 0 && result.PlayerId == me;
      rows.Add(row);
    }
  } else if (Town < GetTownCount()) {
    for (const SandboxTopResult& result : App.Records.SortedSandboxResults(Town)) {
      Row row;
      row.Cells[0] = result.PlayerName;
      row.Cells[1] = result.CompanyName;
      row.Cells[2] = FormatWide(u"%i", result.Days);
      row.Cells[3] = FormatMoney(result.Money);
      row.IsCurrentPlayer = me != 0 && result.PlayerId == me;
      rows.Add(row);
    }
  }
  return rows;
}

void TopScoresScreen::OnButtonClick(int identifier) {
  switch (identifier) {
    case TOPSCORES_Back:
      // This screen is hidden before the next screen is shown.
      App.HideTopScoresScreen();
      if (FromSandbox)
        App.ShowSandboxScreen(true);
      else
        App.ShowMainMenu(true);
      break;
    case TOPSCORES_PreviousTown: ShowTown(Town - 1); break;
    case TOPSCORES_NextTown: ShowTown(Town + 1); break;
    case TOPSCORES_CareerTab: ShowTab(true); break;
    case TOPSCORES_SandboxTab: ShowTab(false); break;
    case TOPSCORES_PostScores:
      if (App.Online && App.GetCurrentProfile()) {
        App.Online->PostScores(App.GetCurrentProfile(), App.Records);
        // Stays disabled after one post until the next OnShown enables it again for a profile.
        FindButton(TOPSCORES_PostScores)->SetDisabled(true);
      }
      break;
    case TOPSCORES_GlobalScores:
      // The capability is checked again at click time.
      if (App.Online && App.Online->CanOpenGlobalTopScores()) App.Online->OpenGlobalTopScores();
      break;
    default: break;
  }
}

void TopScoresScreen::OnDraw(Canvas& canvas) {
  // The office is drawn first, and the panel picture over it.
  DrawMenuOffice(canvas, App.GetCurrentProfile());
  const char* panel = CareerTab ? "Images/Interface/TopScores/PanelCareer" : "Images/Interface/TopScores/PanelSandbox";
  if (Bitmap* image = Resources.Image(String(panel))) canvas.DrawImage(image, PanelX, PanelY);
  const LevelProgression& levels = LevelProgression::Current();
  if (CareerTab)
    DrawCentredText(canvas, Resources.FontBold22, CareerTitleRect, MenuText("TopScores.Caption"), MenuTitleColor);
  else {
    // A long name takes the smaller font rather than leave its plate.
    const WideString town =
        Town < levels.Sandbox.GetSize() ? levels.Sandbox[Town].DisplayName : FormatWide(u"%i", Town + 1);
    // FitFont picks the font the name is set in, so a long name uses the smaller one to stay on
    // the plate.
    DrawCentredText(canvas, FitFont(TownPlateFonts(), town, TownPlateTextWidth), TownRect,
                    town, MenuTitleColor);
  }

  // The tab decides which column list is used.
  std::span<const Column> columns = CareerTab ? std::span<const Column>(CareerColumns) : std::span<const Column>(SandboxColumns);
  Array<const char*> keys = GetColumnKeys();
  // Centred on the row's height.
  auto drawCell = [&canvas](Font* font, const Column& column, float y, float height, const WideString& text,
                            uint32_t color) {
    if (!font) return;
    // Right-aligned text is measured and pushed left: text 100 px wide in the value column starts
    // at x 705.
    float x = column.RightAligned ? column.X + column.Width - static_cast<float>(font->MeasureText(text)) : column.X;
    // Centred vertically and truncated to a whole pixel: a 35 px row with a 20 px font gives an
    // offset of 7.
    font->DrawText(canvas, x, y + std::trunc((height - static_cast<float>(font->Height)) / 2), text, color);
  };
  for (size_t c = 0; c < columns.size(); ++c)
    drawCell(Resources.FontBold13, columns[c], HeaderY, HeaderHeight, MenuText(keys[static_cast<int>(c)]), HeaderColor);
  Array<Row> rows = GetRows();
  for (int r = 0; r < rows.GetSize(); ++r) {
    float y = FirstRowY + RowStep * static_cast<float>(r);
    // The current player's rows use the bold font and their own colour.
    Font* font = rows[r].IsCurrentPlayer ? Resources.FontBold13 : Resources.Font16;
    uint32_t color = rows[r].IsCurrentPlayer ? CurrentPlayerColor : MenuTextColor;
    // The panel's medals mark places 1 to 3; from the fourth place on, "4." and so on are written
    // centred at PlaceX.
    if (r >= MedalPlaces)
      DrawCentredText(canvas, Resources.FontBold13, RectF{PlaceX - 20, y, 40, RowHeight}, FormatWide(u"%i.", r + 1),
                      color);
    // Cells has four entries; the career tab reads only the first three.
    for (size_t c = 0; c < columns.size(); ++c) drawCell(font, columns[c], y, RowHeight, rows[r].Cells[c], color);
  }
}

}  // namespace Corvanta
