/*
 * Stores the list of quest entries under one XML name.
 */
#include "game/progression/QuestData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void QuestData::Describe(XmlFields<QuestData>& f) {
    f.Add("saveds", &QuestData::saveds);
}

}  // namespace ringside
