// What the page calls: touches and clicks, keys, the canvas size, visibility, the phone held
// upright and the status.
#include <emscripten.h>

#include <string>

#include "backends/web/BrowserBackend.h"

namespace {

// Null while no backend is current, so each exported function below tests it before use; the page
// may call at a moment when there is no game to answer.
th::BrowserBackend* backend() {
    return th::BrowserBackend::current();
}

// The numbers are an agreement with the page's script: changing one here without changing it there
// makes a key do something else. An unknown code gives None, which th_page_key drops.
th::Key keyOf(int code) {
    switch (code) {
        case 1:
            return th::Key::Left;
        case 2:
            return th::Key::Right;
        case 3:
            return th::Key::Up;
        case 4:
            return th::Key::Down;
        case 5:
            return th::Key::Home;
        case 6:
            return th::Key::End;
        case 7:
            return th::Key::Delete;
        case 8:
            return th::Key::Space;
        case 9:
            return th::Key::Tab;
        case 10:
            return th::Key::L;
        case 11:
            return th::Key::H;
        case 12:
            return th::Key::C;
        case 13:
            return th::Key::T;
        case 14:
            return th::Key::M;
        case 15:
            return th::Key::F1;
        case 16:
            return th::Key::Question;
        case 17:
            return th::Key::BackTab;
        default:
            return th::Key::None;
    }
}

}  // namespace

extern "C" {

// kind: 0 down, 1 up, 2 move while down, 3 hover, 4 down by a finger.
EMSCRIPTEN_KEEPALIVE void th_page_pointer(int kind, double x, double y) {
    // Indexed by kind, so the order must follow the numbers above. Kinds 0 and 4 are both
    // PointerDown; only the finger flag passed along with them differs.
    static constexpr th::InputEvent::Type kTypes[] = {
        th::InputEvent::Type::PointerDown, th::InputEvent::Type::PointerUp,
        th::InputEvent::Type::PointerMove, th::InputEvent::Type::PointerHover,
        th::InputEvent::Type::PointerDown};
    // The range is tested before the table is read, since kind comes from outside as a plain int;
    // an unknown kind is ignored.
    if (backend() != nullptr && kind >= 0 && kind < 5) {
        backend()->pointer(kTypes[kind], x, y, kind == 4);
    }
}

// Escape and the system's back gesture.
EMSCRIPTEN_KEEPALIVE void th_page_back(int down) {
    if (backend() != nullptr) {
        backend()->post(down != 0 ? th::InputEvent::backDown() : th::InputEvent::backUp());
    }
}

// kind: 0 typed text, 1 Enter, 2 Backspace, 3 a key by the page's code number.
EMSCRIPTEN_KEEPALIVE void th_page_key(int kind, const char* text, int code) {
    if (backend() == nullptr) {
        return;
    }
    switch (kind) {
        case 0:
            // A null text is posted as an empty one, because a std::string must not be built from
            // a null pointer.
            backend()->post(th::InputEvent::typed(text == nullptr ? std::string() : text));
            break;
        case 1:
            backend()->post(th::InputEvent::enter());
            break;
        case 2:
            backend()->post(th::InputEvent::backspace());
            break;
        default:
            // Any kind other than 0, 1 or 2 ends up here, not just 3. Kind 3 with code 9 posts a
            // Tab key press; with code 40 it posts nothing.
            if (const th::Key key = keyOf(code); key != th::Key::None) {
                backend()->post(th::InputEvent::keyDown(key));
            }
            break;
    }
}

EMSCRIPTEN_KEEPALIVE void th_page_resize(int width, int height, double pixelsPerCss) {
    if (backend() != nullptr) {
        backend()->resize(width, height, pixelsPerCss);
    }
}

EMSCRIPTEN_KEEPALIVE void th_page_hidden(int hidden) {
    if (backend() != nullptr) {
        backend()->setHidden(hidden != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void th_page_upright(int upright) {
    if (backend() != nullptr) {
        backend()->setUpright(upright != 0);
    }
}

// The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* th_page_status() {
    // Static, so that the pointer handed to the page outlives the call. The three text functions
    // each have their own string: asking for a control does not disturb a status text still being
    // read.
    static std::string text;
    text = backend() != nullptr ? backend()->status() : std::string("{\"started\":false}");
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* th_page_control(const char* name) {
    static std::string text;
    // A missing name gets the same answer as a missing backend, so the page receives JSON in
    // either case and no null pointer.
    text = backend() != nullptr && name != nullptr ? backend()->controlAt(name)
                                                   : std::string("{\"found\":false}");
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* th_page_targets() {
    static std::string text;
    // Without a backend the answer is an empty JSON list, which the page can walk like a filled
    // one.
    text = backend() != nullptr ? backend()->tapTargets() : std::string("[]");
    return text.c_str();
}
}
