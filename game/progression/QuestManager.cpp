/*
 * Keeps one progress entry beside each quest definition, matched by position, and stores the list
 * whenever it changes. Activation builds starting entries from the definitions and swaps in the
 * stored record only if it passes the checks here. After that Collect raises progress and Reward
 * pays reached goals and moves them on. Without definitions there is no record, and these calls do
 * nothing.
 */
#include "game/progression/QuestManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "game/core/Eventon.h"
#include "game/core/Events.h"
#include "game/progression/SceneTable.h"
#include "game/storage/XmlPrefs.h"

namespace ringside {

ENG_REGISTER_COMPONENT(QuestManager);

void QuestManager::describe(eng::Fields<QuestManager>& f) {
    f.custom("bases", [](QuestManager& m, const eng::Json& j, eng::BuildContext& ctx) {
        static const eng::EnumNames<QUEST_KIND> kQuest{{"NONE", QUEST_KIND::NONE},
                                                       {"QUEST_A", QUEST_KIND::QUEST_A},
                                                       {"QUEST_B", QUEST_KIND::QUEST_B}};
        static const eng::EnumNames<REWARD_KIND> kReward{{"NONE", REWARD_KIND::NONE},
                                                         {"REWARD_A", REWARD_KIND::REWARD_A},
                                                         {"REWARD_B", REWARD_KIND::REWARD_B}};
        SceneTable::ReadList(j, ctx, "a quest", m.bases,
                             [](const eng::Json& o, QuestBase& q, eng::BuildContext& c) {
                                 SceneTable::EnumMember(o, "kind", q.kind, kQuest, c);
                                 SceneTable::Member(o, "avatar", q.avatar, c);
                                 SceneTable::Member(o, "story", q.story, c);
                                 SceneTable::Member(o, "first", q.first, c);
                                 SceneTable::Member(o, "raise", q.raise, c);
                                 // A quest without a reward object keeps the defaults: kind NONE,
                                 // first 0 and raise 0.
                                 if (!o.contains("reward")) return;
                                 const eng::Json& r = o["reward"];
                                 if (!r.is_object()) eng::fields::fail(c, "a reward object");
                                 SceneTable::EnumMember(r, "kind", q.reward.kind, kReward, c);
                                 SceneTable::Member(r, "first", q.reward.first, c);
                                 SceneTable::Member(r, "raise", q.reward.raise, c);
                             });
    });
}

QuestManager* QuestManager::Instance() {
    // While the cached reference is empty, each call searches the current scene again, so a call
    // made before the manager is active does not fix the answer at nullptr.
    if (!mInstance)
        if (eng::Scene* scene = eng::Scene::current())
            mInstance = scene->findActive<QuestManager>();
    return mInstance.get();
}

void QuestManager::onActivated() {
    questData.reset();
    if (bases.empty()) return;
    QuestData fresh;
    fresh.saveds.emplace();
    for (const QuestBase& b : bases)
        fresh.saveds->push_back(QuestSaved{b.kind, 0, b.first, b.reward.first});
    // The starting entries are in place before loading, and the stored record is read into a
    // separate object. A failed or refused load therefore leaves a usable list. The fresh list
    // itself is first saved by a later Collect or Reward.
    questData = std::move(fresh);
    QuestData stored;
    if (!XmlPrefs::TryLoadPrefs(kKey, stored,
                                [this](const QuestData& record) { return Problem(record); }))
        return;
    questData = std::move(stored);
}

std::string QuestManager::Problem(const QuestData& record) const {
    // A claim reads its steps from the definition at the same position, so a stored list that
    // no longer matches the definitions would grow the wrong quest: their progress starts again.
    if (!Fits(record)) return "its quests do not match the quests of this game";
    for (std::size_t i = 0; i < bases.size(); ++i) {
        const QuestSaved& s = (*record.saveds)[i];
        const QuestBase& b = bases[i];
        // Goal and reward stand on their definition's steps, after the same number of claims.
        const long long over = static_cast<long long>(s.pupose) - b.first;
        // With first goal 10 and raise 5, a stored goal of 20 means two claims; with first reward
        // 100 and raise 20, the stored reward must then be 140. A goal of 22 is on no step and is
        // refused. If the goal does not raise, claims cannot be counted from it, so the goal must
        // equal the first one and the reward is not compared.
        const long long claims = b.raise > 0 ? over / b.raise : 0;
        const bool goal = over >= 0 && (b.raise > 0 ? over % b.raise == 0 : over == 0);
        const bool reward =
            b.raise <= 0 ||
            static_cast<long long>(b.reward.first) + claims * b.reward.raise == s.reward;
        if (!goal || !reward)
            return "quest " + std::to_string(i + 1) + ": pupose " + std::to_string(s.pupose) +
                   " and reward " + std::to_string(s.reward) + " are no goal and reward it sets";
    }
    return "";
}

bool QuestManager::Fits(const QuestData& record) const {
    if (!record.saveds || record.saveds->size() != bases.size()) return false;
    for (std::size_t i = 0; i < bases.size(); ++i)
        if ((*record.saveds)[i].kind != bases[i].kind) return false;
    return true;
}

// The pointer leads into questData and is good only until that record is replaced, as activation
// does.
const QuestSaved* QuestManager::GetSaved(std::size_t i) const {
    if (!questData || !questData->saveds || i >= questData->saveds->size()) return nullptr;
    return &(*questData->saveds)[i];
}

void QuestManager::Collect(QUEST_KIND kind, int value) {
    if (!questData || !questData->saveds) return;
    for (QuestSaved& s : *questData->saveds) {
        if (s.kind != kind) continue;
        // The sum is made in long long and then clamped, so 999,999,990 plus 20 stops at
        // 1,000,000,000, and a negative value cannot take progress below 0.
        s.collected = static_cast<int>(std::clamp(static_cast<long long>(s.collected) + value, 0LL,
                                                  static_cast<long long>(QuestSaved::kMaxValue)));
        Save();
    }
}

bool QuestManager::IsDone(QUEST_KIND kind) const {
    if (!questData || !questData->saveds) return false;
    for (const QuestSaved& s : *questData->saveds)
        if (s.kind == kind && s.collected >= s.pupose) return true;
    return false;
}

// Each matching quest is claimed at most once per call, even if progress already covers the raised
// goal. With 25 collected, goal 10 and raise 5, the first call moves the goal to 15 and the next
// call can claim again.
int QuestManager::Reward(QUEST_KIND kind) {
    int claimed = 0;
    if (!questData || !questData->saveds) return claimed;
    std::vector<QuestSaved>& saveds = *questData->saveds;
    for (std::size_t i = 0; i < saveds.size() && i < bases.size(); ++i) {
        QuestSaved& s = saveds[i];
        if (s.kind != kind || s.collected < s.pupose) continue;
        // A goal or reward past the game's limit ends the quest for good.
        if (static_cast<long long>(s.pupose) + bases[i].raise > QuestSaved::kMaxValue ||
            static_cast<long long>(s.reward) + bases[i].reward.raise > QuestSaved::kMaxValue)
            continue;
        QuestRewardEvent event{kind, s.reward};
        // Listeners run before the goal and reward grow, and the amount is read back from the
        // event afterwards. The reference s stays in use across this call, so a listener must not
        // replace the quest list.
        Eventon<QuestRewardEvent>::Trigger(&event);
        claimed += event.value;
        s.pupose += bases[i].raise;
        s.reward += bases[i].reward.raise;
        // Saved after each claim, so a claim already announced is stored before the next quest's
        // event goes out.
        Save();
    }
    return claimed;
}

void QuestManager::Save() {
    if (questData) XmlPrefs::TrySavePrefs(kKey, *questData);
}

}  // namespace ringside
