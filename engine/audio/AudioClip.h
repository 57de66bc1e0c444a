#pragma once
// A sound clip: a WAV or OGG file under the content root ("Audio/sfx_bell" is
// <root>/Audio/sfx_bell.wav, or .ogg). Only the header is read here, so clip lengths are known
// without a sound device; the device decodes the file itself.
#include <memory>
#include <optional>
#include <string>

namespace eng {

struct AudioClip {
    std::string path;    // asset path without extension
    std::string file;    // the file on disk
    float length = 0;    // seconds of sound
    int sampleRate = 0;  // Hz
    int channels = 0;
};

// Clips are shared: a clip stays valid for whoever holds it, even after the cache is cleared.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The clip at an asset path, read once and kept; nullptr when there is none (one warning is
// logged per missing path).
AudioClipPtr findAudioClip(const std::string& path);
void clearAudioClipCache();

// Reads the facts of a WAV (PCM or float) or Ogg (Vorbis or Opus) file; nothing when the file
// is missing or not one of those. `problem` says why.
std::optional<AudioClip> readAudioClipInfo(const std::string& file, std::string* problem = nullptr);

}  // namespace eng
