#pragma once
// The action types of level scripts by their names in the file.

#include <memory>
#include <string_view>

#include "game/script/ScriptAction.h"

namespace Corvanta {

// A new action of the type (compared without regard to case), or none for a
// name that is no action type.
std::unique_ptr<ScriptAction> CreateScriptAction(std::u16string_view type);

}  // namespace Corvanta
