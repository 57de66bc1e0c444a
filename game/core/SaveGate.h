#pragma once
// Whether file records may be written: yes when the scene has no match controller, or when
// the controller's save switch is on. The match controller installs the check; without it
// (no fight code linked, early tests) saving is allowed.
namespace ringside {

using SaveSwitch = bool (*)();

bool SaveAllowed();
void SetSaveSwitch(SaveSwitch check);

}  // namespace ringside
