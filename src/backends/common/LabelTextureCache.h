// The lettered text of the labels on screen, lettered again only when a label changes. Shared by
// the window back ends; each brings its texture type and the maker that uploads one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "backends/common/LabelLayout.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Rect.h"
#include "text/TextRenderer.h"

namespace th {

// Texture: movable, with empty(), width() and height() in pixels. Maker: Texture
// operator()(const Picture&).
template <class Texture, class Maker>
class LabelTextureCache {
  public:
    explicit LabelTextureCache(Maker maker) : maker_(std::move(maker)) {}

    struct Drawn {
        const Texture* texture = nullptr;
        // Where the texture goes in the object's own space (canvas units).
        Rect localRect{};
    };

    // The label's text at `pixelsPerUnit` target pixels per canvas unit; letters it again when
    // the text, its style, the object's width or the scale changed.
    [[nodiscard]] Drawn get(const GameObject& object, const Label& label, float pixelsPerUnit) {
        const Rect box = object.localRect();
        Entry& entry = entries_[object.id()];
        entry.lastDraw = draw_;
        if (entry.label != &label || entry.life.expired() || entry.revision != label.revision() ||
            entry.pixelsPerUnit != pixelsPerUnit || entry.boxWidth != box.width()) {
            render(entry, label, box.width(), pixelsPerUnit);
        }
        if (entry.texture.empty()) {
            return {};
        }
        const float w = static_cast<float>(entry.texture.width()) / pixelsPerUnit;
        const float h = static_cast<float>(entry.texture.height()) / pixelsPerUnit;
        return {&entry.texture, placeLabelText(label, box, w, h)};
    }

    // Before a draw: the text of labels that are gone (a closed screen's) goes first, so it
    // never stands beside the next screen's.
    void dropGone() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.life.expired(); });
    }

    // After a draw: frees the text of labels that are gone (their screen closed) at once, and of
    // those not drawn for a while.
    void endDraw() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.life.expired() || it->second.lastDraw + kIdleDraws < draw_) {
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        ++draw_;
    }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    // How many times text was lettered, so a test can see a still label is not redone.
    [[nodiscard]] std::uint64_t renders() const { return renders_; }

    static constexpr std::uint64_t kIdleDraws = 300;

  private:
    struct Entry {
        Texture texture;
        // A label swapped for another on the same object starts its revisions afresh.
        const Label* label = nullptr;
        std::weak_ptr<void> life;
        std::uint64_t revision = 0;
        float pixelsPerUnit = 0.0F;
        float boxWidth = -1.0F;
        std::uint64_t lastDraw = 0;
    };

    void render(Entry& entry, const Label& label, float boxWidth, float pixelsPerUnit) {
        entry.texture =
            maker_(TextRenderer::render(label.text(), labelStyle(label, boxWidth, pixelsPerUnit)));
        entry.label = &label;
        entry.life = label.lifeToken();
        entry.revision = label.revision();
        entry.pixelsPerUnit = pixelsPerUnit;
        entry.boxWidth = boxWidth;
        ++renders_;
    }

    Maker maker_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t draw_ = 1;
    std::uint64_t renders_ = 0;
};

}  // namespace th
