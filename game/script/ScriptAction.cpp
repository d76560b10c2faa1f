/*
 * Holds what script actions share. This covers the content error that names the file, line and
 * type, the host lookup, the listening life of waiting actions, and the attribute parsers used
 * while reading. A waiting action registers with the map on its first Run. It stops listening when
 * it finishes, is abandoned or is destroyed.
 */
#include "game/script/ScriptAction.h"

#include <cmath>
#include <cstdio>

#include "game/rules/ContentException.h"
#include "game/rules/NameCompare.h"
#include "game/rules/TokenList.h"
#include "game/script/ScriptHost.h"
#include "game/town/Map.h"
#include "tessel/Format.h"

namespace Corvanta {

using Tessel::String;
using Tessel::WideString;

void ScriptAction::ThrowContentError(const String& message) const {
  Corvanta::ThrowContentError(SourcePath, Line, String("Action ") + Type + ": " + message);
}

ScriptHost* ScriptAction::GetHost() const { return TheMap ? TheMap->TheScriptHost : nullptr; }

// ---- waiting actions

WaitingAction::~WaitingAction() { StopListening(); }

// The first Run calls Start and may finish at once if Start set Done; later Runs call Tick
// instead. On finishing, Started is cleared, so reaching the action again, as after a restart,
// starts it afresh.
bool WaitingAction::Run(float dt) {
  if (!Started) {
    Started = true;
    Done = false;
    Start();
  } else {
    Tick(dt);
  }
  if (!IsDone()) return false;
  Finish();
  Started = false;
  return true;
}

// Finish runs only for a started action, so abandoning an action that was never reached touches no
// listeners.
void WaitingAction::Abandon() {
  if (Started) Finish();
  Started = false;
  Done = false;
}

void WaitingAction::Start() {
  TheMap->AddListener(this);
  ListensToMap = true;
}

void WaitingAction::Finish() { StopListening(); }

void WaitingAction::ListenToHost() {
  ScriptHost* host = GetHost();
  if (!host) return;
  host->AddListener(this);
  ListenedHost = host;
}

// Each flag is cleared after its removal, so a second call, such as Finish followed by the
// destructor, removes nothing twice.
void WaitingAction::StopListening() {
  if (ListensToMap && TheMap) TheMap->RemoveListener(this);
  ListensToMap = false;
  if (ListenedHost) ListenedHost->RemoveListener(this);
  ListenedHost = nullptr;
}

// ---- attribute readers

bool IsAttribute(std::u16string_view name, std::string_view ascii) { return EqualsNoCase(name, ascii); }

bool ParseTrue(const WideString& value) { return EqualsNoCase(std::u16string_view(value), "true"); }

// "true" in any case, or else any nonzero integer: "1" and "0x10" are true, while "false", "0" and
// "yes" are false.
bool ParseReaderBool(const WideString& value) {
  if (ParseTrue(value)) return true;
  return ParseIntAttribute(value) != 0;
}

int ParseIntAttribute(const WideString& value) {
  String text = Tessel::ToNarrow(value);
  int result = 0;
  // %i reads decimal, 0x hex and octal with a leading 0, so "010" gives 8; text it cannot read
  // gives 0.
  if (std::sscanf(text.CStr(), "%i", &result) != 1) return 0;
  return result;
}

float ParseFloatAttribute(const WideString& value) {
  String text = Tessel::ToNarrow(value);
  float result = 0;
  // Values it cannot parse, and infinite or NaN results, become 0.
  if (std::sscanf(text.CStr(), "%f", &result) != 1 || !std::isfinite(result)) return 0;
  return result;
}

Tessel::Array<String> ParseNameList(const WideString& value) {
  Tessel::Array<String> names;
  // Commas and whitespace all act as separators, and the empty pieces that runs such as "a, b"
  // produce are dropped.
  for (const WideString& token : SplitList(value, u", \t\r\n", TOKENS_DropEmpty)) names.Add(Tessel::ToNarrow(token));
  return names;
}

MapSwitch* GetSwitch(Map* map, const String& name, bool initialValue) {
  return &map->GetSwitch(name, initialValue);
}

}  // namespace Corvanta
