/*
 * Drives the screen manager and checks which screens exist, how they are stacked and what each one
 * was told. A screen's static Open reaches the registered manager, which builds the screen from
 * its template, lists it and gives its canvas a sorting order; Close takes it off the list and may
 * tell the screen underneath. The test screens count these calls, and the tests compare the
 * counters. A closed screen is destroyed only at the end of the frame, so checks that it is gone
 * come after a frame has run. Menus follow the same pattern on a stack of their own, below the
 * dialogs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/ui/TestScreens.h"
#include "game/ui/UIManager.h"
#include "support/BuildPaths.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

#include "game/core/Eventon.h"
#include "game/ui/DialogEvents.h"
#include "support/LogCapture.h"

using namespace ringside;
using namespace uitest;

namespace {

const std::string kFixtures = testsupport::testSourceDir() + "/fixtures/assets";

// The canvas is used unchecked, so pass only screens that have one; TestDialogBare does not.
int orderOf(const Dialog* d) {
    return d->GetCanvas()->sortingOrder;
}

using testsupport::LogCapture;

class UIManagerTest : public ::testing::Test {
  protected:
    // The order of these members matters: ui is built on driver, and manager is created in the
    // driver's scene, where it finds the templates under kFixtures.
    eng::TestDriver driver{kFixtures};
    eng::UiDriver ui{driver};
    UIManager* manager = driver.scene().createNode("UIManager")->add<UIManager>();

    // Copies the list to plain pointers, so that a comparison checks both the identity of the
    // screens and their order.
    std::vector<Dialog*> listed() const {
        std::vector<Dialog*> out;
        for (const auto& d : manager->dialogList) out.push_back(d.get());
        return out;
    }
};

TEST_F(UIManagerTest, ScreensComeFromTheirTemplatesUnderTheManager) {
    EXPECT_EQ(UIManager::Instance(), manager);
    // A, B, C, Kept, Stuck, Bare and Mute make seven. TestDialogMissing has no template and is not
    // counted.
    ASSERT_GE(manager->dialogs.size(), 7u) << "every template under Prefab/UI/Dialog/";
    EXPECT_EQ(TestDialogA::Instance(), nullptr);
    TestDialogA::Open();
    TestDialogA* a = TestDialogA::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->node()->parent(), manager->node());
    EXPECT_EQ(a->node()->name(), "TestDialogA");
    EXPECT_EQ(a->activations, 1) << "its own activation ran";
    EXPECT_EQ(a->visible, 1);
    EXPECT_EQ(listed(), (std::vector<Dialog*>{a}));
    driver.frames(1);
    EXPECT_EQ(ui.text("UIManager/TestDialogA/txtTitle"), "TestDialogA");

    // Its close button closes it; the object is gone at the end of that frame.
    const eng::Ref<TestDialogA> ref(a);
    ASSERT_TRUE(ui.tap("UIManager/TestDialogA/btnClose"));
    // The reference reports that its object is gone. The plain pointer a must not be used from
    // here on.
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(TestDialogA::Instance(), nullptr);
    EXPECT_TRUE(manager->dialogList.empty());
    EXPECT_EQ(manager->node()->childCount(), 0u);
}

TEST_F(UIManagerTest, NewScreensGoOnTopWhileTheHudAndTheLeagueKeepTheirOrders) {
    auto* league = buildScreen<UILeage>(manager->node(), "UILeage");
    // The league screen has no template, so it is built by hand and passed straight to the
    // manager, as the HUD is below.
    manager->OpenDialog(league);
    EXPECT_EQ(orderOf(league), 0);
    TestDialogA::Open();
    TestDialogB::Open();
    EXPECT_EQ(orderOf(TestDialogA::Instance()), 1);
    // A new screen gets the highest order in use plus one: the league at 0 gives A 1, and A gives
    // B 2.
    EXPECT_EQ(orderOf(TestDialogB::Instance()), 2);

    auto* hud = buildScreen<UIGameplay>(manager->node(), "UIGameplay");
    manager->OpenDialog(hud);
    // This order is fixed and not counted up from B's 2. The next ordinary screen continues from
    // it with 501.
    EXPECT_EQ(orderOf(hud), 500);
    TestDialogC::Open();
    EXPECT_EQ(orderOf(TestDialogC::Instance()), 501);
    manager->OpenDialog(league);
    EXPECT_EQ(orderOf(league), 0) << "the league stays under everything, even reopened";
    manager->OpenDialog(hud);
    EXPECT_EQ(orderOf(hud), 500) << "and the HUD at 500";

    // Reopening a listed screen lifts it above all but keeps its place in the list.
    TestDialogA::Open();
    // The highest order was C's 501. The list keeps the order of first opening while the canvas
    // order decides what lies on top, so the two can differ, as they do here.
    EXPECT_EQ(orderOf(TestDialogA::Instance()), 502);
    EXPECT_EQ(listed(),
              (std::vector<Dialog*>{league, TestDialogA::Instance(), TestDialogB::Instance(), hud,
                                    TestDialogC::Instance()}));
}

TEST_F(UIManagerTest, ClosingTheTopScreenTellsTheOneUnderneathUnlessItIsTheBottomOne) {
    TestDialogA::Open();
    TestDialogB::Open();
    TestDialogC::Open();
    TestDialogB* b = TestDialogB::Instance();
    TestDialogA* a = TestDialogA::Instance();
    TestDialogC::Close();
    // One call came from opening B, the other from closing C above it.
    EXPECT_EQ(b->visible, 2) << "the middle one is on top again";
    TestDialogB::Close();
    EXPECT_EQ(a->visible, 1) << "the bottom one is the reference: nobody is told";
    EXPECT_EQ(listed(), (std::vector<Dialog*>{a}));

    // Closing a screen that was never opened does nothing.
    TestDialogStuck::Close();
    EXPECT_EQ(listed(), (std::vector<Dialog*>{a}));
    driver.frames(1);
    EXPECT_EQ(TestDialogC::Instance(), nullptr);
}

TEST_F(UIManagerTest, AKeptScreenIsOnlyDeactivatedAndComesBackAsItWas) {
    TestDialogA::Open();
    TestDialogKept::Open();
    TestDialogKept* kept = TestDialogKept::Instance();
    // A number no opening would produce. A fresh object would count to 1, while the same object
    // goes on to 41.
    kept->visible = 40;
    TestDialogKept::Close();
    driver.frames(1);
    EXPECT_EQ(TestDialogKept::Instance(), kept);
    EXPECT_FALSE(kept->node()->activeSelf());
    EXPECT_EQ(kept->node()->parent(), manager->node()) << "it stays under the manager";

    TestDialogKept::Open();
    EXPECT_EQ(TestDialogKept::Instance(), kept);
    EXPECT_TRUE(kept->node()->activeInHierarchy());
    EXPECT_EQ(kept->visible, 41);
    // Activation runs again on the same object. That is why CountingDialog clears the button's
    // listeners before it adds its own; otherwise one tap would close the screen twice.
    EXPECT_EQ(kept->activations, 2);
    // The closed screen no longer counted when the order was taken: A at 1 was the highest, so
    // this is 2 again and not 3.
    EXPECT_EQ(orderOf(kept), 2);
}

TEST_F(UIManagerTest, ReopeningAScreenClosedEarlierInTheFrameMakesAFreshOne) {
    TestDialogA::Open();
    TestDialogA* first = TestDialogA::Instance();
    TestDialogA::Close();
    TestDialogA::Open();
    TestDialogA* second = TestDialogA::Instance();
    // The first object still exists here, since its destruction waits for the end of the frame.
    // Its address cannot have been reused, so the comparison is sound.
    EXPECT_NE(second, first);
    driver.frames(1);
    // When the first object is destroyed it may clear the instance only if that still points to
    // itself. Otherwise the second screen would stay open but be out of reach.
    EXPECT_EQ(TestDialogA::Instance(), second) << "the old one's destruction leaves it alone";
    EXPECT_TRUE(second->node()->activeInHierarchy());
    EXPECT_EQ(listed(), (std::vector<Dialog*>{second}));
}

TEST_F(UIManagerTest, TheBackKeyGoesToTheTopScreenWhenThereIsOneAboveTheBottom) {
    TestDialogA::Open();
    TestDialogA* a = TestDialogA::Instance();
    ui.pressBack();
    EXPECT_EQ(a->closes, 0) << "a single screen ignores the back key";

    TestDialogKept::Open();  // kept when closed, so it can be asked afterwards
    TestDialogKept* top = TestDialogKept::Instance();
    ui.pressBack();
    // The key calls the screen's own OnClose, which counts and then closes it. For this screen
    // closing means deactivation, so the counter can still be read.
    EXPECT_EQ(top->closes, 1);
    EXPECT_FALSE(top->node()->activeSelf());
    EXPECT_EQ(listed(), (std::vector<Dialog*>{a}));

    // Not cancelable, no OnClose, or one of the screens that ignore it: nothing happens.
    TestDialogStuck::Open();
    ui.pressBack();
    EXPECT_EQ(TestDialogStuck::Instance()->closes, 0);
    TestDialogStuck::Close();
    TestDialogMute::Open();
    ui.pressBack();
    EXPECT_NE(TestDialogMute::Instance(), nullptr);
    EXPECT_EQ(listed().size(), 2u);
    TestDialogMute::Close();
    auto* intro = buildScreen<UIFight>(manager->node(), "UIFight");
    manager->OpenDialog(intro);
    ui.pressBack();
    EXPECT_EQ(intro->closes, 0);
    // A key that the top screen ignores is not handed down to the one below.
    EXPECT_EQ(a->closes, 0);
}

TEST_F(UIManagerTest, TheBackKeyOverTheHudReachesTheScreenAboveIt) {
    auto* hud = buildScreen<UIGameplay>(manager->node(), "UIGameplay");
    manager->OpenDialog(hud);
    TestDialogA::Open();  // a pause screen over the match
    ASSERT_EQ(orderOf(TestDialogA::Instance()), 501);
    ui.pressBack();
    EXPECT_EQ(TestDialogA::Instance(), nullptr);
    EXPECT_EQ(listed(), (std::vector<Dialog*>{hud}));
    // The HUD is now the only screen, hence the bottom one, and the key leaves it alone.
    ui.pressBack();
    EXPECT_EQ(listed(), (std::vector<Dialog*>{hud}));
}

TEST_F(UIManagerTest, AScreenWithoutATemplateIsReportedAndNotOpened) {
    LogCapture log;
    TestDialogMissing::Open();
    // Open logs the failure and returns, whereas CreateDialog below throws an error with the same
    // text.
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Prefab not found for type TestDialogMissing"));
    EXPECT_EQ(TestDialogMissing::Instance(), nullptr);
    EXPECT_TRUE(manager->dialogList.empty());
    // Caught by hand because the message is checked too; ADD_FAILURE covers the case where nothing
    // is thrown.
    try {
        manager->CreateDialog<TestDialogMissing>();
        ADD_FAILURE() << "expected an error";
    } catch (const MissingReferenceError& e) {
        EXPECT_STREQ(e.what(), "Prefab not found for type TestDialogMissing");
    }
    EXPECT_THROW(manager->CreateInstance<TestMenuA>(), MissingReferenceError)
        << "menus come only from the manager's list";
}

TEST_F(UIManagerTest, ScreensWithoutACanvasAreSkippedInTheOrdering) {
    TestDialogA::Open();
    TestDialogBare::Open();
    TestDialogB::Open();
    // The screen without a canvas takes up no order, so B follows directly on A's 1.
    EXPECT_EQ(orderOf(TestDialogB::Instance()), 2);
    TestDialogB::Close();
    // With B closed, this screen is the last in the list but has no canvas to compare, and A is
    // the bottom one. Neither is told anything, so both counts stay at 1 from opening.
    EXPECT_EQ(TestDialogBare::Instance()->visible, 1) << "never a candidate";
    EXPECT_EQ(TestDialogA::Instance()->visible, 1);
}

TEST_F(UIManagerTest, MenusStackAndReportClosesOutOfOrder) {
    LogCapture log;
    // Menus are created from this list, so it has to be filled before the first Open.
    manager->menus = {"Prefab/UI/Menu/TestMenuA", "Prefab/UI/Menu/TestMenuB",
                      "Prefab/UI/Menu/TestMenuOverlay"};
    TestMenuA::Open();
    TestMenuA* a = TestMenuA::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "OpenMenu: TestMenuA"));
    EXPECT_EQ(a->GetCanvas()->sortingOrder, 1);
    TestDialogA::Open();
    EXPECT_EQ(orderOf(TestDialogA::Instance()), 2) << "dialogs open above the top menu";
    // A dialog over the top menu hides it as far as the menu is told, although its node stays
    // active.
    EXPECT_EQ(a->invisible, 1);
    TestDialogA::Close();
    EXPECT_EQ(a->visible, 2) << "the last dialog closed over the menu: the menu is visible";

    TestMenuB::Open();
    TestMenuB* b = TestMenuB::Instance();
    EXPECT_FALSE(a->node()->activeSelf()) << "the menu underneath is switched off";
    EXPECT_EQ(b->GetCanvas()->sortingOrder, 2);
    TestMenuOverlay::Open();
    EXPECT_TRUE(b->node()->activeSelf()) << "an overlay leaves the menus under it on";

    TestMenuA::Close();
    EXPECT_TRUE(log.Has(eng::LogLevel::Error,
                        "TestMenuA cannot be closed because it is not on top of stack"));
    // The refused close leaves the stack as it was: A, B and the overlay.
    EXPECT_EQ(manager->menuStack.size(), 3u);

    ui.pressBack();  // no dialog: the top menu's back closes it
    EXPECT_EQ(manager->menuStack.size(), 2u);
    EXPECT_EQ(b->visible, 2);
    TestMenuB::Close();
    EXPECT_TRUE(a->node()->activeSelf()) << "closing the top one brings the one under back";
    // The three calls came from opening A, from closing the dialog over it and from closing B.
    EXPECT_EQ(a->visible, 3);
    TestMenuA::Close();
    EXPECT_TRUE(manager->menuStack.empty());

    // CreateInstance builds the menu without pushing it, so CloseMenu meets an empty stack.
    TestMenuA* loose = manager->CreateInstance<TestMenuA>();
    ASSERT_NE(loose, nullptr);
    manager->CloseMenu(loose);
    EXPECT_TRUE(
        log.Has(eng::LogLevel::Error, "TestMenuA cannot be closed because menu stack is empty"));
}

TEST(UIManagerReloadTest, ABrokenScreenTemplateCostsThatScreenOnly) {
    LogCapture log;
    eng::TestDriver driver(testsupport::testSourceDir() + "/fixtures/ui_broken");
    auto* manager = driver.scene().createNode("UIManager")->add<UIManager>();
    EXPECT_EQ(manager->dialogs.size(), 1u);
    bool reported = false;
    // Only the file name is looked for, so the wording around it may change.
    for (const auto& l : log.lines)
        reported |=
            l.level == eng::LogLevel::Error && l.text.find("Broken.json") != std::string::npos;
    EXPECT_TRUE(reported);
    TestDialogA::Open();
    ASSERT_NE(TestDialogA::Instance(), nullptr);
    // The node carries the template's name while the screen was requested by its type, so the
    // lookup does not depend on the two names matching.
    EXPECT_EQ(TestDialogA::Instance()->node()->name(), "Good");
}

TEST(UIManagerNoManagerTest, WithoutAManagerNothingOpens) {
    eng::TestDriver driver(kFixtures);
    // This scene has no manager, and the one from an earlier test must no longer be registered, or
    // Open would reach it.
    TestDialogA::Open();
    EXPECT_EQ(TestDialogA::Instance(), nullptr);
    TestDialogA::Close();
}

// The handler is a plain function and cannot capture anything, so it records into a variable at
// file level. A test clears it before use.
std::vector<std::string> gHeard;
void OnDialogClosed(DialogClosedEvent closed) {
    // The suffix is added only if the list is already empty when the event arrives, which pins the
    // order: first off the list, then the event. The dialog must still be alive then, because its
    // class name is read.
    gHeard.push_back("closed " + closed.dialog->ClassName() +
                     (UIManager::Instance()->dialogList.empty() ? ", none open" : ""));
}

TEST_F(UIManagerTest, ClosingRaisesTheClosedEventOnceTheManagerHasClosedIt) {
    gHeard.clear();
    Eventon<DialogClosedEvent>::EventStatic += MakeHandler(&OnDialogClosed);
    TestDialogB::Close();  // never opened: no event
    TestDialogA::Open();
    TestDialogA::Close();
    // The event is static and outlives the test. The handler made here equals the one added above,
    // which is what lets it be found and removed.
    Eventon<DialogClosedEvent>::EventStatic -= MakeHandler(&OnDialogClosed);
    EXPECT_EQ(gHeard, (std::vector<std::string>{"closed TestDialogA, none open"}));
}

}  // namespace
