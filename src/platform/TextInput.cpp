// A text field: UTF-8 aware limit and backspace, end of editing on Enter or focus loss.
#include "platform/TextInput.h"

namespace th {
namespace {
// Edits UTF-8 text by whole characters, recognising continuation bytes by their top bits 10. Edits
// that alter the text end in changed, which raises the revision and notifies listeners.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Counts lead bytes and cuts before the first one over the limit: "aéb" with limit 2 is cut at
// byte 3, leaving "aé".
std::string cutToCharacters(std::string text, int limit) {
    if (limit <= 0) {
        return text;
    }
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(text[i]) && ++count > limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}
}  // namespace

void TextInput::setText(std::string text) {
    text = cutToCharacters(std::move(text), characterLimit_);
    if (text != text_) {
        text_ = std::move(text);
        changed();
    }
}

void TextInput::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Applies the new limit to the present text, which notifies only if something was cut.
    setText(text_);
}

void TextInput::press() {
    if (interactable() && isActiveAndEnabled()) {
        focused_ = true;
        markVisualChange();
    }
}

void TextInput::typed(std::string_view characters) {
    if (!focused_) {
        return;
    }
    setText(text_ + std::string(characters));
}

void TextInput::backspace() {
    if (!focused_ || text_.empty()) {
        return;
    }
    // Steps back over continuation bytes to the lead byte, so "aé" (3 bytes) shrinks to "a".
    std::size_t end = text_.size() - 1;
    while (end > 0 && isContinuation(text_[end])) {
        --end;
    }
    text_.resize(end);
    changed();
}

void TextInput::endEdit() {
    focused_ = false;
    markVisualChange();
    onEndEdit.invoke(text_);
}

// Drops focus without invoking onEndEdit.
void TextInput::onDisable() {
    focused_ = false;
}

void TextInput::changed() {
    ++revision_;
    markVisualChange();
    onValueChange.invoke(text_);
}

void TextInput::remapReferences(const ObjectMap& map) {
    onEndEdit.remap(map);
    onValueChange.remap(map);
}

}  // namespace th
