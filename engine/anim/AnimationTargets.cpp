/*
 * Keeps two lists of setters, each starting with one for SpriteRenderer, and offers a colour or
 * sprite to them in order until one returns true. A node with a SpriteRenderer is therefore
 * handled by that first setter, and setters added later are not asked.
 */
#include "engine/anim/AnimationTargets.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

// Built on the first call, so static initialisers in other files can register whatever order they
// run in.
std::vector<AnimatedColorSetter>& colorSetters() {
    static std::vector<AnimatedColorSetter> s{[](Node& n, Color c) {
        SpriteRenderer* r = n.get<SpriteRenderer>();
        if (r) r->color = c;
        return r != nullptr;
    }};
    return s;
}

std::vector<AnimatedSpriteSetter>& spriteSetters() {
    static std::vector<AnimatedSpriteSetter> s{[](Node& n, const std::string& sprite) {
        SpriteRenderer* r = n.get<SpriteRenderer>();
        if (r) r->sprite = sprite;
        return r != nullptr;
    }};
    return s;
}

}  // namespace

bool addAnimatedColorSetter(AnimatedColorSetter setter) {
    colorSetters().push_back(std::move(setter));
    return true;
}

bool addAnimatedSpriteSetter(AnimatedSpriteSetter setter) {
    spriteSetters().push_back(std::move(setter));
    return true;
}

bool setAnimatedColor(Node& node, Color c) {
    for (auto& s : colorSetters())
        if (s(node, c)) return true;
    return false;
}

bool setAnimatedSprite(Node& node, const std::string& sprite) {
    for (auto& s : spriteSetters())
        if (s(node, sprite)) return true;
    return false;
}

}  // namespace eng
