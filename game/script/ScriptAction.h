#pragma once
// ScriptAction: one step of a level script. Instant actions do something and
// are finished (or say that they cannot yet and are tried again on the next
// update); waiting actions listen to the map and the HUD from the moment
// they become current until what they wait for has happened.
//
// An action reads its attributes when the level loads and checks them then:
// a kind, a rectangle or a count that cannot be used is a content error
// naming the file, the line and the action, never a failure later in a
// running game.

#include <string_view>

#include "game/script/HudListener.h"
#include "game/town/MapListener.h"
#include "tessel/Array.h"
#include "tessel/Strings.h"
#include "tessel/WideText.h"

namespace Corvanta {

class Map;
class Script;
class ScriptHost;
struct MapSwitch;

class ScriptAction {
public:
  virtual ~ScriptAction() = default;

  // One attribute of the action's element; the name as written (actions
  // compare it without regard to case). Unknown names are ignored.
  virtual void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) {}
  // Once every attribute is read: throws a content error for values that
  // cannot be used.
  virtual void CheckContent() const {}
  // One step of the script's update (dt: the update's seconds): true once
  // the action is finished.
  virtual bool Run(float dt) = 0;
  // The script leaves the action unfinished (it restarts or goes away).
  virtual void Abandon() {}

  // "'file'(line): Action type: message".
  [[noreturn]] void ThrowContentError(const Tessel::String& message) const;
  // The interface the scripts talk to; none when the map has none.
  ScriptHost* GetHost() const;

  Map* TheMap = nullptr;
  Script* TheScript = nullptr;
  Tessel::String SourcePath;
  int Line = 0;
  Tessel::String Type;  // as written in the file
};

class InstantAction : public ScriptAction {
public:
  bool Run(float dt) override { return Execute(); }
  // False: not possible yet, tried again on the next update.
  virtual bool Execute() = 0;
};

class WaitingAction : public ScriptAction, public MapListener, public HudListener {
public:
  ~WaitingAction() override;
  bool Run(float dt) override;
  void Abandon() override;

  // Becoming current: listen to the map (and the HUD when asked).
  virtual void Start();
  // Every later update while current, before IsDone.
  virtual void Tick(float dt) {}
  virtual bool IsDone() { return Done; }
  // Finished or abandoned: stop listening.
  virtual void Finish();

  void OnScriptHostGone() override { ListenedHost = nullptr; }

protected:
  // Starts listening to the HUD's events as well.
  void ListenToHost();

  bool Done = false;
  bool Started = false;

private:
  void StopListening();
  bool ListensToMap = false;
  ScriptHost* ListenedHost = nullptr;
};

// ---- attribute readers shared by the actions

// Attribute names compare without regard to case.
bool IsAttribute(std::u16string_view name, std::string_view ascii);
// "true" in any case.
bool ParseTrue(const Tessel::WideString& value);
// The reader's boolean: "true" in any case, or a number other than 0.
bool ParseReaderBool(const Tessel::WideString& value);
int ParseIntAttribute(const Tessel::WideString& value);
float ParseFloatAttribute(const Tessel::WideString& value);
// Switch names separated by commas or blanks.
Tessel::Array<Tessel::String> ParseNameList(const Tessel::WideString& value);
// The map's switch of that name, made with the initial value when new.
MapSwitch* GetSwitch(Map* map, const Tessel::String& name, bool initialValue);

}  // namespace Corvanta
