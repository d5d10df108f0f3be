// Moving progress records: one up, a cut of ten, one back, and the pin at the target.
#include "rewards/ProgressRule.h"

#include <limits>

namespace th {

ProgressRecord ProgressRule::incremented(ProgressRecord record) {
    // Adding one to the largest int would be undefined behaviour.
    if (record.progress < std::numeric_limits<int>::max()) {
        ++record.progress;
    }
    return record;
}

ProgressRecord ProgressRule::cut(ProgressRecord record) {
    // 11 becomes 1, while 10, less or a negative count becomes 0. Comparing first also avoids
    // underflow.
    record.progress = record.progress > kCut ? record.progress - kCut : 0;
    record.isClaimed = false;
    return record;
}

ProgressRecord ProgressRule::stepBack(ProgressRecord record) {
    record.progress = record.progress > 1 ? record.progress - 1 : 0;
    record.isClaimed = false;
    return record;
}

ProgressRule::Shown ProgressRule::shown(ProgressRecord record, int condition) {
    Shown out;
    out.record = record;
    // Raised to 0 before the target is compared, so the row never shows a negative count.
    if (record.progress < 0) {
        out.record.progress = 0;
    }
    // With a target of 5, a progress of 7 is shown as 5 and done.
    if (out.record.progress >= condition) {
        out.record.progress = condition;
        out.done = true;
    }
    out.claimable = out.done && !out.record.isClaimed;
    return out;
}

}  // namespace th
