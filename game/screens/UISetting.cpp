/*
 * Connects two volume sliders to AudioManager. Activation loads the current volumes into the
 * sliders, a slider's moves are passed on at once, and OnClose calls Save before hiding the
 * dialog.
 */
#include "game/screens/UISetting.h"

#include "game/audio/AudioManager.h"
#include "game/core/Singleton.h"

namespace ringside {

void UISetting::describe(eng::Fields<UISetting>& f) {
    DescribeDialog(f);
    f.add("btnClose", &UISetting::btnClose);
    f.add("sldMusic", &UISetting::sldMusic);
    f.add("sldSound", &UISetting::sldSound);
}
ENG_REGISTER_COMPONENT(UISetting);

void UISetting::onActivated() {
    AudioManager* audio = Singleton<AudioManager>::Instance();
    // Taken before bound_ is set: the listeners are added on the first activation only, while the
    // slider positions are refreshed on later ones too.
    const bool first = !bound_;
    bound_ = true;
    const eng::Ref<UISetting> self(this);
    if (first && btnClose)
        btnClose->AddListener([self] {
            if (self) self->OnClose();
        });
    // Without an AudioManager there are no volumes to show; the close button is handled above so
    // that it does not depend on one.
    if (!audio) return;
    const AudioData data = audio->GetAudiosData();
    // The sliders start at the channels' volumes without storing anything.
    if (eng::UiSlider* s = sldMusic.get()) {
        s->setValueWithoutNotify(data.music);
        if (first)
            s->AddListener([self](float v) {
                if (self) self->SetMusicVolume(v);
            });
    }
    if (eng::UiSlider* s = sldSound.get()) {
        s->setValueWithoutNotify(data.sound);
        if (first)
            s->AddListener([self](float v) {
                if (self) self->SetSoundVolume(v);
            });
    }
}

void UISetting::SetMusicVolume(float value) {
    if (AudioManager* audio = Singleton<AudioManager>::Instance()) audio->SetMusicVolume(value);
}

void UISetting::SetSoundVolume(float value) {
    if (AudioManager* audio = Singleton<AudioManager>::Instance()) audio->SetSoundVolume(value);
}

void UISetting::OnClose() {
    // Saving is skipped when there is no AudioManager, but the dialog still closes.
    if (AudioManager* audio = Singleton<AudioManager>::Instance()) audio->Save();
    Hide();
}

}  // namespace ringside
