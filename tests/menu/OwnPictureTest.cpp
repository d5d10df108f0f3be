// The avatar picker and the player's own picture: the tint, the copy in the data folder, bad
// files, dropped files, and where the picture shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "AppFixture.h"
#include "assets/ArtCatalog.h"
#include "common/JpegFile.h"
#include "platform/DataFolder.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ImagePicker.h"
#include "platform/RecordingNativeToast.h"
#include "players/User.h"
#include "profile/UserProfileManager.h"
#include "services/image/ImageCodec.h"
#include "services/image/SdlImageFiles.h"
#include "shell/MediaSelector.h"
#include "shell/PictureFolderChooser.h"
#include "shell/UserDP.h"

namespace th::test {
namespace {
namespace fs = std::filesystem;

// Exercises the choice of an avatar or a picture file, from the pick to the places that show it. A
// picked path goes to the media selector, is decoded on a worker, and the answer arrives during
// later frames. On success a copy lands in the data folder, DP becomes 4 and the badge and profile
// change; on failure a toast appears and the stored choice stays. Cases therefore settle before
// they look at the results of a pick.
const std::string kToast = "Could Not Load Image Please Select Other Image\"";

class OwnPictureTest : public AppFixture {
  protected:
    // The folder name carries the test's own name, so two cases of this fixture in one run do not
    // share files.
    OwnPictureTest()
        : root_(fs::temp_directory_path() /
                ("threehands-own-picture-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          folder_(root_ / "data") {
        // An earlier run that stopped halfway may have left files under the same name. They go
        // first, so that a check for a missing copy starts from an empty data folder.
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        engine.services().setDataFolder(folder_);
        engine.services().setImages(files_);
        engine.services().setNativeToast(toast_);
        store.setInt("isFirstGameLaunch", 1);
        store.setInt("coins", 5000);
    }
    ~OwnPictureTest() override { fs::remove_all(root_); }

    // A w×h picture file of one colour.
    std::string photo(const std::string& name, int w, int h) {
        Picture picture(w, h);
        // Four bytes a pixel: red, green, blue, alpha. The red of 200 is what the round frame
        // check looks for at the centre.
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
            picture.rgba[i] = 200;
            picture.rgba[i + 1] = 40;
            picture.rgba[i + 2] = 90;
            picture.rgba[i + 3] = 255;
        }
        const std::string path = (root_ / name).string();
        EXPECT_EQ(writePng(picture, path), "");
        return path;
    }
    // Writes the content in binary mode, so no line end translation changes picture bytes. The
    // stream is a temporary, so the file is closed before the path is returned.
    std::string bytes(const std::string& name, const std::string& content) {
        const std::string path = (root_ / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Finds inactive objects too, because the profile panel may be closed when its picture is
    // compared.
    [[nodiscard]] PictureRef pictureOf(const char* name) const {
        return engine.findIncludingInactive(name)->getComponent<Image>()->picture();
    }
    [[nodiscard]] Color tintOf(int tile) const {
        return engine.findIncludingInactive("AvatarTile" + std::to_string(tile))
            ->getComponent<Image>()
            ->color();
    }
    // Hands the path straight to the selector's callback, with no chooser involved, then waits for
    // the answer. A failed ASSERT in here leaves only this helper; the calling case goes on.
    void pick(const std::string& path) {
        ASSERT_NE(shell.media.get(), nullptr);
        shell.media.get()->MediaPickCallback(path);
        settle();
    }
    // Frames until the picture picked has been read on the worker and its answer delivered; the
    // worker runs on the wall clock, so each frame gives it a moment.
    void settle() {
        // At most 20000 turns with a sleep of at least 1 ms each, so a decode that never ends
        // fails the case after some 20 seconds or more instead of hanging the run.
        for (int frames = 0; files_.busy() && frames < 20000; ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            driver.frame();
        }
        ASSERT_FALSE(files_.busy()) << "no answer from the decode";
        // Runs even when the loop made no turn, so results are not checked without a frame after
        // the pick.
        driver.frame();
    }

    // Has to stay above folder_: members are built in the order they are declared, and folder_
    // takes its path from root_.
    fs::path root_;
    DataFolder folder_;
    SdlImageFiles files_;
    RecordingNativeToast toast_;
};

TEST_F(OwnPictureTest, TheAvatarsHandedOutAreEntryZeroBelowOneAndTheirOwnAbove) {
    openMenu();
    ASSERT_NE(shell.avatars.get(), nullptr);
    const UserDP& dp = *shell.avatars.get();
    EXPECT_EQ(dp.getSprite(-3), dp.avatars[0]);
    EXPECT_EQ(dp.getSprite(0), dp.avatars[0]);
    EXPECT_EQ(dp.getSprite(5), dp.avatars[5]);
    // Without this, two entries holding the same picture would let the check above pass even if 5
    // fell back to entry 0.
    EXPECT_NE(dp.getSprite(5), dp.avatars[0]);
}

TEST_F(OwnPictureTest, ThePickerTintsTheChosenAvatarAndTheProfileFollowsAtOnce) {
    // Four is the value DP holds for the own picture, one past the tiles 0 to 3.
    store.setInt("DP", 4);
    openMenu();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tintOf(i), Color::white()) << i;  // the own picture has no tile
    }
    tap("Badge");
    tap("ChangeAvatar");
    tap("AvatarTile2");
    EXPECT_EQ(store.getInt("DP"), 2);
    EXPECT_EQ(tintOf(2), (Color{0.2F, 1.0F, 0.2F, 1.0F}));
    EXPECT_EQ(tintOf(0), Color::white());
    const PictureRef two = ArtCatalog::get(ArtCategory::Avatar, 2);
    // Compares references, not pixels: the panel and the badge must both hold the catalog's own
    // picture.
    EXPECT_EQ(pictureOf("ProfilePanel/Dialog/Avatar"), two);
    EXPECT_EQ(pictureOf("MainCanvas/Badge/Avatar"), two);
    EXPECT_EQ(logged("Setting DP:2"), 1);
}

TEST_F(OwnPictureTest, AChosenPictureIsCopiedScaledAndShownOnTheProfileTheBadgeAndTheSeat) {
    const std::string original = photo("holiday.png", 1200, 800);
    openMenu();
    pick(original);
    EXPECT_EQ(store.getString("userCustomAvatar"), MediaSelector::kCopyName);
    EXPECT_TRUE(fs::exists(folder_.root() / MediaSelector::kCopyName));
    EXPECT_EQ(store.getInt("DP"), 4);
    fs::remove(original);  // the copy keeps the picture
    // The copy is scaled to 512 wide; shown, its middle square fills the round frame at its
    // own aspect, clear outside the circle.
    const auto expectRound = [](const PictureRef& own, const std::string& shownAt) {
        ASSERT_NE(own, nullptr) << shownAt;
        // The 1200 x 800 original scaled to 512 wide is 800 * 512 / 1200 = 341.33 high, kept as
        // 341, and the middle square takes that shorter side.
        EXPECT_EQ(own->width, 341) << shownAt;
        EXPECT_EQ(own->height, 341) << shownAt;
        EXPECT_NEAR(own->pixel(170, 170)[0], 200, 2) << shownAt;  // scaled: a hair off
        EXPECT_EQ(own->pixel(170, 170)[3], 255) << shownAt;
        // The circle's radius is about 170. The point (10, 10) lies some 226 pixels from the
        // centre, well outside, while (170, 2) is 168 away, just inside the top edge.
        EXPECT_EQ(own->pixel(10, 10)[3], 0) << shownAt << ": the corner lies outside the circle";
        EXPECT_GT(own->pixel(170, 2)[3], 200) << shownAt << ": the circle reaches the frame";
    };
    for (const char* shownAt : {"ProfilePanel/Dialog/Avatar", "MainCanvas/Badge/Avatar"}) {
        expectRound(pictureOf(shownAt), shownAt);
    }
    EXPECT_TRUE(toast_.shown().empty());

    // The next menu shows it again from the stored choice, and so does the player's seat.
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    driver.frame();
    ASSERT_NE(userNow(), nullptr);
    expectRound(userNow()->userImage->picture(), "the seat");
}

TEST_F(OwnPictureTest, APictureChosenWithARelativeDataFolderShowsFromAnotherFolderToo) {
    // Back where the run started, whatever the case does to the working folder.
    struct Back {
        fs::path was = fs::current_path();
        // As a destructor this also runs when a failed ASSERT leaves the case early; later cases
        // in the same process would otherwise inherit the changed folder.
        ~Back() { fs::current_path(was); }
    } back;
    fs::create_directories(root_ / "elsewhere");
    // From here on "data" names the same folder on disk that folder_ names by its full path.
    fs::current_path(root_);
    DataFolder relative("data");  // as --data-dir data gives it
    engine.services().setDataFolder(relative);
    const std::string original = photo("relative.png", 90, 60);
    openMenu();
    pick(original);
    // The stored value is the bare file name with no folder in it, so it does not depend on where
    // the program was started.
    EXPECT_EQ(store.getString("userCustomAvatar"), "userCustomAvatar.png");
    ASSERT_TRUE(fs::exists(root_ / "data" / "userCustomAvatar.png"));

    // The next start: the same folder reached from another one (--data-dir ../data).
    fs::current_path(root_ / "elsewhere");
    DataFolder again("../data");
    engine.services().setDataFolder(again);
    struct Stored {
        const char* value;
    };
    const Stored stored[] = {
        {"userCustomAvatar.png"},
        {"data/userCustomAvatar.png"},  // kept relative by an earlier version
    };
    for (const Stored& s : stored) {
        SCOPED_TRACE(s.value);
        store.setString("userCustomAvatar", s.value);
        toast_.clear();
        // Loads the menu afresh, so that the badge comes from the value just stored and not from
        // the pick above.
        engine.loadScreen(MenuScreen::kName);
        driver.frame();
        ASSERT_TRUE(reach(MenuScreen::kName));
        driver.frame();
        EXPECT_TRUE(toast_.shown().empty());
        const PictureRef badge = pictureOf("MainCanvas/Badge/Avatar");
        ASSERT_NE(badge, nullptr);
        // The 90 x 60 picture's middle square, for the round frame.
        EXPECT_EQ(badge->width, 60);
        EXPECT_EQ(badge->height, 60);
    }
    // The folder named again ends with this case, while folder_ lives as long as the fixture, so
    // the services are left with the longer lived one.
    engine.services().setDataFolder(folder_);
}

TEST_F(OwnPictureTest, AStoredOwnPictureShowsOnTheMenuInsteadOfAvatarZero) {
    const std::string path = photo("kept.png", 300, 300);
    store.setInt("DP", 4);
    // A full path outside the data folder works as a stored value too. The picture is square and
    // under 512 wide, so the badge shows it at its full 300.
    store.setString("userCustomAvatar", path);
    openMenu();
    const PictureRef badge = pictureOf("MainCanvas/Badge/Avatar");
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(badge, ArtCatalog::get(ArtCategory::Avatar, 0));
    EXPECT_EQ(badge->width, 300);
}

TEST_F(OwnPictureTest, ABadPictureFileGivesTheToastAndChangesNothingShownOrStored) {
    // Only the file in the case is bad; the choice before it stays, and so do its pictures.
    store.setInt("DP", 3);
    openMenu();
    tap("Badge");
    const PictureRef three = ArtCatalog::get(ArtCategory::Avatar, 3);
    // Both places must show avatar 3 before the first bad pick, or finding it there afterwards
    // would prove nothing.
    ASSERT_EQ(pictureOf("MainCanvas/Badge/Avatar"), three);
    ASSERT_EQ(pictureOf("ProfilePanel/Dialog/Avatar"), three);
    const std::string good = photo("good.png", 64, 64);
    std::string whole;
    {
        std::ifstream in(good, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string truncatedPng = bytes("cut.png", whole.substr(0, whole.size() / 2));
    // The name says PNG but the content is plain text, so the suffix alone must not be enough.
    const std::string text = bytes("notes.png", "these are not the pixels you are looking for");
    const std::string huge = (root_ / "huge.png").string();
    {
        // A sparse file past the size cap: refused by its size, never read.
        std::ofstream(huge, std::ios::binary) << whole;
        // Grows the file to one byte past the cap. It still begins with a whole good picture, so
        // its size is the only reason to refuse it.
        fs::resize_file(huge, MediaSelector::kMaxFileBytes + 1);
    }
    // One pixel too wide but only one pixel high, so the limit on a side is what refuses it, not
    // the one on the number of pixels.
    const std::string tooWide = photo("wide.png", MediaSelector::kMaxSide + 1, 1);
    // The opening markers of a JPEG followed by filler: it starts like a picture, but none
    // follows.
    std::string jpegCut = "\xFF\xD8\xFF\xE0";
    jpegCut += std::string(40, 'j');
    const std::string truncatedJpeg = bytes("cut.jpg", jpegCut);
    const std::string missing = (root_ / "gone.png").string();

    for (const std::string& path : {missing, huge, tooWide, truncatedPng, truncatedJpeg, text}) {
        SCOPED_TRACE(path);
        // Cleared for each file, so that the single toast counted below belongs to this pick.
        toast_.clear();
        pick(path);
        ASSERT_EQ(toast_.shown().size(), 1U);
        EXPECT_EQ(toast_.shown()[0], kToast);
        EXPECT_EQ(pictureOf("MainCanvas/Badge/Avatar"), three);
        EXPECT_EQ(pictureOf("ProfilePanel/Dialog/Avatar"), three);
        EXPECT_EQ(store.getInt("DP"), 3);
        EXPECT_EQ(store.getString("userCustomAvatar"), "");
    }
    EXPECT_GE(logged("No File Found"), 1);
    EXPECT_FALSE(fs::exists(folder_.root() / MediaSelector::kCopyName));
}

TEST_F(OwnPictureTest, APictureWithBytesAfterItsEndIsTakenAndOneCutShortIsNot) {
    Picture pixels(160, 120);
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
        // The colours vary from pixel to pixel. A flat picture would compress to so few bytes that
        // a cut at half the JPEG could fall in its headers instead of its image data.
        pixels.rgba[i] = static_cast<std::uint8_t>(i % 251);
        pixels.rgba[i + 1] = 120;
        pixels.rgba[i + 2] = static_cast<std::uint8_t>(i % 83);
        pixels.rgba[i + 3] = 255;
    }
    const std::string jpegPath = (root_ / "photo.jpg").string();
    ASSERT_TRUE(writeJpeg(pixels, jpegPath));
    const std::string pngPath = photo("photo.png", 160, 120);
    const auto contents = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string jpeg = contents(jpegPath);
    const std::string png = contents(pngPath);
    // What a phone's motion photo puts after the picture: a video of its own.
    const std::string video = std::string(
                                  "\0\0\0\x18"
                                  "ftypmp42",
                                  12) +
                              std::string(3000, 'v');
    struct Case {
        const char* name;
        std::string content;
        bool taken;
    };
    // The fifth case puts 3012 bytes of video after half a JPEG, so added length must not make up
    // for a scan that ends early. The cut PNG loses 20 bytes: its 12-byte end chunk and the 8
    // bytes before it.
    const Case cases[] = {
        {"motion.jpg", jpeg + video, true},
        {"padded.jpg", jpeg + std::string(64, '\0'), true},
        {"after-iend.png", png + "trailing words", true},
        {"cut-in-scan.jpg", jpeg.substr(0, jpeg.size() - 40), false},
        {"cut-in-scan-then-more.jpg", jpeg.substr(0, jpeg.size() / 2) + video, false},
        {"cut.png", png.substr(0, png.size() - 20), false},
    };
    store.setInt("DP", 2);
    openMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file taken in the turn before leaves DP at 4 and the copy's name in the store, so each
        // turn starts again from avatar 2.
        store.setInt("DP", 2);
        store.setString("userCustomAvatar", "");
        toast_.clear();
        pick(bytes(c.name, c.content));
        // One flag decides both checks: a taken file gives no toast and DP 4, a refused one gives
        // a toast and leaves DP at 2.
        EXPECT_EQ(toast_.shown().empty(), c.taken);
        EXPECT_EQ(store.getInt("DP"), c.taken ? 4 : 2);
        if (c.taken) {
            ASSERT_NE(pictureOf("MainCanvas/Badge/Avatar"), nullptr);
            EXPECT_EQ(pictureOf("MainCanvas/Badge/Avatar")->width, 120)
                << "the 160 x 120 picture's middle square";
        }
    }
}

TEST_F(OwnPictureTest, APhotoIsReadAwayFromTheFramesAndKeptAtTheSizeShown) {
    Picture pixels(3000, 2000);
    std::fill(pixels.rgba.begin(), pixels.rgba.end(), std::uint8_t{180});
    const std::string path = (root_ / "camera.jpg").string();
    ASSERT_TRUE(writeJpeg(pixels, path));
    // Lets go of the 3000 x 2000 pixels, 24 million bytes at four a pixel, before the photo is
    // decoded again from its file.
    pixels = Picture();
    store.setInt("DP", 2);
    openMenu();
    // Called directly and not through pick, which would settle first and hide the state in
    // between.
    shell.media.get()->MediaPickCallback(path);
    // The pick has returned, and so can the frame: the photo is still being read.
    EXPECT_TRUE(shell.media.get()->picking());
    EXPECT_EQ(store.getInt("DP"), 2);
    settle();
    EXPECT_FALSE(shell.media.get()->picking());
    EXPECT_EQ(store.getInt("DP"), 4);
    // Kept at 512 x 341, the badge shows its middle square.
    const PictureRef badge = pictureOf("MainCanvas/Badge/Avatar");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->width, 341);
    EXPECT_EQ(badge->height, 341);
    // JPEG is lossy and the photo was scaled, so the grey of 180 may come back a little off.
    EXPECT_NEAR(badge->pixel(170, 170)[1], 180, 3);
}

TEST_F(OwnPictureTest, ASmallFileClaimingAHugePictureIsRefusedOnItsHeaderAlone) {
    // A real small JPEG whose frame header is made to claim 8192×8192: within the sides, past
    // the budget of pixels.
    Picture pixels(16, 16);
    std::fill(pixels.rgba.begin(), pixels.rgba.end(), std::uint8_t{90});
    const std::string small = (root_ / "small.jpg").string();
    ASSERT_TRUE(writeJpeg(pixels, small));
    std::string jpeg;
    {
        std::ifstream in(small, std::ios::binary);
        jpeg.assign(std::istreambuf_iterator<char>(in), {});
    }
    // These two bytes open a baseline frame header. Two bytes of length and one of sample depth
    // follow, so the height starts at offset 5 and the width at offset 7, each with its high byte
    // first.
    const std::size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // 0x2000 is 8192, and 8192 * 8192 is 67,108,864, over the budget of 50,000,000. The explicit
    // length of 4 keeps the zero bytes, since the string would otherwise end at the first one.
    jpeg.replace(frame + 5, 4, std::string("\x20\x00\x20\x00", 4));  // height, width 8192
    ASSERT_LT(jpeg.size(), 2048U);
    const std::string claims = bytes("claims.jpg", jpeg);
    store.setInt("DP", 1);
    openMenu();
    pick(claims);
    ASSERT_EQ(toast_.shown().size(), 1U);
    EXPECT_EQ(store.getInt("DP"), 1);
    EXPECT_EQ(pictureOf("MainCanvas/Badge/Avatar"), ArtCatalog::get(ArtCategory::Avatar, 1));
    // The logged text shows that the pixel budget refused the file; a failed decode would bring a
    // toast as well.
    EXPECT_GE(logged("8192x8192 is more than 50000000 pixels"), 1);
}

TEST_F(OwnPictureTest, AStoredPictureThatHasGoneShowsAvatarZeroWithTheToastEachTime) {
    store.setInt("DP", 4);
    store.setString("userCustomAvatar", (root_ / "moved.png").string());
    openMenu();
    // Checked straight after openMenu, with no settle: for a stored picture that is missing, the
    // fallback is in place once the menu is up.
    EXPECT_EQ(pictureOf("MainCanvas/Badge/Avatar"), ArtCatalog::get(ArtCategory::Avatar, 0));
    EXPECT_EQ(toast_.shown().size(), 1U);
    // The choice stays at 4 although avatar 0 is shown, so the fallback changes only the display
    // and not what is stored.
    EXPECT_EQ(store.getInt("DP"), 4);
}

TEST_F(OwnPictureTest, APictureDroppedOntoTheWindowIsPicked) {
    const std::string path = photo("dropped.jpg.png", 100, 50);
    openMenu();
    engine.services().imagePicker().fileDropped(path);
    // Lets the app take up the dropped path. Without this frame settle could find the decoder idle
    // and stop waiting before the read has begun.
    driver.frame();
    settle();
    EXPECT_EQ(store.getInt("DP"), 4);
    EXPECT_EQ(pictureOf("MainCanvas/Badge/Avatar")->width, 50)
        << "its middle square, for the round frame";
}

TEST_F(OwnPictureTest, WithoutADesktopChooserTheGamesOwnPanelPicksAFile) {
    const std::string path = photo("beach.png", 80, 80);
    openMenu();
    tap("Badge");
    tap("ChangeAvatar");
    tap("OwnPicture");
    ASSERT_TRUE(shown("PictureChooser"));
    auto* panel = engine.findIncludingInactive("PictureChooser");
    // Start from the folder the file is in, as the XDG pictures folder would be.
    shell.media.get()->openOwnChooser = nullptr;
    panel->getComponent<PictureFolderChooser>()->Open(root_);
    // The folder root_ holds just the data folder and beach.png. The folder is listed first, in
    // brackets, which makes the picture entry 1, the one tapped below.
    EXPECT_EQ(text("PictureChooser/Dialog/ChooserEntry0/Caption"), "[data]");
    EXPECT_EQ(text("PictureChooser/Dialog/ChooserEntry1/Caption"), "beach.png");
    tap("ChooserEntry1");
    // A file tapped in the panel is read on the worker like any other pick, so its answer has to
    // be waited for here too.
    settle();
    EXPECT_FALSE(shown("PictureChooser"));
    EXPECT_EQ(store.getInt("DP"), 4);
    EXPECT_EQ(pictureOf("MainCanvas/Badge/Avatar")->width, 80);
}

}  // namespace
}  // namespace th::test
