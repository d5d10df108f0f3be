// Finding libcurl by its shared-object name and taking the functions the web client calls.
#include "services/web/CurlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

#ifndef THREEHANDS_CURL_SONAMES
// A build may define its own comma-separated list of quoted names; they are tried from left to
// right and the first that loads wins.
#define THREEHANDS_CURL_SONAMES "libcurl.so.4", "libcurl-gnutls.so.4"
#endif

namespace th {
namespace {

// Fixed names only: the search is the dynamic loader's own, never a path from outside.
constexpr const char* kNames[] = {THREEHANDS_CURL_SONAMES};

// Kept apart from the result in load(), so loaded() can be asked from any thread without starting
// a load or waiting for one.
std::atomic<bool> everLoaded{false};

template <class Function>
bool take(void* library, const char* symbol, Function& into, std::string& error) {
    // The cast takes its type from the CurlLibrary member passed in, so that member's signature
    // must match libcurl's own.
    into = reinterpret_cast<Function>(dlsym(library, symbol));
    if (into == nullptr && error.empty()) {
        error = std::string("libcurl has no ") + symbol;
    }
    return into != nullptr;
}

bool bind(void* library, CurlLibrary& c, std::string& error) {
    // &= does not short-circuit: after a miss the remaining symbols are still looked up, while
    // error keeps naming the first one missing.
    bool all = take(library, "curl_global_init", c.globalInit, error);
    all &= take(library, "curl_easy_init", c.easyInit, error);
    all &= take(library, "curl_easy_cleanup", c.easyCleanup, error);
    all &= take(library, "curl_easy_setopt", c.easySetopt, error);
    all &= take(library, "curl_easy_getinfo", c.easyGetinfo, error);
    all &= take(library, "curl_easy_strerror", c.easyStrerror, error);
    all &= take(library, "curl_multi_init", c.multiInit, error);
    all &= take(library, "curl_multi_cleanup", c.multiCleanup, error);
    all &= take(library, "curl_multi_add_handle", c.multiAddHandle, error);
    all &= take(library, "curl_multi_remove_handle", c.multiRemoveHandle, error);
    all &= take(library, "curl_multi_perform", c.multiPerform, error);
    all &= take(library, "curl_multi_info_read", c.multiInfoRead, error);
    all &= take(library, "curl_multi_poll", c.multiPoll, error);
    all &= take(library, "curl_multi_wakeup", c.multiWakeup, error);
    return all;
}

struct Loaded {
    CurlLibrary library;
    bool usable = false;
    std::string error;
};

Loaded loadOnce() {
    Loaded out;
    void* library = nullptr;
    for (const char* name : kNames) {
        // RTLD_NOW resolves the library's functions here, so an unmet dependency fails the load
        // instead of a later request.
        library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (library != nullptr) {
            break;
        }
    }
    if (library == nullptr) {
        // dlerror() tells of the latest failure, so with two names tried the message is about the
        // second.
        const char* why = dlerror();
        out.error = std::string("libcurl could not be loaded: ") + (why != nullptr ? why : "");
        return out;
    }
    if (!bind(library, out.library, out.error)) {
        // Pointers already taken dangle after this; usable stays false, so load() does not hand
        // them out.
        dlclose(library);
        return out;
    }
    if (out.library.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        out.error = "libcurl could not start";
        return out;
    }
    out.usable = true;
    everLoaded = true;
    return out;
}

}  // namespace

const CurlLibrary* CurlLibrary::load(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    // Threads arriving during the first load wait here; afterwards loaded is only read, so they
    // can share the pointer without a lock.
    std::call_once(once, [] { loaded = loadOnce(); });
    if (!loaded.usable) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.library;
}

bool CurlLibrary::loaded() {
    return everLoaded;
}

}  // namespace th
