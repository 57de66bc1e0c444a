/*
 * Names the player record's fields for its XML form and checks that a record's values are in
 * range. Problem answers with the first fault it meets, going through chances, prices, skin and
 * face and then the five slots, or with an empty string when it finds none, so a second fault
 * shows only once the first is gone.
 */
#include "game/progression/PlayerData.h"

#include <algorithm>

#include <cmath>
#include "game/storage/XmlFields.h"

namespace ringside {

void PlayerData::Describe(XmlFields<PlayerData>& f) {
    f.Add("name", &PlayerData::name);
    f.Add("sprNational", &PlayerData::sprNational);
    f.Add("critPrice", &PlayerData::critPrice);
    f.Add("stunPrice", &PlayerData::stunPrice);
    f.Add("critRate", &PlayerData::critRate);
    f.Add("stunRate", &PlayerData::stunRate);
    f.Add("skin", &PlayerData::skin);
    f.Add("face", &PlayerData::face);
    f.Add("hair", &PlayerData::hair);
    f.Add("shirt", &PlayerData::shirt);
    f.Add("glove", &PlayerData::glove);
    f.Add("pant", &PlayerData::pant);
    f.Add("shoe", &PlayerData::shoe);
}

std::string PlayerData::Problem(const PlayerData& record) {
    if (record.critRate < 0 || record.critRate > 100) return "critRate is outside 0..100";
    if (record.stunRate < 0 || record.stunRate > 100) return "stunRate is outside 0..100";
    // NaN compares false with everything, so price < 0 alone would let it pass.
    for (const double price : {record.critPrice, record.stunPrice})
        if (!std::isfinite(price) || price < 0) return "an upgrade price is negative or not finite";
    if (record.skin < 0 || record.face < 0) return "skin or face is negative";
    for (const auto* slot :
         {&record.hair, &record.shirt, &record.glove, &record.pant, &record.shoe}) {
        if (!*slot) continue;
        if ((*slot)->equipted < 0) return "a worn item is negative";
        for (const int index : (*slot)->unlockeds)
            if (index < 0) return "an owned item is negative";
        // (A slot that owns nothing yet wears its first item.)
        const auto& owned = (*slot)->unlockeds;
        // With items 0 and 2 owned, wearing 1 is refused and wearing 2 passes.
        if (!owned.empty() &&
            std::find(owned.begin(), owned.end(), (*slot)->equipted) == owned.end())
            return "a worn item (" + std::to_string((*slot)->equipted) + ") is not owned";
    }
    return "";
}
}  // namespace ringside
