// Web requests for adverts, promoted apps and the connectivity check: never on the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace th {

struct WebRequest {
    std::string url;  // http:// or https:// only; anything else fails at once
    // A body larger than this fails as "too large" without keeping more than the cap.
    std::size_t maxBytes = 256 * 1024;
    double connectTimeoutSeconds = 3.0;
    double totalTimeoutSeconds = 10.0;
    int maxRedirects = 3;
    // Only the answer's status is wanted: the transfer ends as soon as the page starts.
    bool statusOnly = false;
};

struct WebResponse {
    enum class Outcome : std::uint8_t {
        Ok,         // a 2xx answer; `body` holds it
        HttpError,  // the server answered with another status
        Refused,    // nothing listens there, or the name did not resolve
        TimedOut,   // no answer within the time-outs
        TooLarge,   // the body passed maxBytes
        BadUrl,     // not an http or https URL
        Failed,     // any other transfer failure
        Cancelled,  // cancelled before it finished; its callback is not run
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;
    std::string body;
    std::string error;  // one line for the log, outside text escaped

    [[nodiscard]] bool ok() const { return outcome == Outcome::Ok; }
};

using WebRequestId = std::uint64_t;

// A client runs each request away from the main thread and hands the response back to the main
// thread in `deliver`, which the engine calls once a frame, so `done` may touch coins and the
// scene. A frame never waits for the network.
class WebClient {
  public:
    using Done = std::function<void(const WebResponse&)>;

    virtual ~WebClient() = default;
    virtual WebRequestId fetch(WebRequest request, Done done) = 0;
    // The callback of a request that has not been delivered yet will not run.
    virtual void cancel(WebRequestId id) = 0;
    // Runs the callbacks of the requests that finished since the last call (main thread).
    virtual void deliver() = 0;
    // Requests are in flight: the frame loop keeps stepping so their answers are delivered.
    [[nodiscard]] virtual bool busy() const = 0;
};

}  // namespace th
