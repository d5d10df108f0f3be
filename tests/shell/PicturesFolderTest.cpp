// Where the game's own picture chooser starts, and what it lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/TempFolder.h"
#include "shell/PictureFolderChooser.h"
#include "shell/PicturesFolder.h"

namespace th {
namespace {
namespace fs = std::filesystem;

// Checks which folder the picture chooser opens in and which entries it lists. Each test works in
// a temporary home that contains Bilder and Pictures, so the outcome does not depend on the real
// user's folders.
class PicturesFolderTest : public ::testing::Test {
  protected:
    PicturesFolderTest() : home_(folder_.path()) {
        fs::create_directories(home_ / "Bilder");
        fs::create_directories(home_ / "Pictures");
    }
    // It must stay declared before home_, which is initialised from its path.
    test::TempFolder folder_;  // each test its own, as ctest runs them side by side
    fs::path home_;
};

TEST_F(PicturesFolderTest, TheDesktopsNameForThePicturesFolderComesFirst) {
    const std::string home = home_.string();
    struct Case {
        std::string userDirs;
        fs::path expected;
    };
    // Both $HOME and an absolute path are accepted. A missing folder, a relative path or no entry
    // falls back to Pictures.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home_ / "Bilder"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"" + home + "/Bilder\"\n",
         home_ / "Bilder"},
        {"XDG_PICTURES_DIR=\"$HOME/Gone\"\n", home_ / "Pictures"},  // a folder that is not there
        {"XDG_PICTURES_DIR=\"relative/path\"\n", home_ / "Pictures"},
        {"", home_ / "Pictures"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PicturesFolder::choose(home, c.userDirs), c.expected) << c.userDirs;
    }
    // Done after the loop, whose cases need Pictures. Without it the home itself is chosen, and
    // with no home the root.
    fs::remove_all(home_ / "Pictures");
    EXPECT_EQ(PicturesFolder::choose(home, ""), home_);
    EXPECT_EQ(PicturesFolder::choose("", ""), fs::path("/"));
}

TEST_F(PicturesFolderTest, TheChooserListsFoldersThenPictureFilesAndSkipsTheRest) {
    // The extension decides, in either letter case, so b.JPG is listed while notes.txt and d.gif
    // are not. Names with a leading dot are skipped, files and folders alike.
    for (const char* name : {"b.JPG", "a.png", "c.jpeg", "notes.txt", ".hidden.png", "d.gif"}) {
        std::ofstream(home_ / name) << "x";
    }
    fs::create_directories(home_ / ".cache");
    const auto entries = PictureFolderChooser::list(home_);
    std::vector<std::string> names;
    for (const auto& e : entries) {
        // The slash marks folders, so one comparison checks both kind and order.
        names.push_back(e.name + (e.folder ? "/" : ""));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Bilder/", "Pictures/", "a.png", "b.JPG", "c.jpeg"}));
    EXPECT_TRUE(PictureFolderChooser::list(home_ / "missing").empty());
}

}  // namespace
}  // namespace th
