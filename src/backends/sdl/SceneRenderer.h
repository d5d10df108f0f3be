// Draws the engine's scene onto any SDL renderer: the window's, or a software one offscreen.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backends/sdl/DrawList.h"
#include "backends/sdl/FrameTexture.h"
#include "backends/sdl/LabelTextures.h"
#include "backends/sdl/Letterbox.h"
#include "backends/sdl/PictureTextures.h"
#include "backends/sdl/SdlTexture.h"
#include "platform/Color.h"
#include "platform/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace th {

class GameObject;
class Scene;
struct DrawState;

class SceneRenderer {
  public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the target (bars and all) and draws every active object of the scene, parents
    // before children, fitted by the letterbox. Does not present.
    void draw(const Scene& scene, const Letterbox& box);

    // For a target that keeps its pixels from one frame to the next (the software renderer's
    // window): the bottom of the scene that stands still is kept in a texture of this pixel
    // format, and drawChanged repaints only where something moved.
    void keepFrames(std::uint32_t pixelFormat);
    // For a target that forgets its pixels after a present (an OpenGL window): the frame is
    // kept in a texture of this pixel format instead, painted as keepFrames paints the target,
    // and drawChanged copies it onto the target whenever it changed.
    void keepFramesInTexture(std::uint32_t pixelFormat);
    // The same picture as draw, painted only where it differs from the last frame drawn; false
    // when nothing differs and there is nothing to present.
    bool drawChanged(const Scene& scene, const Letterbox& box);
    // The target lost its pixels (resized, shown again): the next drawChanged paints it all.
    void forgetFrame() { shownKept_ = false; }
    // The rectangles of target pixels the last draw or drawChanged painted (none when it
    // painted nothing): all that a target keeping its pixels needs to show anew.
    [[nodiscard]] const std::vector<PixelRect>& painted() const { return painted_; }

    [[nodiscard]] const PictureTextures& pictures() const { return pictures_; }
    [[nodiscard]] const LabelTextures& labels() const { return labels_; }
    // How many of the bottom quads come from the kept texture now, for tests and benchmarks.
    [[nodiscard]] std::size_t keptItems() const { return keptCount_; }

  private:
    // drawChanged on whatever target is bound.
    bool paintChanged(const Scene& scene, const Letterbox& box);
    void collect(const Scene& scene, const Letterbox& box);
    bool collectObject(GameObject& object, const DrawState& state);
    void collectImage(const GameObject& object, const DrawState& state);
    void collectLabel(const GameObject& object, const DrawState& state);
    // The quad's place, clip and tint; nothing when it would not show.
    [[nodiscard]] std::optional<DrawItem> placed(const DrawState& state, const Rect& localRect,
                                                 Color tint) const;
    [[nodiscard]] static bool copies(const SdlTexture& texture, const DrawItem& item);
    [[nodiscard]] static DrawItem withOwnTexture(DrawItem item, const SdlTexture& texture);
    // The clip in target pixels; empty when it leaves nothing to draw.
    [[nodiscard]] PixelRect clipOf(const std::optional<Rect>& clip) const;
    void clear();
    void execute(const DrawItem& item, const PixelRect& area);
    void setClip(const PixelRect& area);
    void finish();
    // Paints the first `count` quads into the kept texture, over the first `held` it holds
    // already; false if it cannot be made.
    bool keepBottom(std::size_t held, std::size_t count);
    [[nodiscard]] PixelRect wholeTarget() const;

    SDL_Renderer* renderer_;
    PictureTextures pictures_;
    LabelTextures labels_;
    // A white pixel: an image without a picture is a plain tinted rectangle.
    SdlTexture white_;
    Letterbox box_;
    PixelRect canvasArea_{};
    // Where the object being collected may draw: the canvas, or the whole target.
    PixelRect reach_{};
    PixelRect currentClip_{-1, -1, -1, -1};
    DrawList items_;

    // The kept frame: what the target shows, and the texture holding its first keptCount_ quads.
    std::uint32_t keptFormat_ = 0;
    DrawList shown_;
    bool shownKept_ = false;
    Letterbox shownBox_;
    SDL_Texture* kept_ = nullptr;
    std::size_t keptCount_ = 0;
    DrawList keptItems_;
    Letterbox keptBox_;
    // The fewest leading quads that stood still in any frame since the texture was filled.
    std::size_t steadyCount_ = 0;
    int framesSinceKept_ = 0;
    // Where a target that forgets its pixels has its frame kept, and in what pixel format (0
    // for a target that keeps its own).
    std::uint32_t frameFormat_ = 0;
    FrameTexture frame_;
    std::vector<PixelRect> painted_;
    // SDL's software renderer clips a scaled copy by cutting its source rectangle, which moves
    // where it samples, so a quad is painted whole or not at all; a GPU's scissor cuts exactly.
    bool clipsMoveSampling_ = true;
};

}  // namespace th
