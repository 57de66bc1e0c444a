/*
 * Holds the one Time object, built on first use and shared by reference, so writes reach every
 * reader.
 */
#include "engine/core/Time.h"

namespace eng {

Time& time() {
    static Time t;
    return t;
}

}  // namespace eng
