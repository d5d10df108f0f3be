// The house-ad client over scripted web answers: feed creatives, drawn ones, the feed's retry,
// the video's countdown and the close of a full-screen advert.
#include "shell/HouseAdClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ImageFiles.h"
#include "platform/InputEvent.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/ScriptedWebClient.h"
#include "shell/AdView.h"

namespace th {
namespace {

// Runs HouseAdClient on an Engine with scripted web answers and a fake picture decoder, so both
// the feed and the fallback work without a network. A load asks for the feed and the creative's
// picture, then reports Loaded with a source of Feed or, when either cannot be had, Drawn. Showing
// an advert builds named objects in the engine, which the tests find, read and press. The client's
// events collect in one list, and frames() pairs each engine step with a deliver() call to keep
// them flowing.
const std::string kFeed = "http://127.0.0.1:8000/feed.json";

// Bytes reading "PNG w" decode to a w×1 picture; anything else is no image.
class FakeDecoder final : public ImageFiles {
  public:
    std::optional<Picture> load(const std::string&, int, int) override { return std::nullopt; }
    bool savePng(const Picture&, const std::string&) override { return false; }
    std::optional<Picture> decode(std::span<const std::uint8_t> bytes, int, int,
                                  const std::string& name) override {
        const std::string text(bytes.begin(), bytes.end());
        if (!text.starts_with("PNG ")) {
            return std::nullopt;
        }
        // "PNG 728" becomes a picture 728 wide and 1 high, so the width tells a test which
        // creative is on screen. A number must follow the prefix, because stoi throws without one.
        return Picture(std::stoi(text.substr(4)), 1, name);
    }
};

WebResponse ok(std::string body) {
    return {WebResponse::Outcome::Ok, 200, std::move(body), {}};
}

class HouseAdClientTest : public ::testing::Test {
  protected:
    HouseAdClientTest() {
        engine.services().setWeb(web);
        engine.services().setImages(decoder);
        Log::startCapture();
        // The three subscriptions write to one list, in the order events arrive; count() separates
        // them again by kind and type.
        for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
            (void)client.subscribe(kind, [this](const AdEvent& e) { events.push_back(e); });
        }
    }
    ~HouseAdClientTest() override { Log::stopCapture(); }

    // The engine steps first and the client delivers second, so an event caused by the last step
    // can still reach the list before this returns.
    void frames(int n, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) {
            engine.step(seconds);
            client.deliver();
        }
    }
    void serveFeed() {
        web.answer(kFeed, ok(R"([{"kind": "banner", "picture": "http://127.0.0.1:8000/b.png"},
                                 {"kind": "video", "picture": "http://127.0.0.1:8000/v.png"},
                                 {"kind": "interstitial", "picture": "http://127.0.0.1:8000/x"}])"));
        web.answer("http://127.0.0.1:8000/b.png", ok("PNG 728"));
        web.answer("http://127.0.0.1:8000/v.png", ok("PNG 1280"));
        // The request succeeds with status 200 but the body is no picture, so it is the decoder
        // that refuses it. This is a different failure from a feed that cannot be reached.
        web.answer("http://127.0.0.1:8000/x", ok("<html>not a picture</html>"));
    }
    [[nodiscard]] int count(AdKind kind, AdEvent::Type type) const {
        int n = 0;
        for (const AdEvent& e : events) {
            n += e.kind == kind && e.type == type ? 1 : 0;
        }
        return n;
    }

    ScriptedWebClient web;
    FakeDecoder decoder;
    Engine engine;
    // Built from the engine, so it must be declared after it. The web client and the decoder are
    // set on the engine later, in the fixture's constructor body, so the client cannot rely on
    // them while it is being constructed.
    HouseAdClient client{engine, kFeed};
    std::vector<AdEvent> events;
};

TEST_F(HouseAdClientTest, TheFeedLoadsAndItsCreativesShow) {
    serveFeed();
    client.load(AdKind::Banner, "unit");
    client.load(AdKind::RewardedVideo, "unit");
    client.load(AdKind::Interstitial, "unit");
    frames(3);
    EXPECT_EQ(count(AdKind::Banner, AdEvent::Type::Loaded), 1);
    EXPECT_EQ(client.source(AdKind::Banner), HouseAdClient::Source::Feed);
    EXPECT_EQ(client.source(AdKind::RewardedVideo), HouseAdClient::Source::Feed);
    // A picture that is no image gives way to a drawn one.
    EXPECT_EQ(client.source(AdKind::Interstitial), HouseAdClient::Source::Drawn);

    client.show(AdKind::Banner);
    frames(1);
    GameObject* banner = engine.find("AdBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getComponent<Image>()->picture()->width, 728);
    client.show(AdKind::RewardedVideo);
    frames(1);
    GameObject* video = engine.find("AdVideo/AdPicture");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->getComponent<Image>()->picture()->width, 1280);
    // Loads of three kinds share a single request for the feed.
    EXPECT_EQ(client.feedRequests(), 1);
}

TEST_F(HouseAdClientTest, WithTheFeedOutOfReachTheAdvertsAreDrawn) {
    // No web answer is scripted here, yet the load still ends in Loaded. The drawn picture is
    // recognised by its name, which equals that of its object.
    client.load(AdKind::Banner, "unit");
    frames(2);
    EXPECT_EQ(count(AdKind::Banner, AdEvent::Type::Loaded), 1);
    EXPECT_EQ(client.source(AdKind::Banner), HouseAdClient::Source::Drawn);
    client.show(AdKind::Banner);
    frames(1);
    ASSERT_NE(engine.find("AdBanner"), nullptr);
    EXPECT_EQ(engine.find("AdBanner")->getComponent<Image>()->picture()->name, "AdBanner");
}

TEST_F(HouseAdClientTest, FeedRetriesWaitLongerWhileItIsDownAndStopWhenItReturns) {
    std::vector<double> askedAt;
    int seen = 0;
    // Thirty frames make one second, so a feed request that has fallen due goes out with the next
    // load, up to a second late; hence the tolerance of 1.01 below. Times are noted after the
    // frames, which shifts them all alike and leaves the gaps as they are.
    const auto loadEverySecondFor = [&](int seconds) {
        for (int s = 0; s < seconds; ++s) {
            client.load(AdKind::Banner, "unit");
            frames(30);
            if (client.feedRequests() != seen) {
                seen = client.feedRequests();
                askedAt.push_back(engine.time().unscaledTime());
            }
        }
    };
    loadEverySecondFor(40);
    ASSERT_EQ(askedAt.size(), 5U);  // at 0, then after 2, 4, 8 and 16 seconds
    EXPECT_NEAR(askedAt[2] - askedAt[1], 2.0 * (askedAt[1] - askedAt[0]), 1.01);
    EXPECT_NEAR(askedAt[4] - askedAt[3], 16.0, 1.01);
    // The five failures set waits of 2, 4, 8, 16 and 32 seconds. The last of these is still
    // running, and the upcoming delay is the one after it.
    EXPECT_EQ(client.upcomingFeedDelay(), 64.0);

    serveFeed();
    // The running wait began near 30 seconds and ends near 62, within this stretch from 40 to 100,
    // so one more request finds the feed again.
    loadEverySecondFor(60);
    EXPECT_EQ(client.source(AdKind::Banner), HouseAdClient::Source::Feed);
    EXPECT_EQ(client.upcomingFeedDelay(), RetryDelay::kFirstSeconds);
    EXPECT_EQ(seen, 6);  // once back, the feed is not asked again
}

TEST_F(HouseAdClientTest, TheVideoCountsDownAndPaysOnlyAtTheEnd) {
    client.load(AdKind::RewardedVideo, "unit");
    frames(1);
    client.show(AdKind::RewardedVideo);
    EXPECT_FALSE(client.isLoaded(AdKind::RewardedVideo));  // used up by showing it
    frames(1);
    Label* countdown = engine.find("AdVideo/AdCountdown")->getComponent<Label>();
    EXPECT_EQ(countdown->text(), "Reward in 5");
    // The close mark is there from the first frame, so a video can be left before its reward is
    // earned.
    ASSERT_NE(engine.find("AdVideo/AdClose")->getComponent<Button>(), nullptr);
    // The text rounds the remaining time up. After about 61 frames some 2 of the 5 seconds are
    // gone, giving 3; after 141 frames 4.7 are gone and 0.3 still reads as 1; after 153 frames, or
    // 5.1 seconds, the reward is due.
    frames(60);
    EXPECT_EQ(countdown->text(), "Reward in 3");
    EXPECT_EQ(count(AdKind::RewardedVideo, AdEvent::Type::Rewarded), 0);
    frames(80);
    EXPECT_EQ(countdown->text(), "Reward in 1");
    EXPECT_EQ(count(AdKind::RewardedVideo, AdEvent::Type::Rewarded), 0);
    frames(12);
    EXPECT_EQ(countdown->text(), "Reward earned");
    EXPECT_EQ(count(AdKind::RewardedVideo, AdEvent::Type::Rewarded), 1);
    client.view(AdKind::RewardedVideo)->close();
    frames(1);
    EXPECT_EQ(count(AdKind::RewardedVideo, AdEvent::Type::Closed), 1);
    EXPECT_EQ(engine.find("AdVideo"), nullptr);
}

TEST_F(HouseAdClientTest, AVideoClosedEarlyReportsOnlyItsClose) {
    client.load(AdKind::RewardedVideo, "unit");
    frames(1);
    client.show(AdKind::RewardedVideo);
    // 45 frames are 1.5 seconds, well short of the five. The 200 frames after the close run past
    // the moment the countdown would have ended, so a countdown that outlived its advert would
    // show up as a Rewarded event.
    frames(45);
    engine.find("AdVideo/AdClose")->getComponent<Button>()->press();
    frames(200);
    EXPECT_EQ(count(AdKind::RewardedVideo, AdEvent::Type::Rewarded), 0);
    EXPECT_EQ(count(AdKind::RewardedVideo, AdEvent::Type::Closed), 1);
}

TEST_F(HouseAdClientTest, AnInterstitialStaysAcrossAScreenLoadUntilClosed) {
    engine.screens().registerScreen("Other", [](Engine& e) { e.createObject("Other Thing"); });
    client.load(AdKind::Interstitial, "unit");
    client.load(AdKind::Banner, "unit");
    frames(1);
    client.show(AdKind::Interstitial);
    client.show(AdKind::Banner);
    client.destroy(AdKind::Interstitial);  // the table's controller going with its screen
    engine.loadScreen("Other");
    frames(2);
    ASSERT_NE(engine.find("AdInterstitial"), nullptr);
    EXPECT_EQ(engine.find("AdBanner"), nullptr);  // the banner went with its screen
    // The client must forget a banner that its screen took away, or view() would hand out
    // something already destroyed.
    EXPECT_EQ(client.view(AdKind::Banner), nullptr);
    engine.find("AdInterstitial/AdClose")->getComponent<Button>()->press();
    frames(1);
    EXPECT_EQ(engine.find("AdInterstitial"), nullptr);
    EXPECT_EQ(count(AdKind::Interstitial, AdEvent::Type::Closed), 1);
}

TEST_F(HouseAdClientTest, TheBackKeyClosesAnInterstitialButNotAVideo) {
    // Both kinds are loaded up front, and the video stays ready while the interstitial is shown
    // and closed.
    for (const AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo}) {
        client.load(kind, "unit");
    }
    frames(1);
    client.show(AdKind::Interstitial);
    frames(1);
    ASSERT_NE(engine.find("AdInterstitial/AdClose"), nullptr) << "its close mark shows";
    // Press and release each get their own frame, so the test holds whichever of them the client
    // acts on, and a single Closed event shows that the pair does not count twice.
    engine.postEvent(InputEvent::backDown());
    frames(1);
    engine.postEvent(InputEvent::backUp());
    frames(1);
    EXPECT_EQ(engine.find("AdInterstitial"), nullptr);
    EXPECT_EQ(count(AdKind::Interstitial, AdEvent::Type::Closed), 1);

    // A video closed early pays nothing, so the back key leaves it to its own close mark.
    client.show(AdKind::RewardedVideo);
    frames(1);
    engine.postEvent(InputEvent::backDown());
    frames(1);
    engine.postEvent(InputEvent::backUp());
    frames(1);
    EXPECT_NE(engine.find("AdVideo"), nullptr);
    EXPECT_EQ(count(AdKind::RewardedVideo, AdEvent::Type::Closed), 0);
}

}  // namespace
}  // namespace th
