/*
 * Applies the stored audio settings to the two players, sounds clips on them and repeats looping
 * ones. Activation loads audioData and pushes it to the players; the volume setters then change
 * player and record together and pass the record to Save. A looping Play hands over to BeginReplay
 * and Replay, which start each other in turn until Stop cancels the routine held in mReplay.
 */
#include "game/audio/AudioManager.h"

#include "game/audio/AudioDataStore.h"
#include "game/core/SaveGate.h"

namespace ringside {

void AudioManager::describe(eng::Fields<AudioManager>& f) {
    f.add("sound", &AudioManager::sound);
    f.add("music", &AudioManager::music);
}
ENG_REGISTER_COMPONENT(AudioManager);

void AudioManager::onActivated() {
    // Both players stay muted until the settings are known, so neither sounds at a volume or
    // switch that the stored record overrides.
    if (sound) sound->setMute(true);
    if (music) music->setMute(true);

    // These values stand when no record exists or the load returns nothing; a stored record
    // replaces all four. Stored isMusic false with music 0.3 gives a muted player whose volume is
    // already 0.3.
    audioData = AudioData{true, true, 1, 1};
    AudioDataStore& store = audioDataStore();
    if (store.exists && store.exists() && store.load)
        if (auto stored = store.load()) audioData = *stored;
    mLoaded = true;

    if (music) {
        music->setMute(!audioData.isMusic);
        music->setVolume(audioData.music);
    }
    if (sound) {
        sound->setMute(!audioData.isSound);
        sound->setVolume(audioData.sound);
    }
}

void AudioManager::Play(AUDIO_KIND kind, const eng::AudioClipPtr& clip, bool isLoop) {
    switch (kind) {
        case AUDIO_KIND::ALL:
            if (!sound || !music || !clip) return;
            sound->playOneShot(clip);
            music->playOneShot(clip);
            break;
        case AUDIO_KIND::MUSIC:
            if (!music || !clip) return;
            music->setClip(clip);
            music->playOneShot(clip);
            break;
        case AUDIO_KIND::SOUND:
            if (!sound || !clip) return;
            sound->playOneShot(clip);
            break;
    }
    if (isLoop) BeginReplay(kind, clip);
}

void AudioManager::BeginReplay(AUDIO_KIND kind, const eng::AudioClipPtr& clip) {
    // A clip of no length would repeat every frame; it is played once instead.
    if (!clip || clip->length <= 0) return;
    mReplay = startRoutine(Replay(kind, clip));
}

// The clip is taken by value because the coroutine outlives the call that started it; a reference
// could dangle across the wait.
eng::Routine AudioManager::Replay(AUDIO_KIND kind, eng::AudioClipPtr clip) {
    // Game time: while the game is paused the next pass waits, the sounding one plays out.
    co_await eng::Wait{clip->length};
    eng::SoundPlayer* player = kind == AUDIO_KIND::MUSIC   ? music.get()
                               : kind == AUDIO_KIND::SOUND ? sound.get()
                                                           : nullptr;
    if (player) {
        player->setClip(clip);
        player->playOneShot(clip);
    }
    // The next pass is a new routine whose handle replaces this one in mReplay, so Stop reaches
    // the pass now waiting. A clip of length 2 started at 0 sounds again at about 2, 4 and 6.
    BeginReplay(kind, clip);
}

void AudioManager::Stop(AUDIO_KIND kind) {
    switch (kind) {
        case AUDIO_KIND::ALL:
            if (!sound || !music) return;
            sound->stop();
            music->stop();
            break;
        case AUDIO_KIND::MUSIC:
            if (!music) return;
            music->stop();
            break;
        case AUDIO_KIND::SOUND:
            if (!sound) return;
            sound->stop();
            break;
    }
    // One handle for every channel: stopping either one ends any repetition.
    if (mReplay) {
        stopRoutine(mReplay);
        mReplay = {};
    }
}

void AudioManager::SetMusicVolume(float value) {
    // Without a player the call leaves the record untouched and saves nothing.
    if (!music) return;
    music->setVolume(value);
    audioData.music = value;
    Save();
}

void AudioManager::SetSoundVolume(float value) {
    if (!sound) return;
    sound->setVolume(value);
    audioData.sound = value;
    Save();
}

void AudioManager::Save() {
    AudioDataStore& store = audioDataStore();
    // A skipped write still leaves the new values in audioData. Members of the store can be
    // replaced, so each is tested first: calling an empty std::function throws.
    if (SaveAllowed() && store.save) store.save(audioData);
    if (store.announce) store.announce(audioData);
}

AudioData AudioManager::GetAudiosData() const {
    if (!mLoaded) return AudioData{true, true, 0, 0};
    return audioData;
}

}  // namespace ringside
