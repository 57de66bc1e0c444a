/*
 * Draws the daily rewards and claims the one that waits. WaitingIndex makes the choice for both
 * drawing and claiming, so the button and OnClaim follow one rule. Claiming books the reward
 * first, checks that it was recorded, then starts the coin flight and redraws the cells.
 */
#include "game/screens/UICheckIn.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameConfig.h"
#include "game/progression/Bookkeeper.h"
#include "game/progression/CheckInRewardManager.h"
#include "game/screens/CoinFlight.h"

namespace ringside {

void UICheckIn::describe(eng::Fields<UICheckIn>& f) {
    DescribeDialog(f);
    f.add("days", &UICheckIn::days);
    f.add("btnClaim", &UICheckIn::btnClaim);
    f.add("txtClaim", &UICheckIn::txtClaim);
    f.add("btnClose", &UICheckIn::btnClose);
    f.add("flight", &UICheckIn::flight);
}
ENG_REGISTER_COMPONENT(UICheckIn);

namespace {
void SetText(eng::Node* cell, const char* child, const std::string& text) {
    // A cell without this child or its text component is left as it is.
    if (eng::Node* n = cell->find(child))
        if (auto* t = n->get<eng::UiText>()) t->setText(text);
}
void SetShown(eng::Node* cell, const char* child, bool shown) {
    if (eng::Node* n = cell->find(child)) n->setActive(shown);
}
const eng::Color kFuture{1, 1, 1, 0.55f};
}  // namespace

// Stops at the first unclaimed reward, so none is skipped: with rewards for days 1, 2 and 3 and
// only the first claimed, day 3 still gives index 1, while day 1 gives -1.
int UICheckIn::WaitingIndex(const CheckInRewardManager* manager) {
    if (!manager) return -1;
    for (int i = 0; i < manager->GetRewardCount(); ++i) {
        if (manager->IsRewarded(i)) continue;
        return manager->GetReward(i).day <= manager->GetData().day ? i : -1;
    }
    return -1;
}

void UICheckIn::onActivated() {
    if (!bound_) {
        bound_ = true;
        const eng::Ref<UICheckIn> self = this;
        if (btnClaim)
            btnClaim->AddListener([self] {
                if (self) self->OnClaim();
            });
        if (btnClose)
            btnClose->AddListener([self] {
                if (self) self->OnClose();
            });
    }
    Display();
}

void UICheckIn::Display() {
    const CheckInRewardManager* manager = CheckInRewardManager::Instance();
    const int waiting = WaitingIndex(manager);
    if (btnClaim) btnClaim->interactable = waiting >= 0;
    if (txtClaim) txtClaim->setText(waiting >= 0 ? "CLAIM" : "COME BACK TOMORROW");
    eng::Node* grid = days.get();
    if (!grid) return;
    const int today = manager ? manager->GetData().day : 0;
    for (std::size_t c = 0; c < grid->childCount(); ++c) {
        eng::Node* cell = grid->child(c);
        const int i = static_cast<int>(c);
        const bool shown = manager && i < manager->GetRewardCount();
        cell->setActive(shown);
        if (!shown) continue;
        const CheckInReward& reward = manager->GetReward(i);
        SetText(cell, "txtDay", reward.name);
        SetText(cell, "txtValue", GameConfig::GetCurrency(reward.value));
        SetShown(cell, "imgCheck", manager->IsRewarded(i));
        // The frame marks the claimable reward even when its day has passed; with nothing to claim
        // it falls on the reward of the current day.
        SetShown(cell, "imgToday", i == waiting || (waiting < 0 && reward.day == today));
        if (auto* image = cell->get<eng::UiImage>())
            image->color = reward.day > today ? kFuture : eng::Color::white();
    }
}

int UICheckIn::OnClaim() {
    CheckInRewardManager* manager = CheckInRewardManager::Instance();
    // A missing manager also gives -1, so the pointer is not null past the next check.
    const int index = WaitingIndex(manager);
    if (index < 0) return 0;
    const int value = Bookkeeper::BookDailyReward(index).coins;
    if (!manager->IsRewarded(index)) return 0;
    // The table may hold more rewards than the grid has cells; the coins then start from the
    // dialog itself.
    eng::Node* from = days && static_cast<std::size_t>(index) < days->childCount()
                          ? days->child(static_cast<std::size_t>(index))
                          : node();
    CoinFlight::Fly(flight.get(), value, from);
    // If the next reward's day has been reached too, this leaves the button ready for another
    // claim.
    Display();
    return value;
}

}  // namespace ringside
