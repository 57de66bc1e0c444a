/*
 * Lets the player spend coins on a training and shows the outcome on a live fighter model. The
 * field state drives the screen: None shows the two choices, Crit or Stun the price and buy
 * button, and OnBack steps from a choice to None before it closes. A change of choice passes
 * through ShowFade, which hides the fighter, and EndFadeLater, which shows it again and starts the
 * clip that belongs to state, so state has to be set before the fade ends. The fighter is borrowed
 * from a pool on activation and given back in OnClose.
 */
#include "game/screens/UIGym.h"

#include "engine/core/Node.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameConfig.h"
#include "game/core/ObjectManager.h"
#include "game/core/ObjectPooling.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/progression/Bookkeeper.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/Equiptment.h"
#include "game/progression/TutorialManager.h"

namespace ringside {

void UIGym::describe(eng::Fields<UIGym>& f) {
    DescribeDialog(f);
    f.add("btnBack", &UIGym::btnBack);
    f.add("btnCritUpgrade", &UIGym::btnCritUpgrade);
    f.add("btnStunUpgrade", &UIGym::btnStunUpgrade);
    f.add("btnUpgrade", &UIGym::btnUpgrade);
    f.add("imgCrit", &UIGym::imgCrit);
    f.add("imgStun", &UIGym::imgStun);
    f.add("txtCrit", &UIGym::txtCrit);
    f.add("txtStun", &UIGym::txtStun);
    f.add("txtPrice", &UIGym::txtPrice);
    f.add("txtCritBonus", &UIGym::txtCritBonus);
    f.add("txtStunBonus", &UIGym::txtStunBonus);
    f.add("fader", &UIGym::fader);
    f.add("playerRoot", &UIGym::playerRoot);
    f.add("critTutorial", &UIGym::critTutorial);
    f.add("stunTutorial", &UIGym::stunTutorial);
}
ENG_REGISTER_COMPONENT(UIGym);

namespace {
void SetShown(eng::Component* c, bool shown) {
    if (c) c->node()->setActive(shown);
}
std::string Percent(int value) {
    return std::to_string(value) + "%";
}
}  // namespace

CharacterManager* UIGym::CharacterMng() {
    if (!mCharacterMng) mCharacterMng = Singleton<CharacterManager>::Instance();
    return mCharacterMng.get();
}

CurrencyManager* UIGym::CurrencyMng() {
    if (!mCurrencyMng) mCurrencyMng = Singleton<CurrencyManager>::Instance();
    return mCurrencyMng.get();
}

void UIGym::onActivated() {
    ShowTutorial();
    // A fade cut short by closing the gym can leave its overlay on, because EndFadeLater stops
    // early on an inactive screen; this clears it.
    if (eng::Node* f = fader ? fader->node() : nullptr) f->setActive(false);
    ShowUI();
    Bind();
    // Set before InitPlayer, whose call to Display picks the price by state.
    state = GymState::None;
    InitPlayer();
}

void UIGym::Bind() {
    // A kept screen object is activated again on the next opening: bind once.
    if (bound_) return;
    bound_ = true;
    const eng::Ref<UIGym> self(this);
    if (btnBack)
        btnBack->AddListener([self] {
            if (self) self->OnBack();
        });
    if (btnCritUpgrade)
        btnCritUpgrade->AddListener([self] {
            if (self) self->OnChoose(GymState::Crit);
        });
    if (btnStunUpgrade)
        btnStunUpgrade->AddListener([self] {
            if (self) self->OnChoose(GymState::Stun);
        });
    if (btnUpgrade)
        btnUpgrade->AddListener([self] {
            if (self) self->OnUpgrade();
        });
    // A hint overlay is dismissed by tapping it.
    Hints().OnTap([self] {
        if (self) self->CloseTutorial();
    });
}

// Ties each overlay to its own TutorialData flag, so ShowTutorial, CloseTutorial and the tap
// handler all work from one list.
HintPair UIGym::Hints() {
    return {&critTutorial, &TutorialData::isCrit, &stunTutorial, &TutorialData::isStun};
}

void UIGym::ShowTutorial() {
    Hints().ShowNext();
}

void UIGym::CloseTutorial() {
    Hints().Close();
}

void UIGym::PlaySound() {
    if (SoundManager* sound = Singleton<SoundManager>::Instance())
        sound->Play(AUDIO_KIND::SOUND, sound->sfxComplete, false);
}

// Returns to the choice between the two trainings; hiding both bonus labels here lets OnChoose
// turn on only the one it needs.
void UIGym::ShowUI() {
    SetShown(btnUpgrade.get(), false);
    SetShown(txtPrice.get(), false);
    SetShown(txtCritBonus.get(), false);
    SetShown(txtStunBonus.get(), false);
    SetShown(btnCritUpgrade.get(), true);
    SetShown(btnStunUpgrade.get(), true);
}

void UIGym::InitPlayer() {
    CharacterManager* cm = CharacterMng();
    eng::Node* root = playerRoot.get();
    if (!cm || !root) return;
    eng::Node* model = ObjectManager::Call(cm->node(), cm->node()->position(), kPlayerPath, true);
    if (!model) return;
    model->setParent(root, true);
    model->setPosition(root->position());
    model->setRotation(0);
    model->setLocalScale({kModelScale, kModelScale, kModelScale});
    // The model comes from a pool and may still wear an earlier outfit, so every slot is set; an
    // item slot with no data gets 0.
    if (Equiptment* eq = model->get<Equiptment>())
        if (const PlayerData* me = cm->GetPlayerData()) {
            eq->InitSkin(me->skin);
            eq->InitFace(me->face);
            eq->InitHair(me->hair ? me->hair->equipted : 0);
            eq->InitShirt(me->shirt ? me->shirt->equipted : 0);
            eq->InitGlove(me->glove ? me->glove->equipted : 0);
            eq->InitPant(me->pant ? me->pant->equipted : 0);
            eq->InitShoe(me->shoe ? me->shoe->equipted : 0);
        }
    if (Body* body = model->get<Body>()) {
        body->EnablePhysic(false);
        body->EnableAnimator(true);
        body->SetAnim("anim_tpose");
        startRoutine(SetAnimLater("anim_idle", 0.1f));
        playerAnimator = body->GetAnimator();
    }
    player = model->get<ObjectPooling>();
    Display();
}

void UIGym::Display() {
    CharacterManager* cm = CharacterMng();
    const PlayerData* me = cm ? cm->GetPlayerData() : nullptr;
    if (!me || !playerRoot) return;
    // Rates are whole percents and the gauge takes a fraction: a critRate of 35 fills 0.35 and
    // reads 35%.
    if (imgCrit) imgCrit->fillAmount = static_cast<float>(me->critRate) / 100.0f;
    if (imgStun) imgStun->fillAmount = static_cast<float>(me->stunRate) / 100.0f;
    if (txtCrit) txtCrit->setText(Percent(me->critRate));
    if (txtStun) txtStun->setText(Percent(me->stunRate));
    const std::string bonus = "+ " + Percent(GameConfig::upgradePercent);
    if (txtCritBonus) txtCritBonus->setText(bonus);
    if (txtStunBonus) txtStunBonus->setText(bonus);
    const double price = state == GymState::Crit   ? me->critPrice
                         : state == GymState::Stun ? me->stunPrice
                                                   : 0.0;
    if (txtPrice) txtPrice->setText(GameConfig::GetCurrency(price));
}

// Reached from the two choice buttons, which ShowUI shows and this hides, so chosen is Crit or
// Stun and one choice is not made on top of another.
void UIGym::OnChoose(GymState chosen) {
    state = chosen;
    SetShown(btnCritUpgrade.get(), false);
    SetShown(btnStunUpgrade.get(), false);
    SetShown(btnUpgrade.get(), true);
    SetShown(chosen == GymState::Crit ? txtCritBonus.get() : txtStunBonus.get(), true);
    if (eng::UiText* label = txtPrice.get()) {
        label->node()->setActive(true);
        CharacterManager* cm = CharacterMng();
        const PlayerData* me = cm ? cm->GetPlayerData() : nullptr;
        const double price = !me ? 0.0 : chosen == GymState::Crit ? me->critPrice : me->stunPrice;
        label->setText(GameConfig::GetCurrency(price));
        ShowFade();
    }
}

void UIGym::OnBack() {
    // The first press leaves the chosen training; the next one, with state None, closes the gym.
    if (state == GymState::None) {
        OnClose();
        return;
    }
    ShowUI();
    state = GymState::None;
    // TrainingOf gives null for None, so EndFadeLater will start no clip; the idle one has to be
    // asked for here.
    PlayTraining("anim_gym_idle");
    ShowFade();
}

void UIGym::OnUpgrade() {
    CharacterManager* cm = CharacterMng();
    CurrencyManager* wallet = CurrencyMng();
    PlayerData* me = cm ? cm->GetPlayerData() : nullptr;
    if (!cm || !wallet) return;
    const char* anim = nullptr;
    if (me && state != GymState::None) {
        const double price = state == GymState::Stun ? me->stunPrice : me->critPrice;
        // Exactly enough coins will do: at a price of 200, a wallet of 200 buys and one of 199
        // does not.
        if (price <= wallet->GetCurrency(Currency::coin)) {
            PlaySound();
            Bookkeeper::BookTraining(state == GymState::Stun, price);  // price and rate, one commit
            if (btnUpgrade) {
                btnUpgrade->interactable = false;
                startRoutine(EnableUpgradeLater(kBuyLockSeconds));
            }
            anim = TrainingOf(state);
        }
    }
    // anim is set only by a sale, so a refused purchase leaves the fighter's clip alone and just
    // refreshes the figures.
    if (anim) PlayTraining(anim);
    Display();
}

const char* UIGym::TrainingOf(GymState mode) {
    switch (mode) {
        case GymState::Crit:
            return "anim_crit_trainning";
        case GymState::Stun:
            return "anim_stun_trainning";
        case GymState::None:
            break;
    }
    return nullptr;
}

void UIGym::PlayTraining(const char* anim) {
    if (eng::Animator* a = playerAnimator.get(); a && anim) a->Play(anim);
}

void UIGym::ShowFade() {
    eng::Animator* f = fader.get();
    if (!f) return;
    f->node()->setActive(true);
    f->Play(kFadeClip);
    if (ObjectPooling* p = player.get()) p->node()->setActive(false);
    // The wait is as long as the clip, so the fighter returns when the fade has played out.
    startRoutine(EndFadeLater(f->GetClipLength(kFadeClip)));
}

// anim is taken by value since the coroutine outlives the call; a reference to the caller's
// temporary string would dangle after the wait.
eng::Routine UIGym::SetAnimLater(std::string anim, float seconds) {
    co_await eng::Wait{seconds};
    if (eng::Animator* a = playerAnimator.get(); a && node()->activeInHierarchy()) a->Play(anim);
}

eng::Routine UIGym::EnableUpgradeLater(float seconds) {
    co_await eng::Wait{seconds};
    if (node()->activeInHierarchy() && btnUpgrade) btnUpgrade->interactable = true;
}

eng::Routine UIGym::EndFadeLater(float seconds) {
    co_await eng::Wait{seconds};
    if (!node()->activeInHierarchy() || !fader) co_return;
    if (ObjectPooling* p = player.get()) {
        p->node()->setActive(true);
        if (Body* body = p->node()->get<Body>()) {
            // Physics and animator are set again after reactivation, as in InitPlayer, before a
            // clip is played.
            body->EnablePhysic(false);
            body->EnableAnimator(true);
        }
    }
    fader->node()->setActive(false);
    PlayTraining(TrainingOf(state));
}

void UIGym::OnClose() {
    // The fighter goes back to its pool before the references are dropped; with them empty, a late
    // EndFadeLater or SetAnimLater cannot touch a model that may be in other use.
    if (ObjectPooling* p = player.get()) p->Return();
    player.reset();
    playerAnimator.reset();
    Hide();
}

}  // namespace ringside
