// When the window loop wakes and how much time each engine step gets: frames only when needed.
#pragma once

#include <limits>

namespace th {

class FramePacer {
  public:
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    // What the engine said after its last step.
    struct Outlook {
        bool wantsFrames = false;  // something moves: step at the frame rate
        double frameSeconds = 1.0 / 30.0;
        double untilNextEvent = kForever;  // real seconds from the last step to a timed event
    };

    // Seconds to sleep in the event wait, `elapsed` seconds after the last step; kForever when
    // only input can change anything.
    [[nodiscard]] static double sleepSeconds(const Outlook& outlook, double elapsed);
    // Whether a step is due now. Input is taken at once when nothing moves, and with the next
    // frame when something does, so a busy mouse cannot speed the game up.
    [[nodiscard]] static bool stepDue(const Outlook& outlook, double elapsed, bool hadInput);
    // Whether a moving screen's step is due on this frame when frames come only at a page's
    // own rate, `pageFrameSeconds` apart (a browser's animation frames): the step goes on the
    // page frame nearest its due time, so a 60 Hz page runs a 30 fps game at 30, not at a
    // mixture of every second and every third page frame from the frames' jitter.
    [[nodiscard]] static bool dueOnPageFrame(double frameSeconds, double elapsed,
                                             double pageFrameSeconds);

    // One step's worth of real time to give the engine, taken from `remaining`. A timed event
    // waited for across a long sleep must fall due on time, but the engine counts at most
    // `maximumStep` of game time a frame, so the sleep is handed over in pieces that size;
    // otherwise the whole time goes in one step (the engine keeps motion from jumping).
    [[nodiscard]] static double nextStep(const Outlook& outlook, double& remaining,
                                         double maximumStep);
};

}  // namespace th
