// Labels count a revision only for real changes, so back ends render text only when needed.
#include "platform/Label.h"

namespace th {

void Label::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        changed();
    }
}

void Label::setFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = size;
        changed();
    }
}

void Label::setColor(Color c) {
    if (!(c == color_)) {
        color_ = c;
        changed();
    }
}

void Label::setAlignment(TextAlignment a) {
    if (a != alignment_) {
        alignment_ = a;
        changed();
    }
}

void Label::setTabWidth(float width) {
    if (width != tabWidth_) {
        tabWidth_ = width;
        changed();
    }
}

void Label::setWrap(bool on) {
    if (on != wrap_) {
        wrap_ = on;
        changed();
    }
}

void Label::changed() {
    ++revision_;
    markVisualChange();
}

}  // namespace th
