/*
 * Opens the season summary from a SeasonEndEvent, fills in its labels, and on closing lets
 * CharacterManager turn the season. The event goes both ways: it brings the figures and takes back
 * shown, which stops a second opening. Activation only resets the hand-on guard, binds the button
 * and plays the bell; the texts come from Display afterwards.
 */
#include "game/screens/UISeasonEnd.h"

#include "engine/core/Node.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"

namespace ringside {

void UISeasonEnd::describe(eng::Fields<UISeasonEnd>& f) {
    DescribeDialog(f);
    f.add("txtRank", &UISeasonEnd::txtRank);
    f.add("txtWin", &UISeasonEnd::txtWin);
    f.add("txtLose", &UISeasonEnd::txtLose);
    f.add("txtPoint", &UISeasonEnd::txtPoint);
    f.add("txtReward", &UISeasonEnd::txtReward);
    f.add("btnClose", &UISeasonEnd::btnClose);
}
ENG_REGISTER_COMPONENT(UISeasonEnd);

void UISeasonEnd::OnSeasonEnd(SeasonEndEvent* end) {
    if (!end || end->shown) return;
    Show();
    UISeasonEnd* summary = Instance();
    // The event counts as shown only if the dialog is really active after Show; otherwise shown
    // stays false and a later call with the same event can try again.
    end->shown = summary && summary->node()->activeInHierarchy();
    if (end->shown) summary->Display(*end);
}

namespace {
void SetText(const eng::Ref<eng::UiText>& label, const std::string& text) {
    if (eng::UiText* t = label.get()) t->setText(text);
}
}  // namespace

std::string UISeasonEnd::Ordinal(int n) {
    const int tens = n % 100;
    const char* suffix = "th";
    // 11 to 13 keep "th" although they end in 1 to 3. The last two digits decide: 21 is outside
    // the range and gives 21st, while 112 leaves 12 and gives 112th.
    if (tens < 11 || tens > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

std::string UISeasonEnd::PlaceText(int rank, int rows) {
    return "You finished " + Ordinal(rank) + " of " + std::to_string(rows);
}

void UISeasonEnd::onActivated() {
    handedOn_ = false;
    if (!bound_ && btnClose) {
        bound_ = true;
        btnClose->AddListener([self = eng::Ref<UISeasonEnd>(this)] {
            if (self) self->OnClose();
        });
    }
    if (SoundManager* sound = Singleton<SoundManager>::Instance())
        sound->Play(AUDIO_KIND::SOUND, sound->sfxBell, false);
}

void UISeasonEnd::Display(const SeasonEndEvent& end) {
    SetText(txtRank, PlaceText(end.rank, end.rows));
    SetText(txtWin, std::to_string(end.win));
    SetText(txtLose, std::to_string(end.lose));
    SetText(txtPoint, std::to_string(end.point));
    const std::string reward = GameConfig::GetCurrency(GameConfig::leagueReward);
    SetText(txtReward, end.rank == 1
                           ? "Champion! The season reward of " + reward + " coins is yours."
                           : "Finish first to win the season reward of " + reward + " coins.");
}

void UISeasonEnd::OnClose() {
    // A second tap in the same frame (or the back key after the button) hands on once.
    if (handedOn_) return;
    handedOn_ = true;
    // Hides first, so this dialog is closed before the league moves on to what comes next.
    Hide();
    if (CharacterManager* cm = Singleton<CharacterManager>::Instance()) cm->TurnSeason();
}

}  // namespace ringside
