// A weak handle to a timed sequence: stopping or waiting for one that has ended is harmless.
#pragma once

#include <cstdint>

#include "platform/Coroutine.h"

namespace th {

struct SequencePromise;

struct SequenceHandle {
    std::uint64_t id = 0;

    friend bool operator==(const SequenceHandle&, const SequenceHandle&) = default;
    [[nodiscard]] bool valid() const { return id != 0; }

    // `co_await handle` waits until that sequence has ended (see Sequence.h for the frame).
    [[nodiscard]] bool await_ready() const noexcept { return id == 0; }
    bool await_suspend(co::coroutine_handle<SequencePromise> waiter) const;
    void await_resume() const noexcept {}
};

}  // namespace th
