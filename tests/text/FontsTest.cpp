// Finding fonts: the player's choice, the default, the fallbacks and no font at all.
#include "text/Fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/Log.h"
#include "text/Font.h"
#include "text/TextRenderer.h"

namespace th {
namespace {

// Checks which face Fonts hands out as the override, the default paths and the search root become
// unusable in turn, and how many log lines that costs. A test sets a FontSearch, asks for the
// regular face with get(false) and the bold one with get(true), or draws through TextRenderer,
// which uses the same fonts. Fonts and Log are shared by the whole program, so the fixture starts
// a capture before each test and resets both afterwards. The damaged files are cut from a real
// DejaVu face, which must be installed in this folder; the closing slash matters, as file names
// are appended directly.
const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error; the at() calls that read the
// header would then throw.
std::vector<char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The cast to unsigned char matters: where char is signed, a byte such as 0xFF would otherwise
// widen to 0xFFFFFFFF and overwrite the bytes already gathered. Bytes 00 01 02 03 give 66051.
std::uint32_t bigEndian32(const std::vector<char>& b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        v = (v << 8) | static_cast<unsigned char>(b.at(at + k));
    }
    return v;
}

// Where a table of a TrueType file starts and how long it is, read from its directory.
std::pair<std::size_t, std::size_t> tableOf(const std::vector<char>& font, std::string_view tag) {
    // The number of tables is a big-endian 16-bit value in bytes 4 and 5 of the header.
    const std::size_t count =
        (static_cast<unsigned char>(font.at(4)) << 8) | static_cast<unsigned char>(font.at(5));
    for (std::size_t i = 0; i < count; ++i) {
        // A 12-byte header is followed by 16-byte entries, each with its tag first, the table's
        // offset at 8 and its length at 12. Entry 2 starts at 44, so its offset is read at 52 and
        // its length at 56.
        const std::size_t entry = 12 + 16 * i;
        if (std::string_view(&font.at(entry), 4) == tag) {
            return {bigEndian32(font, entry + 8), bigEndian32(font, entry + 12)};
        }
    }
    // A missing table comes back as an empty one at 0; a cut computed from that would leave an
    // empty file.
    return {0, 0};
}

// Damaged copies of a real face, each a different way a font file goes wrong.
class BadFontFiles {
  public:
    BadFontFiles() : dir_(fs::temp_directory_path() / ("threehands-bad-fonts-" + suffix())) {
        fs::create_directories(dir_);
        const std::vector<char> good = bytesOf(dejavu + "DejaVuSans.ttf");
        const std::size_t tables =
            (static_cast<unsigned char>(good.at(4)) << 8) | static_cast<unsigned char>(good.at(5));
        const auto cutAt = [&](std::size_t n) {
            return std::vector<char>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        };
        const auto [glyf, glyfLength] = tableOf(good, "glyf");
        const auto [loca, locaLength] = tableOf(good, "loca");
        write(dir_ / "empty.ttf", {});
        write(dir_ / "header-only.ttf", cutAt(12));
        // The header still announces every table while half the entries are gone: with 10 tables
        // the file ends at 12 + 80 = 92 bytes.
        write(dir_ / "half-directory.ttf", cutAt(12 + 16 * tables / 2));
        // The directory is whole here, but the data stops in the middle of the table it points to.
        write(dir_ / "cut-in-glyf.ttf", cutAt(glyf + glyfLength / 2));
        write(dir_ / "cut-in-loca.ttf", cutAt(loca + locaLength / 2));
        std::vector<char> noise(65536);
        // The fixed seed writes the same noise on each run, so a failure can be repeated.
        std::mt19937 random(3);
        for (char& c : noise) {
            c = static_cast<char>(random());
        }
        write(dir_ / "noise.ttf", noise);
        std::vector<char> directory = good;
        for (std::size_t i = 0; i < tables; ++i) {
            // Byte 8 of an entry is the top byte of the offset, so each table now claims to start
            // at 0x7F000000 or later, about 2 GB in.
            directory.at(12 + 16 * i + 8) = static_cast<char>(0x7F);  // every table past the end
        }
        write(dir_ / "bad-directory.ttf", directory);
        fs::create_directories(dir_ / "folder.ttf");
    }
    // The overload with an error code is used so that a failed clean-up does not throw out of the
    // destructor, which would end the program.
    ~BadFontFiles() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    // A copy would delete the folder while the first object still needs it.
    BadFontFiles(const BadFontFiles&) = delete;
    BadFontFiles& operator=(const BadFontFiles&) = delete;

    [[nodiscard]] std::string path(const std::string& name) const { return (dir_ / name).string(); }
    [[nodiscard]] std::string folder() const { return dir_.string(); }
    // Must match the names written in the constructor, except for missing.ttf, which is left out
    // there on purpose to stand for a path with nothing behind it.
    static std::vector<std::string> names() {
        return {"empty.ttf",         "header-only.ttf", "half-directory.ttf",
                "cut-in-glyf.ttf",   "cut-in-loca.ttf", "noise.ttf",
                "bad-directory.ttf", "folder.ttf",      "missing.ttf"};
    }

  private:
    static std::string suffix() {
        // Puts the running test's name into the folder's name, so two tests using these files do
        // not share a folder. There is no current test outside a running one, so the object can
        // only be built inside a test.
        return std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    fs::path dir_;
};

// Counts lines, not occurrences: a line that holds the fragment twice adds one.
int linesMentioning(const std::string& fragment) {
    int count = 0;
    for (const std::string& line : Log::captured()) {
        count += line.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

class FontsTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::startCapture(); }
    void TearDown() override {
        Log::stopCapture();
        Fonts::reset();
    }
    // No override, and default paths and a search root that do not exist, so no step of the search
    // can succeed.
    static FontSearch nowhere() {
        return {"", "/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf", "/nonexistent"};
    }
};

// Rendering, measuring and drawing each need a font, yet together they may log the notice only
// once.
TEST_F(FontsTest, NoFontDrawsEmptyLabelsAndSaysWhyOnce) {
    Fonts::setSearch(nowhere());
    LabelStyle style;
    style.boxWidth = 100;
    EXPECT_TRUE(TextRenderer::render("Chips: 10000", style).empty());
    EXPECT_EQ(TextRenderer::measure("Chips", style), TextSize{});
    Picture target(10, 10);
    TextRenderer::drawInto(target, 0, 0, "x", style);
    EXPECT_EQ(target.pixel(5, 5)[3], 0);
    int notices = 0;
    for (const std::string& line : Log::captured()) {
        notices += line.find("No usable font") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(notices, 1);
}

// The bold face is found from the override's own file name, DejaVuSerif.ttf leading to
// DejaVuSerif-Bold.ttf. The later setOverride must also replace a face that is already loaded.
TEST_F(FontsTest, OverrideWinsAndBringsItsBoldSibling) {
    FontSearch search;
    search.overridePath = dejavu + "DejaVuSerif.ttf";
    Fonts::setSearch(search);
    ASSERT_NE(Fonts::get(false), nullptr);
    EXPECT_EQ(Fonts::get(false)->path(), dejavu + "DejaVuSerif.ttf");
    EXPECT_EQ(Fonts::get(true)->path(), dejavu + "DejaVuSerif-Bold.ttf");
    Fonts::setOverride(dejavu + "DejaVuSansMono.ttf");
    EXPECT_EQ(Fonts::get(false)->path(), dejavu + "DejaVuSansMono.ttf");
}

TEST_F(FontsTest, UnusableOverrideFallsBackToTheDefaultWithAWarning) {
    const std::string junk =
        (std::filesystem::temp_directory_path() / "threehands-not-a-font.ttf").string();
    {
        // The inner block closes the stream, so the bytes are on disk before Fonts opens the file.
        std::ofstream out(junk, std::ios::binary);
        out << "this is not a TrueType file at all, just some bytes";
    }
    FontSearch search;
    search.overridePath = junk;
    Fonts::setSearch(search);
    ASSERT_NE(Fonts::get(false), nullptr);
    EXPECT_EQ(Fonts::get(false)->path(), search.regularPath);
    EXPECT_TRUE(Log::capturedContains("is not usable"));
    std::filesystem::remove(junk);
}

TEST_F(FontsTest, BadFontFilesFallBackToDejaVuWithOneLineEach) {
    const BadFontFiles files;
    for (const std::string& name : BadFontFiles::names()) {
        // The count of "is not usable" below is meant per file, so the capture has to begin anew
        // on each pass.
        Log::startCapture();
        FontSearch search;
        search.overridePath = files.path(name);
        Fonts::setSearch(search);
        ASSERT_NE(Fonts::get(false), nullptr) << name;
        EXPECT_EQ(Fonts::get(false)->path(), search.regularPath) << name;
        ASSERT_NE(Fonts::get(true), nullptr) << name;
        EXPECT_EQ(Fonts::get(true)->path(), search.boldPath) << name;
        EXPECT_FALSE(TextRenderer::render("Chips: 10000", LabelStyle{}).empty()) << name;
        // Two lookups and a render have gone by at this point, and the bad file must still be
        // reported just once.
        EXPECT_EQ(linesMentioning(name), 1) << name;
        EXPECT_EQ(linesMentioning("is not usable"), 1) << name;
    }
}

TEST_F(FontsTest, WhenEvenTheFallbacksAreBrokenLabelsDrawNothingAndOneLineSaysSo) {
    const BadFontFiles files;
    // Override, regular and bold are all damaged, and the search root is the folder of damaged
    // files, so looking further finds nothing usable either.
    FontSearch search{files.path("noise.ttf"), files.path("cut-in-glyf.ttf"),
                      files.path("bad-directory.ttf"), files.folder()};
    Fonts::setSearch(search);
    LabelStyle style;
    EXPECT_TRUE(TextRenderer::render("Chips: 10000", style).empty());
    EXPECT_EQ(TextRenderer::measure("Chips", style), TextSize{});
    EXPECT_EQ(Fonts::get(true), nullptr);
    EXPECT_EQ(linesMentioning("No usable font"), 1);
    EXPECT_EQ(Log::captured().size(), 1U);
}

TEST_F(FontsTest, MissingDefaultsFallBackToAnyFontUnderTheSearchRoot) {
    FontSearch search = nowhere();
    search.searchRoot = dejavu;
    Fonts::setSearch(search);
    Font* regular = Fonts::get(false);
    ASSERT_NE(regular, nullptr);
    // rfind with position 0 can only match at the start, so this asks whether the path begins with
    // the folder.
    EXPECT_EQ(regular->path().rfind(dejavu, 0), 0U);
    EXPECT_EQ(regular->path().find("Bold"), std::string::npos);
    ASSERT_NE(Fonts::get(true), nullptr);
    EXPECT_NE(Fonts::get(true)->path().find("Bold"), std::string::npos);
}

// Equal addresses show that the second request was served from the cache, and that adding size 48
// in between did not move the glyph of size 12.
TEST_F(FontsTest, GlyphsAreCachedPerSize) {
    Fonts::setSearch(FontSearch{});
    Font* font = Fonts::get(false);
    ASSERT_NE(font, nullptr);
    const Glyph& small = font->glyph(U'A', 12);
    const Glyph& large = font->glyph(U'A', 48);
    EXPECT_EQ(&font->glyph(U'A', 12), &small);
    EXPECT_GT(large.height, 3 * small.height);
    EXPECT_GT(font->glyph(U'A', 100000).height, large.height);  // clamped, not refused
}

}  // namespace
}  // namespace th
