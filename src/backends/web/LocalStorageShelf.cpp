// localStorage calls; a refused write (quota, storage switched off) comes back as its reason.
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
// clang-format on

namespace th {

namespace {

struct Freed {
    void operator()(char* p) const { std::free(p); }
};

}  // namespace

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
