// The screens where coins are spent, driven through the real main scene as a player would:
// the gym, the shop with its cells and notice, settings with the rating panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameConfig.h"
#include "game/core/ObjectPooling.h"
#include "game/core/Singleton.h"
#include "game/fight/GameManager.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/Equiptment.h"
#include "game/progression/EquiptmentManger.h"
#include "game/progression/TutorialManager.h"
#include "game/screens/UIGym.h"
#include "game/screens/UILeage.h"
#include "game/screens/UISetting.h"
#include "game/screens/UIShop.h"
#include "game/screens/UIUnlocked.h"
#include "game/storage/XmlPath.h"
#include "game/support/GameWiring.h"
#include "game/ui/SnapScroll.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

namespace ringside {
namespace {

// Scene paths of the screens' root nodes. Helpers and tests append child names to them, so a
// renamed node shows up as a failed tap or an empty lookup.
const std::string kLeague = "UIManager/UILeage";
const std::string kGym = "UIManager/UIGym";
const std::string kShop = "UIManager/UIShop";
const std::string kSetting = "UIManager/UISetting";

// Works on its own copy of the text. The characters go through unsigned char because toupper is
// undefined for negative values. The tests need it because the screens show catalogue names in
// capitals.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Reads in binary mode so that line ends arrive as stored and a record can be compared byte for
// byte. A file that cannot be opened gives an empty string, not an error.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Puts the XML declaration and the root element around a body. The closing tag follows the body
// directly, so the body must end its last line itself and bring its own two-space indents; nothing
// comes after the closing tag.
std::string RecordText(const std::string& root, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root +
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n" +
           body + "</" + root + ">";
}

// Loads the main scene anew for each test and reaches the game's state through the singletons,
// while the taps go through the screens. State set directly (coins, rates, prices) is therefore
// what the screens read when they are opened next.
class SpendTest : public ::testing::Test {
  protected:
    testsupport::GameWiring wiring;  // before the driver: it outlives the scene
    eng::TestDriver driver;
    // Built from the driver, so it has to be declared after it: members are constructed in order
    // of declaration.
    eng::UiDriver ui{driver};

    void SetUp() override {
        ASSERT_TRUE(driver.engine().loadSceneNow("Main"));
        driver.frames(3);
    }
    // These accessors look the singleton up on each call and dereference it unchecked, so they may
    // be used only once SetUp has loaded the scene.
    CharacterManager& cm() { return *Singleton<CharacterManager>::Instance(); }
    // The live record, not a copy: writing to it changes the game, and a test that needs the
    // values from before a purchase must copy them.
    PlayerData& me() { return *cm().GetPlayerData(); }
    CurrencyManager& wallet() { return *Singleton<CurrencyManager>::Instance(); }
    EquiptmentManger& catalogue() { return *Singleton<EquiptmentManger>::Instance(); }
    double coins() { return wallet().GetCurrency(Currency::coin); }
    // Pays out the whole balance before collecting, so the wallet ends at exactly n whatever it
    // held before.
    void SetCoins(int n) {
        wallet().Pay(Currency::coin, coins());
        wallet().Collect(Currency::coin, n);
    }
    // A screen counts as open only if its instance exists and its node is active with its parents;
    // a null instance is simply closed.
    bool open(const Dialog* d) { return d && d->node()->activeInHierarchy(); }
    // A path that leads to no node gives false, just like a hidden node, so a false result does
    // not tell the two apart.
    bool shown(const std::string& path) {
        eng::Node* n = driver.find(path);
        return n && n->activeInHierarchy();
    }
    std::string text(const std::string& path) { return ui.text(path); }
    // The default argument is evaluated where Tap is called, so a failure names the caller's line.
    // The assertion returns from this helper alone: the test itself goes on after a failed tap.
    void Tap(const std::string& path, int line = __builtin_LINE()) {
        ASSERT_TRUE(ui.tap(path)) << path << " (line " << line << ")";
    }

    // Gym
    void OpenGym() {
        Tap(kLeague + "/btnGym");
        ASSERT_TRUE(open(UIGym::Instance()));
        // Hints come up on some visits and not on others, and Tap asserts that its target can be
        // tapped, so each hint is tapped away only if it is there.
        if (shown(kGym + "/critTutorial")) Tap(kGym + "/critTutorial");
        if (shown(kGym + "/stunTutorial")) Tap(kGym + "/stunTutorial");
    }
    // Shop: a tab, then the cell of an item brought onto the row's centre.
    void OpenShop() {
        Tap(kLeague + "/btnShop");
        ASSERT_TRUE(open(UIShop::Instance()));
        // The shop has the same kind of hints as the gym; they are cleared here so that callers
        // start on the bare panel.
        if (shown(kShop + "/hpTutorial")) Tap(kShop + "/hpTutorial");
        if (shown(kShop + "/powerTutorial")) Tap(kShop + "/powerTutorial");
    }
    // Tab nodes carry the number of their Atlas value: Atlas::skin, which is 0, is tab0.
    void TapTab(Atlas atlas) { Tap(kShop + "/panel/tabs/tab" + std::to_string(int(atlas))); }
    // Cells far along the row are hidden, so the cell is scrolled to its place before it is
    // tapped.
    void TapCell(int index) {
        driver.find(kShop + "/panel/row")->get<SnapScroll>()->ScrollTo(index);
        Tap(kShop + "/panel/row/content/cell" + std::to_string(index));
    }
    // Builds the path only; it neither scrolls the row nor checks that the cell exists.
    std::string Cell(int index) {
        return kShop + "/panel/row/content/cell" + std::to_string(index);
    }
};

TEST_F(SpendTest, LeagueButtonsOpenTheirScreens) {
    // Lambdas without captures convert to plain function pointers, so each row can name its own
    // screen class without the screens sharing an interface here.
    struct Case {
        const char* button;
        bool (*isOpen)();
        void (*close)();
    };
    const Case cases[] = {
        {"btnShop", [] { return UIShop::Instance() != nullptr; },
         [] { UIShop::Instance()->OnClose(); }},
        {"btnGym", [] { return UIGym::Instance() != nullptr; },
         [] { UIGym::Instance()->OnClose(); }},
        {"btnSetting", [] { return UISetting::Instance() != nullptr; },
         [] { UISetting::Instance()->OnClose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(driver.find(kLeague + "/" + c.button)->get<eng::UiButton>()->interactable);
        Tap(kLeague + "/" + c.button);
        ASSERT_TRUE(c.isOpen());
        c.close();
        // The instance is expected to be null again after closing, which is stricter than an
        // inactive node; two frames are allowed for it to go.
        driver.frames(2);
        EXPECT_FALSE(c.isOpen());
    }
}

// One long visit whose steps build on each other: the rate, price and balance left by one purchase
// are the starting point of the next, so a step added in the middle shifts the numbers below it.
TEST_F(SpendTest, GymChoosesBuysRestsAndGoesBack) {
    SetCoins(100);
    OpenGym();
    const std::string panel = kGym + "/panel";
    EXPECT_EQ(text(panel + "/critRow/txtCrit"), "10%");
    EXPECT_FALSE(shown(panel + "/btnUpgrade"));
    // Choosing a track switches the panel's mode: both choice buttons give way to the single TRAIN
    // button, which carries the chosen track's price, and only that track shows its bonus.
    Tap(panel + "/critRow/btnCritUpgrade");
    EXPECT_EQ(UIGym::Instance()->state, GymState::Crit);
    EXPECT_FALSE(shown(panel + "/critRow/btnCritUpgrade"));
    EXPECT_FALSE(shown(panel + "/stunRow/btnStunUpgrade"));
    EXPECT_TRUE(shown(panel + "/btnUpgrade"));
    EXPECT_EQ(text(panel + "/btnUpgrade/txtPrice"), "100");
    EXPECT_TRUE(shown(panel + "/critRow/txtCritBonus"));
    EXPECT_EQ(text(panel + "/critRow/txtCritBonus"), "+ 1%");
    EXPECT_FALSE(shown(panel + "/stunRow/txtStunBonus"));
    // The fade hides the fighter, then it trains.
    ObjectPooling* fighter = UIGym::Instance()->preview.Pooling();
    ASSERT_NE(fighter, nullptr);
    EXPECT_FALSE(fighter->node()->activeSelf());
    driver.seconds(0.5f);
    EXPECT_TRUE(fighter->node()->activeSelf());
    EXPECT_EQ(UIGym::Instance()->preview.Animator()->GetCurrentStateName(), "anim_crit_trainning");

    // Exactly the price: paid down to 0, one percent more, the next price shown. Enter is
    // TRAIN, as the button.
    ui.pressConfirm();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(me().critRate, 11);
    // The price grows by half with each purchase: 100 becomes 150 here, and the next sale would
    // make it 225.
    EXPECT_EQ(me().critPrice, 150);
    EXPECT_EQ(text(panel + "/critRow/txtCrit"), "11%");
    // The bar is filled by the rate as a fraction, so 11 percent is 0.11.
    EXPECT_FLOAT_EQ(driver.find(panel + "/critRow/frame/imgCrit")->get<eng::UiImage>()->fillAmount,
                    0.11f);
    EXPECT_EQ(text(panel + "/btnUpgrade/txtPrice"), "150");
    // A second press at once (a double tap) buys nothing, however many coins there are; one
    // 0.6 s after the sale buys again.
    SetCoins(1000);

    Tap(panel + "/btnUpgrade");
    EXPECT_EQ(me().critRate, 11);
    EXPECT_EQ(coins(), 1000);
    driver.seconds(0.6f);
    EXPECT_TRUE(UIGym::Instance()->btnUpgrade->interactable);
    Tap(panel + "/btnUpgrade");
    EXPECT_EQ(me().critRate, 12);
    // The second sale costs the raised price: 1000 - 150 = 850. The refused tap before it took
    // nothing.
    EXPECT_EQ(coins(), 850);
    driver.seconds(1.0f);

    // Back to the overview; stun with one coin too few changes nothing. (Each change of mode
    // fades the screen, which takes no taps while it lasts.)
    Tap(kGym + "/btnBack");
    driver.seconds(0.5f);
    EXPECT_EQ(UIGym::Instance()->state, GymState::None);
    EXPECT_TRUE(shown(panel + "/critRow/btnCritUpgrade"));
    EXPECT_FALSE(shown(panel + "/btnUpgrade"));
    SetCoins(99);
    Tap(panel + "/stunRow/btnStunUpgrade");
    driver.seconds(0.5f);
    EXPECT_FALSE(UIGym::Instance()->btnUpgrade->isInteractable()) << "an unaffordable TRAIN";
    EXPECT_LT(driver.find(panel + "/btnUpgrade")->get<eng::UiGroup>()->alpha, 1) << "faded";
    // Tap asserts that the tap lands, which it does even on a button that cannot be pressed. What
    // matters is that rate, price and coins below stay as they were.
    Tap(panel + "/btnUpgrade");
    EXPECT_EQ(me().stunRate, 10);
    EXPECT_EQ(me().stunPrice, 100);
    EXPECT_EQ(coins(), 99);
    // Back twice leaves the gym and parks the fighter.
    Tap(kGym + "/btnBack");
    driver.seconds(0.5f);
    // The first press of Back left the stun mode, and this one leaves the gym itself. The wait
    // between them lets the fade end.
    Tap(kGym + "/btnBack");
    driver.frames(1);
    EXPECT_FALSE(open(UIGym::Instance()));
    EXPECT_FALSE(fighter->node()->activeSelf());
    // The fighter goes back under the character manager's node, inactive, instead of staying with
    // the screen that displayed it.
    EXPECT_EQ(fighter->node()->parent(), cm().node());
}

// Both tracks the same way: the chosen track shows its own price, and a purchase raises its own
// rate and price, leaves the other track alone, and reaches the player's file.
TEST_F(SpendTest, EachGymTrackShowsItsOwnPriceAndSavesItsPurchase) {
    // Pointers to members let one loop body check both tracks: the second row is the first with
    // the chosen and the other fields exchanged.
    struct Track {
        GymState state;
        const char* row;
        const char* button;
        int PlayerData::*rate;
        double PlayerData::*price;
        int PlayerData::*otherRate;
        double PlayerData::*otherPrice;
    };
    const Track tracks[] = {
        {GymState::Crit, "critRow", "btnCritUpgrade", &PlayerData::critRate, &PlayerData::critPrice,
         &PlayerData::stunRate, &PlayerData::stunPrice},
        {GymState::Stun, "stunRow", "btnStunUpgrade", &PlayerData::stunRate, &PlayerData::stunPrice,
         &PlayerData::critRate, &PlayerData::critPrice},
    };
    const std::string panel = kGym + "/panel";
    for (const Track& t : tracks) {
        SCOPED_TRACE(t.row);
        me().critPrice = 120;  // two prices apart, so one track's cannot pass for the other's
        me().stunPrice = 230;
        SetCoins(1000);
        OpenGym();
        Tap(panel + "/" + t.row + "/" + t.button);
        EXPECT_EQ(UIGym::Instance()->state, t.state);
        // The expected text comes from the same formatter the game uses, so the check is about
        // which price is shown and not about how numbers are written.
        EXPECT_EQ(text(panel + "/btnUpgrade/txtPrice"), GameConfig::GetCurrency(me().*t.price));
        driver.seconds(0.5f);  // the fade
        // Must be a copy. A reference to the live record would change with the purchase, and the
        // comparisons below would hold a value against itself.
        const PlayerData before = me();
        Tap(panel + "/btnUpgrade");
        EXPECT_EQ(me().*t.rate, before.*t.rate + 1);
        EXPECT_GT(me().*t.price, before.*t.price);
        EXPECT_EQ(me().*t.otherRate, before.*t.otherRate);
        EXPECT_EQ(me().*t.otherPrice, before.*t.otherPrice);
        // Each round starts again from 1000 coins and the two set prices, so 880 remain after the
        // crit purchase and 770 after the stun one.
        EXPECT_EQ(coins(), 1000 - before.*t.price);
        EXPECT_EQ(text(panel + "/btnUpgrade/txtPrice"), GameConfig::GetCurrency(me().*t.price));
        // Read back from storage, not from the live record, so a purchase that changed memory
        // without being saved fails here.
        const PlayerData saved = XmlPath::GetByPlatform<PlayerData>("player_data");
        EXPECT_EQ(saved.*t.rate, me().*t.rate) << "the purchase is saved";
        EXPECT_EQ(saved.*t.price, me().*t.price);
        EXPECT_EQ(saved.*t.otherRate, before.*t.otherRate);
        EXPECT_EQ(saved.*t.otherPrice, before.*t.otherPrice);
        // Back to the overview first, then out to the hub. The next round opens the gym from the
        // hub's button, so the screen has to be closed by then.
        Tap(kGym + "/btnBack");
        driver.seconds(1.0f);
        Tap(kGym + "/btnBack");
        driver.frames(1);
        ASSERT_FALSE(open(UIGym::Instance()));
    }
}

// Starting at 99, the first purchase reaches 100 for 100 coins. The second costs 150 and leaves
// the rate at 100, yet the price still rises to 225. The 250 coins are spent exactly, which shows
// that both sales were charged.
TEST_F(SpendTest, GymRateStopsAtAHundredWhileThePriceStillGrows) {
    me().critRate = 99;
    SetCoins(100 + 150);
    OpenGym();
    const std::string panel = kGym + "/panel";
    Tap(panel + "/critRow/btnCritUpgrade");
    driver.seconds(0.5f);
    Tap(panel + "/btnUpgrade");
    EXPECT_EQ(me().critRate, 100);
    // TRAIN takes no second purchase right after a sale, so the test waits before it presses
    // again.
    driver.seconds(1.1f);
    Tap(panel + "/btnUpgrade");
    EXPECT_EQ(me().critRate, 100);
    EXPECT_EQ(me().critPrice, 225);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(text(panel + "/critRow/txtCrit"), "100%");
}

TEST_F(SpendTest, TheDisplayFighterIsPinchedWithTheWheelWithinItsBounds) {
    OpenGym();
    eng::Node* root = driver.find(kGym + "/figure");
    ASSERT_NE(root, nullptr);
    // The pointer is put over the fighter before the wheel turns, because the zoom is meant for a
    // pointer resting on the figure.
    eng::input().movePointer(*ui.centreOf(kGym + "/figure/playerRoot"));
    struct Turn {
        float notches;
        float scale;
    };
    for (const Turn& t : {Turn{1, 1.4f}, Turn{-1, 0.7f}}) {
        // Sixty notches go far past what the range needs, so the scale must come to rest on its
        // bound: 1.4 upwards, then from there down to 0.7.
        for (int f = 0; f < 60; ++f) {
            eng::input().turnWheel(t.notches);
            driver.frames(1);
        }
        EXPECT_FLOAT_EQ(root->localScale().x, t.scale) << t.notches;
        EXPECT_FLOAT_EQ(root->localScale().y, t.scale) << t.notches;
    }
}

TEST_F(SpendTest, GymAndShopHintsShowOnceEach) {
    struct Visit {
        bool first, second;
    };
    // The first visit shows the crit and hp hints, the second the stun and power hints, the third
    // none. Gym and shop follow the same pattern, so one table serves both.
    const Visit visits[] = {{true, false}, {false, true}, {false, false}};
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        Tap(kLeague + "/btnGym");
        EXPECT_EQ(shown(kGym + "/critTutorial"), visits[v].first);
        EXPECT_EQ(shown(kGym + "/stunTutorial"), visits[v].second);
        // The hints are never tapped in this test: a visit that showed one is enough for the next
        // visit to move on.
        UIGym::Instance()->OnClose();
        driver.frames(2);
        Tap(kLeague + "/btnShop");
        EXPECT_EQ(shown(kShop + "/hpTutorial"), visits[v].first);
        EXPECT_EQ(shown(kShop + "/powerTutorial"), visits[v].second);
        UIShop::Instance()->OnClose();
        driver.frames(2);
    }
    const TutorialData& flags = Singleton<TutorialManager>::Instance()->GetData();
    EXPECT_TRUE(flags.isCrit && flags.isStun && flags.isHp && flags.isPower);
}

TEST_F(SpendTest, EveryTabListsItsCatalogueAndMarksItsButton) {
    OpenShop();
    EXPECT_EQ(UIShop::Instance()->GetShop(), Atlas::skin);
    EXPECT_FALSE(shown(kShop + "/panel/pricePanel"));
    // The skin tab is the current one on opening: its tab is pressed last.
    for (int t : {1, 2, 3, 4, 5, 6, 0}) {
        const Atlas atlas = static_cast<Atlas>(t);
        SCOPED_TRACE(t);
        TapTab(atlas);
        EXPECT_EQ(UIShop::Instance()->GetShop(), atlas);
        eng::Node* row = driver.find(kShop + "/panel/row/content");
        const int count = catalogue().GetNumber(atlas);
        ASSERT_GT(count, 0);
        // Counting the children exactly catches cells left over from the tab before, which a check
        // of the new cells' names alone would miss.
        ASSERT_EQ(static_cast<int>(row->childCount()), count) << "cells of the last tab returned";
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(row->child(i)->name(), "cell" + std::to_string(i));
        // The current tab is the one that cannot be pressed again, and its graphic is opaque while
        // the other six are fully clear.
        for (int other = 0; other < 7; ++other) {
            const eng::UiButton* tab = UIShop::Instance()->tabs[other].btn.get();
            EXPECT_EQ(tab->interactable, other != t);
            EXPECT_FLOAT_EQ(tab->graphic()->color.a, other == t ? 1.0f : 0.0f);
            EXPECT_FLOAT_EQ(tab->graphic()->color.g, other == t ? 1.0f : 0.0f);
        }
    }
}

TEST_F(SpendTest, SelectingDressesThePreviewAndOwnedItemsAreWornAtOnce) {
    // Owning hair 2 while wearing hair 0 gives the hair tab its three kinds of cell: worn, owned
    // but not worn, and still for sale.
    cm().UnlockAtlas(Atlas::hair, 2);
    cm().EquiptSkin(Atlas::hair, 0);
    OpenShop();
    Equiptment* preview = UIShop::Instance()->preview.Dressing();
    ASSERT_NE(preview, nullptr);
    // Kept as the base for the hair change at the end of the test, where the new total is worked
    // out from this one.
    const int power = preview->GetPower();
    EXPECT_EQ(text(kShop + "/stats/txtPower"), std::to_string(power));

    // Skins always show their price; the worn one is highlighted and, tapped, hides the price.
    EXPECT_EQ(text(Cell(1) + "/txtPrice"), GameConfig::GetCurrency(catalogue().GetSkin(1).price));
    EXPECT_FLOAT_EQ(driver.find(Cell(0))->get<eng::UiImage>()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(driver.find(Cell(1))->get<eng::UiImage>()->color.a, 0.0f);
    TapCell(1);
    EXPECT_TRUE(shown(kShop + "/panel/pricePanel"));
    TapCell(0);
    EXPECT_FALSE(shown(kShop + "/panel/pricePanel"));

    // A shirt not owned: the preview wears it, the totals and the price show.
    TapTab(Atlas::shirt);
    TapCell(1);
    const Shirt shirt = catalogue().GetShirt(1);
    // Hit points are the shirt's and the worn pants' added up and capped at 100, so a strong pair
    // still shows 100.
    const int hp = std::min(100, shirt.hp + catalogue().GetPant(0).hp);
    EXPECT_EQ(preview->GetHp(), hp);
    EXPECT_EQ(text(kShop + "/stats/txtHp"), std::to_string(hp));
    EXPECT_EQ(text(kShop + "/panel/namePlate/txtName"), Upper(*shirt.name));
    EXPECT_TRUE(shown(kShop + "/panel/pricePanel"));
    EXPECT_EQ(text(kShop + "/panel/pricePanel/txtPrice"), GameConfig::GetCurrency(shirt.price));
    EXPECT_EQ(text(Cell(1) + "/txtPrice"), GameConfig::GetCurrency(shirt.price));
    EXPECT_EQ(text(Cell(1) + "/txtValue"), "+" + std::to_string(shirt.hp));
    EXPECT_EQ(me().shirt->equipted, 0) << "trying on is not wearing";
    // Another tab hides the price: the selection names a shirt, not an item of this tab.
    TapTab(Atlas::gloves);
    EXPECT_FALSE(shown(kShop + "/panel/pricePanel"));

    // Hair: the worn one reads "Equipted", the owned one nothing, the rest their price.
    TapTab(Atlas::hair);
    EXPECT_EQ(text(Cell(0) + "/txtPrice"), "Equipted");
    EXPECT_EQ(text(Cell(2) + "/txtPrice"), "");
    EXPECT_EQ(text(Cell(3) + "/txtPrice"), GameConfig::GetCurrency(catalogue().GetHair(3).price));
    TapCell(2);
    // Tapping an owned item changes the player's own record, unlike the shirt above, which only
    // the preview put on.
    EXPECT_EQ(me().hair->equipted, 2);
    EXPECT_FALSE(shown(kShop + "/panel/pricePanel"));
    // Changing the hair swaps its share of the power: the earlier total, less hair 0's part, plus
    // hair 2's.
    EXPECT_EQ(preview->GetPower(),
              power - catalogue().GetHair(0).power + catalogue().GetHair(2).power);
    EXPECT_TRUE(shown(Cell(2) + "/icoSelect"));
}

TEST_F(SpendTest, TheItemRowGlidesUnderTheFingerAndSnapsACellOntoItsPlace) {
    OpenShop();
    TapTab(Atlas::hair);
    SnapScroll* row = driver.find(kShop + "/panel/row")->get<SnapScroll>();
    // Taken before the row moves: the place a snapped cell is measured against below.
    const eng::Vec3 slot = driver.find(kShop + "/panel/row/content")->position();
    EXPECT_EQ(driver.find(Cell(8))->get<eng::UiGroup>()->alpha, 0.0f)
        << "cells far along the row are hidden";
    // A flick to the left that starts on a cell.
    const eng::Vec2 from = *ui.centreOf(Cell(2));
    ui.press(from);
    // The drag runs 300 units to the left in ten steps, so it is felt as a movement before the
    // release lets the row glide on.
    ui.drag({from.x - 300, from.y}, 10);
    ui.release();
    // Long enough for the glide and the snap to finish; the resting state is checked first because
    // the positions below mean nothing while the row still moves.
    driver.seconds(4);
    EXPECT_EQ(row->state, SCROLL_STATE::NONE);
    const int snap = row->GetSnap();
    // A snap of 0 would mean the flick had not moved the row on from its first cell.
    EXPECT_GT(snap, 0);
    EXPECT_NEAR(driver.find(Cell(snap))->position().x, slot.x, 2.0f);
    EXPECT_EQ(driver.find(Cell(snap))->get<eng::UiGroup>()->alpha, 1.0f);
    EXPECT_FALSE(shown(kShop + "/panel/pricePanel")) << "a drag is not a tap";
    // No cell is left drawn larger than the others where the row came to rest.
    for (int i = 0; i < 10; ++i) {
        // The hair row may hold fewer than ten cells, so a missing one is skipped.
        if (eng::Node* cell = driver.find(Cell(i))) {
            EXPECT_FLOAT_EQ(cell->localScale().x, driver.find(Cell(0))->localScale().x) << i;
        }
    }
}

TEST_F(SpendTest, BuyingPaysOwnsWearsAndAnnounces) {
    struct Case {
        Atlas atlas;
        int index;
        std::string note, item;
    };
    OpenShop();
    // A named item is announced by its catalogue name in capitals, while a skin colour gets fixed
    // words and a different heading.
    const Case cases[] = {
        {Atlas::gloves, 1, "NEW UNLOCKED", Upper(*catalogue().GetGlove(1).name)},
        {Atlas::skin, 2, "CONGRATION!", "NEW SKIN COLOR"},
        {Atlas::shoes, 3, "NEW UNLOCKED", Upper(*catalogue().GetShoe(3).name)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.atlas));
        // The current tab's button cannot be pressed, so a tab is tapped only if it is not the one
        // already open.
        if (UIShop::Instance()->GetShop() != c.atlas) TapTab(c.atlas);
        TapCell(c.index);
        // The price is read from the shop after the cell is tapped, since the selection decides
        // it. It must be above 0 for the one-coin-short case to make sense.
        const int price = UIShop::Instance()->price;
        ASSERT_GT(price, 0);
        // One coin too few changes nothing, and BUY shows it cannot be pressed.
        SetCoins(price - 1);
        // The wallet was changed behind the screen, so a frame is run for BUY to follow the new
        // balance.
        driver.frames(1);
        EXPECT_FALSE(UIShop::Instance()->btnBuy->isInteractable());
        EXPECT_LT(driver.find(kShop + "/panel/pricePanel/btnBuy")->get<eng::UiGroup>()->alpha, 1);
        Tap(kShop + "/panel/pricePanel/btnBuy");
        EXPECT_EQ(coins(), price - 1);
        EXPECT_FALSE(cm().IsUnlocked(c.atlas, c.index));
        EXPECT_FALSE(open(UIUnlocked::Instance()));
        // Exactly the price: paid, owned, worn, announced; Enter is BUY.
        SetCoins(price);
        driver.frames(1);
        EXPECT_TRUE(UIShop::Instance()->btnBuy->isInteractable());
        ui.pressConfirm();
        EXPECT_EQ(coins(), 0);
        EXPECT_TRUE(cm().IsUnlocked(c.atlas, c.index));
        // The skin is a bare number in the player's record, whereas the other items have a slot
        // with an equipted index, hence the two ways of asking.
        EXPECT_TRUE(c.atlas == Atlas::skin ? me().skin == c.index
                                           : cm().IsEquipted(c.atlas, c.index));
        EXPECT_FALSE(shown(kShop + "/panel/pricePanel"));
        ASSERT_TRUE(open(UIUnlocked::Instance()));
        EXPECT_EQ(text("UIManager/UIUnlocked/panel/txtNote"), c.note);
        EXPECT_EQ(text("UIManager/UIUnlocked/panel/itemPlate/txtItem"), c.item);
        // The notice lies over the shop and is closed before the next case goes on to another tab.
        Tap("UIManager/UIUnlocked/panel/btnClose");
        driver.frames(1);
        EXPECT_FALSE(open(UIUnlocked::Instance()));
    }
}

TEST_F(SpendTest, SettingsSlidersChangeTheVolumesAndSaveThroughTheGate) {
    GameManager* game = Singleton<GameManager>::Instance();
    ASSERT_NE(game, nullptr);
    const std::string file = XmlPath::PlatformFile("audio_data");
    // Saving switched off: the volume changes, nothing is written.
    game->isSave = false;
    Tap(kLeague + "/btnSetting");
    const std::string music = kSetting + "/panel/sldMusicRow/sldMusic";
    eng::UiSlider* sldMusic = driver.find(music)->get<eng::UiSlider>();
    EXPECT_FLOAT_EQ(sldMusic->value(), 1.0f);
    // With saving off, the new volume still has to reach the audio data in memory. The missing
    // file further down shows that neither the change nor closing the panel wrote it.
    sldMusic->setValue(0.25f);
    EXPECT_FLOAT_EQ(Singleton<AudioManager>::Instance()->GetAudiosData().music, 0.25f);
    Tap(kSetting + "/panel/btnClose");
    EXPECT_FALSE(std::filesystem::exists(file));
    // Switched on: pressing at the slider's start silences the music and saves at once.
    game->isSave = true;
    Tap(kLeague + "/btnSetting");
    // Fetched again because the panel was closed in between. The 0.25 it shows comes from memory,
    // as nothing has been saved so far.
    sldMusic = driver.find(music)->get<eng::UiSlider>();
    EXPECT_FLOAT_EQ(sldMusic->value(), 0.25f);
    const eng::Vec2 centre = *ui.centreOf(music);
    ui.press({centre.x - 170, centre.y});
    ui.release();
    EXPECT_FLOAT_EQ(sldMusic->value(), 0.0f);
    EXPECT_FLOAT_EQ(Singleton<AudioManager>::Instance()->music->volume(), 0.0f) << "silent at once";
    // Compared before the panel is closed, so the save must come from the slider and not from
    // closing. The whole file is matched, including the sound volume that was left alone.
    EXPECT_EQ(FileText(file), RecordText("AudioData",
                                         "  <isSound>true</isSound>\n"
                                         "  <isMusic>true</isMusic>\n"
                                         "  <sound>1</sound>\n"
                                         "  <music>0</music>\n"));
    Tap(kSetting + "/panel/btnClose");
    EXPECT_FALSE(open(UISetting::Instance()));
}

TEST_F(SpendTest, RatingLocksPressedStarsAndOpensTheStorePageFromTheTopStar) {
    std::vector<std::string> opened;
    // Stands in for the platform's way of opening a page: it records the address and reports
    // success, so no page opens during the test.
    eng::services().openUrl = [&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    Tap(kLeague + "/btnSetting");
    const std::string panel = kSetting + "/panel/rating";
    const std::string title = text(panel + "/txtTitle");
    // Looks the star up on each call, so the checks read its present state.
    auto star = [&](int i) {
        return driver.find(panel + "/gridStar/star" + std::to_string(i))->get<eng::UiButton>();
    };
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(star(i)->interactable);
    // -1 stands for not rated yet; it cannot be mistaken for the first star, whose number is 0.
    EXPECT_EQ(Singleton<GameManager>::Instance()->GetRated(), -1);
    struct Press {
        int star;
        std::size_t opened;
    };
    // Below the store rating (the fifth star) nothing opens, the fourth star included; from it
    // the page opens once (its star then locks).
    for (const Press& p : {Press{2, 0}, Press{3, 0}, Press{4, 1}, Press{4, 1}}) {
        SCOPED_TRACE(p.star);
        // Calls ui.tap without asserting its result, unlike Tap, because the last press goes to a
        // star that is already locked.
        ui.tap(panel + "/gridStar/star" + std::to_string(p.star));
        EXPECT_EQ(Singleton<GameManager>::Instance()->GetRated(), p.star);
        EXPECT_EQ(opened.size(), p.opened);
        EXPECT_EQ(text(panel + "/txtTitle"), "THANKS YOUR FEEDBACK");
        for (int i = 0; i < 5; ++i) {
            // The pressed star locks together with those below it, and the higher ones stay open,
            // so a rating can be raised but not lowered. After star 2, stars 0 to 2 are locked and
            // 3 and 4 still answer.
            EXPECT_EQ(star(i)->interactable, i > p.star) << i;
            EXPECT_FLOAT_EQ(star(i)->graphic()->color.b, i > p.star ? 0.5f : 4.0f / 255.0f) << i;
        }
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], GameConfig::storeLink);
    EXPECT_NE(title, "THANKS YOUR FEEDBACK");
    EXPECT_NE(FileText(XmlPath::PlatformFile("store_data")).find("<rated>4</rated>"),
              std::string::npos);
    // The handler refers to the local list of addresses, so it is removed before that list goes
    // out of scope.
    eng::services().openUrl = nullptr;
}

// One training and one purchase through the screens, then a settings change: the player record
// and the audio record in their exact file form.
TEST_F(SpendTest, OneTrainingAndOnePurchaseSaveThePlayerRecordInItsExactForm) {
    const Glove glove = catalogue().GetGlove(2);
    // Exactly the stun training's 100 plus the glove's price, so a balance of 0 at the end shows
    // that both were charged once.
    SetCoins(100 + glove.price);
    OpenGym();
    Tap(kGym + "/panel/stunRow/btnStunUpgrade");
    driver.seconds(0.5f);
    Tap(kGym + "/panel/btnUpgrade");
    Tap(kGym + "/btnBack");
    driver.seconds(0.5f);
    Tap(kGym + "/btnBack");
    OpenShop();
    TapTab(Atlas::gloves);
    TapCell(2);
    Tap(kShop + "/panel/pricePanel/btnBuy");
    Tap("UIManager/UIUnlocked/panel/btnClose");
    Tap(kShop + "/btnClose");
    EXPECT_EQ(coins(), 0);
    // Builds one equipment slot of the record: the owned item numbers, given as ready-made lines,
    // then the number of the worn one.
    const auto slot = [](const std::string& name, const std::string& owned, int worn) {
        return "  <" + name + ">\n    <unlockeds>\n" + owned + "    </unlockeds>\n    <equipted>" +
               std::to_string(worn) + "</equipted>\n  </" + name + ">\n";
    };
    const std::string zero = "      <int>0</int>\n";
    // The training moved the stun price to 150 and its rate to 11, and the purchase added glove 2
    // to the owned ones and put it on. The other fields keep their starting values. As the text is
    // compared whole, a field added, renamed or reordered in the record has to be changed here
    // too.
    EXPECT_EQ(FileText(XmlPath::PlatformFile("player_data")),
              RecordText("PlayerData",
                         "  <name>Player</name>\n"
                         "  <critPrice>100</critPrice>\n"
                         "  <stunPrice>150</stunPrice>\n"
                         "  <critRate>10</critRate>\n"
                         "  <stunRate>11</stunRate>\n"
                         "  <skin>0</skin>\n"
                         "  <face>0</face>\n" +
                             slot("hair", zero, 0) + slot("shirt", zero, 0) +
                             slot("glove", zero + "      <int>2</int>\n", 2) +
                             slot("pant", zero, 0) + slot("shoe", zero, 0)));
    Tap(kLeague + "/btnSetting");
    const std::string sound = kSetting + "/panel/sldSoundRow/sldSound";
    const eng::Vec2 centre = *ui.centreOf(sound);
    ui.press({centre.x - 170, centre.y});  // the slider's start: the effects fall silent
    ui.release();
    Tap(kSetting + "/panel/btnClose");
    EXPECT_EQ(Singleton<AudioManager>::Instance()->GetAudiosData().sound, 0.0f);
    // The mirror of the music case in the settings test: sound is 0 and music stays at 1, while
    // both on-switches remain true because a silent volume does not turn them off.
    EXPECT_EQ(FileText(XmlPath::PlatformFile("audio_data")),
              RecordText("AudioData",
                         "  <isSound>true</isSound>\n"
                         "  <isMusic>true</isMusic>\n"
                         "  <sound>0</sound>\n"
                         "  <music>1</music>\n"));
}

}  // namespace
}  // namespace ringside
