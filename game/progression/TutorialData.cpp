/*
 * Hands the tutorial record's flags to the XML storage, each under its own field name.
 */
#include "game/progression/TutorialData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

// A flag added to the struct needs its own entry here, or the storage is not told of it.
void TutorialData::Describe(XmlFields<TutorialData>& f) {
    f.Add("isUILeage", &TutorialData::isUILeage);
    f.Add("isUIPreShow", &TutorialData::isUIPreShow);
    f.Add("isDrag", &TutorialData::isDrag);
    f.Add("isCritUpgrade", &TutorialData::isCritUpgrade);
    f.Add("isStunUpgrade", &TutorialData::isStunUpgrade);
    f.Add("isCrit", &TutorialData::isCrit);
    f.Add("isStun", &TutorialData::isStun);
    f.Add("isHp", &TutorialData::isHp);
    f.Add("isPower", &TutorialData::isPower);
    f.Add("isFirstLeague", &TutorialData::isFirstLeague);
}

}  // namespace ringside
