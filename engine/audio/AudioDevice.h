#pragma once
// Where voices sound: the SDL mixer on a machine with a sound device, or the silent device
// (no output; voices "play" for their clip's length in real time).
#include <cstdint>

namespace eng {

struct AudioClip;

using VoiceId = std::uint64_t;  // 0 is never a voice

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    // Starts the clip; gain 0..1. Returns 0 when it cannot sound (unreadable file, no channel).
    virtual VoiceId play(const AudioClip& clip, float gain, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
    virtual bool playing(VoiceId voice) const = 0;
    // Once per frame: forget voices that have ended.
    virtual void update() {}
};

}  // namespace eng
