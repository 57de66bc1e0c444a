/*
 * Ties bus events to handlers of the match, league and season screens: the constructor hands each
 * listener its handler, then starts it. No handler comes with a screen instance, so events arrive
 * while those screens are closed.
 */
#include "game/screens/ScreenWiring.h"

#include "game/screens/KnockOut.h"
#include "game/screens/MatchScreens.h"
#include "game/screens/UILeage.h"
#include "game/screens/UILeageReward.h"
#include "game/screens/UISeasonEnd.h"
#include "game/screens/UIUnlocked.h"

namespace ringside {

ScreenWiring::ScreenWiring()
    : matchOpening_(&MatchScreens::OnMatchOpening),
      matchStarting_(&MatchScreens::OnMatchStarting),
      knockOut_(&KnockOut::OnUnitDeath),
      leagueLoaded_(&UILeage::OnLeagueLoaded),
      leagueRows_(&UILeage::OnLeagueRows),
      seasonEnd_(&UISeasonEnd::OnSeasonEnd),
      seasonReward_(&UILeageReward::OnSeasonReward),
      newSeason_(&UIUnlocked::OnNewSeason) {
    // Construction alone subscribes to nothing; a listener hears its event once Listen has run.
    matchOpening_.Listen();
    matchStarting_.Listen();
    knockOut_.Listen();
    leagueLoaded_.Listen();
    leagueRows_.Listen();
    seasonEnd_.Listen();
    seasonReward_.Listen();
    newSeason_.Listen();
}

}  // namespace ringside
