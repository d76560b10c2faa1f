/*
 * Looks up a script's name for a HUD item in one fixed table, for UTF-16 names read from XML and
 * for narrow names alike, and returns a pointer into the table, or null when no name matches.
 */
#include "game/script/HudItems.h"

#include "game/rules/NameCompare.h"

namespace Corvanta {

namespace {

// Three of the sixteen entries are tool buttons: the road builder, the bulldozer and the
// information button.
constexpr HudItem Items[] = {
    {"skiptutorial", 860, 630, 270, false},  {"income", 220, 40, 90, false},
    {"bankaccount", 512, 40, 90, false},     {"population", 715, 50, 90, false},
    {"appearance", 860, 50, 90, false},      {"calendar", 25, 50, 90, false},
    {"expertdate", 60, 50, 90, false},       {"goals", 670, 680, 270, false},
    {"buildingstab", 310, 650, 270, false},  {"decortab", 450, 650, 270, false},
    {"tabbtn1", 70, 710, 225, false},        {"tabbtn2", 154, 710, 225, false},
    {"tabbtn3", 238, 710, 225, false},       {"roadbuilderbtn", 990, 560, 315, true},
    {"buldozerbtn", 990, 600, 315, true},    {"infobtn", 990, 640, 315, true},
};

// One body serves both string kinds, since EqualsNoCase compares either one against the narrow
// table name. The first match wins, so any later entry with the same name could never be found.
template <typename Text>
const HudItem* Find(Text name) {
  for (const HudItem& item : Items)
    if (EqualsNoCase(name, item.Name)) return &item;
  return nullptr;
}

}  // namespace

const HudItem* FindHudItem(std::u16string_view name) { return Find(name); }
const HudItem* FindHudItem(std::string_view name) { return Find(name); }

}  // namespace Corvanta
