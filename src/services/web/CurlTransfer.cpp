// Setting up one transfer and turning curl's result into the game's outcome.
#include "services/web/CurlTransfer.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/QuotedText.h"

namespace th {
namespace {

// Turns one web request into one configured curl easy handle and, once curl reports the end, into
// one response. A request passes through make(), which checks the address and sets the options;
// curl then feeds the body through onBody(), and finish() reads the status and the result code.
// The flags onBody() leaves behind let finish() tell a deliberate stop from a real write failure.
// Curl holds pointers into the object, so it has to stay at one address until its handle is
// cleaned up.
constexpr const char* kUserAgent = "ThreeHands/0.1";

// Only `text` is lowered, so `prefix` must be given in lower case. The unsigned char cast matters
// because tolower() is undefined for negative values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char want, char got) {
               return std::tolower(static_cast<unsigned char>(got)) == want;
           });
}

// Curl reads a timeout of 0 as "use the default" or "no limit", so tiny and negative values become
// 1 ms: 0.0004 s truncates to 0 and gives 1, while 2.5 s gives 2500.
long milliseconds(double seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

WebResponse::Outcome outcomeOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return WebResponse::Outcome::Refused;
        // Curl uses this one code for both the connect timeout and the total timeout.
        case CURLE_OPERATION_TIMEDOUT:
            return WebResponse::Outcome::TimedOut;
        case CURLE_FILESIZE_EXCEEDED:
            return WebResponse::Outcome::TooLarge;
        // Besides a bad first address, a redirect to a scheme outside the permitted list ends
        // here.
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return WebResponse::Outcome::BadUrl;
        default:
            return WebResponse::Outcome::Failed;
    }
}

}  // namespace

bool CurlTransfer::allowedUrl(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

// Keeps only the two limits from the request, but holds `curl` by reference, so the library must
// outlive the transfer. A null handle is left for make() to detect.
CurlTransfer::CurlTransfer(const CurlLibrary& curl, WebRequestId id, const WebRequest& request)
    : curl_(curl),
      easy_(curl.easyInit()),
      id_(id),
      maxBytes_(request.maxBytes),
      statusOnly_(request.statusOnly) {}

CurlTransfer::~CurlTransfer() {
    if (easy_ != nullptr) {
        curl_.easyCleanup(easy_);
    }
}

std::unique_ptr<CurlTransfer> CurlTransfer::make(const CurlLibrary& curl, WebRequestId id,
                                                 const WebRequest& request, WebResponse& refusal) {
    if (!allowedUrl(request.url)) {
        refusal = {WebResponse::Outcome::BadUrl,
                   0,
                   {},
                   "not an http or https address: " + quotedForMessage(request.url)};
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. From here the unique_ptr cleans
    // up the handle on every failure path.
    std::unique_ptr<CurlTransfer> transfer(new CurlTransfer(curl, id, request));
    if (transfer->easy_ == nullptr || !transfer->configure(request)) {
        refusal = {WebResponse::Outcome::Failed, 0, {}, "the web client could not be set up"};
        return nullptr;
    }
    return transfer;
}

bool CurlTransfer::configure(const WebRequest& request) {
    const auto ok = [](CURLcode c) { return c == CURLE_OK; };
    // Curl's setopt is variadic and converts nothing: each value must already have the type the
    // option expects, hence the 1L literals and the casts to long and curl_off_t.
    const auto set = [this](CURLoption option, auto value) {
        return curl_.easySetopt(easy_, option, value);
    };
    // Curl takes -1 as unlimited redirects, so negative counts become 0. With 0, following is off
    // and a 302 comes back as an HttpError carrying its status.
    const auto maxRedirects = static_cast<long>(std::max(0, request.maxRedirects));
    return ok(set(CURLOPT_URL, request.url.c_str())) &&
           ok(set(CURLOPT_PROTOCOLS_STR, "http,https")) &&
           ok(set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https")) &&
           ok(set(CURLOPT_FOLLOWLOCATION, maxRedirects > 0 ? 1L : 0L)) &&
           ok(set(CURLOPT_MAXREDIRS, maxRedirects)) &&
           // Signals would reach the game's threads; a name lookup must never block the worker.
           ok(set(CURLOPT_NOSIGNAL, 1L)) &&
           // Leaving with a name lookup in flight must not wait for it.
           ok(set(CURLOPT_QUICK_EXIT, 1L)) &&
           ok(set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeoutSeconds))) &&
           ok(set(CURLOPT_TIMEOUT_MS, milliseconds(request.totalTimeoutSeconds))) &&
           // An announced length past the cap fails before the body comes.
           (request.statusOnly ||
            ok(set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes)))) &&
           ok(set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody)) &&
           ok(set(CURLOPT_WRITEDATA, this)) && ok(set(CURLOPT_ERRORBUFFER, error_.data())) &&
           ok(set(CURLOPT_USERAGENT, kUserAgent)) && ok(set(CURLOPT_PRIVATE, this));
}

// Returning fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR; the
// flag set first records why. With a cap of 100 and 90 bytes held, a chunk of 10 is appended and a
// chunk of 11 is refused whole.
std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    if (t.statusOnly_) {
        t.stoppedAtStatus_ = true;
        return 0;  // the answer is in; the page itself is never wanted
    }
    // The body never grows past the cap, so the subtraction cannot wrap.
    if (n > t.maxBytes_ - t.body_.size()) {
        t.tooLarge_ = true;
        return 0;
    }
    t.body_.append(data, n);
    return n;
}

WebResponse CurlTransfer::finish(CURLcode code) {
    WebResponse r;
    long status = 0;
    curl_.easyGetinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    // A status-only request ends in a write error if a body arrived, or in CURLE_OK if there was
    // none; both count as complete.
    const bool complete = code == CURLE_OK || (code == CURLE_WRITE_ERROR && stoppedAtStatus_);
    if (complete) {
        if (status >= 200 && status < 300) {
            r.outcome = WebResponse::Outcome::Ok;
            // The body is moved out, so finish() is good for one call. For any status outside 200
            // to 299 the body is dropped and only the status is reported.
            r.body = std::move(body_);
        } else {
            r.outcome = WebResponse::Outcome::HttpError;
            r.error = "the server answered with status " + std::to_string(status);
        }
        return r;
    }
    // The cap can be hit in two ways: onBody() counted too many bytes, or curl saw an announced
    // length above the limit.
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        r.outcome = WebResponse::Outcome::TooLarge;
        r.error = "the answer is larger than " + std::to_string(maxBytes_) + " bytes";
        return r;
    }
    r.outcome = outcomeOf(code);
    // The buffer starts zeroed, so an empty first character means curl wrote no detail and its
    // general text for the code is used.
    const std::string_view detail = error_[0] != '\0' ? error_.data() : curl_.easyStrerror(code);
    r.error = escapedForMessage(detail);
    return r;
}

}  // namespace th
