#pragma once
// The coroutine types under one name for both compilers the game builds with: GCC's <coroutine>,
// and the web build's clang 14 with libc++ 13, which ships them only as
// <experimental/coroutine>. Code names `engine::co::...`, never `std::coroutine_handle` directly.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::co
#endif
