/*
 * Gives each crowd child a Publics component on appearing and returns the arena to its pool when
 * the match state becomes None or Clear.
 */
#include "game/fight/Area.h"

#include "game/core/Eventon.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/Publics.h"

namespace ringside {

void Area::describe(eng::Fields<Area>& f) {
    f.add("publicser", &Area::publicser);
}
ENG_REGISTER_COMPONENT(Area);

void Area::OnAppear() {
    if (eng::Node* crowd = publicser.get()) {
        for (const auto& child : crowd->children()) {
            Publics* p = child->get<Publics>();
            // A reused arena keeps the component from its earlier match, so it is added only where
            // absent.
            if (!p) p = child->add<Publics>();
            p->SetState();
        }
    }
    gameStateListener_.Listen();
}

void Area::OnDisappear() {
    gameStateListener_.Stop();
}

void Area::OnGameState(GameStateEvent changed) {
    const GameState param = changed.state;
    if (param != GameState::None && param != GameState::Clear) return;
    if (ObjectPooling* pooling = get<ObjectPooling>()) pooling->Return();
}

}  // namespace ringside
