// Records under preference keys, and the list of keys read during a run.
#include "game/storage/XmlPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestRecords.h"
#include "engine/platform/Services.h"
#include "game/audio/AudioData.h"
#include "game/fight/StoreData.h"
#include "support/LogCapture.h"
#include "support/StorageFixture.h"

namespace ringside {
namespace {

using testsupport::LogCapture;

// The key list lives for the whole process, so every test uses keys of its own.
long countKey(const std::string& key) {
    const auto& keys = XmlPrefs::Keys();
    // Counts entries instead of testing for presence, so a key listed twice shows up as 2.
    return std::count(keys.begin(), keys.end(), key);
}

class XmlPrefsTest : public testsupport::StorageFixture {
  protected:
    eng::Preferences& prefs() { return *eng::services().prefs; }
};

TEST_F(XmlPrefsTest, StoresTheUtf16FormAndReadsItBack) {
    StoreData s;
    s.rated = 4;
    XmlPrefs::SetPrefs("prefs_roundtrip", s);
    // The value declares utf-16, yet the search below finds that declaration as ordinary char
    // text. The declaration does not describe the stored bytes, and the reader has to accept that.
    EXPECT_EQ(prefs().get("prefs_roundtrip"), XmlWriter::Write(s, XmlEncoding::Utf16));
    EXPECT_NE(prefs().get("prefs_roundtrip")->find("encoding=\"utf-16\""), std::string::npos);
    EXPECT_EQ(XmlPrefs::GetPrefs<StoreData>("prefs_roundtrip").rated, 4);
}

TEST_F(XmlPrefsTest, MissingKeyGivesAFreshRecordAndIsNotListed) {
    EXPECT_EQ(XmlPrefs::GetPrefs<StoreData>("prefs_missing").rated, -1);
    // The list must be absent, not merely empty, just as the record's own constructor leaves it.
    EXPECT_FALSE(XmlPrefs::GetPrefs<storagetest::QuestData>("prefs_missing").saveds);
    EXPECT_EQ(countKey("prefs_missing"), 0);
}

TEST_F(XmlPrefsTest, KeyIsListedOnceWhenReadAndNeverWhenOnlySet) {
    XmlPrefs::SetPrefs("prefs_listed", AudioData{});
    XmlPrefs::SetPrefs("prefs_only_set", AudioData{});
    EXPECT_EQ(countKey("prefs_listed"), 0);
    // Three successful reads, two plain and one through the Try form, must add the key to the list
    // just once.
    XmlPrefs::GetPrefs<AudioData>("prefs_listed");
    XmlPrefs::GetPrefs<AudioData>("prefs_listed");
    AudioData audio;
    EXPECT_TRUE(XmlPrefs::TryLoadPrefs("prefs_listed", audio));
    EXPECT_EQ(countKey("prefs_listed"), 1);
    EXPECT_EQ(countKey("prefs_only_set"), 0);

    // Deleting the saved keys removes the listed ones from the store; the list stays.
    XmlPrefs::DeleteSavedKeys();
    EXPECT_FALSE(prefs().has("prefs_listed"));
    EXPECT_TRUE(prefs().has("prefs_only_set"));
    EXPECT_EQ(countKey("prefs_listed"), 1);
}

TEST_F(XmlPrefsTest, DeleteKeyAndDeleteAll) {
    prefs().set("prefs_a", "1");
    prefs().set("prefs_b", "2");
    XmlPrefs::DeleteKey("prefs_a");
    // Deleting a key that does not exist is allowed and does nothing.
    XmlPrefs::DeleteKey("prefs_never_there");
    EXPECT_FALSE(XmlPrefs::HasKey("prefs_a"));
    EXPECT_TRUE(XmlPrefs::HasKey("prefs_b"));
    // Unlike DeleteSavedKeys, this clears the store whatever the list says: "prefs_b" was set
    // directly and never read through XmlPrefs.
    XmlPrefs::DeleteAllKey();
    EXPECT_FALSE(XmlPrefs::HasKey("prefs_b"));
}

TEST_F(XmlPrefsTest, UnparsableValueIsSetAsideAndDefaultKept) {
    // The elements are left open here, so parsing itself fails. The second value below is well
    // formed and fails later, on an enumeration name that the table does not hold.
    prefs().set("prefs_bad", "<QuestData><saveds><QuestSaved><kind>QUEST_Z</kind>");
    EXPECT_THROW(XmlPrefs::GetPrefs<storagetest::QuestData>("prefs_bad"), XmlParseError);
    EXPECT_TRUE(prefs().has("prefs_bad")) << "plain Get leaves the value alone";

    prefs().set("prefs_bad",
                "<QuestData><saveds><QuestSaved><kind>QUEST_Z</kind>"
                "</QuestSaved></saveds></QuestData>");
    LogCapture log;
    storagetest::QuestData quests;
    // Two items are put in beforehand, so a load that cleared or partly filled the list before
    // failing would change the size.
    quests.saveds = std::vector<storagetest::QuestSaved>(2);
    EXPECT_FALSE(XmlPrefs::TryLoadPrefs("prefs_bad", quests));
    ASSERT_TRUE(quests.saveds);
    EXPECT_EQ(quests.saveds->size(), 2u);
    EXPECT_FALSE(prefs().has("prefs_bad"));
    // The refused text is kept whole under the key with ".bad" added, and the original key is free
    // for the next save.
    EXPECT_EQ(prefs().get("prefs_bad.bad"),
              "<QuestData><saveds><QuestSaved><kind>QUEST_Z</kind></QuestSaved></saveds>"
              "</QuestData>");
    // A key is listed only after a successful read; neither the exception nor the failed load
    // above added it.
    EXPECT_EQ(countKey("prefs_bad"), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("preference 'prefs_bad'"), std::string::npos);
    EXPECT_NE(log.lines[0].text.find("'QUEST_Z' is not one of"), std::string::npos)
        << log.lines[0].text;
}

TEST_F(XmlPrefsTest, TrySaveReportsARefusedWrite) {
    storagetest::QuestData ok;
    EXPECT_TRUE(XmlPrefs::TrySavePrefs("prefs_try_save", ok));
    // Remembers the good value, so the check after the refused save can show that the store was
    // not touched.
    const auto before = prefs().get("prefs_try_save");

    // A record that cannot be written (an enumeration value with no name) is refused whole.
    storagetest::QuestData bad;
    bad.saveds = std::vector<storagetest::QuestSaved>{{}};
    // The enumeration's underlying type is int, so 9 is a valid value for it, but the name table
    // has no entry and the writer cannot produce text.
    bad.saveds->at(0).kind = static_cast<storagetest::QUEST_KIND>(9);
    LogCapture log;
    EXPECT_FALSE(XmlPrefs::TrySavePrefs("prefs_try_save", bad));
    EXPECT_EQ(prefs().get("prefs_try_save"), before);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, eng::LogLevel::Error);
}

}  // namespace
}  // namespace ringside
