#pragma once
// The league record. Saved as "league_data" (and read, never written, as "leaguage_data").
//
// A new record has no rows and no player row (both absent) and match 0; the character manager
// fills in a season.
#include <optional>
#include <string_view>
#include <vector>

#include <string>
#include "game/progression/LeagueBase.h"
#include "game/storage/XmlRecord.h"

namespace ringside {

struct LeaguageData {
    std::optional<std::vector<LeagueBase>> bases;  // champion rows in schedule order
    std::optional<LeagueBase> player;              // the player's row, champion "PLAYER"
    int match = 0;  // matches played this season; also the index in bases of the next opponent

    static constexpr std::string_view kXmlName = "LeaguageData";
    static void Describe(XmlFields<LeaguageData>& f);
    // What booking can produce: rows present, 0 <= match <= rows, results within match, 3 points a
    // win.
    static std::string Problem(const LeaguageData& record);
};

}  // namespace ringside
