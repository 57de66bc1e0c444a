// The per-frame path of a match allocates nothing. A bot plays a whole match; every frame well
// after the last hit or sound (those start effects and voices, which may still fill pools) is
// counted, so a per-frame allocation anywhere in the engine or the match shows up here.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "game/bot/FightBot.h"
#include "tests/game/fight/FightFixture.h"
#include "support/AllocationCounter.h"

namespace ringside::testing {
namespace {

class MatchFrameAllocationTest : public FightFixture {};

TEST_F(MatchFrameAllocationTest, FramesAwayFromHitsAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer routine frames are not pooled (so it sees them)";
#endif
    eng::DrawList::recordSources = false;  // as the game runs
    FightBot bot;
    // Frames: a hit's effects have played out by then (the stun stars last the 2.5 s stun).
    constexpr int kQuietAfterHit = 180;
    int sinceHit = 0, quiet = 0;
    std::vector<int> allocating;
    for (int frame = 0; frame < 3600; ++frame) {
        const float hpBefore = ThePlayer()->hp + TheEnemy()->hp;
        const std::size_t soundsBefore = driver->sounds().size();
        bot.Step();
        AllocationCounter count;
        driver->frames(1);
        const long long made = count.count();
        const bool hit =
            ThePlayer()->hp + TheEnemy()->hp != hpBefore || driver->sounds().size() != soundsBefore;
        sinceHit = hit ? 0 : sinceHit + 1;
        if (frame < 120 || sinceHit < kQuietAfterHit) continue;  // warming up, or after a hit
        ++quiet;
        if (made > 0) allocating.push_back(frame);
    }
    EXPECT_GT(quiet, 200) << "too few frames away from hits to say anything";
    EXPECT_TRUE(allocating.empty())
        << allocating.size() << " of " << quiet << " quiet frames allocated, the first at frame "
        << (allocating.empty() ? -1 : allocating.front());
}

}  // namespace
}  // namespace ringside::testing
