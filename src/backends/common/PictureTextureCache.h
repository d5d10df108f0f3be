// The textures of the pictures on screen: one per picture, made on first sight, kept while used.
// Shared by the window back ends; each brings its texture type and the maker that uploads one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/Picture.h"

namespace th {

// Texture: movable, with empty() and bytes(). Maker: Texture operator()(const Picture&).
template <class Texture, class Maker>
class PictureTextureCache {
  public:
    PictureTextureCache(Maker maker, std::size_t budgetBytes)
        : maker_(std::move(maker)), budgetBytes_(budgetBytes) {}

    // The picture's texture, made now if this is its first draw; null if it cannot be made.
    // Once uploaded, a picture that can have its pixels again lets go of them: the texture is
    // its one copy, and a texture freed here is made again from the pixels read back.
    [[nodiscard]] const Texture* get(const PictureRef& picture) {
        if (!picture || picture->empty()) {
            return nullptr;
        }
        auto found = entries_.find(picture->id);
        if (found == entries_.end()) {
            if (!picture->restorePixels()) {
                return nullptr;
            }
            Entry entry{maker_(*picture), picture, draw_};
            bytes_ += entry.texture.bytes();
            found = entries_.emplace(picture->id, std::move(entry)).first;
        }
        found->second.lastDraw = draw_;
        if (found->second.texture.empty()) {
            return nullptr;
        }
        // Pixels read back meanwhile (to paint a shop tile from a card on show) go again too.
        picture->dropPixels();
        return &found->second.texture;
    }

    // Before a draw: the textures of pictures that are gone (a closed screen's) go first, so
    // a new screen's textures are never made beside the old screen's.
    void dropGone() {
        std::erase_if(entries_, [this](const auto& entry) {
            if (!entry.second.picture.expired()) {
                return false;
            }
            bytes_ -= entry.second.texture.bytes();
            return true;
        });
    }

    // After a draw: lets go of textures whose pictures are gone, of those not drawn for a long
    // while, and, once the budget is passed, of every one this draw did not show (a closed
    // panel's pictures are uploaded again from their pixels when it opens).
    void endDraw() {
        const bool overBudget = bytes_ > budgetBytes_;
        for (auto it = entries_.begin(); it != entries_.end();) {
            const Entry& e = it->second;
            const bool idle = e.lastDraw + kIdleDraws < draw_;
            const bool unseen = e.lastDraw < draw_;
            if (e.picture.expired() || idle || (overBudget && unseen)) {
                bytes_ -= e.texture.bytes();
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        ++draw_;
    }

    // The picture is drawn this draw: its texture, if made, is kept as get's is.
    void touch(std::uint64_t pictureId) {
        if (const auto found = entries_.find(pictureId); found != entries_.end()) {
            found->second.lastDraw = draw_;
        }
    }
    // Lets go of the picture's texture now: what it showed is held elsewhere (a kept frame).
    void release(std::uint64_t pictureId) {
        if (const auto found = entries_.find(pictureId); found != entries_.end()) {
            bytes_ -= found->second.texture.bytes();
            entries_.erase(found);
        }
    }
    [[nodiscard]] bool overBudget() const { return bytes_ > budgetBytes_; }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool holds(std::uint64_t pictureId) const { return entries_.contains(pictureId); }
    [[nodiscard]] std::size_t bytes() const { return bytes_; }

    static constexpr std::uint64_t kIdleDraws = 300;

  private:
    struct Entry {
        Texture texture;
        std::weak_ptr<const Picture> picture;
        std::uint64_t lastDraw = 0;
    };

    Maker maker_;
    std::size_t budgetBytes_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t draw_ = 1;
};

}  // namespace th
