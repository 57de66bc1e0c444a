#pragma once
// The few calls the screen framework makes into other parts of the game: events on the bus,
// and the click sound, kept in one place so the framework's own files
// include none of those parts.
#include "game/progression/Atlas.h"

namespace ringside {

class Dialog;

// DialogClosedEvent: this screen has just been closed by its static Close().
void RaiseDialogClosed(Dialog* dialog);
// ShopTabPressedEvent: a shop tab of this category was pressed (the shown cells go back to
// their pool).
void RaiseShopTab(Atlas atlas);
// The button press sound, on the effects channel, not looping.
void PlayClickSound();

}  // namespace ringside
