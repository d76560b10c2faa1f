/*
 * Plays the interface's part for level scripts without drawing. Speeches, arrows, highlights and
 * tool choices go into lists a caller can inspect, while the game's pauses and the script
 * notifications run as a screen would drive them. A speech moves from showing to text fading to
 * portrait fading on the clock that Update advances. While one is active, Speak refuses and must
 * be asked again. The caller sets Map::TheScriptHost; the destructor clears it only if it still
 * points at this host.
 */
#include "game/script/HeadlessScriptHost.h"

#include "game/town/Building.h"
#include "game/town/Map.h"

namespace Corvanta {

HeadlessScriptHost::HeadlessScriptHost(Map& map) : TheMap(map) {}

// Clears the pointer only if it is still this host, so a host installed later stays hooked up.
HeadlessScriptHost::~HeadlessScriptHost() {
  if (TheMap.TheScriptHost == this) TheMap.TheScriptHost = nullptr;
}

bool HeadlessScriptHost::Speak(const SpeechOptions& options, int character) {
  character = ResolveCharacter(character);
  // One speech at a time: a speech still on screen is hidden first, and the
  // caller asks again.
  if (Current.Active) {
    // Returns false even after starting to hide; a speech already fading is left to finish.
    if (Current.State == PHASE_Showing) BeginHiding();
    return false;
  }
  // Starts from a fresh Speech so nothing of the last one carries over.
  Current = Speech();
  Current.Active = true;
  Current.Character = character;
  Current.Options = options;
  // The tool is cancelled and the building unselected before the game pauses.
  if (options.PauseGame) {
    CancelTool(TheMap);
    TheMap.UnselectBuilding();
    TheMap.PauseGame();
    Current.PausedGame = true;
  }
  // A game pause also pauses the scripts; the flags record what ReleasePauses must undo.
  if (options.PauseScript || options.PauseGame) {
    TheMap.PauseScripts();
    Current.PausedScripts = true;
  }
  Speeches.push_back(ShownSpeech{character, Tessel::ToUtf8(options.Text), options});
  NoteSpeechShown(character);
  return true;
}

void HeadlessScriptHost::Update(float dt) {
  if (!Current.Active) return;
  Current.Time += dt;
  const SpeechOptions& options = Current.Options;
  switch (Current.State) {
    case PHASE_Showing: {
      // A switch holds the speech until it is on; then the time limit, or
      // the player's click.
      if (options.UntilSwitch && !options.UntilSwitch->Value) break;
      // A positive Duration wins. Otherwise, without HideOnClick the speech ends at once; with it,
      // ClickAfter stands for the click. With Duration 0 and HideOnClick set, it ends once Time
      // reaches ClickAfter.
      bool ends = options.Duration > 0 ? Current.Time >= options.Duration
                  : !options.HideOnClick ? true
                                         : Current.Time >= ClickAfter;
      if (ends) BeginHiding();
      break;
    }
    case PHASE_TextFading:
      if (Current.Time < FadeTime) break;
      // The pauses are released when the text is gone, one FadeTime before the host becomes free
      // for the next speech.
      ReleasePauses();
      Current.State = PHASE_PortraitFading;
      Current.Time = 0;
      Events.push_back("text hidden " + std::to_string(Current.Character));
      TellSpeechTextHidden(Current.Character);
      break;
    case PHASE_PortraitFading:
      if (Current.Time < FadeTime) break;
      Current.Active = false;
      Events.push_back("portrait hidden " + std::to_string(Current.Character));
      TellSpeechPortraitHidden(Current.Character);
      break;
  }
}

void HeadlessScriptHost::BeginHiding() {
  Current.State = PHASE_TextFading;
  Current.Time = 0;
}

void HeadlessScriptHost::ReleasePauses() {
  if (Current.PausedGame) TheMap.ResumeGame();
  if (Current.PausedScripts) TheMap.ResumeScripts();
  Current.PausedGame = Current.PausedScripts = false;
}

void HeadlessScriptHost::AddTutorialArrow(Tessel::Vector2 point, float rotation, float duration,
                                          MapSwitch* untilSwitch) {
  Arrows.push_back(Arrow{point, rotation, duration, untilSwitch});
}

void HeadlessScriptHost::HighlightHudButton(const Tessel::String& item, float duration, MapSwitch* untilSwitch) {
  Highlights.push_back(Highlight{std::string(item.View()), duration, untilSwitch});
}

void HeadlessScriptHost::SetInputFilter(bool active, bool left, bool right, bool middle, uint32_t mask) {
  FilterActive = active;
  FilterButtons[0] = left;
  FilterButtons[1] = right;
  FilterButtons[2] = middle;
  FilterMask = mask;
}

bool HeadlessScriptHost::Allows(uint32_t widgetMask, int button) const {
  if (!FilterActive) return true;
  // Buttons 1..3 map to left, right and middle; button 2 passes only if right was allowed and the
  // widget mask shares a bit with the filter's.
  return button >= 1 && button <= 3 && FilterButtons[button - 1] && (widgetMask & FilterMask) != 0;
}

bool HeadlessScriptHost::GetMenuButtonPoint(const Building* building, int buttonId, Tessel::Vector2& point) {
  // The building is dereferenced here, so it must not be null.
  if (!building->MenuShown) return false;
  // The menu's buttons in a row under the building, 48 pixels apart.
  for (int i = 0; i < building->MenuButtons.GetSize(); ++i) {
    if (building->MenuButtons[i].Id != buttonId) continue;
    const Tessel::RectF& rect = building->InterfaceRect;
    point = TheMap.LocalToScreen(rect.X + static_cast<float>(i) * 48, rect.Y + rect.Height);
    return true;
  }
  return false;
}

void HeadlessScriptHost::ChooseTool(MapTool tool) {
  MapTool before = TheMap.GetTool();
  TheMap.SetTool(tool);
  // Only road and demolish are announced: leaving the old tool first, then entering the new one.
  // Choosing road while road is active sends both.
  if (before == MAPTOOL_Road || before == MAPTOOL_Demolish) TellToolChanged(before, false);
  if (tool == MAPTOOL_Road || tool == MAPTOOL_Demolish) TellToolChanged(tool, true);
}

}  // namespace Corvanta
