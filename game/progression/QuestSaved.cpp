/*
 * Stores one quest's kind, progress, goal and reward amount; the kind is saved by its member name.
 */
#include "game/progression/QuestSaved.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void QuestSaved::Describe(XmlFields<QuestSaved>& f) {
    f.Add("kind", &QuestSaved::kind);
    f.Add("collected", &QuestSaved::collected);
    f.Add("pupose", &QuestSaved::pupose);
    f.Add("reward", &QuestSaved::reward);
}

}  // namespace ringside
