#pragma once
// One flag per one-time hint; a flag is set once its hint has been shown and never cleared.
// Saved as "tutorial_data".
#include <string_view>

#include "game/storage/XmlRecord.h"

namespace ringside {

struct TutorialData {
    bool isUILeage = false;      // league screen hint shown
    bool isUIPreShow = false;    // pre-match hint shown
    bool isDrag = false;         // drag-stick hint of the first match shown
    bool isCritUpgrade = false;  // reserved
    bool isStunUpgrade = false;  // reserved
    bool isCrit = false;         // gym critical-hit hint shown
    bool isStun = false;         // gym stun hint shown
    bool isHp = false;           // shop hit-point hint shown
    bool isPower = false;        // shop power hint shown
    bool isFirstLeague = false;  // a first league season finished; later seasons are shuffled

    static constexpr std::string_view kXmlName = "TutorialData";
    static void Describe(XmlFields<TutorialData>& f);
};

}  // namespace ringside
