// What a fighter's knock-out leads to. The match only announces the death; here it becomes
// the revive offer (the player's first knock-out in a match) or the result.
#include "game/screens/KnockOut.h"

#include "engine/core/Node.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIRevice.h"
#include "game/ui/IsOpen.h"

namespace ringside {

void KnockOut::OnUnitDeath(UnitDeathEvent* death) {
    if (!death || !death->unit || IsOpen<UIFinish>()) return;
    // Only a fighter standing in the ring counts: a fighter that is not out (a display model,
    // one already returned to its pool) has no match to end.
    const eng::Node* node = death->unit->node();
    if (!node || !node->activeInHierarchy()) return;
    if (auto* player = dynamic_cast<Player*>(death->unit)) {
        if (player->isRevice) {
            UIFinish::ShowResult(false);
            return;
        }
        player->isRevice = true;
        if (!IsOpen<UIRevice>()) UIRevice::Show();
    } else if (dynamic_cast<Enemy*>(death->unit)) {
        UIFinish::ShowResult(true);
    }
}

}  // namespace ringside
