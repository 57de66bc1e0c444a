#pragma once
// No sound output. A voice counts as playing for its clip's length of real time (forever
// when looping), so players behave as they would with a sound device.
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

class SilentAudioDevice : public AudioDevice {
  public:
    SilentAudioDevice() { voices_.reserve(32); }  // more than a match ever sounds at once
    const char* name() const override { return "silent"; }
    VoiceId play(const AudioClip& clip, float gain, bool loop) override;
    void stop(VoiceId voice) override;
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
    struct Entry {
        VoiceId id;
        Voice voice;
    };
    // Sounding voices by rising id (ids only grow, so starting one appends). A flat list keeps
    // its room, so starting a voice in a busy match allocates nothing once it has grown.
    std::vector<Entry> voices_;
    std::vector<Entry>::iterator find(VoiceId voice);
    std::vector<Entry>::const_iterator find(VoiceId voice) const;
    static bool sounding(const Voice& v);
    VoiceId next_ = 1;
};

}  // namespace eng
