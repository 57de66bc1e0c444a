#pragma once
// The saved audio settings: on/off and volume per channel. Saved as "audio_data".
//
// A new record has both channels on and both volumes at 0; the audio manager's own defaults
// (volume 1) are its business, so a saved file without a volume reads back as 0.
#include <string_view>

#include <string>
#include "game/storage/XmlRecord.h"

namespace ringside {

struct AudioData {
    bool isSound = true;  // effects channel on (muted when false)
    bool isMusic = true;  // music channel on
    float sound = 0.0f;   // effects volume, 0..1
    float music = 0.0f;   // music volume, 0..1

    static constexpr std::string_view kXmlName = "AudioData";
    static void Describe(XmlFields<AudioData>& f);
    // Volumes lie within 0..1.
    static std::string Problem(const AudioData& record);
};

}  // namespace ringside
