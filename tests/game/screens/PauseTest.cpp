/*
 * Checks when the pause screen writes the audio settings and that closing it resumes the match.
 * The fixture puts a counting wrapper around the store's save function, which still passes each
 * write on to the real file. The test can therefore compare the number of writes, the file's time
 * stamp and its bytes at each stage: idle, slider moved, slider held, closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Time.h"
#include "game/audio/AudioDataStore.h"
#include "game/audio/AudioManager.h"
#include "game/screens/UIGameplay.h"
#include "game/screens/UIPause.h"
#include "game/ui/IsOpen.h"
#include "support/UiDriver.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

// Reads in binary so that the comparison covers the exact bytes. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fight scene with the audio settings still written to their file, each write counted.
class PauseTest : public FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        AudioDataStore& store = audioDataStore();
        // Installed after the base set-up, so the fixture's own store does not replace it. The
        // lambda holds this, so it must be gone before the fixture is destroyed; TearDown sees to
        // that.
        store.save = [this](const AudioData& d) {
            ++writes;
            fileAudioDataStore().save(d);
        };
    }
    void TearDown() override { audioDataStore() = fileAudioDataStore(); }
    int writes = 0;
};

TEST_F(PauseTest, IdleSlidersWriteNothingAMovedOneSavesAtOnceAndBackResumes) {
    AudioManager* audio = Singleton<AudioManager>::Instance();
    ASSERT_TRUE(audio);
    audio->SetMusicVolume(0.25f);
    audio->SetSoundVolume(0.75f);
    const std::string file = audioDataFile();
    ASSERT_TRUE(std::filesystem::exists(file));
    // The two volume changes above may have been counted, so counting restarts here.
    writes = 0;

    UIGameplay::Instance()->OnPausing();
    driver->frames(1);
    ASSERT_TRUE(IsOpen<UIPause>());
    UIPause* pause = UIPause::Instance();
    EXPECT_FLOAT_EQ(pause->sldMusic->value(), 0.25f) << "sliders show the stored volumes";
    EXPECT_FLOAT_EQ(pause->sldSound->value(), 0.75f);

    const std::string before = ReadAll(file);
    const auto stamp = std::filesystem::last_write_time(file);
    driver->frames(120);
    EXPECT_EQ(writes, 0) << "an open pause screen rewrote unchanged settings";
    // The time stamp catches a rewrite with identical contents, which comparing bytes alone would
    // miss.
    EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
    EXPECT_EQ(ReadAll(file), before);

    // The player drags the music slider: heard and stored in the same frame.
    eng::UiDriver ui(*driver);
    const auto at = ui.centreOf("UIManager/UIPause/panel/sldMusic");
    ASSERT_TRUE(at);
    ui.press(*at);
    const float moved = pause->sldMusic->value();
    // The slider stood at 0.25, so a press at its centre must carry it clearly past 0.3 for the
    // checks below to mean anything.
    ASSERT_GT(moved, 0.3f) << "the press did not move the slider";
    EXPECT_EQ(writes, 1);
    EXPECT_FLOAT_EQ(audio->music->volume(), moved);
    EXPECT_FLOAT_EQ(audio->GetAudiosData().music, moved);
    EXPECT_FLOAT_EQ(audio->GetAudiosData().sound, 0.75f) << "the other volume was touched";
    EXPECT_NE(ReadAll(file), before);
    ui.release();
    driver->frames(30);
    EXPECT_EQ(writes, 1) << "a slider held still is written again";

    // The back key resumes the match and saves once more.
    EXPECT_EQ(eng::time().timeScale, 0);
    ui.pressBack();
    driver->frames(1);
    EXPECT_FALSE(IsOpen<UIPause>());
    EXPECT_EQ(eng::time().timeScale, 1);
    // One write came from the drag and one from closing.
    EXPECT_EQ(writes, 2);
}

}  // namespace
}  // namespace ringside::testing
