#pragma once
// A headless scene with what the ads need: the screen manager on the bundled dialogs plus a
// plain result screen, the ad relay, the ad manager and the unit-network controller. The
// asset root is a scratch folder of the test's own that links to the bundled content, removed
// when the test ends: no other test process, nor another checkout, ever sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/ads/AdSystem.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "game/ads/AdController.h"
#include "game/ads/Admanager.h"
#include "game/ads/AdmobController.h"
#include "game/core/Eventon.h"
#include "game/screens/AdState.h"
#include "game/support/GameWiring.h"
#include "game/ui/UIManager.h"
#include "support/BuildPaths.h"
#include "support/ScratchDir.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

namespace adtest {

namespace fs = std::filesystem;

// Every AdState raised on the bus, with the real time it arrived.
struct Heard {
    ringside::AdState state;
    // Real time still runs at time scale 0, so delays can be measured in a frozen game.
    double realTime;
};
inline std::vector<Heard>& heard() {
    static std::vector<Heard> list;
    return list;
}
inline void Record(ringside::AdOutcomeEvent outcome) {
    heard().push_back({outcome.state, eng::time().realTime});
}

// The bundled content under root, with the result screen swapped for a plain one.
inline std::string MakeAssetRoot(const fs::path& root) {
    const fs::path bundled = testsupport::bundledAssets();
    fs::create_directories(root / "Prefab" / "UI" / "Dialog");
    for (const auto& e : fs::directory_iterator(bundled))
        if (e.path().filename() != "Prefab")
            fs::create_directory_symlink(e.path(), root / e.path().filename());
    for (const auto& e : fs::directory_iterator(bundled / "Prefab" / "UI" / "Dialog"))
        fs::copy_file(e.path(), root / "Prefab" / "UI" / "Dialog" / e.path().filename(),
                      fs::copy_options::overwrite_existing);
    std::ofstream(root / "Prefab" / "UI" / "Dialog" / "UIFinish.json") << R"({
      "name": "UIFinish",
      "components": [{"type": "UiRect"}, {"type": "Canvas"},
                     {"type": "UIFinish", "lblVictory": "lblVictory", "lblGameOver": "lblGameOver"}],
      "children": [{"name": "lblVictory", "active": false, "components": [{"type": "UiRect"}]},
                   {"name": "lblGameOver", "active": false, "components": [{"type": "UiRect"}]}]
    })";
    return root.string();
}

class AdFixture : public ::testing::Test {
  protected:
    AdFixture() {
        ringside::AdController::ResetGate();
        heard().clear();
        ringside::Eventon<ringside::AdOutcomeEvent>::EventStatic +=
            ringside::EventHandler<ringside::AdOutcomeEvent>::Of(&Record);
        eng::services().online = [this] { return online; };
    }
    ~AdFixture() override {
        ringside::Eventon<ringside::AdOutcomeEvent>::EventStatic -=
            ringside::EventHandler<ringside::AdOutcomeEvent>::Of(&Record);
        eng::time().timeScale = 1;
    }

    bool online = true;
    testsupport::ScratchDir assetDir;  // declared before the driver, so it outlives it
    testsupport::GameWiring wiring;    // before the driver: it outlives the scene
    eng::TestDriver driver{MakeAssetRoot(assetDir.path())};
    eng::UiDriver ui{driver};
    eng::AdSystem& ads = *driver.engine().system<eng::AdSystem>();
    ringside::UIManager* manager =
        driver.scene().createNode("UIManager")->add<ringside::UIManager>();
    eng::Node* adsNode = driver.scene().createNode("Ads");
    ringside::AdController* relay = adsNode->add<ringside::AdController>();
    ringside::Admanager* admanager = adsNode->add<ringside::Admanager>();
};

}  // namespace adtest
