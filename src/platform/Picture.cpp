// Pixel storage for pictures.
#include "platform/Picture.h"

#include <atomic>

namespace th {

// Pixels start as transparent black. A width or height of zero or less gives no pixels, though
// both sizes are kept as passed.
Picture::Picture(int w, int h, std::string pictureName)
    : width(w),
      height(h),
      name(std::move(pictureName)),
      rgba(static_cast<std::size_t>(w > 0 && h > 0 ? w * h * 4 : 0), 0) {}

std::uint64_t Picture::nextId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

}  // namespace th
