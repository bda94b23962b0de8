#pragma once

#include <cstddef>
#include <functional>

namespace sapi { namespace platform {

// Runs `work` on a thread of its own whose stack holds at least
// `stackBytes`, and waits for it. For work whose recursion grows with its
// input, so that it needs no more than the caller's stack has left. The
// stack's pages are taken as they are first touched, so a large size costs
// address space only. An exception of `work` passes to the caller; a thread
// that cannot be started throws std::system_error.
void RunWithStack(std::size_t stackBytes, const std::function<void()>& work);

} }
