// A picture file is refused by its kind and size before any of it is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/TempFolder.h"
#include "shell/PictureFileCheck.h"

namespace th {
namespace {
namespace fs = std::filesystem;

TEST(PictureFileCheck, RefusesFoldersAndLargeFiles) {
    const test::TempFolder folder;
    const fs::path& dir = folder.path();
    const std::string whole = (dir / "whole.png").string();
    std::ofstream(whole, std::ios::binary)
        << std::string("\x89PNG....\0\0\0\0IEND\xAE\x42\x60\x82", 20);
    EXPECT_EQ(PictureFileCheck::refusal(whole, 1024), "");
    EXPECT_EQ(PictureFileCheck::refusal(whole, 10), "the file is larger than 0 MB");
    EXPECT_EQ(PictureFileCheck::refusal(dir.string(), 1024), "not a picture file");
    EXPECT_EQ(PictureFileCheck::refusal((dir / "none.png").string(), 1024), "not a picture file");
}

}  // namespace
}  // namespace th
