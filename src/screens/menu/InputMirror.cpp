// Copying the field's text to its label only when it changes, scrolled so the caret stays in view.
#include "screens/menu/InputMirror.h"

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "text/TextRenderer.h"

namespace th {
namespace {
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

float widthOf(const std::string& text, float fontSize) {
    LabelStyle style;
    style.sizePx = static_cast<int>(fontSize);
    return static_cast<float>(TextRenderer::measure(text, style).width);
}

// The first byte to show: the start, or as far on as keeps the text up to the caret in the box.
std::size_t firstShown(const std::string& text, std::size_t caret, float fontSize, float width) {
    std::size_t from = 0;
    while (from < caret &&
           widthOf(text.substr(from, caret - from) + InputMirror::kCaret, fontSize) > width) {
        do {
            ++from;
        } while (from < caret && isContinuation(text[from]));
    }
    return from;
}
}  // namespace

std::string InputMirror::shown(const TextInput& input, float fontSize, float width) {
    const std::string& text = input.text();
    if (!input.focused()) {
        return text;
    }
    const std::size_t from = firstShown(text, input.caret(), fontSize, width);
    if (!input.hasSelection()) {
        return text.substr(from, input.caret() - from) + kCaret + text.substr(input.caret());
    }
    const std::size_t begin = std::max(from, input.selectionBegin());
    const std::size_t end = input.selectionEnd();
    const std::string selected =
        std::string(kSelectionColour) + text.substr(begin, end - begin) + "</color>";
    const bool caretFirst = input.caret() == input.selectionBegin();
    return text.substr(from, begin - from) + (caretFirst ? kCaret + selected : selected + kCaret) +
           text.substr(end);
}

void InputMirror::update() {
    if (input == nullptr || label == nullptr || input->revision() == shownRevision_) {
        return;
    }
    shownRevision_ = input->revision();
    label->setText(shown(*input, label->fontSize(), label->gameObject().size().x));
}

void InputMirror::remapReferences(const ObjectMap& map) {
    map.remapInPlace(input);
    map.remapInPlace(label);
}

}  // namespace th
