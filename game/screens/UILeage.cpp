/*
 * Draws the league table and sends the player on to the match show, shop, gym or settings. Each
 * activation restarts the music, handles the first-visit hint, wires the buttons, and lets
 * BuildRows fetch row objects before InitData sorts and fills them. InitData also runs alone when
 * new rows are announced, so it reads the ranking afresh and finds its rows among the table's
 * children instead of in a stored list. The season-end check runs last, once the table is drawn.
 */
#include "game/screens/UILeage.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Host.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiRect.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameConfig.h"
#include "game/core/ObjectManager.h"
#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/LeagueEvents.h"
#include "game/progression/TutorialManager.h"
#include "game/screens/LeagueAdapter.h"
#include "game/screens/UIGym.h"
#include "game/screens/UIPreShow.h"
#include "game/screens/UIQuit.h"
#include "game/screens/UISetting.h"
#include "game/screens/UIShop.h"
#include "game/ui/UIManager.h"

namespace ringside {

void UILeage::describe(eng::Fields<UILeage>& f) {
    DescribeDialog(f);
    f.add("btnSetting", &UILeage::btnSetting);
    f.add("btnClose", &UILeage::btnClose);
    f.add("btnPlay", &UILeage::btnPlay);
    f.add("btnShop", &UILeage::btnShop);
    f.add("btnGym", &UILeage::btnGym);
    f.add("txtReward", &UILeage::txtReward);
    f.add("grid", &UILeage::grid);
    f.add("tutorial", &UILeage::tutorial);
    f.add("rowHeight", &UILeage::rowHeight);
}
ENG_REGISTER_COMPONENT(UILeage);

void UILeage::OnLeagueLoaded(LeagueLoadedEvent) {
    Show();
}

void UILeage::OnLeagueRows(LeagueRowsEvent) {
    // With no league screen there is nothing to redraw; the next opening fills its rows from the
    // ranking anyway.
    if (UILeage* league = Instance()) league->InitData();
}

std::string UILeage::PlayerFlag(CharacterManager* cm) {
    // The default flag covers three cases: no player data, no sprite set, and an empty sprite
    // name. UIPreShow asks here too, so table and podium agree on the flag.
    const PlayerData* me = cm ? cm->GetPlayerData() : nullptr;
    return me && me->sprNational && !me->sprNational->empty() ? *me->sprNational : kPlayerFlag;
}

void UILeage::onActivated() {
    if (SoundManager* sound = Singleton<SoundManager>::Instance()) {
        sound->Stop(AUDIO_KIND::MUSIC);
        sound->Play(AUDIO_KIND::MUSIC, sound->bgHipHopMusic, true);
    }
    if (eng::Node* hint = tutorial.get()) {
        // Hidden first, since a kept screen may still show the hint from an earlier opening. The
        // flag is saved as soon as the hint appears, so it comes up on one opening only.
        hint->setActive(false);
        if (TutorialManager* tm = Singleton<TutorialManager>::Instance();
            tm && !tm->GetData().isUILeage) {
            hint->setActive(true);
            tm->GetData().isUILeage = true;
            tm->Save();
        }
    }
    Bind();
    if (eng::UiText* reward = txtReward.get())
        reward->setText(GameConfig::GetCurrency(GameConfig::leagueReward));
    BuildRows();
    if (CharacterManager* cm = Singleton<CharacterManager>::Instance()) cm->OnFinishCheck();
}

void UILeage::Bind() {
    // A kept screen object is activated again on the next opening: bind once.
    if (bound_) return;
    bound_ = true;
    if (btnSetting) btnSetting->AddListener([] { UISetting::Show(); });
    // A page is left by closing its tab: in the browser the league has no close button.
    if (btnClose && !eng::host::canQuit()) btnClose->node()->setActive(false);
    if (btnClose)
        btnClose->AddListener([] {
            // The league is the hub. Closed with nothing else on screen it would leave an empty
            // window with no way back in, so closing it then offers to leave the game.
            const UIManager* ui = UIManager::Instance();
            const UILeage* self = UILeage::Instance();
            // Only dialogs active in the hierarchy count, so a listed dialog that is hidden does
            // not keep the quit question away.
            bool anyOther = false;
            if (ui)
                for (const eng::Ref<Dialog>& d : ui->dialogList)
                    anyOther = anyOther || (d && d.get() != self && d->node()->activeInHierarchy());
            if (anyOther)
                UILeage::Hide();
            else
                UIQuit::Show();
        });
    if (btnPlay)
        btnPlay->AddListener([self = eng::Ref<UILeage>(this)] {
            UIPreShow::Show();
            if (self && self->tutorial) self->tutorial->setActive(false);
        });
    if (btnShop) btnShop->AddListener([] { UIShop::Show(); });
    if (btnGym) btnGym->AddListener([] { UIGym::Show(); });
}

void UILeage::BuildRows() {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    eng::Node* table = grid.get();
    if (!cm || !table) return;
    // One row per champion and one for the player: 9 champions make 10 rows.
    const std::size_t rows = cm->GetChampions().size() + 1;
    for (std::size_t i = 0; i < rows; ++i) {
        eng::Node* row =
            ObjectManager::Call(cm->node(), table->position(), LeagueAdapter::kPath, true);
        // A row that could not be fetched leaves no gap. InitData pairs children with ranks by
        // position, so it is the last rank that goes without a row.
        if (!row) continue;
        row->setParent(table, true);
        row->setLocalScale({1, 1, 1});
    }
    InitData();
}

void UILeage::InitData() {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    eng::Node* table = grid.get();
    if (!cm || !table) return;
    // Sorting has to come before the loop, because an entry's index in the ranks decides its
    // place.
    cm->RankSort();
    const auto& ranks = cm->GetRanks();
    const LeaguageData* league = cm->GetLeaguageData();
    const int match = league ? league->match : 0;
    const auto& children = table->children();
    // Child 0 is the header, so c is both the child index and the place shown: c = 1 takes
    // ranks[0] and displays place 1.
    for (std::size_t c = 1; c < children.size(); ++c) {
        eng::Node* child = children[c].get();
        // Stack the rows under the header, top down.
        if (eng::UiRect* rect = child->get<eng::UiRect>()) {
            rect->applyLayout();  // takes over the move into the table first
            // Anchored to both sides of the table's top edge; with a width delta of 0 the row is
            // exactly as wide as the table.
            rect->anchorMin = {0, 1};
            rect->anchorMax = {1, 1};
            rect->pivot = {0.5f, 1};
            rect->sizeDelta.x = 0;
            // The header takes the first slot. At a row height of 58, place 1 sits at -58 and
            // place 3 at -174.
            rect->anchoredPosition = {0, -rowHeight * static_cast<float>(c)};
            rect->applyLayout();
        }
        LeagueAdapter* row = child->get<LeagueAdapter>();
        // A child without an adapter, or one beyond the ranking, is positioned but not filled.
        if (!row || c - 1 >= ranks.size()) continue;
        const LeagueBase* entry = ranks[c - 1];
        const std::string name = entry->champion.value_or("");
        const bool isPlayer = name == CharacterManager::kPlayerChampion;
        row->Display(name, static_cast<int>(c), match, entry->win, entry->lose, entry->point,
                     isPlayer);
        row->SetFlag(isPlayer ? PlayerFlag(cm) : cm->GetEnemy(name).national.value_or(""));
    }
}

}  // namespace ringside
