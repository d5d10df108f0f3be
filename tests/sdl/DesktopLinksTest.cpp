// Which links the desktop can open, from its association files, and the device built on it.
#include "backends/sdl/DesktopLinks.h"

#include <gtest/gtest.h>

#include "backends/sdl/DesktopDevice.h"

namespace th::test {
namespace {

// Checks the parsing of a cache text first, then one lookup on the machine itself.
TEST(DesktopLinksTest, AHandlerCountsOnlyWhenItsSchemeLineNamesAnApplication) {
    // The market line names no application, and marketplace begins with the same letters. A search
    // by prefix alone would wrongly find a handler for market.
    const char* cache =
        "[MIME Cache]\nx-scheme-handler/https=firefox.desktop;\nx-scheme-handler/market=;\n"
        "x-scheme-handler/marketplace=shop.desktop;\n";
    EXPECT_TRUE(DesktopLinks::fileNamesHandler(cache, "https"));
    // Schemes are compared without regard to case.
    EXPECT_TRUE(DesktopLinks::fileNamesHandler(cache, "MarketPlace"));
    EXPECT_FALSE(DesktopLinks::fileNamesHandler(cache, "market"));
    EXPECT_FALSE(DesktopLinks::fileNamesHandler(cache, "mailto"));
    // This call takes no cache text, so its answer does not come from the lines above.
    EXPECT_TRUE(DesktopLinks::handles("http"));
}

TEST(DesktopLinksTest, TheAssociationFilesFollowTheXdgVariablesAndTheirDefaults) {
    // The arguments are config home, data home, data dirs and home. With the first three empty,
    // the defaults are built from home and the two system folders. The order is part of the
    // result: config first, then data home, then the data dirs, with mimeapps.list ahead of
    // mimeinfo.cache in each data folder.
    EXPECT_EQ(
        DesktopLinks::associationFiles("", "", "", "/home/p"),
        (std::vector<std::string>{
            "/home/p/.config/mimeapps.list", "/home/p/.local/share/applications/mimeapps.list",
            "/home/p/.local/share/applications/mimeinfo.cache",
            "/usr/local/share/applications/mimeapps.list",
            "/usr/local/share/applications/mimeinfo.cache", "/usr/share/applications/mimeapps.list",
            "/usr/share/applications/mimeinfo.cache"}));
    // Home may be empty when the other variables are set, and the empty entry between the two
    // colons is skipped.
    EXPECT_EQ(
        DesktopLinks::associationFiles("/c", "/d", "/x::/y", ""),
        (std::vector<std::string>{"/c/mimeapps.list", "/d/applications/mimeapps.list",
                                  "/d/applications/mimeinfo.cache", "/x/applications/mimeapps.list",
                                  "/x/applications/mimeinfo.cache", "/y/applications/mimeapps.list",
                                  "/y/applications/mimeinfo.cache"}));
}

TEST(DesktopLinksTest, TheDeviceAsksBySchemeAndOpensThroughItsOpener) {
    // The callbacks write to these by reference, so they are declared before the device and
    // outlive it.
    std::vector<std::string> opened;
    std::vector<std::string> asked;
    int quits = 0;
    DesktopDevice device([&quits] { ++quits; },
                         [&opened](const std::string& url) {
                             opened.push_back(url);
                             return true;
                         },
                         [&asked](std::string_view scheme) {
                             asked.emplace_back(scheme);
                             return scheme == "https";
                         });
    EXPECT_FALSE(device.canOpenLink("market://details?id=com.a.b"));
    EXPECT_TRUE(device.canOpenLink("https://x/"));
    EXPECT_FALSE(device.canOpenLink("no scheme"));
    // Only two questions for three links: a text without a scheme is refused before the handler
    // lookup is asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"market", "https"}));
    device.openLink("https://x/");
    device.quit();
    // The opener receives the whole address, while the lookup got only the scheme.
    EXPECT_EQ(opened, std::vector<std::string>{"https://x/"});
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace th::test
