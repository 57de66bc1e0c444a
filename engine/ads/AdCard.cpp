/*
 * Builds the ad card's node tree, runs its count-down and records how it ended. Open() assembles
 * the nodes and wires the close button; from then on onFrame() and Close() can each set ended_,
 * and whichever comes first also settles watched_. The card does not remove itself, so its opener
 * has to poll ended() and destroy the node. Cards register in a shared list for as long as they
 * exist, and Find() filters that list by scene.
 */
#include "engine/ads/AdCard.h"

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace eng {

namespace {

// Both anchors are the same point, so sizeDelta is the full size and position is an offset from
// that point of the parent: {1, 1} with {-20, -20} is just in from the top right corner.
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
    // Created on first use, so the list exists before any card registers, whatever the
    // initialisation order of other files.
    static std::vector<AdCard*> cards;
    return cards;
}

}  // namespace

AdCard::AdCard() {
    allCards().push_back(this);
}

// The list holds raw pointers, so a card has to leave it here; otherwise Find() would read freed
// memory.
AdCard::~AdCard() {
    std::erase(allCards(), this);
}

// With one match the list alone gives the answer, and with none the result is nullptr; only
// several matches cost a search of the scene.
AdCard* AdCard::Find(const Scene& scene) {
    AdCard* only = nullptr;
    int shown = 0;
    for (AdCard* c : allCards()) {
        const Node* n = c->node();
        // A card being destroyed is skipped so that it cannot block the next ad. The null check on
        // the node comes before the calls made through it.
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

    // What a player sees is an advertisement: a sample one in the game's own art. Which
    // placement asked for it is for developers, in the log.
    logDebug("ad card: " + caption);
    const Color ink{0.13f, 0.15f, 0.22f, 1};
    const Color muted{0.35f, 0.38f, 0.45f, 1};
    Node* panel = scene.createNode("panel", root);
    place(panel, {0.5f, 0.5f}, {0, 0}, {1100, 660});
    image(panel, "Sprite/UI/panel", true);

    Node* title = scene.createNode("txtTitle", panel);
    place(title, {0, 1}, {190, -70}, {300, 60});
    label(title, "Advertisement", 34, muted, true);

    Node* count = scene.createNode("txtCount", panel);
    place(count, {1, 1}, {-210, -80}, {160, 110});
    // Left empty here; ShowRemaining() fills it in before Open() returns.
    UiText* countText = label(count, "", 84, {0.16f, 0.5f, 0.95f, 1}, true);

    Node* picture = scene.createNode("picture", panel);
    place(picture, {0.5f, 0.5f}, {-300, -10}, {340, 340});
    image(picture, "Sprite/UI/ring_radial", false);
    Node* glove = scene.createNode("glove", picture);
    place(glove, {0.5f, 0.5f}, {0, 0}, {250, 250});
    image(glove, "Sprite/UI/power", false);

    Node* headline = scene.createNode("txtHeadline", panel);
    place(headline, {0.5f, 0.5f}, {170, 120}, {660, 100});
    label(headline, "TITAN GLOVES", 66, ink, true);
    Node* tagline = scene.createNode("txtTagline", panel);
    place(tagline, {0.5f, 0.5f}, {170, 30}, {660, 70});
    label(tagline, "Punch above your weight.", 42, muted, false);

    Node* offer = scene.createNode("offer", panel);
    place(offer, {0.5f, 0.5f}, {170, -110}, {400, 120});
    image(offer, "Sprite/UI/button_green", true);
    Node* offerText = scene.createNode("txtOffer", offer);
    place(offerText, {0.5f, 0.5f}, {0, 4}, {360, 100});
    label(offerText, "LEARN MORE", 48, Color::white(), true);

    Node* close = scene.createNode("btnClose", panel);
    place(close, {1, 1}, {-20, -20}, {120, 120});
    image(close, "Sprite/UI/button_red", true);
    Node* cross = scene.createNode("icon", close);
    place(cross, {0.5f, 0.5f}, {0, 4}, {76, 76})->pivot = {0.5f, 0.5f};
    image(cross, "Sprite/UI/close", false)->raycastTarget = false;

    auto* card = root->add<AdCard>();
    // Negative durations become 0. A card opened with 0 seconds ends as watched on its first
    // frame, unless it is closed before that.
    card->remaining_ = std::max(0.0f, seconds);
    card->txtCount_ = countText;
    // The button outlives no guarantee about the card, so it holds a Ref and checks it: a click
    // after the card is gone does nothing.
    close->add<UiButton>()->AddListener([ref = Ref<AdCard>(card)] {
        if (AdCard* c = ref.get()) c->Close();
    });
    card->ShowRemaining();
    return card;
}

// Only the flags change; the node stays until the owner sees ended(). The early return keeps a
// card already watched to its end from turning into an unwatched one.
void AdCard::Close() {
    if (ended_) return;
    ended_ = true;
    watched_ = false;
}

void AdCard::onFrame() {
    if (ended_) return;
    remaining_ -= time().realDeltaTime;
    // The tolerance absorbs rounding from many small subtractions: with 0.00005 seconds left the
    // card ends now instead of taking one more frame.
    if (remaining_ <= 1e-4f) {
        remaining_ = 0;
        ended_ = true;
        watched_ = true;
    }
    ShowRemaining();
}

// Rounds up, so 4.2 seconds left reads 5 and 0 appears only at the end. Subtracting the tolerance
// first keeps a rounding leftover such as 3.00005 from reading 4.
void AdCard::ShowRemaining() {
    if (UiText* t = txtCount_.get())
        t->setText(std::to_string(static_cast<int>(std::ceil(remaining_ - 1e-4f))));
}

}  // namespace eng
