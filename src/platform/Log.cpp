// Log lines go to standard error unless switched off; capture keeps them for tests.
#include "platform/Log.h"

#include <iostream>

namespace th {
namespace {
// Lines and warnings meet in one write, which tests capture and output separately, so a text may
// reach the buffer, standard error, both or neither. The two switches and the buffer are shared by
// the whole process.
bool outputOn = true;
bool capturing = false;
std::vector<std::string>& captureBuffer() {
    static std::vector<std::string> lines;
    return lines;
}
}  // namespace

void Log::line(std::string_view text) {
    write(Level::Line, text);
}
void Log::warning(std::string_view text) {
    write(Level::Warning, text);
}

void Log::setEnabled(bool enabled) {
    outputOn = enabled;
}
bool Log::enabled() {
    return outputOn;
}

void Log::startCapture() {
    // Each start drops the earlier lines, while stopping keeps them readable.
    captureBuffer().clear();
    capturing = true;
}
void Log::stopCapture() {
    capturing = false;
}
const std::vector<std::string>& Log::captured() {
    return captureBuffer();
}

bool Log::capturedContains(std::string_view fragment) {
    for (const auto& l : captureBuffer()) {
        if (l.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Log::write(Level level, std::string_view text) {
    if (capturing) {
        // The bare text is kept, without the "warning: " prefix, so captured warnings look like
        // plain lines.
        captureBuffer().emplace_back(text);
    }
    if (outputOn) {
        std::cerr << (level == Level::Warning ? "warning: " : "") << text << '\n';
    }
}

}  // namespace th
