#include "game/ui/UiLinks.h"

#include "game/ui/Dialog.h"

#if __has_include("game/core/Eventon.h") && __has_include("game/core/Events.h")
#define RINGSIDE_HAS_EVENT_BUS 1
#include "game/core/Eventon.h"
#include "game/core/Events.h"
#endif

#if __has_include("game/screens/UIShop.h")
#define RINGSIDE_HAS_SHOP 1
#include "game/screens/UIShop.h"
#endif

#if __has_include("game/audio/SoundManager.h")
#define RINGSIDE_HAS_SOUND 1
#include "game/audio/SoundManager.h"
#include "game/core/Singleton.h"
#endif

namespace ringside {

void RaiseDialogClosed([[maybe_unused]] Dialog* dialog) {
#ifdef RINGSIDE_HAS_EVENT_BUS
    Eventon<Dialog>::Trigger(dialog);
#endif
}

void RaiseCloseDialogEvent([[maybe_unused]] Dialog* dialog) {
#ifdef RINGSIDE_HAS_EVENT_BUS
    CloseDialogEvent event;
    event.dialog = dialog;
    Eventon<CloseDialogEvent>::Trigger(&event);
#endif
}

void RaiseShopTab([[maybe_unused]] Atlas atlas) {
#ifdef RINGSIDE_HAS_EVENT_BUS
    Eventon<Atlas>::Trigger(atlas);
#endif
}

void SelectShopTab([[maybe_unused]] Atlas atlas) {
#ifdef RINGSIDE_HAS_SHOP
    if (UIShop* shop = UIShop::Instance()) shop->SetShop(atlas);
#endif
}

void PlayClickSound() {
#ifdef RINGSIDE_HAS_SOUND
    if (SoundManager* sound = Singleton<SoundManager>::Instance())
        sound->Play(AUDIO_KIND::SOUND, sound->sfxClick, false);
#endif
}

}  // namespace ringside
