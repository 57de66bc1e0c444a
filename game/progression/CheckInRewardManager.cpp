/*
 * Keeps a calendar record in step with the local clock and with the reward table read from the
 * scene. Activation loads the record, or stores a new one, and then tries to count today; claiming
 * adds a reward's day. The counting, the cycle's restart and the claims all work on the one record
 * in checkinData, and each change that is kept goes out through Save. Stored records are checked
 * against maxDay and rewards, so both must be set before activation.
 */
#include "game/progression/CheckInRewardManager.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/platform/Services.h"
#include "game/progression/SceneTable.h"
#include "game/storage/XmlPrefs.h"

namespace ringside {

ENG_REGISTER_COMPONENT(CheckInRewardManager);

void CheckInRewardManager::describe(eng::Fields<CheckInRewardManager>& f) {
    f.add("maxDay", &CheckInRewardManager::maxDay);
    f.custom("rewards", [](CheckInRewardManager& m, const eng::Json& j, eng::BuildContext& ctx) {
        static const eng::EnumNames<CHECKIN_KIND> kKinds{{"NORMAL", CHECKIN_KIND::NORMAL},
                                                         {"SPECIAL", CHECKIN_KIND::SPECIAL}};
        SceneTable::ReadList(j, ctx, "a calendar reward", m.rewards,
                             [](const eng::Json& o, CheckInReward& r, eng::BuildContext& c) {
                                 SceneTable::Member(o, "name", r.name, c);
                                 SceneTable::EnumMember(o, "kind", r.kind, kKinds, c);
                                 SceneTable::Member(o, "sprAvatar", r.sprAvatar, c);
                                 SceneTable::Member(o, "value", r.value, c);
                                 SceneTable::Member(o, "day", r.day, c);
                             });
    });
}

CheckInRewardManager* CheckInRewardManager::Instance() {
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!mInstance)
        if (eng::Scene* scene = eng::Scene::current())
            mInstance = scene->findActive<CheckInRewardManager>();
    return mInstance.get();
}

CheckInRewardData CheckInRewardManager::NewRecord() {
    const eng::LocalTime now = eng::services().clock.localNow();
    CheckInRewardData record;
    record.time = TimeOfYear{now.day, now.month, now.year};
    return record;
}

void CheckInRewardManager::onActivated() {
    // The fresh record goes in first, so there is a dated one to store when the load reports
    // failure.
    checkinData = NewRecord();
    // A record made now is stored at once: its date is what the next launch counts from.
    if (!XmlPrefs::TryLoadPrefs(kKey, checkinData,
                                [this](const CheckInRewardData& r) { return Problem(r); }))
        Save();
    // A record made just now carries today's date, so this call leaves it at day 0; its first
    // counted day comes on a later date.
    UpDay(1, true);
}

void CheckInRewardManager::UpDay(int value, bool isLoop) {
    const eng::LocalTime now = eng::services().clock.localNow();
    const TimeOfYear& last = checkinData.time;
    // Whole dates: a later day of any later month or year counts; the same date or a clock put
    // back does not.
    if (std::tie(now.year, now.month, now.day) <= std::tie(last.year, last.month, last.day)) return;
    checkinData.day += value;
    // With maxDay 8, day 6 becomes 7 and is kept, while day 7 becomes 8, reaches the limit and
    // starts again at 1.
    if (checkinData.day >= maxDay) {
        if (!isLoop) return;
        checkinData.day = 1;
        // A whole cycle claimed would leave nothing to claim ever again: the new cycle starts
        // with a clean calendar. A cycle left partly claimed keeps its claims.
        if (AllClaimed()) checkinData.checkeds.clear();
    }
    // Moving the date along with the count is what makes a second activation on the same date
    // return early.
    checkinData.time = TimeOfYear{now.day, now.month, now.year};
    Save();
}

std::string CheckInRewardManager::Problem(const CheckInRewardData& record) const {
    // The limit is tested only from maxDay 2 up: with maxDay 1 the count restarts at 1 each time,
    // and a last day of 0 would refuse that very record.
    if (maxDay >= 2 && record.day > maxDay - 1)
        return "day " + std::to_string(record.day) + " is beyond the cycle's last day (" +
               std::to_string(maxDay - 1) + ")";
    if (record.checkeds.size() > rewards.size())
        return "checkeds holds more claims than the calendar has rewards";
    for (const int claimed : record.checkeds) {
        // Claims are matched by day number, so changing a reward's day in the scene makes a record
        // that claimed the old day fail here.
        const bool known =
            std::any_of(rewards.begin(), rewards.end(),
                        [claimed](const CheckInReward& r) { return r.day == claimed; });
        if (!known) return "checkeds holds day " + std::to_string(claimed) + ", no reward's day";
    }
    return "";
}

bool CheckInRewardManager::AllClaimed() const {
    // Without this test an empty table would pass the loop and count as fully claimed.
    if (rewards.empty()) return false;
    for (int i = 0; i < GetRewardCount(); ++i)
        if (!IsRewarded(i)) return false;
    return true;
}

bool CheckInRewardManager::IsRewarded(int index) const {
    const std::vector<int>& claimed = checkinData.checkeds;
    if (index < 0 || index >= GetRewardCount()) return false;
    if (claimed.empty() || static_cast<std::size_t>(index) >= claimed.size()) return false;
    return std::find(claimed.begin(), claimed.end(),
                     rewards[static_cast<std::size_t>(index)].day) != claimed.end();
}

void CheckInRewardManager::Reward(int index) {
    if (index < 0 || index >= GetRewardCount() || IsRewarded(index)) return;
    checkinData.checkeds.push_back(rewards[static_cast<std::size_t>(index)].day);
    Save();
}

void CheckInRewardManager::Save() {
    XmlPrefs::TrySavePrefs(kKey, checkinData);
}

}  // namespace ringside
