/*
 * Names the quest list for XML and range-checks its numbers; matching entries to definitions is
 * QuestManager's part.
 */
#include "game/progression/QuestData.h"

#include <utility>

#include "game/storage/XmlFields.h"

namespace ringside {

void QuestData::Describe(XmlFields<QuestData>& f) {
    f.Add("saveds", &QuestData::saveds);
}

std::string QuestData::Problem(const QuestData& record) {
    // An absent list passes here, though QuestManager::Fits refuses it.
    if (!record.saveds) return "";
    for (const QuestSaved& s : *record.saveds) {
        const std::pair<const char*, int> fields[] = {
            {"collected", s.collected}, {"pupose", s.pupose}, {"reward", s.reward}};
        for (const auto& [name, value] : fields) {
            // The upper bound leaves room in an int for later additions.
            if (value < 0 || value > QuestSaved::kMaxValue)
                return std::string(name) + " " + std::to_string(value) + " is outside 0.." +
                       std::to_string(QuestSaved::kMaxValue);
        }
    }
    return "";
}

}  // namespace ringside
