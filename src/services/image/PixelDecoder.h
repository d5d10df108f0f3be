// Decoding PNG and JPEG bytes into a picture, checked on the header first and scaled down while
// decoding, with the decoders' own messages in the game's log.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ImageFiles.h"

namespace th {

class PixelDecoder {
  public:
    // An interlaced PNG must be held whole while it is decoded; past this it is refused.
    static constexpr std::int64_t kMaxHeldPixels = std::int64_t{16} * 1024 * 1024;

    // The picture, or the reason there is none (the caller logs it). A picture past the limits
    // by its header, or one that ends before its end marker, is refused before decoding.
    // Safe to run on any thread: it logs nothing itself, and a decoder's warning comes back as
    // the result's note.
    [[nodiscard]] static DecodeResult decode(std::span<const std::uint8_t> bytes,
                                             const DecodeLimits& limits, const std::string& what);
};

}  // namespace th
