#pragma once
// One audio player in the scene (the game has two: music and effects). It sounds one-shots
// overlaid on whatever it already plays, and a current clip that play() starts (looping when
// `loop` is set). stop() silences everything it sounds; mute keeps voices running silently;
// volume (0..1) applies to what is sounding too. A player that is not active and enabled
// plays nothing, and stops what it sounds when it becomes inactive.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace eng {

class SoundPlayer : public Behaviour {
  public:
    bool playOnActivate = false;  // start the current clip each time the player becomes active

    // Template fields: "clip" (asset path), "volume", "mute", "loop", "playOnActivate", "enabled".
    static void describe(Fields<SoundPlayer>& f);

    // Sounds the clip once over whatever plays; volumeScale multiplies the player's volume.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    const AudioClipPtr& clip() const { return clip_; }
    // Starts the current clip from its beginning (restarting it when it already plays).
    void play();
    void stop();

    void setMute(bool mute);
    bool mute() const { return mute_; }
    // Clamped to 0..1.
    void setVolume(float volume);
    float volume() const { return volume_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    // Anything sounding (muted voices count).
    bool isPlaying() const;
    // Length of the current clip in seconds; 0 without one.
    float clipLength() const { return clipLength(clip_); }
    static float clipLength(const AudioClipPtr& clip) { return clip ? clip->length : 0.0f; }

  protected:
    void onActivated() override;
    void onDeactivated() override;

  private:
    struct Voice {
        VoiceId id;
        float scale;
    };
    bool start(const AudioClipPtr& clip, float scale, bool oneShot, bool loop);
    float gain(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void applyGain();
    void prune();

    AudioClipPtr clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    std::vector<Voice> voices_;  // what it sounds, oldest first
    VoiceId main_ = 0;           // the voice of play()
    bool warnedInactive_ = false;
};

}  // namespace eng
