/*
 * Loads the hint flags into a fresh record on activation and writes the whole record back on each
 * permitted save.
 */
#include "game/progression/TutorialManager.h"

#include "game/core/SaveGate.h"
#include "game/storage/XmlPath.h"

namespace ringside {

ENG_REGISTER_COMPONENT(TutorialManager);

namespace {
constexpr const char* kKey = "tutorial_data";
}

void TutorialManager::onActivated() {
    // Reset first, so flags left from an earlier activation do not linger.
    data = TutorialData{};
    XmlPath::TryLoadByPlatform(kKey, data);
}

void TutorialManager::SetTutorial(const TutorialData* record) {
    if (!record) return;
    data = *record;
    Save();
}

void TutorialManager::Save() {
    if (SaveAllowed()) XmlPath::TrySaveByPlatform(kKey, data);
}

}  // namespace ringside
