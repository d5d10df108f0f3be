// libcurl, loaded when the first request is made rather than with the game.
//
// Usage (any thread):
//
//   std::string why;
//   if (const CurlLibrary* curl = CurlLibrary::load(why)) { CURL* easy = curl->easyInit(); ... }
//   else Log::line("No web requests: " + why);
//
// Linked at start, libcurl and the TLS, name and compression libraries it pulls in take
// megabytes of memory in every run, most of which never makes a request. Loaded once, kept
// for the rest of the run; a machine without it answers every request with a failure.
#pragma once

#include <curl/curl.h>

#include <string>

namespace th {

struct CurlLibrary {
    CURLcode (*globalInit)(long flags) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL* easy) = nullptr;
    CURLcode (*easySetopt)(CURL* easy, CURLoption option, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode code) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiCleanup)(CURLM* multi) = nullptr;
    CURLMcode (*multiAddHandle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multiPerform)(CURLM* multi, int* running) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM* multi, int* left) = nullptr;
    CURLMcode (*multiPoll)(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs,
                           int* ready) = nullptr;
    CURLMcode (*multiWakeup)(CURLM* multi) = nullptr;

    // The library, loaded and initialised on the first call; nullptr with `error` saying why
    // when it cannot be (the same answer on every later call).
    [[nodiscard]] static const CurlLibrary* load(std::string& error);
    // Whether this process has loaded it yet.
    [[nodiscard]] static bool loaded();
};

}  // namespace th
