#pragma once
// The pre-match show: both fighters posed on podiums before a match.
#include "game/ui/DialogOf.h"

namespace ringside {

class UIPreShow : public DialogOf<UIPreShow> {
public:
    static void Show() { Open(); }
    static void Hide() { Close(); }
};

}  // namespace ringside
