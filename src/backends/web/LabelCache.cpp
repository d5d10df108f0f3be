// Label text cache: the text module letters the label, the texture is placed by its alignment.
#include "backends/web/LabelCache.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "text/TextRenderer.h"

namespace th {

namespace {

// 0 left, 0.5 centre, 1 right; and the same from the top down.
float horizontalShare(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft:
            return 0.0F;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            return 1.0F;
        // The default takes the alignments not named above, the centred ones among them.
        default:
            return 0.5F;
    }
}

float verticalShare(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight:
            return 0.0F;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            return 1.0F;
        default:
            return 0.5F;
    }
}

HAlign textAlign(TextAlignment a) {
    const float share = horizontalShare(a);
    // Comparing floats exactly works here because the share is one of three literals and never
    // computed.
    return share == 0.0F ? HAlign::Left : (share == 1.0F ? HAlign::Right : HAlign::Centre);
}

// Out-of-range values are clamped before scaling: 1.7 gives 255, and 0.5 gives 127.5, rounded to
// 128.
std::uint8_t channel(float c) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

// Returns the label's texture and its place in the object's own units, lettering it again only
// when something it depends on has changed. The pointer is into the cache's entry, so it must be
// used before endDraw() may drop that entry.
LabelCache::Drawn LabelCache::get(const GameObject& object, const Label& label,
                                  float pixelsPerUnit) {
    const Rect box = object.localRect();
    Entry& entry = entries_[object.id()];
    entry.lastDraw = draw_;
    // The address alone does not identify a label, since a new one may lie where a deleted one
    // was; the expired life token shows that. A fresh entry also fails these tests and is
    // rendered.
    if (entry.label != &label || entry.life.expired() || entry.revision != label.revision() ||
        entry.pixelsPerUnit != pixelsPerUnit || entry.boxWidth != box.width()) {
        render(entry, label, box.width(), pixelsPerUnit);
    }
    // An empty result stays in the cache, so a label without a picture is not rendered again every
    // frame.
    if (entry.texture.empty()) {
        return {};
    }
    // From pixels back to units: 300 pixels at 1.5 pixels per unit are 200 units.
    const float w = static_cast<float>(entry.texture.width()) / pixelsPerUnit;
    const float h = static_cast<float>(entry.texture.height()) / pixelsPerUnit;
    // Centred text of 60 in a box of 100 starts 40 * 0.5 = 20 in; text of 140 starts at -20 and
    // overhangs both sides equally.
    const float left = box.left + (box.width() - w) * horizontalShare(label.alignment());
    // Units count upwards, so the share of the free height is taken off the top: text of 20 at the
    // bottom of a box of 40 has its top 20 lower.
    const float top = box.top - (box.height() - h) * verticalShare(label.alignment());
    return {&entry.texture, Rect{left, top - h, left + w, top}};
}

void LabelCache::render(Entry& entry, const Label& label, float boxWidth, float pixelsPerUnit) {
    LabelStyle style;
    // Rounded to whole pixels but at least 1, so tiny text at a small scale never asks for size 0.
    style.sizePx = std::max(1, static_cast<int>(std::lround(label.fontSize() * pixelsPerUnit)));
    const Color c = label.color();
    style.colour = Colour{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    style.align = textAlign(label.alignment());
    style.boxWidth = std::max(0, static_cast<int>(std::lround(boxWidth * pixelsPerUnit)));
    style.wrapWidth = label.wrap() ? style.boxWidth : 0;
    style.tabSpacing = std::max(1, static_cast<int>(std::lround(label.tabWidth() * pixelsPerUnit)));
    entry.texture = GlTexture::fromPicture(TextRenderer::render(label.text(), style));
    // Remembers what the texture was made from, for the comparison in get().
    entry.label = &label;
    entry.life = label.lifeToken();
    entry.revision = label.revision();
    entry.pixelsPerUnit = pixelsPerUnit;
    entry.boxWidth = boxWidth;
}

void LabelCache::endDraw() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in draw n is kept through draw n + kIdleDraws and dropped at the end
        // of the next one, so a label hidden briefly keeps its texture. Erasing an entry frees its
        // texture too.
        if (it->second.life.expired() || it->second.lastDraw + kIdleDraws < draw_) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Advanced after the sweep, so entries used in this draw are compared with their own number.
    ++draw_;
}

}  // namespace th
