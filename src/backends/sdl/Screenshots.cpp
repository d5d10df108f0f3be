// Screenshots share one offscreen target, so a script's pictures reuse the textures.
#include "backends/sdl/Screenshots.h"

#include <cmath>

#include "backends/sdl/Letterbox.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "platform/Engine.h"

namespace th {

Screenshots::Screenshots(Engine& engine, int width, int height)
    : engine_(engine), width_(width), height_(height) {
    // A size of zero or less leaves the engine's view as it was.
    if (width > 0 && height > 0) {
        engine_.setViewSize(Letterbox::fit(width, height).viewSize());
    }
}

Screenshots::~Screenshots() = default;

std::string Screenshots::write(const std::string& file) {
    if (file.empty()) {
        return "screenshot needs a file name";
    }
    if (!renderer_) {
        renderer_ = std::make_unique<OffscreenRenderer>(width_, height_);
    }
    return renderer_->screenshot(engine_.scene(), file);
}

std::string Screenshots::writeAt(const std::string& file, double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        return "the time of a screenshot must be 0 seconds or more";
    }
    double frame = engine_.time().targetFrameSeconds();
    // A frame time that is zero, negative or not finite would break the division below, so 1/30
    // second stands in.
    if (!std::isfinite(frame) || frame <= 0.0) {
        frame = 1.0 / 30.0;
    }
    // Part frames round up: 0.05 s at 1/30 s is 1.5 frames, so 2, plus kStartFrames makes 4 steps.
    // Subtracting 1e-9 keeps a quotient that lands a hair above a whole number from costing an
    // extra frame.
    const auto frames = static_cast<long>(std::ceil(seconds / frame - 1e-9)) + kStartFrames;
    // A quit request ends the stepping early, but the picture is still written.
    for (long i = 0; i < frames && !engine_.quitRequested(); ++i) {
        engine_.step(frame);
    }
    return write(file);
}

std::function<std::string(const std::string&)> Screenshots::hook() {
    // The function holds this object's address, so it must not be called after the object is gone.
    return [this](const std::string& file) { return write(file); };
}

}  // namespace th
