// The lettered text of the labels on screen, lettered again only when a label's revision changes.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "backends/web/GlTexture.h"
#include "platform/Rect.h"

namespace th {

class GameObject;
class Label;

class LabelCache {
  public:
    struct Drawn {
        const GlTexture* texture = nullptr;
        // Where the texture goes in the object's own space (canvas units).
        Rect localRect{};
    };

    // The label's text at `pixelsPerUnit` target pixels per canvas unit.
    [[nodiscard]] Drawn get(const GameObject& object, const Label& label, float pixelsPerUnit);
    // After a draw: frees the text of labels that are gone or not drawn for a while.
    void endDraw();

    static constexpr std::uint64_t kIdleDraws = 300;

  private:
    struct Entry {
        GlTexture texture;
        const Label* label = nullptr;
        std::weak_ptr<void> life;
        std::uint64_t revision = 0;
        float pixelsPerUnit = 0.0F;
        float boxWidth = -1.0F;
        std::uint64_t lastDraw = 0;
    };

    static void render(Entry& entry, const Label& label, float boxWidth, float pixelsPerUnit);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t draw_ = 1;
};

}  // namespace th
