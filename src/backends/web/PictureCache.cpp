// Picture texture cache: upload once, free when the picture is gone or long unused.
#include "backends/web/PictureCache.h"

namespace th {

const GlTexture* PictureCache::get(const PictureRef& picture) {
    if (!picture || picture->empty()) {
        return nullptr;
    }
    auto found = entries_.find(picture->id);
    if (found == entries_.end()) {
        // A picture whose texture came out empty is stored as well: later calls find the entry and
        // return null without trying the upload again on every draw.
        Entry entry{GlTexture::fromPicture(*picture), picture, draw_};
        bytes_ += entry.texture.bytes();
        found = entries_.emplace(picture->id, std::move(entry)).first;
    }
    found->second.lastDraw = draw_;
    return found->second.texture.empty() ? nullptr : &found->second.texture;
}

void PictureCache::endDraw() {
    // Measured once, before anything is freed: when over budget, every idle texture goes, even if
    // the first few would have been enough.
    const bool overBudget = bytes_ > kBudgetBytes;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& e = it->second;
        const bool idle = e.lastDraw + kIdleDraws < draw_;
        if (e.picture.expired() || (overBudget && idle)) {
            bytes_ -= e.texture.bytes();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Counted up after the sweep, so a texture fetched during this draw still has lastDraw equal
    // to draw_ when its idleness is judged.
    ++draw_;
}

}  // namespace th
