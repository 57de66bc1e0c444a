#pragma once
// RINGSIDE_CONSTINIT_VECTOR marks a static std::vector that must be ready before any dynamic
// initialisation runs. A library whose vector is constexpr (C++20) checks that at compile time
// with constinit; an older one (the browser build's libc++ 13) cannot, and there the vector is
// set up empty during dynamic initialisation: nothing may fill it from a static initialiser.
#include <vector>

#if defined(__cpp_lib_constexpr_vector)
#define RINGSIDE_CONSTINIT_VECTOR constinit
#else
#define RINGSIDE_CONSTINIT_VECTOR
#endif
