// Pictures: every change of what is drawn marks the frame for redrawing.
#include "platform/Image.h"

#include <utility>

namespace th {

// Holds either a ready picture or a source to fetch it from, and the setters mark the frame for
// redrawing.
const PictureRef& Image::picture() const {
    if (source_) {
        // The source is emptied before it is called, so it runs once and a nested read cannot
        // start it again.
        picture_ = std::exchange(source_, nullptr)();
    }
    return picture_;
}

void Image::setPictureSource(std::function<PictureRef()> source) {
    source_ = std::move(source);
    picture_ = nullptr;
    markVisualChange();
}

void Image::setPicture(PictureRef picture) {
    // A source still pending would otherwise replace this picture at the next read.
    source_ = nullptr;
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

void Image::setCovers(bool on) {
    if (on != covers_) {
        covers_ = on;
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
