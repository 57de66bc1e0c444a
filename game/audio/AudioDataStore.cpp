#include "game/audio/AudioDataStore.h"

#include "game/storage/XmlPath.h"

namespace ringside {
namespace {
constexpr const char* kKey = "audio_data";
}

std::string audioDataFile() {
    return XmlPath::PlatformFile(kKey);
}

AudioDataStore fileAudioDataStore() {
    AudioDataStore s;
    s.exists = [] { return XmlPath::ExistsByPlatform(kKey); };
    // An unreadable file keeps the defaults; it is logged and moved aside, never deleted.
    s.load = []() -> std::optional<AudioData> {
        AudioData d;
        if (XmlPath::TryLoadByPlatform(kKey, d)) return d;
        return std::nullopt;
    };
    // Written beside the old file and renamed over it; a failed write is logged and the
    // previous file stays.
    s.save = [](const AudioData& d) { XmlPath::TrySaveByPlatform(kKey, d); };
    return s;
}

AudioDataStore& audioDataStore() {
    static AudioDataStore s = fileAudioDataStore();
    return s;
}

}  // namespace ringside
