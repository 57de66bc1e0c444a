#pragma once
// The audio channel a call is meant for.
namespace ringside {

enum class AUDIO_KIND {
    SOUND = 0,  // the effects channel
    MUSIC = 1,  // the music channel
    ALL = 2,    // both
};

}  // namespace ringside
