#pragma once
// Whether a screen is open: its instance exists, is active and is not about to be destroyed.
#include "game/ui/UIManager.h"

namespace ringside {

template <class T>
bool IsOpen() {
    const T* screen = T::Instance();
    return screen && screen->isActiveAndEnabled() && !UIManager::IsBeingDestroyed(screen);
}

}  // namespace ringside
