#pragma once
// The one place coins are booked. A match result, the season reward, every reward claim (the
// daily reward, a spin of the wheel, a quest) and every purchase (gym, shop) are each one commit
// together with what they pay for: the league rows of the match, the new season, the claim
// itself, what was bought. A crash keeps all of
// a booking or none of it, so nothing is paid twice and no claim is spent unpaid. After each
// commit the booking is raised on the bus (BookingEvents.h); the screens only show it.
//
// Every call works on the scene's managers; a missing one books nothing of its part (no wallet:
// no coins; no league: no rows).
#include <cstdint>

#include "game/core/QuestKind.h"
#include "game/progression/Atlas.h"
#include "game/progression/BookingEvents.h"

namespace ringside {

class Bookkeeper {
  public:
    Bookkeeper() = delete;

    // The match that just ended: a win pays GameConfig::matchReward coins and matchPoint
    // points; both outcomes book the player's and the opponent's rows and the matchday's other
    // rows (which may end the season).
    static MatchBookedEvent BookMatch(bool isVictory);
    // The reward of a season finished first (GameConfig::leagueReward coins) and the new season.
    static SeasonRewardBookedEvent BookSeasonReward();
    // Claims the calendar's entry index and pays its value; nothing when it is claimed already
    // or outside the table (coins 0).
    static DailyRewardBookedEvent BookDailyReward(int index);
    // A spin of the wheel has arrived: uses its turn and pays the slot drawn.
    static SpinBookedEvent BookSpin();
    // Claims every reached quest of the kind and pays their rewards (coins 0 when none was).
    static QuestRewardBookedEvent BookQuests(QUEST_KIND kind);

    // A purchase: takes price from the wallet together with one percent more stun (stun) or
    // critical-hit chance, or with the catalogue item at index of atlas. Answers false, booking
    // nothing, without a wallet or the player's record or when the balance is below price.
    static bool BookTraining(bool stun, double price);
    static bool BookPurchase(Atlas atlas, int index, double price);
};

}  // namespace ringside
