/*
 * Runs the fortune screen: a border walks from slot to slot, slowing down, and stops on the slot
 * FortuneManager picked, while the wheel turns to the same slot. Activation restores the border's
 * place and the buttons. StartSpin works out the number of steps and starts Spining, which moves
 * the border, then saves its place and books the result. Each frame onFrame copies turns and
 * remaining time from FortuneManager to the texts and buttons.
 */
#include "game/progression/SpinController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/platform/Services.h"
#include "engine/ui/UiRect.h"
#include "game/progression/Bookkeeper.h"
#include "game/progression/FortuneManager.h"
#include "game/progression/LuckySpin.h"
#include "game/storage/XmlPrefs.h"

namespace ringside {

ENG_REGISTER_COMPONENT(SpinController);

void SpinController::describe(eng::Fields<SpinController>& f) {
    f.add("updateTime", &SpinController::updateTime);
    f.add("varianceRound", &SpinController::varianceRound);
    f.add("slotBoder", &SpinController::slotBoder);
    f.add("container", &SpinController::container);
    f.add("txtCurrentPlayTurn", &SpinController::txtCurrentPlayTurn);
    f.add("txtResetTime", &SpinController::txtResetTime);
    f.add("btnStart", &SpinController::btnStart);
    f.add("btnMoreTurn", &SpinController::btnMoreTurn);
    f.add("btnClose", &SpinController::btnClose);
    f.add("wheel", &SpinController::wheel);
}

FortuneManager* SpinController::FortuneMng() {
    if (!mFortuneMng) mFortuneMng = FortuneManager::Instance();
    return mFortuneMng.get();
}

// Must follow the waits in Spining, since StartSpin gives this length to the wheel. Ten steps at
// 0.01 wait 0.02, 0.03 and so on up to 0.11, together 0.01 * (55 + 10) = 0.65 seconds.
float SpinController::WalkSeconds(int steps, float updateTime) {
    // Step k (from 1) waits (k + 1) updateTime.
    const float n = static_cast<float>(std::max(0, steps));
    return updateTime * (n * (n + 1) / 2 + n);
}

std::string SpinController::TurnText(int turn) {
    return "Play Turn \n" + std::to_string(turn);
}

std::string SpinController::ResetText(float second) {
    if (!(second > 0)) return "";
    // The fraction is dropped: 90.7 becomes 90 and reads 1:30.
    const int s = static_cast<int>(second);
    return "Reset Minute \n" + std::to_string(s / 60) + ":" + std::to_string(s % 60);
}

void SpinController::onActivated() {
    spinning_ = false;
    shownTurn_ = shownSecond_ = -1;
    LoadBorder();
    // Counted once per activation, and both the step count and the wrap in Spining rely on it.
    // Without a container it is 0 and StartSpin refuses to run.
    minPoint = container ? static_cast<int>(container->childCount()) : 0;
    if (btnStart) btnStart->interactable = false;
    if (btnMoreTurn) btnMoreTurn->interactable = false;
    if (FortuneManager* fm = FortuneMng()) {
        const bool out = fm->GetData().turn <= 0;
        if (btnMoreTurn) btnMoreTurn->interactable = out;
        if (btnStart) btnStart->interactable = !out;
    }
    if (btnClose) btnClose->interactable = true;
}

void SpinController::onDeactivated() {
    spinning_ = false;
}

namespace {
// A screen node's world position with its layout brought up to date (a screen opened this frame
// has not been laid out yet).
eng::Vec3 WorldOf(eng::Node* n) {
    if (auto* rect = n->get<eng::UiRect>()) rect->localToScreen();
    return n->position();
}
// Moves a node to a world position. A screen node is laid out first, so its first layout
// cannot put it back where its template had it.
void PlaceAt(eng::Node* n, eng::Vec3 world) {
    WorldOf(n);
    n->setPosition(world);
}
}  // namespace

void SpinController::LoadBorder() {
    currentSlot = 0;
    // Slot 0 is the fallback when no place is stored.
    MoveBorderTo(0);
    boderPosition = BoderPosition{};
    if (!XmlPrefs::TryLoadPrefs(kKey, boderPosition)) return;
    const eng::Vec3 stored{boderPosition.xPosition, boderPosition.yPosition,
                           boderPosition.zPosition};
    if (eng::Node* border = slotBoder.get()) PlaceAt(border, stored);
    // The next spin walks on from the slot the border is shown on (the nearest one), so its
    // first step does not jump across the wheel; the border sits on that slot exactly (the
    // stored place may be a little off when the window changed size since).
    if (eng::Node* slots = container.get(); slots && slots->childCount() > 0) {
        float best = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < slots->childCount(); ++i) {
            const eng::Vec3 p = WorldOf(slots->child(i));
            const float d =
                (p.x - stored.x) * (p.x - stored.x) + (p.y - stored.y) * (p.y - stored.y);
            // Squared distance is enough to find the nearest slot, and the strict comparison keeps
            // the lower index on a tie.
            if (d < best) {
                best = d;
                currentSlot = static_cast<int>(i);
            }
        }
        MoveBorderTo(currentSlot);
    }
}

void SpinController::SaveBorder() {
    // Without a border node the place loaded earlier is written back unchanged.
    if (eng::Node* border = slotBoder.get()) {
        const eng::Vec3 p = border->position();
        boderPosition = BoderPosition{p.x, p.y, p.z};
    }
    XmlPrefs::TrySavePrefs(kKey, boderPosition);
}

void SpinController::MoveBorderTo(int slot) {
    eng::Node* border = slotBoder.get();
    eng::Node* slots = container.get();
    if (!border || !slots || slot < 0 || static_cast<std::size_t>(slot) >= slots->childCount())
        return;
    PlaceAt(border, WorldOf(slots->child(static_cast<std::size_t>(slot))));
}

void SpinController::StartSpin() {
    FortuneManager* fm = FortuneMng();
    // The turn is not spent here but booked when the walk ends, so spinning_ is what stops a
    // second spin on the same turn.
    if (!fm || fm->GetData().turn <= 0 || spinning_ || minPoint <= 0) return;
    currentPoint = 0;
    currentUpdateTime = updateTime;
    // Goes before the GetNowIndex calls, so that border and wheel are sent to the slot of this
    // spin.
    fm->FindReward();
    const int a = eng::services().random.range(static_cast<int>(varianceRound.x),
                                               static_cast<int>(varianceRound.y));
    // Subtracting currentSlot makes the walk end on the picked slot wherever it starts. With 8
    // slots, the border on 5, index 2 and a = 1, it takes 8 + 2 + 8 - 5 = 13 steps, and 5 + 13 =
    // 18 wraps to 2. The extra round keeps the count positive even when a is 0.
    targetPoint = minPoint + fm->GetNowIndex() + a * minPoint - currentSlot;
    if (LuckySpin* turning = wheel.get())
        turning->SpinTo(fm->GetNowIndex(), WalkSeconds(targetPoint, updateTime));
    if (btnStart) btnStart->interactable = false;
    if (btnMoreTurn) btnMoreTurn->interactable = false;
    spinning_ = true;
    startRoutine(Spining());
}

eng::Routine SpinController::Spining() {
    while (currentPoint < targetPoint) {
        // The delay grows before it is used, so the first wait is already twice updateTime.
        currentUpdateTime += updateTime;
        currentPoint += 1;
        currentSlot = currentSlot + 1 >= minPoint ? 0 : currentSlot + 1;
        MoveBorderTo(currentSlot);
        co_await eng::WaitReal{currentUpdateTime};
    }
    spinning_ = false;
    SaveBorder();
    if (FortuneManager* fm = FortuneMng()) {
        Bookkeeper::BookSpin();  // the turn and the slot's coins
        // Read after booking, so the button comes back only if a turn is left.
        if (fm->GetData().turn > 0 && btnStart) btnStart->interactable = true;
    }
}

void SpinController::ShowAdVideoReward() {
    // The buttons need no change here, as onFrame sets them from the turn count Reset leaves.
    if (FortuneManager* fm = FortuneMng()) fm->Reset();
}

void SpinController::onFrame() {
    FortuneManager* fm = FortuneMng();
    if (!fm) return;
    const FortunesData& data = fm->GetData();
    // During a spin the turn still counts as unspent, so without the spinning_ test this would
    // switch the start button back on.
    if (data.turn > 0 && btnStart && !spinning_) btnStart->interactable = true;
    if (btnMoreTurn) btnMoreTurn->interactable = data.turn <= 0;
    // The last fraction of a second truncates to 0, so having no time left needs its own value:
    // the change from 0 to -2 clears the text. The -1 set on activation matches neither, which
    // forces a first write.
    const int second = data.second > 0 ? static_cast<int>(data.second) : -2;  // -2: none
    if (second != shownSecond_) {
        shownSecond_ = second;
        if (txtResetTime) txtResetTime->setText(ResetText(data.second));
    }
    if (data.turn != shownTurn_) {
        shownTurn_ = data.turn;
        if (txtCurrentPlayTurn) txtCurrentPlayTurn->setText(TurnText(data.turn));
    }
}

}  // namespace ringside
