#pragma once
// Whether the records behind the save gate (player, league, coins, tutorial flags, audio)
// may be written now: when the match controller's save switch is on, or when no match
// controller exists.
#include <functional>

namespace ringside {

bool SaveAllowed();

// Replaces the rule (an empty function restores the default). The match controller installs
// its switch here; tests close the gate with it.
void SetSaveAllowedRule(std::function<bool()> rule);

}  // namespace ringside
