#include "game/screens/UIPreShow.h"

namespace ringside {

ENG_REGISTER_COMPONENT(UIPreShow);

}  // namespace ringside
