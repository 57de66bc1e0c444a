/*
 * Maps the audio settings to named XML fields and range-checks the two volumes of a record.
 */
#include "game/audio/AudioData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void AudioData::Describe(XmlFields<AudioData>& f) {
    f.Add("isSound", &AudioData::isSound);
    f.Add("isMusic", &AudioData::isMusic);
    f.Add("sound", &AudioData::sound);
    f.Add("music", &AudioData::music);
}

std::string AudioData::Problem(const AudioData& record) {
    // The test is negated so that NaN, which fails both comparisons, is rejected too.
    for (const float volume : {record.sound, record.music})
        if (!(volume >= 0.0f && volume <= 1.0f)) return "a volume is outside 0..1";
    return "";
}
}  // namespace ringside
