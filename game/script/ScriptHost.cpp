/*
 * Keeps the script host's listener list and, per character, the serials of speeches shown and
 * hidden. Implementations call NoteSpeechShown when a portrait takes a speech, and the Tell*
 * methods when text, portrait, page or tool change. Each speech Tell* stamps the serials first and
 * then notifies the listeners through Tell. A waiting action can therefore compare a serial it
 * saved against the hidden marks. A listener removed during a notification only has its slot
 * nulled, and the outermost Tell closes up the list.
 */
#include "game/script/ScriptHost.h"

#include <algorithm>

#include "game/rules/Character.h"
#include "game/town/Map.h"

namespace Corvanta {

ScriptHost::~ScriptHost() {
  // The list is copied and cleared first, so a listener that calls RemoveListener from
  // OnScriptHostGone finds an empty list and the loop is not disturbed.
  std::vector<HudListener*> listeners = Listeners;
  Listeners.clear();
  for (HudListener* listener : listeners)
    if (listener) listener->OnScriptHostGone();
}

void ScriptHost::CancelTool(Map& map) { map.SetTool(MAPTOOL_None); }

bool ScriptHost::IsPlacing(const Map& map) const {
  return map.GetTool() == MAPTOOL_Construct || !map.GetRoadDrag().IsEmpty();
}

int ScriptHost::ResolveCharacter(int character) const {
  return character == CHARACTER_Assistant ? Assistant : character;
}

void ScriptHost::AddListener(HudListener* listener) {
  if (!listener || HasListener(listener)) return;
  Listeners.push_back(listener);
}

void ScriptHost::RemoveListener(HudListener* listener) {
  auto found = std::find(Listeners.begin(), Listeners.end(), listener);
  if (found == Listeners.end()) return;
  // A listener may leave while the others are told: its slot is emptied
  // and the list closed up afterwards.
  if (TellDepth > 0)
    *found = nullptr;
  else
    Listeners.erase(found);
}

bool ScriptHost::HasListener(const HudListener* listener) const {
  return listener && std::find(Listeners.begin(), Listeners.end(), listener) != Listeners.end();
}

template <typename Event>
void ScriptHost::Tell(Event&& event) {
  // The depth counts nested Tell calls. The count is fixed here, so listeners added during the
  // notification are not told this event.
  ++TellDepth;
  size_t count = Listeners.size();
  try {
    for (size_t i = 0; i < count; ++i)
      if (HudListener* listener = Listeners[i]) event(*listener);
  } catch (...) {
    // The list is closed up on the exception path too, so nulled slots never outlive the outermost
    // Tell.
    if (--TellDepth == 0) std::erase(Listeners, nullptr);
    throw;
  }
  if (--TellDepth == 0) std::erase(Listeners, nullptr);
}

uint32_t ScriptHost::NoteSpeechShown(int character) {
  // Serials start at 1, so 0 stays free to mean "none shown" in GetLastSpeechShown and in the
  // HiddenSince checks.
  uint32_t serial = NextSerial++;
  Speeches[ResolveCharacter(character)].Shown = serial;
  return serial;
}

uint32_t ScriptHost::GetLastSpeechShown(int character) const {
  auto found = Speeches.find(ResolveCharacter(character));
  return found == Speeches.end() ? 0 : found->second.Shown;
}

bool ScriptHost::IsSpeechTextHiddenSince(int character, uint32_t serial) const {
  auto found = Speeches.find(ResolveCharacter(character));
  return serial != 0 && found != Speeches.end() && found->second.TextHidden >= serial;
}

bool ScriptHost::IsSpeechPortraitHiddenSince(int character, uint32_t serial) const {
  auto found = Speeches.find(ResolveCharacter(character));
  return serial != 0 && found != Speeches.end() && found->second.PortraitHidden >= serial;
}

void ScriptHost::TellPageShown(int page) {
  Tell([page](HudListener& listener) { listener.OnHudPageShown(page); });
}

void ScriptHost::TellToolChanged(MapTool tool, bool active) {
  Tell([tool, active](HudListener& listener) { listener.OnHudToolChanged(tool, active); });
}

void ScriptHost::TellSpeechTextHidden(int character) {
  character = ResolveCharacter(character);
  SpeechSerials& serials = Speeches[character];
  // Marking with the last shown serial hides every earlier speech too. With speeches shown as 3
  // and 5, hiding sets TextHidden to 5, so the checks since 3 and since 5 are both true, and a
  // later speech 6 is false.
  serials.TextHidden = serials.Shown;
  Tell([character](HudListener& listener) { listener.OnSpeechTextHidden(character); });
}

void ScriptHost::TellSpeechPortraitHidden(int character) {
  character = ResolveCharacter(character);
  SpeechSerials& serials = Speeches[character];
  serials.PortraitHidden = serials.Shown;
  Tell([character](HudListener& listener) { listener.OnSpeechPortraitHidden(character); });
}

}  // namespace Corvanta
