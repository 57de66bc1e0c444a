#include "game/ui/UiLinks.h"

#include "game/audio/SoundManager.h"
#include "game/core/Eventon.h"
#include "game/core/Events.h"
#include "game/core/Singleton.h"
#include "game/ui/Dialog.h"

#include "game/screens/UIShop.h"

namespace ringside {

void RaiseDialogClosed(Dialog* dialog) {
    Eventon<Dialog>::Trigger(dialog);
}

void RaiseCloseDialogEvent(Dialog* dialog) {
    CloseDialogEvent event;
    event.dialog = dialog;
    Eventon<CloseDialogEvent>::Trigger(&event);
}

void RaiseShopTab(Atlas atlas) {
    Eventon<Atlas>::Trigger(atlas);
}

void SelectShopTab(Atlas atlas) {
    if (UIShop* shop = UIShop::Instance()) shop->SetShop(atlas);
}

void PlayClickSound() {
    if (SoundManager* sound = Singleton<SoundManager>::Instance())
        sound->Play(AUDIO_KIND::SOUND, sound->sfxClick, false);
}

}  // namespace ringside
