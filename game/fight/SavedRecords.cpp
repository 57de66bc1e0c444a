/*
 * Checks a saved text by parsing it as the record type its key stands for and dropping the parsed
 * result. Problem picks the type by comparing the key with each known name, and ProblemOf turns
 * the reader's parse error into the returned message.
 */
#include "game/fight/SavedRecords.h"

#include <string_view>

#include "game/audio/AudioData.h"
#include "game/fight/StoreData.h"
#include "game/progression/CheckInRewardData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/FortunesData.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/QuestData.h"
#include "game/progression/TutorialData.h"
#include "game/storage/XmlReader.h"

namespace ringside {
namespace {

template <class T>
std::string ProblemOf(const std::string& text, const std::string& key) {
    // Only XmlParseError becomes a message; another kind of exception passes through to the
    // caller.
    try {
        XmlReader::Read<T>(text, key);
        return "";
    } catch (const XmlParseError& e) {
        return e.what();
    }
}

}  // namespace

std::string SavedRecords::Problem(const std::string& key, const std::string& text) {
    if (key == "player_data") return ProblemOf<PlayerData>(text, key);
    // Both spellings of the key are accepted and read as the same type.
    if (key == "league_data" || key == "leaguage_data") return ProblemOf<LeaguageData>(text, key);
    if (key == "currency_data") return ProblemOf<CurrencyData>(text, key);
    if (key == "store_data") return ProblemOf<StoreData>(text, key);
    if (key == "tutorial_data") return ProblemOf<TutorialData>(text, key);
    if (key == "audio_data") return ProblemOf<AudioData>(text, key);
    if (key == "checkin_data") return ProblemOf<CheckInRewardData>(text, key);
    if (key == "fortune_data") return ProblemOf<FortunesData>(text, key);
    if (key == "quest_data") return ProblemOf<QuestData>(text, key);
    // An unmatched key gets a non-empty message, so it can't be mistaken for a text that passed.
    return "'" + key + "' is no record of the game";
}

}  // namespace ringside
