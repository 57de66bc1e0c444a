// The contract every preferences store keeps, run against each implementation.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/SqlitePreferences.h"
#include "support/ScratchDir.h"

namespace eng {
namespace {

// The fixture depends on the type parameter, so the tests have to reach make() through this->.
template <class Store>
class PreferencesContract : public ::testing::Test {
  protected:
    std::unique_ptr<Preferences> make() {
        // Of the two stores, the SQLite one takes a path. The untaken branch is discarded at
        // compile time, so the default construction below need not compile for it.
        if constexpr (std::is_same_v<Store, SqlitePreferences>) {
            return std::make_unique<SqlitePreferences>(dir.file("prefs.db"));
        } else {
            return std::make_unique<Store>();
        }
    }
    // Outlives the store a test makes, since that is a local of the test body.
    testsupport::ScratchDir dir;
};

using Stores = ::testing::Types<MemoryPreferences, SqlitePreferences>;
TYPED_TEST_SUITE(PreferencesContract, Stores);

TYPED_TEST(PreferencesContract, SetGetReplaceRemove) {
    auto prefs = this->make();
    EXPECT_FALSE(prefs->has("k"));
    EXPECT_EQ(prefs->get("k"), std::nullopt);
    prefs->set("k", "one");
    prefs->set("k", "two");
    prefs->set("empty", "");
    EXPECT_TRUE(prefs->has("k"));
    EXPECT_EQ(prefs->get("k"), "two");
    // A stored empty string is a value, distinct from the nullopt of an absent key.
    EXPECT_EQ(prefs->get("empty"), "");
    prefs->remove("k");
    prefs->remove("never");
    EXPECT_FALSE(prefs->has("k"));
    EXPECT_TRUE(prefs->has("empty"));
    prefs->removeAll();
    EXPECT_FALSE(prefs->has("empty"));
}

TYPED_TEST(PreferencesContract, KeysAndValuesAreData) {
    auto prefs = this->make();
    // Pasted into a statement, this key would end the string and drop a table; it must come back
    // as plain text.
    const std::string nasty = "x'); DROP TABLE preferences; --";
    const std::string quoted = "it's \"quoted\" % _ ?1 \\";
    const std::string longXml(100000, '<');
    const std::string withNul("a\0b", 3);
    prefs->set(nasty, quoted);
    prefs->set(quoted, nasty);
    prefs->set("big", longXml);
    prefs->set("nul", withNul);
    // With pattern matching, asking for "_" below would match this one-character key.
    prefs->set("%", "percent");
    EXPECT_EQ(prefs->get(nasty), quoted);
    EXPECT_EQ(prefs->get(quoted), nasty);
    EXPECT_EQ(prefs->get("big"), longXml);
    EXPECT_EQ(prefs->get("nul"), withNul);
    EXPECT_FALSE(prefs->has("_")) << "no pattern matching on keys";
    prefs->remove(nasty);
    EXPECT_TRUE(prefs->has(quoted));
    EXPECT_FALSE(prefs->has(nasty));
}

}  // namespace
}  // namespace eng
