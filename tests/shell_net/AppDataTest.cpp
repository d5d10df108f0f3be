// Tiles: the icon cache shared by name, outside names and icons checked, the store link.
#include "shell/AppData.h"

#include <filesystem>

#include "NetFixture.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/NetworkSettings.h"

namespace th::test {
namespace {

// Builds app tiles on an engine whose icons come from a local server, then compares what a tile
// shows with the files left in the temporary data folder. A test normally prepares the server's
// answer first, makes a tile, and steps frames with settle() before it reads the icon. Captured
// log lines are counted as a second witness, since they tell which path a tile took when the
// picture alone cannot.
class AppDataTest : public NetFixture {
  protected:
    // The picture and the label are wired before SetupApp, which fills them in. The icon needs
    // further frames, so call settle() before reading iconSprite.
    AppData& tile(const std::string& name, const std::string& iconPath,
                  const std::string& package = "com.example.poker") {
        GameObject& o = engine.createObject("Tile");
        GameObject& icon = engine.createObject("Icon", &o);
        GameObject& label = engine.createObject("Name", &o);
        auto& app = o.addComponent<AppData>();
        app.appIcon = &icon.addComponent<Image>();
        app.appName = &label.addComponent<Label>();
        app.SetupApp(0, name, package, server.url(iconPath));
        return app;
    }
    // "Poker" gives appPoker.png. This has to match the name AppData builds itself, or the checks
    // for a missing file would pass without proving anything.
    [[nodiscard]] std::filesystem::path cache(const std::string& name) const {
        return temp.path() / ("app" + name + ".png");
    }
    // The iterator does not descend, so a subfolder would count as one entry.
    [[nodiscard]] std::size_t filesInFolder() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(temp.path())) {
            ++n;
        }
        return n;
    }
};

TEST_F(AppDataTest, TilesOfTheSameNameShareOneCacheFileWrittenOnce) {
    // The sides differ, so a swapped width and height would show up: 64 is checked on the first
    // tile, 48 on the third.
    server.answer("/poker.png", pngBytes(64, 48));
    AppData& first = tile("Poker", "/poker.png");
    // No frame is stepped between the two tiles, so this one is set up while the first one's icon
    // is still outstanding.
    AppData& second = tile("Poker", "/poker.png");
    ASSERT_TRUE(settle());
    EXPECT_EQ(first.appName->text(), "Poker");
    ASSERT_NE(first.iconSprite, nullptr);
    ASSERT_NE(second.iconSprite, nullptr);
    EXPECT_EQ(first.iconSprite->width, 64);
    EXPECT_EQ(first.appIcon->picture(), first.iconSprite);
    ASSERT_TRUE(std::filesystem::exists(cache("Poker")));
    EXPECT_EQ(filesInFolder(), 1U);
    // The count is remembered, not fixed, because the test leaves open how many downloads the
    // first two tiles need. It only demands that the third adds none.
    const int downloads = server.hits("/poker.png");

    // Once the file is there, later tiles read it and never download.
    const auto written = std::filesystem::last_write_time(cache("Poker"));
    AppData& third = tile("Poker", "/poker.png");
    ASSERT_TRUE(settle());
    ASSERT_NE(third.iconSprite, nullptr);
    EXPECT_EQ(third.iconSprite->height, 48);
    EXPECT_EQ(server.hits("/poker.png"), downloads);
    // An unchanged write time rules out a rewrite with the same bytes, which the download count
    // would not reveal.
    EXPECT_EQ(std::filesystem::last_write_time(cache("Poker")), written);
}

TEST_F(AppDataTest, AHostileNameGetsNoCacheFileButItsIconStillShows) {
    server.answer("/icon.png", pngBytes(16, 16));
    // Separators, a parent folder, a control character, an empty name and a semicolon are each
    // refused on their own. The 65 letters are one more than the longest name accepted, tried
    // after the loop with 64.
    for (const std::string& name : std::vector<std::string>{
             "../../evil", "a/b", "..", "name\twith tab", "", std::string(65, 'n'), "semi;colon"}) {
        SCOPED_TRACE(name);
        // The log capture runs through the whole loop, so only the difference belongs to this
        // name.
        const int before = logged("No icon cache for the app named");
        AppData& app = tile(name, "/icon.png");
        ASSERT_TRUE(settle());
        EXPECT_NE(app.iconSprite, nullptr);
        EXPECT_GE(logged("No icon cache for the app named") - before, 1);
        EXPECT_EQ(filesInFolder(), 0U);
    }
    EXPECT_FALSE(std::filesystem::exists(temp.path().parent_path() / "evil.png"));
    // The longest plain name is still fine.
    tile(std::string(64, 'n'), "/icon.png");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(std::filesystem::exists(cache(std::string(64, 'n'))));
}

TEST_F(AppDataTest, IconsThatAreTooBigOrNoImagesAreNeitherShownNorCached) {
    // The log fragment ties a case to the check that must refuse it. A body turned down for
    // another reason would fail the test.
    struct Case {
        const char* what;
        std::string body;
        const char* logs;
    };
    // One pixel past the width limit, with a height of 8, so only the width is at fault. Even
    // unpacked, 1025 x 8 x 4 is 32,800 bytes, far below the byte limit.
    const std::string hugePng = pngBytes(1025, 8);
    // The last body is cut at byte 60, behind the 8-byte signature and the 25-byte header chunk.
    // It therefore still looks like a PNG, and only decoding finds the damage.
    for (const Case& c :
         {Case{"over a mebibyte", std::string(AppData::kMaxIconBytes + 1, 'x'), "larger than"},
          Case{"a web page", "<html>not an icon</html>", "not a PNG or JPEG"},
          Case{"wider than 1024", hugePng, "is larger than 1024x1024"},
          Case{"a cut-off PNG", pngBytes(32, 32).substr(0, 60), "corrupt"}}) {
        SCOPED_TRACE(c.what);
        server.answer("/bad.png", c.body);
        const int before = logged(c.logs);
        // The same tile name can serve every case because none of them may leave a cache file
        // behind for the next.
        AppData& app = tile("Bad", "/bad.png");
        ASSERT_TRUE(settle());
        EXPECT_EQ(app.iconSprite, nullptr);
        EXPECT_EQ(app.appIcon->picture(), nullptr);
        EXPECT_EQ(logged(c.logs) - before, 1);
        EXPECT_FALSE(std::filesystem::exists(cache("Bad")));
    }
}

TEST_F(AppDataTest, AnUnreadableCacheFileIsDownloadedAgainButNotOverwritten) {
    writeFile(cache("Rummy"), "garbage");
    server.answer("/rummy.png", pngBytes(20, 20));
    AppData& app = tile("Rummy", "/rummy.png");
    ASSERT_TRUE(settle());
    // The fragment has to keep the spelling the log uses; corrected only here, it would match
    // nothing.
    EXPECT_EQ(logged("Exceprion: "), 1);
    EXPECT_NE(app.iconSprite, nullptr);
    EXPECT_EQ(readFile(cache("Rummy")), "garbage");
}

TEST_F(AppDataTest, AFailedDownloadLogsItsErrorAndLeavesTheTileAsItWas) {
    // The server was given no answer for this path, hence the 404.
    AppData& app = tile("Gone", "/missing.png");
    ASSERT_TRUE(settle());
    EXPECT_EQ(logged("status 404"), 1);
    EXPECT_EQ(app.iconSprite, nullptr);
}

TEST_F(AppDataTest, ATapOpensTheStoreAppOrTheWebPageWhereNoneHandlesIt) {
    server.answer("/i.png", pngBytes(8, 8));
    AppData& app = tile("Poker", "/i.png", "com.example.poker");
    app.OnClick();
    // This stays in force for the taps below, so both of them fall back to the web page.
    device.setUnhandledLinks("market:");
    app.OnClick();
    // The setting is a bare prefix with the package appended directly, so it must end where the
    // identifier begins.
    store.setString(NetworkSettings::kStoreWebLink, "https://store.example/app?id=");
    app.OnClick();
    ASSERT_EQ(device.openedLinks().size(), 3U);
    EXPECT_EQ(device.openedLinks()[0], "market://details?id=com.example.poker");
    EXPECT_EQ(device.openedLinks()[1],
              "https://play.google.com/store/apps/details?id=com.example.poker");
    EXPECT_EQ(device.openedLinks()[2], "https://store.example/app?id=com.example.poker");
    // A package that is no store identifier never reaches a link.
    app.packageName = "x&y=1";
    // The package was changed after SetupApp, so the check has to happen at the tap itself.
    app.OnClick();
    EXPECT_EQ(device.openedLinks().size(), 3U);
    // Lets the icon request that tile() started come to an end; its result does not matter here.
    settle();
}

}  // namespace
}  // namespace th::test
