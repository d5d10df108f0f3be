// The window loop: sleep in the event wait, step when input or time asks, draw when changed.
#include "backends/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "backends/sdl/DisplayCheck.h"
#include "backends/sdl/FramePacer.h"
#include "backends/sdl/NativeWindowSize.h"
#include "backends/sdl/RendererChoice.h"
#include "backends/sdl/SceneRenderer.h"
#include "backends/sdl/SdlSoundPlayer.h"
#include "backends/sdl/SubBufferPresent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RecordingSoundPlayer.h"

namespace th {

namespace {

using Clock = std::chrono::steady_clock;

// Waking a little after the sound player asked costs nothing and never finds it early.
constexpr double kSoundSlack = 0.05;
// In seconds. A longer sleep is cut to this, and loop() then works out afresh how long is left.
constexpr double kLongestWait = 3600.0;

// The GL_RENDERER string of an OpenGL renderer's context, current once the renderer is made;
// empty for any other renderer.
std::string openGlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A prefix test, so SDL's "opengles" and "opengles2" renderers count as well as "opengl".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).rfind("opengl", 0) != 0) {
        return {};
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // Looked up through SDL at run time, so the program need not link an OpenGL library. A missing
    // function and a null name both end as an empty string.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Gathers what FramePacer needs to know: whether frames are wanted now, how long one lasts, and
// when the next timed event falls. The answer holds only until the engine steps again, so step()
// asks anew for each part.
FramePacer::Outlook outlookOf(const Engine& engine) {
    double frame = engine.time().targetFrameSeconds();
    // An unlimited or nonsensical frame time would upset the pacing, so it is taken as 30 frames a
    // second, about 0.033 s.
    if (!std::isfinite(frame) || frame <= 0.0) {
        frame = 1.0 / 30.0;
    }
    return {engine.wantsFrames() || engine.needsRedraw(), frame, engine.secondsUntilNextEvent()};
}

// Sounds asked for while the engine winds down, after the device has closed, go here.
SoundPlayer& silence() {
    // Static, so the reference left with the engine stays valid after the backend itself is gone.
    static RecordingSoundPlayer player;
    player.clear();
    return player;
}

}  // namespace

SdlWindowBackend::SdlWindowBackend(std::vector<std::vector<std::int16_t>> soundClips,
                                   int sampleRate, Picture icon)
    : clips_(std::move(soundClips)), sampleRate_(sampleRate), icon_(std::move(icon)) {}

SdlWindowBackend::~SdlWindowBackend() {
    // Does little after a finished run(), since close() has by then cleared the handles it tests.
    close();
}

bool SdlWindowBackend::openWindow(Engine& engine) {
    // run() calls this too, so a caller may open the window early and the second call changes
    // nothing.
    if (window_ != nullptr) {
        return true;
    }
    // The settings and the engine are kept as plain pointers, and close() writes the window's
    // place to the settings. Both must therefore outlive the open window.
    settings_ = engine.services().hasSettings() ? &engine.services().settings() : nullptr;
    engine_ = &engine;
    if (!open()) {
        // open() returns early without tidying up; close() takes down whatever part of the window,
        // renderer or video start was reached.
        close();
        return false;
    }
    // Black until the first screen is ready, rather than whatever the window held.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
}

// Returns 1 when no window opens and 0 once the loop has ended, whether by a quit request or by a
// failed event wait.
int SdlWindowBackend::run(Engine& engine) {
    if (!openWindow(engine)) {
        return 1;
    }
    sound_ = std::make_unique<SdlSoundPlayer>(std::move(clips_), sampleRate_, clipMaker_);
    engine.services().setSound(*sound_);
    ImagePicker& before = engine.services().imagePicker();
    engine.services().setImagePicker(chooser_);
    loop(engine);
    // The engine is given back its old picker and a silent player before close(), which destroys
    // the sound player it was using until now.
    engine.services().setImagePicker(before);
    engine.services().setSound(silence());
    close();
    return 0;
}

bool SdlWindowBackend::open() {
    // The game keeps the screen awake itself when it wants to (see followSleepTimeout).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!DisplayCheck::chooseDrivers() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::line(std::string("Video: ") + SDL_GetError());
        std::cerr << DisplayCheck::kNoDisplay << '\n';
        return false;
    }
    // Recorded before the next check can fail, so that close() also ends a video start that turned
    // out to have no display.
    videoStarted_ = true;
    DisplayCheck::releaseHeld();
    if (!DisplayCheck::startedOnADisplay()) {
        std::cerr << DisplayCheck::kNoDisplay << '\n';
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const WindowGeometry start = savedGeometry();
    windowed_ = start;
    window_ = SDL_CreateWindow("Three Hands", start.centred ? SDL_WINDOWPOS_CENTERED : start.x,
                               start.centred ? SDL_WINDOWPOS_CENTERED : start.y, start.width,
                               start.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window_ != nullptr) {
        SDL_SetWindowMinimumSize(window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
        applyIcon();
        // Hidden until the renderer is settled: an OpenGL one may make the window anew.
        renderer_ = createRenderer();
        SDL_ShowWindow(window_);
    }
    // One test covers both failures: when no window was made, renderer_ was never set and is still
    // null.
    if (renderer_ == nullptr) {
        std::cerr << "threehands: the window could not open: " << SDL_GetError() << '\n';
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr) {
        Log::line(std::string("Window drawn by SDL's ") + info.name + " renderer");
    }
    // SDL starts with text input on; it belongs only to a focused text field.
    SDL_StopTextInput();
    makeSceneRenderer();
    // Comes before refreshGeometry(), so that the sizes measured there are those of the final
    // window.
    if (start.fullscreen) {
        setFullscreen(true);
    }
    refreshGeometry();
    return true;
}

// Builds the scene renderer and picks how a frame survives from one draw to the next, so that only
// changed parts need painting. It runs at opening and again when textures are lost, replacing the
// earlier scene renderer. A renderer that fits none of the cases below gets no kept frame.
void SdlWindowBackend::makeSceneRenderer() {
    scene_ = std::make_unique<SceneRenderer>(renderer_);
    // The software renderer draws into the window's own pixels, which stay put between frames;
    // other renderers' back buffers are undefined after a present, so their frame is kept in a
    // texture and only copied onto the screen.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0) {
        return;
    }
    // draw() chooses its way of presenting by this member, so it must be empty unless the OpenGL
    // branch below fills it again.
    partialPresent_.reset();
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        scene_->keepFrames(SDL_GetWindowPixelFormat(window_));
    } else if (RendererChoice::isSoftwareOpenGl(openGlRendererOf(renderer_)) &&
               (partialPresent_ = SubBufferPresent::of(window_, renderer_))) {
        // Its back buffer, never swapped, keeps the frame.
        scene_->keepFrames(SDL_PIXELFORMAT_ARGB8888);
        Log::line("OpenGL draws on the processor: only the changed parts are put on screen");
    } else if ((info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) {
        scene_->keepFramesInTexture(SDL_PIXELFORMAT_ARGB8888);
    }
}

// A renderer asked for by name is used even if it is OpenGL running on the processor; only "auto"
// trades that for SDL's software renderer. Each failure to get something better also ends in
// software, so null comes back only when that fails too.
SDL_Renderer* SdlWindowBackend::createRenderer() {
    if (rendererName_ == "software") {
        return createSoftwareRenderer();
    }
    RendererChoice::drawSoftwareOpenGlOnOneThread();
    if (rendererName_ != "auto") {
        if (SDL_Renderer* named = createNamedRenderer(rendererName_)) {
            return named;
        }
        std::cerr << "threehands: the " << rendererName_ << " renderer could not start ("
                  << SDL_GetError() << "); drawing in software\n";
        return createSoftwareRenderer();
    }
    if (!RendererChoice::hasGraphicsDevice()) {
        Log::line("No graphics device: drawing in software");
        return createSoftwareRenderer();
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, 0);
    if (renderer == nullptr) {
        return createSoftwareRenderer();
    }
    const std::string gl = openGlRendererOf(renderer);
    if (!RendererChoice::isSoftwareOpenGl(gl)) {
        return renderer;
    }
    Log::line("OpenGL draws on the processor (" + gl + "): drawing in software");
    // A window can have only one SDL renderer at a time, so this one must go before the software
    // one is made.
    SDL_DestroyRenderer(renderer);
    return createSoftwareRenderer();
}

SDL_Renderer* SdlWindowBackend::createSoftwareRenderer() {
    // Without this SDL shows the software frame through an OpenGL texture, paying twice.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* SdlWindowBackend::createNamedRenderer(const std::string& driver) {
    // SDL_CreateRenderer() takes a driver's index, not its name, so the list is searched for an
    // exact match. A driver that is found but won't start returns null with SDL's own error.
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr && driver == info.name) {
            return SDL_CreateRenderer(window_, i, 0);
        }
    }
    // createRenderer() prints SDL_GetError() after a null result; without this it would show an
    // unrelated or empty message.
    SDL_SetError("this SDL has no such renderer");
    return nullptr;
}

void SdlWindowBackend::applyIcon() {
    // The pixels may have been dropped to save memory and are brought back first; if that fails
    // the window simply has no icon of its own.
    if (icon_.empty() || !icon_.restorePixels()) {
        return;
    }
    // The surface borrows icon_.rgba rather than copying it, so the pixels must stay until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon_.rgba.data(), icon_.width, icon_.height, 32, icon_.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::line(std::string("No window icon: ") + SDL_GetError());
        return;
    }
    // SDL copies the pixels, so the surface and they can go at once.
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    icon_.dropPixels();
}

WindowGeometry SdlWindowBackend::savedGeometry() const {
    std::vector<PixelRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        // A display whose bounds can't be read is left out, so the restored place is worked out
        // from the known ones alone.
        if (SDL_GetDisplayBounds(i, &bounds) == 0) {
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
        }
    }
    if (settings_ == nullptr) {
        return WindowGeometry{0, 0, kWidth, kHeight, true, false};
    }
    return WindowPlacement::restore(*settings_, displays);
}

// Meant for a window that isn't full screen: in full screen it would give the display's size.
// Callers check or call it before changing the mode.
WindowGeometry SdlWindowBackend::windowedNow() const {
    WindowGeometry now{0, 0, 0, 0, false, false};
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.width, &now.height);
    return now;
}

void SdlWindowBackend::saveGeometry() {
    if (settings_ == nullptr || window_ == nullptr) {
        return;
    }
    // A 1280x720 window shown full screen on a 1920x1080 display is saved as 1280x720 with the
    // full-screen flag set, so leaving full screen in the next run has a sensible size to return
    // to.
    WindowGeometry kept = fullscreen_ ? windowed_ : windowedNow();
    kept.fullscreen = fullscreen_;
    WindowPlacement::save(*settings_, kept);
}

// The order matters: the geometry is read while the window exists, the scene goes before the
// renderer it draws with, and the renderer before its window. Handles are cleared as they are
// freed, so a second call finds nothing to free.
void SdlWindowBackend::close() {
    saveGeometry();
    sound_.reset();
    scene_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
    }
    // SDL keeps its desktop-bus link (made even by a video start that failed) until SDL_Quit.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

void SdlWindowBackend::loop(Engine& engine) {
    // The time of the last step. It moves on only when a step is made, so time from wakes that
    // were too early for one is carried into the next.
    Clock::time_point last = Clock::now();
    while (!engine.quitRequested()) {
        if (engine.inBackground()) {
            // A minimised game steps no frames; the time away is not played through on return.
            if (!waitForInput(engine, std::numeric_limits<double>::infinity())) {
                return;
            }
            last = Clock::now();
            continue;
        }
        // Taken before the wait and used again after it, so the sleep and the decision to step
        // rest on the same view of the engine.
        const FramePacer::Outlook outlook = outlookOf(engine);
        // Wake to close the audio device once the sounds are over.
        const double sleep =
            std::min(FramePacer::sleepSeconds(outlook, secondsBetween(last, Clock::now())),
                     sound_->settle() + kSoundSlack);
        if (!waitForInput(engine, sleep)) {
            return;
        }
        const Clock::time_point now = Clock::now();
        const double elapsed = secondsBetween(last, now);
        if (FramePacer::stepDue(outlook, elapsed, hadInput_)) {
            step(engine, elapsed);
            last = now;
        }
        followSleepTimeout(engine);
        // An event such as a resize sets dirty_ without any step being due, so drawing is decided
        // separately from stepping.
        if (dirty_ || engine.needsRedraw()) {
            draw(engine);
            if (firstFrame_) {
                // The callback is emptied before it is called, so it runs once, after the first
                // draw.
                std::exchange(firstFrame_, nullptr)();
            }
        }
    }
}

// Waits without limit, for a set time, or not at all, depending on the seconds given; zero or less
// only polls. False comes back only when the unlimited wait fails, and it ends the loop.
bool SdlWindowBackend::waitForInput(Engine& engine, double seconds) {
    SDL_Event event;
    int got = 0;
    if (!std::isfinite(seconds)) {
        got = SDL_WaitEvent(&event);
        if (got == 0) {
            Log::line(std::string("Event wait failed: ") + SDL_GetError());
            return false;
        }
    } else if (seconds > 0.0) {
        // An event days away is waited for an hour at a time; the milliseconds must fit an int.
        const double ms = std::ceil(std::min(seconds, kLongestWait) * 1000.0);
        // Rounding up turns 0.0004 s into 1 ms; rounded down it would be 0 and the loop would spin
        // until the time came. A result of 0 is an ordinary timeout here, not a failure.
        got = SDL_WaitEventTimeout(&event, static_cast<int>(ms));
    } else {
        got = SDL_PollEvent(&event);
    }
    // Everything already queued is handled before the engine steps, so a burst of mouse moves
    // costs one wake rather than one each.
    while (got != 0) {
        handle(engine, event);
        got = SDL_PollEvent(&event);
    }
    return true;
}

void SdlWindowBackend::handle(Engine& engine, const SDL_Event& event) {
    if (event.type == SDL_DROPFILE) {
        // A picture dropped onto the window may become the player's own picture.
        if (event.drop.file != nullptr) {
            engine.services().imagePicker().fileDropped(event.drop.file);
            // SDL allocates the dropped file's name and leaves freeing it to the receiver, so this
            // comes after the picker has had its use of it.
            SDL_free(event.drop.file);
        }
        // loop() passes this flag to FramePacer::stepDue(), and step() clears it.
        hadInput_ = true;
        return;
    }
    WindowInput in = input_.translate(event);
    switch (in.kind) {
        case WindowInput::Kind::Game:
            engine.postEvent(std::move(in.event));
            hadInput_ = true;
            break;
        case WindowInput::Kind::ToggleFullscreen:
            toggleFullscreen();
            break;
        case WindowInput::Kind::Quit:
            engine.requestQuit();
            break;
        case WindowInput::Kind::Background:
            engine.setInBackground(true);
            break;
        case WindowInput::Kind::Foreground:
            engine.setInBackground(false);
            // The window may have changed size or display while it was away, so it is measured
            // again before the full redraw.
            refreshGeometry();
            dirty_ = true;
            break;
        case WindowInput::Kind::TexturesLost:
            // A new scene renderer starts without the lost textures. The case then falls through,
            // because the new one also needs the geometry and a whole frame.
            makeSceneRenderer();
            [[fallthrough]];
        case WindowInput::Kind::Redraw:
            refreshGeometry();
            dirty_ = true;
            break;
        case WindowInput::Kind::None:
            break;
    }
}

// Splits the elapsed time into engine steps no longer than the clock's maximum. nextStep() must
// take its share off the remaining time, or this loop would not end.
void SdlWindowBackend::step(Engine& engine, double elapsed) {
    double remaining = elapsed;
    // The test comes last so that input is stepped even when no time has passed. The tiny
    // threshold stops rounding leftovers from causing one more step.
    do {
        engine.step(
            FramePacer::nextStep(outlookOf(engine), remaining, GameClock::kMaximumDeltaTime));
    } while (remaining > 1e-9 && !engine.quitRequested());
    // Input taken in a wait before this step counts too: it reached the engine only now.
    if (hadInput_) {
        // Done after the step, because it is the step that lets a click or key move the focus.
        followTextFocus(engine);
        hadInput_ = false;
    }
}

void SdlWindowBackend::draw(Engine& engine) {
    if (dirty_) {
        // With the kept frame forgotten, the scene is painted whole instead of being compared with
        // what was there before.
        scene_->forgetFrame();
    }
    // False means nothing on screen would change, so both the present and the presented_ callback
    // are skipped.
    if (scene_->drawChanged(engine.scene(), input_.letterbox())) {
        if (partialPresent_) {
            for (const PixelRect& area : scene_->painted()) {
                partialPresent_->present(area);
            }
        } else {
            SDL_RenderPresent(renderer_);
        }
        if (presented_) {
            presented_();
        }
    }
    // Done even when nothing was painted, since the request to draw has been answered either way.
    engine.markDrawn();
    dirty_ = false;
}

// Must run after each change of size, mode or renderer: it feeds both the mapping of input to the
// canvas and the engine's view size.
void SdlWindowBackend::refreshGeometry() {
    int windowW = 0;
    int windowH = 0;
    int pixelsW = 0;
    int pixelsH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // On a high-density screen the drawable has more pixels than the window has points.
    SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
    input_.setGeometry(windowW, windowH, pixelsW, pixelsH);
    if (engine_ != nullptr) {
        // Read after setGeometry(), because the letterbox depends on the sizes just given.
        engine_->setViewSize(input_.letterbox().viewSize());
    }
}

void SdlWindowBackend::toggleFullscreen() {
    setFullscreen(!fullscreen_);
    refreshGeometry();
    dirty_ = true;
}

void SdlWindowBackend::setFullscreen(bool on) {
    if (on == fullscreen_) {
        return;
    }
    if (on) {
        // The size and place to return to must be noted before SDL changes the window.
        windowed_ = windowedNow();
        fullscreen_ = true;
        // SDL can report success although the window never grows, so the window's real size is
        // checked as well.
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 ||
            !coversItsDisplay()) {
            Log::line("Full screen: no window manager answered; covering the display instead");
            // SDL's own full-screen state is taken back first, so that the window can be moved and
            // sized by hand.
            SDL_SetWindowFullscreen(window_, 0);
            coverDisplayByHand();
        }
        return;
    }
    fullscreen_ = false;
    // Undoes full screen the way it was entered: a window covered by hand gets its border back,
    // any other leaves SDL's mode. Size and place are restored afterwards in both cases.
    if (coveredByHand_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        coveredByHand_ = false;
    } else {
        SDL_SetWindowFullscreen(window_, 0);
    }
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.centred ? SDL_WINDOWPOS_CENTERED : windowed_.x,
                          windowed_.centred ? SDL_WINDOWPOS_CENTERED : windowed_.y);
    windowed_.fullscreen = false;
}

bool SdlWindowBackend::coversItsDisplay() {
    SDL_Rect bounds{};
    // SDL gives a negative index when it can't tell the display; the first one is used then.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) {
        return false;
    }
    // A window manager resizes the window some time after the request, so the size is tried every
    // 10 ms until this moment, and at least once.
    const Uint64 until = SDL_GetTicks64() + kFullscreenWaitMs;
    do {
        // Lets SDL take in the resize while leaving the events queued for loop() to handle.
        SDL_PumpEvents();
        NativeSize size{};
        if (const std::optional<NativeSize> native = NativeWindowSize::of(window_)) {
            size = *native;
        } else {
            SDL_GetWindowSize(window_, &size.width, &size.height);
        }
        // The match must be exact: 1920x1053 on a 1920x1080 display, with a panel still showing,
        // doesn't count as full screen.
        if (size.width == bounds.w && size.height == bounds.h) {
            return true;
        }
        SDL_Delay(10);
    } while (SDL_GetTicks64() < until);
    return false;
}

void SdlWindowBackend::coverDisplayByHand() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) {
        return;
    }
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    // Set only once the window has been changed, so setFullscreen(false) knows it must restore the
    // border.
    coveredByHand_ = true;
}

// The box has no parent window, so it can be shown before one opens or after it has closed. The
// call returns when the player dismisses it.
void SdlWindowBackend::tellUser(const std::string& message) {
    // Without a display SDL answers at once with an error, and the terminal line is all there is.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Three Hands", message.c_str(), nullptr) !=
        0) {
        Log::line(std::string("No message box: ") + SDL_GetError());
    }
}

void SdlWindowBackend::followTextFocus(const Engine& engine) {
    const bool focused = engine.textFieldFocused();
    // SDL is called only when the focus has changed; textInputOn_ holds what it was last told.
    if (focused != textInputOn_) {
        focused ? SDL_StartTextInput() : SDL_StopTextInput();
        textInputOn_ = focused;
    }
}

void SdlWindowBackend::followSleepTimeout(const Engine& engine) {
    // The game asks for "never sleep" with -1; anything else leaves it to the desktop.
    const int timeout = engine.time().sleepTimeout();
    // Values are compared, not just signs, so going from 30 to 60 enables the screen saver again,
    // which changes nothing.
    if (timeout != appliedSleepTimeout_) {
        timeout < 0 ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        appliedSleepTimeout_ = timeout;
    }
}

}  // namespace th
