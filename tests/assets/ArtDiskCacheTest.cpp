// The art cache on disk: a picture comes back as stored, and anything damaged, stale or of
// another size reads as missing, so the catalog paints it again.
#include "assets/ArtDiskCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/ArtCatalog.h"
#include "platform/Log.h"
#include "services/TempFolder.h"

namespace th {
namespace {

Picture gradient(int w, int h) {
    Picture p(w, h, "gradient");
    for (std::size_t i = 0; i < p.rgba.size(); ++i) {
        p.rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    }
    return p;
}

TEST(ArtDiskCache, GivesBackWhatWasStored) {
    test::TempFolder temp;
    const ArtDiskCache disk(temp.path() / "art", "v1");
    ASSERT_TRUE(disk.usable());
    const Picture stored = gradient(33, 17);
    ASSERT_TRUE(disk.write("backs/3", stored));
    const std::optional<Picture> back = disk.read("backs/3", 33, 17);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->rgba, stored.rgba);
    EXPECT_FALSE(disk.read("backs/4", 33, 17).has_value());
    EXPECT_FALSE(disk.read("backs/3", 17, 33).has_value()) << "another size is another picture";
    // The rename leaves no temporary file behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(disk.folder())) {
        EXPECT_EQ(entry.path().extension(), ".art") << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 1);
}

struct Damage {
    const char* name;
    void (*apply)(std::string& bytes);
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, ReadsAsMissing) {
    test::TempFolder temp;
    const ArtDiskCache disk(temp.path() / "art", "v1");
    ASSERT_TRUE(disk.write("faces/0", gradient(20, 10)));
    const std::filesystem::path file = disk.fileOf("faces/0", 20, 10);
    std::string bytes = test::readFile(file);
    GetParam().apply(bytes);
    test::writeFile(file, bytes);
    EXPECT_FALSE(disk.read("faces/0", 20, 10).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(Damage{"Empty", [](std::string& b) { b.clear(); }},
                      Damage{"HeaderOnly", [](std::string& b) { b.resize(32); }},
                      Damage{"Truncated", [](std::string& b) { b.resize(b.size() - 1); }},
                      Damage{"Longer", [](std::string& b) { b += "x"; }},
                      Damage{"PixelFlipped", [](std::string& b) { b[b.size() / 2] ^= 0x40; }},
                      Damage{"WrongMagic", [](std::string& b) { b[0] = 'X'; }},
                      Damage{"OtherSize", [](std::string& b) { b[16] = 21; }}),
    [](const ::testing::TestParamInfo<Damage>& test) { return std::string(test.param.name); });

TEST(ArtDiskCache, AnotherVersionNeitherReadsNorKeepsTheOldFiles) {
    test::TempFolder temp;
    std::filesystem::path oldFolder;
    {
        const ArtDiskCache before(temp.path() / "art", "painters of last week");
        ASSERT_TRUE(before.write("icons/2", gradient(8, 8)));
        oldFolder = before.folder();
    }
    const ArtDiskCache now(temp.path() / "art", "painters of today");
    EXPECT_FALSE(now.read("icons/2", 8, 8).has_value());
    EXPECT_FALSE(std::filesystem::exists(oldFolder)) << "a stale version's folder is removed";
}

TEST(ArtDiskCache, AFolderThatCannotBeMadeOnlyTurnsTheCacheOff) {
    test::TempFolder temp;
    test::writeFile(temp.path() / "art", "a file where the folder should be");
    const ArtDiskCache disk(temp.path() / "art", "v1");
    EXPECT_FALSE(disk.usable());
    EXPECT_FALSE(disk.write("x", gradient(4, 4)));
    EXPECT_FALSE(disk.read("x", 4, 4).has_value());
}

// A cache that cannot keep its pictures (here a file took its folder's place; a full disk is
// the same) says so once, with the system's reason, however many pictures fail after.
TEST(ArtDiskCache, FailedWritesAreLoggedOnceWithTheReason) {
    test::TempFolder temp;
    const ArtDiskCache disk(temp.path() / "art", "v1");
    ASSERT_TRUE(disk.usable());
    std::filesystem::remove_all(disk.folder());
    test::writeFile(disk.folder(), "in the way");
    Log::startCapture();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(disk.write("backs/" + std::to_string(i), gradient(4, 4)));
    }
    Log::stopCapture();
    int lines = 0;
    for (const std::string& line : Log::captured()) {
        lines += line.find("Art cache") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Log::capturedContains("Not a directory"));
}

// Through the catalog: a damaged file is painted again when its pixels are first wanted, the
// same as a fresh painting, and stored again so the next start reads it.
TEST(ArtCatalogOnDisk, ADamagedPictureIsPaintedAgainAndStored) {
    test::TempFolder temp;
    ArtCatalog::clear();
    const PictureRef painted = ArtCatalog::get(ArtCategory::CardBack, 2);
    ASSERT_NE(painted, nullptr);
    const auto disk = std::make_shared<const ArtDiskCache>(temp.path() / "art", "v1");
    ArtCatalog::setDiskCache(disk);
    ArtCatalog::clear();
    const auto [w, h] = ArtCatalog::size(ArtCategory::CardBack);
    {
        const PictureRef first = ArtCatalog::get(ArtCategory::CardBack, 2);
        EXPECT_EQ(first->rgba, painted->rgba);
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(disk->folder())) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 1U);
    std::string bytes = test::readFile(files[0]);
    bytes[bytes.size() - 100] ^= 0x7f;
    test::writeFile(files[0], bytes);
    ASSERT_FALSE(disk->read("1/2", w, h).has_value());

    const PictureRef again = ArtCatalog::get(ArtCategory::CardBack, 2);
    EXPECT_TRUE(again->pixelsDropped()) << "a file that looks whole is read when first drawn";
    ASSERT_TRUE(again->restorePixels());
    EXPECT_EQ(again->rgba, painted->rgba);
    const std::optional<Picture> stored = disk->read("1/2", w, h);
    ASSERT_TRUE(stored.has_value()) << "the repainted picture is stored again";
    EXPECT_EQ(stored->rgba, painted->rgba);
    ArtCatalog::setDiskCache(nullptr);
    ArtCatalog::clear();
}

TEST(ArtCatalogOnDisk, UnwatchedRunsStoreNoBlankPictures) {
    test::TempFolder temp;
    const auto disk = std::make_shared<const ArtDiskCache>(temp.path() / "art", "v1");
    ArtCatalog::setDiskCache(disk);
    ArtCatalog::clear();
    ArtCatalog::setBlank(true);
    EXPECT_NE(ArtCatalog::get(ArtCategory::Icon, 0), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(disk->folder()));
    ArtCatalog::setBlank(false);
    ArtCatalog::setDiskCache(nullptr);
    ArtCatalog::clear();
}

int filesIn(const std::filesystem::path& folder) {
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
    }
    return files;
}

// The art installed with the game is read first and never written; a damaged or missing
// shipped picture falls through to the player's own cache.
TEST(ArtDiskCache, ShippedPicturesAreReadFirstAndNeverWritten) {
    test::TempFolder temp;
    const Picture shippedBack = gradient(20, 10);
    {
        const ArtDiskCache build(temp.path() / "shipped", "v1");
        ASSERT_TRUE(build.write("backs/1", shippedBack));
        ASSERT_TRUE(build.write("backs/2", gradient(20, 10)));
    }
    ArtDiskCache disk(temp.path() / "mine", "v1");
    disk.readAlsoFrom(temp.path() / "shipped");
    ASSERT_TRUE(disk.hasShipped());
    const std::optional<Picture> back = disk.read("backs/1", 20, 10);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->rgba, shippedBack.rgba);
    EXPECT_EQ(filesIn(disk.folder()), 0) << "a shipped picture is not copied";

    // A damaged shipped file reads as missing; what the player's cache holds answers instead.
    const std::filesystem::path shippedFile = temp.path() / "shipped" / disk.folder().filename() /
                                              disk.fileOf("backs/2", 20, 10).filename();
    std::string bytes = test::readFile(shippedFile);
    bytes[bytes.size() - 1] ^= 0x55;
    test::writeFile(shippedFile, bytes);
    EXPECT_FALSE(disk.read("backs/2", 20, 10).has_value());
    const Picture mine = gradient(20, 10);
    ASSERT_TRUE(disk.write("backs/2", mine));
    EXPECT_EQ(disk.read("backs/2", 20, 10)->rgba, mine.rgba);
    EXPECT_EQ(test::readFile(shippedFile), bytes) << "the shipped file is left as it is";

    // Another build's shipped art is not this build's.
    ArtDiskCache other(temp.path() / "other", "v2");
    other.readAlsoFrom(temp.path() / "shipped");
    EXPECT_FALSE(other.hasShipped());
    EXPECT_FALSE(other.read("backs/1", 20, 10).has_value());
}

// A shop tile is made from the full picture, which is not stored: a later start reads the
// tile and never needs the full one.
TEST(ArtCatalogOnDisk, APictureDrawnOnlyToMakeAnotherIsNotStored) {
    test::TempFolder temp;
    const auto disk = std::make_shared<const ArtDiskCache>(temp.path() / "art", "v1");
    ArtCatalog::setDiskCache(disk);
    ArtCatalog::clear();
    const Picture tile = ArtCatalog::derived("tile", 8, 8, [](Picture& into) {
        const PictureRef full = ArtCatalog::get(ArtCategory::CardBack, 3);
        ASSERT_NE(full, nullptr);
        into.rgba.assign(into.rgba.size(), full->rgba[0]);
    });
    EXPECT_EQ(filesIn(disk->folder()), 1);
    EXPECT_TRUE(disk->read("tile", 8, 8).has_value());
    const auto [w, h] = ArtCatalog::size(ArtCategory::CardBack);
    EXPECT_FALSE(disk->read("1/3", w, h).has_value());
    // Asked for by itself, the full picture is stored as before.
    ArtCatalog::clear();
    EXPECT_NE(ArtCatalog::get(ArtCategory::CardBack, 3), nullptr);
    EXPECT_TRUE(disk->read("1/3", w, h).has_value());
    ArtCatalog::setDiskCache(nullptr);
    ArtCatalog::clear();
}

// A picture the cache holds lets go of its pixels once a renderer has them, and has the same
// pixels back when wanted again: read from the file, or painted (and stored) again when the
// player emptied the cache meanwhile. A picture nothing could give back keeps its pixels.
TEST(ArtCatalogOnDisk, PixelsLetGoOfComeBackTheSameFromTheFileOrPaintedAgain) {
    test::TempFolder temp;
    ArtCatalog::clear();
    const PictureRef painted = ArtCatalog::get(ArtCategory::Avatar, 5);
    ASSERT_NE(painted, nullptr);
    EXPECT_FALSE(painted->dropPixels()) << "without a disk cache there is no way back";
    EXPECT_FALSE(painted->pixelsDropped());
    const auto disk = std::make_shared<const ArtDiskCache>(temp.path() / "art", "v1");
    ArtCatalog::setDiskCache(disk);
    ArtCatalog::clear();
    const PictureRef drawn = ArtCatalog::get(ArtCategory::Avatar, 5);
    ASSERT_EQ(drawn->rgba, painted->rgba) << "painted now, stored for later";
    const std::vector<std::uint8_t> expected = painted->rgba;
    struct Case {
        const char* what;
        void (*before)(const ArtDiskCache&);
    };
    for (const Case& c : {Case{"read back from its file", [](const ArtDiskCache&) {}},
                          Case{"painted again with the cache emptied", [](const ArtDiskCache& d) {
                                   std::filesystem::remove_all(d.folder());
                                   std::filesystem::create_directories(d.folder());
                               }}}) {
        ASSERT_TRUE(drawn->dropPixels()) << c.what;
        EXPECT_TRUE(drawn->pixelsDropped()) << c.what;
        EXPECT_TRUE(drawn->rgba.empty()) << c.what;
        c.before(*disk);
        ASSERT_TRUE(drawn->restorePixels()) << c.what;
        EXPECT_EQ(drawn->rgba, expected) << c.what;
    }
    const auto [w, h] = ArtCatalog::size(ArtCategory::Avatar);
    EXPECT_TRUE(disk->holds("4/5", w, h)) << "the picture painted again is stored again";
    ArtCatalog::setDiskCache(nullptr);
    ArtCatalog::clear();
}

}  // namespace
}  // namespace th
