// Mouse and the first finger are one pointer; Escape and the phone's back key are the back key;
// the window's close button asks the game, a quit from elsewhere (a signal) quits.
#include "backends/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace th {

namespace {

WindowInput game(InputEvent e) {
    return {WindowInput::Kind::Game, std::move(e)};
}

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

// A paste is one line of printable text: line breaks and other control bytes are dropped and
// the length is capped, whatever the clipboard holds.
constexpr std::size_t kLongestPaste = 1024;

// Returns an empty string when SDL has no text to give. The cap counts bytes kept, so dropped
// control bytes don't use it up.
std::string clipboardLine() {
    char* raw = SDL_GetClipboardText();
    if (raw == nullptr) {
        return {};
    }
    std::string line;
    for (const char* p = raw; *p != '\0' && line.size() < kLongestPaste; ++p) {
        // Without the cast, bytes of 0x80 and up would be negative where char is signed, and all
        // non-ASCII UTF-8 text would be lost. "a", line feed, "b" comes out as "ab".
        if (static_cast<unsigned char>(*p) >= 0x20 && *p != 0x7F) {
            line.push_back(*p);
        }
    }
    // The text belongs to the caller and was allocated by SDL, so SDL_free has to release it.
    SDL_free(raw);
    return line;
}

// Maps a key press to the game's own keys, with Key::None for what the game doesn't take. Ctrl and
// the GUI key (Command on a Mac) count as the same modifier: the letter A needs it, the other
// letters listed refuse it, so that a shortcut such as Ctrl+C doesn't act as a plain C.
Key gameKey(SDL_Keycode k, Uint16 modifiers) {
    const bool ctrl = (modifiers & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (k) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return (modifiers & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
        case SDLK_a:
            return ctrl ? Key::SelectAll : Key::None;
        case SDLK_l:
            return ctrl ? Key::None : Key::L;
        case SDLK_h:
            return ctrl ? Key::None : Key::H;
        case SDLK_c:
            return ctrl ? Key::None : Key::C;
        case SDLK_t:
            return ctrl ? Key::None : Key::T;
        case SDLK_m:
            return ctrl ? Key::None : Key::M;
        case SDLK_F1:
            return Key::F1;
        case SDLK_QUESTION:
            return Key::Question;
        case SDLK_SLASH:
            // Where the question mark is Shift and slash, SDL reports the unshifted key, so the
            // modifier decides.
            return (modifiers & KMOD_SHIFT) != 0 ? Key::Question : Key::None;
        default:
            return Key::None;
    }
}

}  // namespace

// Positions are translated with the last geometry given here, so it must be called again when the
// window or its drawable changes size.
void SdlInput::setGeometry(int windowWidth, int windowHeight, int drawableWidth,
                           int drawableHeight) {
    box_ = Letterbox::fit(drawableWidth, drawableHeight);
    // Mouse positions come in window points, the letterbox works in drawable pixels. A window 1280
    // points wide with 2560 pixels gives 2.0, so x = 100 becomes pixel 200. A window size of zero
    // gives 1.0 instead of a division by zero.
    pixelsPerPointX_ = windowWidth > 0
                           ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth)
                           : 1.0F;
    pixelsPerPointY_ = windowHeight > 0
                           ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight)
                           : 1.0F;
}

Vec2 SdlInput::fromPoints(float x, float y) const {
    return box_.toCanvas({x * pixelsPerPointX_, y * pixelsPerPointY_});
}

// An event that means nothing to the window or the game comes back as a default WindowInput.
WindowInput SdlInput::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // SDL follows the close of its last window with SDL_QUIT. The game has already been
            // asked by then, so that one quit is swallowed; clearing the flag lets the next one
            // through.
            if (closePending_) {
                closePending_ = false;
                return {};
            }
            return {WindowInput::Kind::Quit, {}};
        case SDL_MOUSEWHEEL:
            return wheel(event);
        case SDL_APP_WILLENTERBACKGROUND:
            return {WindowInput::Kind::Background, {}};
        case SDL_APP_DIDENTERFOREGROUND:
            return {WindowInput::Kind::Foreground, {}};
        case SDL_WINDOWEVENT:
            return window(event);
        // After a device reset the textures themselves are gone; after a targets reset only what
        // was painted into target textures is, so a redraw is enough.
        case SDL_RENDER_DEVICE_RESET:
            return {WindowInput::Kind::TexturesLost, {}};
        case SDL_RENDER_TARGETS_RESET:
            return {WindowInput::Kind::Redraw, {}};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return mouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return finger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return key(event);
        case SDL_TEXTINPUT:
            return game(InputEvent::typed(event.text.text));
        default:
            return {};
    }
}

WindowInput SdlInput::window(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return {WindowInput::Kind::Background, {}};
        case SDL_WINDOWEVENT_RESTORED:
            return {WindowInput::Kind::Foreground, {}};
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return {WindowInput::Kind::Redraw, {}};
        case SDL_WINDOWEVENT_CLOSE:
            // Remembered for the SDL_QUIT case in translate, which would otherwise quit before the
            // game could answer.
            closePending_ = true;
            return game(InputEvent::closeRequested());
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A press that was going on when the window lost the mouse is over.
            mouseHeld_ = false;
            // No pointerUp is sent from here: later motion counts as hovering, and a late button
            // release is dropped by mouse().
            return {};
        default:
            return {};
    }
}

WindowInput SdlInput::mouse(const SDL_Event& event) {
    // Touches arrive as fingers too; the mouse copies SDL makes of them would press twice.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return {};
        }
        const Vec2 at =
            fromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        return game(mouseHeld_ ? InputEvent::pointerMove(at) : InputEvent::pointerHover(at));
    }
    const SDL_MouseButtonEvent& b = event.button;
    // Only the left button acts as the pointer; the others neither press nor change mouseHeld_.
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) {
        return {};
    }
    const Vec2 at = fromPoints(static_cast<float>(b.x), static_cast<float>(b.y));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseHeld_ = true;
        return game(InputEvent::pointerDown(at));
    }
    // A release without a press on record, such as one after the focus was lost, must not reach
    // the game as a pointerUp.
    if (!mouseHeld_) {
        return {};
    }
    mouseHeld_ = false;
    return game(InputEvent::pointerUp(at));
}

// The first finger down owns the pointer until it lifts. Since positions are fractions, they scale
// by the target size in pixels and skip the points conversion: 0.5 on a target 1920 wide is pixel
// 960.
WindowInput SdlInput::finger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    // Finger positions are fractions of the window.
    const Vec2 at = box_.toCanvas({f.x * static_cast<float>(box_.targetWidth()),
                                   f.y * static_cast<float>(box_.targetHeight())});
    if (event.type == SDL_FINGERDOWN) {
        // A further finger is ignored, so the game sees one press at a time.
        if (finger_) {
            return {};
        }
        finger_ = f.fingerId;
        return game(InputEvent::pointerDown(at));
    }
    // Also drops a second finger still resting after the first has lifted; it has to be put down
    // again to become the pointer.
    if (!finger_ || *finger_ != f.fingerId) {
        return {};
    }
    if (event.type == SDL_FINGERUP) {
        finger_.reset();
        return game(InputEvent::pointerUp(at));
    }
    return game(InputEvent::pointerMove(at));
}

WindowInput SdlInput::key(const SDL_Event& event) const {
    const SDL_Keycode k = event.key.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    if (isBackKey(k)) {
        // A held key repeats; the back key is one press and one release.
        if (event.key.repeat != 0) {
            return {};
        }
        return game(down ? InputEvent::backDown() : InputEvent::backUp());
    }
    // From here on only presses count. Their repeats pass too, so a held Backspace or arrow key
    // keeps working.
    if (!down) {
        return {};
    }
    switch (k) {
        case SDLK_F11:
            // Repeats are dropped here, or holding F11 would keep switching fullscreen on and off.
            return event.key.repeat != 0 ? WindowInput{}
                                         : WindowInput{WindowInput::Kind::ToggleFullscreen, {}};
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return game(InputEvent::enter());
        case SDLK_BACKSPACE:
            return game(InputEvent::backspace());
        case SDLK_v:
            // Without the modifier, V gives nothing here: the letter itself arrives as
            // SDL_TEXTINPUT.
            if ((event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
                std::string pasted = clipboardLine();
                // An empty clipboard, or one of control bytes alone, sends no event; other text
                // enters the game just as typed text does.
                return pasted.empty() ? WindowInput{} : game(InputEvent::typed(std::move(pasted)));
            }
            return {};
        default: {
            const Key gk = gameKey(k, event.key.keysym.mod);
            return gk == Key::None ? WindowInput{} : game(InputEvent::keyDown(gk));
        }
    }
}

WindowInput SdlInput::wheel(const SDL_Event& event) const {
    if (event.wheel.which == SDL_TOUCH_MOUSEID) {
        return {};
    }
    // The precise value keeps the fractions of a notch that smooth wheels and touchpads report.
    float notches = event.wheel.preciseY;
    // A flipped wheel reports the opposite sign, so -1.5 becomes 1.5 and one direction means the
    // same to the game on either setting.
    if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        notches = -notches;
    }
    int x = 0;
    int y = 0;
    // The mouse state gives the pointer in window points, so it takes the same way to the canvas
    // as clicks do.
    SDL_GetMouseState(&x, &y);
    return game(
        InputEvent::wheel(fromPoints(static_cast<float>(x), static_cast<float>(y)), notches));
}

}  // namespace th
