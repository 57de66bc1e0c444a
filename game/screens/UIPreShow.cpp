/*
 * Stages both fighters before a match and starts it. Activation takes a hold on the play gate and
 * runs Init, which fetches two models, dresses them, draws their sides, records both participants
 * and fills a podium for each. The handles player and enemy keep track of the borrowed models
 * until OnClose gives them back and clears them. The podiums themselves come from the screen's
 * JSON: ReadShowBases creates the slots while the screen is being built, and their node references
 * are filled in later.
 */
#include "game/screens/UIPreShow.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Node.h"
#include "engine/platform/Services.h"
#include "game/core/Eventon.h"
#include "game/core/GameConfig.h"
#include "game/core/ObjectManager.h"
#include "game/core/ObjectPooling.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/fight/FightEvents.h"
#include "game/fight/GameState.h"
#include "game/fight/PlayGate.h"
#include "game/hud/HitFeedback.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/Equiptment.h"
#include "game/progression/TutorialManager.h"
#include "game/screens/UILeage.h"

namespace ringside {

namespace {

std::string Upper(std::string s) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold. It works byte by byte, so multi-byte letters
    // are not converted.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Reads one node path of a podium record; resolved once the whole screen is built.
template <class T>
void ReadRef(const eng::Json& j, eng::Ref<T>* slot, eng::Node* from, eng::BuildContext& ctx,
             const eng::Ref<UIPreShow>& self) {
    // A null path leaves the slot empty, which SetShowBase accepts: it tests each reference before
    // using it.
    if (j.is_null()) return;
    if (!j.is_string()) eng::fields::fail(ctx, "a node path (text)");
    // The place is copied into the callback because ctx.where moves on with the reader; a late
    // error would otherwise name the wrong field.
    ctx.later(from, j.get<std::string>(), ctx.where, [slot, self, where = ctx.where](eng::Node* n) {
        // The slot lies inside the screen's vector, so it must not be written once the screen is
        // gone.
        if (!self) return;
        if constexpr (std::is_same_v<T, eng::Node>) {
            *slot = eng::Ref<eng::Node>(n);
        } else {
            T* t = n->get<T>();
            if (!t) eng::fields::failAt(where, "a node that carries the referenced component");
            *slot = eng::Ref<T>(t);
        }
    });
}

void ReadShowBases(UIPreShow& s, const eng::Json& j, eng::BuildContext& ctx) {
    if (!j.is_array()) eng::fields::fail(ctx, "a list of podiums");
    s.showBases.assign(j.size(), ShowBase{});
    const eng::Ref<UIPreShow> self(&s);
    const std::string base = ctx.where;
    for (std::size_t i = 0; i < j.size(); ++i) {
        // The path in ctx.where grows with the position, so that errors name the exact field. With
        // a base of "showBases", a bad side on the second podium is reported at showBases/1/side.
        ctx.where = base + "/" + std::to_string(i);
        const eng::Json& item = j[i];
        if (!item.is_object()) eng::fields::fail(ctx, "a podium object");
        // Slots live in the screen's own vector, which is not resized after this.
        ShowBase& b = s.showBases[i];
        for (auto& [key, value] : item.items()) {
            ctx.where = base + "/" + std::to_string(i) + "/" + key;
            if (key == "side") {
                // A value that is not text becomes an empty string, matches none of the three
                // words and fails with the same message as a misspelt one.
                const std::string v = value.is_string() ? value.get<std::string>() : "";
                if (v == "left")
                    b.side = RoundSide::left;
                else if (v == "right")
                    b.side = RoundSide::right;
                else if (v == "none")
                    b.side = RoundSide::none;
                else
                    eng::fields::fail(ctx, "left, right or none");
            } else if (key == "root")
                ReadRef(value, &b.root, s.node(), ctx, self);
            else if (key == "txtName")
                ReadRef(value, &b.txtName, s.node(), ctx, self);
            else if (key == "txtRank")
                ReadRef(value, &b.txtRank, s.node(), ctx, self);
            else if (key == "txtWin")
                ReadRef(value, &b.txtWin, s.node(), ctx, self);
            else if (key == "txtLose")
                ReadRef(value, &b.txtLose, s.node(), ctx, self);
            else if (key == "imgHp")
                ReadRef(value, &b.imgHp, s.node(), ctx, self);
            else if (key == "imgDamage")
                ReadRef(value, &b.imgDamage, s.node(), ctx, self);
            else if (key == "imgFlag")
                ReadRef(value, &b.imgFlag, s.node(), ctx, self);
            else
                eng::fields::fail(ctx, "a podium field (side, root, txtName, ...)");
        }
    }
    // Put back for the caller, whose later errors would otherwise carry the last podium's path.
    ctx.where = base;
}

void Pose(eng::Node* model, const char* state) {
    if (Body* body = model ? model->get<Body>() : nullptr) body->SetAnim(state);
}

// Physics off and the animator on, in the T pose: a display model, not a fighter.
bool MakeDisplayModel(eng::Node* model) {
    if (Body* body = model->get<Body>()) {
        body->EnablePhysic(false);
        body->EnableAnimator(true);
        body->SetAnim("anim_tpose");
        return true;
    }
    // Without a Body there is nothing to pose. Init then starts no idle animation for the model
    // but still puts it on its podium.
    return false;
}

void ReturnModel(eng::Ref<ObjectPooling>& handle) {
    if (ObjectPooling* p = handle.get()) {
        // Reset to the T pose before the return, so the model does not go back in its idle pose.
        // The handle stays set; clearing it is left to OnClose.
        Pose(p->node(), "anim_tpose");
        p->Return();
    }
}

}  // namespace

void UIPreShow::describe(eng::Fields<UIPreShow>& f) {
    DescribeDialog(f);
    f.add("txtMatch", &UIPreShow::txtMatch);
    f.add("btnStart", &UIPreShow::btnStart);
    f.add("btnClose", &UIPreShow::btnClose);
    f.add("tutorial", &UIPreShow::tutorial);
    f.custom("showBases", [](UIPreShow& s, const eng::Json& j, eng::BuildContext& ctx) {
        ReadShowBases(s, j, ctx);
    });
}
ENG_REGISTER_COMPONENT(UIPreShow);

void UIPreShow::onActivated() {
    PlayGate::Hold(PlayHold::PreShow, this);
    Init();
}

void UIPreShow::ShowTutorial() {
    eng::Node* hint = tutorial.get();
    if (!hint) return;
    hint->setActive(false);
    TutorialManager* tm = Singleton<TutorialManager>::Instance();
    if (!tm || tm->GetData().isUIPreShow) return;
    hint->setActive(true);
    // The flags are changed on a copy and handed back whole, so the other tutorial flags keep
    // their values.
    TutorialData flags = tm->GetData();
    flags.isUIPreShow = true;
    tm->SetTutorial(&flags);
}

// The arguments are taken by value because the coroutine outlives the call that starts it. Closing
// the show during the wait can take the model away, so it is posed only if it still exists and is
// active.
eng::Routine UIPreShow::SetAnimLater(eng::Ref<eng::Node> model, std::string state, float seconds) {
    co_await eng::Wait{seconds};
    if (eng::Node* m = model.get(); m && m->activeInHierarchy()) Pose(m, state.c_str());
}

void UIPreShow::Init() {
    ShowTutorial();
    PrepareHitTexts();  // while the show is up, not in the first seconds of the match
    // Init runs on each activation; a second set of listeners would start or close the show twice
    // for one tap.
    if (!bound_) {
        bound_ = true;
        const eng::Ref<UIPreShow> self(this);
        if (btnStart)
            btnStart->AddListener([self] {
                if (self) self->OnStart();
            });
        if (btnClose)
            btnClose->AddListener([self] {
                if (self) self->OnClose();
            });
    }
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    if (!cm) return;
    LeaguageData* league = cm->GetLeaguageData();
    const int match = league ? league->match : 0;
    if (eng::UiText* headline = txtMatch.get())
        headline->setText(cm->IsFinalMatch() ? "FINAL MATCH"
                                             : "MATCH \n" + std::to_string(match + 1));

    const std::vector<LeagueBase>* bases = league && league->bases ? &*league->bases : nullptr;
    // The match number is also the index of the opponent's row. The test for a negative number
    // comes before the cast, which would turn it into a huge index. Outside the list an empty row
    // is used, and the enemy is looked up under an empty name.
    const bool hasOpponent = bases && match >= 0 && static_cast<std::size_t>(match) < bases->size();
    const LeagueBase opponentRow =
        hasOpponent ? (*bases)[static_cast<std::size_t>(match)] : LeagueBase{};
    const EnemyData enemyData = cm->GetEnemy(opponentRow.champion.value_or(""));
    const PlayerData* me = cm->GetPlayerData();

    const eng::Vec3 at = cm->node()->position();
    eng::Node* playerModel = ObjectManager::Call(cm->node(), at, kPlayerPath, true);
    eng::Node* enemyModel = ObjectManager::Call(cm->node(), at, kEnemyPath, true);
    eng::Random& rnd = eng::services().random;

    int playerHp = 0, playerPower = 0;
    bool playerPosed = false;
    bool playerGotIdle2 = false;
    if (playerModel) {
        playerModel->setPosition(at);
        playerModel->setRotation(0);
        playerModel->setLocalScale({1, 1, 1});
        // Hit points and power are read after dressing, from the outfit just put on. Without
        // player data both stay 0 and the bars are empty.
        if (Equiptment* eq = playerModel->get<Equiptment>(); eq && me) {
            eq->Dress(OutfitOf(*me));
            playerHp = eq->GetHp();
            playerPower = eq->GetPower();
        }
        if (MakeDisplayModel(playerModel)) {
            playerPosed = true;
            // An even chance between the two idles: a draw of 2.0 gives anim_idle_2, one of 1.0
            // gives anim_idle. The model holds the T pose for 0.1 seconds first.
            playerGotIdle2 = rnd.range(0.0f, 3.0f) > 1.5f;
            startRoutine(SetAnimLater(eng::Ref<eng::Node>(playerModel),
                                      playerGotIdle2 ? "anim_idle_2" : "anim_idle", 0.1f));
        }
        player = playerModel->get<ObjectPooling>();
    }
    int enemyHp = 0, enemyPower = 0;
    if (enemyModel) {
        enemyModel->setPosition(at);
        enemyModel->setRotation(0);
        enemyModel->setLocalScale({1, 1, 1});
        if (Equiptment* eq = enemyModel->get<Equiptment>()) {
            eq->Dress(OutfitOf(enemyData));
            eq->ShowLook(enemyData);
            enemyHp = eq->GetHp();
            enemyPower = eq->GetPower();
        }
        if (MakeDisplayModel(enemyModel)) {
            // The opponent takes the idle the player did not get, so the two never start in the
            // same one. If the player's model could not be posed, it takes anim_idle_2.
            const bool idle2 = !playerPosed || !playerGotIdle2;
            startRoutine(SetAnimLater(eng::Ref<eng::Node>(enemyModel),
                                      idle2 ? "anim_idle_2" : "anim_idle", 0.1f));
        }
        enemy = enemyModel->get<ObjectPooling>();
    }

    // Another even draw: 0.9 puts the player on the left, 2.1 on the right. The opponent gets the
    // opposite side, and the same pair of sides is recorded with the manager and used for the
    // podiums.
    const bool playerLeft = rnd.range(0.0f, 3.0f) < 1.5f;
    const RoundSide playerSide = playerLeft ? RoundSide::left : RoundSide::right;
    const RoundSide enemySide = playerLeft ? RoundSide::right : RoundSide::left;
    cm->SetPlayer(MatchBase{playerSide, me ? me->name : std::nullopt});
    cm->SetEnemy(MatchBase{enemySide, enemyData.name});

    const LeagueBase playerRow = league && league->player ? *league->player : LeagueBase{};
    SetShowBase(playerSide, playerModel, playerRow, playerHp, playerPower,
                std::optional<std::string>(UILeage::PlayerFlag(cm)));
    SetShowBase(enemySide, enemyModel, opponentRow, enemyHp, enemyPower, enemyData.national);
}

void UIPreShow::SetShowBase(RoundSide side, eng::Node* model, const LeagueBase& leagueBase, int hp,
                            int damage, const std::optional<std::string>& flag) {
    // Podiums are matched by side, not by position in the list. One marked none is never filled,
    // since Init passes only left or right.
    for (ShowBase& b : showBases) {
        if (b.side != side) continue;
        if (eng::Node* root = b.root.get(); root && model) {
            // Parent first, then position and scale: the local scale counts relative to the
            // podium's root.
            model->setParent(root, true);
            model->setPosition(root->position());
            model->setLocalScale({kModelScale, kModelScale, kModelScale});
        }
        if (b.txtName) b.txtName->setText(Upper(leagueBase.champion.value_or("")));
        // Ranks are stored from 0, so the leader's 0 reads as 1.
        if (b.txtRank) b.txtRank->setText("RANK: " + std::to_string(leagueBase.rank + 1));
        if (b.txtWin) b.txtWin->setText("W: " + std::to_string(leagueBase.win));
        if (b.txtLose) b.txtLose->setText("L:" + std::to_string(leagueBase.lose));
        // The cast keeps the fraction. With a maximum of 120, a value of 30 fills 0.25 of the bar,
        // where whole-number division could give 0.
        if (b.imgHp) b.imgHp->fillAmount = static_cast<float>(hp) / GameConfig::maxValue;
        if (b.imgDamage)
            b.imgDamage->fillAmount = static_cast<float>(damage) / GameConfig::maxValue;
        // An opponent without a flag leaves the image as it was. The player's side always has one,
        // thanks to the default in UILeage::PlayerFlag.
        if (b.imgFlag && flag) b.imgFlag->sprite = *flag;
    }
}

void UIPreShow::RaisePlay() {
    Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Play});
}

void UIPreShow::OnStart() {
    // Play is raised while the show is still open; the league and then this screen are hidden
    // after it.
    RaisePlay();
    UILeage::Hide();
    if (ObjectPooling* p = player.get()) p->Return();
    if (ObjectPooling* p = enemy.get()) p->Return();
    if (eng::Node* hint = tutorial.get()) hint->setActive(false);
    OnClose();
}

void UIPreShow::CloseTutorial() {
    // The same way into the match as OnStart, but the models are given back by OnClose alone.
    RaisePlay();
    UILeage::Hide();
    if (eng::Node* hint = tutorial.get()) hint->setActive(false);
    OnClose();
}

void UIPreShow::Hide() {
    // Asked before Close, so the answer describes the screen as it was when the call came. With no
    // screen object, no event is sent.
    const bool open = Instance() != nullptr;
    Close();
    // The fighters it posed go back to their pool (they listen for this, not for screens).
    if (open) Eventon<ShowClosedEvent>::Trigger(ShowClosedEvent{});
}

void UIPreShow::OnClose() {
    // The models go back before the screen hides, while the handles still point to them. Clearing
    // the handles makes a second call find nothing to return.
    ReturnModel(player);
    ReturnModel(enemy);
    player.reset();
    enemy.reset();
    Hide();
}

}  // namespace ringside
