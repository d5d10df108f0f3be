// localStorage calls; a refused write (quota, storage switched off) comes back as its reason.
// The game asks for its storage to be kept (persistent) when the shelf is made.
#include "backends/web/LocalStorageShelf.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// clang-format off
// The text, allocated with malloc for the caller to free; null when there is none.
EM_JS(char*, th_storage_read, (const char* name, int nameLength), {
    let text = null;
    try {
        text = window.localStorage.getItem(UTF8ToString(name, nameLength));
    } catch (e) {
        text = null;
    }
    if (text === null) {
        return 0;
    }
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// Null when written; otherwise the reason, allocated with malloc.
EM_JS(char*, th_storage_write, (const char* name, int nameLength, const char* text,
                                int textLength), {
    try {
        window.localStorage.setItem(UTF8ToString(name, nameLength), UTF8ToString(text, textLength));
        return 0;
    } catch (e) {
        const reason = String(e && e.name ? e.name + ": " + e.message : e);
        const size = lengthBytesUTF8(reason) + 1;
        const out = _malloc(size);
        stringToUTF8(reason, out, size);
        return out;
    }
});
// Empty when the page may use its storage; otherwise why not (the browser switched it off).
EM_JS(char*, th_storage_blocked, (), {
    let reason = "";
    try {
        const probe = "threehands.probe";
        window.localStorage.getItem(probe);
    } catch (e) {
        reason = String(e && e.name ? e.name + ": " + e.message : e);
    }
    if (reason === "") {
        return 0;
    }
    const size = lengthBytesUTF8(reason) + 1;
    const out = _malloc(size);
    stringToUTF8(reason, out, size);
    return out;
});

// Bytes of every name and text the page keeps (the browser counts them as UTF-16); -1 unknown.
EM_JS(double, th_storage_used, (), {
    try {
        const storage = window.localStorage;
        let units = 0;
        for (let i = 0; i < storage.length; ++i) {
            const name = storage.key(i);
            units += name.length + (storage.getItem(name) || "").length;
        }
        return units * 2;
    } catch (e) {
        return -1;
    }
});

// Asks the browser not to clear the game's storage when space runs short; the answer is logged.
EM_JS(void, th_storage_persist, (), {
    if (!navigator.storage || !navigator.storage.persist) {
        return;
    }
    navigator.storage.persist().then(function (granted) {
        console.log(granted ? "Storage is kept for the game" : "Storage may be cleared by the browser");
    }).catch(function () {});
});
// clang-format on

namespace th {

namespace {

struct Freed {
    void operator()(char* p) const { std::free(p); }
};

}  // namespace

LocalStorageShelf::LocalStorageShelf() {
    th_storage_persist();
}

std::string LocalStorageShelf::blocked() {
    const std::unique_ptr<char, Freed> reason(th_storage_blocked());
    return reason ? std::string(reason.get()) : std::string();
}

std::optional<std::size_t> LocalStorageShelf::usedBytes() {
    const double used = th_storage_used();
    return used < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(used));
}

std::optional<std::string> LocalStorageShelf::read(std::string_view name) {
    const std::unique_ptr<char, Freed> text(
        th_storage_read(name.data(), static_cast<int>(name.size())));
    if (!text) {
        return std::nullopt;
    }
    return std::string(text.get());
}

std::string LocalStorageShelf::write(std::string_view name, std::string_view text) {
    const std::unique_ptr<char, Freed> refused(th_storage_write(
        name.data(), static_cast<int>(name.size()), text.data(), static_cast<int>(text.size())));
    return refused ? std::string(refused.get()) : std::string();
}

}  // namespace th
