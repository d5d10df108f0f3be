// The one place the coroutine header comes in; some toolchains only ship the experimental one.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace th::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace th::co
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
// This clang warns at every coroutine that its experimental traits will go; they are all it has.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace th::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace th::co
#else
#error "No coroutine support in this toolchain"
#endif
