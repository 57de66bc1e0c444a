#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/runtime/Engine.h"

namespace eng {
namespace {
// A long unattended run must not grow the log without bound: past this size the oldest half
// is dropped. A match starts a few dozen sounds, so this holds the last several matches
// (tests read a handful) and stays near 100 KB; a larger cap made the game's memory climb for
// the first thousand matches until the log was full.
constexpr std::size_t kMaxLog = 1024;
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<SilentAudioDevice>()),
      silent_(dynamic_cast<SilentAudioDevice*>(device_.get()) != nullptr) {
    // Its whole room at once, so starting a sound mid-match never grows it.
    played_.reserve(kMaxLog);
}

AudioSystem* AudioSystem::current() {
    Engine* e = Engine::current();
    return e ? e->system<AudioSystem>() : nullptr;
}

int AudioSystem::playCount(const std::string& clip) const {
    return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                          [&](const PlayedSound& s) { return s.clip == clip; }));
}

VoiceId AudioSystem::start(const AudioClip& clip, const PlayedSound& entry, float gain) {
    if (played_.size() >= kMaxLog)
        played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kMaxLog / 2));
    played_.push_back(entry);
    return device_->play(clip, gain, entry.loop);
}

}  // namespace eng
