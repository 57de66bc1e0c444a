// Cost of one frame of the screen toolkit with a busy screen: 300 buttons with a label each
// (900 nodes) on a letterboxed canvas, laid out and drawn, and a pointer hit test.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "support/TestDriver.h"

namespace {

// Builds the screen both benchmarks below share and returns a borrowed pointer: the system itself
// is handed to the driver's engine, so the driver must stay alive while the pointer is used.
eng::UiSystem* busyScreen(eng::TestDriver& driver) {
    auto* ui = driver.engine().addSystem(std::make_unique<eng::UiSystem>());
    eng::Node* root = driver.scene().createNode("ui");
    root->add<eng::UiRect>();
    root->add<eng::Canvas>();
    for (int i = 0; i < 300; ++i) {
        eng::Node* row = root->createChild("row" + std::to_string(i));
        auto* r = row->add<eng::UiRect>();
        // A grid of 20 columns by 15 rows. The integer division must happen before the cast to
        // give whole rows: i = 47 is column 7, row 2, so x = 630 - 900 = -270 and y = 140 - 500 =
        // -360. Steps of 90 by 70 leave a gap of 10 between the 80 by 60 buttons.
        r->anchoredPosition = {static_cast<float>(i % 20) * 90 - 900,
                               static_cast<float>(i / 20) * 70 - 500};
        r->sizeDelta = {80, 60};
        // Every third button, 100 in all, takes the radial fill, so the draw covers both kinds.
        row->add<eng::UiImage>()->fillMethod =
            i % 3 == 0 ? eng::FillMethod::Radial360 : eng::FillMethod::None;
        row->add<eng::UiButton>();
        eng::Node* label = row->createChild("label");
        label->add<eng::UiRect>()->stretchToParent();
        label->add<eng::UiText>()->text = "item " + std::to_string(i);
        eng::Node* icon = row->createChild("icon");
        icon->add<eng::UiRect>()->sizeDelta = {20, 20};
        icon->add<eng::UiImage>();
    }
    // One frame runs here, outside the timed loops, so first-frame work is not measured.
    driver.frames(1);
    return ui;
}

void BM_UiDrawBusyScreen(benchmark::State& state) {
    eng::TestDriver driver;
    eng::UiSystem* ui = busyScreen(driver);
    eng::DrawList list;
    for (auto _ : state) {
        // The list is reused across iterations; without the clear, commands would pile up and the
        // count below would no longer be that of a single draw.
        list.clear();
        ui->draw(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_UiDrawBusyScreen);

void BM_UiRaycastBusyScreen(benchmark::State& state) {
    eng::TestDriver driver;
    eng::UiSystem* ui = busyScreen(driver);
    for (auto _ : state) benchmark::DoNotOptimize(ui->raycast({640, 360}));
}
BENCHMARK(BM_UiRaycastBusyScreen);

}  // namespace
