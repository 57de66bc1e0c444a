#pragma once
// Small screens built in code for the toolkit's tests, and a window size that is put back.
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace uitest {

// Sets the window size for one test and restores the previous one. Make it after the
// TestDriver, which starts from the default size.
class WindowSize {
  public:
    WindowSize(int w, int h) : saved_(eng::screen()) {
        eng::screen().width = w;
        eng::screen().height = h;
    }
    ~WindowSize() { eng::screen() = saved_; }
    WindowSize(const WindowSize&) = delete;
    WindowSize& operator=(const WindowSize&) = delete;

  private:
    eng::Screen saved_;
};

inline eng::Canvas* makeCanvas(eng::Scene& scene, const std::string& name, int order = 0,
                               eng::Node* parent = nullptr) {
    eng::Node* n = scene.createNode(name, parent);
    n->add<eng::UiRect>();
    auto* c = n->add<eng::Canvas>();
    c->sortingOrder = order;
    return c;
}

// An element centred at `at` (canvas units from the parent's centre) of the given size.
inline eng::Node* makeElement(eng::Node* parent, const std::string& name, eng::Vec2 at,
                              eng::Vec2 size) {
    eng::Node* n = parent->createChild(name);
    auto* r = n->add<eng::UiRect>();
    r->anchoredPosition = at;
    r->sizeDelta = size;
    return n;
}

inline eng::UiImage* makeImage(eng::Node* parent, const std::string& name, eng::Vec2 at,
                               eng::Vec2 size) {
    return makeElement(parent, name, at, size)->add<eng::UiImage>();
}

// A button with an image, counting its clicks.
struct CountingButton {
    eng::UiButton* button = nullptr;
    eng::UiImage* image = nullptr;
    int clicks = 0;
};

inline void makeButton(CountingButton& out, eng::Node* parent, const std::string& name,
                       eng::Vec2 at, eng::Vec2 size = {200, 100}) {
    out.image = makeImage(parent, name, at, size);
    out.button = out.image->node()->add<eng::UiButton>();
    out.button->AddListener([&out] { ++out.clicks; });
}

}  // namespace uitest
