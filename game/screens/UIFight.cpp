/*
 * Runs the match intro as a routine started on activation, with play held from the first moment.
 */
#include "game/screens/UIFight.h"

#include "game/audio/SoundManager.h"
#include "game/core/Singleton.h"
#include "game/fight/PlayGate.h"
#include "game/progression/TutorialManager.h"
#include "game/screens/UIGameplay.h"
#include "game/ui/IsOpen.h"

namespace ringside {

void UIFight::describe(eng::Fields<UIFight>& f) {
    DescribeDialog(f);
    f.add("delay", &UIFight::delay);
}
ENG_REGISTER_COMPONENT(UIFight);

void UIFight::onActivated() {
    PlayGate::Hold(PlayHold::Intro, this);
    startRoutine(Intro());
}

eng::Routine UIFight::Intro() {
    co_await eng::Wait{delay};
    // The screen may have been closed during the wait; then neither the bell nor the hint follows.
    if (!isActiveAndEnabled()) co_return;
    if (SoundManager* s = Singleton<SoundManager>::Instance())
        s->Play(AUDIO_KIND::SOUND, s->sfxBell, false);
    TutorialManager* tutorials = Singleton<TutorialManager>::Instance();
    // The hint belongs to the HUD, so it needs that screen open and isDrag still unset.
    if (tutorials && !tutorials->GetData().isDrag && IsOpen<UIGameplay>())
        UIGameplay::Instance()->ShowTutorial();
    Close();
}

}  // namespace ringside
