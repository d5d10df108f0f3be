// Draws the engine's scene onto any SDL renderer: the window's, or a software one offscreen.
#pragma once

#include <cstdint>
#include <optional>

#include "backends/sdl/LabelTextures.h"
#include "backends/sdl/Letterbox.h"
#include "backends/sdl/PictureTextures.h"
#include "backends/sdl/SdlTexture.h"
#include "platform/Color.h"
#include "platform/Rect.h"

struct SDL_Renderer;

namespace th {

class GameObject;
class Scene;
struct DrawState;

class SceneRenderer {
  public:
    explicit SceneRenderer(SDL_Renderer* renderer);

    // Clears the target (bars and all) and draws every active object of the scene, parents
    // before children, fitted by the letterbox. Does not present.
    void draw(const Scene& scene, const Letterbox& box);

    [[nodiscard]] const PictureTextures& pictures() const { return pictures_; }
    [[nodiscard]] const LabelTextures& labels() const { return labels_; }

  private:
    bool drawObject(GameObject& object, const DrawState& state);
    void drawImage(const GameObject& object, const DrawState& state);
    void drawLabel(const GameObject& object, const DrawState& state);
    void drawQuad(const SdlTexture& texture, const DrawState& state, const Rect& localRect,
                  Color tint);
    // False when the clip leaves nothing to draw.
    bool applyClip(const std::optional<Rect>& clip);

    SDL_Renderer* renderer_;
    PictureTextures pictures_;
    LabelTextures labels_;
    // A white pixel: an image without a picture is a plain tinted rectangle.
    SdlTexture white_;
    Letterbox box_;
    PixelRect canvasArea_{};
    PixelRect currentClip_{-1, -1, -1, -1};
};

}  // namespace th
