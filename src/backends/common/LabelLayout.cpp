/*
 * Turns a label and its box into the numbers a back end needs to letter and place text. Each
 * alignment is first reduced to a share of the free space, across and down. The style works in
 * whole pixels and the placement in canvas units, so text is lettered with labelStyle first and
 * its size, brought back to units, goes to placeLabelText.
 */
#include "backends/common/LabelLayout.h"

#include <algorithm>
#include <cmath>

#include "backends/common/DrawGeometry.h"
#include "platform/Label.h"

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

// Exact float comparison holds here because the shares are returned as the literals 0, 0.5 and 1,
// never computed.
HAlign textAlign(TextAlignment a) {
    const float share = horizontalShare(a);
    return share == 0.0F ? HAlign::Left : (share == 1.0F ? HAlign::Right : HAlign::Centre);
}

int pixels(float units, float pixelsPerUnit) {
    return static_cast<int>(std::lround(units * pixelsPerUnit));
}

}  // namespace

LabelStyle labelStyle(const Label& label, float boxWidth, float pixelsPerUnit) {
    LabelStyle style;
    // At least one pixel, however small the scale: 0.3 units at 1 pixel per unit would round to 0.
    style.sizePx = std::max(1, pixels(label.fontSize(), pixelsPerUnit));
    const Color c = label.color();
    style.colour = Colour{channelByte(c.r), channelByte(c.g), channelByte(c.b), channelByte(c.a)};
    style.align = textAlign(label.alignment());
    style.boxWidth = std::max(0, pixels(boxWidth, pixelsPerUnit));
    style.wrapWidth = label.wrap() ? style.boxWidth : 0;
    style.tabSpacing = std::max(1, pixels(label.tabWidth(), pixelsPerUnit));
    return style;
}

Rect placeLabelText(const Label& label, const Rect& box, float width, float height) {
    // The share splits the space left over: text 40 wide in a box 100 wide starts 60 in when
    // right-aligned, 30 when centred. Text wider than the box makes that space negative, so
    // centred text sticks out equally on both sides.
    const float left = box.left + (box.width() - width) * horizontalShare(label.alignment());
    const float top = box.top - (box.height() - height) * verticalShare(label.alignment());
    return Rect{left, top - height, left + width, top};
}

}  // namespace th
