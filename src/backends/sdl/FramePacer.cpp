// The wake-up and step arithmetic of the window loop, apart from SDL so it can be checked.
#include "backends/sdl/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace th {

namespace {
// Waking a hair early would only mean a second wait; a hair late is harmless.
constexpr double kSlack = 1e-4;
}  // namespace

double FramePacer::sleepSeconds(const Outlook& outlook, double elapsed) {
    if (outlook.wantsFrames) {
        return std::max(0.0, outlook.frameSeconds - elapsed);
    }
    if (!std::isfinite(outlook.untilNextEvent)) {
        return kForever;
    }
    return std::max(0.0, outlook.untilNextEvent - elapsed);
}

bool FramePacer::stepDue(const Outlook& outlook, double elapsed, bool hadInput) {
    if (outlook.wantsFrames) {
        return elapsed + kSlack >= outlook.frameSeconds;
    }
    return hadInput || elapsed + kSlack >= outlook.untilNextEvent;
}

bool FramePacer::dueOnPageFrame(double frameSeconds, double elapsed, double pageFrameSeconds) {
    return elapsed + std::max(kSlack, 0.5 * pageFrameSeconds) >= frameSeconds;
}

double FramePacer::nextStep(const Outlook& outlook, double& remaining, double maximumStep) {
    const bool catchUp = !outlook.wantsFrames && std::isfinite(outlook.untilNextEvent);
    const double step = catchUp ? std::min(remaining, maximumStep) : remaining;
    remaining -= step;
    return step;
}

}  // namespace th
