/*
 * Builds the shared set on the first call, then returns it.
 */
#include "engine/platform/Services.h"

namespace eng {

Services& services() {
    static Services s;
    return s;
}

}  // namespace eng
