#pragma once
// ShowSpeech, ShowSpeechSimple, ShowSpeechModal and ShowSpeechUntilSwitch:
// a character speaks. The four differ only in their defaults; the action
// finishes once the interface has taken the speech.

#include "game/script/ScriptAction.h"
#include "game/script/SpeechOptions.h"

namespace Corvanta {

enum SpeechKind : int {
  SPEECH_Plain,        // ShowSpeech
  SPEECH_Simple,       // ShowSpeechSimple: ten seconds, holds the script
  SPEECH_Modal,        // ShowSpeechModal: click to go on; holds game and script
  SPEECH_UntilSwitch,  // ShowSpeechUntilSwitch: stays until its switch
};

class ShowSpeechAction : public InstantAction {
public:
  explicit ShowSpeechAction(SpeechKind kind);
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  bool Execute() override;

  int Character = -1;  // the profile's assistant
  Tessel::String TextKey;
  SpeechOptions Options;
};

// "normal", "happy", "sad" (any case), or the mood's number.
int ParseMood(const Tessel::WideString& value);

}  // namespace Corvanta
