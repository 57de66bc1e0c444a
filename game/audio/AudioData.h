#pragma once
// The stored audio settings: each channel's switch and volume (0..1).
namespace ringside {

struct AudioData {
    bool isSound = true;
    bool isMusic = true;
    float sound = 1;
    float music = 1;
};

}  // namespace ringside
