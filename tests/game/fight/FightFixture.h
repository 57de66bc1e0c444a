#pragma once
// The fight scene, loaded headless with physics, and small helpers to reach into a match.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqlitePreferences.h"
#include "game/core/Eventon.h"
#include "game/core/Singleton.h"
#include "game/fight/Enemy.h"
#include "game/fight/GameManager.h"
#include "game/fight/GameState.h"
#include "game/fight/Player.h"
#include "game/progression/TutorialManager.h"
#include "game/support/GameWiring.h"
#include "support/TestDriver.h"

namespace ringside::testing {

class FightFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        driver = eng::TestDriver::withPhysics();
        if (FileBackedPreferences()) {
            eng::services().prefs =
                eng::SqlitePreferences::openOrMemory(driver->dataDir() + "/prefs.db");
        }
        driver->engine().loadSceneNow("fight");
        // The drag hint has been seen, so the intro does not freeze the match.
        if (auto* t = Singleton<TutorialManager>::Instance()) t->GetData().isDrag = true;
        driver->frames(3);  // the scene's starter raises Play after the managers started
    }
    void TearDown() override {
        // Closed before the driver removes its folder.
        if (FileBackedPreferences())
            eng::services().prefs = std::make_unique<eng::MemoryPreferences>();
    }
    // The preferences in a database file in the data folder, as the game keeps them.
    virtual bool FileBackedPreferences() const { return false; }
    GameManager* Game() { return Singleton<GameManager>::Instance(); }
    Player* ThePlayer() {
        return Game() && Game()->GetPlayer() ? Game()->GetPlayer()->get<Player>() : nullptr;
    }
    Enemy* TheEnemy() {
        return Game() && Game()->GetEnemy() ? Game()->GetEnemy()->get<Enemy>() : nullptr;
    }
    testsupport::GameWiring wiring;  // before the driver: it outlives the scene
    std::unique_ptr<eng::TestDriver> driver;
};

}  // namespace ringside::testing
