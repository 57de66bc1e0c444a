/*
 * Carries out a purchase directly on the managers, without screens, so Apply answers done or
 * failed on its first call and never busy. Wearing an owned item is free; the other kinds are paid
 * in coins before their effect is applied.
 */
#include "game/bot/SpendActions.h"

#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"

namespace ringside {

SpendActions::Status ManagerSpendActions::Apply(const Purchase& p) {
    CharacterManager* characters = Singleton<CharacterManager>::Instance();
    CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    if (!characters || !characters->GetPlayerData()) return Status::failed;
    if (p.kind == Purchase::Kind::wear) {
        if (!characters->IsUnlocked(p.atlas, p.index)) return Status::failed;
        characters->EquiptSkin(p.atlas, p.index);
        return Status::done;
    }
    // Tested before Pay, so a refused purchase changes nothing. An exact balance is enough: 100
    // coins buy at 100.
    if (!wallet || wallet->GetCurrency(Currency::coin) < p.price) return Status::failed;
    wallet->Pay(Currency::coin, p.price);
    switch (p.kind) {
        case Purchase::Kind::crit:
            characters->UpgradeCrit();
            break;
        case Purchase::Kind::stun:
            characters->UpgradeStun();
            break;
        default:
            characters->UnlockAtlas(p.atlas, p.index);
            break;
    }
    return Status::done;
}

}  // namespace ringside
