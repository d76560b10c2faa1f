#pragma once
// Where the menu pictures go on the 1024 x 768 screen: one table per screen,
// a row per picture (its position, and for a strip the cell it shows) and a
// row per thing the game draws itself over them (captions, portraits, the
// sandbox maps' own pictures), with the rectangle the art leaves for it.
// The pictures are sized for these places; the screens lay themselves out
// from the same numbers, and the mock-ups (menuart --mockups) are composed
// from this table alone, so one look at them checks both.

#include <vector>

namespace MenuArt::Layout {

// A picture, or a cell of a strip (source rectangle; 0 width = whole).
struct Placed {
  const char* Picture;
  int X, Y;
  int SourceX = 0, SourceY = 0, SourceW = 0, SourceH = 0;
};

enum SlotKind {
  SLOT_Caption,  // a title, centred, dark brown on paper
  SLOT_Button,   // a button's caption, centred
  SLOT_Text,     // body text, left-aligned, wrapped
  SLOT_Portrait, // a character's portrait (CHARACTERS group)
  SLOT_Icon,     // a picture of another group (the sandbox maps, the office)
};

// Something the game draws: its rectangle and, for the mock-ups, a sample.
struct Slot {
  SlotKind Kind;
  int X, Y, W, H;
  const char* Sample;
  bool Light = false;  // light text on a dark button
};

struct Screen {
  const char* Name;  // the mock-up's file name
  const char* Scene; // what lies under the screen when it is not its own picture
  std::vector<Placed> Pictures;
  std::vector<Slot> Slots;
};

// Picture sizes the rows above rely on (width x height):
//   Main menu: Panel 352 x 512, the board 340 x 500 at (6, 6) of it.
//     BtnBigBlue, BtnBigYellow 284 x 76 (face 276 x 67 at (4, 2));
//     BtnBlue, BtnBrown 236 x 58 (face 228 x 49 at (4, 2));
//     BtnSmall 161 x 30 (face 159 x 24 at (1, 1): the caption rectangle
//     (0, 1, 161, 24) of the assistant's "change player" button).
//   Top scores: PanelCareer, PanelSandbox 982 x 672 (the sheet 960 x 648 at
//     (6, 6), its tabs (36, 6, 220, 46) and (264, 6, 220, 46)); Arrows 88 x 176,
//     left and right columns of 44 x 44, rows normal, pressed, disabled, over.
//   Profiles: Back 522 x 444 (dialog 500 x 420 at (6, 6)), List 420 x 252,
//     Profile_selected and Profile_over 408 x 60 (rows at (6, 6 + 60 i) of
//     the list, their text from x 26). Options: Back 488 x 364 (dialog
//     466 x 340 at (6, 6), labels from x 72 after the rows' symbols).
//   Global map: Background, Background2, Borders 1024 x 768 (Background2, the
//     clouds, repeats every 1024 px across: drift it); Flags 192 x 128, four
//     kinds of 48 x 64 across (locked, open, completed, expert), rows normal
//     and highlighted, the pole's foot at (13, 60) of a cell: a flag cell is
//     drawn at (mp x - 13, mp y - 60). Trophy buttons 64 x 64.
//   Sandbox: Background 1024 x 768, Panel 884 x 584 (the board 862 x 560 at
//     (6, 6)); LevelButton 224 x 180, the frame 216 x 168 at (4, 2) with its
//     window 192 x 144 at (16, 14): the map's icon goes there, under the
//     button's picture; LevelButtonGlow 256 x 208, drawn 16 px left of and
//     14 px above the button; Lock 56 x 64, centred on the window.
//   Choose assistant: Background 1024 x 768 (the scene and its panel);
//     Buttons 448 x 232: back and play across, rows normal, pressed,
//     disabled, over, cells 224 x 58; PortraitButton 214 x 276, the frame
//     206 x 266 at (4, 2), the portrait's window (16, 14, 182, 200), the
//     name plate (16, 222, 182, 36).
//   Escape screen: Back 352 x 452 (the board 330 x 428 at (6, 6)); Button
//     264 x 56 (face 256 x 47 at (4, 2)).
//   Level end: LevelComplete 782 x 608 (the dialog 760 x 560 at (6, 30), its
//     ribbon above it); Note 372 x 372; SpeechBubble 300 x 172 (the tail at
//     its bottom left); Expert 140 x 140; AwardPoint, Wallet 32 x 32;
//     ButtonKeepPlaying, ButtonCompleteLevel 248 x 232: rows normal,
//     pressed, disabled, over of 248 x 58.

inline const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"MainMenu",
       "office",
       {
           {"Images/Interface/MainMenu/Panel", 648, 128},
           {"Images/Interface/MainMenu/BtnBigBlue_normal", 682, 226},
           {"Images/Interface/MainMenu/BtnBigYellow_over", 682, 312},
           {"Images/Interface/MainMenu/BtnBlue_normal", 706, 408},
           {"Images/Interface/MainMenu/BtnBlue_normal", 706, 472},
           {"Images/Interface/MainMenu/BtnBrown_normal", 706, 552},
           {"Images/Interface/MainMenu/BtnSmall_normal", 44, 712},
       },
       {
           {SLOT_Portrait, 24, 420, 150, 180, "assistant"},
           {SLOT_Text, 170, 300, 330, 100, "Hello! Shall we build a town today?"},
           {SLOT_Button, 686, 228, 276, 67, "Career", true},
           {SLOT_Button, 686, 314, 276, 67, "Freies Spiel"},
           {SLOT_Button, 710, 410, 228, 49, "Options", true},
           {SLOT_Button, 710, 474, 228, 49, "Bestenliste", true},
           {SLOT_Button, 710, 554, 228, 49, "Exit", true},
           {SLOT_Button, 45, 713, 159, 24, "Spieler wechseln"},
       }},
      {"TopScores",
       "office",
       {
           {"Images/Interface/TopScores/PanelSandbox", 15, 8},
           {"Images/Interface/TopScores/Arrows", 305 + 15, 64 + 8, 0, 0, 44, 44},
           {"Images/Interface/TopScores/Arrows", 641 + 15, 64 + 8, 44, 132, 44, 44},
           {"Images/Interface/MainMenu/BtnBrown_normal", 24, 694},
           {"Images/Interface/MainMenu/BtnBlue_normal", 528, 694},
           {"Images/Interface/MainMenu/BtnBlue_normal", 770, 694},
       },
       {
           {SLOT_Button, 51, 14, 220, 40, "Career"},
           {SLOT_Button, 279, 14, 220, 40, "Sandbox"},
           {SLOT_Caption, 372, 72, 260, 44, "Harbourside"},
           {SLOT_Text, 100, 130, 200, 28, "Name"},
           {SLOT_Text, 320, 130, 200, 28, "Company"},
           {SLOT_Text, 545, 130, 80, 28, "Days"},
           {SLOT_Text, 645, 130, 150, 28, "Company Value"},
           {SLOT_Text, 815, 130, 120, 28, "Cash"},
           {SLOT_Text, 100, 170, 200, 28, "Anna Weber"},
           {SLOT_Text, 320, 170, 200, 28, "Weber Homes"},
           {SLOT_Text, 545, 170, 80, 28, "31"},
           {SLOT_Text, 645, 170, 150, 28, "$1,250,000"},
           {SLOT_Text, 815, 170, 120, 28, "$84,200"},
           {SLOT_Button, 28, 696, 228, 49, "Back", true},
           {SLOT_Button, 532, 696, 228, 49, "Ergebnisse senden", true},
           {SLOT_Button, 774, 696, 228, 49, "World Scores", true},
       }},
      {"Profiles",
       "office",
       {
           {"Images/Interface/Profiles/Back", 251, 162},
           {"Images/Interface/Profiles/List", 297, 230},
           {"Images/Interface/Profiles/Profile_selected", 303, 236},
           {"Images/Interface/Profiles/Profile_over", 303, 296},
           {"images/interface/DialogButtonSmall_normal", 297, 500},
           {"images/interface/DialogButtonSmall_normal", 449, 500},
           {"images/interface/DialogButtonSmall_over", 601, 500},
       },
       {
           {SLOT_Caption, 257, 178, 500, 36, "Players"},
           {SLOT_Text, 330, 242, 370, 48, "Anna Weber\nCompany: Weber Homes"},
           {SLOT_Text, 330, 302, 370, 48, "Tom\nCompany value: $12,000"},
           {SLOT_Button, 300, 502, 120, 40, "New"},
           {SLOT_Button, 452, 502, 120, 40, "Löschen"},
           {SLOT_Button, 604, 502, 120, 40, "OK"},
       }},
      {"Options",
       "office",
       {
           {"Images/Interface/Options/Back", 268, 196},
           {"images/interface/CheckBox_checked", 588, 270},
           {"images/interface/SliderBar", 520, 357},
           {"images/interface/SliderPin_inactive", 520 + 120, 340},
           {"images/interface/SliderBar", 520, 421},
           {"images/interface/SliderPin_active", 520 + 80, 404},
           {"images/interface/DialogButtonSmall_normal", 448, 474},
       },
       {
           {SLOT_Caption, 274, 212, 466, 36, "Options"},
           {SLOT_Text, 346, 280, 230, 28, "Vollbild"},
           {SLOT_Text, 346, 350, 170, 28, "Sound effects"},
           {SLOT_Text, 346, 414, 170, 28, "Music"},
           {SLOT_Button, 451, 476, 120, 40, "OK"},
       }},
      {"GlobalMap",
       nullptr,
       {
           {"Images/Interface/Map/Background", 0, 0},
           {"Images/Interface/Map/Background2", -300, 0},
           {"Images/Interface/Map/Background2", 724, 0},
           {"Images/Interface/Map/Flags", 236 - 13, 412 - 60, 96, 0, 48, 64},
           {"Images/Interface/Map/Flags", 418 - 13, 530 - 60, 48, 64, 48, 64},
           {"Images/Interface/Map/Borders", 0, 0},
           {"Images/Interface/MainMenu/BtnBrown_normal", 14, 698},
           {"Images/Interface/MainMenu/BtnBlue_over", 774, 698},
           {"images/Interface/Map/Rank1_normal", 512 - 52 * 5 + 26 - 32, 690},
           {"images/Interface/Map/Rank2_normal", 512 - 52 * 4 + 26 - 32, 690},
           {"images/Interface/Map/Rank3_disabled", 512 - 52 * 3 + 26 - 32, 690},
           {"images/Interface/Map/Rank4_disabled", 512 - 52 * 2 + 26 - 32, 690},
           {"images/Interface/Map/BestHouse_over", 512 - 52 * 1 + 26 - 32, 690},
           {"images/Interface/Map/BestHouse_normal", 512 - 52 * 1 + 26 - 32, 690},
           {"images/Interface/Map/OneMillion_normal", 512 + 26 - 32, 690},
           {"images/Interface/Map/BigPopulation_disabled", 512 + 52 + 26 - 32, 690},
           {"images/Interface/Map/Appearance_normal", 512 + 52 * 2 + 26 - 32, 690},
           {"images/Interface/Map/BestAppearance_disabled", 512 + 52 * 3 + 26 - 32, 690},
           {"images/Interface/Map/CareerFinished_disabled", 512 + 52 * 4 + 26 - 32, 690},
       },
       {
           {SLOT_Caption, 312, 8, 400, 30, "Career Map"},
           {SLOT_Caption, 332, 40, 360, 24, "2. Harbourside"},
           {SLOT_Button, 18, 700, 228, 49, "Back", true},
           {SLOT_Button, 778, 700, 228, 49, "Play", true},
       }},
      {"Sandbox",
       nullptr,
       {
           {"Images/Interface/Sandbox/Background", 0, 0},
           {"Images/Interface/Sandbox/Panel", 75, 32},
           {"images/Interface/Sandbox/LevelButtonGlow", 140 - 16, 112 - 14},
           {"images/Interface/Sandbox/LevelButton_pressed", 140, 112},
           {"images/Interface/Sandbox/LevelButton_over", 400, 112},
           {"images/Interface/Sandbox/LevelButton_disabled", 660, 112},
           {"images/Interface/Sandbox/Lock", 660 + 16 + 96 - 28, 112 + 14 + 72 - 32},
           {"images/Interface/Sandbox/LevelButton_disabled", 140, 338},
           {"images/Interface/Sandbox/Lock", 140 + 16 + 96 - 28, 338 + 14 + 72 - 32},
           {"images/Interface/Sandbox/LevelButton_disabled", 400, 338},
           {"images/Interface/Sandbox/Lock", 400 + 16 + 96 - 28, 338 + 14 + 72 - 32},
           {"images/Interface/Sandbox/LevelButton_normal", 660, 338},
           {"Images/Interface/MainMenu/BtnBrown_normal", 92, 662},
           {"Images/Interface/MainMenu/BtnBigBlue_normal", 650, 652},
       },
       {
           {SLOT_Caption, 81, 52, 862, 36, "Sandbox"},
           {SLOT_Icon, 156, 126, 192, 144, "map 1", false},
           {SLOT_Icon, 416, 126, 192, 144, "map 2", false},
           {SLOT_Icon, 676, 126, 192, 144, "map 3", false},
           {SLOT_Icon, 156, 352, 192, 144, "map 4", false},
           {SLOT_Icon, 416, 352, 192, 144, "map 5", false},
           {SLOT_Icon, 676, 352, 192, 144, "map 6", false},
           {SLOT_Caption, 144, 292, 216, 26, "Harbourside"},
           {SLOT_Caption, 404, 292, 216, 26, "Meadowbrook"},
           {SLOT_Caption, 664, 518, 216, 26, "Pinecrest"},
           {SLOT_Button, 96, 664, 228, 49, "Back", true},
           {SLOT_Button, 654, 654, 276, 67, "Spielen", true},
       }},
      {"ChooseAssistant",
       nullptr,
       {
           {"Images/Interface/ChooseAssistant/Background", 0, 0},
           {"images/Interface/ChooseAssistant/PortraitButton_normal", 155, 108},
           {"images/Interface/ChooseAssistant/PortraitButton_pressed", 405, 108},
           {"images/Interface/ChooseAssistant/PortraitButton_over", 655, 108},
           {"Images/Interface/ChooseAssistant/Buttons", 84, 648, 0, 0, 224, 58},
           {"Images/Interface/ChooseAssistant/Buttons", 716, 648, 224, 174, 224, 58},
       },
       {
           {SLOT_Caption, 62, 52, 900, 40, "Choose Your Assistant"},
           {SLOT_Portrait, 171 + 16, 122 + 8, 150, 180, "Mia"},
           {SLOT_Portrait, 421 + 16, 122 + 9, 150, 180, "Leo"},
           {SLOT_Portrait, 671 + 16, 122 + 8, 150, 180, "Sunny"},
           {SLOT_Button, 171, 330, 182, 36, "Mia Sommer"},
           {SLOT_Button, 421, 331, 182, 36, "Leo Brandt"},
           {SLOT_Button, 671, 330, 182, 36, "Sunny Okafor"},
           {SLOT_Text, 140, 430, 744, 120,
            "Leo is a calm engineer who double-checks every number. He keeps the vans running and the budget in "
            "the black."},
           {SLOT_Button, 88, 650, 216, 49, "Zurück", true},
           {SLOT_Button, 720, 650, 216, 49, "Spielen", true},
       }},
      {"EscapeScreen",
       "level",
       {
           {"Images/Interface/EscapeScreen/Back", 336, 152},
           {"Images/Interface/EscapeScreen/Button_normal", 380, 240},
           {"Images/Interface/EscapeScreen/Button_over", 380, 302},
           {"Images/Interface/EscapeScreen/Button_normal", 380, 364},
           {"Images/Interface/EscapeScreen/Button_pressed", 380, 426},
           {"Images/Interface/EscapeScreen/Button_normal", 380, 504},
       },
       {
           {SLOT_Caption, 342, 170, 330, 36, "Paused"},
           {SLOT_Button, 384, 242, 256, 47, "Weiterspielen"},
           {SLOT_Button, 384, 304, 256, 47, "Restart"},
           {SLOT_Button, 384, 366, 256, 47, "Karrierekarte"},
           {SLOT_Button, 384, 429, 256, 47, "Options"},
           {SLOT_Button, 384, 506, 256, 47, "Main Menu"},
       }},
      {"LevelEnd",
       "level",
       {
           {"Images/Interface/LevelEnd/LevelComplete", 126, 74},
           {"Images/Interface/LevelEnd/SpeechBubble", 160, 160},
           {"Images/Interface/LevelEnd/Note", 494, 152},
           {"Images/Interface/LevelEnd/Wallet", 520, 292},
           {"Images/Interface/LevelEnd/Wallet", 520, 364},
           {"Images/Interface/LevelEnd/AwardPoint", 520, 398},
           {"Images/Interface/LevelEnd/AwardPoint", 520, 434},
           {"Images/Interface/LevelEnd/Expert", 744, 392},
           {"Images/Interface/LevelEnd/ButtonKeepPlaying", 186, 588, 0, 174, 248, 58},
           {"Images/Interface/LevelEnd/ButtonCompleteLevel", 590, 588, 0, 0, 248, 58},
       },
       {
           {SLOT_Caption, 337, 88, 350, 40, "Goals Reached!"},
           {SLOT_Text, 182, 178, 256, 110, "Excellent work, boss. The residents love their new homes."},
           {SLOT_Portrait, 206, 372, 150, 180, "assistant"},
           {SLOT_Caption, 166, 554, 240, 24, "Leo Brandt"},
           {SLOT_Text, 556, 186, 170, 28, "Days played:"},
           {SLOT_Text, 556, 222, 170, 28, "Time:"},
           {SLOT_Text, 556, 258, 170, 28, "Best time:"},
           {SLOT_Text, 556, 294, 170, 28, "Firmenwert:"},
           {SLOT_Text, 556, 330, 170, 28, "Property value:"},
           {SLOT_Text, 556, 366, 190, 28, "Gesamter Firmenwert:"},
           {SLOT_Text, 556, 402, 170, 28, "Reward points:"},
           {SLOT_Text, 556, 438, 170, 28, "Expert bonus:"},
           {SLOT_Text, 760, 186, 80, 28, "14"},
           {SLOT_Text, 760, 294, 80, 28, "$412,000"},
           {SLOT_Button, 190, 590, 240, 49, "Weiterspielen", true},
           {SLOT_Button, 594, 590, 240, 49, "Level beenden", true},
       }},
  };
  return screens;
}

}  // namespace MenuArt::Layout
