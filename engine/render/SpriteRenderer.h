#pragma once
// Draws one sprite at its node: the picture centred on the sprite's pivot, sized by its
// pixels per unit (or by `size`), rotated and scaled with the node's world transform.
//
// Draw order among sprites: lower sortingOrder first; within the same order, the sprite
// farther from the camera (larger world z, the camera looks toward +z) first; then the order
// in which the renderers became active.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Behaviour {
  public:
    std::string sprite;            // asset path ("Sprite/Fighter/glove"); empty draws nothing
    Color color = Color::white();  // tint, multiplied with the picture
    int sortingOrder = 0;
    bool flipX = false;  // mirrored about the node's vertical axis
    bool flipY = false;  // mirrored about the node's horizontal axis
    Vec2 size{0, 0};     // world units; 0 on an axis keeps the picture's own size

    static void describe(Fields<SpriteRenderer>& f);

    // The picture's facts, or nullptr when there is no sprite (or no such picture).
    const SpriteInfo* info() const;
    // Drawn size in local units (before the node's scale).
    Vec2 drawSize() const;

  protected:
    void onActivated() override;
    void onDeactivated() override;

  private:
    friend class RenderSystem;
    bool tracked_ = false;  // in the render system's list
    SpriteHandle handle_;   // the picture of `sprite`, found once
};

}  // namespace eng
