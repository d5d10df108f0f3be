// Reading picture files with their size, format and completeness checked first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/image/CodecImageFiles.h"
#include "services/image/ImageCodec.h"

namespace th {
namespace {
namespace fs = std::filesystem;

// Checks the end-marker test on bare strings, then a full read from disk. The read returns the
// picture or leaves it empty and fills in a reason, tried on a whole PNG, the same file cut short
// and a missing one.
TEST(CodecImageFiles, AFileIsWholeOnlyWithItsEndMarker) {
    // The length is given because the text begins with zero bytes and would otherwise end at the
    // first. These twelve bytes are the closing chunk of a PNG.
    const std::string iend("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    struct Case {
        std::string tail;
        bool whole;
    };
    const Case cases[] = {
        {iend, true},
        {std::string("..\xFF\xD9", 4), true},
        {std::string("..\xFF\xD9\0\0", 6), true},  // padding after the end of a JPEG
        {std::string("..\xFF\xD9zz", 6), false},
        {iend.substr(0, 9), false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodecImageFiles::endsWhole(c.tail), c.whole) << c.tail.size();
    }
}

TEST(CodecImageFiles, ReadsAWholePictureAndRefusesACutOneWithAReason) {
    const fs::path dir = fs::temp_directory_path() / "threehands-codec-image-files";
    // The folder's name is fixed, so leftovers of an earlier run are cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Picture picture(40, 30);
    const std::string path = (dir / "whole.png").string();
    ASSERT_EQ(writePng(picture, path), "");
    CodecImageFiles files;
    std::string error;
    const auto read = files.read(path, 1 << 20, 64, error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 40);

    // Five bytes less cuts into the twelve-byte closing chunk only.
    fs::resize_file(path, fs::file_size(path) - 5);
    EXPECT_FALSE(files.read(path, 1 << 20, 64, error));
    EXPECT_EQ(error, "not a whole PNG or JPEG picture");
    EXPECT_FALSE(files.read((dir / "none.png").string(), 1 << 20, 64, error));
    EXPECT_EQ(error, "no such picture file");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace th
