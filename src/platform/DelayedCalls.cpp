// Delayed calls by name, run in the order they fall due.
#include "platform/DelayedCalls.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/Component.h"
#include "platform/GameClock.h"
#include "platform/Log.h"

namespace th {
namespace {
// Holds named calls against game time and runs the due ones once per runDue, earliest first.
// Cancelling only marks an entry, and runDue erases marked entries at its end, so a callback can
// schedule or cancel without shifting the indexes in use. This tolerance lets a call run when
// rounding leaves its due time a hair past the clock.
constexpr double kEpsilon = 1e-9;
}  // namespace

void DelayedCalls::schedule(Component& owner, std::string name, double seconds,
                            std::function<void()> call) {
    // A negative delay counts as zero, so such a call is never due earlier than the present
    // moment.
    calls_.push_back(Call{&owner, std::move(name), clock_.time() + std::max(0.0, seconds),
                          nextOrder_++, std::move(call), false});
}

bool DelayedCalls::pending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        // A call that is running is already marked cancelled, so it does not see itself as pending
        // and can schedule its own name again.
        return !c.cancelled && c.owner == &owner && c.name == name;
    });
}

void DelayedCalls::cancel(const Component& owner, std::string_view name) {
    for (Call& c : calls_) {
        if (c.owner == &owner && c.name == name) {
            c.cancelled = true;
        }
    }
}

void DelayedCalls::cancelAll(const Component& owner) {
    for (Call& c : calls_) {
        if (c.owner == &owner) {
            c.cancelled = true;
        }
    }
}

void DelayedCalls::runDue() {
    // Calls scheduled while these run wait for the next frame, even with no delay.
    const std::uint64_t cutoff = nextOrder_;
    const double now = clock_.time();
    // The list is searched afresh after each call, because that call may have cancelled others.
    // The strict comparison keeps the earlier entry on a tie, so equal due times run in the order
    // they were scheduled.
    for (;;) {
        std::size_t best = calls_.size();
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            const Call& c = calls_[i];
            if (!c.cancelled && c.order < cutoff && c.due <= now + kEpsilon &&
                (best == calls_.size() || c.due < calls_[best].due)) {
                best = i;
            }
        }
        if (best == calls_.size()) {
            break;
        }
        // The entry is marked and its function moved out before the call, since scheduling from
        // inside it may reallocate calls_.
        calls_[best].cancelled = true;
        std::function<void()> call = std::move(calls_[best].call);
        try {
            if (call) {
                call();
            }
        } catch (const std::exception& e) {
            Log::line(std::string("Exception in a delayed call: ") + e.what());
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

double DelayedCalls::secondsUntilNext() const {
    double best = std::numeric_limits<double>::infinity();
    // With game time stopped nothing can fall due, and the division below would have no usable
    // divisor.
    if (clock_.timeScale() <= 0.0) {
        return best;
    }
    for (const Call& c : calls_) {
        if (!c.cancelled) {
            // Turns game seconds into real ones: a call due in 3 game seconds at a time scale of
            // 0.5 is 6 real seconds away.
            best = std::min(best, (c.due - clock_.time()) / clock_.timeScale());
        }
    }
    return std::max(0.0, best);
}

}  // namespace th
