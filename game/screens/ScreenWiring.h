#pragma once
// What the screens hear on the bus for the whole run, whichever scene is up: the match and the
// league announce, and these screens follow.
//
//   MatchOpeningEvent   the HUD and the fight intro open          MatchScreens.h
//   MatchStartingEvent  the league table closes under the match   MatchScreens.h
//   UnitDeathEvent      the revive offer or the result opens      KnockOut.h
//   LeagueLoadedEvent   the league table opens                    UILeage.h
//   LeagueRowsEvent     the open table redraws its rows           UILeage.h
//   SeasonEndEvent      the season summary opens                  UISeasonEnd.h
//   SeasonRewardEvent   the season reward opens                   UILeageReward.h
//   NewSeasonEvent      the new season's notice opens             UIUnlocked.h
//
// Made once where the game starts its scene (see app/main.cpp), before the first scene loads;
// its subscriptions end with it, so a second game put together in one process hears each
// event once. Screens that listen only while they are open hold their own EventListener.
#include "game/core/EventListener.h"
#include "game/core/Events.h"
#include "game/fight/FightEvents.h"
#include "game/progression/LeagueEvents.h"

namespace ringside {

class ScreenWiring {
  public:
    ScreenWiring();
    ScreenWiring(const ScreenWiring&) = delete;
    ScreenWiring& operator=(const ScreenWiring&) = delete;

  private:
    EventListener<MatchOpeningEvent> matchOpening_;
    EventListener<MatchStartingEvent> matchStarting_;
    EventListener<UnitDeathEvent> knockOut_;
    EventListener<LeagueLoadedEvent> leagueLoaded_;
    EventListener<LeagueRowsEvent> leagueRows_;
    EventListener<SeasonEndEvent> seasonEnd_;
    EventListener<SeasonRewardEvent> seasonReward_;
    EventListener<NewSeasonEvent> newSeason_;
};

}  // namespace ringside
