// The menu screens' layout tables against the shipped art and texts, and the
// pieces of the screens that are worked out without the application: the
// credits' lines, the play time.

#include <set>
#include <string>

#include "game/rules/LevelProgression.h"
#include "game/shell/ResourceCatalogue.h"
#include "game/shell/Resources.h"
#include "tessel/resources/ResourceManager.h"
#include "game/shell/screens/CareerEndScreen.h"
#include "game/shell/screens/ChooseAssistantScreen.h"
#include "game/shell/screens/DlgGoalsCompleted.h"
#include "game/shell/screens/EscapeScreen.h"
#include "game/shell/screens/GlobalMapScreen.h"
#include "game/shell/screens/MainMenuScreen.h"
#include "game/shell/screens/NameDialog.h"
#include "game/shell/screens/OptionsDialog.h"
#include "game/shell/screens/ProfilesDialog.h"
#include "game/shell/screens/SandboxScreen.h"
#include "game/shell/screens/TopScoresScreen.h"
#include "tessel/Format.h"
#include "tessel/graphics/Font.h"
#include "tessel/text/LocalizedText.h"
#include "ui/game/GameUiSupport.h"

using namespace Corvanta;

namespace {

struct ScreenTable {
  const char* Name;
  std::span<const MenuButtonRow> Rows;
};

std::vector<ScreenTable> Tables() {
  return {
      {"MainMenu", MainMenuScreen::GetLayout()},         {"NameDialog", NameDialog::GetLayout()},
      {"Profiles", ProfilesDialog::GetLayout()},         {"Options", OptionsDialog::GetLayout()},
      {"ChooseAssistant", ChooseAssistantScreen::GetLayout()}, {"GlobalMap", GlobalMapScreen::GetLayout()},
      {"Sandbox", SandboxScreen::GetLayout()},           {"TopScores", TopScoresScreen::GetLayout()},
      {"EscapeScreen", EscapeScreen::GetLayout()},       {"GoalsCompleted", DlgGoalsCompleted::GetLayout()},
  };
}

// Every picture name of the catalogue, as the game looks it up (the case
// matters: the loaded record is keyed by the catalogue's spelling).
class PictureNames : public CatalogueVisitor {
public:
  bool Image(const Tessel::String& name, bool) override {
    Names.insert(name.CStr());
    return true;
  }
  void Font(const Tessel::String&) override {}
  void Music(const Tessel::String&) override {}
  void Sound(const Tessel::String&, int, float) override {}
  std::set<std::string> Names;
};

const std::set<std::string>& CataloguePictures() {
  static PictureNames names = [] {
    PictureNames visitor;
    for (const char* group : CatalogueGroups) VisitCatalogueGroup(group, visitor);
    return visitor;
  }();
  return names.Names;
}

class MenuLayout : public ::testing::Test {
protected:
  // The menus' own groups beside the common ones, kept for the whole run.
  static void SetUpTestSuite() {
    Testing::LoadGameUiContent();
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    static Tessel::ResourceManager manager(CORVANTA_DATA_DIR "/");
    for (const char* group : {"MAIN_MENU_SCREEN", "GLOBAL_MAP_SCREEN", "SANDBOX_SCREEN", "CHOOSEASSISTANT_SCREEN",
                              "LEVEL_END", "ESCAPE_SCREEN"})
      LoadResourceGroup(manager, group, Resources);
  }
};

TEST_F(MenuLayout, EveryButtonHasItsOwnIdentifierInItsScreen) {
  for (const ScreenTable& table : Tables()) {
    std::set<int> ids;
    for (const MenuButtonRow& row : table.Rows)
      EXPECT_TRUE(ids.insert(row.Id).second) << table.Name << ": identifier " << row.Id << " twice";
  }
}

TEST_F(MenuLayout, EveryButtonsPicturesAreInTheCatalogueAsSpelled) {
  const std::set<std::string>& pictures = CataloguePictures();
  for (const ScreenTable& table : Tables()) {
    for (const MenuButtonRow& row : table.Rows) {
      if (row.Art == MENUART_Strip) {
        EXPECT_TRUE(pictures.count(row.Picture)) << table.Name << " " << row.Id << ": " << row.Picture;
      } else if (row.Art == MENUART_States) {
        // The other states fall back on the normal look.
        EXPECT_TRUE(pictures.count(std::string(row.Picture) + "_normal"))
            << table.Name << " " << row.Id << ": " << row.Picture << "_normal";
      }
    }
  }
}

TEST_F(MenuLayout, EveryCaptionIsInTheTextTable) {
  Tessel::LocalizedText& texts = Tessel::LocalizedText::Instance();
  for (const ScreenTable& table : Tables())
    for (const MenuButtonRow& row : table.Rows)
      if (row.TextKey) EXPECT_TRUE(texts.HasText(Tessel::String(row.TextKey))) << table.Name << ": " << row.TextKey;
}

// Built from the rows with the loaded art, every button lies on the screen.
TEST_F(MenuLayout, EveryButtonLiesOnTheScreen) {
  for (const ScreenTable& table : Tables()) {
    Tessel::Widget parent;
    for (const MenuButtonRow& row : table.Rows) {
      Button* button = MakeMenuButton(row, nullptr, parent);
      EXPECT_GE(button->X, 0) << table.Name << " " << row.Id;
      EXPECT_GE(button->Y, 0) << table.Name << " " << row.Id;
      EXPECT_LE(button->X + button->Width, 1024) << table.Name << " " << row.Id;
      EXPECT_LE(button->Y + button->Height, 768) << table.Name << " " << row.Id;
      EXPECT_GT(button->Width * button->Height, 0) << table.Name << " " << row.Id;
    }
  }
}

// The screens' identifiers the application and the tests rely on.
TEST_F(MenuLayout, TheButtonsCarryTheirAgreedIdentifiers) {
  struct Case {
    const char* Table;
    int Id;
    const char* TextKey;
  };
  const Case cases[] = {
      {"MainMenu", 1, "MainMenu.PlayCareer"},       {"MainMenu", 2, "MainMenu.PlaySandbox"},
      {"MainMenu", 3, "MainMenu.Options"},          {"MainMenu", 4, "MainMenu.Exit"},
      {"MainMenu", 5, "MainMenu.BestPlayers"},      {"Options", 3, "Dialog.Ok"},
      {"ChooseAssistant", 0, "ChooseAssistant.Back"}, {"ChooseAssistant", 1, "ChooseAssistant.Play"},
      {"ChooseAssistant", 2, "ChooseAssistant.Character02"}, {"ChooseAssistant", 3, "ChooseAssistant.Character12"},
      {"ChooseAssistant", 4, "ChooseAssistant.Character15"}, {"GlobalMap", 0, "GlobalMap.Back"},
      {"GlobalMap", 1, "GlobalMap.Play"},           {"Sandbox", 0, "Sandbox.Back"},
      {"Sandbox", 1, "Sandbox.Play"},               {"TopScores", 0, "ChooseAssistant.Back"},
      {"TopScores", 3, "TopScores.CareerMode"},     {"TopScores", 4, "TopScores.SandboxMode"},
      {"TopScores", 5, "TopScores.PostScores"},     {"TopScores", 6, "TopScores.GlobalScores"},
      {"EscapeScreen", 0, "EscapeScreen.Resume"},   {"EscapeScreen", 1, "EscapeScreen.Restart"},
      {"EscapeScreen", 2, "EscapeScreen.Map"},      {"EscapeScreen", 3, "EscapeScreen.Options"},
      {"EscapeScreen", 4, "EscapeScreen.Quit"},     {"GoalsCompleted", 0, "EndLevel.EndLevel"},
      {"GoalsCompleted", 1, "EndLevel.PlayOvertime"},
  };
  for (const Case& c : cases) {
    const MenuButtonRow* row = nullptr;
    for (const ScreenTable& table : Tables())
      if (std::string(table.Name) == c.Table) row = FindMenuRow(table.Rows, c.Id);
    ASSERT_NE(row, nullptr) << c.Table << " " << c.Id;
    EXPECT_STREQ(row->TextKey, c.TextKey) << c.Table << " " << c.Id;
  }
  EXPECT_EQ(GlobalMapScreen::GetTrophyOfButton(GLOBALMAP_FirstTrophy), 1);
  EXPECT_EQ(GlobalMapScreen::GetTrophyOfButton(GLOBALMAP_FirstTrophy + 9), 10);
  for (int id = SANDBOX_FirstMap; id < SANDBOX_FirstMap + SandboxScreen::NumMaps; ++id)
    EXPECT_NE(FindMenuRow(SandboxScreen::GetLayout(), id), nullptr) << "map button " << id;
}

// ---- the credits

TEST(CreditsLayout, LinesAreSpacedByTheFontAndAGapAddsOneLineToTheLineBeforeIt) {
  struct Case {
    const char16_t* Text;
    std::vector<std::u16string> Lines;
    std::vector<bool> Headings;
    std::vector<float> Tops;  // with a font 10 high, the band's middle at 404.5
  };
  const Case cases[] = {
      // One line: 10 high, centred.
      {u"Only", {u"Only"}, {true}, {400}},
      // A paragraph's first line is its heading; the gap adds 10 to the line before it.
      {u"A\nb\n\nC\nd", {u"A", u"b", u"C", u"d"}, {true, false, true, false}, {380, 390, 410, 420}},
      // Several empty lines make one gap.
      {u"A\n\n\n\nC", {u"A", u"C"}, {true, true}, {390, 410}},
      // Leading empty lines add nothing; the first text after them is a heading.
      {u"\n\nA\nb", {u"A", u"b"}, {true, false}, {395, 405}},
      // A trailing gap still counts for the last line.
      {u"A\n", {u"A"}, {true}, {395}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Tessel::ToUtf8(c.Text));
    std::vector<CreditsLine> lines = LayOutCredits(c.Text, 10);
    ASSERT_EQ(lines.size(), c.Lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].Text, c.Lines[i]) << i;
      EXPECT_EQ(lines[i].IsHeading, c.Headings[i]) << i;
      EXPECT_FLOAT_EQ(lines[i].Y, c.Tops[i]) << i;
    }
  }
}

TEST(CreditsLayout, TheShippedCreditsFitTheirBand) {
  Testing::LoadGameUiContent();
  std::vector<CreditsLine> lines = LayOutCredits(Tessel::GetText(Tessel::String("Credits.Text")), 16);
  ASSERT_GT(lines.size(), 3u);
  EXPECT_TRUE(lines.front().IsHeading);
  EXPECT_GE(lines.front().Y, 183);
  EXPECT_LE(lines.back().Y + 16, 183 + 443);
}

// Every sandbox town's name, in each language, stays on its plate above
// the best players.
TEST(TopScoresLayout, EveryTownsNameFitsItsPlate) {
  Testing::LoadGameUiContent();
  Tessel::LocalizedText german;
  german.Load(CORVANTA_DATA_DIR "/Text.csv", "German");
  const Tessel::LocalizedText* languages[] = {&Tessel::LocalizedText::Instance(), &german};
  for (const Tessel::LocalizedText* texts : languages) {
    for (const LevelProgressionRecord& town : LevelProgression::Current().Sandbox) {
      const Tessel::WideString name = texts->GetText(Tessel::String("LevelName.") + town.Name);
      Tessel::Font* font = FitFont(TopScoresScreen::TownPlateFonts(), name, TopScoresScreen::TownPlateTextWidth);
      ASSERT_NE(font, nullptr);
      EXPECT_LE(font->MeasureText(name), TopScoresScreen::TownPlateTextWidth) << Tessel::ToUtf8(name);
    }
  }
  // The title's own font where the name is short enough.
  EXPECT_EQ(FitFont(TopScoresScreen::TownPlateFonts(), u"Snowfield", TopScoresScreen::TownPlateTextWidth),
            Resources.FontBold22);
}

// ---- the level's end

TEST(GoalsCompletedFigures, PlayTimeIsMinutesAndSecondsAndHoursFromAnHourOn) {
  struct Case {
    int Seconds;
    const char16_t* Text;
  };
  for (Case c : {Case{0, u"0:00"}, Case{59, u"0:59"}, Case{61, u"1:01"}, Case{3599, u"59:59"},
                 Case{3600, u"1:00:00"}, Case{3725, u"1:02:05"}, Case{-5, u"0:00"}})
    EXPECT_EQ(FormatPlayTime(c.Seconds), c.Text) << c.Seconds;
}

}  // namespace
