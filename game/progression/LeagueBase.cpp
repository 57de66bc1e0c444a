/*
 * Binds a table row's champion, rank, results and points to the XML names it is saved under.
 */
#include "game/progression/LeagueBase.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void LeagueBase::Describe(XmlFields<LeagueBase>& f) {
    f.Add("champion", &LeagueBase::champion);
    f.Add("rank", &LeagueBase::rank);
    f.Add("win", &LeagueBase::win);
    f.Add("lose", &LeagueBase::lose);
    f.Add("point", &LeagueBase::point);
}

}  // namespace ringside
