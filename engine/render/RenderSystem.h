#pragma once
// Builds the frame's DrawList. Draw passes run in ascending order; the world's sprites are the
// pass at order 0 (kWorldPass), drawn through the main camera. The screen toolkit adds its
// canvases as further passes (above 0 to draw over the world):
//
//   auto* rs = engine.system<eng::RenderSystem>();
//   int id = rs->addDrawPass(100 + canvas.sortingOrder, [](eng::DrawList& list) { ... });
//   ...
//   rs->removeDrawPass(id);
//
// Passes of equal order run in the order they were added. The list stays intact until the next
// frame's render, so a backend (or a test) can read what was drawn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/render/DrawList.h"

namespace eng {

class SpriteRenderer;

class RenderSystem : public System {
  public:
    using DrawPass = std::function<void(DrawList&)>;
    static constexpr int kWorldPass = 0;
    // Black bars over what the main camera sees beyond its 16:9 view, between the world and
    // the screens.
    static constexpr int kLetterboxPass = 1;

    RenderSystem();
    ~RenderSystem() override;

    // The render system of the running engine, or nullptr.
    static RenderSystem* current();

    DrawList& drawList() { return list_; }
    const DrawList& drawList() const { return list_; }

    // Returns an id for removeDrawPass.
    int addDrawPass(int order, DrawPass pass);
    void removeDrawPass(int id);

    void render(Engine& engine) override;

    // Asks the backend to get a text ready at every whole pixel size in the range (one that
    // grows in), so drawing it later renders nothing new; it reaches the backend with the next
    // frame's list (DrawList::preparations). Draws nothing, changes nothing of the frame.
    void prepareText(std::string_view text, float fromPixels, float toPixels, bool bold);

    // Whether anything reads the frame's list. A headless run with no screenshot to take has
    // no reader: the passes are then skipped and the list stays empty (tests and the window
    // always want it). On by default.
    void setListWanted(bool wanted) { listWanted_ = wanted; }
    bool listWanted() const { return listWanted_; }

    // The world pass: every active, enabled sprite renderer through Camera::main().
    void drawSprites(DrawList& list);
    static void drawLetterbox(DrawList& list);
    // Sprite renderers currently taking part (active and enabled).
    std::size_t spriteCount() const { return sprites_.size(); }

    // Another pass draws the sprites below `root` this frame (a figure shown inside a screen,
    // drawn in the screen's order); the world pass leaves them out. Claims last until the end
    // of the next render.
    void claimSprites(Node* root);
    // Appends one sprite's quad in `color`; `localToScreen` maps the renderer's node units to
    // window pixels. False when it has nothing to draw.
    static bool appendSprite(DrawList& list, const SpriteRenderer& r, const Affine2& localToScreen,
                             Color color);

  private:
    friend class SpriteRenderer;
    void track(SpriteRenderer* r);
    void untrack(SpriteRenderer* r);

    struct Pass {
        int order;
        int id;
        std::shared_ptr<DrawPass> draw;  // shared, so a running pass survives its removal
    };
    struct SortItem {
        SpriteRenderer* r;
        float z;  // world depth
        int order;
        std::uint32_t seq;  // place in sprites_
    };
    static void sortSprites(std::vector<SortItem>& items);
    DrawList list_;
    std::vector<TextPreparation> toPrepare_;  // for the next frame's list
    std::vector<Pass> passes_;
    std::vector<int> passIds_;     // the passes of the frame being drawn
    std::vector<SortItem> items_;  // the sprites of the frame being drawn
    int nextPassId_ = 1;
    std::vector<Ref<SpriteRenderer>> sprites_;  // in the order they became active
    std::vector<Ref<Node>> claimed_;            // roots whose sprites another pass draws
    bool isClaimed(const Node* n) const;
    bool rescan_ = true;
    bool listWanted_ = true;  // pick up renderers that were active before this system existed
};

}  // namespace eng
