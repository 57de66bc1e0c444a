/*
 * Chooses between two overlays through pointers to their flags, so one piece of code serves
 * different hint pairs. ShowNext changes a copy of the flags and passes it to TutorialManager to
 * be stored.
 */
#include "game/screens/HintPair.h"

#include "engine/ui/UiButton.h"
#include "game/core/Singleton.h"
#include "game/progression/TutorialManager.h"

namespace ringside {

void HintPair::ShowNext() const {
    TutorialManager* tm = Singleton<TutorialManager>::Instance();
    if (!tm) return;
    Close();
    TutorialData flags = tm->GetData();
    if (!(flags.*firstSeen)) {
        if (eng::Node* n = first->get()) n->setActive(true);
        // The flag is set even if the overlay is absent, so the next opening moves on to the
        // second hint.
        flags.*firstSeen = true;
    } else if (!(flags.*secondSeen)) {
        if (eng::Node* n = second->get()) n->setActive(true);
        flags.*secondSeen = true;
    } else {
        // With both hints seen, nothing is saved and no event is raised.
        return;
    }
    tm->SetTutorial(&flags);
}

void HintPair::Close() const {
    if (eng::Node* n = first->get()) n->setActive(false);
    if (eng::Node* n = second->get()) n->setActive(false);
}

void HintPair::OnTap(const std::function<void()>& close) const {
    for (eng::Node* overlay : {first->get(), second->get()})
        if (eng::UiButton* b = overlay ? overlay->get<eng::UiButton>() : nullptr)
            b->AddListener(close);
}

}  // namespace ringside
