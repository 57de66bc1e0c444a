#pragma once
// One entry of the daily-reward calendar, set up with the scene.
#include <string>

#include "game/progression/CheckInKind.h"

namespace ringside {

struct CheckInReward {
    std::string name;                          // caption
    CHECKIN_KIND kind = CHECKIN_KIND::NORMAL;  // ordinary or highlighted
    std::string sprAvatar;                     // sprite path of the picture
    int value = 0;                             // coins paid when claimed
    int day = 0;                               // check-in day it belongs to; a claim stores it
};

}  // namespace ringside
