#pragma once
// One row of the league table; saved only inside LeaguageData.
#include <optional>
#include <string>
#include <string_view>

#include "game/storage/XmlRecord.h"

namespace ringside {

struct LeagueBase {
    std::optional<std::string> champion;  // champion name (keys the enemy data set); "PLAYER" for
                                          // the player's own row
    int rank = 0;                         // 0-based position in the last ranking
    int win = 0;                          // wins this season
    int lose = 0;                         // losses this season
    int point = 0;                        // points this season

    static constexpr std::string_view kXmlName = "LeagueBase";
    static void Describe(XmlFields<LeagueBase>& f);
};

}  // namespace ringside
