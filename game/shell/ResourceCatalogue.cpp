/*
 * Names every art, font, music and sound file of each resource group by calling a
 * CatalogueVisitor, so one walk can drive loading, checking or counting. VisitCatalogueGroup
 * dispatches on the group's exact name to one function per group. Each group function builds its
 * paths through small helpers: a folder plus names, a base plus button states, or a numbered
 * pattern over a fixed or open range. Open ranges, decoration variants, info pictures and extra
 * car rows depend on the bool that Image returns, so the visitor's answers decide which later
 * paths are visited.
 */
#include "game/shell/ResourceCatalogue.h"

#include <initializer_list>

#include "game/rules/BuildingKind.h"
#include "game/rules/Character.h"
#include "tessel/Format.h"

namespace Corvanta {

using Tessel::Format;
using Tessel::String;

namespace {

// The folder and name are joined as they are, so each folder ends in "/": "images/interface/" and
// "TextBox" give "images/interface/TextBox". The optional flag applies to the whole list.
void Images(CatalogueVisitor& v, const char* folder, std::initializer_list<const char*> names, bool optional = false) {
  for (const char* name : names) v.Image(String(folder) + name, optional);
}

// Button pictures in their states: "<base>_normal", "_pressed", ...
void States(CatalogueVisitor& v, const String& base, std::initializer_list<const char*> states) {
  // States are joined with an underscore and are always required: base ".../BtnBlue" with "over"
  // gives ".../BtnBlue_over".
  for (const char* state : states) v.Image(base + "_" + state, false);
}

// Frames numbered from first up to the first missing file.
void OpenFrames(CatalogueVisitor& v, const char* pattern, int first, bool firstRequired = false) {
  // A missing optional frame ends the list, while a required first frame is visited and passed
  // even when missing; the walk also stops after frame 1000. With first 0 and files 00 to 05
  // present, seven calls are made, and the seventh, for 06, returns false.
  for (int n = first;; ++n) {
    bool required = firstRequired && n == first;
    if (!v.Image(Format(pattern, n), !required) && !required) break;
    if (n > 999) break;
  }
}

// Every frame is required and the count is exact: count 15 from first 1 with a "%02i" pattern
// gives frames 01 to 15.
void FixedFrames(CatalogueVisitor& v, const char* pattern, int count, int first = 0) {
  for (int n = first; n < first + count; ++n) v.Image(Format(pattern, n), false);
}

// Name is the file under "sounds/" without ".ogg"; Channels and Volume go to Sound unchanged.
struct SoundEntry {
  const char* Name;
  int Channels;
  float Volume;
};

// The sounds are visited in this order within the common group, after the music.
constexpr SoundEntry Sounds[] = {
    {"ambientForest", 1, 1},   {"ambientSnow", 1, 1},      {"ambientTropics", 1, 1},  {"amusement", 2, 1},
    {"apartments", 2, 1},      {"buildingSelect", 2, 1},   {"cottage", 3, 1},         {"buildingPlaced", 2, 1},
    {"chateau", 3, 1},         {"checkAppear", 2, 1},      {"checkCollected", 2, 1},  {"chineseGarden", 2, 1},
    {"cinema", 2, 1},          {"cinemaPremiere", 2, 1},   {"click", 2, 1},           {"clickDisabled", 2, 1},
    {"construction", 10, 1},   {"damage", 3, 1},           {"dealership", 2, 1},      {"demolish", 10, 1},
    {"demolishLaunch", 3, 1},  {"dialogPopup", 1, 1},      {"exhibition", 3, 1},      {"festival", 3, 1},
    {"fireworkLaunch", 3, 0.3f}, {"fireworkExplode", 10, 1}, {"forSale", 3, 1},       {"fountain", 2, 1},
    {"goalChecked", 2, 1},     {"goalUnchecked", 2, 1},    {"haste", 2, 1},           {"houseBought", 2, 1},
    {"invalidAction", 3, 1},   {"jobCanceled", 2, 0.5f},   {"jobStart", 2, 1},        {"levelComplete", 1, 1},
    {"levelCompleteExpert", 1, 1}, {"wooooow", 1, 1},      {"mouseEnter", 1, 0.5f},   {"office", 2, 1},
    {"park", 2, 1},            {"rent", 1, 1},             {"repairCompleted", 3, 1}, {"roadPlaced", 3, 1},
    {"roadDemolished", 3, 1},  {"shop", 2, 1},             {"shopSale", 2, 1},        {"speechAppear", 2, 1},
    {"star", 3, 1},            {"stadium", 1, 1},          {"vanAdded", 3, 1},        {"vanArrive", 5, 1},
    {"vanMovesOut", 5, 1},     {"workshop", 2, 1},         {"workshopFrenzy", 2, 1},
};

// The common group holds the cursors, fonts, dialog controls, six music tracks and every sound.
// Music and sound paths carry ".ogg", unlike image names.
void Common(CatalogueVisitor& v) {
  v.Image("images/Interface/Cursors", false);
  v.Image("images/White", false);
  for (const char* font : CatalogueFonts) v.Font(font);
  Images(v, "images/interface/",
         {"DialogSmall", "DialogButtonSmall_normal", "DialogButtonSmall_pressed", "DialogButtonSmall_grey",
          "DialogButtonSmall_over", "SliderBar", "SliderPin_active", "SliderPin_inactive", "TextBox",
          "TextBoxCursor", "CheckBox_normal", "CheckBox_checked"});
  for (const char* track : {"MainMenu", "Track0", "Track1", "Track2", "Track3", "Track4"})
    v.Music(String("Music/") + track + ".ogg");
  for (const SoundEntry& sound : Sounds) v.Sound(String("sounds/") + sound.Name + ".ogg", sound.Channels, sound.Volume);
}

void CompanyScreen(CatalogueVisitor& v) {
  Images(v, "images/interface/company/",
         {"Title", "Top", "Bottom1", "Bottom2", "RankProgress", "UpgradeButton_base", "UpgradeButton_bought",
          "UpgradeButton_cover", "Arrows", "ButtonPlay", "ButtonMap", "Misc", "TooltipIcons"});
  // The loading bar pictures from the main menu folder are visited here, in the group that loads
  // before MAIN_MENU_SCREEN.
  Images(v, "images/interface/mainmenu/", {"LoadingBar_full", "LoadingBar_empty", "LoadingTitle"});
  Images(v, "images/interface/company/background/",
         {"Layer0", "Layer1", "Layer2", "Fountain", "Square", "Square_base", "House1", "House2", "House3",
          "RoadPart1", "RoadPart2", "Development", "Office0", "Office1", "Office2", "Office3", "Office4",
          "Office0_base", "Office1_base", "Office2_base", "Office3_base", "Bank", "ClockTower", "Management1",
          "Management1_base", "AutoService0", "AutoService1", "AutoService2", "Social0", "Social1", "Recycle",
          "Recycle_base"});
}

void MainMenuScreen(CatalogueVisitor& v) {
  v.Image("Images/Interface/MainMenu/Panel", false);
  States(v, "Images/Interface/MainMenu/BtnBigBlue", {"normal", "pressed", "over"});
  // The big yellow button also has a "grey" state, so it has four pictures where the other buttons
  // have three.
  States(v, "Images/Interface/MainMenu/BtnBigYellow", {"normal", "pressed", "grey", "over"});
  States(v, "Images/Interface/MainMenu/BtnBlue", {"normal", "pressed", "over"});
  States(v, "Images/Interface/MainMenu/BtnBrown", {"normal", "pressed", "over"});
  States(v, "Images/Interface/MainMenu/BtnSmall", {"normal", "pressed", "over"});
  Images(v, "Images/Interface/TopScores/", {"PanelCareer", "PanelSandbox", "Arrows"});
  Images(v, "Images/Interface/Profiles/", {"Back", "List", "Profile_selected", "Profile_over"});
  v.Image("Images/Interface/Options/Back", false);
}

void GlobalMapScreen(CatalogueVisitor& v) {
  Images(v, "Images/Interface/Map/", {"Background", "Background2", "Borders", "Flags"});
  // Each of the ten trophies gets a normal, a disabled and an over picture, thirty in all.
  for (const char* trophy : {"Rank1", "Rank2", "Rank3", "Rank4", "BestHouse", "OneMillion", "BigPopulation",
                             "Appearance", "BestAppearance", "CareerFinished"})
    States(v, String("images/Interface/Map/") + trophy, {"normal", "disabled", "over"});
}

void SandboxScreen(CatalogueVisitor& v) {
  Images(v, "Images/Interface/Sandbox/", {"Background", "Panel"});
  States(v, "images/Interface/Sandbox/LevelButton", {"normal", "pressed", "disabled", "over"});
  Images(v, "images/Interface/Sandbox/", {"LevelButtonGlow", "Lock"});
  // Each sandbox map's own picture in its button's window.
  Images(v, "images/Interface/Sandbox/", {"MapIcon1", "MapIcon2", "MapIcon3", "MapIcon4", "MapIcon5", "MapIcon6"});
}

void ChooseAssistantScreen(CatalogueVisitor& v) {
  Images(v, "Images/Interface/ChooseAssistant/", {"Background", "Buttons"});
  States(v, "images/Interface/ChooseAssistant/PortraitButton", {"normal", "pressed", "over"});
}

void Characters(CatalogueVisitor& v) {
  v.Image("images/portraits/NoPhoto", false);
  // Character 0 is skipped. Each character from 1 up to but not including CHARACTER_NumCharacters
  // gets four portraits: plain and with the "_happy", "_sad" and "_eyes" endings.
  for (int character = 1; character < CHARACTER_NumCharacters; ++character) {
    String name = String("images/portraits/") + GetCharacterName(character);
    for (const char* ending : {"", "_happy", "_sad", "_eyes"}) v.Image(name + ending, false);
  }
  // Big portraits are visited only for characters 1 to 3, with the same four endings.
  for (int character = 1; character <= 3; ++character) {
    String name = String("images/portraits/Big/") + GetCharacterName(character);
    for (const char* ending : {"", "_happy", "_sad", "_eyes"}) v.Image(name + ending, false);
  }
  Images(v, "images/portraits/", {"Dialog", "DialogBig", "DialogSmall"});
}

void Hud(CatalogueVisitor& v) {
  Images(v, "images/hud/",
         {"speechNext", "DialogSellBackground", "DialogSellButtonMax_normal", "DialogSellButtonMax_pressed",
          "DialogSellButtonMax_over", "DialogSellButtonMin_normal", "DialogSellButtonMin_pressed",
          "DialogSellButtonMin_over", "GoalPin_checked", "GoalPin_unchecked", "GoalsPanel", "InfoIconWarning",
          "InfoPrice", "Lock", "ServiceRadius"});
  // Each tab page has its picture, a label in three states and a button strip in four, eight
  // images per page.
  for (const char* page : {"PageBuildings", "PageHouses", "PageScenery"}) {
    String base = String("images/hud/") + page;
    v.Image(base, false);
    States(v, base + "Label", {"inactive", "active", "over"});
    States(v, base + "Buttons", {"normal", "pressed", "disabled", "over"});
  }
  Images(v, "images/hud/",
         {"PopupCloudAnchor", "PopupCloudTitles", "PopupCloudDark", "ToolButtons_normal", "ToolButtons_pressed",
          "ToolButtons_over", "ToolPanel", "ToolTipBorder", "Top", "TopIncomeArrows", "TopIncomeEmpty",
          "TopIncomeFull", "TopPopulation", "TopAppearance", "TopTime", "TopTimeExpert", "TopMenuButton"});
}

void LevelEnd(CatalogueVisitor& v) {
  Images(v, "Images/Interface/LevelEnd/",
         {"ButtonKeepPlaying", "ButtonCompleteLevel", "LevelComplete", "Note", "SpeechBubble", "Expert",
          "AwardPoint", "Wallet"});
}

void TrophyDialog(CatalogueVisitor& v) {
  Images(v, "images/interface/trophydialog/",
         {"TrophyTutorialFinished", "TrophyNewRank1", "TrophyNewRank2", "TrophyNewRank3", "TrophyNewRank4",
          "TrophyBestHouse", "TrophyOneMillion", "TrophyPopulation", "TrophyAppearance", "TrophyBestAppearance",
          "TrophyCareerFinished"});
  v.Image("Images/Interface/TrophyDialog/background", false);
}

void EscapeScreen(CatalogueVisitor& v) {
  Images(v, "Images/Interface/EscapeScreen/", {"Back", "Button_normal", "Button_pressed", "Button_over"});
}

void InfoWindow(CatalogueVisitor& v) {
  Images(v, "images/interface/infowindow/", {"Back", "Arrows", "NoteShort", "NoteTall", "Star"});
}

void BuildingPictures(CatalogueVisitor& v) {
  // For each kind the walk visits each numbered main picture with its landscape variants and info
  // picture, then the construction and demolition frames. StadiumCheap is passed over because
  // GetBuildingFolder gives it the Stadium's folder.
  for (BuildingKind kind : GetBalanceKinds()) {
    if (kind == BDK_StadiumCheap) continue;  // the Stadium's pictures
    String folder = GetBuildingFolder(kind);
    // Main pictures of decoration kinds may be absent; those of every other kind are required.
    bool optional = IsDecorationKind(kind);
    for (int n = 1; n <= GetBuildingPictureCount(kind); ++n) {
      // When Image reports the main picture absent, its variants and info picture are skipped and
      // the next number is tried. For a house kind n runs 1 to 4, giving ".../01" to ".../04".
      if (!v.Image(Format("%s%02i", folder.CStr(), n), optional)) continue;
      for (const char* landscape : {"Forest", "Fall", "Snow"}) {
        // With folder "images/buildings/Bungalow/" and n 2 this is
        // "images/buildings/Bungalow/Decor/Forest02"; its "_gr" picture is asked for only when
        // that one exists.
        String variant = Format("%sDecor/%s%02i", folder.CStr(), landscape, n);
        if (v.Image(variant, true)) v.Image(variant + "_gr", true);
      }
      v.Image(Format("%sInfo/%02i", folder.CStr(), n), true);
    }
    // Construction frames are numbered from 00 and demolition frames from 01, and each list ends
    // at its first missing file.
    OpenFrames(v, (folder + "Construction/%02i").CStr(), 0);
    OpenFrames(v, (folder + "Demolish/%02i").CStr(), 1);
  }
}

void InGame(CatalogueVisitor& v) {
  BuildingPictures(v);
  Images(v, "images/buildings/",
         {"ProgressBar_empty", "ProgressBar_full", "IconStar_own", "IconStar_rival", "IconConstructionVan",
          "IconBroken", "IconNoConnection", "IconJob", "IconIncomePlus", "IconEvent", "IconSpeed",
          "IconForSale_rival", "IconForSale_own", "MenuButtons_normal", "MenuButtons_pressed",
          "MenuButtons_disabled", "MenuButtons_over", "MenuButtonCooldown", "BankCheck", "Pit2x2", "Pit2x3",
          "Pit3x2", "Pit3x3", "Pit4x2", "Pit4x3", "Pit5x4", "PitBridge"});
  v.Image("images/hud/InfoVan", false);
  Images(v, "images/", {"Dollar", "BuildingBase", "ConstructAreaBorders", "Grass", "Water", "IconAcceleration",
                        "Premium"});
  v.Image("images/effects/BrockenHouses", false);
  Images(v, "images/Roads/", {"Forest", "Fall", "Snow", "Tropic"});
  v.Image("images/buildings/Bridge/Front", false);

  // Both flags run 01 to 15; where no first is given, as in the lists below, FixedFrames starts at
  // 00.
  FixedFrames(v, "images/buildings/Office/Animation/FlagBig/%02i", 15, 1);
  FixedFrames(v, "images/buildings/Office/Animation/FlagSmall/%02i", 15, 1);
  for (const char* colour : {"Purple", "Red", "Yellow"})
    FixedFrames(v, (String("images/Effects/Fireworks/") + colour + "/%02i").CStr(), 30);
  FixedFrames(v, "images/Effects/SpecialAction/Confetti/%02i", 57);
  FixedFrames(v, "images/effects/LevelComplete/100bills_01/%02i", 60);
  FixedFrames(v, "images/effects/LevelComplete/100bills_02/%02i", 20);
  for (const char* colour : {"Green", "Red", "Yellow"})
    FixedFrames(v, (String("images/effects/LevelComplete/Confetti/") + colour + "/%02i").CStr(), 20);
  FixedFrames(v, "images/effects/Explosion/%02i", 18);
  FixedFrames(v, "images/buildings/Shop/Animation/Clock/%02i", 12);
  FixedFrames(v, "images/buildings/Dealership/Animation/Car/%02i", 40);
  FixedFrames(v, "images/buildings/Dealership/Animation/Flags/%02i", 10);
  FixedFrames(v, "images/buildings/AmusementPark/Animation/%02i", 15);
  // The cinema's frames have four digits, "0000" to "0039".
  FixedFrames(v, "images/buildings/Cinema/Animation/%04i", 40);
  FixedFrames(v, "images/buildings/Fountain/Animation/%02i", 14);
  FixedFrames(v, "images/buildings/Park/Animation/%02i", 5);
  FixedFrames(v, "images/buildings/ChineseGarden/Animation/%02i", 8);
  FixedFrames(v, "images/buildings/WindPowerPlant/Animation/%02i", 20);
  FixedFrames(v, "images/buildings/Cinema/Animation/SpecialAction/%02i", 3);
  FixedFrames(v, "images/cars/ConstructionVan/%02i", 8);
  FixedFrames(v, "images/cars/WorkshopVan/%02i", 8);

  Images(v, "images/Effects/SpecialAction/", {"Balloon_Red", "Balloon_Blue"});
  // These names are plain numbers joined to the folder: ".../SpecialAction/01" and
  // ".../SpecialAction/02".
  Images(v, "images/buildings/Stadium/Animation/SpecialAction/", {"01", "02"});
  Images(v, "images/buildings/Shop/Animation/SpecialAction/", {"50", "LettersGlow"});
  Images(v, "images/Pedestrians/", {"Smile", "ThumbUp"});

  // Cars: row 0 of each model required; a later row only when its first
  // frame exists.
  for (int model = 0; model < 5; ++model) {
    // Models 0 to 3 are "images/cars/Civilian/00" to "images/cars/Civilian/03"; model 4 is the
    // taxi.
    String base = model < 4 ? Format("images/cars/Civilian/%02i", model) : String("images/cars/Taxi");
    for (int row = 0; row < 8; ++row) {
      bool required = row == 0;
      // Frame 00 of a row decides that row. For row 0 it is required and the row is always walked;
      // for a later row, its absence ends the model. Once frame 00 is visited, frames 01 to 07 are
      // required. A model with rows 00 to 02 makes three rows of 8 calls plus one failed call for
      // row 03, 25 in all.
      if (!v.Image(Format("%s/%02i/%02i", base.CStr(), row, 0), !required) && !required) break;
      for (int frame = 1; frame < 8; ++frame) v.Image(Format("%s/%02i/%02i", base.CStr(), row, frame), false);
    }
  }
  // Both pedestrian lists start at 01 with that frame required; the second adds an "s" after the
  // number, as in "images/Pedestrians/01s".
  OpenFrames(v, "images/Pedestrians/%02i", 1, true);
  OpenFrames(v, "images/Pedestrians/%02is", 1, true);
}

}  // namespace

// Houses have four numbered pictures, the office has three and every other kind has one.
int GetBuildingPictureCount(int kind) {
  if (IsHouseKind(kind)) return 4;
  return kind == BDK_Office ? 3 : 1;
}

// StadiumCheap shares the Stadium's folder; the kind's name is placed between "images/buildings/"
// and a closing "/".
String GetBuildingFolder(int kind) {
  return String("images/buildings/") + GetBuildingKindName(kind == BDK_StadiumCheap ? BDK_Stadium : kind) + "/";
}

void VisitCatalogueGroup(std::string_view group, CatalogueVisitor& v) {
  // Names are matched exactly and with case; an empty name walks the common group and an unknown
  // one visits nothing.
  if (group.empty()) Common(v);
  else if (group == "COMPANY_SCREEN") CompanyScreen(v);
  else if (group == "MAIN_MENU_SCREEN") MainMenuScreen(v);
  else if (group == "GLOBAL_MAP_SCREEN") GlobalMapScreen(v);
  else if (group == "SANDBOX_SCREEN") SandboxScreen(v);
  else if (group == "CHOOSEASSISTANT_SCREEN") ChooseAssistantScreen(v);
  else if (group == "CHARACTERS") Characters(v);
  else if (group == "HUD") Hud(v);
  else if (group == "LEVEL_END") LevelEnd(v);
  else if (group == "TROPHY_DIALOG") TrophyDialog(v);
  else if (group == "ESCAPE_SCREEN") EscapeScreen(v);
  else if (group == "INFO_WINDOW") InfoWindow(v);
  else if (group == "INGAME") InGame(v);
  else if (group == "TUTORIAL") v.Image("images/hud/TutorialArrow", false);
}

}  // namespace Corvanta
