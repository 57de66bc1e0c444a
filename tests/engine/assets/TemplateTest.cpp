/*
 * Builds nodes from JSON templates in the fixtures folder and checks the result field by field.
 * The Probe component declares its fields by name, and its registration lets a template or a scene
 * create it and fill those fields, references included. Malformed templates have to give a null
 * node, a logged message and an untouched scene. The last test loads a whole scene and lists the
 * templates in a folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Layers.h"
#include "engine/platform/Log.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"
#include "support/TestDriver.h"

using namespace eng;

namespace {

class Probe : public Behaviour {
  public:
    float speed = 0;
    int count = 0;
    std::string label;
    Color tint;
    Ref<Node> target;
    Ref<Probe> self;
    Ref<Probe> other;
    // Not listed in describe, so a template cannot set it; onCreated is what writes it.
    bool targetSetWhenCreated = false;
    // The strings are the keys a template uses. One that is not listed, such as 'sped' in the
    // bad_field fixture, is an error rather than being ignored.
    static void describe(Fields<Probe>& f) {
        f.add("speed", &Probe::speed);
        f.add("count", &Probe::count);
        f.add("label", &Probe::label);
        f.add("tint", &Probe::tint);
        f.add("target", &Probe::target);
        f.add("self", &Probe::self);
        f.add("other", &Probe::other);
    }

  protected:
    // Notes whether target was already filled at this moment. Checking it after instantiate
    // returns would not show the order.
    void onCreated() override { targetSetWhenCreated = static_cast<bool>(target); }
};
ENG_REGISTER_COMPONENT(Probe);

const std::string kFixtures = testsupport::testSourceDir() + "/fixtures/assets";

TEST(TemplateTest, BuildsNodesComponentsFieldsAndReferences) {
    TestDriver driver(kFixtures);
    Node* n = assets().instantiate("Prefab/Test/thing", driver.scene());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->name(), "thing");
    EXPECT_EQ(n->layer(), layerIndex("UI"));
    EXPECT_EQ(n->localPosition(), (Vec3{1, 2, 0}));
    auto* p = n->get<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->speed, 3.5f);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->target.get(), n->find("arm/hand"));
    EXPECT_TRUE(p->targetSetWhenCreated) << "references are filled before activation";
    EXPECT_EQ(p->self.get(), p);
    EXPECT_FALSE(n->find("arm/hand")->activeSelf());

    Node* leaf = n->findChild("leaf2");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->get<Probe>()->count, 7);
    EXPECT_NEAR(leaf->get<Probe>()->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(leaf->localPosition().x, 5);
}

TEST(TemplateTest, EachInstanceIsADeepCopy) {
    TestDriver driver(kFixtures);
    Node* a = assets().instantiate("Prefab/Test/thing", driver.scene());
    Node* b = assets().instantiate("Prefab/Test/thing", driver.scene());
    ASSERT_TRUE(a && b);
    a->get<Probe>()->speed = 99;
    EXPECT_FLOAT_EQ(b->get<Probe>()->speed, 3.5f);
    // The reference leads to the hand of the same copy, not to that of the first instance or of a
    // shared template.
    EXPECT_EQ(b->get<Probe>()->target.get(), b->find("arm/hand"));
}

TEST(TemplateTest, MalformedTemplatesAreClearErrorsNotCrashes) {
    TestDriver driver(kFixtures);
    struct Case {
        const char* path;
        const char* expect;
    };
    const Case cases[] = {
        {"Prefab/Test/bad_field", "has no field 'sped'"},
        {"Prefab/Test/bad_type", "components/0/speed: expected a number"},
        {"Prefab/Test/bad_ref", "existing node, not 'nowhere'"},
        {"Prefab/Test/self", "contains itself"},
        {"Prefab/Test/broken", "not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string logged;
        Node* n = nullptr;
        {
            // The capture lives in a block of its own, so each case sees its own messages alone.
            // They are copied out before it ends, because the checks come after the block.
            const testsupport::LogCapture log;
            n = assets().instantiate(c.path, driver.scene());
            logged = log.All();
        }
        EXPECT_EQ(n, nullptr) << c.path;
        EXPECT_NE(logged.find(c.expect), std::string::npos) << c.path << " logged: " << logged;
        EXPECT_NE(logged.find(c.path), std::string::npos) << "the message names the file";
    }
    EXPECT_EQ(assets().instantiate("Prefab/Test/missing", driver.scene()), nullptr);
    // Checked once after all the failures, so a root left behind by any of them shows up here.
    EXPECT_TRUE(driver.scene().roots().empty()) << "nothing half-built stays behind";
}

TEST(TemplateTest, SceneRootsSeeEachOtherAndListTemplatesFindsAFolder) {
    TestDriver driver(kFixtures);
    ASSERT_TRUE(driver.engine().loadSceneNow("Two"));
    Node* a = driver.find("a");
    ASSERT_NE(a, nullptr);
    // The reference goes from one root to another, not to a node below its owner as in the
    // templates above.
    EXPECT_EQ(a->get<Probe>()->other.get(), driver.find("b")->get<Probe>());
    auto list = assets().listTemplates("Prefab/Test/");
    EXPECT_NE(std::find(list.begin(), list.end(), "Prefab/Test/leaf"), list.end());
}

}  // namespace
