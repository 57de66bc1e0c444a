#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace eng {

VoiceId SilentAudioDevice::play(const AudioClip& clip, float gain, bool loop) {
    if (clip.length <= 0) return 0;
    const VoiceId id = next_++;
    voices_[id] = Voice{time().realTime, clip.length, loop, gain};
    return id;
}

void SilentAudioDevice::setGain(VoiceId voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

bool SilentAudioDevice::playing(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    // A small tolerance: a clip of n frames' length sounds through exactly n frames.
    return it->second.loop || time().realTime - it->second.start < it->second.length - 1e-6;
}

float SilentAudioDevice::gain(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && playing(voice) ? it->second.gain : 0.0f;
}

void SilentAudioDevice::update() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!playing(it->first))
            it = voices_.erase(it);
        else
            ++it;
    }
}

}  // namespace eng
