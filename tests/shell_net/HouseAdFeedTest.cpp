// The house adverts over the real web client and a local server: the feed's creatives shown with
// their pictures, drawn ones while the server is down, and the feed asked less often until it
// answers again.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "platform/Image.h"
#include "shell/HouseAdClient.h"
#include "shell/RetryDelay.h"

namespace th::test {
namespace {

using Source = HouseAdClient::Source;

// Runs HouseAdClient as the engine's advert service against a feed on a local server, or on a port
// where nobody listens. A test calls start() with the feed's address, loads one or more kinds and
// steps frames until they are ready; source() then tells a creative from the feed from a drawn
// one. Waits between feed requests are measured in the engine's time, so more than a minute of
// them passes without real waiting.
constexpr const char* kFeedPath = "/ads/feed.json";

class HouseAdFeedTest : public NetFixture {
  protected:
    // The feed names three pictures on `at`; the interstitial's is not there (404).
    void serveFeed(LocalHttpServer& at) {
        // The server's port is known only at run time, so the picture addresses are spliced into
        // the JSON. They come from `at`, which lets a second server serve its own pictures. Only
        // the banner has a link; an entry without one is still used.
        at.answer(kFeedPath, R"([
            {"kind": "banner", "picture": ")" +
                                 at.url("/ads/banner.png") +
                                 R"(", "link": "https://varnok.example/wheel"},
            {"kind": "video", "picture": ")" +
                                 at.url("/ads/video.png") + R"("},
            {"kind": "interstitial", "picture": ")" +
                                 at.url("/ads/gone.png") + R"("}])");
        // Both pictures fit the sizes adverts are held at, so they come back unscaled.
        at.answer("/ads/banner.png", pngBytes(728, 90));
        at.answer("/ads/video.png", pngBytes(640, 360));
    }
    // Must run before loaded(), which uses the client without checking that it exists.
    void start(const std::string& feedUrl) {
        client.emplace(engine, feedUrl);
        engine.services().setAds(*client);
    }
    [[nodiscard]] bool loaded(AdKind kind) const { return client->isLoaded(kind); }
    // Each step is dereferenced unchecked, so the advert must have been shown and a frame stepped
    // before this is called.
    [[nodiscard]] const Picture& shownPicture(const char* path) const {
        return *engine.find(path)->getComponent<Image>()->picture();
    }
    // Game time passes with no one waiting on the network, then the answers are let in.
    void pass(double seconds) {
        // Adding a half rounds to the nearest frame: one second over 1/30 is 30 frames, even if
        // the division comes out just below 30. The settle() that follows may step more, so a pass
        // can last longer than asked.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            engine.step(kFrame);
        }
        ASSERT_TRUE(settle());
    }

    // Optional because the feed's address is known only inside a test. As a member of the derived
    // class it is destroyed before the engine it was built on.
    std::optional<HouseAdClient> client;
};

TEST_F(HouseAdFeedTest, TheFeedLoadsOverHttpAndItsCreativesShowWithTheirPictures) {
    serveFeed(server);
    start(server.url(kFeedPath));
    // All three kinds are asked for before a frame runs, and they must still share a single feed
    // request.
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
        client->load(kind, "unit");
    }
    // The interstitial becomes ready too, although its picture is missing, because a drawn advert
    // takes its place.
    ASSERT_TRUE(framesUntil([this] {
        return loaded(AdKind::Banner) && loaded(AdKind::Interstitial) &&
               loaded(AdKind::RewardedVideo);
    }));
    EXPECT_EQ(client->source(AdKind::Banner), Source::Feed);
    EXPECT_EQ(client->source(AdKind::RewardedVideo), Source::Feed);
    EXPECT_EQ(client->source(AdKind::Interstitial), Source::Drawn) << "its picture is missing";

    client->show(AdKind::Banner);
    client->show(AdKind::RewardedVideo);
    engine.step(kFrame);
    EXPECT_EQ(shownPicture("AdBanner").width, 728);
    EXPECT_EQ(shownPicture("AdBanner").height, 90);
    EXPECT_EQ(shownPicture("AdVideo/AdPicture").width, 640);
    EXPECT_EQ(server.hits(kFeedPath), 1) << "one feed for every kind";
    EXPECT_EQ(server.hits("/ads/banner.png"), 1);
    EXPECT_EQ(server.hits("/ads/gone.png"), 1);
}

TEST_F(HouseAdFeedTest, LargeFeedPicturesAreDecodedAwayFromTheFramesAndHeldAtTheSizeShown) {
    server.answer(kFeedPath, R"([
        {"kind": "banner", "picture": ")" +
                                 server.url("/ads/wide.png") + R"("},
        {"kind": "video", "picture": ")" +
                                 server.url("/ads/square.png") + R"("},
        {"kind": "interstitial", "picture": ")" +
                                 server.url("/ads/tall.png") + R"("}])");
    server.answer("/ads/wide.png", pngBytes(2048, 512));
    server.answer("/ads/square.png", pngBytes(2048, 2048));
    server.answer("/ads/tall.png", pngBytes(1024, 2048));
    start(server.url(kFeedPath));
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
        client->load(kind, "unit");
    }
    // The pictures arrive; the frame that lets them in hands them to the decoder and goes on.
    ASSERT_TRUE(framesUntil([this] { return !web.busy(); }));
    ASSERT_TRUE(framesUntil([this] {
        return loaded(AdKind::Banner) && loaded(AdKind::Interstitial) &&
               loaded(AdKind::RewardedVideo);
    }));
    struct Shown {
        AdKind kind;
        const char* path;
        int width;
        int height;
    };
    // The sides keep their ratio and the tighter limit decides. The 2048x512 banner must fit 90
    // high, so its width is 2048 x 90 / 512 = 360. The square becomes 900x900, and 1024x2048
    // becomes 450x900.
    const Shown cases[] = {
        {AdKind::Banner, "AdBanner", 360, 90},                   // 728×90 at most
        {AdKind::RewardedVideo, "AdVideo/AdPicture", 900, 900},  // 1600×900 at most
        {AdKind::Interstitial, "AdInterstitial/AdPicture", 450, 900},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(client->source(c.kind), Source::Feed);
        client->show(c.kind);
        engine.step(kFrame);
        ASSERT_NE(engine.find(c.path), nullptr);
        EXPECT_EQ(shownPicture(c.path).width, c.width);
        EXPECT_EQ(shownPicture(c.path).height, c.height);
        // pngBytes() fills every byte with 200, so an even scaling must give 200 again.
        EXPECT_EQ(shownPicture(c.path).rgba[0], 200) << "the colour survives the scaling";
    }
    // Printed and not checked, since the time depends on the machine.
    std::cout << "longest frame while three large pictures were decoded: " << longestFrameMs
              << " ms over " << framesStepped << " frames\n";
}

TEST_F(HouseAdFeedTest, WhileTheServerIsDownTheAdvertsAreDrawnAndTheFeedIsAskedLessOften) {
    // The port number is kept because the client's feed address is fixed: the server that comes up
    // later has to listen on the same one.
    const int port = LocalHttpServer::closedPort();
    start("http://127.0.0.1:" + std::to_string(port) + kFeedPath);
    std::vector<double> askedAt;
    // Loads a banner once a second, as a game would, and notes the time whenever that load made
    // the client ask for the feed. Comparing the counter around load() catches the request at the
    // moment it is made.
    const auto loadEverySecondFor = [&](int seconds) {
        for (int s = 0; s < seconds; ++s) {
            const int before = client->feedRequests();
            client->load(AdKind::Banner, "unit");
            if (client->feedRequests() != before) {
                askedAt.push_back(engine.time().unscaledTime());
            }
            ASSERT_TRUE(settle());
            ASSERT_TRUE(loaded(AdKind::Banner)) << "an advert is there at every second";
            pass(1.0);
        }
    };

    // With waits of 2, 4, 8 and 16 seconds the requests fall near 0, 2, 6, 14 and 30. The next is
    // due near 62, so 40 seconds hold exactly five.
    loadEverySecondFor(40);
    EXPECT_EQ(client->source(AdKind::Banner), Source::Drawn);
    ASSERT_EQ(askedAt.size(), 5U);
    const double waits[] = {2.0, 4.0, 8.0, 16.0};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Loads come only once a second, so a request can be about a second late, plus the frames
        // settle() steps.
        EXPECT_NEAR(askedAt[i + 1] - askedAt[i], waits[i], 1.1);
    }
    // The 32-second wait is already running, so the one after it is 64.
    EXPECT_EQ(client->upcomingFeedDelay(), 64.0);

    LocalHttpServer back(port);
    serveFeed(back);
    // Covers roughly seconds 40 to 100, which includes the sixth request near 62. The server is
    // back earlier, but the client still sits out its wait.
    loadEverySecondFor(60);
    EXPECT_EQ(client->source(AdKind::Banner), Source::Feed);
    ASSERT_EQ(askedAt.size(), 6U) << "once it has answered, the feed is not asked again";
    EXPECT_NEAR(askedAt[5] - askedAt[4], 32.0, 1.1);
    // An answer puts the delay back to its first step.
    EXPECT_EQ(client->upcomingFeedDelay(), RetryDelay::kFirstSeconds);
    EXPECT_EQ(back.hits(kFeedPath), 1);
}

}  // namespace
}  // namespace th::test
