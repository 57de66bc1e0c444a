#pragma once
// The owned and worn items of one wearable slot; saved only inside PlayerData.
#include <string_view>
#include <vector>

#include "game/storage/XmlRecord.h"

namespace ringside {

struct EquiptmentData {
    std::vector<int> unlockeds;  // catalogue indices owned, in the order acquired, each once
    int equipted = 0;            // catalogue index worn

    static constexpr std::string_view kXmlName = "EquiptmentData";
    static void Describe(XmlFields<EquiptmentData>& f);
};

}  // namespace ringside
