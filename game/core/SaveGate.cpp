#include "game/core/SaveGate.h"

#include <utility>

namespace ringside {
namespace {
std::function<bool()>& rule() {
    static std::function<bool()> r;
    return r;
}
}  // namespace

// Without a rule there is no match controller to ask: saving is allowed.
bool SaveAllowed() {
    return rule() ? rule()() : true;
}

void SetSaveAllowedRule(std::function<bool()> r) {
    rule() = std::move(r);
}

}  // namespace ringside
