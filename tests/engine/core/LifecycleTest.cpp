/*
 * Runs small scenes through a TestDriver and checks when the engine calls a Behaviour's hooks, and
 * in what order. The behaviours write each call into one shared journal, which the fixture empties
 * before a test and which tests clear again to look at a single step. Changes of state are made on
 * nodes, driver.frames() advances the engine, and the journal or a frame counter is then compared
 * with the expected sequence. Two further tests stand apart from the journal: one checks world and
 * local transforms through reparenting, the other checks the lookup of systems by type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Engine.h"
#include "support/TestDriver.h"

using namespace eng;

namespace {

// One list for the whole process, so entries outlive the test that made them; without the clear in
// SetUp they would show up in the next one.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public Behaviour {
  public:
    std::string tag = "r";
    // Frames are counted and not journalled, so the journal holds only the one-off transitions and
    // stays the same length however many frames run.
    int frames = 0;

  protected:
    void onCreated() override { journal().push_back(tag + ":created"); }
    void onActivated() override { journal().push_back(tag + ":activated"); }
    void onStarted() override { journal().push_back(tag + ":started"); }
    void onFrame() override { ++frames; }
    void onDeactivated() override { journal().push_back(tag + ":deactivated"); }
    void onDestroyed() override { journal().push_back(tag + ":destroyed"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { journal().clear(); }
    TestDriver driver;
};

TEST_F(LifecycleTest, ParentActivationReachesChildrenAndStartWaitsForTheFrame) {
    Node* parent = driver.scene().createNode("parent");
    // Switched off before anything is added, so no hook runs until both tags are set; otherwise
    // the entries would carry the default "r".
    parent->setActive(false);
    Node* child = parent->createChild("child");
    auto* a = parent->add<Recorder>();
    a->tag = "p";
    auto* b = child->add<Recorder>();
    b->tag = "c";
    EXPECT_TRUE(journal().empty()) << "nothing runs while the parent is inactive";

    parent->setActive(true);
    // The parent finishes both of its hooks before the child gets its first. onStarted is absent:
    // it waits for the next frame, which also delivers the first onFrame.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"p:created", "p:activated", "c:created", "c:activated"}));
    driver.frames(1);
    EXPECT_EQ(journal().size(), 6u);
    EXPECT_EQ(journal()[4], "p:started");
    EXPECT_EQ(journal()[5], "c:started");
    EXPECT_EQ(a->frames, 1);
    EXPECT_EQ(b->frames, 1);
}

TEST_F(LifecycleTest, InactiveObjectsGetNoFrameCallsAndReappearWithoutANewStart) {
    Node* n = driver.scene().createNode("n");
    auto* r = n->add<Recorder>();
    driver.frames(2);
    n->setActive(false);
    driver.frames(3);
    EXPECT_EQ(r->frames, 2);
    n->setActive(true);
    driver.frames(1);
    EXPECT_EQ(r->frames, 3);
    // There is a second "r:activated" but no second "r:started": a behaviour starts once in its
    // life.
    EXPECT_EQ(journal(), (std::vector<std::string>{"r:created", "r:activated", "r:started",
                                                   "r:deactivated", "r:activated"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDeactivatesChildrenThatWereActive) {
    Node* parent = driver.scene().createNode("parent");
    Node* on = parent->createChild("on");
    Node* off = parent->createChild("off");
    off->setActive(false);
    on->add<Recorder>()->tag = "on";
    off->add<Recorder>()->tag = "off";
    // Adding to an active node runs hooks before the tag is assigned, so those entries read
    // "r:..." and are dropped here.
    journal().clear();
    parent->setActive(false);
    // "off" was already inactive, so it gets no second notice. "on" keeps its own switch set and
    // is inactive only through its parent.
    EXPECT_EQ(journal(), std::vector<std::string>{"on:deactivated"});
    EXPECT_FALSE(on->activeInHierarchy());
    EXPECT_TRUE(on->activeSelf());
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndRefsEmpty) {
    Node* n = driver.scene().createNode("n");
    auto* r = n->add<Recorder>();
    Ref<Recorder> ref(r);
    Ref<Node> nodeRef(n);
    destroy(n);
    EXPECT_TRUE(ref) << "still alive until the frame ends";
    driver.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(nodeRef);
    EXPECT_EQ(journal().back(), "r:destroyed");
    // Only the last two entries are checked, so the test does not settle whether a node destroyed
    // before its first frame is started.
    EXPECT_EQ(journal()[journal().size() - 2], "r:deactivated");
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButNotActivated) {
    Node* n = driver.scene().createNode("n");
    n->setActive(false);
    auto* r = n->add<Recorder>();
    // Disabled while the node is still inactive, so that activation finds it disabled. It then
    // gets onCreated alone, and the other hooks follow once it is enabled.
    r->setEnabled(false);
    n->setActive(true);
    EXPECT_EQ(journal(), std::vector<std::string>{"r:created"});
    driver.frames(1);
    EXPECT_EQ(r->frames, 0);
    r->setEnabled(true);
    driver.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"r:created", "r:activated", "r:started"}));
    EXPECT_EQ(r->frames, 1);
}

TEST_F(LifecycleTest, FindActiveSkipsInactiveObjects) {
    Node* a = driver.scene().createNode("a");
    a->add<Recorder>();
    a->setActive(false);
    EXPECT_EQ(driver.scene().findActive<Recorder>(), nullptr);
    a->setActive(true);
    EXPECT_EQ(driver.scene().findActive<Recorder>(), a->get<Recorder>());
}

TEST(TransformTest, WorldPositionRotationAndKeepWorldReparenting) {
    TestDriver driver;
    Node* parent = driver.scene().createNode("parent");
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalRotation(90);
    parent->setLocalScale({2, 2, 1});
    Node* child = parent->createChild("child");
    child->setLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // parent's (10, 0) to (10, 2). Its up vector (0, 1) turns to (-1, 0).
    EXPECT_NEAR(child->position().x, 10, 1e-4);
    EXPECT_NEAR(child->position().y, 2, 1e-4);
    EXPECT_NEAR(child->up().x, -1, 1e-4);

    // With true the world placement is kept, so the parent's rotation and scale move into the
    // child's own values: 90 degrees and a scale of 2. Going back under the parent must undo this
    // exactly.
    child->setParent(nullptr, true);
    EXPECT_NEAR(child->position().x, 10, 1e-4);
    EXPECT_NEAR(child->position().y, 2, 1e-4);
    EXPECT_NEAR(child->rotation(), 90, 1e-4);
    EXPECT_NEAR(child->localScale().x, 2, 1e-4);

    child->setParent(parent, true);
    EXPECT_NEAR(child->localPosition().x, 1, 1e-4);
    EXPECT_NEAR(child->localPosition().y, 0, 1e-4);
    EXPECT_NEAR(child->localScale().x, 1, 1e-4);

    // Sets the world position, so the rotated and scaled parent has to be undone: the local
    // position becomes (0, 5), not (0, 0).
    child->setPosition({0, 0, 0});
    EXPECT_NEAR(child->position().x, 0, 1e-4);
    EXPECT_NEAR(child->position().y, 0, 1e-4);
}

// Behaviours that leave onFrame or onLateFrame at the default stop being visited; the rest
// keep their calls, in the order they were activated, through deactivation and reactivation.
class Tagged : public Behaviour {
  public:
    std::string tag;
    Node* spawnUnder = nullptr;  // adds a FrameOnly there on its first frame

  protected:
    // Only declared here, because its body adds a FrameOnly, which is not complete until further
    // down.
    void frame();
    void late() { journal().push_back(tag + ".l"); }
};
class Neither : public Tagged {};
class FrameOnly : public Tagged {
    void onFrame() override { frame(); }
};
class LateOnly : public Tagged {
    void onLateFrame() override { late(); }
};
class Both : public Tagged {
    void onFrame() override { frame(); }
    void onLateFrame() override { late(); }
};
void Tagged::frame() {
    journal().push_back(tag + ".f");
    // The exchange clears the pointer as it reads it, so the node is added to once and not on
    // every later frame.
    if (Node* n = std::exchange(spawnUnder, nullptr)) n->add<FrameOnly>()->tag = "new";
}

TEST_F(LifecycleTest, FrameCallsReachOnlyTheBehavioursThatTakeThemInOrder) {
    Scene& scene = driver.scene();
    // A braced list is evaluated from left to right, so the behaviours are activated in the order
    // n, a, b, c, d, which the expected sequences rely on.
    std::vector<Tagged*> callers{
        scene.createNode("n")->add<Neither>(), scene.createNode("a")->add<FrameOnly>(),
        scene.createNode("b")->add<LateOnly>(), scene.createNode("c")->add<Both>(),
        scene.createNode("d")->add<FrameOnly>()};
    for (Tagged* t : callers) t->tag = t->node()->name();
    // All onFrame calls come before the first onLateFrame, so "c" appears once in each half. "n"
    // overrides neither hook and never appears.
    const std::vector<std::string> everyFrame{"a.f", "c.f", "d.f", "b.l", "c.l"};
    for (int i = 0; i < 3; ++i) {
        journal().clear();
        driver.frames(1);
        EXPECT_EQ(journal(), everyFrame) << "frame " << i;
    }
    // Switched off and on again, "a" still gets its calls; one added during a frame joins
    // from the next frame, after those already there.
    callers[1]->node()->setActive(false);
    journal().clear();
    driver.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"c.f", "d.f", "b.l", "c.l"}));
    callers[1]->node()->setActive(true);
    callers[3]->spawnUnder = driver.scene().createNode("spawn");
    journal().clear();
    driver.frames(1);
    // "a" was reactivated last yet is still called first, so it kept its old place. The behaviour
    // "c" adds during this frame is not called until the next.
    EXPECT_EQ(journal(), everyFrame);
    journal().clear();
    driver.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.f", "c.f", "d.f", "new.f", "b.l", "c.l"}));
}

// The engine keeps its answer to system<S>() per type: a system added after it was asked for
// is found all the same, and the first of a type stays the one found.
TEST(SystemLookupTest, ASystemAddedAfterItWasAskedForIsFound) {
    // A type local to this test, so the engine cannot already have a system of it.
    struct Counter : System {};
    TestDriver driver;
    Engine& e = driver.engine();
    // Asking before adding is the point of the test: if the engine held on to this null answer,
    // the lookup after addSystem would fail.
    ASSERT_EQ(e.system<Counter>(), nullptr);
    auto* first = e.addSystem(std::make_unique<Counter>());
    EXPECT_EQ(e.system<Counter>(), first);
    e.addSystem(std::make_unique<Counter>());
    EXPECT_EQ(e.system<Counter>(), first);
}

}  // namespace
