/*
 * Waits for HUD pages, tools and hidden speeches, listening on the script host from Start onward.
 */
#include "game/script/actions/HudWaits.h"

#include "game/rules/Character.h"
#include "game/script/Script.h"
#include "game/script/ScriptHost.h"

namespace Corvanta {

void WaitHudPageAction::Start() {
  WaitingAction::Start();
  ListenToHost();
}

void WaitHudToolAction::Start() {
  WaitingAction::Start();
  ListenToHost();
}

void WaitSpeechHiddenAction::ParseAttribute(std::u16string_view name, const Tessel::WideString& value) {
  if (!IsAttribute(name, "character")) return;
  // An empty value means any character.
  HasCharacter = !value.empty();
  Character = CharacterFromName(std::u16string_view(value));
}

bool WaitSpeechHiddenAction::IsAwaited(int character) const {
  // Without a character, every hidden speech counts.
  if (!HasCharacter) return true;
  ScriptHost* host = GetHost();
  // Resolved so that -1 matches the host's assistant.
  int awaited = host ? host->ResolveCharacter(Character) : Character;
  return character == awaited;
}

void WaitSpeechHiddenAction::Start() {
  WaitingAction::Start();
  ListenToHost();
  // The script's own last speech may have ended while the script was
  // paused by it, before this wait became current.
  ScriptHost* host = GetHost();
  // A reference, so that clearing it below resets the serial stored in the script.
  uint32_t& serial = Portrait ? TheScript->LastSpeechPortraitSerial : TheScript->LastSpeechTextSerial;
  if (!host || serial == 0) return;
  int character = TheScript->LastSpeechCharacter;
  bool awaited = IsAwaited(host->ResolveCharacter(character));
  if (awaited && (Portrait ? host->IsSpeechPortraitHiddenSince(character, serial)
                           : host->IsSpeechTextHiddenSince(character, serial)))
    Done = true;
  // Only the first wait after the speech looks back.
  if (awaited) serial = 0;
}

void WaitSpeechHiddenAction::OnSpeechTextHidden(int character) {
  if (!Portrait && IsAwaited(character)) Done = true;
}

void WaitSpeechHiddenAction::OnSpeechPortraitHidden(int character) {
  if (Portrait && IsAwaited(character)) Done = true;
}

}  // namespace Corvanta
