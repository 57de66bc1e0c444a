#pragma once
// Switches file saving off while it lives (as a match controller with saving off does) and
// back to the default on the way out, also when an assertion leaves the test early.
#include "game/core/SaveGate.h"

namespace testsupport {

class SavingOff {
  public:
    SavingOff() {
        ringside::SetSaveSwitch([] { return false; });
    }
    SavingOff(const SavingOff&) = delete;
    SavingOff& operator=(const SavingOff&) = delete;
    ~SavingOff() { ringside::SetSaveSwitch(nullptr); }
};

}  // namespace testsupport
