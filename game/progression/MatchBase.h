#pragma once
// One participant of the current or next match. Never saved, but described like the saved
// records so it can be logged or kept as XML.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/RoundSide.h"
#include "game/storage/XmlRecord.h"

namespace ringside {

struct MatchBase {
    RoundSide side = RoundSide::none;  // the half of the arena the fighter starts in
    std::optional<std::string> name;   // display name; for the enemy, the champion name

    static constexpr std::string_view kXmlName = "MatchBase";
    static void Describe(XmlFields<MatchBase>& f);
};

}  // namespace ringside
