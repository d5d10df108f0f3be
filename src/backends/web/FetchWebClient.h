// The browser's web client: the page's fetch() with the desktop client's caps and time-outs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/WebClient.h"

namespace th {

// The page runs every request by itself; an answer waits, like the desktop's, for the engine's
// next deliver(). The browser sets two limits of its own: it follows up to 20 redirects where
// the request allows any (none when it allows none), and a status-only probe to another site
// learns that the site answered, not with which status.
class FetchWebClient final : public WebClient {
  public:
    FetchWebClient();
    ~FetchWebClient() override;
    FetchWebClient(const FetchWebClient&) = delete;
    FetchWebClient& operator=(const FetchWebClient&) = delete;

    WebRequestId fetch(WebRequest request, Done done) override;
    void cancel(WebRequestId id) override;
    void deliver() override;
    [[nodiscard]] bool busy() const override { return !callbacks_.empty(); }

    // From the page: the answer to a request (outcome as WebResponse::Outcome's number).
    void finished(WebRequestId id, WebResponse response);
    [[nodiscard]] static FetchWebClient* current() { return current_; }

  private:
    struct Finished {
        WebRequestId id;
        WebResponse response;
    };

    std::map<WebRequestId, Done> callbacks_;
    std::vector<Finished> finished_;
    WebRequestId nextId_ = 1;
    static FetchWebClient* current_;
};

}  // namespace th
