/*
 * Finds sound files under the content root and works out their length, sample rate and channel
 * count from the raw bytes. findAudioClip turns an asset path into a file, readAudioClipInfo loads
 * that file whole and hands the bytes to the Ogg or WAV parser, and the parser either fills in the
 * clip or leaves a text saying why it could not. Results, failures included, stay in one shared
 * map until clearAudioClipCache empties it.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint64_t le64(const unsigned char* p) {
    return std::uint64_t{le32(p)} | (std::uint64_t{le32(p + 4)} << 32);
}

// Sizes the buffer by seeking to the end. A failed tellg gives -1, which is taken as 0, and the
// last resize drops whatever the read did not deliver.
std::vector<unsigned char> readAll(std::ifstream& in) {
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg()));
    in.seekg(0);
    std::vector<unsigned char> data(size);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size));
    data.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    return data;
}

// Walks the chunks after the 12-byte header, each a 4-byte tag and a 4-byte size. fmt has to come
// before data, because the length needs its block size and rate: 176400 data bytes at 4 bytes a
// block and 44100 Hz make 44100 blocks, so 1 second.
bool parseWav(const std::vector<unsigned char>& d, AudioClip& clip, std::string& problem) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 ||
        std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
        problem = "is not a RIFF/WAVE file";
        return false;
    }
    std::uint32_t blockAlign = 0;
    std::size_t pos = 12;
    while (pos + 8 <= d.size()) {
        const unsigned char* chunk = d.data() + pos;
        std::uint64_t size = le32(chunk + 4);
        const std::size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > d.size()) break;
            clip.channels = le16(d.data() + body + 2);
            clip.sampleRate = static_cast<int>(le32(d.data() + body + 4));
            blockAlign = le16(d.data() + body + 12);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (blockAlign == 0 || clip.sampleRate <= 0) break;
            // A streamed file may carry a placeholder size; trust what is really there.
            size = std::min<std::uint64_t>(size, d.size() - body);
            clip.length =
                static_cast<float>(static_cast<double>(size / blockAlign) / clip.sampleRate);
            return true;
        }
        // A chunk at 12 with size 5 has its body at 20 and ends at 25; the pad byte moves the next
        // one to 26.
        pos = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are word aligned
    }
    problem = "has no usable fmt and data chunks";
    return false;
}

// Ogg: the sample rate from the first packet (Vorbis or Opus identification header), the
// length from the granule position of the last page.
bool parseOgg(const std::vector<unsigned char>& d, AudioClip& clip, std::string& problem) {
    auto pageAt = [&](std::size_t p) {
        return p + 27 <= d.size() && std::memcmp(d.data() + p, "OggS", 4) == 0;
    };
    if (!pageAt(0)) {
        problem = "is not an Ogg file";
        return false;
    }
    const std::size_t segments = d[26];
    // The fixed page header is followed by one byte for each segment: with 1 segment the first
    // packet starts at 28.
    const std::size_t packet = 27 + segments;
    std::uint64_t preSkip = 0;
    int granuleRate = 0;
    if (packet + 16 <= d.size() && d[packet] == 1 &&
        std::memcmp(d.data() + packet + 1, "vorbis", 6) == 0) {
        clip.channels = d[packet + 11];
        clip.sampleRate = static_cast<int>(le32(d.data() + packet + 12));
        granuleRate = clip.sampleRate;
    } else if (packet + 19 <= d.size() && std::memcmp(d.data() + packet, "OpusHead", 8) == 0) {
        clip.channels = d[packet + 9];
        preSkip = le16(d.data() + packet + 10);
        // This rate is only reported; the length comes from granuleRate, so a 0 here does not fail
        // the file.
        clip.sampleRate = static_cast<int>(le32(d.data() + packet + 12));
        granuleRate = 48000;  // Opus granules always count 48 kHz samples
    } else {
        problem = "holds neither Vorbis nor Opus";
        return false;
    }
    if (granuleRate <= 0) {
        problem = "has no sample rate";
        return false;
    }
    // Searches backwards, so the first usable hit is the last page with a position. p is unsigned,
    // so the loop leaves at 0 before it can wrap.
    for (std::size_t p = d.size() >= 27 ? d.size() - 27 : 0;; --p) {
        if (pageAt(p)) {
            const std::uint64_t granule = le64(d.data() + p + 6);
            // All ones marks a page on which no packet ends; the search goes on to an earlier
            // page.
            if (granule != ~std::uint64_t{0}) {
                // With a pre-skip of 312, a granule of 96312 leaves 96000 samples, 2 seconds at 48
                // kHz. A granule below the pre-skip gives 0 instead of wrapping.
                clip.length = static_cast<float>(
                    static_cast<double>(granule > preSkip ? granule - preSkip : 0) / granuleRate);
                return true;
            }
        }
        if (p == 0) break;
    }
    problem = "has no page with a position";
    return false;
}

std::map<std::string, AudioClipPtr>& cache() {
    static std::map<std::string, AudioClipPtr> c;
    return c;
}

}  // namespace

std::optional<AudioClip> readAudioClipInfo(const std::string& file, std::string* problem) {
    std::string why;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (problem) *problem = "cannot be opened";
        return std::nullopt;
    }
    const std::vector<unsigned char> data = readAll(in);
    AudioClip clip;
    clip.file = file;
    const bool ok = data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0
                        ? parseOgg(data, clip, why)
                        : parseWav(data, clip, why);
    if (!ok) {
        if (problem) *problem = why;
        return std::nullopt;
    }
    return clip;
}

AudioClipPtr findAudioClip(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string asset = path;
    for (const char* ext : {".wav", ".ogg"})
        if (asset.size() > 4 && asset.compare(asset.size() - 4, 4, ext) == 0)
            asset.resize(asset.size() - 4);
    const std::string base = assets().root() + "/" + asset;
    auto& c = cache();
    // A stored nullptr is a hit too, so a failed path is neither probed nor warned about again
    // until the cache is cleared.
    if (auto it = c.find(base); it != c.end()) return it->second;

    AudioClipPtr result;
    std::string problem = "is missing";
    if (asset.find("..") == std::string::npos) {
        // The first file that opens decides: .wav wins over .ogg, and a .wav that cannot be parsed
        // does not fall back to the .ogg.
        for (const char* ext : {".wav", ".ogg"}) {
            std::ifstream probe(base + ext, std::ios::binary);
            if (!probe) continue;
            if (auto info = readAudioClipInfo(base + ext, &problem)) {
                info->path = asset;
                result = std::make_shared<const AudioClip>(std::move(*info));
            } else {
                problem = base + ext + " " + problem;
            }
            break;
        }
    } else {
        problem = "leaves the content folder";
    }
    if (!result)
        logWarning("sound '" + path +
                   "': " + (problem == "is missing" ? base + ".wav/.ogg is missing" : problem));
    c[base] = result;
    return result;
}

void clearAudioClipCache() {
    cache().clear();
}

}  // namespace eng
