/*
 * Runs the career map. A flag is drawn for every level in the current progression list, and its
 * state comes from the profile's completed count and stored results. Hover and selection both feed
 * the title and the level cloud through ShowCloud, with hover taking precedence. The cloud and
 * assistant are made on the first OnShown. Each showing resets the hover, reselects the profile's
 * current level, refreshes the trophy shelf and may start a tutorial. Play hands Selected to the
 * application unless the map was opened from a running level, and OnUpdate drives the drifting
 * clouds and the assistant's timeout.
 */
#include "game/shell/screens/GlobalMapScreen.h"

#include <algorithm>
#include <cmath>

#include "game/rules/LevelProgression.h"
#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "game/shell/Trophies.h"
#include "game/shell/screens/company/TrophyButton.h"
#include "game/ui/characters/AssistantHint.h"
#include "game/ui/clouds/LevelInfoCloud.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr RectF CaptionRect{312, 8, 400, 30};
constexpr RectF TitleRect{332, 40, 360, 24};
constexpr RectF BrownFace{4, 2, 228, 49};
constexpr MenuButtonRow Layout[] = {
    {GLOBALMAP_Back, 14, 698, "Images/Interface/MainMenu/BtnBrown", MENUART_States, "GlobalMap.Back", MENUFONT_Bold13,
     MenuLightCaption, BrownFace},
    {GLOBALMAP_Play, 774, 698, "Images/Interface/MainMenu/BtnBlue", MENUART_States, "GlobalMap.Play", MENUFONT_Bold13,
     MenuLightCaption, BrownFace},
};

// The trophies' text keys, by trophy.
constexpr const char* TrophyKeys[TROPHY_NumTrophies] = {
    "Trophy.TutorialFinished", "Trophy.NewRank1", "Trophy.NewRank2",   "Trophy.NewRank3",
    "Trophy.NewRank4",         "Trophy.BestHouse", "Trophy.OneMillion", "Trophy.Population",
    "Trophy.Appearance",       "Trophy.BestAppearance", "Trophy.CareerFinished",
};

// The assistant stands above Back, its bubble over the map's lower edge.
constexpr int AssistantX = 24, AssistantY = 684;

// Read afresh on each call, so every method sees the progression that is current at that moment.
const Array<LevelProgressionRecord>& CareerLevels() { return LevelProgression::Current().Career; }

}  // namespace

std::span<const MenuButtonRow> GlobalMapScreen::GetLayout() { return Layout; }

GlobalMapScreen::GlobalMapScreen(MyGameApp& app) : MenuPanel(0, false), App(app) {
  BuildButtons(Layout);
  // The shelf along the bottom edge, trophies 1..10.
  for (int kind = 1; kind <= NumTrophyButtons; ++kind) {
    auto* button = new TrophyButton(kind, this);
    Vector2 at = TrophyButton::GetShelfPosition(kind);
    button->SetPosition(at.X, at.Y);
    AddChild(button);
    // Stored at kind - 1, which is the index GetTrophyButton reads.
    TrophyButtons[kind - 1] = button;
  }
  DefaultButton = GLOBALMAP_Play;
  CancelButton = GLOBALMAP_Back;
}

void GlobalMapScreen::SetMode(int mode) {
  // OnShown calls this again with the stored mode after RefreshButtons, so Play's visibility
  // always follows the mode.
  Mode = mode;
  // A level runs beneath: no other level may start from here.
  FindButton(GLOBALMAP_Play)->SetVisible(mode != GLOBALMAP_FromLevel);
}

void GlobalMapScreen::OnShown() {
  RefreshButtons();
  SetMode(Mode);
  if (!Cloud) {
    Cloud = new LevelInfoCloud(App.TheResourceManager);
    // The flags beneath keep the mouse.
    Cloud->IsHitTestable = false;
    Cloud->SetVisible(false);
    AddChild(Cloud);
  }
  if (!Assistant) {
    Assistant = new AssistantHint(this, -1);
    Assistant->GetChangeProfileButton()->SetVisible(false);
    Assistant->SetAnchor(AssistantX, AssistantY);
    AddChild(Assistant);
  }
  Cloud->Hide();
  Assistant->Hide();
  // A stale hover from an earlier showing would otherwise override the selection in the title and
  // the cloud.
  Hovered = -1;
  const PlayerProfile* profile = App.GetCurrentProfile();
  int current = profile ? profile->Career.CurrentLevel : 0;
  Selected = -1;
  // The current level is clamped into the list. For example, CurrentLevel 12 with 10 levels
  // selects 9. Level 0 is never locked, so the fallback succeeds whenever the list holds at least
  // one level, which the assert in SelectLevel requires.
  if (!SelectLevel(std::clamp(current, 0, std::max(0, CareerLevels().GetSize() - 1)))) SelectLevel(0);
  UpdateTrophyButtons();
  StartTutorial();
}

// Held trophies in colour; the others grey but still clickable, to read
// what they ask for.
void GlobalMapScreen::UpdateTrophyButtons() {
  const PlayerProfile* profile = App.GetCurrentProfile();
  for (TrophyButton* button : TrophyButtons) {
    const int trophy = button->GetTrophy();
    button->SetHeld(profile && profile->HasTrophy(trophy));
    // The tooltip is set only once, and only after the default font exists, so a button skipped on
    // one showing gets its tooltip on a later one.
    if (!button->GetToolTip() && Resources.FontDefault) button->SetToolTipText(MenuText(TrophyKeys[trophy]));
  }
}

void GlobalMapScreen::StartTutorial() {
  PlayerProfile* profile = App.GetCurrentProfile();
  if (!profile) return;
  // Falls back to character 1 when the profile has none. SetCharacter runs only on a change.
  int assistant = profile->Assistant > 0 ? profile->Assistant : 1;
  if (Assistant->GetCharacter() != assistant) Assistant->SetCharacter(assistant, true);
  AssistantTime = 0;
  // The map's introduction asks for Play: it waits for a map that shows it,
  // and the trophies' introduction waits for it.
  if (!(profile->Flags & PROFILEFLAG_MapTutorialSeen)) {
    // From a running level the flag stays unset and the else-branch is skipped, so both tutorials
    // wait for a later showing from the menus.
    if (Mode == GLOBALMAP_FromLevel) return;
    profile->Flags |= PROFILEFLAG_MapTutorialSeen;
    Assistant->Say(MenuText("GlobalMap.Assistant.MapTutorial"));
  } else if (!(profile->Flags & PROFILEFLAG_TrophyTutorialSeen) && profile->TrophiesAcquired != 0) {
    profile->Flags |= PROFILEFLAG_TrophyTutorialSeen;
    Assistant->Say(MenuText("GlobalMap.Assistant.TrophyTutorial"));
  }
}

int GlobalMapScreen::GetFlagType(int level) const {
  TESSEL_ASSERT(level >= 0 && level < CareerLevels().GetSize());
  const PlayerProfile* profile = App.GetCurrentProfile();
  // Levels up to and including the completed count are reachable. For example, with 3 completed,
  // levels 0 to 3 are not locked and level 4 is. Without a profile only level 0 is open, and a
  // reachable level with no stored result is open.
  if (!profile || level > profile->Career.NumLevelsCompleted) return level == 0 ? FLAG_Open : FLAG_Locked;
  const LevelResult* result = profile->GetCareerResult(level);
  if (!result) return FLAG_Open;
  return result->IsExpertResult ? FLAG_Expert : FLAG_Completed;
}

RectF GlobalMapScreen::GetFlagRect(int level) const {
  const Point& point = CareerLevels()[level].MapPosition;
  // The cell is placed so its pole foot stands on the level's point. For example, point (500, 300)
  // gives a rect at (487, 240) sized 48 by 64.
  return RectF{static_cast<float>(point.X) - FlagFootX, static_cast<float>(point.Y) - FlagFootY, FlagWidth, FlagHeight};
}

int GlobalMapScreen::LevelAt(float x, float y) const {
  // The last drawn is on top.
  for (int level = CareerLevels().GetSize() - 1; level >= 0; --level) {
    RectF r = GetFlagRect(level);
    // Half-open test: a point on the right or bottom edge belongs to the neighbouring cell.
    if (x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height) return level;
  }
  return -1;
}

bool GlobalMapScreen::SelectLevel(int level) {
  TESSEL_ASSERT(level >= 0 && level < CareerLevels().GetSize());
  if (GetFlagType(level) == FLAG_Locked) return false;
  Selected = level;
  // Only enables Play. In the mode opened from a level, Play stays hidden.
  FindButton(GLOBALMAP_Play)->SetDisabled(false);
  ShowCloud();
  return true;
}

WideString GlobalMapScreen::GetTitle() const {
  int level = Hovered >= 0 ? Hovered : Selected;
  if (level < 0 || level >= CareerLevels().GetSize()) return WideString();
  // Numbers are shown one-based, so level 0 appears as "1. " followed by its name.
  return FormatWide(u"%i. %ls", level + 1, CareerLevels()[level].DisplayName);
}

// The cloud tells of the level under the mouse, else of the selected one;
// a locked level has nothing to tell.
void GlobalMapScreen::ShowCloud() {
  if (!Cloud) return;
  int level = Hovered >= 0 ? Hovered : Selected;
  const PlayerProfile* profile = App.GetCurrentProfile();
  // No cloud is shown for a locked level, without a profile, or until both fonts the cloud's text
  // needs are loaded.
  if (level < 0 || !profile || GetFlagType(level) == FLAG_Locked || !Resources.Font16 || !Resources.FontDefault) {
    Cloud->Hide();
    return;
  }
  const LevelProgressionRecord& record = CareerLevels()[level];
  LevelInfoValues values;
  values.Profile = profile->GetFolderName();
  values.Level = level;
  // Keeps the count at least at the level shown.
  values.NumLevelsCompleted = std::max(level, profile->Career.NumLevelsCompleted);
  values.NumCareerLevels = CareerLevels().GetSize();
  values.Title = record.DisplayName;
  if (const LevelResult* result = profile->GetCareerResult(level)) {
    values.Population = result->Population;
    // Narrowed for the cloud's int field. A worth above 2147483647 is shown as 2147483647.
    values.PropertyValue = static_cast<int>(std::min<uint64_t>(result->PropertyValue, INT32_MAX));
  }
  values.ThumbnailPath = App.GetProfileFolder() + "/" + record.Name;
  // The anchor is the pole's x and the top edge of the flag's cell, since the cell's top lies
  // FlagFootY above the point.
  values.Point = Vector2{static_cast<float>(record.MapPosition.X), static_cast<float>(record.MapPosition.Y) - FlagFootY};
  Cloud->SetVisible(true);
  Cloud->ShowLevel(values);
}

void GlobalMapScreen::OnMouseMove(float x, float y) {
  int level = LevelAt(x, y);
  // The cloud is rebuilt only when the flag under the mouse changes, not on every move.
  if (level == Hovered) return;
  Hovered = level;
  ShowCloud();
}

void GlobalMapScreen::OnMouseLeave() {
  if (Hovered < 0) return;
  Hovered = -1;
  ShowCloud();
}

void GlobalMapScreen::OnMouseDown(float x, float y, int button) {
  if (button != 1) return;
  int level = LevelAt(x, y);
  // The assistant is dismissed only by a click that actually selects a flag. Clicks on locked
  // flags or empty map leave it speaking.
  if (level >= 0 && SelectLevel(level) && Assistant) Assistant->Hide();
}

void GlobalMapScreen::OnButtonClick(int identifier) {
  if (identifier == GLOBALMAP_Back) {
    App.LeaveGlobalMap();
  } else if (identifier == GLOBALMAP_Play) {
    // Re-checks the mode and lock state here, so this path never starts a level over a running one
    // or from a locked flag.
    if (Mode == GLOBALMAP_FromLevel || Selected < 0 || GetFlagType(Selected) == FLAG_Locked) return;
    App.PlayCareerLevelFromMap(Selected);
  } else if (identifier >= GLOBALMAP_FirstTrophy && identifier < GLOBALMAP_FirstTrophy + NumTrophyButtons) {
    // Identifiers 2 to 11 map to trophies 1 to 10. Nothing happens unless the application has set
    // the callback.
    if (ShowTrophyDialog) ShowTrophyDialog(GetTrophyOfButton(identifier));
  } else if (identifier == GLOBALMAP_TrophyClosed) {
    App.CloseTrophyAward();
  }
}

void GlobalMapScreen::OnUpdate(float dt) {
  MenuPanel::OnUpdate(dt);
  Time += dt;
  // AssistantTime grows only while the assistant speaks and is reset in StartTutorial, so a
  // tutorial line stays 15 seconds.
  if (Assistant && Assistant->IsSpeaking() && (AssistantTime += dt) > AssistantSeconds) Assistant->Hide();
}

void GlobalMapScreen::OnDraw(Canvas& canvas) {
  if (Bitmap* land = Resources.Image("Images/Interface/Map/Background")) canvas.DrawImage(land, 0, 0);
  // The clouds drift east and come round again.
  if (Bitmap* clouds = Resources.Image("Images/Interface/Map/Background2")) {
    // The offset stays within one screen width and two copies cover the screen. For example, after
    // 10 s x is -60, so the copies span -60 to W-60 and W-60 to 2W-60.
    float x = -std::fmod(Time * CloudDrift, ScreenWidth);
    canvas.DrawImage(clouds, x, 0);
    canvas.DrawImage(clouds, x + ScreenWidth, 0);
  }
  Bitmap* flags = Resources.Image("Images/Interface/Map/Flags");
  for (int level = 0; level < CareerLevels().GetSize(); ++level) {
    RectF r = GetFlagRect(level);
    // The sheet's column is the flag type and its row is the highlight. For example, a selected
    // completed flag reads source (96, 64, 48, 64).
    float row = level == Hovered || level == Selected ? 1 : 0;
    if (flags)
      canvas.DrawImage(RectF{static_cast<float>(GetFlagType(level)) * FlagWidth, row * FlagHeight, FlagWidth, FlagHeight},
                       r, flags, 0xFFFFFFFF);
  }
  // The frame is drawn after the flags so it covers them, and the two texts go on top of the
  // frame.
  if (Bitmap* frame = Resources.Image("Images/Interface/Map/Borders")) canvas.DrawImage(frame, 0, 0);
  DrawCentredText(canvas, Resources.FontBold13, CaptionRect, MenuText("GlobalMap.Caption"), MenuTitleColor);
  DrawCentredText(canvas, Resources.FontBold13, TitleRect, GetTitle(), MenuTextColor);
}

}  // namespace Corvanta
