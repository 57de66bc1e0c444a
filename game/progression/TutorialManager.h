#pragma once
// Holds the one-time hint flags, stored as "tutorial_data".
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "game/progression/TutorialData.h"

namespace ringside {

class TutorialManager : public eng::Behaviour {
  public:
    TutorialData data;

    static void describe(eng::Fields<TutorialManager>&) {}

    // The live record; callers set flags in place and call Save.
    TutorialData& GetData() { return data; }
    // Makes `record` the record and saves; an absent record is ignored.
    void SetTutorial(const TutorialData* record);
    // Writes the record when saving is allowed.
    void Save();

  protected:
    void onActivated() override;
};

}  // namespace ringside
