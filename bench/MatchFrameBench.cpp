// What a match frame costs, measured against what it cannot do without: Box2D's step.
//
//   BM_MatchFrameAllocations   heap allocations per frame over a whole bot-played match
//   BM_FullMatchVersusBox2D    frame time against b2World::Step timed inside the same frames,
//                              over the frames in play (from the bell, both standing) and the
//                              whole run, and against a Box2D-only replay of the match's world
//   BM_WindowedMatchFrame      the game in a window (1280x720 and 1920x1080, SDL's software
//                              renderer, under Xvfb when there is no screen), uncapped: the
//                              fight to the knock-out, the finish screen, the league
//   BM_StartUpToLeague         the game started headless until its league screen opens
//   BM_RssOverThousandMatches  the game's peak resident memory over 100 and over 1,000 bot
//                              matches (a few minutes)
//
// Each prints its figure into the summary table at the end of the run (BenchSummary.h).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchSummary.h"
#include "RealGame.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/bot/FightBot.h"
#include "game/core/ObjectManager.h"
#include "game/core/Singleton.h"
#include "game/fight/Enemy.h"
#include "game/fight/GameManager.h"
#include "game/fight/PlayGate.h"
#include "game/fight/Player.h"
#include "support/AllocationCounter.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMatchFrames = 3600;  // 60 s at 60 Hz
constexpr int kSettleFrames = 60;   // the first second: pools fill, textures load

double since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

using bench::FightScene;

// Both fighters in the ring with hit points left; false before the match and from the
// knock-out on.
bool BothStanding(float* hpSum = nullptr) {
    auto* game = ringside::Singleton<ringside::GameManager>::Instance();
    auto* p = game && game->GetPlayer() ? game->GetPlayer()->get<ringside::Player>() : nullptr;
    auto* e = game && game->GetEnemy() ? game->GetEnemy()->get<ringside::Enemy>() : nullptr;
    if (hpSum) *hpSum = p && e ? p->hp + e->hp : 0;
    return p && e && p->hp > 0 && e->hp > 0;
}

int TouchingContacts(const b2World& world) {
    int n = 0;
    for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
    return n;
}

// --- allocations --------------------------------------------------------------------

void BM_MatchFrameAllocations(benchmark::State& state) {
    std::int64_t total = 0, steadyTotal = 0, worst = 0, playTotal = 0;
    int steadyFrames = 0, allocating = 0, playFrames = 0, playHits = 0;
    for (auto _ : state) {
        auto driver = FightScene();
        ringside::FightBot bot;
        bool playing = true;
        for (int i = 0; i < kMatchFrames; ++i) {
            float hpBefore = 0;
            playing = playing && BothStanding(&hpBefore);
            const std::size_t instances = ringside::ObjectManager::objs().size();
            bot.Step();
            ringside::testing::AllocationCounter count;
            driver->frames(1);
            total += count.count();
            // The match itself once its pools have grown: after 10 s, up to the knock-out
            // (which opens the finish screen), leaving out frames where a pool built an
            // instance.
            float hpAfter = 0;
            playing = playing && BothStanding(&hpAfter);
            if (playing && i >= 600 && ringside::ObjectManager::objs().size() == instances) {
                ++playFrames;
                playTotal += count.count();
                playHits += hpAfter != hpBefore;
            }
            if (i < kSettleFrames) continue;
            ++steadyFrames;
            steadyTotal += count.count();
            worst = std::max(worst, count.count());
            allocating += count.count() > 0;
        }
    }
    const double frames = static_cast<double>(state.iterations()) * kMatchFrames;
    state.counters["allocs_per_frame"] = static_cast<double>(total) / frames;
    state.counters["allocs_per_frame_after_1s"] =
        static_cast<double>(steadyTotal) / std::max(1, steadyFrames);
    state.counters["frames_that_allocate"] = allocating;
    state.counters["worst_frame"] = static_cast<double>(worst);
    bench::Summary::record("1 allocations per match frame (headless, after 1 s)",
                           static_cast<double>(steadyTotal) / std::max(1, steadyFrames), "0",
                           std::to_string(allocating) + " of " + std::to_string(steadyFrames) +
                               " frames allocate (first sightings, the finish screen)");
    state.counters["allocs_in_play_after_10s"] =
        static_cast<double>(playTotal) / std::max(1, playFrames);
    bench::Summary::record("1 allocations per match frame in play, pools grown (after 10 s)",
                           static_cast<double>(playTotal) / std::max(1, playFrames), "0",
                           std::to_string(playFrames) + " frames to the knock-out, " +
                               std::to_string(playHits) + " with a hit");
}
BENCHMARK(BM_MatchFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

// --- Box2D alone ----------------------------------------------------------------------

// A copy of a world as Box2D alone would step it: every body with its place, velocities,
// awake flag and mass, every fixture with its shape, material and filter, every joint. The
// match's contact filter decides who touches whom from the colliders' layers, so the copy
// asks the same filter about the original fixtures.
class WorldCopy : public b2ContactFilter {
  public:
    explicit WorldCopy(const b2World& from) : world_(from.GetGravity()) {
        filter_ = from.GetContactManager().m_contactFilter;
        world_.SetContactFilter(this);
        world_.SetAllowSleeping(from.GetAllowSleeping());
        world_.SetWarmStarting(from.GetWarmStarting());
        world_.SetContinuousPhysics(from.GetContinuousPhysics());
        world_.SetSubStepping(from.GetSubStepping());
        std::unordered_map<const b2Body*, b2Body*> bodies;
        // Box2D keeps its lists newest first; copied oldest first, the copy's lists (and so
        // its solver order) come out the same.
        std::vector<const b2Body*> order;
        for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) order.push_back(b);
        for (auto it = order.rbegin(); it != order.rend(); ++it) bodies[*it] = copyBody(**it);
        std::vector<const b2Joint*> joints;
        for (const b2Joint* j = from.GetJointList(); j; j = j->GetNext()) joints.push_back(j);
        for (auto it = joints.rbegin(); it != joints.rend(); ++it) copyJoint(**it, bodies);
    }
    b2World& world() { return world_; }
    int skippedJoints() const { return skippedJoints_; }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto* sa = reinterpret_cast<b2Fixture*>(a->GetUserData().pointer);
        auto* sb = reinterpret_cast<b2Fixture*>(b->GetUserData().pointer);
        return filter_ && sa && sb ? filter_->ShouldCollide(sa, sb) : true;
    }

  private:
    b2Body* copyBody(const b2Body& s) {
        b2BodyDef d;
        d.type = s.GetType();
        d.position = s.GetPosition();
        d.angle = s.GetAngle();
        d.linearVelocity = s.GetLinearVelocity();
        d.angularVelocity = s.GetAngularVelocity();
        d.linearDamping = s.GetLinearDamping();
        d.angularDamping = s.GetAngularDamping();
        d.allowSleep = s.IsSleepingAllowed();
        d.awake = s.IsAwake();
        d.fixedRotation = s.IsFixedRotation();
        d.bullet = s.IsBullet();
        d.enabled = s.IsEnabled();
        d.gravityScale = s.GetGravityScale();
        b2Body* b = world_.CreateBody(&d);
        std::vector<const b2Fixture*> fixtures;
        for (const b2Fixture* f = s.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
            const b2Fixture& f = **it;
            b2FixtureDef fd;
            fd.shape = f.GetShape();
            fd.friction = f.GetFriction();
            fd.restitution = f.GetRestitution();
            fd.restitutionThreshold = f.GetRestitutionThreshold();
            fd.density = f.GetDensity();
            fd.isSensor = f.IsSensor();
            fd.filter = f.GetFilterData();
            fd.userData.pointer = reinterpret_cast<uintptr_t>(&f);
            b->CreateFixture(&fd);
        }
        if (d.type == b2_dynamicBody) {
            b2MassData m;
            s.GetMassData(&m);
            b->SetMassData(&m);
        }
        b->SetAwake(s.IsAwake());
        return b;
    }

    void copyJoint(const b2Joint& j, const std::unordered_map<const b2Body*, b2Body*>& bodies) {
        b2Body* a = bodies.at(const_cast<b2Joint&>(j).GetBodyA());
        b2Body* b = bodies.at(const_cast<b2Joint&>(j).GetBodyB());
        switch (j.GetType()) {
            case e_revoluteJoint: {
                const auto& r = static_cast<const b2RevoluteJoint&>(j);
                b2RevoluteJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.localAnchorA = r.GetLocalAnchorA();
                d.localAnchorB = r.GetLocalAnchorB();
                d.referenceAngle = r.GetReferenceAngle();
                d.enableLimit = r.IsLimitEnabled();
                d.lowerAngle = r.GetLowerLimit();
                d.upperAngle = r.GetUpperLimit();
                d.enableMotor = r.IsMotorEnabled();
                d.motorSpeed = r.GetMotorSpeed();
                d.maxMotorTorque = r.GetMaxMotorTorque();
                d.collideConnected = r.GetCollideConnected();
                world_.CreateJoint(&d);
                break;
            }
            case e_weldJoint: {
                const auto& w = static_cast<const b2WeldJoint&>(j);
                b2WeldJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.localAnchorA = w.GetLocalAnchorA();
                d.localAnchorB = w.GetLocalAnchorB();
                d.referenceAngle = w.GetReferenceAngle();
                d.stiffness = w.GetStiffness();
                d.damping = w.GetDamping();
                d.collideConnected = w.GetCollideConnected();
                world_.CreateJoint(&d);
                break;
            }
            case e_mouseJoint: {
                const auto& m = static_cast<const b2MouseJoint&>(j);
                b2MouseJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.target = m.GetTarget();
                d.maxForce = m.GetMaxForce();
                d.stiffness = m.GetStiffness();
                d.damping = m.GetDamping();
                d.collideConnected = m.GetCollideConnected();
                world_.CreateJoint(&d);
                break;
            }
            default:
                ++skippedJoints_;
                break;
        }
    }

    b2World world_;
    b2ContactFilter* filter_ = nullptr;
    int skippedJoints_ = 0;
};

// Frame and Step times summed over a run's frames, and over the frames in play.
struct FrameTimes {
    double frame = 0, step = 0;
    long long frames = 0, contacts = 0;
    void add(double frameSeconds, double stepSeconds, int touching) {
        frame += frameSeconds;
        step += stepSeconds;
        ++frames;
        contacts += touching;
    }
    double frameUs() const { return frames > 0 ? frame / static_cast<double>(frames) * 1e6 : 0; }
    double stepUs() const { return frames > 0 ? step / static_cast<double>(frames) * 1e6 : 0; }
    double ratio() const { return step > 0 ? frame / step : 0; }
    double touching() const {
        return frames > 0 ? static_cast<double>(contacts) / static_cast<double>(frames) : 0;
    }
};

// The two frames where the match changes load, timed apart from the others.
struct MatchEdges {
    FrameTimes bell;      // the intro closes (a new player: the first hint opens and is saved)
    FrameTimes knockOut;  // a fighter falls: the result opens and the match is booked
};

// Plays the bot's match for kMatchFrames frames, timing each frame and the Box2D step inside
// it. The frames in play are those from the bell on (before it, in the intro, the fighters
// sleep and the world barely steps) at whose end both fighters still stand. The knock-out's
// frame and those after it are the finish screen's, over an emptying world: a different load.
// inPlay, when given, receives whether each frame was in play; beforeFrame runs before each
// frame and afterMatch after the last, while the match's world still exists.
void PlayTimedMatch(bool listWanted, FrameTimes& all, FrameTimes& play,
                    FrameTimes* finish = nullptr, std::vector<char>* inPlay = nullptr,
                    const std::function<void(b2World&, int)>& beforeFrame = {},
                    const std::function<void()>& afterMatch = {}, MatchEdges* edges = nullptr) {
    auto driver = FightScene();
    driver->engine().system<eng::RenderSystem>()->setListWanted(listWanted);
    eng::PhysicsWorld* physics = eng::PhysicsWorld::current();
    b2World& world = physics->box2d();
    ringside::FightBot bot;
    bool standing = true;
    for (int i = 0; i < kMatchFrames; ++i) {
        if (beforeFrame) beforeFrame(world, i);
        const bool standingBefore = standing && BothStanding();
        const bool intro = ringside::PlayGate::IsHeld(ringside::PlayHold::Intro);
        bot.Step();
        const double step0 = physics->box2dStepSeconds();
        const auto t0 = Clock::now();
        driver->frames(1);
        const double frame = since(t0);
        const double step = physics->box2dStepSeconds() - step0;
        standing = standingBefore && BothStanding();
        const int touching = TouchingContacts(world);
        all.add(frame, step, touching);
        const bool counted = standing && !intro && i >= kSettleFrames;
        if (counted) play.add(frame, step, touching);
        if (!standing && finish) finish->add(frame, step, touching);
        if (inPlay) inPlay->push_back(counted);
        if (edges && intro && !ringside::PlayGate::IsHeld(ringside::PlayHold::Intro))
            edges->bell.add(frame, step, touching);
        if (edges && standingBefore && !standing) edges->knockOut.add(frame, step, touching);
    }
    // The copies ask the match's contact filter about its own fixtures: replayed before the
    // match's world goes.
    if (afterMatch) afterMatch();
}

// The league screen (the hub between matches) as the game opens it, headless: ten seconds
// timed after two to settle.
void TimeHub(FrameTimes& hub) {
    bench::RealGame game;
    game.load("Main");
    game.frames(120);
    for (int i = 0; i < 600; ++i) {
        const auto t0 = Clock::now();
        game.frames(1);
        hub.add(since(t0), 0, 0);
    }
}

void BM_FullMatchVersusBox2D(benchmark::State& state) {
    constexpr int kReplayEvery = 60;  // a fresh copy each second, so the replay tracks the match
    FrameTimes listAll, listPlay, replayAll, replayPlay;
    int skippedJoints = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<WorldCopy>> copies;
        std::vector<char> inPlay;
        const auto takeCopy = [&copies](b2World& world, int i) {
            if (i % kReplayEvery == 0) copies.push_back(std::make_unique<WorldCopy>(world));
        };
        const auto replay = [&] {
            std::size_t frame = 0;
            for (auto& copy : copies) {
                skippedJoints += copy->skippedJoints();
                b2World& w = copy->world();
                for (int i = 0; i < kReplayEvery; ++i, ++frame) {
                    const auto t0 = Clock::now();
                    w.Step(1.0f / 60.0f, 8, 3);
                    const double seconds = since(t0);
                    const int touching = TouchingContacts(w);
                    replayAll.add(seconds, seconds, touching);
                    if (frame < inPlay.size() && inPlay[frame])
                        replayPlay.add(seconds, seconds, touching);
                }
            }
            copies.clear();
        };
        PlayTimedMatch(true, listAll, listPlay, nullptr, &inPlay, takeCopy, replay);
    }
    // The same match as the headless game plays it: no screenshot asked, so nothing reads
    // the frames' draw list and it is not built. The finish screen after the knock-out, and
    // the league (the hub) afterwards, are timed in the same run.
    FrameTimes bareAll, barePlay, finish, hub;
    MatchEdges edges;
    for (long long n = 0; n < state.iterations(); ++n) {
        PlayTimedMatch(false, bareAll, barePlay, &finish, nullptr, {}, {}, &edges);
        TimeHub(hub);
    }

    state.counters["frame_in_play_us"] = barePlay.frameUs();
    state.counters["step_in_play_us"] = barePlay.stepUs();
    state.counters["ratio_in_play"] = barePlay.ratio();
    state.counters["frames_in_play"] =
        static_cast<double>(barePlay.frames) / static_cast<double>(state.iterations());
    state.counters["touching_in_play"] = barePlay.touching();
    state.counters["frame_whole_run_us"] = bareAll.frameUs();
    state.counters["ratio_whole_run"] = bareAll.ratio();
    state.counters["list_frame_in_play_us"] = listPlay.frameUs();
    state.counters["list_ratio_in_play"] = listPlay.ratio();
    state.counters["list_ratio_whole_run"] = listAll.ratio();
    state.counters["replay_step_in_play_us"] = replayPlay.frameUs();
    state.counters["list_ratio_to_replay_in_play"] =
        replayPlay.frameUs() > 0 ? listPlay.frameUs() / replayPlay.frameUs() : 0;
    state.counters["touching_replay_in_play"] = replayPlay.touching();
    state.counters["touching_whole_run"] = bareAll.touching();
    if (skippedJoints > 0) state.counters["joints_not_copied"] = skippedJoints;
    state.counters["bell_frame_us"] = edges.bell.frameUs();
    state.counters["knock_out_frame_us"] = edges.knockOut.frameUs();
    char note[260];
    std::snprintf(note, sizeof note,
                  "in play: frame %.1f us, Step %.1f us, %.1f touching, %lld frames; whole run "
                  "%.2f (%.1f / %.1f us); the bell's frame %.0f us, the knock-out's %.0f us",
                  barePlay.frameUs(), barePlay.stepUs(), barePlay.touching(),
                  barePlay.frames / std::max<long long>(1, state.iterations()), bareAll.ratio(),
                  bareAll.frameUs(), bareAll.stepUs(), edges.bell.frameUs(),
                  edges.knockOut.frameUs());
    bench::Summary::record("2 headless frame / Box2D step in play, no reader of the list",
                           barePlay.ratio(), "<= 1.5 (aim 1.2)", note);
    std::snprintf(note, sizeof note,
                  "in play: frame %.1f us, Step %.1f us; replay %.1f us, %.1f touching match / "
                  "%.1f replay; whole run %.2f",
                  listPlay.frameUs(), listPlay.stepUs(), replayPlay.frameUs(), listPlay.touching(),
                  replayPlay.touching(), listAll.ratio());
    bench::Summary::record("2 headless frame / Box2D step in play, list built", listPlay.ratio(),
                           "<= 1.5 (aim 1.2)", note);
    const double playUs = barePlay.frameUs();
    state.counters["finish_frame_us"] = finish.frameUs();
    state.counters["hub_frame_us"] = hub.frameUs();
    std::snprintf(note, sizeof note, "finish %.1f us (%lld frames) against %.1f us in play",
                  finish.frameUs(), finish.frames / std::max<long long>(1, state.iterations()),
                  playUs);
    bench::Summary::record("2 headless finish-screen frame / in-play frame",
                           playUs > 0 ? finish.frameUs() / playUs : 0, "<= 0.5", note);
    std::snprintf(note, sizeof note, "league %.1f us (%lld frames) against %.1f us in play",
                  hub.frameUs(), hub.frames / std::max<long long>(1, state.iterations()), playUs);
    bench::Summary::record("2 headless hub frame / in-play frame",
                           playUs > 0 ? hub.frameUs() / playUs : 0, "<= 0.5", note);
}
BENCHMARK(BM_FullMatchVersusBox2D)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- the window ---------------------------------------------------------------------------

// Plays the player's side from inside the frame, where the game's own bot acts: after the
// window's events are taken, before the screens see the pointer.
class BotAtTheStick : public eng::System {
  public:
    void frameBegin(eng::Engine&) override { bot_.Step(); }

  private:
    ringside::FightBot bot_;
};

// One part of the run: each frame's work and the allocations made in it, on any thread.
struct WindowPhase {
    std::vector<double> ms;
    std::vector<long long> made;
    long long allocs = 0, worstAllocs = 0, allocating = 0;
    void add(double frameMs, long long allocations) {
        ms.push_back(frameMs);
        made.push_back(allocations);
        allocs += allocations;
        worstAllocs = std::max(worstAllocs, allocations);
        allocating += allocations > 0;
    }
    long long medianAllocs() const {
        if (made.empty()) return 0;
        std::vector<long long> sorted = made;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        return sorted[sorted.size() / 2];
    }
    double allocatingOver(long long n) const {
        long long over = 0;
        for (long long m : made) over += m > n;
        return made.empty() ? 0
                            : 100.0 * static_cast<double>(over) / static_cast<double>(made.size());
    }
    double mean() const {
        double sum = 0;
        for (double m : ms) sum += m;
        return ms.empty() ? 0 : sum / static_cast<double>(ms.size());
    }
    double over(double budgetMs) const {
        long long n = 0;
        for (double m : ms) n += m > budgetMs;
        return ms.empty() ? 0 : 100.0 * static_cast<double>(n) / static_cast<double>(ms.size());
    }
    double percentile(double p) {
        if (ms.empty()) return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * sorted.size()))];
    }
    double allocsPerFrame() const {
        return ms.empty() ? 0 : static_cast<double>(allocs) / static_cast<double>(ms.size());
    }
};

// The game in a real window (SDL's software renderer, under Xvfb when there is no screen) at
// the size asked: the fight scene as `ringside --scene fight` opens it, played by the bot to
// the knock-out, five seconds of the finish screen, then the league (the hub) for ten
// seconds. A frame is the whole of Engine::runFrame through the game's own SDL backend
// (events, the game, drawing, presenting), unpaced: each frame one 1/60 s step, the next
// begun at once.
void BM_WindowedMatchFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run -s \"-screen 0 1920x1080x24\"");
        return;
    }
    constexpr int kFinishFrames = 300, kHubSettle = 120, kHubFrames = 600;
    constexpr int kSteadyFrom = 600;  // frames: the match's pools have grown by then
    WindowPhase play, steady, finish, hub;
    int pixelsW = 0, pixelsH = 0;
    for (auto _ : state) {
        auto backend = eng::makeSdlBackend({.width = width,
                                            .height = height,
                                            .vsync = false,
                                            .paced = false,
                                            .renderer = eng::RendererMode::Software});
        if (!backend) {
            state.SkipWithError("no window could be opened");
            return;
        }
        bench::RealGame game(std::move(backend), std::make_unique<BotAtTheStick>());
        game.load("fight");
        for (WindowPhase* ph : {&play, &steady, &finish, &hub}) {
            ph->ms.reserve(kMatchFrames * 2);
            ph->made.reserve(kMatchFrames * 2);
        }
        int knockOut = -1;
        for (int i = 0; i < kMatchFrames * 2; ++i) {
            const bool standing = BothStanding();
            const std::size_t instances = ringside::ObjectManager::objs().size();
            const auto t0 = Clock::now();
            std::int64_t made = 0;
            {
                ringside::testing::AllocationCounter count;
                game.frames(1);
                made = count.count();
            }
            const double ms = since(t0) * 1e3;
            if (standing && !BothStanding()) knockOut = i;
            if (i < kSettleFrames) continue;
            if (knockOut < 0) {
                play.add(ms, made);
                if (i >= kSteadyFrom && ringside::ObjectManager::objs().size() == instances)
                    steady.add(ms, made);
            } else if (i > knockOut) {
                finish.add(ms, made);
                if (i - knockOut >= kFinishFrames) break;
            }
        }
        game.load("Main");
        for (int i = 0; i < kHubSettle + kHubFrames; ++i) {
            const auto t0 = Clock::now();
            std::int64_t made = 0;
            {
                ringside::testing::AllocationCounter count;
                game.frames(1);
                made = count.count();
            }
            if (i >= kHubSettle) hub.add(since(t0) * 1e3, made);
        }
        pixelsW = eng::screen().width;
        pixelsH = eng::screen().height;
    }
    const double playMs = play.mean();
    state.counters["fps_in_play"] = playMs > 0 ? 1000 / playMs : 0;
    state.counters["frame_ms_in_play"] = playMs;
    state.counters["p99_ms_in_play"] = play.percentile(0.99);
    state.counters["over_16_7ms_pct"] = play.over(1000.0 / 60);
    state.counters["frames_in_play"] = static_cast<double>(play.ms.size());
    state.counters["finish_ms"] = finish.mean();
    state.counters["hub_ms"] = hub.mean();
    state.counters["finish_to_play"] = playMs > 0 ? finish.mean() / playMs : 0;
    state.counters["hub_to_play"] = playMs > 0 ? hub.mean() / playMs : 0;
    state.counters["allocs_steady"] = steady.allocsPerFrame();
    state.counters["allocs_steady_worst"] = static_cast<double>(steady.worstAllocs);
    state.counters["allocs_steady_median"] = static_cast<double>(steady.medianAllocs());
    state.counters["frames_over_5_allocs_pct"] = steady.allocatingOver(5);
    state.counters["allocs_in_play"] = play.allocsPerFrame();
    state.counters["allocs_finish"] = finish.allocsPerFrame();
    state.counters["allocs_hub"] = hub.allocsPerFrame();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    char note[260];
    std::snprintf(note, sizeof note,
                  "%dx%d pixels; %.2f ms a frame in play, 99 %% within %.2f, %.1f %% over "
                  "16.7 ms, %zu frames",
                  pixelsW, pixelsH, playMs, play.percentile(0.99), play.over(1000.0 / 60),
                  play.ms.size());
    bench::Summary::record("3 window fps in play, " + size + ", software renderer",
                           playMs > 0 ? 1000 / playMs : 0, ">= 60, <= 1 % over", note);
    std::snprintf(note, sizeof note, "finish %.2f ms (%.2f of play), hub %.2f ms (%.2f of play)",
                  finish.mean(), playMs > 0 ? finish.mean() / playMs : 0, hub.mean(),
                  playMs > 0 ? hub.mean() / playMs : 0);
    bench::Summary::record("3 window finish-screen frame / in-play frame, " + size,
                           playMs > 0 ? finish.mean() / playMs : 0, "<= 0.5", note);
    bench::Summary::record("3 window hub frame / in-play frame, " + size,
                           playMs > 0 ? hub.mean() / playMs : 0, "<= 0.5", note);
    std::snprintf(note, sizeof note,
                  "malloc family, every thread; median %lld, %.1f %% of frames over 5, worst "
                  "%lld; in play %.1f, finish %.1f, hub %.1f",
                  steady.medianAllocs(), steady.allocatingOver(5), steady.worstAllocs,
                  play.allocsPerFrame(), finish.allocsPerFrame(), hub.allocsPerFrame());
    bench::Summary::record("1 allocations per steady window frame, " + size,
                           steady.allocsPerFrame(), "<= 5", note);
}
BENCHMARK(BM_WindowedMatchFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// --- start-up and memory -----------------------------------------------------------------

std::string GameBinary() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ringside").string();
}

// Runs the game with `args` in a fresh data folder; the wall time in seconds, and the
// process's peak resident memory in KiB in *peakKib when asked.
double RunGame(std::vector<std::string> args, long* peakKib = nullptr) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("ringside-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    args.insert(args.begin(), GameBinary());
    args.push_back("--data-dir");
    args.push_back(dir.string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = Clock::now();
    pid_t pid = 0;
    double seconds = -1;
    if (posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        seconds = since(t0);
        if (peakKib) *peakKib = usage.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&io);
    std::filesystem::remove_all(dir);
    return seconds;
}

void BM_StartUpToLeague(benchmark::State& state) {
    // The splash screen holds for a second of game time, which headless frames pass at once;
    // by frame 75 the league screen is up.
    std::vector<double> runs;
    for (auto _ : state) runs.push_back(RunGame({"--headless", "--frames", "75", "--seed", "1"}));
    std::sort(runs.begin(), runs.end());
    const double median = runs.empty() ? 0 : runs[runs.size() / 2] * 1e3;
    state.counters["median_ms"] = median;
    bench::Summary::record("5 start-up to the league screen, headless (ms)", median, "<= 60",
                           "whole process, median of " + std::to_string(runs.size()));
}
BENCHMARK(BM_StartUpToLeague)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_RssOverThousandMatches(benchmark::State& state) {
    // The game itself, headless, its bot playing the career: peak resident memory of a run of
    // 100 matches and of a run of 1,000.
    long at100 = 0, at1000 = 0;
    for (auto _ : state) {
        RunGame({"--headless", "--autoplay", "100", "--seed", "1"}, &at100);
        RunGame({"--headless", "--autoplay", "1000", "--seed", "1"}, &at1000);
    }
    state.counters["rss_100_mib"] = static_cast<double>(at100) / 1024;
    state.counters["rss_1000_mib"] = static_cast<double>(at1000) / 1024;
    const double growth =
        at100 > 0 ? (static_cast<double>(at1000) / static_cast<double>(at100) - 1) * 100 : 0;
    state.counters["growth_pct"] = growth;
    char note[96];
    std::snprintf(note, sizeof note, "peak %.2f MiB over 100, %.2f MiB over 1000 (--autoplay)",
                  static_cast<double>(at100) / 1024, static_cast<double>(at1000) / 1024);
    bench::Summary::record("4 RSS growth from 100 to 1000 matches (%)", growth, "<= 2", note);
}
BENCHMARK(BM_RssOverThousandMatches)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
