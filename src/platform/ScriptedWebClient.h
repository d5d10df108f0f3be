// A web client for tests and the offline stand-in: answers come from a table, on the next frame.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/WebClient.h"

namespace th {

class ScriptedWebClient final : public WebClient {
  public:
    // Every request for `url` gets this response from now on; unknown URLs are refused, as
    // with no network.
    void answer(const std::string& url, WebResponse response);
    void forget(const std::string& url) { answers_.erase(url); }
    [[nodiscard]] const std::vector<std::string>& requested() const { return requested_; }

    WebRequestId fetch(WebRequest request, Done done) override;
    void cancel(WebRequestId id) override;
    void deliver() override;
    [[nodiscard]] bool busy() const override { return !pending_.empty(); }

  private:
    struct Pending {
        WebRequestId id;
        WebResponse response;
        Done done;
    };
    std::map<std::string, WebResponse> answers_;
    std::vector<Pending> pending_;
    std::vector<std::string> requested_;
    WebRequestId nextId_ = 1;
};

}  // namespace th
