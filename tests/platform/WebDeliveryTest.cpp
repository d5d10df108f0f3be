// Web answers reach the game on the main thread in a frame, and keep the frame loop awake.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/ScriptedWebClient.h"

namespace th::test {
namespace {

// Requests go to a scripted client set as the engine's web service, and the tests check when and
// how the answers come back. A fetch only queues its answer. The callback runs when a frame, or a
// direct call of deliver(), hands the answers out.
class WebDeliveryTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        openWithHost();
        engine.services().setWeb(web);
    }
    ScriptedWebClient web;
};

TEST_F(WebDeliveryTest, AnAnswerArrivesInTheNextFrameAndTheLoopStaysAwakeTillThen) {
    web.answer("http://127.0.0.1:1/feed", {WebResponse::Outcome::Ok, 200, "[]", {}});
    std::string body;
    web.fetch({"http://127.0.0.1:1/feed"}, [&body](const WebResponse& r) { body = r.body; });
    // The waiting answer alone must keep the loop running, or nothing would deliver it.
    EXPECT_TRUE(engine.wantsFrames());
    EXPECT_TRUE(body.empty());
    frames(1);
    EXPECT_EQ(body, "[]");
    // One more frame without requests, after which the loop may rest.
    frames(1);
    EXPECT_FALSE(engine.wantsFrames());
}

TEST_F(WebDeliveryTest, UnknownAddressesAreRefusedAsWithNoNetworkAndCapsHold) {
    web.answer("http://127.0.0.1:1/big", {WebResponse::Outcome::Ok, 200, std::string(10, 'x'), {}});
    // Both start as Ok, so the expected outcomes can only come from the callbacks.
    WebResponse::Outcome unknown = WebResponse::Outcome::Ok;
    WebResponse::Outcome big = WebResponse::Outcome::Ok;
    web.fetch({"http://127.0.0.1:1/none"}, [&](const WebResponse& r) { unknown = r.outcome; });
    WebRequest capped{"http://127.0.0.1:1/big"};
    // The scripted body has 10 bytes, more than the 4 allowed, so the outcome is TooLarge although
    // the answer itself was Ok.
    capped.maxBytes = 4;
    web.fetch(capped, [&](const WebResponse& r) { big = r.outcome; });
    frames(1);
    EXPECT_EQ(unknown, WebResponse::Outcome::Refused);
    EXPECT_EQ(big, WebResponse::Outcome::TooLarge);
}

TEST_F(WebDeliveryTest, ACancelledRequestNeverCallsBack) {
    bool called = false;
    const WebRequestId id =
        web.fetch({"http://127.0.0.1:1/x"}, [&](const WebResponse&) { called = true; });
    // Cancelled before any frame has run, so the answer has not been delivered yet.
    web.cancel(id);
    frames(2);
    EXPECT_FALSE(called);
}

TEST_F(WebDeliveryTest, TheStandInIsOffline) {
    Engine fresh;
    WebResponse::Outcome got = WebResponse::Outcome::Ok;
    fresh.services().web().fetch({"http://127.0.0.1:1/"},
                                 [&](const WebResponse& r) { got = r.outcome; });
    // This engine runs no frame, so the answer is fetched out by hand.
    fresh.services().web().deliver();
    EXPECT_EQ(got, WebResponse::Outcome::Refused);
}

}  // namespace
}  // namespace th::test
