#include "game/screens/UIGym.h"

#include "engine/core/Node.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/progression/Bookkeeper.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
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

void UIGym::onActivated() {
    ShowTutorial();
    if (eng::Node* f = fader ? fader->node() : nullptr) f->setActive(false);
    ShowUI();
    Bind();
    state = GymState::None;
    resting_ = false;
    InitPlayer();
}

void UIGym::onFrame() {
    eng::UiButton* train = btnUpgrade.get();
    if (!train) return;
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    const CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    const PlayerData* me = cm ? cm->GetPlayerData() : nullptr;
    const double price = !me ? 0.0 : state == GymState::Stun ? me->stunPrice : me->critPrice;
    train->interactable = !resting_ && me && wallet && state != GymState::None &&
                          price <= wallet->GetCurrency(Currency::coin);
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

void UIGym::ShowUI() {
    SetShown(btnUpgrade.get(), false);
    SetShown(txtPrice.get(), false);
    SetShown(txtCritBonus.get(), false);
    SetShown(txtStunBonus.get(), false);
    SetShown(btnCritUpgrade.get(), true);
    SetShown(btnStunUpgrade.get(), true);
}

void UIGym::InitPlayer() {
    if (preview.Show(playerRoot.get(), *this)) Display();
}

void UIGym::Display() {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    const PlayerData* me = cm ? cm->GetPlayerData() : nullptr;
    if (!me || !playerRoot) return;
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

void UIGym::OnChoose(GymState chosen) {
    state = chosen;
    SetShown(btnCritUpgrade.get(), false);
    SetShown(btnStunUpgrade.get(), false);
    SetShown(btnUpgrade.get(), true);
    SetShown(chosen == GymState::Crit ? txtCritBonus.get() : txtStunBonus.get(), true);
    if (eng::UiText* label = txtPrice.get()) {
        label->node()->setActive(true);
        CharacterManager* cm = Singleton<CharacterManager>::Instance();
        const PlayerData* me = cm ? cm->GetPlayerData() : nullptr;
        const double price = !me ? 0.0 : chosen == GymState::Crit ? me->critPrice : me->stunPrice;
        label->setText(GameConfig::GetCurrency(price));
        ShowFade();
    }
}

void UIGym::OnBack() {
    if (state == GymState::None) {
        OnClose();
        return;
    }
    ShowUI();
    state = GymState::None;
    PlayTraining("anim_gym_idle");
    ShowFade();
}

void UIGym::OnUpgrade() {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    PlayerData* me = cm ? cm->GetPlayerData() : nullptr;
    if (!cm || !wallet) return;
    const char* anim = nullptr;
    if (me && state != GymState::None) {
        const double price = state == GymState::Stun ? me->stunPrice : me->critPrice;
        if (price <= wallet->GetCurrency(Currency::coin)) {
            PlaySound();
            Bookkeeper::BookTraining(state == GymState::Stun, price);  // price and rate, one commit
            if (btnUpgrade) {
                btnUpgrade->interactable = false;
                resting_ = true;
                startRoutine(EnableUpgradeLater(kBuyLockSeconds));
            }
            anim = TrainingOf(state);
        }
    }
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
    if (eng::Animator* a = preview.Animator(); a && anim) a->Play(anim);
}

void UIGym::ShowFade() {
    eng::Animator* f = fader.get();
    if (!f) return;
    f->node()->setActive(true);
    f->Play(kFadeClip);
    if (eng::Node* model = preview.Model()) model->setActive(false);
    startRoutine(EndFadeLater(f->GetClipLength(kFadeClip)));
}

eng::Routine UIGym::EnableUpgradeLater(float seconds) {
    co_await eng::Wait{seconds};
    resting_ = false;
    if (node()->activeInHierarchy() && btnUpgrade) btnUpgrade->interactable = true;
}

eng::Routine UIGym::EndFadeLater(float seconds) {
    co_await eng::Wait{seconds};
    if (!node()->activeInHierarchy() || !fader) co_return;
    if (eng::Node* model = preview.Model()) {
        model->setActive(true);
        if (Body* body = model->get<Body>()) {
            body->EnablePhysic(false);
            body->EnableAnimator(true);
        }
    }
    fader->node()->setActive(false);
    PlayTraining(TrainingOf(state));
}

void UIGym::OnClose() {
    preview.Return();
    Hide();
}

}  // namespace ringside
