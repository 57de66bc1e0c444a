// What the page (and the browser test) can ask the running game, in the browser build only:
//
//   Module.ccall('ringside_state', 'string')  ->  {"frames": N,
//       "screens": ["UILeage", ...]              open screens, the one on top last,
//       "buttons": [{"name", "text", "screen", "x", "y", "w", "h"}, ...]
//                                                 buttons that take a press now, rectangles in
//                                                 the page's CSS pixels from the canvas's top left,
//       "player": {"x", "y"}, "opponent": {"x", "y"}   the fighters' roots, during a match only,
//       "inMatch": bool, "matchOver": bool,       a match is on; its result screen is up,
//       "played": N,                              matches of this season in the league record,
//       "coins": N}
//   Module.ccall('ringside_frames', 'number')  ->  frames run so far
//
// Nothing is computed unless asked, and nothing is drawn or logged.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/Singleton.h"
#include "game/fight/GameManager.h"
#include "game/fight/GameState.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/ui/UIManager.h"

namespace {

// Drawable pixels per CSS pixel of the canvas (the device pixel ratio, as capped by the page).
float pixelsPerCssPixel() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    if (cssWidth <= 0 || eng::screen().width <= 0) return 1;
    return static_cast<float>(eng::screen().width / cssWidth);
}

eng::Json point(eng::Vec2 pixels, float scale) {
    return {{"x", pixels.x / scale}, {"y", pixels.y / scale}};
}

// The screen (a child of the screen manager's node) that holds `node`, or nullptr.
eng::Node* screenOf(eng::Node* node, const eng::Node* manager) {
    while (node && node->parent() != manager) node = node->parent();
    return node;
}

// The first text below a button: its caption.
std::string captionOf(eng::Node* button) {
    for (eng::UiText* text : button->getAllInChildren<eng::UiText>())
        if (!text->text.empty()) return text->text;
    return {};
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int ringside_frames() {
    return static_cast<int>(eng::time().frameCount);
}

EMSCRIPTEN_KEEPALIVE const char* ringside_state() {
    static std::string text;  // kept for the caller until the next call
    using ringside::Singleton;
    const float scale = pixelsPerCssPixel();
    eng::Json state = {{"frames", eng::time().frameCount}};

    eng::Json screens = eng::Json::array();
    eng::Json buttons = eng::Json::array();
    bool resultShown = false;
    if (ringside::UIManager* ui = ringside::UIManager::Instance()) {
        const eng::Node* manager = ui->node();
        std::vector<std::pair<int, eng::Node*>> open;
        for (const auto& child : manager->children())
            if (child->activeInHierarchy() && !child->isDestroying()) {
                const eng::Canvas* canvas = child->get<eng::Canvas>();
                open.emplace_back(canvas ? canvas->sortingOrder : 0, child.get());
            }
        std::stable_sort(open.begin(), open.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [order, node] : open) {
            screens.push_back(node->name());
            resultShown = resultShown || node->name() == "UIFinish";
        }
        for (const auto& [order, node] : open)
            for (eng::UiButton* b : node->getAllInChildren<eng::UiButton>()) {
                eng::UiRect* rect = b->node()->get<eng::UiRect>();
                if (!rect || !b->isInteractable()) continue;
                const eng::Rect r = rect->screenRect();
                const eng::Node* owner = screenOf(b->node(), manager);
                buttons.push_back({{"name", b->node()->name()},
                                   {"text", captionOf(b->node())},
                                   {"screen", owner ? owner->name() : std::string()},
                                   {"x", r.x / scale},
                                   {"y", r.y / scale},
                                   {"w", r.width / scale},
                                   {"h", r.height / scale}});
            }
    }
    state["screens"] = std::move(screens);
    state["buttons"] = std::move(buttons);

    const ringside::GameManager* game = Singleton<ringside::GameManager>::Instance();
    const bool inMatch = game && game->GetState() == ringside::GameState::Play;
    if (const eng::Camera* cam = eng::Camera::main(); inMatch && cam) {
        if (const eng::Node* player = game->GetPlayer())
            state["player"] = point(cam->worldToScreen(player->position().xy()), scale);
        if (const eng::Node* enemy = game->GetEnemy())
            state["opponent"] = point(cam->worldToScreen(enemy->position().xy()), scale);
    }
    state["inMatch"] = inMatch;
    state["matchOver"] = inMatch && resultShown;

    ringside::CharacterManager* career = Singleton<ringside::CharacterManager>::Instance();
    const ringside::LeaguageData* league = career ? career->GetLeaguageData() : nullptr;
    state["played"] = league ? league->match : 0;
    const ringside::CurrencyManager* wallet = Singleton<ringside::CurrencyManager>::Instance();
    state["coins"] =
        wallet ? static_cast<long long>(wallet->GetCurrency(ringside::Currency::coin)) : 0LL;
    text = state.dump();
    return text.c_str();
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
