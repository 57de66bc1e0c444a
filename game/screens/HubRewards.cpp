/*
 * Binds the three hub buttons to their screens and keeps their badges in step with the managers.
 * The badges are polled: every frame the static waiting checks read the managers afresh, so a
 * change there shows without an event. Listeners and the greying of the buttons are settled once,
 * at the first activation.
 */
#include "game/screens/HubRewards.h"

#include "engine/core/Node.h"
#include "game/progression/CheckInRewardManager.h"
#include "game/progression/FortuneManager.h"
#include "game/progression/QuestManager.h"
#include "game/screens/UICheckIn.h"
#include "game/screens/UIQuest.h"
#include "game/ui/UIManager.h"

namespace ringside {

void HubRewards::describe(eng::Fields<HubRewards>& f) {
    f.add("btnDaily", &HubRewards::btnDaily);
    f.add("btnWheel", &HubRewards::btnWheel);
    f.add("btnQuest", &HubRewards::btnQuest);
    f.add("badgeDaily", &HubRewards::badgeDaily);
    f.add("badgeWheel", &HubRewards::badgeWheel);
    f.add("badgeQuest", &HubRewards::badgeQuest);
}
ENG_REGISTER_COMPONENT(HubRewards);

bool HubRewards::DailyWaiting() {
    // An index from 0 up is a waiting reward; a negative one means there is none.
    return UICheckIn::WaitingIndex(CheckInRewardManager::Instance()) >= 0;
}

bool HubRewards::WheelWaiting() {
    FortuneManager* fm = FortuneManager::Instance();
    // Without a manager there is nothing to spin, so the badge stays off.
    return fm && fm->GetData().turn > 0;
}

bool HubRewards::QuestWaiting() {
    const QuestManager* quests = QuestManager::Instance();
    if (!quests) return false;
    // Walks the quests until GetSaved gives null. Reaching the goal exactly is enough: 3 of 3
    // lights the badge, 2 of 3 does not.
    for (std::size_t i = 0; const QuestSaved* q = quests->GetSaved(i); ++i)
        if (q->collected >= q->pupose) return true;
    return false;
}

void HubRewards::onActivated() {
    // Activation can happen again on the same object; binding a second time would add the
    // listeners again and run each action twice per tap.
    if (bound_) return;
    bound_ = true;
    if (btnDaily) btnDaily->AddListener([] { UICheckIn::Show(); });
    // The wheel's dialog is opened by name, through the template the manager holds (the
    // button is greyed below when there is none).
    if (btnWheel)
        btnWheel->AddListener([] {
            if (UIManager* ui = UIManager::Instance()) ui->OpenDialogNamed("UIFortune");
        });
    if (btnQuest) btnQuest->AddListener([] { UIQuest::Show(); });
    // A manager missing from the scene leaves its button greyed.
    if (btnDaily) btnDaily->interactable = CheckInRewardManager::Instance() != nullptr;
    if (btnWheel) {
        const UIManager* ui = UIManager::Instance();
        btnWheel->interactable =
            FortuneManager::Instance() != nullptr && ui && ui->HasDialog("UIFortune");
    }
    if (btnQuest) btnQuest->interactable = QuestManager::Instance() != nullptr;
}

void HubRewards::onFrame() {
    auto show = [](eng::Ref<eng::Node>& badge, bool on) {
        // setActive is called only when the state differs, since this runs every frame.
        if (eng::Node* b = badge.get(); b && b->activeSelf() != on) b->setActive(on);
    };
    show(badgeDaily, DailyWaiting());
    show(badgeWheel, WheelWaiting());
    show(badgeQuest, QuestWaiting());
}

}  // namespace ringside
