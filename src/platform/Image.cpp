// Pictures: every change of what is drawn marks the frame for redrawing.
#include "platform/Image.h"

namespace th {

void Image::setPicture(PictureRef picture) {
    if (picture != picture_) {
        picture_ = std::move(picture);
        markVisualChange();
    }
}

void Image::setColor(Color c) {
    if (!(c == color_)) {
        color_ = c;
        markVisualChange();
    }
}

void Image::setPreserveAspect(bool on) {
    if (on != preserveAspect_) {
        preserveAspect_ = on;
        markVisualChange();
    }
}

}  // namespace th
