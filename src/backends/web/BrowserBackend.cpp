// The page's frame loop: step when something is due, draw when something changed, and rest
// (no step, no draw) while the screen is idle.
#include "backends/web/BrowserBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/FramePacer.h"
#include "backends/web/GlSceneRenderer.h"
#include "backends/web/PageNotice.h"
#include "backends/web/TapTargets.h"
#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace th {

// Runs the game from a page's animation frames. run() sets up WebGL, sizes the drawing and
// registers a frame callback, then returns while the frames go on, so the backend and the engine
// must outlive that call. Pointer events are mapped to canvas units and posted to the engine, and
// make the next foreground frame step it; a resize makes it draw. Being hidden or upright puts the
// engine in the background, where frames neither step nor draw. The remaining methods describe the
// running game as JSON text.
BrowserBackend* BrowserBackend::current_ = nullptr;

// clang-format off
// Tells the game whenever the screen turns upright or back, and once now.
EM_JS(void, th_watch_upright, (), {
    if (!window.matchMedia) {
        return;
    }
    const upright = window.matchMedia("(orientation: portrait)");
    const tell = function () { Module["_th_page_upright"](upright.matches ? 1 : 0); };
    if (upright.addEventListener) {
        upright.addEventListener("change", tell);
    } else if (upright.addListener) {
        // Older browsers have media queries that offer only addListener.
        upright.addListener(tell);
    }
    tell();
});
// clang-format on

namespace {

// How far beside a control a fingertip still works it, in CSS pixels: half of the 40 a finger
// wants less the smallest button's half.
constexpr double kFingerReachCss = 20.0;

// Quotes text as a JSON string: quotes and backslashes are escaped, and control characters, which
// JSON forbids in their raw form, become spaces.
std::string jsonText(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The cast in the test keeps UTF-8 bytes out of this branch: as signed chars they
            // would be negative and turn into spaces too.
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + '"';
}

// True for the outer object itself and for whatever lies below it; a null inner object is never
// within.
bool within(const GameObject* inner, const GameObject& outer) {
    return inner != nullptr && (inner == &outer || inner->isDescendantOf(outer));
}

}  // namespace

BrowserBackend::BrowserBackend(StatusExtra extra) : extra_(std::move(extra)) {
    current_ = this;
}

BrowserBackend::~BrowserBackend() {
    // A backend constructed later has taken current_ over, and destroying this one must not clear
    // it.
    if (current_ == this) {
        current_ = nullptr;
    }
}

int BrowserBackend::run(Engine& engine) {
    engine_ = &engine;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    // The buffer is kept between frames: a frame draws only what changed in it.
    attributes.preserveDrawingBuffer = EM_TRUE;
    // The drawing needs nothing beyond WebGL 1 itself, and turning on every extension the
    // browser offers takes a good part of the start on a phone's software-drawn WebGL.
    attributes.enableExtensionsByDefault = EM_FALSE;
    // page.js makes the context early with these same attributes; this finds it made.
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context("#game", &attributes);
    // Creation reports failure as zero or a negative number, so a handle is usable only when
    // positive.
    if (context <= 0 ||
        emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        Log::warning("This browser cannot draw the game: WebGL is not available");
        PageNotice::stop(
            "This browser cannot show the game: it needs WebGL, which is switched off or not "
            "supported here. Turn on hardware acceleration or try another browser.");
        return 1;
    }
    // The renderer is made only once the context is current, as GL calls act on the current
    // context.
    renderer_ = std::make_unique<GlSceneRenderer>();
    if (!renderer_->ready()) {
        PageNotice::stop("This browser's WebGL cannot draw the game: try another browser.");
        return 1;
    }
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size("#game", &width, &height);
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size("#game", &cssWidth, &cssHeight);
    // Canvas pixels per CSS pixel: a canvas 1920 wide shown at 960 CSS pixels gives 2. An element
    // with no CSS width yet counts as 1, which avoids a division by zero.
    resize(width, height, cssWidth > 0.0 ? width / cssWidth : 1.0);
    // The watcher reports once before it returns, so the engine, the renderer and the letterbox
    // are set up ahead of it.
    th_watch_upright();
    emscripten_request_animation_frame_loop(&BrowserBackend::frameCallback, this);
    return 0;
}

EM_BOOL BrowserBackend::frameCallback(double nowMs, void* self) {
    static_cast<BrowserBackend*>(self)->frame(nowMs);
    // A true result asks for another animation frame; false would end the loop.
    return EM_TRUE;
}

void BrowserBackend::frame(double nowMs) {
    Engine& engine = *engine_;
    // A negative lastMs_ means there is no earlier frame to measure from, at the start or after a
    // change of background state, so no time has passed.
    const double elapsed = lastMs_ < 0.0 ? 0.0 : (nowMs - lastMs_) / 1000.0;
    lastMs_ = nowMs;
    if (engine.inBackground()) {
        return;
    }
    // Time gathers over the frames that do not step, and the next step receives all of it.
    idleSeconds_ += elapsed;
    const bool due = hadInput_ || engine.wantsFrames() || engine.needsRedraw() ||
                     idleSeconds_ >= engine.secondsUntilNextEvent();
    // The game's own frame rate paces the steps; the page's faster frames in between rest.
    const double frameSeconds = 1.0 / std::max(1, engine.time().targetFrameRate());
    // Input skips the pacing, so a tap is answered on the next page frame even when the game's
    // frame rate is lower than the page's.
    if (due && (hadInput_ || FramePacer::dueOnPageFrame(frameSeconds, idleSeconds_, elapsed))) {
        const double started = emscripten_get_now();
        step(idleSeconds_);
        stepMs_ = emscripten_get_now() - started;
        idleSeconds_ = 0.0;
        hadInput_ = false;
    }
    // Checked after the step, so what the step changed is drawn in this same frame.
    if (dirty_ || engine.needsRedraw()) {
        const double started = emscripten_get_now();
        const bool drew = renderer_->draw(engine.scene(), box_);
        engine.markDrawn();
        drawMs_ = emscripten_get_now() - started;
        dirty_ = false;
        if (drew) {
            ++draws_;
            const PixelRect& area = renderer_->damaged();
            // The share of the target the last draw touched: a 640×360 area on a 1280×720 target
            // gives 0.25. The floor of 1 keeps an empty target from dividing by zero.
            damagedShare_ =
                static_cast<double>(area.w) * area.h /
                std::max(1.0, static_cast<double>(box_.targetWidth()) * box_.targetHeight());
        }
    }
}

void BrowserBackend::step(double seconds) {
    double remaining = seconds;
    // Cuts the time into slices no longer than the clock's maximum, so a gap of two and a half
    // maximums becomes three engine steps. The body runs at least once, so input that arrives with
    // no time elapsed is still handled. The tiny threshold stops a rounding remainder from causing
    // an extra step.
    do {
        const double slice = std::min(remaining, GameClock::kMaximumDeltaTime);
        engine_->step(slice);
        remaining -= slice;
    } while (remaining > 1e-9);
}

TapTargets BrowserBackend::targets() const {
    // CSS pixels become target pixels, then canvas units: at 2 pixels per CSS pixel and a scale of
    // 0.5, the reach is 20 * 2 / 0.5 = 80 units.
    const float reach = static_cast<float>(kFingerReachCss * pixelsPerCss_ / box_.scale());
    const Rect screen{-Canvas::kWidth / 2, -Canvas::kHeight / 2, Canvas::kWidth / 2,
                      Canvas::kHeight / 2};
    return TapTargets(engine_->scene(), reach, screen);
}

void BrowserBackend::pointer(InputEvent::Type type, double x, double y, bool finger) {
    Vec2 at = box_.toCanvas(Vec2{static_cast<float>(x), static_cast<float>(y)});
    if (type == InputEvent::Type::PointerDown) {
        // A finger press is moved to the point aim() picks, and the shift is remembered for the
        // rest of the gesture. A mouse press resets it to zero.
        aimShift_ = finger && engine_ != nullptr ? targets().aim(at) - at : Vec2{};
    }
    if (type != InputEvent::Type::PointerHover) {
        // Moves and the release carry the same shift as the press, so a drag keeps its true
        // distance and does not jump away from where it began.
        at = at + aimShift_;
    }
    InputEvent event;
    switch (type) {
        case InputEvent::Type::PointerDown:
            event = InputEvent::pointerDown(at);
            break;
        case InputEvent::Type::PointerUp:
            event = InputEvent::pointerUp(at);
            break;
        case InputEvent::Type::PointerMove:
            event = InputEvent::pointerMove(at);
            break;
        default:
            event = InputEvent::pointerHover(at);
            break;
    }
    post(std::move(event));
    if (type == InputEvent::Type::PointerUp) {
        // Cleared only after the release has been posted with it.
        aimShift_ = {};
    }
}

void BrowserBackend::post(InputEvent event) {
    // Input that arrives before run() has set the engine is dropped.
    if (engine_ != nullptr) {
        engine_->postEvent(std::move(event));
        hadInput_ = true;
    }
}

void BrowserBackend::resize(int widthPx, int heightPx, double pixelsPerCss) {
    // The letterbox has to follow the canvas, since both drawing and pointer mapping go through
    // it.
    box_ = Letterbox::fit(widthPx, heightPx);
    pixelsPerCss_ = pixelsPerCss > 0.0 ? pixelsPerCss : 1.0;
    dirty_ = true;
    if (renderer_) {
        renderer_->invalidate();
    }
}

void BrowserBackend::setHidden(bool hidden) {
    hidden_ = hidden;
    applyBackground();
}

void BrowserBackend::setUpright(bool upright) {
    upright_ = upright;
    applyBackground();
}

void BrowserBackend::applyBackground() {
    // Either reason is enough: turning the screen back while the page is still hidden leaves the
    // game in the background.
    const bool away = hidden_ || upright_;
    // A repeated report changes nothing, so it does not reset the timers below. Before run() only
    // the flags are kept, and the next report applies them.
    if (engine_ == nullptr || engine_->inBackground() == away) {
        return;
    }
    engine_->setInBackground(away);
    // The time away is not played through on return.
    lastMs_ = -1.0;
    idleSeconds_ = 0.0;
    dirty_ = true;
    if (renderer_) {
        renderer_->invalidate();
    }
}

std::string BrowserBackend::status() const {
    if (engine_ == nullptr) {
        return "{\"started\":false}";
    }
    std::string out = "{\"started\":true,";
    // The extra text is spliced in as it stands, so it must be empty or hold complete members
    // ending in a comma.
    out += extra_ ? extra_() : std::string();
    out += "\"screen\":" + jsonText(engine_->screens().currentName());
    out += ",\"loading\":" + std::string(engine_->screens().loadPending() ? "true" : "false");
    out += ",\"background\":" + std::string(engine_->inBackground() ? "true" : "false");
    out += ",\"upright\":" + std::string(upright_ ? "true" : "false");
    out += ",\"frames\":" + std::to_string(engine_->frameCount());
    out += ",\"draws\":" + std::to_string(draws_);
    out += ",\"stepMs\":" + std::to_string(stepMs_);
    out += ",\"drawMs\":" + std::to_string(drawMs_);
    out += ",\"quads\":" + std::to_string(renderer_ ? renderer_->lastQuads() : 0);
    out += ",\"damagedShare\":" + std::to_string(damagedShare_);
    out += ",\"textureBytes\":" + std::to_string(renderer_ ? renderer_->textureBytes() : 0);
    return out + "}";
}

std::string BrowserBackend::controlAt(std::string_view name) const {
    GameObject* object = engine_ == nullptr ? nullptr : engine_->find(name);
    if (object == nullptr || !object->activeInHierarchy()) {
        return "{\"found\":false}";
    }
    const Control* control = TapTargets::controlOf(*object);
    const Vec2 centre = HitTest::centreOf(*object);
    // Tests what a tap on the centre would reach. The control counts as ready only when that hit
    // belongs to it and lands on this object or a descendant, so one covered by something else is
    // not ready.
    const Hit hit = HitTest::at(engine_->scene(), centre);
    const bool ready = control != nullptr && control->isActiveAndEnabled() &&
                       control->interactable() && !object->localRect().empty() &&
                       hit.control == control && within(hit.object, *object);
    const Vec2 pixel = box_.toPixels(centre);
    std::string out = "{\"found\":true,\"ready\":" + std::string(ready ? "true" : "false") +
                      ",\"x\":" + std::to_string(pixel.x) + ",\"y\":" + std::to_string(pixel.y);
    const Mat34 world = object->worldMatrix();
    const Rect drawn = object->localRect();
    // The length of each world axis is the object's scale along it, whatever its rotation: a width
    // of 100 with the axis (0.6, 0.8) stays 100, and a letterbox scale of 1.5 makes it 150 pixels.
    out += ",\"drawnW\":" +
           std::to_string(drawn.width() * std::hypot(world.xAxis2D().x, world.xAxis2D().y) *
                          box_.scale()) +
           ",\"drawnH\":" +
           std::to_string(drawn.height() * std::hypot(world.yAxis2D().x, world.yAxis2D().y) *
                          box_.scale());
    // The tappable size is separate from the drawn one, and w and h are left out when there is no
    // control or no target for it.
    if (const auto target = control == nullptr ? std::nullopt : targets().of(*object, *control)) {
        out += ",\"w\":" + std::to_string(target->width * box_.scale()) +
               ",\"h\":" + std::to_string(target->height * box_.scale());
    }
    return out + "}";
}

std::string BrowserBackend::tapTargets() const {
    if (engine_ == nullptr) {
        return "[]";
    }
    std::string out = "[";
    for (const TapTarget& t : targets().onScreen()) {
        const Vec2 pixel = box_.toPixels(t.centre);
        // The opening bracket alone has size 1, so the comma is skipped before the first entry
        // only.
        out += (out.size() > 1 ? "," : "") + std::string("{\"name\":") +
               jsonText(t.object->name()) + ",\"x\":" + std::to_string(pixel.x) +
               ",\"y\":" + std::to_string(pixel.y) +
               ",\"w\":" + std::to_string(t.width * box_.scale()) +
               ",\"h\":" + std::to_string(t.height * box_.scale()) + "}";
    }
    return out + "]";
}

}  // namespace th
