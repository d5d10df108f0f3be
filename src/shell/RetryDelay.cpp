// The doubling wait between failed loads.
#include "shell/RetryDelay.h"

#include <algorithm>

namespace th {

double RetryDelay::failed() {
    const double wait = next_;
    next_ = std::min(next_ * 2.0, kLongestSeconds);
    return wait;
}

}  // namespace th
