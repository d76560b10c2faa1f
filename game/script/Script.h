#pragma once
// Script: one of a level's scripts, a list of actions run strictly one
// after another. The map owns its scripts and updates each once per frame
// unless the scripts are paused; within one update the script runs every
// action that finishes at once, until one waits or the scripts are paused.

#include <memory>
#include <vector>

#include "game/script/ScriptAction.h"
#include "game/town/MapScript.h"

namespace Corvanta {

class Script : public MapScript {
public:
  explicit Script(Map* map);
  // Waiting actions stop listening as they go.
  ~Script() override;

  void Update(float dt) override;
  // The next update starts again from the first action; the update that
  // asks for it goes no further.
  void Restart();

  // Takes the action; it belongs to this script from now on.
  void AddAction(std::unique_ptr<ScriptAction> action);
  int GetActionCount() const { return static_cast<int>(Actions.size()); }
  ScriptAction* GetAction(int index) const { return Actions[static_cast<size_t>(index)].get(); }
  // The first unfinished action; the action count at the end.
  int GetPosition() const { return Position; }
  bool IsFinished() const { return Position >= GetActionCount(); }

  // The speech this script showed last, for the first action after it that
  // waits for its text or its portrait to hide: the character and the
  // host's serial of the speech (0 once such a wait has begun).
  void NoteSpeechShown(int character, uint32_t serial) {
    LastSpeechCharacter = character;
    LastSpeechTextSerial = LastSpeechPortraitSerial = serial;
  }
  int LastSpeechCharacter = 0;
  uint32_t LastSpeechTextSerial = 0;
  uint32_t LastSpeechPortraitSerial = 0;

  Map* TheMap;

private:
  std::vector<std::unique_ptr<ScriptAction>> Actions;
  int Position = 0;
  bool RestartRequested = false;
};

}  // namespace Corvanta
