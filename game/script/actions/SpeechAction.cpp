/*
 * ShowSpeechAction turns a speech's script attributes into SpeechOptions and hands them to the
 * script host. The constructor fills in the defaults of its kind, and attributes parsed afterwards
 * overwrite them one by one. Execute returns false while the host cannot take the speech yet, so
 * the action is tried again. Once the host takes it, Execute tells the script which speech the
 * host now shows for that character.
 */
#include "game/script/actions/SpeechAction.h"

#include "game/rules/Character.h"
#include "game/script/Script.h"
#include "game/script/ScriptHost.h"
#include "game/town/Map.h"
#include "tessel/text/LocalizedText.h"

namespace Corvanta {

// SPEECH_Plain keeps the SpeechOptions defaults unchanged; an attribute such as "duration" or
// "pauseScript" parsed later overrides any value set here.
ShowSpeechAction::ShowSpeechAction(SpeechKind kind) {
  switch (kind) {
    case SPEECH_Plain:
      break;
    case SPEECH_Simple:
      Options.Duration = 10;
      Options.PauseScript = true;
      break;
    case SPEECH_Modal:
      Options.ClickMessage = true;
      Options.LockScreen = true;
      Options.PauseGame = true;
      Options.PauseScript = true;
      break;
    case SPEECH_UntilSwitch:
      Options.HideOnClick = false;
      break;
  }
}

// Names are matched before numbers, so "Sad" gives MOOD_Sad; any other text goes through
// ParseIntAttribute, and a number outside MOOD_Normal..MOOD_Sad falls back to MOOD_Normal.
int ParseMood(const Tessel::WideString& value) {
  if (IsAttribute(value, "happy")) return MOOD_Happy;
  if (IsAttribute(value, "sad")) return MOOD_Sad;
  if (IsAttribute(value, "normal")) return MOOD_Normal;
  int mood = ParseIntAttribute(value);
  return mood >= MOOD_Normal && mood <= MOOD_Sad ? mood : MOOD_Normal;
}

void ShowSpeechAction::ParseAttribute(std::u16string_view name, const Tessel::WideString& value) {
  // Unknown attribute names are ignored, and a repeated attribute keeps its last value; an empty
  // "character" picks the assistant, an empty switch name clears UntilSwitch.
  if (IsAttribute(name, "character"))
    Character = value.empty() ? CHARACTER_Assistant : CharacterFromName(std::u16string_view(value));
  else if (IsAttribute(name, "text"))
    TextKey = Tessel::ToNarrow(value);
  else if (IsAttribute(name, "mood"))
    Options.Mood = ParseMood(value);
  else if (IsAttribute(name, "posLeft") || IsAttribute(name, "leftSide"))
    Options.LeftSide = ParseReaderBool(value);
  else if (IsAttribute(name, "posX") || IsAttribute(name, "x"))
    Options.X = ParseIntAttribute(value);
  else if (IsAttribute(name, "posY") || IsAttribute(name, "y"))
    Options.Y = ParseIntAttribute(value);
  else if (IsAttribute(name, "clickMessage"))
    Options.ClickMessage = ParseReaderBool(value);
  else if (IsAttribute(name, "hideOnClick") || IsAttribute(name, "clickable"))
    Options.HideOnClick = ParseReaderBool(value);
  else if (IsAttribute(name, "duration"))
    Options.Duration = ParseFloatAttribute(value);
  else if (IsAttribute(name, "untilSwitch") || IsAttribute(name, "switch"))
    Options.UntilSwitch = value.empty() ? nullptr : GetSwitch(TheMap, Tessel::ToNarrow(value), false);
  else if (IsAttribute(name, "lockScreen") || IsAttribute(name, "modal"))
    Options.LockScreen = ParseReaderBool(value);
  else if (IsAttribute(name, "pauseGame") || IsAttribute(name, "pause"))
    Options.PauseGame = ParseReaderBool(value);
  else if (IsAttribute(name, "pauseScript"))
    Options.PauseScript = ParseReaderBool(value);
}

bool ShowSpeechAction::Execute() {
  ScriptHost* host = GetHost();
  // Without a host the action finishes at once and nothing is spoken or recorded.
  if (!host) return true;
  // A speech that asks for a click waits until the player has put down
  // what they are placing.
  if (Options.ClickMessage && host->IsPlacing(*TheMap)) return false;
  // The text is looked up on a copy at each attempt, so Options stays as parsed.
  SpeechOptions options = Options;
  options.Text = Tessel::LocalizedText::Instance().GetText(TextKey);
  if (!host->Speak(options, Character)) return false;
  // Only reached after Speak succeeded, so the script records only speeches the host actually
  // took.
  TheScript->NoteSpeechShown(Character, host->GetLastSpeechShown(Character));
  return true;
}

}  // namespace Corvanta
