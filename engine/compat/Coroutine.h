#pragma once
// The coroutine types under one name on every toolchain the game builds with: the standard
// <coroutine> where the library has it, else the older <experimental/coroutine> (the browser
// build's libc++ 13, whose clang looks the types up there).
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif
