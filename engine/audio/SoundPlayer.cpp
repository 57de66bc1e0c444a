/*
 * Plays clips through the running AudioSystem and remembers the voices it started, so that stop,
 * mute and volume can reach them later. play and playOneShot both go through start, which refuses
 * when the player is inactive, has the sound logged and records the voice; main_ marks the one
 * that the next play replaces. Voices end on the device without notice, so the list here may hold
 * ended ones until prune runs.
 */
#include "engine/audio/SoundPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace eng {

void SoundPlayer::describe(Fields<SoundPlayer>& f) {
    f.custom("clip", [](SoundPlayer& p, const Json& j, BuildContext& ctx) {
        std::string path;
        if (!j.is_null()) fields::read(j, path, ctx);
        // Null, empty text and a path without a usable file all leave the player without a clip.
        p.clip_ = path.empty() ? nullptr : findAudioClip(path);
    });
    f.custom("volume", [](SoundPlayer& p, const Json& j, BuildContext& ctx) {
        float v = 1;
        fields::read(j, v, ctx);
        p.setVolume(v);
    });
    f.custom("mute", [](SoundPlayer& p, const Json& j, BuildContext& ctx) {
        fields::read(j, p.mute_, ctx);
    });
    f.custom("loop", [](SoundPlayer& p, const Json& j, BuildContext& ctx) {
        fields::read(j, p.loop_, ctx);
    });
    f.add("playOnActivate", &SoundPlayer::playOnActivate);
    f.custom("enabled", [](SoundPlayer& p, const Json& j, BuildContext& ctx) {
        bool on = true;
        fields::read(j, on, ctx);
        p.setEnabled(on);
    });
}
ENG_REGISTER_COMPONENT(SoundPlayer);

bool SoundPlayer::start(const AudioClipPtr& clip, float scale, bool oneShot, bool loop) {
    if (!clip) return false;
    if (!isActiveAndEnabled()) {
        // Warns once for each inactive spell; onActivated rearms it.
        if (!warnedInactive_) {
            warnedInactive_ = true;
            logWarning("sound player '" + (node() ? node()->path() : std::string("?")) +
                       "' is not active; it plays nothing");
        }
        return false;
    }
    AudioSystem* audio = AudioSystem::current();
    if (!audio) return false;
    // Dropping ended voices before each start keeps the list from growing with every one-shot.
    prune();
    PlayedSound entry;
    entry.clip = clip->path;
    entry.player = node()->name();
    entry.realTime = time().realTime;
    entry.gameTime = time().time;
    entry.oneShot = oneShot;
    entry.loop = loop;
    entry.volume = volume_ * scale;
    entry.muted = mute_;
    // The log entry has the volume before muting, the device gets the muted one: volume 0.5 and
    // scale 0.5 log 0.25, while a muted player sends 0. The entry stays logged even if the device
    // returns 0.
    const VoiceId id = audio->start(*clip, entry, gain(scale));
    if (id == 0) return false;
    // The scale is kept so applyGain can recompute: after setVolume(0.4), a voice of scale 0.5
    // gets 0.2.
    voices_.push_back({id, scale});
    if (!oneShot) main_ = id;
    return true;
}

void SoundPlayer::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    start(clip, std::clamp(volumeScale, 0.0f, 1.0f), true, false);
}

void SoundPlayer::play() {
    AudioSystem* audio = AudioSystem::current();
    if (audio && main_ != 0) {
        audio->device().stop(main_);
        // Has to run before main_ is cleared, as the test compares with it. One-shots keep
        // sounding.
        std::erase_if(voices_, [this](const Voice& v) { return v.id == main_; });
        main_ = 0;
    }
    start(clip_, 1, false, loop_);
}

void SoundPlayer::stop() {
    if (AudioSystem* audio = AudioSystem::current())
        for (const Voice& v : voices_) audio->device().stop(v.id);
    voices_.clear();
    main_ = 0;
}

void SoundPlayer::setMute(bool mute) {
    mute_ = mute;
    applyGain();
}

void SoundPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyGain();
}

void SoundPlayer::applyGain() {
    AudioSystem* audio = AudioSystem::current();
    if (!audio) return;
    for (const Voice& v : voices_) audio->device().setGain(v.id, gain(v.scale));
}

bool SoundPlayer::isPlaying() const {
    AudioSystem* audio = AudioSystem::current();
    if (!audio) return false;
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return audio->device().playing(v.id); });
}

void SoundPlayer::prune() {
    AudioSystem* audio = AudioSystem::current();
    if (!audio) return;
    std::erase_if(voices_, [&](const Voice& v) { return !audio->device().playing(v.id); });
    // Forgets the main voice once it has ended, so play does not try to stop an old id.
    if (main_ != 0 && std::none_of(voices_.begin(), voices_.end(),
                                   [this](const Voice& v) { return v.id == main_; }))
        main_ = 0;
}

void SoundPlayer::onActivated() {
    warnedInactive_ = false;
    if (playOnActivate && clip_) play();
}

void SoundPlayer::onDeactivated() {
    stop();
}

}  // namespace eng
