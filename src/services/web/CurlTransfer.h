// One libcurl transfer: the options every request gets, the capped body, and its outcome.
#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string>

#include "platform/WebClient.h"
#include "services/web/CurlLibrary.h"

namespace th {

class CurlTransfer {
  public:
    // Nothing when the URL is not http or https, or curl refuses the options; `refusal` says why.
    static std::unique_ptr<CurlTransfer> make(const CurlLibrary& curl, WebRequestId id,
                                              const WebRequest& request, WebResponse& refusal);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    [[nodiscard]] CURL* handle() const { return easy_; }
    [[nodiscard]] WebRequestId id() const { return id_; }
    // The response for a transfer curl reports as done with `code`.
    [[nodiscard]] WebResponse finish(CURLcode code);

    // True for a URL this client may fetch: http:// or https:// (any letter case).
    [[nodiscard]] static bool allowedUrl(const std::string& url);

  private:
    CurlTransfer(const CurlLibrary& curl, WebRequestId id, const WebRequest& request);
    bool configure(const WebRequest& request);
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);

    const CurlLibrary& curl_;
    CURL* easy_ = nullptr;
    WebRequestId id_;
    std::size_t maxBytes_;
    bool statusOnly_;
    bool tooLarge_ = false;
    bool stoppedAtStatus_ = false;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> error_{};
};

}  // namespace th
