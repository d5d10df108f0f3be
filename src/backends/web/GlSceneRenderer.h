// Draws the engine's scene with WebGL: pictures and labels as textured quads, clips as scissors.
#pragma once

#include <array>
#include <optional>

#include "backends/sdl/Letterbox.h"
#include "backends/web/GlTexture.h"
#include "backends/web/LabelCache.h"
#include "backends/web/PictureCache.h"
#include "platform/Color.h"
#include "platform/Rect.h"

namespace th {

class GameObject;
class Scene;
struct DrawState;

class GlSceneRenderer {
  public:
    // Needs the page's WebGL context to be current.
    GlSceneRenderer();
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // False when the shaders did not build (the page then says the browser cannot show it).
    [[nodiscard]] bool ready() const { return program_ != 0; }
    // Clears the drawing buffer (bars and all) and draws every active object, fitted by the box.
    void draw(const Scene& scene, const Letterbox& box);
    // Quads drawn by the last draw, for the page's measurements.
    [[nodiscard]] int lastQuads() const { return quads_; }
    [[nodiscard]] std::size_t textureBytes() const { return pictures_.bytes(); }

  private:
    bool drawObject(GameObject& object, const DrawState& state);
    void drawImage(const GameObject& object, const DrawState& state);
    void drawLabel(const GameObject& object, const DrawState& state);
    void drawQuad(const GlTexture& texture, const DrawState& state, const Rect& localRect,
                  Color tint);
    bool applyClip(const std::optional<Rect>& clip);
    // Whether the rectangle, grown by `margin` of its size on each side, meets the clip.
    [[nodiscard]] bool showsWithin(const DrawState& state, const Rect& localRect,
                                   float margin) const;

    unsigned program_ = 0;
    unsigned buffer_ = 0;
    int sizeUniform_ = -1;
    int tintUniform_ = -1;
    PictureCache pictures_;
    LabelCache labels_;
    // A white pixel: an image without a picture is a plain tinted rectangle.
    GlTexture white_;
    Letterbox box_;
    PixelRect canvasArea_{};
    PixelRect currentClip_{-1, -1, -1, -1};
    int quads_ = 0;
};

}  // namespace th
