#include "game/progression/PlayerData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void PlayerData::Describe(XmlFields<PlayerData>& f) {
    f.Add("name", &PlayerData::name);
    f.Add("sprNational", &PlayerData::sprNational);
    f.Add("critPrice", &PlayerData::critPrice);
    f.Add("stunPrice", &PlayerData::stunPrice);
    f.Add("critRate", &PlayerData::critRate);
    f.Add("stunRate", &PlayerData::stunRate);
    f.Add("skin", &PlayerData::skin);
    f.Add("face", &PlayerData::face);
    f.Add("hair", &PlayerData::hair);
    f.Add("shirt", &PlayerData::shirt);
    f.Add("glove", &PlayerData::glove);
    f.Add("pant", &PlayerData::pant);
    f.Add("shoe", &PlayerData::shoe);
}

}  // namespace ringside
