#pragma once
// A scene with the progression managers on the test data sets (10 champions, a small
// catalogue), started and ready.
#include <string>

#include "engine/platform/Services.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/EquiptmentManger.h"
#include "game/progression/TutorialManager.h"
#include "support/BuildPaths.h"
#include "support/TestDriver.h"

namespace ringside::testing {

inline const std::string kFixtureAssets = testsupport::testSourceDir() + "/fixtures/assets";

class ProgressionScene {
  public:
    ProgressionScene() { build(); }

    // Tears the managers down and starts them again on what was saved (a new run).
    void restart() {
        eng::destroy(root);
        driver.frames(1);
        build();
    }
    std::string savedFile(const std::string& key) const {
        return eng::services().paths.persistentDataDir + key + ".xml";
    }

    eng::TestDriver driver{kFixtureAssets};
    eng::Node* root = nullptr;
    TutorialManager* tutorial = nullptr;
    EquiptmentManger* equipment = nullptr;
    CharacterManager* characters = nullptr;

  private:
    void build() {
        root = driver.scene().createNode("Managers");
        tutorial = root->add<TutorialManager>();
        equipment = root->add<EquiptmentManger>();
        characters = root->add<CharacterManager>();
        driver.frames(1);  // start calls: the character manager loads
    }
};

}  // namespace ringside::testing
