#include "game/audio/AudioData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void AudioData::Describe(XmlFields<AudioData>& f) {
    f.Add("isSound", &AudioData::isSound);
    f.Add("isMusic", &AudioData::isMusic);
    f.Add("sound", &AudioData::sound);
    f.Add("music", &AudioData::music);
}

}  // namespace ringside
