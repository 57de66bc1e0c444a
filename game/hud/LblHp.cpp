/*
 * Shows a fighter's name, hit points and bar fill, skipping each widget that is not set.
 */
#include "game/hud/LblHp.h"

#include <cctype>

#include <cstdio>

namespace ringside {

void LblHp::describe(eng::Fields<LblHp>& f) {
    f.add("imgValue", &LblHp::imgValue);
    f.add("txtName", &LblHp::txtName);
    f.add("txtHp", &LblHp::txtHp);
}
ENG_REGISTER_COMPONENT(LblHp);

namespace {

// Whole values print as plain digits (36), others with their fraction (10.5).
std::string Number(float v) {
    char buf[32];
    // %g keeps six significant digits, so 1234567 would print as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

void LblHp::Display(const std::string& name, float current, float max) {
    if (!name.empty()) {
        if (eng::UiText* t = txtName.get()) {
            std::string upper = name;
            // toupper is undefined for a negative char, hence the cast to unsigned char.
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            t->setText(upper);
        }
    }
    if (eng::UiText* t = txtHp.get()) t->setText(Number(current));
    // 30 of 40 fills 0.75; a max of 0 or less empties the bar instead of dividing.
    if (eng::UiImage* i = imgValue.get()) i->fillAmount = max > 0 ? current / max : 0;
}

}  // namespace ringside
