/*
 * Draws a row of stars from the rating held by GameManager and passes presses back to it.
 * Activation binds each star to PushIndex, which reports the index and calls Display to recolour
 * and lock the row. The panel keeps no rating of its own; the value is a zero-based index, and a
 * negative one means not rated.
 */
#include "game/screens/RatingPanel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Services.h"
#include "engine/ui/UiButton.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/GameManager.h"

namespace ringside {

void RatingPanel::describe(eng::Fields<RatingPanel>& f) {
    f.add("txtTitle", &RatingPanel::txtTitle);
    f.add("gridStar", &RatingPanel::gridStar);
}
ENG_REGISTER_COMPONENT(RatingPanel);

namespace {
const eng::Color kLit{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
const eng::Color kUnlit{0.5f, 0.5f, 0.5f, 1};

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

void RatingPanel::onActivated() {
    // bound_ is set only once the grid exists, so a panel without one tries again at its next
    // activation.
    if (!bound_ && gridStar) {
        bound_ = true;
        // The listeners hold a reference they can test, so a press does nothing once the panel is
        // gone.
        const eng::Ref<RatingPanel> self(this);
        const auto& stars = gridStar->children();
        for (std::size_t i = 0; i < stars.size(); ++i)
            if (eng::UiButton* b = stars[i]->get<eng::UiButton>())
                b->AddListener([self, i] {
                    if (self) self->PushIndex(static_cast<int>(i));
                });
    }
    Display();
}

void RatingPanel::Display() {
    const GameManager* game = Singleton<GameManager>::Instance();
    if (!game) return;
    const int rated = game->GetRated();
    if (rated >= 0 && txtTitle) txtTitle->setText(Upper(kThanks));
    if (!gridStar) return;
    const auto& stars = gridStar->children();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        eng::UiButton* b = stars[i]->get<eng::UiButton>();
        // A child without a button is skipped but still uses up its index, as it does when
        // binding.
        if (!b) continue;
        // A rating of 2 lights and locks stars 0, 1 and 2 and leaves the rest open to press; -1
        // lights none.
        const bool lit = static_cast<int>(i) <= rated;
        b->interactable = !lit;
        if (eng::UiGraphic* g = b->graphic()) g->color = lit ? kLit : kUnlit;
    }
}

void RatingPanel::PushIndex(int index) {
    GameManager* game = Singleton<GameManager>::Instance();
    if (!game) return;
    // minStoreRate counts stars while index starts at 0: a minimum of 4 would open the store from
    // index 3.
    if (index >= GameConfig::minStoreRate - 1) eng::services().OpenUrl(GameConfig::storeLink);
    game->OnRating(index);
    Display();
}

}  // namespace ringside
