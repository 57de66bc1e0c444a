#pragma once
// Owns the sound device and keeps a log of every clip started, on whatever device: tests
// "hear" the game through played(). Without a device (no sound card, headless runs, CI) it
// uses the silent one.
//
//   engine.addSystem(std::make_unique<eng::AudioSystem>(eng::makeSdlAudioDevice()));
//   ...
//   for (const eng::PlayedSound& s : engine.system<eng::AudioSystem>()->played()) ...
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/System.h"

namespace eng {

struct AudioClip;

struct PlayedSound {
    std::string clip;      // asset path, "Audio/sfx_bell"
    std::string player;    // name of the player's node
    double realTime = 0;   // real seconds since start when it began
    double gameTime = 0;   // scaled seconds since start when it began
    bool oneShot = false;  // overlaid one-shot, or the player's own clip
    bool loop = false;
    float volume = 1;  // 0..1, the player's volume times the one-shot's scale
    bool muted = false;
};

class AudioSystem : public System {
  public:
    // nullptr: the silent device.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device = nullptr);

    // The audio system of the running engine, or nullptr.
    static AudioSystem* current();

    AudioDevice& device() { return *device_; }
    bool silent() const { return silent_; }

    const std::vector<PlayedSound>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }
    // How many times the clip was started since the log was last cleared.
    int playCount(const std::string& clip) const;

    // Starts a voice and logs it (players call this). gain is what the device gets.
    VoiceId start(const AudioClip& clip, const PlayedSound& entry, float gain);

    void frameBegin(Engine&) override { device_->update(); }

  private:
    std::unique_ptr<AudioDevice> device_;
    bool silent_;
    std::vector<PlayedSound> played_;
};

}  // namespace eng
