#pragma once
// No sound output. A voice counts as playing for its clip's length of real time (forever
// when looping), so players behave as they would with a sound device.
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace eng {

class SilentAudioDevice : public AudioDevice {
  public:
    const char* name() const override { return "silent"; }
    VoiceId play(const AudioClip& clip, float gain, bool loop) override;
    void stop(VoiceId voice) override { voices_.erase(voice); }
    void setGain(VoiceId voice, float gain) override;
    bool playing(VoiceId voice) const override;
    void update() override;

    float gain(VoiceId voice) const;  // 0 for a voice that is not playing
    std::size_t voiceCount() const { return voices_.size(); }

  private:
    struct Voice {
        double start;   // real seconds
        double length;  // seconds
        bool loop;
        float gain;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace eng
