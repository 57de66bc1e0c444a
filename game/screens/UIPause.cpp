/*
 * Stops game time while the dialog is up and passes slider moves on as volume changes. Activation
 * sets the time scale to 0 and seeds the sliders from the stored audio data; onFrame then polls
 * them. OnClose, OnPlay and OnQuit each put the time scale back before hiding, as the match would
 * otherwise stay frozen.
 */
#include "game/screens/UIPause.h"

#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/screens/UIFinish.h"

namespace ringside {

void UIPause::describe(eng::Fields<UIPause>& f) {
    DescribeDialog(f);
    f.add("btnPlay", &UIPause::btnPlay);
    f.add("btnQuit", &UIPause::btnQuit);
    f.add("sldMusic", &UIPause::sldMusic);
    f.add("sldSound", &UIPause::sldSound);
}
ENG_REGISTER_COMPONENT(UIPause);

void UIPause::onActivated() {
    eng::time().timeScale = 0;
    if (eng::UiButton* b = btnQuit.get()) {
        // The dialog can be activated more than once. Without clearing, one tap would run the
        // handler once for each activation so far.
        b->RemoveAllListeners();
        b->AddListener([this] { OnQuit(); });
    }
    if (eng::UiButton* b = btnPlay.get()) {
        b->RemoveAllListeners();
        b->AddListener([this] { OnPlay(); });
    }
    mMusicSent = -1;
    mSoundSent = -1;
    if (AudioManager* audio = Singleton<AudioManager>::Instance()) {
        const AudioData data = audio->GetAudiosData();
        // Seeded silently, and the sent values below are set to match, so the first frame sees no
        // change to pass on.
        if (eng::UiSlider* s = sldMusic.get()) s->setValueWithoutNotify(data.music);
        if (eng::UiSlider* s = sldSound.get()) s->setValueWithoutNotify(data.sound);
        mMusicSent = data.music;
        mSoundSent = data.sound;
    }
}

void UIPause::onFrame() {
    AudioManager* audio = Singleton<AudioManager>::Instance();
    if (!audio) return;
    if (eng::UiSlider* s = sldMusic.get(); s && s->value() != mMusicSent) {
        mMusicSent = s->value();
        audio->SetMusicVolume(mMusicSent);
    }
    if (eng::UiSlider* s = sldSound.get(); s && s->value() != mSoundSent) {
        mSoundSent = s->value();
        audio->SetSoundVolume(mSoundSent);
    }
}

void UIPause::OnClose() {
    eng::time().timeScale = GameConfig::originTime;
    if (AudioManager* audio = Singleton<AudioManager>::Instance()) audio->Save();
    Hide();
}

void UIPause::OnPlay() {
    eng::time().timeScale = GameConfig::originTime;
    Hide();
}

void UIPause::OnQuit() {
    eng::time().timeScale = GameConfig::originTime;
    // False reports the match as lost.
    UIFinish::ShowResult(false);
    Hide();
}

}  // namespace ringside
