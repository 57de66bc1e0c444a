// The game's wiring on the bus (ScreenWiring) is an object of the game that puts it together,
// not of the process: each game hears an announcement once, and a game without it
// hears nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "game/core/Eventon.h"
#include "game/core/Singleton.h"
#include "game/fight/GameManager.h"
#include "game/fight/Player.h"
#include "game/progression/TutorialManager.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIRevice.h"
#include "game/support/GameWiring.h"
#include "support/TestDriver.h"

namespace ringside {
namespace {

bool Open(const Dialog* d) {
    return d && d->isActiveAndEnabled();
}

// What the player's first knock-out in a match opened.
struct KnockOutOpened {
    bool revive = false;
    bool result = false;
};

// One game put together on the fight scene, with the wiring or without it, and the player
// knocked out once in a running match.
KnockOutOpened FirstKnockOut(bool wired) {
    std::optional<testsupport::GameWiring> wiring;
    if (wired) wiring.emplace();
    auto driver = eng::TestDriver::withPhysics();
    EXPECT_TRUE(driver->engine().loadSceneNow("fight"));
    if (auto* t = Singleton<TutorialManager>::Instance()) t->GetData().isDrag = true;
    driver->seconds(2);  // past the intro: hits count
    GameManager* game = Singleton<GameManager>::Instance();
    Player* player = game && game->GetPlayer() ? game->GetPlayer()->get<Player>() : nullptr;
    EXPECT_TRUE(player);
    if (!player) return {};
    player->hp = 5;
    player->OnHpMinus(5);
    driver->frames(1);
    return {Open(UIRevice::Instance()), Open(UIFinish::Instance())};
}

// Games one after another in one process: a first knock-out is the revive offer in each wired
// game. A second subscription left from the first game would hear the same death once more
// and, the revive already spent, open the defeat; a game without wiring opens nothing.
TEST(GameWiring, EachGameInOneProcessHearsAKnockOutOnce) {
    struct Case {
        bool wired;
        bool revive;
    };
    int game = 0;
    for (const Case k : {Case{true, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(++game);
        const KnockOutOpened opened = FirstKnockOut(k.wired);
        EXPECT_EQ(opened.revive, k.revive);
        EXPECT_FALSE(opened.result);
    }
}

template <class E>
std::size_t Subscribers() {
    return Eventon<E>::SubscriberCount();
}

// Every announcement the wiring follows has one subscriber more while a wiring lives, and
// none once it has ended, however many games came before.
TEST(GameWiring, EachEventItFollowsIsHeardOnceWhileItLivesAndNotAfter) {
    using Counts = std::array<std::size_t, 8>;
    const auto counts = [] {
        return Counts{Subscribers<UnitDeathEvent>(),     Subscribers<MatchOpeningEvent>(),
                      Subscribers<MatchStartingEvent>(), Subscribers<LeagueLoadedEvent>(),
                      Subscribers<LeagueRowsEvent>(),    Subscribers<SeasonEndEvent>(),
                      Subscribers<SeasonRewardEvent>(),  Subscribers<NewSeasonEvent>()};
    };
    const Counts before = counts();
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        {
            const testsupport::GameWiring wiring;
            const Counts during = counts();
            for (std::size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(during[i], before[i] + 1) << "event " << i;
        }
        EXPECT_EQ(counts(), before);
    }
}

}  // namespace
}  // namespace ringside
