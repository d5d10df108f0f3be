// The real web client's outcomes, caps, redirects, cancels and shutdown against a local server.
#include "services/web/CurlWebClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/LocalHttpServer.h"

namespace th::test {
namespace {

using Outcome = WebResponse::Outcome;

// Whether a library whose file name holds `name` is mapped into this process.
bool mapped(const std::string& name) {
    // The kernel lists the current mappings each time this file is opened, so a library loaded
    // while the process runs shows up in the next call.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Each entry under /proc/self/task is named after a thread's id. The ids stay strings because
// sleepsOf() puts them back into a path.
std::vector<std::string> threadIds() {
    std::vector<std::string> ids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        ids.push_back(task.path().filename().string());
    }
    return ids;
}

// How many times the thread has gone to sleep of its own accord (and so woken again).
long sleepsOf(const std::string& thread) {
    std::ifstream status("/proc/self/task/" + thread + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matching only at position 0 keeps out the nonvoluntary_ctxt_switches line, which holds
        // the same text further in. The prefix is 24 characters long, and stol skips the blank
        // after it.
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
            return std::stol(line.substr(24));
        }
    }
    // Reached when the thread has ended, as its status file can then no longer be opened.
    return -1;
}

// Counts every thread of the process, the test's own and the server's included, so only
// differences between two calls mean something.
int threadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) {
            return std::stoi(line.substr(8));
        }
    }
    return -1;
}

class CurlWebClientTest : public ::testing::Test {
  protected:
    // Delivers like the frame loop until the answer is in (or a generous limit passes).
    std::optional<WebResponse> fetch(WebRequest request) {
        // Nothing locks got, so this relies on the callback running inside deliver(), on the
        // test's own thread.
        std::optional<WebResponse> got;
        client.fetch(std::move(request), [&got](const WebResponse& r) { got = r; });
        // 2000 rounds of 5 ms make at least 10 seconds. After that got is still empty, which is
        // why callers check the result with ASSERT_TRUE before reading it.
        for (int i = 0; i < 2000 && !got; ++i) {
            client.deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }
    std::optional<WebResponse> get(const std::string& path) {
        return fetch(WebRequest{server.url(path)});
    }

    // Members are destroyed in reverse order, so the client goes first and its transfers never
    // outlive the server they talk to.
    LocalHttpServer server;
    CurlWebClient client;
};

TEST_F(CurlWebClientTest, AnswersComeBackOnlyWhenDeliveredWithTheirOutcome) {
    server.answer("/feed", "[1,2]");
    server.answer("/gone", "missing", 404);
    server.closeEarly("/cut", std::string(4000, 'x'));

    const auto ok = get("/feed");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->outcome, Outcome::Ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "[1,2]");

    // The server does send "missing" with the 404, but the body of an error answer is not passed
    // on.
    const auto gone = get("/gone");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->outcome, Outcome::HttpError);
    EXPECT_EQ(gone->status, 404);
    EXPECT_TRUE(gone->body.empty());

    // The connection closes before the body is complete; the part that did arrive is dropped and
    // the error text is filled in.
    const auto cut = get("/cut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->outcome, Outcome::Failed);
    EXPECT_TRUE(cut->body.empty());
    EXPECT_FALSE(cut->error.empty());
    EXPECT_FALSE(client.busy());
}

TEST_F(CurlWebClientTest, NeitherLibcurlNorTheWorkerExistBeforeTheFirstRequest) {
    // Taken once the fixture has built server and client, so a thread the server already runs is
    // part of the baseline and the later +1 is the worker alone.
    const int threads = threadCount();
    client.deliver();
    EXPECT_FALSE(client.busy());
    // This holds only while nothing earlier in the same process has loaded libcurl.
    EXPECT_FALSE(mapped("libcurl")) << "a run that asks nothing of the web pays nothing for it";
    EXPECT_EQ(threadCount(), threads);
    server.answer("/feed", "[]");
    const auto answer = get("/feed");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok()) << answer->error;
    EXPECT_TRUE(mapped("libcurl"));
    EXPECT_EQ(threadCount(), threads + 1);
}

TEST_F(CurlWebClientTest, AWorkerWithNothingToDoSleepsUntilTheNextRequest) {
    // The worker starts with the first request, so the id that is new after it must be the
    // worker's.
    const std::vector<std::string> before = threadIds();
    server.answer("/feed", "[]");
    ASSERT_TRUE(get("/feed"));
    std::string worker;
    for (const std::string& id : threadIds()) {
        if (std::find(before.begin(), before.end(), id) == before.end()) {
            worker = id;
        }
    }
    ASSERT_FALSE(worker.empty());
    // A thread that wakes and goes back to sleep raises this count, so an equal count after the
    // pause means that it slept right through.
    const long sleeps = sleepsOf(worker);
    // Longer than any polling period the worker could have: it does not wake at all.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(sleepsOf(worker), sleeps);
    const auto again = get("/feed");
    ASSERT_TRUE(again) << "a request wakes it";
    EXPECT_TRUE(again->ok());
}

TEST_F(CurlWebClientTest, NothingListeningIsRefusedAndSilenceTimesOut) {
    const auto refused =
        fetch(WebRequest{"http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort())});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->outcome, Outcome::Refused);

    // The 0.3 second limit is far below the 10 seconds fetch() waits, so the answer comes from the
    // client's own timeout and not from the helper giving up.
    server.stall("/silent");
    WebRequest slow{server.url("/silent")};
    slow.totalTimeoutSeconds = 0.3;
    const auto silent = fetch(slow);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->outcome, Outcome::TimedOut);
}

TEST_F(CurlWebClientTest, BodiesPastTheCapFailWhetherOrNotTheirLengthIsAnnounced) {
    // 5000 bytes with a known length can be turned down from the header; the unsized 300 KiB can
    // only be caught by counting what arrives.
    server.answer("/sized", std::string(5000, 'a'));
    LocalHttpServer::Reply unsized;
    unsized.kind = LocalHttpServer::Reply::Kind::Unsized;
    unsized.body = std::string(300 * 1024, 'b');
    server.serve("/unsized", unsized);
    server.answer("/fits", std::string(1000, 'c'));
    for (const char* path : {"/sized", "/unsized"}) {
        SCOPED_TRACE(path);
        WebRequest capped{server.url(path)};
        capped.maxBytes = 1000;
        const auto r = fetch(capped);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->outcome, Outcome::TooLarge);
        EXPECT_TRUE(r->body.empty());
    }
    // The cap is inclusive: a body of exactly maxBytes still passes.
    WebRequest exact{server.url("/fits")};
    exact.maxBytes = 1000;
    const auto fits = fetch(exact);
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->outcome, Outcome::Ok);
    EXPECT_EQ(fits->body.size(), 1000U);
}

TEST_F(CurlWebClientTest, RedirectsAreFollowedUpToTheLimitAndOnlyToTheWeb) {
    server.answer("/end", "here");
    server.redirect("/r1", server.url("/r2"));
    server.redirect("/r2", server.url("/end"));
    server.redirect("/far1", server.url("/far2"));
    server.redirect("/far2", server.url("/far3"));
    server.redirect("/far3", server.url("/far4"));
    server.redirect("/far4", server.url("/end"));
    server.redirect("/file", "file:///etc/passwd");

    const auto near = get("/r1");
    ASSERT_TRUE(near);
    EXPECT_EQ(near->outcome, Outcome::Ok);
    EXPECT_EQ(near->body, "here");

    const auto far = get("/far1");  // four hops against the default three
    ASSERT_TRUE(far);
    EXPECT_NE(far->outcome, Outcome::Ok);
    // The one hit is from /r1, which needs two hops; the longer chain was stopped before it
    // reached /end.
    EXPECT_EQ(server.hits("/end"), 1);

    const auto file = get("/file");
    ASSERT_TRUE(file);
    EXPECT_NE(file->outcome, Outcome::Ok);
    EXPECT_TRUE(file->body.empty());
}

TEST_F(CurlWebClientTest, AddressesOutsideTheWebAreRefusedUntried) {
    // Besides other schemes the list holds an address with no scheme, an empty one and one with
    // leading spaces, which are not trimmed.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/",
                            "127.0.0.1/feed", "", "  http://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        const auto r = fetch(WebRequest{url});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->outcome, Outcome::BadUrl);
    }
    // The scheme is matched whatever its case. Nothing is served at /x, so the 404 proves that the
    // request really went out.
    const auto upper =
        fetch(WebRequest{"HTTP://127.0.0.1:" + std::to_string(server.port()) + "/x"});
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->outcome, Outcome::HttpError)
        << upper->error;  // allowed through, and the server says 404
}

TEST_F(CurlWebClientTest, AStatusOnlyRequestStopsAtTheAnswer) {
    server.answer("/page", std::string(2 * 1024 * 1024, 'p'));
    WebRequest probe{server.url("/page")};
    probe.statusOnly = true;
    probe.maxBytes = 16;  // the page is never kept, so its size does not matter
    const auto r = fetch(probe);
    ASSERT_TRUE(r);
    // Without statusOnly the same cap of 16 bytes would end in TooLarge, as in the cap test above.
    EXPECT_EQ(r->outcome, Outcome::Ok);
    EXPECT_TRUE(r->body.empty());
}

TEST_F(CurlWebClientTest, ACancelledRequestNeverCallsBackAndTheClientIsIdle) {
    // A stalled path keeps the request in flight, so it can't be answered before cancel() is
    // called.
    server.stall("/silent");
    server.answer("/quick", "q");
    bool called = false;
    const WebRequestId id =
        client.fetch({server.url("/silent")}, [&called](const WebResponse&) { called = true; });
    EXPECT_TRUE(client.busy());
    client.cancel(id);
    // The client is idle as soon as cancel() returns, without a deliver() in between.
    EXPECT_FALSE(client.busy());
    const auto after = get("/quick");  // the worker carries on with the next request
    ASSERT_TRUE(after);
    EXPECT_EQ(after->body, "q");
    // Checked last because get() has called deliver() in the meantime, which gave a callback left
    // behind its chance to run.
    EXPECT_FALSE(called);
}

TEST_F(CurlWebClientTest, ShuttingDownWithTransfersInFlightRunsNoCallback) {
    server.stall("/silent");
    bool called = false;
    // A client of its own, so that the test picks the moment of destruction while the server is
    // still up.
    auto doomed = std::make_unique<CurlWebClient>();
    for (int i = 0; i < 3; ++i) {
        doomed->fetch({server.url("/silent")}, [&called](const WebResponse&) { called = true; });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the transfers connect
    const auto before = std::chrono::steady_clock::now();
    doomed.reset();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
            .count();
    // The time is recorded and printed but not asserted, so a slow machine doesn't fail the test.
    RecordProperty("shutdown_ms", std::to_string(ms));
    std::cout << "[ shutdown with three stalled transfers took " << ms << " ms ]\n";
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace th::test
