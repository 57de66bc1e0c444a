/*
 * Shows the saved quests in the list's ready-made rows and pays out the ones claimed. Row i stands
 * for quest i throughout, in drawing, in the button listeners and in OnClaim. Each frame compares
 * a stamp of the quest numbers with the one last drawn and redraws on a difference. A claim goes
 * through Bookkeeper, and its rewards come back as events to OnReward, which adds them up and
 * sends the coins flying.
 */
#include "game/screens/UIQuest.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Eventon.h"
#include "game/core/GameConfig.h"
#include "game/progression/Bookkeeper.h"
#include "game/progression/QuestManager.h"
#include "game/screens/CoinFlight.h"

namespace ringside {

void UIQuest::describe(eng::Fields<UIQuest>& f) {
    DescribeDialog(f);
    f.add("list", &UIQuest::list);
    f.add("btnClose", &UIQuest::btnClose);
    f.add("flight", &UIQuest::flight);
}
ENG_REGISTER_COMPONENT(UIQuest);

namespace {
eng::UiText* TextAt(eng::Node* row, const char* path) {
    eng::Node* n = row->find(path);
    return n ? n->get<eng::UiText>() : nullptr;
}
// Changes whenever any quest's progress, goal or reward does.
std::uint64_t Stamp(const QuestManager* quests) {
    // Each number is folded into the running value, so order matters as well as content. Two
    // different states could in theory share a stamp; the panel would then stay as drawn until the
    // next change.
    std::uint64_t s = 1469598103934665603ull;
    // Ends at the first index without a saved quest. With no manager the start value comes back
    // unchanged.
    for (std::size_t i = 0; quests && quests->GetSaved(i); ++i) {
        const QuestSaved* q = quests->GetSaved(i);
        for (int v : {q->collected, q->pupose, q->reward})
            s = (s ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
    }
    return s;
}
}  // namespace

void UIQuest::onActivated() {
    if (!bound_) {
        bound_ = true;
        const eng::Ref<UIQuest> self = this;
        if (btnClose)
            btnClose->AddListener([self] {
                if (self) self->OnClose();
            });
        // Each button remembers its row's index. This runs once, so the rows must be in the list
        // by the first activation and keep their order.
        if (eng::Node* rows = list.get())
            for (std::size_t i = 0; i < rows->childCount(); ++i)
                if (eng::Node* b = rows->child(i)->find("btnClaim"))
                    if (auto* button = b->get<eng::UiButton>())
                        button->AddListener([self, i] {
                            if (self) self->OnClaim(i);
                        });
    }
    // Paired with Stop in onDeactivated, so a closed panel does not react to rewards.
    rewardListener_.Listen();
    Display();
}

void UIQuest::onDeactivated() {
    rewardListener_.Stop();
}

void UIQuest::onFrame() {
    // Progress can move while the panel is open (a bot, a test); redraw only then.
    if (Stamp(QuestManager::Instance()) != shownStamp_) Display();
}

void UIQuest::Display() {
    const QuestManager* quests = QuestManager::Instance();
    // Stored before the early return below, otherwise a panel without a list would call Display
    // again on every frame.
    shownStamp_ = Stamp(quests);
    eng::Node* rows = list.get();
    if (!rows) return;
    for (std::size_t i = 0; i < rows->childCount(); ++i) {
        eng::Node* row = rows->child(i);
        const QuestSaved* saved = quests ? quests->GetSaved(i) : nullptr;
        // A row needs both saved progress and a quest definition at its index; spare rows are
        // hidden.
        const bool shown = saved && i < quests->bases.size();
        row->setActive(shown);
        if (!shown) continue;
        const bool done = saved->collected >= saved->pupose;
        if (eng::UiText* t = TextAt(row, "txtStory")) t->setText(quests->bases[i].story);
        if (eng::Node* n = row->find("imgAvatar"))
            if (auto* image = n->get<eng::UiImage>(); image && !quests->bases[i].avatar.empty())
                image->sprite = quests->bases[i].avatar;
        // Progress is capped at the goal for display: 7 collected of 5 reads 5/5.
        if (eng::UiText* t = TextAt(row, "txtProgress"))
            t->setText(std::to_string(std::min(saved->collected, saved->pupose)) + "/" +
                       std::to_string(saved->pupose));
        if (eng::UiText* t = TextAt(row, "txtReward"))
            t->setText(GameConfig::GetCurrency(saved->reward));
        // 3 of 4 fills 0.75 of the bar. A goal of 0 would divide by zero, so it shows a full bar,
        // in line with done being true for it.
        if (eng::Node* bar = row->find("frame/imgProgress"))
            if (auto* image = bar->get<eng::UiImage>())
                image->fillAmount = saved->pupose > 0
                                        ? std::clamp(static_cast<float>(saved->collected) /
                                                         static_cast<float>(saved->pupose),
                                                     0.0f, 1.0f)
                                        : 1.0f;
        if (eng::Node* b = row->find("btnClaim")) {
            if (auto* button = b->get<eng::UiButton>()) button->interactable = done;
            // A claim that cannot be taken yet does not say CLAIM.
            if (eng::UiText* caption = TextAt(b, "caption"))
                caption->setText(done ? "CLAIM" : "NOT YET");
        }
    }
}

eng::UiButton* UIQuest::MainButton() {
    eng::Node* rows = list.get();
    if (!rows) return nullptr;
    // The first claimable quest in row order is the main button; hidden rows and greyed-out
    // buttons are passed over.
    for (std::size_t i = 0; i < rows->childCount(); ++i)
        if (eng::Node* b = rows->child(i)->find("btnClaim"))
            if (auto* button = b->get<eng::UiButton>();
                button && b->activeInHierarchy() && button->isInteractable())
                return button;
    return nullptr;
}

int UIQuest::OnClaim(std::size_t i) {
    QuestManager* quests = QuestManager::Instance();
    const QuestSaved* saved = quests ? quests->GetSaved(i) : nullptr;
    // The goal is checked here again, so a call that does not come from an enabled button pays
    // nothing.
    if (!saved || saved->collected < saved->pupose) return 0;
    paid_ = 0;
    eng::Node* rows = list.get();
    claimFrom_ = rows && i < rows->childCount() ? rows->child(i)->find("btnClaim") : node();
    // Booking goes by kind, so one claim can bring several rewards. OnReward must hear them during
    // this call: rewards of 50 and 30 make paid_ 80, the amount returned.
    Bookkeeper::BookQuests(saved->kind);  // each claimed quest is heard in OnReward
    // Cleared at once, so that a reward from elsewhere starts its coins at the panel and not at
    // the last button claimed.
    claimFrom_ = nullptr;
    Display();
    return paid_;
}

void UIQuest::OnReward(QuestRewardEvent* event) {
    // A missing event or an amount of zero or less is neither counted nor animated.
    if (!event || event->value <= 0) return;
    paid_ += event->value;
    CoinFlight::Fly(flight.get(), event->value, claimFrom_ ? claimFrom_ : node());
}

}  // namespace ringside
