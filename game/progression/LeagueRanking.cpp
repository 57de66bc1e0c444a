/*
 * Orders the table by sorting row indices on points, and turns those indices back into rows on
 * request. Sort has to run first, since At and Resolve only read the order it left behind. An
 * index that does not fit the record passed in gives no row.
 */
#include "game/progression/LeagueRanking.h"

#include <algorithm>

namespace ringside {

const LeagueBase* LeagueRanking::At(const LeaguageData& league, std::size_t place) const {
    if (place >= rows_.size()) return nullptr;
    const int row = rows_[place];
    // Tested before the range check below, which would reject the negative kPlayerRow.
    if (row == kPlayerRow) return league.player ? &*league.player : nullptr;
    if (!league.bases || row < 0 || static_cast<std::size_t>(row) >= league.bases->size())
        return nullptr;
    return &(*league.bases)[static_cast<std::size_t>(row)];
}

// Places without a row are skipped, so the result can be shorter than Size(). The pointers lead
// into league and last only while its rows stay put.
std::vector<const LeagueBase*> LeagueRanking::Resolve(const LeaguageData& league) const {
    std::vector<const LeagueBase*> out;
    out.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (const LeagueBase* row = At(league, i)) out.push_back(row);
    return out;
}

void LeagueRanking::Sort(LeaguageData& league) {
    rows_.clear();
    if (!league.player || !league.bases) return;
    const std::vector<LeagueBase>& bases = *league.bases;
    rows_.push_back(kPlayerRow);
    for (std::size_t i = 0; i < bases.size(); ++i) rows_.push_back(static_cast<int>(i));
    auto points = [&](int row) {
        return row == kPlayerRow ? league.player->point
                                 : bases[static_cast<std::size_t>(row)].point;
    };
    // With the player on 6 points and champions 0 and 1 on 9 and 6, the order becomes 0,
    // kPlayerRow, 1.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [&](int a, int b) { return points(a) > points(b); });
    // A champion listed twice takes the rank of its last place in the table.
    LeagueBase& me = *league.player;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int rank = static_cast<int>(i);
        // Never null here: the indices were just built from this same record.
        const LeagueBase* placed = At(league, i);
        if (placed->champion == me.champion) {
            me.rank = rank;
        } else {
            for (LeagueBase& row : *league.bases)
                if (row.champion == placed->champion) row.rank = rank;
        }
    }
}

}  // namespace ringside
