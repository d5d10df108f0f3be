// Telling formats and sizes from the first bytes of an image file.
#include "services/image/ImageHeader.h"

#include <gtest/gtest.h>

#include <vector>

namespace th {
namespace {

// Builds the first 24 bytes of a PNG: the signature, the length and type of the IHDR chunk, then
// width and height. Nothing follows, so read() has to manage with the head alone.
std::vector<std::uint8_t> pngHead(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (std::uint32_t v : {w, h}) {
        // High byte first: 640 is 0x280 and becomes 00 00 02 80.
        for (int shift = 24; shift >= 0; shift -= 8) {
            b.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    return b;
}

// SOI, an APP0 segment, then a baseline frame header.
std::vector<std::uint8_t> jpegHead(int w, int h) {
    // The APP0 length of 4 counts its own two bytes, so two bytes of content follow. The frame
    // header stores height before width: 1024 by 768 ends in 03 00 04 00.
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0x00,
            0x04,
            0x00,
            0x00,
            0xFF,
            0xC0,
            0x00,
            0x11,
            0x08,
            static_cast<std::uint8_t>(h >> 8),
            static_cast<std::uint8_t>(h),
            static_cast<std::uint8_t>(w >> 8),
            static_cast<std::uint8_t>(w)};
}

TEST(ImageHeader, ReadsPngAndJpegSizes) {
    const auto png = ImageHeader::read(pngHead(640, 480));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->format, ImageHeader::Format::Png);
    EXPECT_EQ(png->width, 640);
    EXPECT_EQ(png->height, 480);
    const auto jpeg = ImageHeader::read(jpegHead(1024, 768));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->format, ImageHeader::Format::Jpeg);
    EXPECT_EQ(jpeg->width, 1024);
    EXPECT_EQ(jpeg->height, 768);
}

TEST(ImageHeader, RejectsBytesThatAreNotAReadableHeader) {
    auto shortPng = pngHead(10, 10);
    // 20 bytes end right after the width, before the height.
    shortPng.resize(20);
    auto zeroPng = pngHead(0, 10);
    // 0x80000000 is one more than a 32-bit signed int can hold.
    auto hugePng = pngHead(0x80000000U, 1);
    auto noFrame = jpegHead(10, 10);
    noFrame[9] = 0xDA;  // scan data before any frame header
    auto badLength = jpegHead(10, 10);
    // Makes the APP0 length 1, less than the two bytes of the length field itself, so it cannot
    // lead to a next segment.
    badLength[5] = 0x01;
    // The last case is all 0xFF: its first byte fits a JPEG, its second does not.
    const std::vector<std::vector<std::uint8_t>> cases{{},
                                                       {0x89, 'P'},
                                                       shortPng,
                                                       zeroPng,
                                                       hugePng,
                                                       noFrame,
                                                       badLength,
                                                       {'G', 'I', 'F', '8'},
                                                       std::vector<std::uint8_t>(64, 0xFF)};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(ImageHeader::read(cases[i])) << "case " << i;
    }
}

}  // namespace
}  // namespace th
