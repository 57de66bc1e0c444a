/*
 * Drives two SoundPlayers on a device that makes no sound but keeps count of its voices. The tests
 * look at two records: device() tells which voices sound now and at what gain, while
 * driver.sounds() lists what was started, even after it has ended. Time moves only when a test
 * steps the driver, at 60 frames a second, so clip ends fall on known frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/SoundPlayer.h"
#include "support/TestDriver.h"

using namespace eng;

namespace {

// Two players, as the game has them, on the silent recorder.
class SoundPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        effects = driver.scene().createNode("sound")->add<SoundPlayer>();
        music = driver.scene().createNode("music")->add<SoundPlayer>();
        punch = findAudioClip("Audio/sfx_punch");  // 0.25 s
        track = findAudioClip("Audio/bg_music");   // 7.5 s
        // Stops the test here if a clip is missing, since the later checks rely on both.
        ASSERT_TRUE(punch && track);
    }
    SilentAudioDevice& device() {
        // The cast holds because the driver runs on the silent device, which the first test
        // confirms through silent().
        return static_cast<SilentAudioDevice&>(driver.engine().system<AudioSystem>()->device());
    }
    // Declared first and so destroyed last, after the clips are released. The two player pointers
    // do not own their components.
    TestDriver driver;
    SoundPlayer* effects = nullptr;
    SoundPlayer* music = nullptr;
    AudioClipPtr punch, track;
};

TEST_F(SoundPlayerTest, OneShotsOverlayAndAreRecorded) {
    EXPECT_TRUE(driver.engine().system<AudioSystem>()->silent());
    effects->playOneShot(punch);
    driver.frames(6);  // 0.1 s
    effects->playOneShot(punch, 0.5f);
    EXPECT_EQ(device().voiceCount(), 2u) << "the second does not cut the first";
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_FALSE(music->isPlaying());

    ASSERT_EQ(driver.sounds().size(), 2u);
    const PlayedSound& second = driver.sounds()[1];
    EXPECT_EQ(second.clip, "Audio/sfx_punch");
    EXPECT_EQ(second.player, "sound");
    EXPECT_TRUE(second.oneShot);
    EXPECT_FLOAT_EQ(second.volume, 0.5f);
    EXPECT_NEAR(second.realTime - driver.sounds()[0].realTime, 0.1, 1e-6);

    driver.frames(9);  // the first has sounded its 0.25 s
    // 6 + 9 = 15 frames are 0.25 s, the first clip's length. The second began at frame 6 and ends
    // at frame 21, after the next 6.
    EXPECT_EQ(device().voiceCount(), 1u);
    driver.frames(6);
    EXPECT_FALSE(effects->isPlaying());
    effects->playOneShot(nullptr);
    EXPECT_EQ(driver.sounds().size(), 2u) << "no clip, nothing played";
}

TEST_F(SoundPlayerTest, StopSilencesEverythingThePlayerSounds) {
    music->setClip(track);
    music->play();
    music->playOneShot(punch);
    effects->playOneShot(punch);
    // Ends both the player's own clip and its one-shot, so of three voices one is left.
    music->stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(effects->isPlaying()) << "the other player is not touched";
    EXPECT_EQ(device().voiceCount(), 1u);
}

TEST_F(SoundPlayerTest, MuteKeepsVoicesRunningSilentlyAndVolumeAppliesToThem) {
    effects->playOneShot(punch);
    effects->setVolume(0.25f);
    // Voices are numbered from 1 in the order they start, so 1 is the first punch and 2 the one
    // played below.
    EXPECT_FLOAT_EQ(device().gain(1), 0.25f);
    effects->setMute(true);
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_FLOAT_EQ(device().gain(1), 0);
    effects->playOneShot(punch);
    EXPECT_TRUE(driver.sounds().back().muted);
    effects->setMute(false);
    // This voice started under mute, yet it takes the player's volume once mute is lifted.
    EXPECT_FLOAT_EQ(device().gain(2), 0.25f);

    // Volume is held between 0 and 1: 3 becomes 1, -1 becomes 0, and 0.6 stays.
    for (auto [in, out] : {std::pair{3.0f, 1.0f}, std::pair{-1.0f, 0.0f}, std::pair{0.6f, 0.6f}}) {
        effects->setVolume(in);
        EXPECT_FLOAT_EQ(effects->volume(), out);
    }
}

TEST_F(SoundPlayerTest, TheCurrentClipPlaysLoopsAndRestarts) {
    music->setClip(track);
    EXPECT_FLOAT_EQ(music->clipLength(), 7.5f);
    EXPECT_FLOAT_EQ(SoundPlayer::clipLength(nullptr), 0);
    music->setLoop(true);
    music->play();
    music->play();  // restarts: still one voice of its own
    EXPECT_EQ(device().voiceCount(), 1u);
    music->playOneShot(punch);
    EXPECT_EQ(device().voiceCount(), 2u);
    // 8 s outlasts both the 7.5 s track and the punch, so the one voice left is the loop.
    driver.seconds(8);
    EXPECT_TRUE(music->isPlaying()) << "a looping clip goes on past its length";
    EXPECT_EQ(device().voiceCount(), 1u);
    EXPECT_FALSE(driver.sounds().front().oneShot);
    EXPECT_TRUE(driver.sounds().front().loop);
}

TEST_F(SoundPlayerTest, AnInactivePlayerPlaysNothingAndDeactivationStopsIt) {
    effects->playOneShot(punch);
    effects->node()->setActive(false);
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_EQ(device().voiceCount(), 0u);
    effects->playOneShot(punch);
    // The refused call is not recorded either, so the count is still that of the first punch.
    EXPECT_EQ(driver.sounds().size(), 1u);
    effects->node()->setActive(true);
    effects->playOneShot(punch);
    EXPECT_EQ(driver.sounds().size(), 2u);
}

}  // namespace
