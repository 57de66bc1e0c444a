/*
 * Holds a single check function for the whole program and asks it anew on each query.
 */
#include "game/core/SaveGate.h"

namespace ringside {
namespace {
SaveSwitch& saveSwitch() {
    static SaveSwitch check = nullptr;
    return check;
}
}  // namespace

bool SaveAllowed() {
    return saveSwitch() ? saveSwitch()() : true;
}
void SetSaveSwitch(SaveSwitch check) {
    saveSwitch() = check;
}

}  // namespace ringside
