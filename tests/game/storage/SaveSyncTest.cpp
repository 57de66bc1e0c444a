// In the browser the data folder lives in memory over IndexedDB: each committed save must ask
// the page to write it through (Module.ringsideSync), once per commit, and a save that did not
// happen must not. Only the browser build has a page to ask; on the desktop the call does
// nothing and there is nothing to count.
#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <filesystem>

#include "engine/platform/Services.h"
#include "engine/platform/SqlitePreferences.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/PlayerData.h"
#include "game/storage/SaveBatch.h"
#include "game/storage/XmlPath.h"
#include "support/LogCapture.h"
#include "support/StorageFixture.h"

namespace ringside {
namespace {

class SaveSyncTest : public testsupport::StorageFixture {
  protected:
    void SetUp() override {
        testsupport::StorageFixture::SetUp();
        EM_ASM({
            Module["ringsideSyncCalls"] = 0;
            Module["ringsideSync"] = function() {
                Module["ringsideSyncCalls"]++;
            };
        });
    }
    void TearDown() override {
        EM_ASM({ delete Module["ringsideSync"]; });
        testsupport::StorageFixture::TearDown();
    }
    static int calls() {
        return EM_ASM_INT({ return Module["ringsideSyncCalls"]; });
    }
};

TEST_F(SaveSyncTest, EachCommittedSaveAsksThePageOnce) {
    ASSERT_TRUE(XmlPath::TrySaveByPlatform("player_data", PlayerData{}));
    EXPECT_EQ(calls(), 1) << "one record";
    {
        // A match result: two records in one unit (the journal, then the records).
        SaveBatch unit;
        XmlPath::SetByPlatform("player_data", PlayerData{});
        XmlPath::SetByPlatform("currency_data", CurrencyData{});
        EXPECT_EQ(calls(), 1) << "nothing is committed before the unit ends";
    }
    EXPECT_EQ(calls(), 2) << "one unit";
    const auto prefs = eng::SqlitePreferences::openOrMemory(scratch.file("prefs.db"));
    prefs->set("volume", "0.5");
    prefs->remove("volume");
    EXPECT_EQ(calls(), 4) << "each change of a preference";
}

TEST_F(SaveSyncTest, ASaveThatFailsAsksNothing) {
    // A folder where the record's file would go: the save is refused and the folder stays.
    std::filesystem::create_directory(XmlPath::PlatformFile("player_data"));
    testsupport::LogCapture log;
    EXPECT_FALSE(XmlPath::TrySaveByPlatform("player_data", PlayerData{}));
    EXPECT_EQ(calls(), 0);
}

}  // namespace
}  // namespace ringside

#endif  // __EMSCRIPTEN__
