#include "engine/ads/AdCard.h"

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace eng {

namespace {

UiRect* place(Node* n, Vec2 anchor, Vec2 position, Vec2 size) {
    auto* r = n->add<UiRect>();
    r->setAnchors(anchor, anchor);
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
}

UiImage* image(Node* n, const char* sprite, bool sliced, Color color = Color::white()) {
    auto* i = n->add<UiImage>();
    i->sprite = sprite;
    i->imageType = sliced ? ImageType::Sliced : ImageType::Simple;
    i->color = color;
    return i;
}

UiText* label(Node* n, std::string text, float size, Color color, bool bold) {
    auto* t = n->add<UiText>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = color;
    t->bold = bold;
    return t;
}

// Every card in existence, in or out of a scene.
std::vector<AdCard*>& allCards() {
    static std::vector<AdCard*> cards;
    return cards;
}

}  // namespace

AdCard::AdCard() {
    allCards().push_back(this);
}

AdCard::~AdCard() {
    std::erase(allCards(), this);
}

AdCard* AdCard::Find(const Scene& scene) {
    AdCard* only = nullptr;
    int shown = 0;
    for (AdCard* c : allCards()) {
        const Node* n = c->node();
        if (c->isDestroying() || !n || n->scene() != &scene || !n->activeInHierarchy()) continue;
        only = c;
        ++shown;
    }
    // Two at once (not something the services do): the scene's order decides, as it would
    // for any search of the scene.
    return shown > 1 ? scene.findActive<AdCard>() : only;
}

AdCard* AdCard::Open(Scene& scene, float seconds, const std::string& caption) {
    Node* root = scene.createNode("AdCard");
    root->add<UiRect>();
    root->add<Canvas>()->sortingOrder = kSortingOrder;
    root->add<CanvasScaler>();

    Node* shade = scene.createNode("shade", root);
    shade->add<UiRect>()->stretchToParent();
    image(shade, "Sprite/UI/overlay", false, {0.05f, 0.06f, 0.1f, 0.9f});  // takes every touch

    const Color ink{0.13f, 0.15f, 0.22f, 1};
    Node* panel = scene.createNode("panel", root);
    place(panel, {0.5f, 0.5f}, {0, 0}, {1100, 660});
    image(panel, "Sprite/UI/panel", true);

    Node* title = scene.createNode("txtTitle", panel);
    place(title, {0.5f, 1}, {0, -80}, {900, 100});
    label(title, "Advertisement", 64, ink, true);

    Node* icon = scene.createNode("icon", panel);
    place(icon, {0.5f, 0.5f}, {-220, 10}, {220, 220});
    image(icon, "Sprite/UI/video_ad", false);

    Node* count = scene.createNode("txtCount", panel);
    place(count, {0.5f, 0.5f}, {160, 10}, {360, 220});
    UiText* countText = label(count, "", 150, {0.16f, 0.5f, 0.95f, 1}, true);

    Node* text = scene.createNode("txtCaption", panel);
    place(text, {0.5f, 0}, {0, 110}, {980, 80});
    label(text, caption, 40, {0.35f, 0.38f, 0.45f, 1}, false);

    Node* close = scene.createNode("btnClose", panel);
    place(close, {1, 1}, {-20, -20}, {120, 120});
    image(close, "Sprite/UI/button_red", true);
    Node* cross = scene.createNode("icon", close);
    place(cross, {0.5f, 0.5f}, {0, 4}, {76, 76})->pivot = {0.5f, 0.5f};
    image(cross, "Sprite/UI/close", false)->raycastTarget = false;

    auto* card = root->add<AdCard>();
    card->remaining_ = std::max(0.0f, seconds);
    card->txtCount_ = countText;
    close->add<UiButton>()->AddListener([ref = Ref<AdCard>(card)] {
        if (AdCard* c = ref.get()) c->Close();
    });
    card->ShowRemaining();
    return card;
}

void AdCard::Close() {
    if (ended_) return;
    ended_ = true;
    watched_ = false;
}

void AdCard::onFrame() {
    if (ended_) return;
    remaining_ -= time().realDeltaTime;
    if (remaining_ <= 1e-4f) {
        remaining_ = 0;
        ended_ = true;
        watched_ = true;
    }
    ShowRemaining();
}

void AdCard::ShowRemaining() {
    if (UiText* t = txtCount_.get())
        t->setText(std::to_string(static_cast<int>(std::ceil(remaining_ - 1e-4f))));
}

}  // namespace eng
