// Requests through the page's fetch(): a time-out for the answer to begin and one for the whole,
// a body cap checked on the announced length and again as the body streams in.
#include "backends/web/FetchWebClient.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

#include "platform/QuotedText.h"

// clang-format off
EM_JS(void, th_fetch_start, (double id, const char* url, int urlLength, double maxBytes,
                             double connectMs, double totalMs, int maxRedirects, int statusOnly), {
    const fetches = Module.thFetches || (Module.thFetches = {});
    const controller = new AbortController();
    const entry = { controller: controller, why: "", cancelled: false };
    fetches[id] = entry;
    const stop = function (why) {
        // The abort only makes the pending promise reject; the reason is stored first, because
        // failed() reads it to tell a time-out or an oversized body from any other error.
        entry.why = why;
        controller.abort();
    };
    const startTimer = setTimeout(function () { stop("timed out"); }, connectMs);
    const totalTimer = setTimeout(function () { stop("timed out"); }, totalMs);
    const finish = function (outcome, status, bytes, error) {
        // Both timers end here on every path, a cancelled request included, so neither can fire
        // for a request that is over.
        clearTimeout(startTimer);
        clearTimeout(totalTimer);
        delete fetches[id];
        // A cancelled request ends silently: the C++ side has already dropped its callback, so
        // nothing is allocated or reported.
        if (entry.cancelled) {
            return;
        }
        let body = 0;
        let length = 0;
        if (bytes && bytes.length > 0) {
            length = bytes.length;
            body = _malloc(length);
            HEAPU8.set(bytes, body);
        }
        // One byte more than the text for the closing zero, so even an empty error is a valid C
        // string that th_web_done can free.
        const size = lengthBytesUTF8(error) + 1;
        const text = _malloc(size);
        stringToUTF8(error, text, size);
        Module["_th_web_done"](id, outcome, status, body, length, text);
    };
    // Outcomes as the game numbers them: Ok 0, HttpError 1, Refused 2, TimedOut 3,
    // TooLarge 4, Failed 6.
    const failed = function (e, before) {
        // The reason kept by stop() goes before the rejection's own message. Without one, a
        // failure before the body is read counts as Refused (2), and one during the body as Failed
        // (6).
        if (entry.why === "timed out") {
            finish(3, 0, null, "no answer within the time-out");
        } else if (entry.why === "too large") {
            finish(4, 0, null, "the answer is larger than " + maxBytes + " bytes");
        } else {
            finish(before ? 2 : 6, 0, null, String(e && e.message ? e.message : e));
        }
    };
    const options = {
        signal: controller.signal,
        credentials: "omit",
        referrerPolicy: "no-referrer",
        cache: "no-store",
        redirect: maxRedirects > 0 ? "follow" : "manual",
        // A probe only asks whether the site answers: one that does not share its pages with
        // this one still answers.
        mode: statusOnly ? "no-cors" : "cors",
    };
    fetch(UTF8ToString(url, urlLength), options).then(function (response) {
        // The answer has begun, so only the time-out for the whole still runs while the body is
        // read.
        clearTimeout(startTimer);
        if (response.type === "opaqueredirect") {
            // The answer is settled without its body, so the transfer is aborted. The empty reason
            // marks this as no failure, and finish() is called directly.
            stop("");
            finish(6, 0, null, "the answer is a redirect, and this request follows none");
            return null;
        }
        if (statusOnly) {
            stop("");
            // An opaque response hides its real status and reports 0, so it is counted as 200. A
            // readable status is kept: 204 gives outcome 0, 404 gives outcome 1.
            const seen = response.type === "opaque" ? 200 : response.status;
            finish(seen >= 200 && seen < 300 ? 0 : 1, seen, null,
                   seen >= 200 && seen < 300 ? "" : "the server answered with status " + seen);
            return null;
        }
        if (!response.ok) {
            stop("");
            finish(1, response.status, null, "the server answered with status " + response.status);
            return null;
        }
        // A missing header reads as 0 and an unreadable one as NaN. Neither exceeds the cap, so
        // such answers are judged by the count in pump().
        const announced = Number(response.headers.get("content-length"));
        if (announced > maxBytes) {
            stop("too large");
            finish(4, response.status, null, "the answer is larger than " + maxBytes + " bytes");
            return null;
        }
        const chunks = [];
        let received = 0;
        const reader = response.body.getReader();
        const pump = function () {
            // Each read starts only after the one before has been counted, so the chunks stay in
            // order.
            return reader.read().then(function (part) {
                if (part.done) {
                    // The size is known only at the end, so the chunks are joined once into an
                    // array of exactly that length.
                    const bytes = new Uint8Array(received);
                    let at = 0;
                    for (const chunk of chunks) {
                        bytes.set(chunk, at);
                        at += chunk.length;
                    }
                    finish(0, response.status, bytes, "");
                    return null;
                }
                received += part.value.length;
                // A body of exactly maxBytes passes. With a cap of 1000, chunks of 600 and 500
                // make 1100, so the second is refused before it is kept.
                if (received > maxBytes) {
                    stop("too large");
                    // The throw leaves the read loop for the catch below, where failed() finds the
                    // reason "too large" and reports outcome 4.
                    throw new Error("too large");
                }
                chunks.push(part.value);
                return pump();
            });
        };
        // Caught here rather than by the outer catch, so that an error while reading the body is
        // reported as Failed and not as Refused.
        return pump().catch(function (e) { failed(e, false); });
    }).catch(function (e) { failed(e, true); });
});

// The mark is set before the abort, so that when the rejected promise reaches finish() nothing is
// sent back. An id that has already finished has no entry, and the call does nothing.
EM_JS(void, th_fetch_cancel, (double id), {
    const entry = Module.thFetches && Module.thFetches[id];
    if (entry) {
        entry.cancelled = true;
        entry.controller.abort();
        delete Module.thFetches[id];
    }
});
// clang-format on

extern "C" {
// The page's answer: body and error allocated with malloc, freed here.
EMSCRIPTEN_KEEPALIVE void th_web_done(double id, int outcome, int status, char* body, int length,
                                      char* error) {
    th::WebResponse response;
    // The number comes from script, so it is checked against the enum's range before the cast;
    // anything outside becomes Failed.
    response.outcome = outcome >= 0 && outcome <= static_cast<int>(th::WebResponse::Outcome::Failed)
                           ? static_cast<th::WebResponse::Outcome>(outcome)
                           : th::WebResponse::Outcome::Failed;
    response.status = status;
    if (body != nullptr) {
        // Copied by length and not as a C string, since a body may contain zero bytes.
        response.body.assign(body, static_cast<std::size_t>(length));
        std::free(body);
    }
    if (error != nullptr) {
        response.error = th::escapedForMessage(error);
        std::free(error);
    }
    // The client may be gone by the time an answer comes. Both buffers are freed by then, and the
    // answer is simply dropped.
    if (th::FetchWebClient* client = th::FetchWebClient::current()) {
        client->finished(static_cast<th::WebRequestId>(id), std::move(response));
    }
}
}

namespace th {

FetchWebClient* FetchWebClient::current_ = nullptr;

namespace {

bool allowedUrl(const std::string& url) {
    const auto startsWith = [&url](std::string_view prefix) {
        if (url.size() < prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            const char c = url[i] >= 'A' && url[i] <= 'Z' ? static_cast<char>(url[i] + 32) : url[i];
            if (c != prefix[i]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

FetchWebClient::FetchWebClient() {
    current_ = this;
}

// Requests still open are aborted and their callbacks are never called.
FetchWebClient::~FetchWebClient() {
    for (const auto& [id, done] : callbacks_) {
        th_fetch_cancel(static_cast<double>(id));
    }
    // A client made later may have taken the place; it must stay current.
    if (current_ == this) {
        current_ = nullptr;
    }
}

WebRequestId FetchWebClient::fetch(WebRequest request, Done done) {
    const WebRequestId id = nextId_++;
    // Registered before the request starts, because finished() ignores an id that has no callback.
    callbacks_.emplace(id, std::move(done));
    if (!allowedUrl(request.url)) {
        // Even a refused address is answered through the queue, so the callback runs in deliver()
        // and never inside fetch(), before the caller has the id.
        finished(id, {WebResponse::Outcome::BadUrl,
                      0,
                      {},
                      "not an http or https address: " + quotedForMessage(request.url)});
        return id;
    }
    // The script copies the address before this call returns, so the request need not outlive it.
    // The time-outs go from seconds to milliseconds: 2.5 becomes 2500.
    th_fetch_start(static_cast<double>(id), request.url.data(),
                   static_cast<int>(request.url.size()), static_cast<double>(request.maxBytes),
                   request.connectTimeoutSeconds * 1000.0, request.totalTimeoutSeconds * 1000.0,
                   request.maxRedirects, request.statusOnly ? 1 : 0);
    return id;
}

void FetchWebClient::cancel(WebRequestId id) {
    // Erasing the callback is what cancels: an answer already queued finds none in deliver() and
    // is skipped.
    if (callbacks_.erase(id) > 0) {
        th_fetch_cancel(static_cast<double>(id));
    }
}

void FetchWebClient::finished(WebRequestId id, WebResponse response) {
    if (callbacks_.contains(id)) {
        finished_.push_back({id, std::move(response)});
    }
}

void FetchWebClient::deliver() {
    std::vector<Finished> ready;
    // The queue is taken over first, because a callback may call fetch() with a bad address, which
    // appends to finished_ during this loop.
    ready.swap(finished_);
    for (Finished& f : ready) {
        const auto found = callbacks_.find(f.id);
        if (found == callbacks_.end()) {
            continue;  // cancelled after it finished
        }
        // The callback is moved out and erased before it runs, so it is called at most once, may
        // start or cancel requests itself, and no longer counts in busy().
        Done done = std::move(found->second);
        callbacks_.erase(found);
        done(f.response);
    }
}

}  // namespace th
