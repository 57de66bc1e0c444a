#pragma once
// The game's clips and the entry point every screen uses to sound them. An absent clip is
// never played; without an audio manager nothing happens.
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/AUDIO_KIND.h"

namespace ringside {

class SoundManager : public eng::Behaviour {
  public:
    eng::AudioClipPtr bgHipHopMusic;       // the league screen's music (looped)
    eng::AudioClipPtr bgStadiumAmosphere;  // the match's crowd (looped)
    eng::AudioClipPtr sfxBell;
    eng::AudioClipPtr sfxBubble;
    eng::AudioClipPtr sfxClick;
    eng::AudioClipPtr sfxComplete;
    eng::AudioClipPtr sfxParrot;
    eng::AudioClipPtr sfxPunch;
    eng::AudioClipPtr sfxUnlock;

    // Template fields: each clip by its asset path ("Audio/sfx_bell").
    static void describe(eng::Fields<SoundManager>& f);

    void Play(AUDIO_KIND kind, const eng::AudioClipPtr& clip, bool isLoop);
    void Stop(AUDIO_KIND kind);
};

}  // namespace ringside
