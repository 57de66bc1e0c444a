#include "game/progression/Bookkeeper.h"

#include <cstddef>

#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CheckInRewardManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/FortuneManager.h"
#include "game/progression/QuestManager.h"
#include "game/storage/SaveBatch.h"

namespace ringside {
namespace {

// Pays coins into the wallet; answers what was paid (nothing without a wallet).
std::int32_t Pay(std::int32_t coins) {
    CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    if (!wallet || coins <= 0) return 0;
    wallet->Collect(Currency::coin, coins);
    return coins;
}

}  // namespace

MatchBookedEvent Bookkeeper::BookMatch(bool isVictory) {
    MatchBookedEvent booked{isVictory, 0, 0};
    {
        SaveBatch commit;  // the wallet and the league rows
        CharacterManager* characters = Singleton<CharacterManager>::Instance();
        if (isVictory) {
            booked.coins = Pay(GameConfig::matchReward);
            if (characters) {
                characters->AddPoint(true);
                booked.points = GameConfig::matchPoint;
            }
        } else if (characters) {
            characters->AddPoint(false);
        }
        if (characters) {
            characters->AddPoint(characters->enemy.name.value_or(""), !isVictory);
            characters->AddLeaguePoint();
        }
    }
    Eventon<MatchBookedEvent>::Trigger(booked);
    return booked;
}

SeasonRewardBookedEvent Bookkeeper::BookSeasonReward() {
    SeasonRewardBookedEvent booked;
    {
        SaveBatch commit;  // the reward and the new season: the finished one never pays again
        booked.coins = Pay(GameConfig::leagueReward);
        if (CharacterManager* characters = Singleton<CharacterManager>::Instance())
            characters->ResetLeague();
    }
    Eventon<SeasonRewardBookedEvent>::Trigger(booked);
    return booked;
}

DailyRewardBookedEvent Bookkeeper::BookDailyReward(int index) {
    DailyRewardBookedEvent booked{index, 0};
    CheckInRewardManager* calendar = CheckInRewardManager::Instance();
    if (!calendar || index < 0 || index >= calendar->GetRewardCount() ||
        calendar->IsRewarded(index))
        return booked;
    {
        SaveBatch commit;  // the claim and its coins
        calendar->Reward(index);
        // A claim out of table order does not count as claimed (see IsRewarded): not paid.
        if (calendar->IsRewarded(index)) booked.coins = Pay(calendar->GetReward(index).value);
    }
    Eventon<DailyRewardBookedEvent>::Trigger(booked);
    return booked;
}

SpinBookedEvent Bookkeeper::BookSpin() {
    SpinBookedEvent booked;
    FortuneManager* wheel = FortuneManager::Instance();
    if (!wheel) return booked;
    {
        SaveBatch commit;  // the turn and its coins
        booked.slot = wheel->GetNowIndex();
        wheel->Reward();
        if (booked.slot >= 0 && static_cast<std::size_t>(booked.slot) < wheel->rewards.size())
            booked.coins = Pay(wheel->rewards[static_cast<std::size_t>(booked.slot)].value);
    }
    Eventon<SpinBookedEvent>::Trigger(booked);
    return booked;
}

QuestRewardBookedEvent Bookkeeper::BookQuests(QUEST_KIND kind) {
    QuestRewardBookedEvent booked{kind, 0};
    QuestManager* quests = QuestManager::Instance();
    if (!quests || !quests->IsDone(kind)) return booked;
    {
        SaveBatch commit;  // the claims and their coins
        booked.coins = Pay(quests->Reward(kind));
    }
    Eventon<QuestRewardBookedEvent>::Trigger(booked);
    return booked;
}

namespace {

// Takes price together with what buy does to the player's record, as one commit.
template <class Buy>
bool Spend(double price, const Buy& buy) {
    CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    CharacterManager* characters = Singleton<CharacterManager>::Instance();
    if (!wallet || !characters || wallet->GetCurrency(Currency::coin) < price) return false;
    {
        SaveBatch commit;  // the coins and what they bought
        wallet->Pay(Currency::coin, price);
        buy(*characters);
    }
    Eventon<PurchaseBookedEvent>::Trigger(PurchaseBookedEvent{price});
    return true;
}

}  // namespace

bool Bookkeeper::BookTraining(bool stun, double price) {
    return Spend(price, [stun](CharacterManager& characters) {
        if (stun)
            characters.UpgradeStun();
        else
            characters.UpgradeCrit();
    });
}

bool Bookkeeper::BookPurchase(Atlas atlas, int index, double price) {
    return Spend(price, [atlas, index](CharacterManager& characters) {
        characters.UnlockAtlas(atlas, index);
    });
}

}  // namespace ringside
