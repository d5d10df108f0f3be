// Scene drawing: pictures and labels as textured quads, opacity and scroll clips from the walk.
#include "backends/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "backends/common/DrawGeometry.h"
#include "backends/common/SceneParts.h"
#include "backends/sdl/QuadPlacement.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/SceneWalk.h"

namespace th {

namespace {

bool sameBox(const Letterbox& a, const Letterbox& b) {
    return a.targetWidth() == b.targetWidth() && a.targetHeight() == b.targetHeight() &&
           a.scale() == b.scale() && a.canvasArea() == b.canvasArea();
}

// Bounds a little wider than the corners: SDL rounds a quad's edges its own way.
PixelRect boundsOf(const std::array<Vec2, 4>& corners, const PixelRect& clip) {
    constexpr float kMargin = 2.0F;
    float left = corners[0].x;
    float right = corners[0].x;
    float top = corners[0].y;
    float bottom = corners[0].y;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    const int x = static_cast<int>(std::floor(left - kMargin));
    const int y = static_cast<int>(std::floor(top - kMargin));
    const int x2 = static_cast<int>(std::ceil(right + kMargin));
    const int y2 = static_cast<int>(std::ceil(bottom + kMargin));
    return intersect({x, y, x2 - x, y2 - y}, clip);
}

// Frames in a row the bottom must stand still before the kept texture takes in more of it.
constexpr int kSteadyFrames = 8;

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), pictures_(renderer), labels_(renderer) {
    SDL_RendererInfo info{};
    clipsMoveSampling_ =
        SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Picture white(1, 1, "white");
    white.rgba = {255, 255, 255, 255};
    std::vector<std::uint32_t> scratch;
    white_ = SdlTexture::fromPicture(renderer, white, scratch);
}

SceneRenderer::~SceneRenderer() {
    if (kept_ != nullptr) {
        SDL_DestroyTexture(kept_);
    }
}

void SceneRenderer::draw(const Scene& scene, const Letterbox& box) {
    collect(scene, box);
    clear();
    const PixelRect whole = wholeTarget();
    for (const DrawItem& item : items_) {
        execute(item, whole);
    }
    finish();
    painted_.assign(1, whole);
}

void SceneRenderer::keepFrames(std::uint32_t pixelFormat) {
    keptFormat_ = pixelFormat;
    shownKept_ = false;
}

void SceneRenderer::keepFramesInTexture(std::uint32_t pixelFormat) {
    keepFrames(pixelFormat);
    frameFormat_ = pixelFormat;
}

bool SceneRenderer::drawChanged(const Scene& scene, const Letterbox& box) {
    if (frameFormat_ == 0) {
        return paintChanged(scene, box);
    }
    if (!frame_.bind(renderer_, frameFormat_, box.targetWidth(), box.targetHeight())) {
        // Whole frames painted on the target itself show the same, at a higher cost.
        frame_.unbind(renderer_, false);
        frameFormat_ = 0;
        keptFormat_ = 0;
        return paintChanged(scene, box);
    }
    if (frame_.madeAnew()) {
        shownKept_ = false;
    }
    currentClip_ = {-1, -1, -1, -1};
    const bool changed = paintChanged(scene, box);
    frame_.unbind(renderer_, changed);
    currentClip_ = {-1, -1, -1, -1};
    return changed;
}

bool SceneRenderer::paintChanged(const Scene& scene, const Letterbox& box) {
    if (keptFormat_ == 0) {
        draw(scene, box);
        return true;
    }
    collect(scene, box);
    const bool onShown = shownKept_ && sameBox(box, shownBox_);
    if (onShown && items_ == shown_) {
        pictures_.endDraw();
        labels_.endDraw();
        painted_.clear();
        return false;
    }
    // A first frame is painted into the kept frame whole, each picture's texture let go of once
    // painted: the frame never needs every texture at once.
    const std::size_t still = onShown ? DrawArea::commonPrefix(items_, shown_) : items_.size();
    steadyCount_ = std::min(steadyCount_, still);
    ++framesSinceKept_;
    const bool keptHolds = kept_ != nullptr && keptCount_ > 0 && keptCount_ <= items_.size() &&
                           sameBox(box, keptBox_) &&
                           std::equal(keptItems_.begin(), keptItems_.end(), items_.begin());
    const bool grow = keptHolds && steadyCount_ > keptCount_ && framesSinceKept_ >= kSteadyFrames;
    if (!keptHolds || grow) {
        // Grown, the kept frame takes in only the quads that joined the still bottom.
        const std::size_t from = grow ? keptCount_ : 0;
        keptCount_ = 0;
        if (still > 0) {
            keepBottom(from, grow ? steadyCount_ : still);
        }
    }
    if (keptCount_ == 0) {
        draw(scene, box);
        return true;
    }
    if (onShown) {
        DrawArea::changedAreas(shown_, items_, keptCount_, clipsMoveSampling_, painted_);
    } else {
        painted_.assign(1, wholeTarget());
    }
    for (const PixelRect& area : painted_) {
        setClip(area);
        SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
        for (std::size_t i = keptCount_; i < items_.size(); ++i) {
            if (!DrawArea::empty(intersect(items_[i].bounds, area))) {
                execute(items_[i], area);
            }
        }
    }
    finish();
    return !painted_.empty();
}

bool SceneRenderer::keepBottom(std::size_t from, std::size_t count) {
    const PixelRect whole = wholeTarget();
    if (kept_ != nullptr) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(kept_, nullptr, nullptr, &w, &h);
        if (w != whole.w || h != whole.h) {
            SDL_DestroyTexture(kept_);
            kept_ = nullptr;
        }
    }
    if (kept_ == nullptr) {
        // A new kept frame holds nothing yet.
        from = 0;
        kept_ =
            SDL_CreateTexture(renderer_, keptFormat_, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h);
        if (kept_ == nullptr) {
            // Drawing whole frames is slower but shows the same.
            keptFormat_ = 0;
            return false;
        }
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, kept_) != 0) {
        return false;
    }
    currentClip_ = {-1, -1, -1, -1};
    if (from == 0) {
        clear();
    }
    // Past the budget, a picture's texture goes once the last quad of it the frame draws is
    // in the kept frame; it is made again only if the kept frame is painted anew.
    std::unordered_map<std::uint64_t, std::size_t> lastUse;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        lastUse[items_[i].source] = i;
    }
    for (std::size_t i = from; i < count; ++i) {
        execute(items_[i], whole);
        const DrawItem& item = items_[i];
        if (item.texture == nullptr && lastUse[item.source] == i && pictures_.overBudget()) {
            pictures_.release(item.source);
        }
    }
    SDL_SetRenderTarget(renderer_, frameFormat_ != 0 ? frame_.texture() : nullptr);
    currentClip_ = {-1, -1, -1, -1};
    keptCount_ = count;
    keptItems_.assign(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(count));
    keptBox_ = box_;
    steadyCount_ = items_.size();
    framesSinceKept_ = 0;
    return true;
}

void SceneRenderer::clear() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    currentClip_ = {-1, -1, -1, -1};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SceneRenderer::finish() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    currentClip_ = {-1, -1, -1, -1};
    pictures_.endDraw();
    labels_.endDraw();
    shown_.swap(items_);
    shownBox_ = box_;
    shownKept_ = true;
}

PixelRect SceneRenderer::wholeTarget() const {
    return {0, 0, box_.targetWidth(), box_.targetHeight()};
}

void SceneRenderer::collect(const Scene& scene, const Letterbox& box) {
    box_ = box;
    canvasArea_ = box.canvasArea();
    items_.clear();
    pictures_.dropGone();
    labels_.dropGone();
    SceneWalk::visit(scene, [this](GameObject& object, const DrawState& state) {
        return collectObject(object, state);
    });
}

bool SceneRenderer::collectObject(GameObject& object, const DrawState& state) {
    // Children of a faded-out group or of a clip with nothing left are invisible too.
    reach_ = HitTest::reachesPastCanvas(object) ? wholeTarget() : canvasArea_;
    if (state.alpha <= 0.0F || DrawArea::empty(clipOf(state.clip))) {
        return false;
    }
    collectImage(object, state);
    collectLabel(object, state);
    return true;
}

PixelRect SceneRenderer::clipOf(const std::optional<Rect>& clip) const {
    return clip ? intersect(reach_, box_.toPixels(*clip)) : reach_;
}

void SceneRenderer::setClip(const PixelRect& area) {
    if (area != currentClip_) {
        const SDL_Rect rect{area.x, area.y, area.w, area.h};
        SDL_RenderSetClipRect(renderer_, &rect);
        currentClip_ = area;
    }
}

void SceneRenderer::collectImage(const GameObject& object, const DrawState& state) {
    // A picture wholly off the canvas (a side panel waiting beyond the edge) is not drawn,
    // so it is neither painted nor uploaded until it comes into sight.
    const QuadPlacement whole = QuadPlacement::of(state.world, object.localRect(), box_);
    const PixelRect seen = boundsOf(whole.corners, clipOf(state.clip));
    if (DrawArea::empty(seen)) {
        return;
    }
    const std::optional<ImagePart> part = imagePart(object);
    if (!part) {
        return;
    }
    std::optional<DrawItem> item = placed(state, part->rect, part->tint);
    if (!item) {
        return;
    }
    if (object.getComponent<Image>()->covers()) {
        // A covering picture is cut at its own rectangle.
        item->clip = intersect(item->clip, box_.toPixels(object.worldBounds()));
        item->bounds = intersect(item->bounds, item->clip);
    }
    if (!part->picture) {
        items_.push_back(withOwnTexture(*item, white_));
        return;
    }
    item->picture = part->picture;
    item->source = part->picture->id;
    // Already in the kept frame: drawn from there, so its texture is not wanted now and can
    // be let go of (see PictureTextures); it is made again if that frame is painted anew.
    const std::size_t at = items_.size();
    if (at < keptCount_ && sameBox(box_, keptBox_) && keptItems_[at] == *item) {
        items_.push_back(keptItems_[at]);
        return;
    }
    // The texture is made when the quad is first painted; one made already is kept for it.
    pictures_.touch(part->picture->id);
    items_.push_back(std::move(*item));
}

void SceneRenderer::collectLabel(const GameObject& object, const DrawState& state) {
    const Label* label = labelPart(object);
    if (label == nullptr) {
        return;
    }
    const LabelTextures::Drawn drawn = labels_.get(object, *label, box_.scale());
    if (drawn.texture != nullptr) {
        // The label's colour is in the text already, so markup colours stay as written.
        if (const std::optional<DrawItem> item = placed(state, drawn.localRect, Color::white())) {
            items_.push_back(withOwnTexture(*item, *drawn.texture));
        }
    }
}

std::optional<DrawItem> SceneRenderer::placed(const DrawState& state, const Rect& localRect,
                                              Color tint) const {
    const float alpha = tint.a * state.alpha;
    if (alpha <= 0.0F) {
        return std::nullopt;
    }
    const QuadPlacement q = QuadPlacement::of(state.world, localRect, box_);
    if (q.degenerate()) {
        return std::nullopt;
    }
    DrawItem item;
    item.sheared = !q.rectangular;
    item.tint = {channelByte(tint.r), channelByte(tint.g), channelByte(tint.b), channelByte(alpha)};
    item.clip = clipOf(state.clip);
    item.corners = q.corners;
    item.bounds = boundsOf(q.corners, item.clip);
    if (q.rectangular) {
        item.box = {q.centre.x - q.width / 2.0F, q.centre.y - q.height / 2.0F, q.width, q.height};
        item.angleDegrees = q.angleDegrees;
        item.flipVertical = q.flipVertical;
    }
    return item;
}

bool SceneRenderer::copies(const SdlTexture& texture, const DrawItem& item) {
    // The software renderer copies a covered picture far faster than it blends one.
    return !item.sheared && texture.opaque() && item.tint[3] == 255 && item.angleDegrees == 0.0;
}

DrawItem SceneRenderer::withOwnTexture(DrawItem item, const SdlTexture& texture) {
    item.texture = texture.get();
    item.source = texture.serial() | DrawItem::kOwnTexture;
    item.copy = copies(texture, item);
    return item;
}

void SceneRenderer::execute(const DrawItem& item, const PixelRect& area) {
    SDL_Texture* t = item.texture;
    bool copy = item.copy;
    if (t == nullptr) {
        const PictureRef picture = item.picture.lock();
        const SdlTexture* texture = picture ? pictures_.get(picture) : nullptr;
        if (texture == nullptr) {
            return;
        }
        t = texture->get();
        copy = copies(*texture, item);
    }
    setClip(intersect(item.clip, area));
    const auto [r, g, b, a] = item.tint;
    if (!item.sheared) {
        SDL_SetTextureColorMod(t, r, g, b);
        SDL_SetTextureAlphaMod(t, a);
        SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_FRect dst{item.box[0], item.box[1], item.box[2], item.box[3]};
        const auto flip = item.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        SDL_RenderCopyExF(renderer_, t, nullptr, &dst, item.angleDegrees, nullptr, flip);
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
        vertices[i] = SDL_Vertex{SDL_FPoint{item.corners[i].x, item.corners[i].y}, colour,
                                 SDL_FPoint{kU[i], kV[i]}};
    }
    constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, vertices, 4, kIndices, 6);
}

}  // namespace th
