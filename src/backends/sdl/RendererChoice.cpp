// Picks the renderer by what a frame costs on this machine.
#include "backends/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace th {
namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for bytes above 0x7F.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool anyEntryStartsWith(const std::filesystem::path& folder, std::string_view prefix) {
    // The error_code overloads keep a missing or unreadable folder from throwing: the loop ends
    // and the answer is false.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "renderD128" passes for "renderD", "card0" does not.
        if (it->path().filename().string().rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> RendererChoice::parse(std::string_view typed) {
    const std::string wanted = lowered(typed);
    for (const std::string_view name : kNames) {
        // Only a whole name matches: "OpenGL" gives "opengl", while "open" gives none.
        if (name == wanted) {
            return std::string(name);
        }
    }
    return std::nullopt;
}

bool RendererChoice::isSoftwareOpenGl(std::string_view glRenderer) {
    const std::string name = lowered(glRenderer);
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast"}) {
        // A substring is enough, since drivers add version details around the name.
        if (name.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool RendererChoice::hasGraphicsDevice() {
    // Mesa's GPU drivers open a render node; NVIDIA's own driver its /dev/nvidia devices.
    return anyEntryStartsWith("/dev/dri", "renderD") || anyEntryStartsWith("/dev", "nvidia");
}

void RendererChoice::drawSoftwareOpenGlOnOneThread() {
    setenv(kMesaThreads, "0", 0);
}

}  // namespace th
