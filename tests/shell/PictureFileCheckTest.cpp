// A picture file is refused by its kind, size and ending before any of it is decoded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/TempFolder.h"
#include "shell/PictureFileCheck.h"

namespace th {
namespace {
namespace fs = std::filesystem;

TEST(PictureFileCheck, AFileIsWholeOnlyWithItsEndMarker) {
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
        EXPECT_EQ(PictureFileCheck::endsWhole(c.tail), c.whole) << c.tail.size();
    }
}

TEST(PictureFileCheck, RefusesFoldersLargeFilesAndCutOnes) {
    const test::TempFolder folder;
    const fs::path& dir = folder.path();
    const std::string whole = (dir / "whole.png").string();
    std::ofstream(whole, std::ios::binary)
        << std::string("\x89PNG....\0\0\0\0IEND\xAE\x42\x60\x82", 20);
    EXPECT_EQ(PictureFileCheck::refusal(whole, 1024), "");
    EXPECT_EQ(PictureFileCheck::refusal(whole, 10), "the file is larger than 0 MB");
    EXPECT_EQ(PictureFileCheck::refusal(dir.string(), 1024), "not a picture file");
    EXPECT_EQ(PictureFileCheck::refusal((dir / "none.png").string(), 1024), "not a picture file");
    fs::resize_file(whole, 15);
    EXPECT_EQ(PictureFileCheck::refusal(whole, 1024), "not a whole PNG or JPEG picture");
}

}  // namespace
}  // namespace th
