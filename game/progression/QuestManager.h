#pragma once
// Repeatable, growing quests. Each quest counts progress of one kind toward a goal; once the
// goal is reached its reward may be claimed, which raises a QuestRewardEvent on the bus and
// grows the goal and the reward by the definition's steps. Progress is never cleared. The
// definitions come with the scene (bases); the progress is the preference "quest_data"
// (never gated).
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progression/QuestBase.h"
#include "game/progression/QuestData.h"

namespace ringside {

class QuestManager : public eng::Behaviour {
  public:
    static constexpr const char* kKey = "quest_data";

    std::optional<QuestData> questData;  // none without definitions
    std::vector<QuestBase> bases;

    static void describe(eng::Fields<QuestManager>& f);

    // The scene's manager, searched for on first use; nullptr when the scene has none.
    static QuestManager* Instance();

    // Adds value to the progress of every quest of that kind.
    void Collect(QUEST_KIND kind, int value);
    // Whether a quest of that kind has reached its goal.
    bool IsDone(QUEST_KIND kind) const;
    // Claims every reached quest of that kind: one event each, goal and reward grow once.
    // Answers the rewards claimed, together. Paying them is the bookkeeper's (Bookkeeper).
    int Reward(QUEST_KIND kind);

    // The progress entry of definition i, or nullptr.
    const QuestSaved* GetSaved(std::size_t i) const;

  protected:
    void onActivated() override;

  private:
    void Save();
    // A stored record fits when it has one entry per definition, of the same kinds in order.
    bool Fits(const QuestData& record) const;
    // What these quests could not have stored in record ("" when nothing).
    std::string Problem(const QuestData& record) const;

    static inline eng::Ref<QuestManager> mInstance;
};

}  // namespace ringside
