#pragma once
// Sound through SDL2_mixer: every voice is a decoded chunk on a mixer channel (music too, so
// a music player can also overlay one-shots). Channels grow as voices need them.
//
//   engine.addSystem(std::make_unique<eng::AudioSystem>(eng::makeSdlAudioDevice()));
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/SdlHandles.h"

namespace eng {

class SdlAudioDevice : public AudioDevice {
  public:
    SdlAudioDevice();  // the mixer must be open (makeSdlAudioDevice does that)
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const char* name() const override { return "sdl-mixer"; }
    VoiceId play(const AudioClip& clip, float gain, bool loop) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    bool playing(VoiceId voice) const override;
    void update() override;

  private:
    Mix_Chunk* chunk(const AudioClip& clip);
    int channelOf(VoiceId voice) const;  // -1 when the voice is no longer on a channel

    std::unordered_map<std::string, sdl::ChunkPtr> chunks_;  // by file; null: unreadable
    std::vector<VoiceId> channelVoice_;                      // the voice each channel carries
    VoiceId next_ = 1;
};

// Opens the sound output. nullptr (one log line) when there is no sound device; the caller
// then uses the silent device (AudioSystem does so when given nullptr).
std::unique_ptr<AudioDevice> makeSdlAudioDevice();

}  // namespace eng
