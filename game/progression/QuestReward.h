#pragma once
// What a quest definition pays: the first amount and the step added after each claim.
#include "game/progression/RewardKind.h"

namespace ringside {

struct QuestReward {
    REWARD_KIND kind = REWARD_KIND::NONE;
    int first = 0;  // first reward amount
    int raise = 0;  // added to the reward after each claim
};

}  // namespace ringside
