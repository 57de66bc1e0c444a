// The per-frame path of a match allocates nothing. A bot plays a whole match and its frames are
// counted: away from hits, and then every frame up to the knock-out, hits included, except
// those in which an effect pool built a new instance.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "game/bot/FightBot.h"
#include "game/core/ObjectManager.h"
#include "support/AllocationCounter.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

class MatchFrameAllocationTest : public FightFixture {
  protected:
    bool FileBackedPreferences() const override { return true; }
};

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

// Hits spawn effects (which subscribe to the game state), hit texts and voices and raise the
// punch to the HUD. Once the pools and lists have grown to the match's busiest moment (the
// first ten seconds show every kind of effect), none of that allocates.
TEST_F(MatchFrameAllocationTest, EveryFrameOfAMatchAllocatesNothingOnceThePoolsHaveGrown) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer routine frames are not pooled (so it sees them)";
#endif
    eng::DrawList::recordSources = false;
    FightBot bot;
    constexpr int kWarmUp = 600;  // frames
    int counted = 0, hits = 0;
    std::vector<int> allocating;
    for (int frame = 0; frame < 7200; ++frame) {
        if (ThePlayer()->hp <= 0 || TheEnemy()->hp <= 0) break;  // the finish screen opens
        const float hpBefore = ThePlayer()->hp + TheEnemy()->hp;
        const std::size_t instances = ObjectManager::objs().size();
        bot.Step();
        AllocationCounter count;
        driver->frames(1);
        const long long made = count.count();
        // A knock-out opens the finish screen, and a pool may build an instance it lacks.
        if (ThePlayer()->hp <= 0 || TheEnemy()->hp <= 0) break;
        if (frame < kWarmUp || ObjectManager::objs().size() != instances) continue;
        ++counted;
        if (ThePlayer()->hp + TheEnemy()->hp != hpBefore) ++hits;
        if (made > 0) allocating.push_back(frame);
    }
    EXPECT_GE(hits, 5) << "too few hits counted to say anything";
    EXPECT_TRUE(allocating.empty()) << allocating.size() << " of " << counted << " frames (" << hits
                                    << " with a hit) allocated, the first at frame "
                                    << (allocating.empty() ? -1 : allocating.front());
}

}  // namespace
}  // namespace ringside::testing
