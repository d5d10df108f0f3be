// PNG IHDR and JPEG SOF parsing.
#include "services/image/ImageHeader.h"

#include <array>

namespace th {

namespace {

// Finds the format and size of a PNG or JPEG by walking its bytes, and tells whether the data
// reaches the format's end. read() picks a parser by the leading signature. isWhole() calls read()
// first, so the two walkers behind it can start just past a signature already checked. The
// functions work on a borrowed span, decode no pixels, and answer malformed or short input with
// std::nullopt or false.
constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The caller makes sure that four bytes are there from `at`. Bytes 00 00 01 00 give 256. The casts
// come before the shifts because a byte of 0x80 or more shifted by 24 would not fit an int.
std::uint32_t bigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return (static_cast<std::uint32_t>(b[at]) << 24) |
           (static_cast<std::uint32_t>(b[at + 1]) << 16) |
           (static_cast<std::uint32_t>(b[at + 2]) << 8) | b[at + 3];
}

// Needs two bytes from `at`; 01 2C gives 300. The result lies between 0 and 65535.
int bigEndian16(std::span<const std::uint8_t> b, std::size_t at) {
    return (b[at] << 8) | b[at + 1];
}

// IHDR must be the first chunk, so the offsets are fixed: 8 bytes of signature, 4 of length and 4
// of type put the width at 16 and the height at 20, ending at 24.
std::optional<ImageHeader> readPng(std::span<const std::uint8_t> b) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') {
        return std::nullopt;
    }
    const std::uint32_t w = bigEndian32(b, 16);
    const std::uint32_t h = bigEndian32(b, 20);
    // PNG allows sizes up to 2^31 - 1, which is also what the casts to int below can hold.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFU || h > 0x7FFFFFFFU) {
        return std::nullopt;
    }
    return ImageHeader{ImageHeader::Format::Png, static_cast<int>(w), static_cast<int>(h)};
}

bool isFrameMarker(std::uint8_t m) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

std::optional<ImageHeader> readJpeg(std::span<const std::uint8_t> b) {
    // Past the FF D8 that read() has checked.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;  // markers without a length
            continue;
        }
        // The length counts its own two bytes but not the two of the marker, so a value below 2 is
        // malformed.
        const int length = bigEndian16(b, at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        if (isFrameMarker(marker)) {
            // Marker, length, one byte of sample precision, height and width make 9 bytes. The
            // height comes before the width.
            if (at + 9 > b.size()) {
                return std::nullopt;
            }
            const int h = bigEndian16(b, at + 5);
            const int w = bigEndian16(b, at + 7);
            if (w == 0 || h == 0) {
                return std::nullopt;
            }
            return ImageHeader{ImageHeader::Format::Jpeg, w, h};
        }
        if (marker == 0xDA || marker == 0xD9) {
            return std::nullopt;  // scan data or the end before any frame header
        }
        // A segment at 2 with length 16 leads to 20. A length past the end of the data makes the
        // loop condition fail, which gives std::nullopt.
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

// Hops from chunk to chunk. The 12 bytes are the length, type and CRC around a chunk's data; the
// CRC is not verified.
bool pngIsWhole(std::span<const std::uint8_t> b) {
    std::size_t at = pngSignature.size();
    while (at + 12 <= b.size()) {
        const std::uint32_t length = bigEndian32(b, at);
        if (length > 0x7FFFFFFFU) {
            return false;
        }
        const bool end =
            b[at + 4] == 'I' && b[at + 5] == 'E' && b[at + 6] == 'N' && b[at + 7] == 'D';
        const std::size_t next = at + 12 + length;
        if (next > b.size()) {
            return false;
        }
        // Tested after the bounds check, so the IEND chunk must itself be complete.
        if (end) {
            return true;
        }
        at = next;
    }
    return false;
}

// The entropy-coded data of a scan runs to the first 0xFF that is neither stuffed (0xFF00) nor
// a restart marker; the place of that marker.
std::size_t afterScanData(std::span<const std::uint8_t> b, std::size_t at) {
    while (at + 1 < b.size()) {
        if (b[at] == 0xFF) {
            const std::uint8_t next = b[at + 1];
            if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) {
                return at;
            }
            // After FF FF the second byte may begin a marker, so the step is one; a stuffed byte
            // or restart marker is skipped as a pair.
            at += next == 0xFF ? 1 : 2;
            continue;
        }
        ++at;
    }
    // No marker was found; the loop in jpegIsWhole() then ends and answers false.
    return b.size();
}

bool jpegIsWhole(std::span<const std::uint8_t> b) {
    std::size_t at = 2;
    while (at + 2 <= b.size()) {
        if (b[at] != 0xFF) {
            return false;
        }
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0xD9) {
            return true;
        }
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        // The loop condition promises two bytes, enough for an end marker that closes the data;
        // other segments need two more for their length.
        if (at + 4 > b.size()) {
            return false;
        }
        const int length = bigEndian16(b, at + 2);
        if (length < 2 || at + 2 + static_cast<std::size_t>(length) > b.size()) {
            return false;
        }
        at += 2 + static_cast<std::size_t>(length);
        // The length of a scan segment covers its header and not the compressed data behind it. A
        // progressive JPEG has several scans, so the walk goes on at the next marker.
        if (marker == 0xDA) {
            at = afterScanData(b, at);
        }
    }
    return false;
}

}  // namespace

bool ImageHeader::isWhole(std::span<const std::uint8_t> bytes) {
    const auto header = read(bytes);
    if (!header) {
        return false;
    }
    return header->format == Format::Png ? pngIsWhole(bytes) : jpegIsWhole(bytes);
}

std::optional<ImageHeader> ImageHeader::read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= pngSignature.size() &&
        std::equal(pngSignature.begin(), pngSignature.end(), bytes.begin())) {
        return readPng(bytes);
    }
    // The third byte is the start of the next marker, which makes a chance match less likely.
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return readJpeg(bytes);
    }
    return std::nullopt;
}

}  // namespace th
