// The real web client: libcurl's multi interface on one worker thread, answers delivered each
// frame. Neither the library nor the thread exists until the first request.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/WebClient.h"

namespace th {

// Requests queue to the worker, which runs them all at once without ever blocking on one; the
// finished ones wait until the engine's next deliver() on the main thread. Destroying the client
// abandons what is in flight (no callback runs) and returns within one pass of the worker.
class CurlWebClient final : public WebClient {
  public:
    CurlWebClient();
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    WebRequestId fetch(WebRequest request, Done done) override;
    void cancel(WebRequestId id) override;
    void deliver() override;
    [[nodiscard]] bool busy() const override { return !callbacks_.empty(); }

  private:
    struct Worker;
    struct Queued {
        WebRequestId id;
        WebRequest request;
    };
    struct Finished {
        WebRequestId id;
        WebResponse response;
    };

    // The worker and its library for the first request; false (with `why`) when libcurl is
    // not there to load.
    bool startWorker(std::string& why);
    void wake();
    void run();

    // Main thread only.
    std::map<WebRequestId, Done> callbacks_;
    // Answers made on the main thread itself (no library to ask), delivered like the others.
    std::vector<Finished> refused_;
    WebRequestId nextId_ = 1;

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::vector<Queued> queued_;
    std::vector<WebRequestId> cancelled_;
    std::vector<Finished> finished_;
    bool stopping_ = false;

    std::unique_ptr<Worker> worker_;
    std::thread thread_;
};

}  // namespace th
