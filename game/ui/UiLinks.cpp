/*
 * Raises the dialog-closed and shop-tab-pressed events and plays the click; a null dialog or an
 * absent SoundManager makes the call do nothing.
 */
#include "game/ui/UiLinks.h"

#include "game/audio/SoundManager.h"
#include "game/core/Eventon.h"
#include "game/core/Singleton.h"
#include "game/ui/DialogEvents.h"
#include "game/ui/ShopTabChosen.h"

namespace ringside {

void RaiseDialogClosed(Dialog* dialog) {
    if (dialog != nullptr) Eventon<DialogClosedEvent>::Trigger(DialogClosedEvent{dialog});
}

// Raises only the first event; ShopTabChosen must follow separately.
void RaiseShopTab(Atlas atlas) {
    Eventon<ShopTabPressedEvent>::Trigger(ShopTabPressedEvent{atlas});
}

void PlayClickSound() {
    if (SoundManager* sound = Singleton<SoundManager>::Instance())
        sound->Play(AUDIO_KIND::SOUND, sound->sfxClick, false);
}

}  // namespace ringside
