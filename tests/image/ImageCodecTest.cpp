// Saving and loading pictures, and what happens to files that are not what they claim.
#include "services/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/JpegFile.h"
#include "platform/Log.h"

namespace th {
namespace {

namespace fs = std::filesystem;

// Saves generated pictures to a temporary folder, damages their bytes in chosen ways and loads
// them again, to see which files are taken and why others are refused. loadImage gives back only
// an optional picture, so the reason is looked for in the captured log; capture starts in SetUp
// and again for each case in the tests that go through a table. The folder is named after the
// run's seed and the test, so tests do not see each other's files, and TearDown removes it.
class ImageCodecTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("threehands-image-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        Log::startCapture();
    }
    void TearDown() override {
        Log::stopCapture();
        fs::remove_all(dir_);
    }
    [[nodiscard]] std::string file(const std::string& name) const { return (dir_ / name).string(); }

    // Makes each channel depend on the position in a different way, so swapped channels, rows or
    // columns change the bytes. Products over 255 wrap: at x = 40, 280 is stored as 24.
    static Picture pattern(int w, int h) {
        Picture p(w, h, "pattern");
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::uint8_t* px = p.pixel(x, y);
                px[0] = static_cast<std::uint8_t>(x * 7);
                px[1] = static_cast<std::uint8_t>(y * 11);
                px[2] = static_cast<std::uint8_t>((x ^ y) * 3);
                // The left column is fully transparent but still has colour, so a codec that
                // dropped colour under zero alpha would fail the comparison. Elsewhere alpha runs
                // from 128 to 255.
                px[3] = static_cast<std::uint8_t>(x == 0 ? 0 : 128 + (y % 128));
            }
        }
        return p;
    }

    // A file that cannot be opened gives an empty vector.
    static std::vector<char> bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::string& path, const std::vector<char>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
};

TEST_F(ImageCodecTest, SavedPngLoadsBackWithEqualPixels) {
    // Width and height differ, so a mix-up between them would be noticed.
    const Picture original = pattern(37, 23);
    ASSERT_TRUE(savePng(original, file("round.png")));
    // No temporary file may stay beside the finished one.
    EXPECT_FALSE(fs::exists(file("round.png.partial")));
    const auto loaded = loadImage(file("round.png"), 64, 64);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->width, 37);
    EXPECT_EQ(loaded->height, 23);
    EXPECT_EQ(loaded->rgba, original.rgba);
}

TEST_F(ImageCodecTest, BadFilesAreRefusedWithAReason) {
    ASSERT_TRUE(savePng(pattern(40, 40), file("good.png")));
    const std::vector<char> good = bytesOf(file("good.png"));
    write(file("truncated.png"), std::vector<char>(good.begin(), good.begin() + good.size() / 2));
    // The first 33 bytes are the 8-byte signature and the 25-byte IHDR chunk, so the size can be
    // read but there is no image data.
    write(file("header-only.png"), std::vector<char>(good.begin(), good.begin() + 33));
    write(file("garbage.png"), std::vector<char>(500, '\x5a'));
    write(file("empty.png"), {});
    std::vector<char> corrupt = good;
    // The signature and header in front and the 12-byte IEND chunk at the back stay intact, so the
    // size and end marker look right and the damage lies in between.
    for (std::size_t i = 40; i < corrupt.size() - 12; ++i) {
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
    }
    write(file("corrupt.png"), corrupt);
    struct Case {
        std::string name;
        std::string reason;
    };
    const Case cases[] = {
        {"truncated.png", "corrupt"}, {"header-only.png", "corrupt"},
        {"garbage.png", "not a PNG"}, {"empty.png", "empty"},
        {"corrupt.png", "corrupt"},   {"missing.png", "no such file"},
    };
    for (const Case& c : cases) {
        // Several files share the reason "corrupt", so capture starts anew for each one.
        Log::startCapture();
        EXPECT_FALSE(loadImage(file(c.name), 512, 512).has_value()) << c.name;
        EXPECT_TRUE(Log::capturedContains(c.reason)) << c.name;
        EXPECT_TRUE(Log::capturedContains(c.name)) << c.name;
    }
}

TEST_F(ImageCodecTest, WhatFollowsAPicturesEndIsNotItsAndAPictureCutShortIsRefused) {
    ASSERT_TRUE(savePng(pattern(48, 32), file("whole.png")));
    ASSERT_TRUE(test::writeJpeg(pattern(48, 32), file("whole.jpg")));
    const std::vector<char> png = bytesOf(file("whole.png"));
    const std::vector<char> jpeg = bytesOf(file("whole.jpg"));
    // Takes the bytes by value, so the whole picture stays unchanged for the other cases.
    const auto joined = [](std::vector<char> a, std::string_view b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto cut = [](const std::vector<char>& a, std::size_t keep) {
        return std::vector<char>(a.begin(), a.begin() + static_cast<long>(keep));
    };
    struct Case {
        const char* name;
        std::vector<char> bytes;
        bool taken;
    };
    const std::string marker("\xFF\xD9", 2);
    // d.png keeps its full length, with other bytes in place of the closing chunk, so length alone
    // does not make it whole. e.jpg has an end marker after the cut, and it must still be refused:
    // finding the marker somewhere is not enough.
    const Case cases[] = {
        {"a.png", png, true},
        {"b.png", joined(png, "IEND and then some"), true},
        {"c.png", cut(png, png.size() - 1), false},  // the last byte of IEND's check sum
        {"d.png", joined(cut(png, png.size() - 12), "0123456789ab"), false},  // no IEND at all
        {"a.jpg", jpeg, true},
        {"b.jpg", joined(jpeg, std::string(5000, 'm')), true},
        {"c.jpg", joined(jpeg, marker), true},
        {"d.jpg", cut(jpeg, jpeg.size() - 2), false},  // the end marker gone
        {"e.jpg", joined(cut(jpeg, jpeg.size() / 2), marker + "after"), false},
    };
    for (const Case& c : cases) {
        Log::startCapture();
        write(file(c.name), c.bytes);
        const auto loaded = loadImage(file(c.name), 64, 64);
        EXPECT_EQ(loaded.has_value(), c.taken) << c.name;
        if (loaded) {
            EXPECT_EQ(loaded->width, 48) << c.name;
        } else {
            EXPECT_TRUE(Log::capturedContains("ends before its end marker")) << c.name;
        }
    }
}

TEST_F(ImageCodecTest, TheDecodersOwnMessagesGoToTheGamesLogNotRawToStandardError) {
    ASSERT_TRUE(savePng(pattern(40, 40), file("good.png")));
    std::vector<char> corrupt = bytesOf(file("good.png"));
    for (std::size_t i = 40; i < corrupt.size() - 12; ++i) {
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
    }
    write(file("corrupt.png"), corrupt);
    Log::setEnabled(false);  // whatever still reaches standard error is the decoder's own
    ::testing::internal::CaptureStderr();
    const bool loaded = loadImage(file("corrupt.png"), 64, 64).has_value();
    const std::string raw = ::testing::internal::GetCapturedStderr();
    Log::setEnabled(true);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(raw, "");
    // The capture has to record even while output is switched off. The colon at the end is where
    // the decoder's own text follows.
    EXPECT_TRUE(Log::capturedContains("corrupt.png not loaded: corrupt image data: "));
}

TEST_F(ImageCodecTest, OversizeImagesAreRefusedBeforeDecoding) {
    ASSERT_TRUE(savePng(pattern(300, 200), file("wide.png")));
    // One pixel under the width, then one under the height, is refused, while a limit equal to the
    // size passes, so the limits are inclusive.
    EXPECT_FALSE(loadImage(file("wide.png"), 299, 512).has_value());
    EXPECT_FALSE(loadImage(file("wide.png"), 512, 199).has_value());
    EXPECT_TRUE(Log::capturedContains("larger than"));
    EXPECT_TRUE(loadImage(file("wide.png"), 300, 200).has_value());
    // A header claiming a huge picture is refused on the claim alone.
    std::vector<char> bomb = bytesOf(file("wide.png"));
    // Bytes 16 to 19 hold the width, highest byte first. 300 is 00 00 01 2C, and setting byte 17
    // to 1 makes it 65836, far over the 8192 allowed.
    bomb[16] = 0x00;
    bomb[17] = 0x01;  // width 65536 + ...
    write(file("bomb.png"), bomb);
    EXPECT_FALSE(loadImage(file("bomb.png"), 8192, 8192).has_value());
}

TEST_F(ImageCodecTest, HeaderClaimsPastThePictureCapAreRefusedWhateverTheCallerAllows) {
    ASSERT_TRUE(savePng(pattern(30, 20), file("small.png")));
    std::vector<char> bytes = bytesOf(file("small.png"));
    // Writes the highest byte first, as PNG does: 100000 becomes 00 01 86 A0.
    const auto putBigEndian = [&](std::size_t at, std::uint32_t v) {
        for (std::size_t k = 0; k < 4; ++k) {
            bytes[at + k] = static_cast<char>(v >> (24 - 8 * k));
        }
    };
    putBigEndian(16, 100000);  // IHDR width
    putBigEndian(20, 100000);  // IHDR height
    write(file("claims.png"), bytes);
    // The caller's limits would let this size through, so the refusal has to come from the
    // loader's own cap.
    EXPECT_FALSE(loadImage(file("claims.png"), 100000, 100000).has_value());
    EXPECT_TRUE(Log::capturedContains("100000x100000 is larger than 16384x16384"));
    EXPECT_FALSE(Log::capturedContains("corrupt"));  // refused on the claim, never decoded
}

TEST_F(ImageCodecTest, FilesOverTheByteLimitAreNotRead) {
    const std::string big = file("big.png");
    {
        std::ofstream out(big, std::ios::binary);
        // Writing one byte at this offset makes the file exactly one byte longer than the limit
        // without writing the rest. The enclosing block closes the stream before the load.
        out.seekp(static_cast<std::streamoff>(maxImageFileBytes));
        out.put('\0');
    }
    EXPECT_FALSE(loadImage(big, 100000, 100000).has_value());
    EXPECT_TRUE(Log::capturedContains("over the limit"));
}

TEST_F(ImageCodecTest, SaveFailsCleanlyAndKeepsTheOldFile) {
    // An empty picture is refused before a file of that name appears.
    EXPECT_FALSE(savePng(Picture{}, file("none.png")));
    EXPECT_FALSE(fs::exists(file("none.png")));
    // Saving does not create missing folders.
    EXPECT_FALSE(savePng(pattern(4, 4), file("no-such-folder/x.png")));
    ASSERT_TRUE(savePng(pattern(8, 8), file("kept.png")));
    const auto before = bytesOf(file("kept.png"));
    Picture broken(8, 8);
    // An 8 by 8 picture needs 256 bytes. The save has to notice this without touching the file
    // already there.
    broken.rgba.resize(10);  // fewer bytes than its size says
    EXPECT_FALSE(savePng(broken, file("kept.png")));
    EXPECT_EQ(bytesOf(file("kept.png")), before);
}

}  // namespace
}  // namespace th
