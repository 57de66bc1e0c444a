#pragma once
// The league table's order: the rows of a league record, best first, kept as row indices (the
// player's own row as kPlayerRow) so that the ranking never points into a record that was
// replaced or grew since. Sorting also writes each row's 0-based rank.
#include <cstddef>
#include <vector>

#include "game/progression/LeaguageData.h"

namespace ringside {

class LeagueRanking {
  public:
    static constexpr int kPlayerRow = -1;  // the record's player row; others index its bases

    // Orders the rows by points, stable: equal points keep the player ahead and champions in
    // schedule order. The record must have its player row and its bases.
    void Sort(LeaguageData& league);
    void Clear() { rows_.clear(); }

    // Row indices, best first.
    const std::vector<int>& Rows() const { return rows_; }
    std::size_t Size() const { return rows_.size(); }
    // The rows themselves, best first, looked up in `league` now.
    std::vector<const LeagueBase*> Resolve(const LeaguageData& league) const;
    // The row at `place` (0 is first), or nullptr.
    const LeagueBase* At(const LeaguageData& league, std::size_t place) const;

  private:
    std::vector<int> rows_;
};

}  // namespace ringside
