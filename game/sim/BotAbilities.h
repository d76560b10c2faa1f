#pragma once
// What the bot reads off a building before it clicks: which menu button
// starts its timed ability and whether that button is ready (the
// commercial buildings' sales and festivals, the stadium's match and the
// airport's flight, the office's speed-up and the workshop's alert).

namespace Corvanta {

class Building;

// The menu button of the building's ability, or -1 when it has none.
int GetAbilityButton(const Building& building);
// Recharged and waiting for its button.
bool IsAbilityReady(const Building& building);

}  // namespace Corvanta
