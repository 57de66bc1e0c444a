#include "engine/backend/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace eng {
namespace {

// While it lives, the process's standard error goes nowhere. The sound library on Linux
// prints its configuration errors there itself (eight lines when the machine has no sound
// card) before SDL reports the failure, which we log in one line of our own.
class QuietStderr {
  public:
#if defined(__linux__) && !defined(__ANDROID__)
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
#endif
};

constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 64;  // more voices than this at once are not heard

int mixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<AudioDevice> makeSdlAudioDevice() {
    std::optional<QuietStderr> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        quiet.reset();
        logInfo(std::string("no sound device (") + SDL_GetError() + "): sound is silent");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        quiet.reset();
        logInfo(std::string("no sound device (") + Mix_GetError() + "): sound is silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    quiet.reset();
    return std::make_unique<SdlAudioDevice>();
}

SdlAudioDevice::SdlAudioDevice() {
    Mix_AllocateChannels(kStartChannels);
    channelVoice_.assign(kStartChannels, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.file);
    if (it != chunks_.end()) return it->second.get();
    sdl::ChunkPtr c(Mix_LoadWAV(clip.file.c_str()));
    if (!c) logWarning("sound '" + clip.path + "' cannot be decoded: " + Mix_GetError());
    return chunks_.emplace(clip.file, std::move(c)).first->second.get();
}

VoiceId SdlAudioDevice::play(const AudioClip& clip, float gain, bool loop) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    // Pick a free channel ourselves, so its volume is set before the first sample sounds.
    auto freeChannel = [this]() {
        for (std::size_t i = 0; i < channelVoice_.size(); ++i)
            if (Mix_Playing(static_cast<int>(i)) == 0) return static_cast<int>(i);
        return -1;
    };
    int ch = freeChannel();
    if (ch < 0 && static_cast<int>(channelVoice_.size()) < kMaxChannels) {
        const int more = std::min(kMaxChannels, static_cast<int>(channelVoice_.size()) * 2);
        Mix_AllocateChannels(more);
        channelVoice_.resize(static_cast<std::size_t>(more), 0);
        ch = freeChannel();
    }
    if (ch < 0) return 0;
    Mix_Volume(ch, mixVolume(gain));
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) return 0;
    const VoiceId id = next_++;
    channelVoice_[static_cast<std::size_t>(ch)] = id;
    return id;
}

int SdlAudioDevice::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (std::size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] == voice) return static_cast<int>(i);
    return -1;
}

void SdlAudioDevice::stop(VoiceId voice) {
    const int ch = channelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelVoice_[static_cast<std::size_t>(ch)] = 0;
}

void SdlAudioDevice::setGain(VoiceId voice, float gain) {
    const int ch = channelOf(voice);
    if (ch >= 0) Mix_Volume(ch, mixVolume(gain));
}

bool SdlAudioDevice::playing(VoiceId voice) const {
    const int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioDevice::update() {
    // A channel whose sound has ended no longer carries its voice, so a later voice on the
    // same channel is never mistaken for it.
    for (std::size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] != 0 && Mix_Playing(static_cast<int>(i)) == 0) channelVoice_[i] = 0;
}

}  // namespace eng
