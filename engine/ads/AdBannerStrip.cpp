/*
 * Builds a banner as a small node tree: a root with its own canvas and scaler, a strip pinned to
 * the middle of the top or bottom edge, and an icon and a caption inside the strip. The component
 * goes on the root, so the pointer returned leads through node() to the whole banner.
 */
#include "engine/ads/AdBannerStrip.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace eng {

AdBannerStrip* AdBannerStrip::Open(Scene& scene, const std::string& caption, bool atTop) {
    Node* root = scene.createNode("AdBanner");
    root->add<UiRect>();
    root->add<Canvas>()->sortingOrder = kSortingOrder;
    root->add<CanvasScaler>();

    // 320 x 50 points of a phone's standard banner, at the reference resolution.
    Node* strip = scene.createNode("strip", root);
    auto* r = strip->add<UiRect>();
    const float edge = atTop ? 1.0f : 0.0f;
    // Anchors and pivot share one edge, so the strip lies flush inside it: with atTop both y
    // values are 1 and its 120 units hang down from the top.
    r->setAnchors({0.5f, edge}, {0.5f, edge});
    r->pivot = {0.5f, edge};
    r->sizeDelta = {960, 120};
    auto* back = strip->add<UiImage>();
    back->sprite = "Sprite/UI/panel_dark";
    back->imageType = ImageType::Sliced;

    Node* icon = scene.createNode("icon", strip);
    auto* ir = icon->add<UiRect>();
    ir->setAnchors({0, 0.5f}, {0, 0.5f});
    ir->anchoredPosition = {80, 0};
    ir->sizeDelta = {84, 84};
    auto* ii = icon->add<UiImage>();
    ii->sprite = "Sprite/UI/video_ad";
    ii->raycastTarget = false;

    Node* text = scene.createNode("txtCaption", strip);
    auto* tr = text->add<UiRect>();
    tr->stretchToParent();
    // Relative to the stretched parent: 960 - 200 = 760 units wide, then moved 40 right, away from
    // the icon.
    tr->sizeDelta = {-200, 0};
    tr->anchoredPosition = {40, 0};
    auto* t = text->add<UiText>();
    t->text = caption;
    t->fontSize = 40;
    t->bold = true;
    return root->add<AdBannerStrip>();
}

}  // namespace eng
