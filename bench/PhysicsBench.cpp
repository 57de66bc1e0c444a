// Two fighters of 13 parts each dropped on a floor and stepped for a minute of play (3600 frames
// at 60 Hz): once through the engine's frame loop (nodes following bodies, contacts handed out,
// joints and colliders watched for changes) and once as bare Box2D with the same bodies, shapes,
// joints and steps. The ratio is what the engine layer costs on top of Box2D.
//
// Sleeping is off on both sides: in a match the fighters are driven every frame and never rest,
// and a heap of limbs that happens to settle on one side but not the other (the two runs are built
// in a different order, so they drift apart) would otherwise decide the ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "support/RagdollRecipe.h"
#include "support/TestDriver.h"

namespace {

using namespace eng;

constexpr int kFrames = 3600;
constexpr float kStep = 1.0f / 60.0f;
const Vec2 kStarts[2] = {{-3, 6}, {3, 6}};
const Vec2 kLunges[2] = {{12, 0}, {-12, 0}};  // toward each other, so they also meet
constexpr Vec2 kFloorAt{0, -6}, kFloorSize{60, 2};

// --- through the engine ---------------------------------------------------------------

struct EngineRun {
    TestDriver driver;
    PhysicsWorld* world = driver.engine().addSystem(std::make_unique<PhysicsWorld>());
    EngineRun() {
        world->setAllowSleeping(false);
        Node* floor = driver.scene().createNode("floor");
        floor->setLocalPosition(Vec3{kFloorAt});
        floor->add<BoxCollider>()->setSize(kFloorSize);
        const RagdollRecipe recipe = RagdollRecipe::fighter();
        for (int i = 0; i < 2; ++i) {
            Node* f = recipe.build(driver.scene(), kStarts[i], i == 0 ? "player" : "enemy");
            f->get<RigidBody>()->setVelocity(kLunges[i]);
        }
    }
};

// --- bare Box2D -----------------------------------------------------------------------

b2Body* rawPart(b2World& w, const RagdollPart& p, Vec2 at, float density, int16 group) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position = units::toMetres(at + p.position);
    bd.angularDamping = 0.05f;
    b2Body* b = w.CreateBody(&bd);
    b2FixtureDef fd;
    fd.friction = 0.4f;
    fd.filter.groupIndex = group;
    b2CircleShape circle;
    b2PolygonShape box;
    if (p.radius > 0) {
        circle.m_radius = units::toMetres(p.radius);
        fd.shape = &circle;
        fd.density = units::densityToBox2d(density);
    } else {
        // The same core the engine makes: the outline less Box2D's skin, weighing the outline.
        const float hx = units::toMetres(p.box.x) / 2, hy = units::toMetres(p.box.y) / 2;
        box.SetAsBox(hx - b2_polygonRadius, hy - b2_polygonRadius);
        fd.shape = &box;
        fd.density = units::densityToBox2d(density) * hx * hy /
                     ((hx - b2_polygonRadius) * (hy - b2_polygonRadius));
    }
    b->CreateFixture(&fd);
    return b;
}

struct RawRun {
    b2World world{units::toMetres(Vec2{0, -9.81f})};
    RawRun() {
        world.SetAllowSleeping(false);
        b2BodyDef fd;
        fd.position = units::toMetres(kFloorAt);
        b2PolygonShape floor;
        floor.SetAsBox(units::toMetres(kFloorSize.x) / 2 - b2_polygonRadius,
                       units::toMetres(kFloorSize.y) / 2 - b2_polygonRadius);
        world.CreateBody(&fd)->CreateFixture(&floor, 0);
        const RagdollRecipe recipe = RagdollRecipe::fighter();
        for (int i = 0; i < 2; ++i) {
            std::vector<b2Body*> bodies;
            for (const RagdollPart& p : recipe.parts) {
                bodies.push_back(
                    rawPart(world, p, kStarts[i], recipe.density, static_cast<int16>(-1 - i)));
                if (p.parent < 0) continue;
                const RagdollPart& parent = recipe.parts[static_cast<std::size_t>(p.parent)];
                b2RevoluteJointDef jd;
                jd.bodyA = bodies[static_cast<std::size_t>(p.parent)];
                jd.bodyB = bodies.back();
                jd.localAnchorA = units::toMetres(p.hinge - parent.position);
                jd.localAnchorB = units::toMetres(p.hinge - p.position);
                jd.enableLimit = true;
                jd.lowerAngle = units::toRadians(p.lowerAngle);
                jd.upperAngle = units::toRadians(p.upperAngle);
                world.CreateJoint(&jd);
            }
            bodies.front()->SetLinearVelocity(units::toMetres(kLunges[i]));
        }
    }
    void frames(int n) {
        for (int f = 0; f < n; ++f) world.Step(kStep, 8, 3);
    }
};

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_TwoFightersThroughTheEngine(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<EngineRun>();
        state.ResumeTiming();
        run->driver.frames(kFrames);
        benchmark::DoNotOptimize(run->world->stepCount());
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_TwoFightersThroughTheEngine)->Unit(benchmark::kMillisecond);

void BM_TwoFightersBareBox2d(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<RawRun>();
        state.ResumeTiming();
        run->frames(kFrames);
        benchmark::DoNotOptimize(run->world.GetBodyCount());
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_TwoFightersBareBox2d)->Unit(benchmark::kMillisecond);

// Both side by side in every iteration, so the ratio compares runs made under the same load.
void BM_EngineOverBareBox2d(benchmark::State& state) {
    double engineTime = 0, rawTime = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<EngineRun>();
        auto r = std::make_unique<RawRun>();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        e->driver.frames(kFrames);
        engineTime += seconds(t0);
        t0 = std::chrono::steady_clock::now();
        r->frames(kFrames);
        rawTime += seconds(t0);
        state.PauseTiming();
        e.reset();
        r.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = 1000 * engineTime / n;
    state.counters["box2d_ms"] = 1000 * rawTime / n;
    state.counters["ratio"] = rawTime > 0 ? engineTime / rawTime : 0;
}
BENCHMARK(BM_EngineOverBareBox2d)->Unit(benchmark::kMillisecond);

}  // namespace
