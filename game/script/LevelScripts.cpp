/*
 * Reads a level's scripts XML into Script objects and gives them to the map only after the whole
 * file has been read and checked. ReadLevelScripts finds the root, and ReadScripts walks every
 * element under it and makes one Script for each Script element. ReadAction builds each Action
 * through the factory and lets the action parse and check its own attributes. CheckPauses then
 * matches ResumeGame against PauseGame across all scripts. The scripts stay in unique_ptrs until
 * the end, so a throw at any step leaves the map with none of them.
 */
#include "game/script/LevelScripts.h"

#include <memory>
#include <vector>

#include "game/rules/ContentException.h"
#include "game/rules/ContentReading.h"
#include "game/rules/NameCompare.h"
#include "game/script/Script.h"
#include "game/script/ScriptActionFactory.h"
#include "game/script/actions/StateActions.h"
#include "game/town/Map.h"
#include "tessel/Log.h"
#include "tessel/xml/XmlReader.h"

namespace Corvanta {

using Tessel::String;
using Tessel::XmlReader;

namespace {

bool IsElement(const XmlReader& xml, std::string_view name) {
  return xml.NodeType == Tessel::XMLNODE_Element && EqualsNoCase(std::u16string_view(xml.Name), name);
}

// One "Action" element: its type, its attributes, its checks.
void ReadAction(Map& map, Script& script, XmlReader& xml) {
  const String& path = xml.GetPath();
  int line = xml.GetLineNumber();
  const Tessel::WideString* type = xml.GetAttributeNoCase("type");
  if (!type || type->empty()) {
    Tessel::PrintLog("warning: '%s'(%i): an Action without a type is left out.\n", path.CStr(), line);
    xml.Skip();
    return;
  }
  std::unique_ptr<ScriptAction> action = CreateScriptAction(*type);
  if (!action) {
    Tessel::PrintLog("warning: '%s'(%i): an Action of type '%s' is no action; it is left out.\n", path.CStr(), line,
                     Tessel::ToNarrow(*type).CStr());
    xml.Skip();
    return;
  }
  // The map and script are set before the attributes are parsed, because parsing may look up the
  // map's switches; AddAction later sets these same two again.
  action->TheMap = &map;
  action->TheScript = &script;
  action->SourcePath = path;
  action->Line = line;
  action->Type = Tessel::ToNarrow(*type);
  // The type attribute has already been used, so only the other attributes go to the action, which
  // ignores names it does not know.
  for (const Tessel::XmlAttribute& attribute : xml.Attributes)
    if (!EqualsNoCase(std::u16string_view(attribute.Name), "type")) action->ParseAttribute(attribute.Name, attribute.Value);
  // Checked before AddAction, so a content error is thrown while the action is still held only by
  // this function.
  action->CheckContent();
  script.AddAction(std::move(action));
  xml.Skip();
}

// Script elements lie at any depth under the root: other elements are
// entered, not skipped. Iterative, so that no nesting can exhaust the stack.
void ReadScripts(Map& map, XmlReader& xml, std::vector<std::unique_ptr<Script>>& scripts) {
  VisitElementsToEnd(xml, [&](XmlReader& reader) {
    if (!IsElement(reader, "Script")) {
      reader.Read();
      return;
    }
    scripts.push_back(std::make_unique<Script>(&map));
    Script& script = *scripts.back();
    // Inside a Script, any child other than Action is skipped whole, so an Action nested deeper
    // under such a child is never read.
    VisitChildren(reader, [&](XmlReader& inner) {
      if (IsElement(inner, "Action"))
        ReadAction(map, script, inner);
      else
        inner.Skip();
    });
  });
}

// A ResumeGame must follow a PauseGame of its own script, or have one in
// another script, which runs beside it and may pause first.
void CheckPauses(const std::vector<std::unique_ptr<Script>>& scripts) {
  // The first pass counts each script's PauseGames. The second pass walks each script in order and
  // keeps a running balance of pauses minus resumes.
  std::vector<int> pausesOf;
  int total = 0;
  for (const std::unique_ptr<Script>& script : scripts) {
    int pauses = 0;
    for (int i = 0; i < script->GetActionCount(); ++i)
      if (dynamic_cast<PauseGameAction*>(script->GetAction(i))) ++pauses;
    pausesOf.push_back(pauses);
    total += pauses;
  }
  for (size_t s = 0; s < scripts.size(); ++s) {
    // Example: script A is Pause, Resume, Resume and script B has no pauses. Then total 1 equals
    // A's 1, the second Resume takes the balance to -1, and it throws. If B had one Pause, total
    // would be 2 > 1 and A would pass.
    const bool pausedElsewhere = total > pausesOf[s];
    int pauses = 0;
    for (int i = 0; i < scripts[s]->GetActionCount(); ++i) {
      ScriptAction* action = scripts[s]->GetAction(i);
      if (dynamic_cast<PauseGameAction*>(action)) ++pauses;
      if (dynamic_cast<ResumeGameAction*>(action) && --pauses < 0 && !pausedElsewhere)
        action->ThrowContentError("no PauseGame comes before it.");
    }
  }
}

}  // namespace

void ReadLevelScripts(Map& map, XmlReader& xml) {
  // Steps past the prolog, comments and text to the first element. A reader failure in that loop
  // throws just after it.
  while (xml.Read())
    if (xml.NodeType == Tessel::XMLNODE_Element) break;
  ThrowIfReaderFailed(xml);
  // A missing or wrong root is only logged, not thrown, and nothing from this file reaches the
  // map.
  if (xml.NodeType != Tessel::XMLNODE_Element || !EqualsNoCase(std::u16string_view(xml.Name), "LevelScripts")) {
    Tessel::PrintLog("error: '%hs': Missing root element 'LevelScripts'.\n", xml.GetPath().CStr());
    return;
  }
  std::vector<std::unique_ptr<Script>> scripts;
  // Into the root; an empty root ("<LevelScripts/>") has nothing to read.
  xml.Read();
  ReadScripts(map, xml, scripts);
  ThrowIfReaderFailed(xml);
  // Runs only once every script is read, so a ResumeGame may rely on a PauseGame in a later script
  // of the file.
  CheckPauses(scripts);
  // Ownership passes to the map's list only here, after the reader and the pause check have both
  // passed.
  for (std::unique_ptr<Script>& script : scripts) map.Scripts.Add(script.release());
}

void LoadLevelScripts(Map& map, const String& path) {
  XmlReader xml(path);
  ReadLevelScripts(map, xml);
}

}  // namespace Corvanta
