// The connectivity probe's answers for a server that is up, refuses, or never answers.
#include "shell/InternetChecker.h"

#include <iostream>

#include "NetFixture.h"
#include "backends/sdl/DesktopDevice.h"
#include "shell/NetworkSettings.h"

namespace th::test {
namespace {

// Puts a probe address into the settings, attaches an InternetChecker and steps frames until its
// probe has ended, then reads the online flag, the toasts on screen and the log. The flag is
// static and so shared by all checkers; tests that expect offline from a probe set it to true
// first, so that false can only come from the probe.
class InternetCheckerTest : public NetFixture {
  protected:
    // The address is stored before the component exists, because the probe begins in the frame
    // stepped here.
    InternetChecker& openChecker(const std::string& url) {
        store.setString(NetworkSettings::kProbeUrl, url);
        GameObject& o = engine.createObject("Checker");
        checker = &o.addComponent<InternetChecker>();
        engine.step(kFrame);  // the checker starts with the screen's first frame
        return *checker;
    }
    // True means only that the probe has ended, whichever way it went; false means it was still
    // running at the time limit.
    bool answered() {
        return framesUntil([this] { return !checker->probing(); });
    }

    // Points to the checker opened last. It is not cleared when that object is destroyed, so open
    // another before using it again.
    InternetChecker* checker = nullptr;
};

TEST_F(InternetCheckerTest, AServerThatAnswersMeansOnlineWithoutAToast) {
    server.answer("/", std::string(100000, 'x'));
    openChecker(server.url("/"));
    ASSERT_TRUE(answered());
    EXPECT_TRUE(InternetChecker::isInternetAvailable);
    EXPECT_EQ(shown(InternetChecker::kOfflineToast), 0);
    EXPECT_EQ(logged("Is ConnectedTrue"), 1);
    EXPECT_TRUE(InternetChecker::isConnected(engine));
    // One more frame gives a toast raised by the reading above the chance to appear.
    engine.step(kFrame);
    EXPECT_EQ(shown(InternetChecker::kOfflineToast), 0);
}

TEST_F(InternetCheckerTest, RefusedOrAnErrorStatusMeansOfflineWithOneToast) {
    // A 503 is an answer, yet it counts as offline just like a refused connection.
    server.answer("/down", "", 503);
    for (const std::string& url :
         {"http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/",
          server.url("/down")}) {
        SCOPED_TRACE(url);
        InternetChecker::isInternetAvailable = true;
        openChecker(url);
        ASSERT_TRUE(answered());
        engine.step(kFrame);
        EXPECT_FALSE(InternetChecker::isInternetAvailable);
        EXPECT_EQ(shown(InternetChecker::kOfflineToast), 1);
        engine.destroy(checker->gameObject());
        // The old toast must be gone before the next address is tried, or it would be counted with
        // the new one.
        framesUntil([this] { return shown(InternetChecker::kOfflineToast) == 0; });
    }
    EXPECT_EQ(logged("Is Connected"), 0);
}

TEST_F(InternetCheckerTest, ReadingTheFlagOfflineShowsTheToastEachTime) {
    // The overload taking a bool sets the flag; the one taking the engine reads it and raises the
    // toast. Two readings give two toasts, not one shared.
    InternetChecker::isConnected(false);
    EXPECT_FALSE(InternetChecker::isConnected(engine));
    EXPECT_FALSE(InternetChecker::isConnected(engine));
    engine.step(kFrame);
    EXPECT_EQ(shown(InternetChecker::kOfflineToast), 2);
}

TEST_F(InternetCheckerTest, ASilentServerTimesOutWhileTheFramesGoOn) {
    server.stall("/silent");
    // Limits of one second keep the timeout well inside the ten seconds that framesUntil() allows.
    store.setInt(NetworkSettings::kProbeConnectSeconds, 1);
    store.setInt(NetworkSettings::kProbeTotalSeconds, 1);
    InternetChecker::isInternetAvailable = true;
    openChecker(server.url("/silent"));
    for (int i = 0; i < 5; ++i) {
        engine.step(kFrame);
    }
    // A probe on the main thread would have held the first frame until the answer.
    EXPECT_TRUE(checker->probing());
    // Until the answer is in, the flag keeps its earlier value.
    EXPECT_TRUE(InternetChecker::isInternetAvailable);
    ASSERT_TRUE(answered());
    engine.step(kFrame);
    EXPECT_FALSE(InternetChecker::isInternetAvailable);
    EXPECT_EQ(shown(InternetChecker::kOfflineToast), 1);
    RecordProperty("longest_frame_ms", std::to_string(longestFrameMs));
    std::cout << "[ " << framesStepped << " frames while the probe waited; the longest took "
              << longestFrameMs << " ms ]\n";
}

TEST_F(InternetCheckerTest, TheAnswerBecomesADesktopsReachability) {
    DesktopDevice desktop({}, {}, {});
    engine.services().setDevice(desktop);
    server.answer("/", "up");
    EXPECT_EQ(desktop.reachability(), Reachability::NotReachable);
    openChecker(server.url("/"));
    ASSERT_TRUE(answered());
    EXPECT_EQ(desktop.reachability(), Reachability::ViaLocalNetwork);
    server.answer("/", "", 500);
    // Probes again with the same checker, so reachability has to follow a later answer as well as
    // the first.
    checker->HasConnection();
    ASSERT_TRUE(answered());
    EXPECT_EQ(desktop.reachability(), Reachability::NotReachable);
    // The desktop device is local to this test while the engine outlives it, so the fixture's
    // device is put back.
    engine.services().setDevice(device);
}

}  // namespace
}  // namespace th::test
