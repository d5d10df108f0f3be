// Scene drawing over WebGL: one textured quad per picture or label, tinted in the shader.
#include "backends/web/GlSceneRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <string>

#include "backends/common/DrawGeometry.h"
#include "backends/common/FrameDamage.h"
#include "backends/common/SceneParts.h"
#include "backends/sdl/QuadPlacement.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneWalk.h"

namespace th {

namespace {

// Positions are target pixels (top-left origin); pictures are straight alpha, blended as such.
constexpr const char* kVertexShader = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
uniform vec2 u_size;
varying vec2 v_uv;
void main() {
  v_uv = a_uv;
  gl_Position = vec4(a_pos.x / u_size.x * 2.0 - 1.0, 1.0 - a_pos.y / u_size.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec4 u_tint;
varying vec2 v_uv;
void main() {
  gl_FragColor = texture2D(u_texture, v_uv) * u_tint;
}
)";

// Returns 0 on failure, a name GL never gives to a shader, so link() can test for it.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        Log::warning("A drawing shader did not compile");
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex == 0 || fragment == 0) {
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect only at linking, so they are bound before it. The constructor relies
    // on 0 being the position and 1 the texture coordinate.
    glBindAttribLocation(program, 0, "a_pos");
    glBindAttribLocation(program, 1, "a_uv");
    glLinkProgram(program);
    // The shaders are only marked for deletion while attached; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        Log::warning("The drawing shaders did not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

// The buffer, program, vertex layout, blending and texture unit are set once here and not again in
// replay(), so other code drawing in this context must leave them as they are.
GlSceneRenderer::GlSceneRenderer() : program_(link()) {
    if (program_ == 0) {
        return;
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    buffer_ = buffer;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Room for one quad: four corners of x, y, u and v make 16 floats, or 64 bytes. replay()
    // overwrites it for each quad.
    glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
    glUseProgram(program_);
    sizeUniform_ = glGetUniformLocation(program_, "u_size");
    tintUniform_ = glGetUniformLocation(program_, "u_tint");
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque buffer stays opaque: 0.5 over 1.0 gives 0.5 +
    // 1.0 * 0.5 = 1.0. With the colour factors it would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    Picture white(1, 1, "white");
    white.rgba = {255, 255, 255, 255};
    white_ = GlTexture::fromPicture(white);
}

GlSceneRenderer::~GlSceneRenderer() {
    if (buffer_ != 0) {
        const GLuint buffer = buffer_;
        glDeleteBuffers(1, &buffer);
    }
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool GlSceneRenderer::draw(const Scene& scene, const Letterbox& box) {
    // Compared before box_ is overwritten below. A new scale or size moves every quad, so the kept
    // buffer is of no use then.
    const bool resized = box.targetWidth() != box_.targetWidth() ||
                         box.targetHeight() != box_.targetHeight() || box.scale() != box_.scale();
    box_ = box;
    canvasArea_ = box.canvasArea();
    currentClip_ = {-1, -1, -1, -1};
    if (program_ == 0) {
        return false;
    }
    // The frame's quads first; then only the part of the kept buffer where they differ from the
    // last frame's is drawn again, and nothing at all when none do.
    frame_.clear();
    frameTextures_.clear();
    // The walk only collects quads through drawObject(); nothing reaches GL's drawing buffer until
    // replay().
    SceneWalk::visit(scene, [this](GameObject& object, const DrawState& state) {
        return drawObject(object, state);
    });
    const PixelRect whole{0, 0, box.targetWidth(), box.targetHeight()};
    const bool full = resized || !drawnOnce_;
    const std::optional<PixelRect> damage =
        full ? std::optional<PixelRect>(whole) : FrameDamage::between(last_, frame_);
    if (damage) {
        // Quads may reach past the buffer, so the damage is cut to it.
        replay(intersect(*damage, whole));
    }
    drawnOnce_ = true;
    // This frame becomes the one to compare with next time. The old list is cleared by the next
    // draw and its memory used again.
    std::swap(last_, frame_);
    // The caches are tidied only after replay(), since frameTextures_ holds bare names of textures
    // the caches own and may delete here.
    pictures_.endDraw();
    labels_.endDraw();
    return damage.has_value();
}

// Clears the area to black and draws again, in walk order, each quad that touches it, so later
// objects still cover earlier ones. Pixels outside the area keep the last frame's content, which
// is why clear and quads both run under the scissor.
void GlSceneRenderer::replay(const PixelRect& area) {
    glViewport(0, 0, box_.targetWidth(), box_.targetHeight());
    glUniform2f(sizeUniform_, static_cast<float>(box_.targetWidth()),
                static_cast<float>(box_.targetHeight()));
    glEnable(GL_SCISSOR_TEST);
    PixelRect scissor = area;
    // In a buffer 600 high, a rectangle at y 100 with height 50 starts at 600 - 100 - 50 = 450
    // from the bottom. The current rectangle is remembered so that equal clips in a row set it
    // once.
    const auto setScissor = [this, &scissor](const PixelRect& r) {
        // The scissor counts rows from the bottom of the drawing buffer.
        glScissor(r.x, box_.targetHeight() - r.y - r.h, r.w, r.h);
        scissor = r;
    };
    setScissor(area);
    glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    quads_ = 0;
    damaged_ = area;
    for (std::size_t i = 0; i < frame_.size(); ++i) {
        const DrawnQuad& q = frame_[i];
        if (empty(intersect(q.bounds(), area))) {
            continue;
        }
        const PixelRect clip = intersect(q.clip, area);
        if (clip != scissor) {
            setScissor(clip);
        }
        glBindTexture(GL_TEXTURE_2D, frameTextures_[i]);
        glUniform4f(tintUniform_, q.tint[0], q.tint[1], q.tint[2], q.tint[3]);
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof q.vertices, q.vertices.data());
        // The fan makes the triangles 0-1-2 and 0-2-3, so the corners must come in order around
        // the quad.
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        ++quads_;
    }
    glDisable(GL_SCISSOR_TEST);
}

// The return value tells the walk whether to go on to the children. applyClip() comes first
// because showsWithin() and drawQuad() both read the currentClip_ it sets.
bool GlSceneRenderer::drawObject(GameObject& object, const DrawState& state) {
    // Children of a faded-out group or of a clip with nothing left are invisible too.
    if (state.alpha <= 0.0F || !applyClip(state.clip)) {
        return false;
    }
    // What lies wholly outside the clip (a panel parked beside the screen) is not drawn, so its
    // picture and text are not painted until it slides in. Its children may lie elsewhere.
    if (showsWithin(state, object.localRect(), 0.0F)) {
        drawImage(object, state);
    }
    // A label's text may run past its rectangle: half as much again on every side.
    if (showsWithin(state, object.localRect(), 0.5F)) {
        drawLabel(object, state);
    }
    return true;
}

// Tests the upright box around the placed corners, so a turned quad may pass though it misses the
// clip, but one that meets it is not left out. A margin of 0.5 on a width of 100 adds 50 on each
// side, 200 in all. Touching edges count as meeting.
bool GlSceneRenderer::showsWithin(const DrawState& state, const Rect& localRect,
                                  float margin) const {
    const float dx = localRect.width() * margin;
    const float dy = localRect.height() * margin;
    const Rect grown{localRect.left - dx, localRect.bottom - dy, localRect.right + dx,
                     localRect.top + dy};
    const QuadPlacement q = QuadPlacement::of(state.world, grown, box_);
    float left = q.corners[0].x;
    float right = left;
    float top = q.corners[0].y;
    float bottom = top;
    for (const Vec2& c : q.corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    const PixelRect& clip = currentClip_;
    return right >= static_cast<float>(clip.x) && left <= static_cast<float>(clip.x + clip.w) &&
           bottom >= static_cast<float>(clip.y) && top <= static_cast<float>(clip.y + clip.h);
}

// With nothing left it returns false and leaves currentClip_ as it was, so the caller must not
// draw then.
bool GlSceneRenderer::applyClip(const std::optional<Rect>& clip) {
    // Nothing spills into the bars, scroll view or not.
    const PixelRect area = clip ? intersect(canvasArea_, box_.toPixels(*clip)) : canvasArea_;
    if (area.w <= 0 || area.h <= 0) {
        return false;
    }
    currentClip_ = area;
    return true;
}

void GlSceneRenderer::drawImage(const GameObject& object, const DrawState& state) {
    const std::optional<ImagePart> part = imagePart(object);
    if (!part) {
        return;
    }
    const GlTexture* texture = part->picture ? pictures_.get(part->picture) : &white_;
    // A picture that gives no texture is left out rather than drawn as a white rectangle.
    if (texture != nullptr && !texture->empty()) {
        drawQuad(*texture, state, part->rect, part->tint);
    }
}

void GlSceneRenderer::drawLabel(const GameObject& object, const DrawState& state) {
    const Label* label = labelPart(object);
    if (label == nullptr) {
        return;
    }
    // Lettered at the box's scale, so the text's pixels match the target's. The rectangle to fill
    // comes from the cache, not from the object.
    const LabelCache::Drawn drawn = labels_.get(object, *label, box_.scale());
    if (drawn.texture != nullptr) {
        // The label's colour is in the text already, so markup colours stay as written.
        drawQuad(*drawn.texture, state, drawn.localRect, Color::white());
    }
}

void GlSceneRenderer::drawQuad(const GlTexture& texture, const DrawState& state,
                               const Rect& localRect, Color tint) {
    // The object's own alpha and the one from the walk multiply: 0.5 of 0.5 leaves 0.25. A quad
    // that would not show is not recorded, so it cannot cause damage.
    const float alpha = tint.a * state.alpha;
    if (alpha <= 0.0F) {
        return;
    }
    const QuadPlacement q = QuadPlacement::of(state.world, localRect, box_);
    if (q.degenerate()) {
        return;
    }
    // The corners run as the picture's rows do, so mirrored and turned quads need nothing more.
    constexpr std::array<float, 4> kU = {0.0F, 1.0F, 1.0F, 0.0F};
    // With kU this gives (0,0), (1,0), (1,1), (0,1): around the picture from the start of its
    // first row, which is v = 0 as uploaded.
    constexpr std::array<float, 4> kV = {0.0F, 0.0F, 1.0F, 1.0F};
    DrawnQuad quad;
    for (std::size_t i = 0; i < 4; ++i) {
        quad.vertices[i * 4 + 0] = q.corners[i].x;
        quad.vertices[i * 4 + 1] = q.corners[i].y;
        quad.vertices[i * 4 + 2] = kU[i];
        quad.vertices[i * 4 + 3] = kV[i];
    }
    // The serial is for comparing frames, since GL may reuse a deleted texture's name; the name is
    // kept apart for binding.
    quad.texture = texture.serial();
    quad.tint = {tint.r, tint.g, tint.b, alpha};
    quad.clip = currentClip_;
    // The two lists grow together, as replay() looks up a quad's texture by the same index.
    frame_.push_back(quad);
    frameTextures_.push_back(texture.id());
}

}  // namespace th
