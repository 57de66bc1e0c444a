/*
 * Shows a short notice with a headline and an optional coloured item line. Callers open it first
 * and then call Display, since activation binds the button and plays the sound but sets no text;
 * OnNewSeason does both steps itself.
 */
#include "game/screens/UIUnlocked.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Node.h"
#include "game/audio/SoundManager.h"
#include "game/core/Singleton.h"

namespace ringside {

void UIUnlocked::describe(eng::Fields<UIUnlocked>& f) {
    DescribeDialog(f);
    f.add("txtNote", &UIUnlocked::txtNote);
    f.add("txtItem", &UIUnlocked::txtItem);
    f.add("btnClose", &UIUnlocked::btnClose);
}
ENG_REGISTER_COMPONENT(UIUnlocked);

namespace {
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

void UIUnlocked::OnNewSeason(NewSeasonEvent) {
    Show();
    // The texts are written only when the dialog is really up after Show, so a missing or inactive
    // instance is left alone.
    if (UIUnlocked* note = Instance(); note && note->node()->activeInHierarchy())
        note->Display("New seasion started!", "Good luck!", kWishColor);
}

void UIUnlocked::onActivated() {
    if (!bound_ && btnClose) {
        bound_ = true;
        btnClose->AddListener([self = eng::Ref<UIUnlocked>(this)] {
            if (self) self->OnClose();
        });
    }
    if (SoundManager* sound = Singleton<SoundManager>::Instance())
        sound->Play(AUDIO_KIND::SOUND, sound->sfxUnlock, false);
}

void UIUnlocked::Display(const std::optional<std::string>& note,
                         const std::optional<std::string>& item, eng::Color color) {
    if (eng::UiText* label = txtNote.get()) label->setText(Upper(note.value_or(kDefaultNote)));
    // Returning here keeps both the text and the colour the item label already has.
    if (!item) return;
    if (eng::UiText* label = txtItem.get()) {
        label->setText(Upper(*item));
        label->color = color;
    }
}

}  // namespace ringside
