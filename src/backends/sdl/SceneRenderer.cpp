// Scene drawing: pictures and labels as textured quads, opacity and scroll clips from the walk.
#include "backends/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "backends/common/DrawGeometry.h"
#include "backends/common/SceneParts.h"
#include "backends/sdl/QuadPlacement.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/SceneWalk.h"

namespace th {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), pictures_(renderer), labels_(renderer) {
    Picture white(1, 1, "white");
    white.rgba = {255, 255, 255, 255};
    std::vector<std::uint32_t> scratch;
    white_ = SdlTexture::fromPicture(renderer, white, scratch);
}

void SceneRenderer::draw(const Scene& scene, const Letterbox& box) {
    box_ = box;
    canvasArea_ = box.canvasArea();
    currentClip_ = {-1, -1, -1, -1};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SceneWalk::visit(scene, [this](GameObject& object, const DrawState& state) {
        return drawObject(object, state);
    });
    SDL_RenderSetClipRect(renderer_, nullptr);
    pictures_.endDraw();
    labels_.endDraw();
}

bool SceneRenderer::drawObject(GameObject& object, const DrawState& state) {
    // Children of a faded-out group or of a clip with nothing left are invisible too.
    if (state.alpha <= 0.0F || !applyClip(state.clip)) {
        return false;
    }
    drawImage(object, state);
    drawLabel(object, state);
    return true;
}

bool SceneRenderer::applyClip(const std::optional<Rect>& clip) {
    // Nothing spills into the bars, scroll view or not.
    const PixelRect area = clip ? intersect(canvasArea_, box_.toPixels(*clip)) : canvasArea_;
    if (area.w <= 0 || area.h <= 0) {
        return false;
    }
    if (area != currentClip_) {
        const SDL_Rect rect{area.x, area.y, area.w, area.h};
        SDL_RenderSetClipRect(renderer_, &rect);
        currentClip_ = area;
    }
    return true;
}

void SceneRenderer::drawImage(const GameObject& object, const DrawState& state) {
    const std::optional<ImagePart> part = imagePart(object);
    if (!part) {
        return;
    }
    const SdlTexture* texture = part->picture ? pictures_.get(part->picture) : &white_;
    if (texture != nullptr && !texture->empty()) {
        drawQuad(*texture, state, part->rect, part->tint);
    }
}

void SceneRenderer::drawLabel(const GameObject& object, const DrawState& state) {
    const Label* label = labelPart(object);
    if (label == nullptr) {
        return;
    }
    const LabelTextures::Drawn drawn = labels_.get(object, *label, box_.scale());
    if (drawn.texture != nullptr) {
        // The label's colour is in the text already, so markup colours stay as written.
        drawQuad(*drawn.texture, state, drawn.localRect, Color::white());
    }
}

void SceneRenderer::drawQuad(const SdlTexture& texture, const DrawState& state,
                             const Rect& localRect, Color tint) {
    const float alpha = tint.a * state.alpha;
    if (alpha <= 0.0F) {
        return;
    }
    const QuadPlacement q = QuadPlacement::of(state.world, localRect, box_);
    if (q.degenerate()) {
        return;
    }
    SDL_Texture* t = texture.get();
    const std::uint8_t r = channelByte(tint.r);
    const std::uint8_t g = channelByte(tint.g);
    const std::uint8_t b = channelByte(tint.b);
    const std::uint8_t a = channelByte(alpha);
    if (q.rectangular) {
        SDL_SetTextureColorMod(t, r, g, b);
        SDL_SetTextureAlphaMod(t, a);
        // The software renderer copies a covered picture far faster than it blends one.
        const bool copy = texture.opaque() && a == 255 && q.angleDegrees == 0.0F;
        SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_FRect dst{q.centre.x - q.width / 2.0F, q.centre.y - q.height / 2.0F, q.width,
                            q.height};
        const auto flip = q.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        SDL_RenderCopyExF(renderer_, t, nullptr, &dst, q.angleDegrees, nullptr, flip);
        return;
    }
    // A sheared quad: two textured triangles, tinted through the vertices alone.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const SDL_Color colour{r, g, b, a};
    constexpr float kU[4] = {0.0F, 1.0F, 1.0F, 0.0F};
    constexpr float kV[4] = {0.0F, 0.0F, 1.0F, 1.0F};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = SDL_Vertex{SDL_FPoint{q.corners[i].x, q.corners[i].y}, colour,
                                 SDL_FPoint{kU[i], kV[i]}};
    }
    constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, vertices, 4, kIndices, 6);
}

}  // namespace th
