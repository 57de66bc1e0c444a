/*
 * Connects a button and a slider to a sound, a text and a ring image once, at start. Both controls
 * write the same label, so it shows whichever was used last.
 */
#include "game/demo/DemoPanel.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace ringside {

void DemoPanel::describe(eng::Fields<DemoPanel>& f) {
    f.add("button", &DemoPanel::button);
    f.add("slider", &DemoPanel::slider);
    f.add("label", &DemoPanel::label);
    f.add("ring", &DemoPanel::ring);
    f.add("player", &DemoPanel::player);
    f.add("clip", &DemoPanel::clip);
}
ENG_REGISTER_COMPONENT(DemoPanel);

void DemoPanel::onStarted() {
    if (auto* b = button.get())
        b->AddListener([this] {
            ++presses;
            if (auto* p = player.get()) p->playOneShot(eng::findAudioClip(clip));
            if (auto* l = label.get()) l->setText("Punches: " + std::to_string(presses));
        });
    if (auto* s = slider.get()) {
        s->AddListener([this](float v) { ShowValue(v); });
        // Shows the slider's present value at once instead of waiting for the first change.
        ShowValue(s->value());
    }
}

void DemoPanel::ShowValue(float value) {
    if (auto* r = ring.get()) r->fillAmount = value;
    // Rounds to a whole percent: 0.256 becomes 25.6 and shows as 26.
    if (auto* l = label.get())
        l->setText("Power " + std::to_string(static_cast<int>(std::lround(value * 100))) + "%");
}

}  // namespace ringside
