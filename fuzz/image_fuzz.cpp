// Picture files from outside: the header read, then the checked decode of PNG and JPEG.
#include <span>

#include "FuzzSupport.h"
#include "platform/Log.h"
#include "services/image/ImageCodec.h"
#include "services/image/ImageHeader.h"

namespace {
// Small limits so a valid header for a large picture is refused instead of decoded slowly.
constexpr int kMaxSide = 256;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    th::Log::setEnabled(false);
    const auto header = th::ImageHeader::read(std::span<const std::uint8_t>(data, size));
    if (header) {
        th::fuzz::check(header->width > 0 && header->height > 0, "a read header has a size");
    }
    static th::fuzz::ScratchFile file(".img");
    const auto picture = th::loadImage(file.write(data, size), kMaxSide, kMaxSide);
    if (picture) {
        th::fuzz::check(header.has_value(), "only a readable header decodes");
        th::fuzz::check(picture->width == header->width && picture->height == header->height,
                        "the picture has the header's size");
        th::fuzz::check(picture->rgba.size() == static_cast<std::size_t>(picture->width) *
                                                    static_cast<std::size_t>(picture->height) * 4,
                        "four bytes a pixel");
    }
    return 0;
}
