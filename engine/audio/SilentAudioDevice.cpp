/*
 * Imitates playback with the clock alone: a voice keeps its start time and length, and whether it
 * still sounds is worked out from real time when asked. play appends voices, the other calls look
 * them up by binary search on the id, and they leave through stop or when update sweeps out the
 * ended ones.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace eng {

VoiceId SilentAudioDevice::play(const AudioClip& clip, float gain, bool loop) {
    // A clip without length uses up no id; SoundPlayer::start takes the 0 as not started.
    if (clip.length <= 0) return 0;
    const VoiceId id = next_++;
    voices_.push_back({id, Voice{time().realTime, clip.length, loop, gain}});
    return id;
}

std::vector<SilentAudioDevice::Entry>::iterator SilentAudioDevice::find(VoiceId voice) {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                               [](const Entry& e, VoiceId id) { return e.id < id; });
    return it != voices_.end() && it->id == voice ? it : voices_.end();
}

// Casting const away lets both overloads share one search, which changes nothing in the list.
std::vector<SilentAudioDevice::Entry>::const_iterator SilentAudioDevice::find(VoiceId voice) const {
    return const_cast<SilentAudioDevice*>(this)->find(voice);
}

void SilentAudioDevice::stop(VoiceId voice) {
    if (auto it = find(voice); it != voices_.end()) voices_.erase(it);
}

void SilentAudioDevice::setGain(VoiceId voice, float gain) {
    if (auto it = find(voice); it != voices_.end()) it->voice.gain = gain;
}

bool SilentAudioDevice::sounding(const Voice& v) {
    // A small tolerance: a clip of n frames' length sounds through exactly n frames.
    return v.loop || time().realTime - v.start < v.length - 1e-6;
}

bool SilentAudioDevice::playing(VoiceId voice) const {
    auto it = find(voice);
    return it != voices_.end() && sounding(it->voice);
}

float SilentAudioDevice::gain(VoiceId voice) const {
    auto it = find(voice);
    // An ended voice stays listed until the next update, so being found is not enough.
    return it != voices_.end() && sounding(it->voice) ? it->voice.gain : 0.0f;
}

void SilentAudioDevice::update() {
    std::erase_if(voices_, [](const Entry& e) { return !sounding(e.voice); });
}

}  // namespace eng
