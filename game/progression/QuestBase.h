#pragma once
// One quest definition, set up with the scene.
#include <string>

#include "game/core/QuestKind.h"
#include "game/progression/QuestReward.h"

namespace ringside {

struct QuestBase {
    QUEST_KIND kind = QUEST_KIND::NONE;  // what the quest counts
    std::string avatar;                  // sprite path of its picture
    std::string story;                   // its description
    int first = 0;                       // the first goal
    int raise = 0;                       // added to the goal after each claim
    QuestReward reward;
};

}  // namespace ringside
