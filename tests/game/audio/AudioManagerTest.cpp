/*
 * Exercises the audio settings and playback of AudioManager, and SoundManager, which passes its
 * Play and Stop calls on to it. Most tests swap the process-wide settings hooks for an in-memory
 * store, build a small scene and then check three records: what was saved, what was announced and
 * which sounds the test driver logged. Activating the manager's node loads the settings and puts
 * them on the two players, so both players must be wired before that. Repetition is checked by
 * advancing the driver's clock past clip lengths. One test uses the real file hooks, and the last
 * builds its objects from a template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "game/audio/AudioDataStore.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/SaveGate.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"
#include "support/TestDriver.h"

using namespace ringside;
using eng::AudioClipPtr;

namespace {

// An in-memory stand-in for the settings file.
struct FakeStore {
    // Empty means that no record exists yet, the state of a first run. Tests fill it before
    // build() to start from saved settings.
    std::optional<AudioData> stored;
    std::vector<AudioData> saves;
    std::vector<AudioData> announced;
    // The hooks are global and capture this object's address, so they must be replaced before the
    // store is destroyed.
    void install() {
        AudioDataStore& s = audioDataStore();
        s.exists = [this] { return stored.has_value(); };
        s.load = [this] { return stored; };
        s.save = [this](const AudioData& d) {
            // Keeps the history for counting and also updates the current record, so a later load
            // returns what was saved last.
            saves.push_back(d);
            stored = d;
        };
        // Kept apart from the saves, because a change is announced even when the save gate stops
        // the write.
        s.announce = [this](const AudioData& d) { announced.push_back(d); };
    }
};

// Gives each test its own store, driver and scene. The settings hooks, the save switch and the
// time scale are global and outlive the fixture, so TearDown resets them even after a failed
// assertion.
class AudioManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { store.install(); }
    void TearDown() override {
        audioDataStore() = fileAudioDataStore();
        SetSaveSwitch(nullptr);
        eng::time().timeScale = 1;
    }
    // The scene's audio objects: "audio" (AudioManager with its "sound" and "music" players)
    // and "sounds" (SoundManager).
    void build(bool withSound = true, bool withMusic = true) {
        eng::Node* root = driver.scene().createNode("audio");
        // Held inactive while the players are attached. Otherwise the manager would become active
        // with null players and have nothing to apply its settings to.
        root->setActive(false);
        if (withSound) effects = root->createChild("sound")->add<eng::SoundPlayer>();
        if (withMusic) music = root->createChild("music")->add<eng::SoundPlayer>();
        manager = root->add<AudioManager>();
        // Stays null when build() was told to leave this player out, which is how the
        // missing-player test gets its scene.
        manager->sound = effects;
        manager->music = music;
        root->setActive(true);
        sounds = driver.scene().createNode("sounds")->add<SoundManager>();
        sounds->bgHipHopMusic = eng::findAudioClip("Audio/bg_music");  // 7.5 s
        sounds->sfxPunch = eng::findAudioClip("Audio/sfx_punch");      // 0.25 s
        sounds->sfxBell = eng::findAudioClip("Audio/sfx_bell");
    }
    int plays(const std::string& clip, const std::string& player) const {
        int n = 0;
        // Adds 1 for each logged play that matches both clip and player. Muted plays are logged
        // too, so this counts starts and not what is audible.
        for (const auto& s : driver.sounds()) n += s.clip == clip && s.player == player;
        return n;
    }
    // What the league screen does each time it becomes active.
    void openLeagueScreen() {
        // Stopping first ends the repetition left by the previous opening, so Play begins the only
        // one.
        sounds->Stop(AUDIO_KIND::MUSIC);
        sounds->Play(AUDIO_KIND::MUSIC, sounds->bgHipHopMusic, true);
    }

    FakeStore store;
    eng::TestDriver driver;
    // The scene owns the objects behind these pointers. They are null until build() runs.
    eng::SoundPlayer* effects = nullptr;
    eng::SoundPlayer* music = nullptr;
    AudioManager* manager = nullptr;
    SoundManager* sounds = nullptr;
};

TEST_F(AudioManagerTest, AFirstRunPlaysBothChannelsAtFullVolumeAndWritesNothing) {
    eng::Node* n = driver.scene().createNode("early");
    // Never activated, so this manager shows its state before any settings are applied: both
    // switches on, both volumes 0.
    n->setActive(false);
    auto* early = n->add<AudioManager>();
    const AudioData before = early->GetAudiosData();
    EXPECT_TRUE(before.isSound && before.isMusic);
    EXPECT_FLOAT_EQ(before.music, 0) << "no record yet: volumes 0";

    build();
    EXPECT_FALSE(effects->mute());
    EXPECT_FALSE(music->mute());
    EXPECT_FLOAT_EQ(effects->volume(), 1);
    EXPECT_FLOAT_EQ(music->volume(), 1);
    EXPECT_FLOAT_EQ(manager->GetAudiosData().sound, 1);
    // Lets some frames pass, so a write put off to a later frame would show up too.
    driver.frames(10);
    EXPECT_TRUE(store.saves.empty());
    EXPECT_TRUE(store.announced.empty());
}

TEST_F(AudioManagerTest, AVolumeSliderSetsStoresAndSavesBehindTheGate) {
    build();
    manager->SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(manager->audioData.music, 0.25f);
    ASSERT_EQ(store.saves.size(), 1u);
    EXPECT_FLOAT_EQ(store.saves[0].music, 0.25f);
    // The whole record is written on each change, so the channel that was not touched keeps its
    // volume of 1.
    EXPECT_FLOAT_EQ(store.saves[0].sound, 1);
    EXPECT_EQ(store.announced.size(), 1u);

    // Without a switch the gate is open, as the first save shows. One that returns false holds
    // back the write but neither the player's volume nor the announcement.
    SetSaveSwitch([] { return false; });
    manager->SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(effects->volume(), 0.5f);
    EXPECT_EQ(store.saves.size(), 1u) << "the gate is closed: nothing written";
    ASSERT_EQ(store.announced.size(), 2u) << "announced all the same";
    EXPECT_FLOAT_EQ(store.announced[1].sound, 0.5f);
}

TEST_F(AudioManagerTest, AMissingPlayerMakesItsSetterDoNothing) {
    build(true, false);
    manager->SetMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(manager->audioData.music, 1);
    EXPECT_TRUE(store.saves.empty());
    manager->Play(AUDIO_KIND::MUSIC, sounds->bgHipHopMusic, true);
    // ALL needs both players: with the music player missing, the effects player stays silent as
    // well.
    manager->Play(AUDIO_KIND::ALL, sounds->sfxBell, true);
    EXPECT_TRUE(driver.sounds().empty());
    EXPECT_FALSE(manager->HasReplay()) << "nothing played, nothing repeated";
}

TEST_F(AudioManagerTest, AStoredRecordIsAppliedOnActivation) {
    // The fields are isSound, isMusic, sound and music, so effects are on at 0.4 and music is off
    // at 0.9.
    store.stored = AudioData{true, false, 0.4f, 0.9f};
    build();
    EXPECT_TRUE(music->mute()) << "music switched off stays muted whatever its volume";
    EXPECT_FLOAT_EQ(music->volume(), 0.9f);
    EXPECT_FALSE(effects->mute());
    EXPECT_FLOAT_EQ(effects->volume(), 0.4f);
    manager->Play(AUDIO_KIND::MUSIC, sounds->bgHipHopMusic, false);
    EXPECT_TRUE(driver.sounds().back().muted);
}

TEST_F(AudioManagerTest, EachChannelPlaysOneShotsAndMusicBecomesTheCurrentClip) {
    build();
    sounds->Play(AUDIO_KIND::SOUND, sounds->sfxPunch, false);
    sounds->Play(AUDIO_KIND::SOUND, sounds->sfxPunch, false);
    EXPECT_EQ(plays("Audio/sfx_punch", "sound"), 2);
    EXPECT_TRUE(effects->isPlaying());

    sounds->Play(AUDIO_KIND::MUSIC, sounds->bgHipHopMusic, false);
    EXPECT_EQ(music->clip(), sounds->bgHipHopMusic);
    EXPECT_TRUE(driver.sounds().back().oneShot);

    sounds->Play(AUDIO_KIND::ALL, sounds->sfxBell, false);
    EXPECT_EQ(plays("Audio/sfx_bell", "sound"), 1);
    EXPECT_EQ(plays("Audio/sfx_bell", "music"), 1);
    EXPECT_EQ(music->clip(), sounds->bgHipHopMusic) << "ALL does not change the current clip";

    sounds->Play(AUDIO_KIND::SOUND, nullptr, true);
    // Two punches, one music pass and the bell once on each player make 5. The null clip adds
    // none.
    EXPECT_EQ(driver.sounds().size(), 5u) << "a missing clip plays nothing";
    EXPECT_FALSE(manager->HasReplay()) << "and begins no repetition";

    sounds->Stop(AUDIO_KIND::ALL);
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioManagerTest, OpeningTheLeagueScreenTwiceLeavesOneRepetition) {
    build();
    openLeagueScreen();
    driver.frames(1);
    openLeagueScreen();
    EXPECT_EQ(plays("Audio/bg_music", "music"), 2);
    // Had the first opening's repetition survived, both would have fired by now and the count
    // would be 4 instead of 3.
    driver.seconds(7.6f);
    EXPECT_EQ(plays("Audio/bg_music", "music"), 3) << "one repetition after one clip length";
    driver.seconds(7.5f);
    EXPECT_EQ(plays("Audio/bg_music", "music"), 4);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerTest, PausingKeepsTheMusicButHoldsTheRepetition) {
    build();
    openLeagueScreen();
    driver.seconds(1);
    eng::time().timeScale = 0;
    // The pass runs on real time and the repetition on game time. After 1 s of play and 3 s of
    // pause the 7.5 s clip is still sounding; 7 s later, at 11 s, it has ended, while the
    // repetition has counted only 1 s.
    driver.seconds(3);
    EXPECT_TRUE(music->isPlaying()) << "the pass that sounds is not cut";
    driver.seconds(7);
    EXPECT_EQ(plays("Audio/bg_music", "music"), 1) << "no repetition while paused";
    EXPECT_FALSE(music->isPlaying()) << "the pass has played to its end";
    eng::time().timeScale = 1;
    // Game time reaches 7.4 s, just short of the clip length. The next 0.2 s takes it to 7.6 s and
    // starts the second pass.
    driver.seconds(6.4f);
    EXPECT_EQ(plays("Audio/bg_music", "music"), 1);
    driver.seconds(0.2f);
    EXPECT_EQ(plays("Audio/bg_music", "music"), 2) << "7.5 s of game time after the start";
}

TEST_F(AudioManagerTest, StoppingEitherChannelEndsTheOneRepetition) {
    build();
    sounds->Play(AUDIO_KIND::MUSIC, sounds->bgHipHopMusic, true);
    // Both channels share one repetition, so stopping the effects cancels that of the music
    // without cutting the pass now playing.
    sounds->Stop(AUDIO_KIND::SOUND);
    EXPECT_TRUE(music->isPlaying()) << "the music plays out its pass";
    EXPECT_FALSE(manager->HasReplay());
    // Longer than two clip lengths (15 s), so a surviving repetition would have shown.
    driver.seconds(16);
    EXPECT_EQ(plays("Audio/bg_music", "music"), 1) << "but is not repeated";
}

TEST_F(AudioManagerTest, WithoutAnAudioManagerTheSoundManagerDoesNothing) {
    auto* lone = driver.scene().createNode("sounds")->add<SoundManager>();
    lone->sfxBell = eng::findAudioClip("Audio/sfx_bell");
    lone->Play(AUDIO_KIND::SOUND, lone->sfxBell, true);
    lone->Stop(AUDIO_KIND::ALL);
    driver.frames(2);
    EXPECT_TRUE(driver.sounds().empty());
}

TEST(AudioManagerFileTest, SettingsAreWrittenAsXmlBesideTheDataFolderAndReadBack) {
    // This test has no fixture, so it selects the file-backed hooks itself.
    audioDataStore() = fileAudioDataStore();
    eng::TestDriver driver;
    const std::string file = eng::services().paths.persistentDataDir + "audio_data.xml";
    EXPECT_EQ(audioDataFile(), file);

    auto make = [&] {
        eng::Node* root = driver.scene().createNode("audio");
        root->setActive(false);
        auto* m = root->add<AudioManager>();
        m->sound = root->createChild("sound")->add<eng::SoundPlayer>();
        m->music = root->createChild("music")->add<eng::SoundPlayer>();
        root->setActive(true);
        return m;
    };
    AudioManager* m = make();
    // Activation alone writes no file; the first changed setting does.
    EXPECT_FALSE(std::filesystem::exists(file));
    m->SetSoundVolume(0.25f);
    // Read straight after the setter with no frame between, so the write has to be finished when
    // SetSoundVolume returns.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<AudioData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <isSound>true</isSound>\n"
              "  <isMusic>true</isMusic>\n"
              "  <sound>0.25</sound>\n"
              "  <music>1</music>\n"
              "</AudioData>");

    eng::destroy(m->node());
    driver.frames(1);
    AudioManager* again = make();
    EXPECT_FLOAT_EQ(again->audioData.sound, 0.25f);
    EXPECT_FLOAT_EQ(again->sound->volume(), 0.25f);

    // A damaged file: defaults, one warning, and the file kept aside.
    std::ofstream(file) << "<AudioData><sound>0.5";
    // Declared outside the block so that the manager can still be checked after the log capture
    // has ended.
    AudioManager* third = nullptr;
    {
        const testsupport::LogCapture log;
        eng::destroy(again->node());
        driver.frames(1);
        third = make();
        EXPECT_EQ(log.AtLeast(eng::LogLevel::Warning).size(), 1u);
    }
    // The cut-off text did contain a sound value of 0.5. Getting 1 shows that a damaged record is
    // dropped whole and not used in part.
    EXPECT_FLOAT_EQ(third->audioData.sound, 1);
    bool setAside = false;
    // Matches on the start of the name only, so whatever follows ".bad" is accepted.
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
        setAside |= e.path().filename().string().rfind(
                        std::filesystem::path(file).filename().string() + ".bad", 0) == 0;
    EXPECT_TRUE(setAside);
    // The damaged file was moved and not copied, so its old name is free for the next save.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(AudioManagerTemplateTest, TemplatesWireThePlayersAndClips) {
    eng::TestDriver driver(testsupport::testSourceDir() + "/fixtures/assets");
    FakeStore store;
    store.install();
    eng::Node* n = eng::assets().instantiate("Prefab/Test/audio", driver.scene());
    ASSERT_NE(n, nullptr);
    auto* m = n->get<AudioManager>();
    auto* s = n->get<SoundManager>();
    ASSERT_TRUE(m && s);
    EXPECT_EQ(m->sound.get(), n->find("sound")->get<eng::SoundPlayer>());
    EXPECT_EQ(m->music.get(), n->find("music")->get<eng::SoundPlayer>());
    ASSERT_NE(s->sfxBell, nullptr);
    EXPECT_EQ(s->sfxBell->path, "Audio/beep");
    // A clip that the template does not set stays null, and Play ignores a null clip.
    EXPECT_EQ(s->sfxPunch, nullptr);
    EXPECT_FALSE(m->music->mute()) << "the manager applies the stored switches over the template";
    EXPECT_FLOAT_EQ(m->sound->volume(), 1);
    EXPECT_TRUE(m->music->loop());
    EXPECT_FLOAT_EQ(m->music->clipLength(), 0.1f);
    s->Play(AUDIO_KIND::SOUND, s->sfxBell, false);
    EXPECT_EQ(driver.sounds().size(), 1u);
    audioDataStore() = fileAudioDataStore();
}

}  // namespace
