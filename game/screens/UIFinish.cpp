/*
 * Shows a match's result and counts the coin and point labels up to the new balances. ShowResult
 * opens the dialog, whose activation notes the balances before the result, then books the match
 * and passes the booked amounts to OnVictory. After a pause BeginDisplay sets isDisplay, and from
 * then on onFrame moves both labels. OnClose resets the game, announces Clear and opens the league
 * table.
 */
#include "game/screens/UIFinish.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "game/audio/SoundManager.h"
#include "game/core/Eventon.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/GameManager.h"
#include "game/fight/GameState.h"
#include "game/fight/PlayGate.h"
#include "game/progression/Bookkeeper.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/screens/ScreenEvents.h"
#include "game/screens/UIGameplay.h"
#include "game/screens/UILeage.h"
#include "game/screens/UIPause.h"
#include "game/ui/IsOpen.h"

namespace ringside {

namespace {

// "+50"
std::string Bonus(int value) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "+%d", value);
    return buf;
}

}  // namespace

void UIFinish::describe(eng::Fields<UIFinish>& f) {
    DescribeDialog(f);
    f.add("btnClose", &UIFinish::btnClose);
    f.add("lblVictory", &UIFinish::lblVictory);
    f.add("lblGameOver", &UIFinish::lblGameOver);
    f.add("txtBonusPoint", &UIFinish::txtBonusPoint);
    f.add("txtBonusCoin", &UIFinish::txtBonusCoin);
    f.add("txtCoin", &UIFinish::txtCoin);
    f.add("txtPoint", &UIFinish::txtPoint);
}
ENG_REGISTER_COMPONENT(UIFinish);

void UIFinish::Show() {
    Open();
    Eventon<ResultShownEvent>::Trigger(ResultShownEvent{});
}

int UIFinish::PlayerPoint() {
    CharacterManager* c = Singleton<CharacterManager>::Instance();
    LeaguageData* league = c ? c->GetLeaguageData() : nullptr;
    return league && league->player ? league->player->point : 0;
}

void UIFinish::onActivated() {
    PlayGate::Hold(PlayHold::Result, this);
    if (SoundManager* s = Singleton<SoundManager>::Instance())
        s->Play(AUDIO_KIND::SOUND, s->sfxParrot, false);
    if (IsOpen<UIPause>()) UIPause::Hide();
    if (eng::UiButton* b = btnClose.get()) {
        // The dialog can be activated more than once; without clearing first, one press would run
        // OnClose once per activation.
        b->RemoveAllListeners();
        b->AddListener([this] { OnClose(); });
    }
    // Keeps onFrame still, so the old amounts stay on view until BeginDisplay lets the count
    // start.
    isDisplay = false;
    if (CurrencyManager* wallet = Singleton<CurrencyManager>::Instance())
        currentCoin = wallet->GetCurrency(Currency::coin);
    // PlayerPoint answers 0 without a manager; the check keeps the last points instead.
    if (Singleton<CharacterManager>::Instance()) currentPoint = PlayerPoint();
    if (eng::UiText* t = txtCoin.get()) t->setText(GameConfig::GetCurrency(currentCoin));
    if (eng::UiText* t = txtPoint.get()) t->setText(std::to_string(currentPoint));
}

void UIFinish::ShowResult(bool isVictory) {
    // Opened first, so that it counts up from the balance before the result; booked whether or
    // not the screen could be opened.
    Show();
    const MatchBookedEvent booked = Bookkeeper::BookMatch(isVictory);
    if (UIFinish* finish = Instance()) finish->OnVictory(booked);
}

void UIFinish::OnVictory(const MatchBookedEvent& booked) {
    // onFrame hides these labels when a count ends, so they are shown again for the new result.
    if (eng::UiText* t = txtBonusCoin.get()) t->node()->setActive(true);
    if (eng::UiText* t = txtBonusPoint.get()) t->node()->setActive(true);
    if (eng::Node* n = lblVictory.get()) n->setActive(booked.victory);
    if (eng::Node* n = lblGameOver.get()) n->setActive(!booked.victory);
    if (eng::UiText* t = txtBonusCoin.get()) t->setText(Bonus(booked.coins));
    if (eng::UiText* t = txtBonusPoint.get()) t->setText(Bonus(booked.points));
    if (IsOpen<UIGameplay>()) UIGameplay::Hide();
    startRoutine(BeginDisplay());
}

eng::Routine UIFinish::BeginDisplay() {
    co_await eng::Wait{2.0f};
    // The dialog may have closed during the wait; the count then does not start.
    if (isActiveAndEnabled()) isDisplay = true;
}

void UIFinish::onFrame() {
    if (!isDisplay) return;
    if (CurrencyManager* wallet = Singleton<CurrencyManager>::Instance()) {
        const double target = wallet->GetCurrency(Currency::coin);
        double c = currentCoin;
        if (c < target) {
            // With a balance of 0 or more below the target the quotient is at most 1, so the step
            // is 1 per frame: from 100 to 150 it is 50 / 130, raised to 1, and the count takes 50
            // frames.
            c += std::max(1.0, (target - c) / (target - c / 5));
            if (c >= target) {
                c = target;
                if (eng::UiText* t = txtBonusCoin.get()) t->node()->setActive(false);
            }
        }
        currentCoin = c;
        if (eng::UiText* t = txtCoin.get()) t->setText(GameConfig::GetCurrency(currentCoin));
    }
    if (Singleton<CharacterManager>::Instance()) {
        const int target = PlayerPoint();
        int c = currentPoint;
        if (c < target) {
            // Whole-number division here: from 20 to 50 it is 30 / 48 = 0, raised to 1, so points
            // also rise by one a frame.
            c += std::max(1, (target - c) / (target - c / 10));
            if (c >= target) {
                c = target;
                if (eng::UiText* t = txtBonusPoint.get()) t->node()->setActive(false);
            }
        }
        currentPoint = c;
        if (eng::UiText* t = txtPoint.get()) t->setText(std::to_string(currentPoint));
    }
}

void UIFinish::OnClose() {
    if (GameManager* game = Singleton<GameManager>::Instance()) game->SetGame();
    // QuestCounter hears this event; ShowResult books the match before it starts the count, so the
    // result is already recorded by now.
    Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Clear});
    UILeage::Show();
    Hide();
}

}  // namespace ringside
