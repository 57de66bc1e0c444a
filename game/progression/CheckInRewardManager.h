#pragma once
// The daily-reward calendar: counts the days on which the player comes back and keeps the
// rewards claimed. The record is the preference "checkin_data" (never gated). Paying a reward's
// value is left to the screen that claims it (through the bookkeeper).
//
// A day is counted at each activation when today's date (day, month and year, local clock)
// is later than the record's date; the record's date then moves to today. So the count grows by
// one for each new calendar date the player comes back on, across months and years alike. A
// record made at an activation (none stored, or the stored one unreadable) is stored at once,
// so the next launch counts from its date.
//
// When the count starts a new cycle and every reward of the table was claimed, the claims are
// cleared, so each cycle offers its rewards again; a cycle left partly claimed keeps its claims
// (they are read in table order, see IsRewarded).
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progression/CheckInReward.h"
#include "game/progression/CheckInRewardData.h"

namespace ringside {

class CheckInRewardManager : public eng::Behaviour {
  public:
    static constexpr const char* kKey = "checkin_data";

    CheckInRewardData checkinData;
    int maxDay = 8;  // length of the cycle: the count runs 1 .. maxDay - 1, then 1 again
    std::vector<CheckInReward> rewards;

    static void describe(eng::Fields<CheckInRewardManager>& f);

    // The scene's manager, searched for on first use; nullptr when the scene has none.
    static CheckInRewardManager* Instance();

    // Claims the reward at index unless it counts as claimed. An index outside the table does
    // nothing.
    void Reward(int index);
    bool IsRewarded(int index) const;
    int GetRewardCount() const { return static_cast<int>(rewards.size()); }
    // The table entry itself; index must be below GetRewardCount().
    const CheckInReward& GetReward(int index) const {
        return rewards.at(static_cast<std::size_t>(index));
    }
    const CheckInRewardData& GetData() const { return checkinData; }

    // A record made today: day 0, today's date, no claims.
    static CheckInRewardData NewRecord();

  protected:
    void onActivated() override;

  private:
    void UpDay(int value, bool isLoop);
    // What this calendar could not have stored in record ("" when nothing).
    std::string Problem(const CheckInRewardData& record) const;
    // Every entry of the table counts as claimed.
    bool AllClaimed() const;
    void Save();

    static inline eng::Ref<CheckInRewardManager> mInstance;
};

}  // namespace ringside
