// Pixel storage for pictures, with the size checked before anything is allocated.
#include "platform/Picture.h"

#include <algorithm>
#include <atomic>

#include "platform/Log.h"
#include "platform/QuotedText.h"

namespace th {

std::optional<std::size_t> Picture::byteSize(int w, int h) {
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        return std::nullopt;
    }
    // maxSide² × 4 is 1 GiB, well inside size_t; the sides were checked first.
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4U;
}

Picture::Picture(int w, int h, std::string pictureName) : name(std::move(pictureName)) {
    if (w > maxSide || h > maxSide) {
        Log::warning("Picture " + quotedForMessage(name) + " of " + std::to_string(w) + "x" +
                     std::to_string(h) + " refused: a side is over " + std::to_string(maxSide));
        return;
    }
    // A picture with no pixels keeps its other side: an empty label still has a line height.
    width = std::max(0, w);
    height = std::max(0, h);
    if (const std::optional<std::size_t> bytes = byteSize(w, h)) {
        rgba.assign(*bytes, 0);
    }
}

bool Picture::dropPixels() const {
    if (!reread || rgba.empty()) {
        return false;
    }
    std::vector<std::uint8_t>().swap(rgba);
    return true;
}

bool Picture::restorePixels() const {
    if (!pixelsDropped()) {
        return true;
    }
    std::vector<std::uint8_t> again = reread ? reread() : std::vector<std::uint8_t>();
    if (again.size() != byteSize(width, height)) {
        Log::warning("The pixels of picture " + quotedForMessage(name) + " could not be had again");
        return false;
    }
    rgba = std::move(again);
    return true;
}

std::uint64_t Picture::nextId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

}  // namespace th
