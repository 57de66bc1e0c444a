/*
 * Fills one table row with a competitor's figures and gives the row back to its pool when the
 * league screen closes. Rows are reused, so Display sets the dot and the background both ways and
 * a former player's row does not keep its marking. The closing is heard over the bus, and only
 * while the row is active.
 */
#include "game/screens/LeagueAdapter.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Node.h"
#include "game/core/Eventon.h"
#include "game/core/ObjectPooling.h"
#include "game/screens/UILeage.h"

namespace ringside {

void LeagueAdapter::describe(eng::Fields<LeagueAdapter>& f) {
    f.add("imgDot", &LeagueAdapter::imgDot);
    f.add("txtRank", &LeagueAdapter::txtRank);
    f.add("txtName", &LeagueAdapter::txtName);
    f.add("txtMatch", &LeagueAdapter::txtMatch);
    f.add("txtWin", &LeagueAdapter::txtWin);
    f.add("txtLose", &LeagueAdapter::txtLose);
    f.add("txtPoint", &LeagueAdapter::txtPoint);
    f.add("imgRow", &LeagueAdapter::imgRow);
    f.add("imgFlag", &LeagueAdapter::imgFlag);
    f.add("rowSprite", &LeagueAdapter::rowSprite);
    f.add("rowPlayerSprite", &LeagueAdapter::rowPlayerSprite);
}
ENG_REGISTER_COMPONENT(LeagueAdapter);

namespace {
std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII bytes; taking the character as unsigned char avoids that.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
void Put(eng::UiText* label, const std::string& text) {
    // An unset label is skipped, so a row layout may leave out columns.
    if (label) label->setText(text);
}
}  // namespace

void LeagueAdapter::Display(const std::string& name, int rank, int match, int win, int lose,
                            int point, bool isPlayer) {
    Put(txtName.get(), Upper(name));
    Put(txtRank.get(), std::to_string(rank));
    Put(txtMatch.get(), std::to_string(match));
    Put(txtWin.get(), std::to_string(win));
    Put(txtLose.get(), std::to_string(lose));
    Put(txtPoint.get(), std::to_string(point));
    if (eng::Node* dot = imgDot.get()) dot->setActive(isPlayer);
    eng::UiImage* row = imgRow ? imgRow.get() : get<eng::UiImage>();
    if (row) row->sprite = isPlayer ? rowPlayerSprite : rowSprite;
}

void LeagueAdapter::SetFlag(const std::string& sprite) {
    // An empty name keeps the present sprite, which on a reused row may be the one from its last
    // use.
    if (eng::UiImage* flag = imgFlag.get(); flag && !sprite.empty()) flag->sprite = sprite;
}

ObjectPooling* LeagueAdapter::Pooling() {
    // Looked up on first use and kept; a failed lookup is tried again at the next call.
    if (!mPooling) mPooling = get<ObjectPooling>();
    return mPooling.get();
}

void LeagueAdapter::onActivated() {
    dialogClosedListener_.Listen();
}

void LeagueAdapter::onDeactivated() {
    dialogClosedListener_.Stop();
}

void LeagueAdapter::OnDialogClosed(DialogClosedEvent closed) {
    Dialog* dialog = closed.dialog;
    // The event can concern another dialog, and one closing over the table must not take its rows
    // away, so the closed dialog is compared with the league screen itself.
    if (!dialog || dialog != UILeage::Instance()) return;
    if (ObjectPooling* pooling = Pooling()) pooling->Return();
}

}  // namespace ringside
