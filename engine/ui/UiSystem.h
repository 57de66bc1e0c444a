#pragma once
// The screen toolkit's part of the frame loop.
//
// frameBegin (before any behaviour runs): lays the canvases out and delivers the pointer of
// this frame (eng::input()) to the topmost element under it. Canvases stack by sortingOrder,
// then by their order in the scene; inside a canvas later siblings lie above earlier ones and
// children above their parent.
//
// Drawing: the screens' draw commands, in that same order, go into the frame's DrawList as
// one pass of the RenderSystem (order kUiPass, above the world's sprites), added the first
// time the system meets an engine that has one. Without a RenderSystem, render() fills the
// system's own list instead.
//
// The back key is not routed here: the game's screen manager reads input().backPressed().
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace eng {

class UiSystem : public System {
  public:
    static constexpr int kUiPass = 100;  // RenderSystem pass order; the world is 0
    // The system of the running engine, or nullptr.
    static UiSystem* current();

    void frameBegin(Engine& engine) override;
    void render(Engine& engine) override;
    void sceneUnloading(Engine& engine, Scene& scene) override;

    // Lays out and appends every visible screen element of the current scene to out.
    void draw(DrawList& out);
    // What render() drew when there is no RenderSystem.
    const DrawList& drawList() const { return own_; }
    bool drawnByPass() const { return passId_ != 0; }

    // The topmost graphic that takes the pointer at a window point, or nullptr.
    Node* raycast(Vec2 screenPx);
    bool isOverUi(Vec2 screenPx) { return raycast(screenPx) != nullptr; }
    // Canvases in the order they are drawn (bottom first); good until the next call.
    const std::vector<Canvas*>& canvasesInDrawOrder();

    // Window pixels the pointer must move while held before a drag begins.
    float dragThreshold = 10;

    // Canvases announce themselves when they become active and leave when they stop.
    void addCanvas(Canvas* canvas);
    void removeCanvas(Canvas* canvas);

  private:
    struct Item {
        Ref<UiGraphic> graphic;
        Affine2 toScreen;  // the graphic's own units -> window pixels
        float alpha = 1;
        bool raycast = false;
    };
    // Lays every screen out and gathers its graphics into items_, in draw order. Without
    // `gather` it only lays out (what the frame's behaviours read): the places on screen and
    // the items are left for the raycast or the drawing that asks for them, which build their
    // own.
    void buildFrame(bool gather = true);
    // What a walk of the canvases' trees finds, kept until the tree's structure or the
    // canvases change: each screen node once, parents before children, canvas by canvas in
    // draw order. The pass over it works the frames, the transforms and the fades out again.
    struct Entry {
        Node* node;
        UiRect* rect;             // nullptr: a plain node
        const Canvas* ownCanvas;  // the canvas on the span's root node, else nullptr
        const UiGroup* group;
        int parent;                                // index in entries_; -1 for the canvas's node
        std::uint32_t firstGraphic, graphicCount;  // in entryGraphics_
        std::uint64_t localStamp;  // the node's transform stamp `local` was made for
        Affine2 local;
        // Worked out by each pass.
        Affine2 toScreen;
        float alpha;
        bool blocks;
        UiRect::Frame frame;  // what its children are laid out in
    };
    struct Span {
        Canvas* canvas;
        std::size_t first, count;  // in entries_
    };
    void rebuildEntries(const std::vector<Canvas*>& order);
    void layOut(const Span& span);
    static UiRect::Frame frameFor(const Entry& e, const Entry* up);
    void gather(Node* node, int parent, const Node* canvasNode);
    void dispatchPointer();
    void beginPress(Vec2 at);
    void movePress(Vec2 at);
    void endPress(Vec2 at);
    PointerEvent eventFor(const Node* receiver, Vec2 at) const;

    std::vector<Ref<Canvas>> canvases_;
    // The draw order as last sorted, and what it was sorted from.
    std::vector<Canvas*> order_;
    std::vector<std::pair<const Canvas*, int>> orderFor_;
    std::uint64_t orderEpoch_ = ~std::uint64_t{0};
    struct OrderEntry {
        Canvas* canvas;
        std::size_t first, count;  // its path of sibling indices in orderKeys_
        std::size_t place;         // in canvases_
    };
    std::vector<int> orderKeys_;  // scratch of the sort, storage kept
    std::vector<OrderEntry> orderEntries_;
    bool needsScan_ = true;  // canvases active before the system existed are found once
    std::vector<Item> items_;
    std::vector<Entry> entries_;
    std::vector<UiGraphic*> entryGraphics_;
    std::vector<Span> spans_;
    std::vector<Canvas*> entriesFor_;  // the draw order the entries were gathered for
    std::uint64_t entriesVersion_ = ~std::uint64_t{0};  // Node::structureVersion() then
    void connect(Engine& engine);

    DrawList own_;
    int passId_ = 0;  // the RenderSystem pass, once added
    // Lets the pass notice the system is gone (systems are torn down in turn).
    std::shared_ptr<UiSystem*> self_ = std::make_shared<UiSystem*>(this);

    // The press in progress.
    bool pressing_ = false;
    bool dragging_ = false;
    bool clickSpoiled_ = false;  // a drag of another element took this press
    Vec2 pressAt_, lastAt_;
    Ref<Node> upNode_, clickNode_, dragNode_;
};

}  // namespace eng
