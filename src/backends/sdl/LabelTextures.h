// The rendered text of the labels on screen, re-rendered only when a label's revision changes.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/sdl/SdlTexture.h"
#include "platform/Rect.h"

struct SDL_Renderer;

namespace th {

class GameObject;
class Label;

class LabelTextures {
  public:
    explicit LabelTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    struct Drawn {
        const SdlTexture* texture = nullptr;
        // Where the texture goes in the object's own space (canvas units).
        Rect localRect{};
    };

    // The label's text at `pixelsPerUnit` target pixels per canvas unit; renders it again when
    // the text, its style, the object's width or the scale changed.
    [[nodiscard]] Drawn get(const GameObject& object, const Label& label, float pixelsPerUnit);
    // After a draw: frees the text of labels that are gone or not drawn for a while.
    void endDraw();

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    // How many times text was rendered, so a test can see a still label is not redone.
    [[nodiscard]] std::uint64_t renders() const { return renders_; }

    static constexpr std::uint64_t kIdleDraws = 300;

  private:
    struct Entry {
        SdlTexture texture;
        // A label swapped for another on the same object starts its revisions afresh.
        const Label* label = nullptr;
        std::weak_ptr<void> life;
        std::uint64_t revision = 0;
        float pixelsPerUnit = 0.0F;
        float boxWidth = -1.0F;
        std::uint64_t lastDraw = 0;
    };

    void render(Entry& entry, const Label& label, float boxWidth, float pixelsPerUnit);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<std::uint32_t> scratch_;
    std::uint64_t draw_ = 1;
    std::uint64_t renders_ = 0;
};

}  // namespace th
