#include "game/ui/UiLinks.h"

#include "game/audio/SoundManager.h"
#include "game/core/Eventon.h"
#include "game/core/Events.h"
#include "game/core/Singleton.h"
#include "game/ui/Dialog.h"

// The shop screen is not part of the build yet; the tab switch is used once it is.
#if __has_include("game/screens/UIShop.h")
#define RINGSIDE_HAS_SHOP 1
#include "game/screens/UIShop.h"
#endif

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

void SelectShopTab([[maybe_unused]] Atlas atlas) {
#ifdef RINGSIDE_HAS_SHOP
    if (UIShop* shop = UIShop::Instance()) shop->SetShop(atlas);
#endif
}

void PlayClickSound() {
    if (SoundManager* sound = Singleton<SoundManager>::Instance())
        sound->Play(AUDIO_KIND::SOUND, sound->sfxClick, false);
}

}  // namespace ringside
