#pragma once
// Owns the two audio players (music and effects), the stored audio settings and the
// repetition of looping clips. One per scene; screens reach it through the sound manager.
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/audio/AUDIO_KIND.h"
#include "game/audio/AudioData.h"

namespace ringside {

class AudioManager : public eng::Behaviour {
  public:
    AudioData audioData;
    eng::Ref<eng::SoundPlayer> sound;  // the effects player
    eng::Ref<eng::SoundPlayer> music;  // the music player

    // Template fields: "sound" and "music", node paths of the two players.
    static void describe(eng::Fields<AudioManager>& f);

    // Sounds the clip once on the channel (both for ALL); with isLoop it is repeated every
    // clip length of game time until Stop. A repetition already running is not stopped here.
    void Play(AUDIO_KIND kind, const eng::AudioClipPtr& clip, bool isLoop);
    // Silences the channel (both for ALL) and ends the current repetition, whatever it repeats.
    void Stop(AUDIO_KIND kind);
    // Volume 0..1 of a channel, stored and saved.
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);
    // Writes the settings (when saving is allowed), then announces them.
    void Save();
    // The settings; before they were first loaded, switches on and volumes 0.
    AudioData GetAudiosData() const;

    // Whether a repetition is remembered as running (its handle is set).
    bool HasReplay() const { return static_cast<bool>(mReplay); }

  protected:
    void onActivated() override;
    // Its routines end with it; the handle must not outlive them.
    void onDeactivated() override { mReplay = {}; }

  private:
    eng::Routine Replay(AUDIO_KIND kind, eng::AudioClipPtr clip);
    void BeginReplay(AUDIO_KIND kind, const eng::AudioClipPtr& clip);

    eng::RoutineHandle mReplay;  // the current repetition; empty when none
    bool mLoaded = false;        // audioData holds the settings of this run
};

}  // namespace ringside
