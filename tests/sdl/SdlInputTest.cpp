// Window events to game input: pointer positions through the letterbox, touch, keys.
#include "backends/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace th::test {
namespace {

// Builds SDL events by hand and feeds them to SdlInput::translate, then checks the kind of the
// WindowInput that comes back and, for Game, the event inside it. The helpers zero the whole
// SDL_Event and fill in just the fields a test needs, so no window or event queue is involved. A
// fresh SdlInput starts each test, because translate remembers earlier events: a held button, the
// finger that is down, a close just asked for. The order of calls within a test is therefore part
// of what it checks. Tests that look at positions call setGeometry first.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The event's own button state stays zero, so whether a motion is a drag or a hover has to come
// from the presses translate has already seen.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, where the mouse helpers take
// whole window points.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A nonzero repeat marks a key-down that the system repeats while the key is held. The modifiers
// stay zero; a test that needs Ctrl sets keysym.mod afterwards.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// The window size is in points and the drawable size in pixels; they differ on high-density
// screens. Canvas positions count from the middle of a 1920x1080 canvas with y upwards, so its top
// left is (-960, 540).
struct PointCase {
    const char* name;
    int windowW, windowH, drawableW, drawableH;
    int x, y;     // mouse, in window points
    Vec2 canvas;  // where it lands
};

class PointerMappingTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointerMappingTest, MousePressLandsOnTheCanvasPointUnderIt) {
    const PointCase& c = GetParam();
    SdlInput input;
    input.setGeometry(c.windowW, c.windowH, c.drawableW, c.drawableH);
    const WindowInput in = input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y));
    ASSERT_EQ(in.kind, WindowInput::Kind::Game);
    EXPECT_EQ(in.event.type, InputEvent::Type::PointerDown);
    // The scale, such as 1280 / 1920, has no exact float value, so positions are compared with a
    // small tolerance.
    EXPECT_NEAR(in.event.position.x, c.canvas.x, 0.01F);
    EXPECT_NEAR(in.event.position.y, c.canvas.y, 0.01F);
}

// HighDensity, traced: point (320, 180) is pixel (640, 360), which is 640 left of the middle and
// 360 above it; at 2560 / 1920 pixels per unit that gives (-480, 270). InTheBar shows that a press
// in a bar is neither dropped nor clamped to the canvas: 500 points above the middle at 1000 /
// 1920 gives y = 960, well past the canvas edge at 540.
INSTANTIATE_TEST_SUITE_P(
    Windows, PointerMappingTest,
    ::testing::Values(PointCase{"DefaultCentre", 1280, 720, 1280, 720, 640, 360, {0, 0}},
                      PointCase{"DefaultTopLeft", 1280, 720, 1280, 720, 0, 0, {-960, 540}},
                      PointCase{"DefaultBottomRight", 1280, 720, 1280, 720, 1280, 720, {960, -540}},
                      // Twice the pixels per point: the same point means the same place.
                      PointCase{"HighDensity", 1280, 720, 2560, 1440, 320, 180, {-480, 270}},
                      // Bars left and right: the canvas is 1280 wide and starts 320 points in.
                      PointCase{"WideWindow", 1920, 720, 1920, 720, 320, 0, {-960, 540}},
                      // Bars above and below: 1000x1000 shows the canvas 562.5 tall.
                      PointCase{"SquareWindow", 1000, 1000, 1000, 1000, 500, 500, {0, 0}},
                      PointCase{"InTheBar", 1000, 1000, 1000, 1000, 0, 0, {-960, 960}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SdlInputTest, DragsMoveOnlyWhileTheButtonIsHeldAndHoverOtherwise) {
    SdlInput input;
    input.setGeometry(1920, 1080, 1920, 1080);
    EXPECT_EQ(input.translate(mouseMotion(100, 100)).event.type, InputEvent::Type::PointerHover);
    (void)input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    const WindowInput move = input.translate(mouseMotion(200, 100));
    ASSERT_EQ(move.kind, WindowInput::Kind::Game);
    EXPECT_EQ(move.event.type, InputEvent::Type::PointerMove);
    // With a 1920x1080 window one point is one canvas unit, so only the origin shifts: 200 becomes
    // -760.
    EXPECT_FLOAT_EQ(move.event.position.x, 200.0F - 960.0F);
    const WindowInput up = input.translate(mouseButton(SDL_MOUSEBUTTONUP, 200, 100));
    EXPECT_EQ(up.event.type, InputEvent::Type::PointerUp);
    EXPECT_EQ(input.translate(mouseMotion(300, 100)).event.type, InputEvent::Type::PointerHover);
    // SDL marks mouse motion it makes up from a touch with this id; it must not even hover, since
    // the finger event already reports the touch.
    EXPECT_EQ(input.translate(mouseMotion(300, 100, SDL_TOUCH_MOUSEID)).kind,
              WindowInput::Kind::None);
    // A release with no press before it (the press was outside the window) is dropped.
    EXPECT_EQ(input.translate(mouseButton(SDL_MOUSEBUTTONUP, 1, 1)).kind, WindowInput::Kind::None);
}

TEST(SdlInputTest, GameKeysRepeatWhileHeldAndCtrlAIsSelectAll) {
    SdlInput input;
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        Key key;
    };
    for (const Case c :
         {Case{SDLK_LEFT, 0, Key::Left}, Case{SDLK_RIGHT, 0, Key::Right}, Case{SDLK_UP, 0, Key::Up},
          Case{SDLK_DOWN, 0, Key::Down}, Case{SDLK_HOME, 0, Key::Home}, Case{SDLK_END, 0, Key::End},
          Case{SDLK_DELETE, 0, Key::Delete}, Case{SDLK_SPACE, 0, Key::Space},
          Case{SDLK_TAB, 0, Key::Tab}, Case{SDLK_a, KMOD_LCTRL, Key::SelectAll}}) {
        // Every key here is sent as a repeat, so the loop proves both the mapping and that holding
        // the key keeps producing KeyDown.
        SDL_Event e = keyEvent(SDL_KEYDOWN, c.sym, 1);
        e.key.keysym.mod = c.mod;
        const WindowInput in = input.translate(e);
        ASSERT_EQ(in.kind, WindowInput::Kind::Game) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(in.event.type, InputEvent::Type::KeyDown);
        EXPECT_EQ(in.event.key, c.key) << SDL_GetKeyName(c.sym);
    }
    EXPECT_EQ(input.translate(keyEvent(SDL_KEYDOWN, SDLK_a)).kind, WindowInput::Kind::None)
        << "a plain letter is text, not a key";
    // Letting go of one of these keys reports nothing, unlike Escape, whose release is a BackUp.
    EXPECT_EQ(input.translate(keyEvent(SDL_KEYUP, SDLK_LEFT)).kind, WindowInput::Kind::None);
}

// SDL follows the closing of the last window with an SDL_QUIT. Passing that on would end the
// program before the game could answer CloseRequested, so one close swallows one quit and no more.
TEST(SdlInputTest, TheCloseButtonAsksAndTheQuitThatFollowsItIsDropped) {
    SdlInput input;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const WindowInput asked = input.translate(close);
    ASSERT_EQ(asked.kind, WindowInput::Kind::Game);
    EXPECT_EQ(asked.event.type, InputEvent::Type::CloseRequested);
    EXPECT_EQ(input.translate(quit).kind, WindowInput::Kind::None);
    EXPECT_EQ(input.translate(quit).kind, WindowInput::Kind::Quit)
        << "a quit of its own (a signal) still quits";
}

TEST(SdlInputTest, MinimiseAndRestoreSendTheAppToTheBackgroundAndBack) {
    SdlInput input;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    EXPECT_EQ(input.translate(e).kind, WindowInput::Kind::Background);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    EXPECT_EQ(input.translate(e).kind, WindowInput::Kind::Foreground);
    // The application events, which SDL sends on phones, must give the same two kinds as
    // minimising and restoring a desktop window.
    SDL_Event app{};
    app.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_EQ(input.translate(app).kind, WindowInput::Kind::Background);
    app.type = SDL_APP_DIDENTERFOREGROUND;
    EXPECT_EQ(input.translate(app).kind, WindowInput::Kind::Foreground);
}

TEST(SdlInputTest, OtherButtonsAndMouseCopiesOfTouchesAreIgnored) {
    SdlInput input;
    EXPECT_EQ(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)).kind,
              WindowInput::Kind::None);
    // The left button alone is not enough: a press copied from a touch would otherwise arrive
    // twice, once as the finger and once as the mouse.
    EXPECT_EQ(
        input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID))
            .kind,
        WindowInput::Kind::None);
}

TEST(SdlInputTest, FirstFingerIsThePointerAndOthersWaitTillItLifts) {
    SdlInput input;
    input.setGeometry(1280, 720, 1280, 720);
    const WindowInput down = input.translate(fingerEvent(SDL_FINGERDOWN, 7, 0.5F, 0.5F));
    ASSERT_EQ(down.kind, WindowInput::Kind::Game);
    EXPECT_EQ(down.event.type, InputEvent::Type::PointerDown);
    EXPECT_NEAR(down.event.position.x, 0.0F, 0.01F);
    EXPECT_EQ(input.translate(fingerEvent(SDL_FINGERDOWN, 8, 0.1F, 0.1F)).kind,
              WindowInput::Kind::None);
    EXPECT_EQ(input.translate(fingerEvent(SDL_FINGERMOTION, 8, 0.2F, 0.1F)).kind,
              WindowInput::Kind::None);
    // Finger 8 has not taken over the pointer: finger 7 still drags. 0.75 of 1280 is 960, which is
    // 320 right of the middle, or 480 canvas units at 1280 / 1920.
    const WindowInput move = input.translate(fingerEvent(SDL_FINGERMOTION, 7, 0.75F, 0.5F));
    EXPECT_EQ(move.event.type, InputEvent::Type::PointerMove);
    EXPECT_NEAR(move.event.position.x, 480.0F, 0.01F);
    EXPECT_EQ(input.translate(fingerEvent(SDL_FINGERUP, 7, 0.75F, 0.25F)).event.type,
              InputEvent::Type::PointerUp);
    // Once finger 7 has lifted the pointer is free, and the next finger to go down takes it, even
    // one with an id that was ignored before.
    EXPECT_EQ(input.translate(fingerEvent(SDL_FINGERDOWN, 8, 0.0F, 0.0F)).event.type,
              InputEvent::Type::PointerDown);
}

// One key event and what it should become. The event field counts only when kind is Game.
struct KeyCase {
    const char* name;
    Uint32 type;
    SDL_Keycode key;
    Uint8 repeat;
    WindowInput::Kind kind;
    InputEvent::Type event;
};

class KeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTest, KeysMeanWhatTheGameExpects) {
    const KeyCase& c = GetParam();
    SdlInput input;
    // Each case has an SdlInput of its own, so the two release cases arrive with no press before
    // them and must still give BackUp.
    const WindowInput in = input.translate(keyEvent(c.type, c.key, c.repeat));
    EXPECT_EQ(in.kind, c.kind);
    if (c.kind == WindowInput::Kind::Game) {
        EXPECT_EQ(in.event.type, c.event);
    }
}

constexpr auto kGame = WindowInput::Kind::Game;
constexpr auto kNone = WindowInput::Kind::None;
// A filler for rows whose kind is not Game; the test never compares it.
constexpr auto kAny = InputEvent::Type::PointerMove;

// Repeats are judged key by key: a held Backspace goes on deleting, while a held Escape or F11
// acts once, so it cannot go back several times or flicker in and out of full screen.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(
        KeyCase{"EscapeDown", SDL_KEYDOWN, SDLK_ESCAPE, 0, kGame, InputEvent::Type::BackDown},
        KeyCase{"EscapeUp", SDL_KEYUP, SDLK_ESCAPE, 0, kGame, InputEvent::Type::BackUp},
        KeyCase{"EscapeRepeat", SDL_KEYDOWN, SDLK_ESCAPE, 1, kNone, kAny},
        KeyCase{"PhoneBackDown", SDL_KEYDOWN, SDLK_AC_BACK, 0, kGame, InputEvent::Type::BackDown},
        KeyCase{"PhoneBackUp", SDL_KEYUP, SDLK_AC_BACK, 0, kGame, InputEvent::Type::BackUp},
        KeyCase{"Enter", SDL_KEYDOWN, SDLK_RETURN, 0, kGame, InputEvent::Type::Enter},
        KeyCase{"KeypadEnter", SDL_KEYDOWN, SDLK_KP_ENTER, 0, kGame, InputEvent::Type::Enter},
        KeyCase{"BackspaceRepeats", SDL_KEYDOWN, SDLK_BACKSPACE, 1, kGame,
                InputEvent::Type::Backspace},
        KeyCase{"F11", SDL_KEYDOWN, SDLK_F11, 0, WindowInput::Kind::ToggleFullscreen, kAny},
        KeyCase{"F11Held", SDL_KEYDOWN, SDLK_F11, 1, kNone, kAny},
        KeyCase{"OtherKey", SDL_KEYDOWN, SDLK_a, 0, kNone, kAny}),
    [](const auto& k) { return std::string(k.param.name); });

TEST(SdlInputTest, TypedTextGoesToTheGameWhole) {
    SdlInput input;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text lives in a fixed array inside the event, so the copy is bounded by the array's size
    // and always ends in a zero. The ë checks that text beyond ASCII arrives unchanged.
    SDL_strlcpy(e.text.text, "Zoë", sizeof(e.text.text));
    const WindowInput in = input.translate(e);
    EXPECT_EQ(in.event.type, InputEvent::Type::Text);
    EXPECT_EQ(in.event.text, "Zoë");
}

TEST(SdlInputTest, WindowChangesAskForARedrawAndCloseQuits) {
    SdlInput input;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_EQ(input.translate(e).kind, WindowInput::Kind::Redraw);
    e.window.event = SDL_WINDOWEVENT_ENTER;
    EXPECT_EQ(input.translate(e).kind, WindowInput::Kind::None);
    // No close request came first, so this quit is not swallowed and takes effect at once.
    e.type = SDL_QUIT;
    EXPECT_EQ(input.translate(e).kind, WindowInput::Kind::Quit);
}

}  // namespace
}  // namespace th::test
