#pragma once
// The player record. Saved as "player_data".
//
// A new record sets nothing: texts and the five slots are absent, numbers 0. The character
// manager builds the richer starting record (name "Player", every slot owning and wearing item 0,
// rates 10, prices 100) itself; a record read from a file starts from this empty one.
#include <optional>
#include <string>
#include <string_view>

#include "game/progression/EquiptmentData.h"
#include "game/storage/XmlRecord.h"

namespace ringside {

struct PlayerData {
    std::optional<std::string> name;         // display name
    std::optional<std::string> sprNational;  // flag sprite name
    double critPrice = 0.0;                  // coins for the next critical-hit upgrade
    double stunPrice = 0.0;                  // coins for the next stun upgrade
    int critRate = 0;                        // critical-hit chance, percent 0..100
    int stunRate = 0;                        // stun chance, percent 0..100
    int skin = 0;                            // catalogue index of the skin colour
    int face = 0;                            // catalogue index of the face
    std::optional<EquiptmentData> hair;
    std::optional<EquiptmentData> shirt;
    std::optional<EquiptmentData> glove;
    std::optional<EquiptmentData> pant;
    std::optional<EquiptmentData> shoe;

    static constexpr std::string_view kXmlName = "PlayerData";
    static void Describe(XmlFields<PlayerData>& f);
    // Chances within 0..100, prices finite and not negative, catalogue indices not negative.
    static std::string Problem(const PlayerData& record);
};

}  // namespace ringside
