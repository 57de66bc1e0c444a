/*
 * Maps the season record to XML and judges whether a record could have come from play. Problem
 * checks the record as a whole first, then passes the player's row and the champion rows to
 * RowProblem. Both return the first complaint found, or an empty string for a good record.
 */
#include "game/progression/LeaguageData.h"

#include <algorithm>
#include "game/storage/XmlFields.h"

#include "game/core/GameConfig.h"

namespace ringside {

void LeaguageData::Describe(XmlFields<LeaguageData>& f) {
    f.Add("bases", &LeaguageData::bases);
    f.Add("player", &LeaguageData::player);
    f.Add("match", &LeaguageData::match);
}

namespace {
// "" when row holds what the bookings can give it in a season of `match` matches played.
std::string RowProblem(const LeagueBase& row, int match, int rows) {
    const std::string name = "the row of '" + row.champion.value_or("") + "'";
    if (!row.champion || row.champion->empty()) return "a row has no champion";
    if (row.win < 0 || row.lose < 0) return name + " has a negative count";
    // Subtracting avoids the overflow that win + lose could hit with huge stored counts: with
    // match 5 and win 3, at most 2 losses fit.
    if (row.win > match || row.lose > match - row.win)
        return name + " has more results than matches";
    if (row.point != row.win * GameConfig::matchPoint)
        return name + " has points its wins do not give";
    // rank may equal rows, because the player's row adds one place: 9 champions give ranks 0..9.
    if (row.rank < 0 || row.rank > rows) return name + " has a rank outside the table";
    return "";
}
}  // namespace

std::string LeaguageData::Problem(const LeaguageData& record) {
    if (!record.bases || record.bases->empty()) return "the season has no rows";
    if (!record.player || record.player->champion != "PLAYER") return "there is no player row";
    // The cap keeps the narrowing to int from overflowing.
    const auto rows = static_cast<int>(std::min<std::size_t>(record.bases->size(), 1 << 20));
    if (record.match < 0 || record.match > rows) return "match is outside 0..the number of rows";
    if (std::string p = RowProblem(*record.player, record.match, rows); !p.empty()) return p;
    // Only the player's results must fill every match; a champion row may hold fewer.
    if (record.player->win + record.player->lose != record.match)
        return "the player's wins and losses do not add up to match";
    for (const LeagueBase& row : *record.bases)
        if (std::string p = RowProblem(row, record.match, rows); !p.empty()) return p;
    return "";
}
}  // namespace ringside
