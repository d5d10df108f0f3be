// A text field: UTF-8 aware caret, selection, limit and erasing; end of editing on Enter or
// focus loss.
#include "platform/TextInput.h"

#include <algorithm>
#include <iterator>

namespace th {
namespace {
// Positions are byte offsets into UTF-8 text, and these helpers skip continuation bytes so that
// caret_ and anchor_ land between characters. The two offsets bound the selection, and setting
// them equal drops it. Typing, erasing and caret keys work only while focused_ is set, which
// press() does. Edits finish in changed(), which notifies onValueChange; mere caret moves finish
// in moved(), which raises the revision and marks a redraw.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Bytes of multi-byte characters are 0x80 or above, so filtering byte by byte cannot split one.
bool isControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20U || u == 0x7FU;
}

// Counts the bytes that begin a character, so a two-byte letter counts once.
int characterCount(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuation(c); }));
}

// The first `limit` characters of the text; all of it when limit is negative.
std::string_view firstCharacters(std::string_view text, int limit) {
    if (limit < 0) {
        return text;
    }
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts where the first character over the limit begins: a one-byte, a two-byte and a
        // one-byte character with limit 2 keep 3 bytes.
        if (!isContinuation(text[i]) && ++count > limit) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::size_t previousCharacter(const std::string& text, std::size_t at) {
    if (at == 0) {
        return 0;
    }
    --at;
    while (at > 0 && isContinuation(text[at])) {
        --at;
    }
    return at;
}

std::size_t nextCharacter(const std::string& text, std::size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    ++at;
    while (at < text.size() && isContinuation(text[at])) {
        ++at;
    }
    return at;
}
}  // namespace

void TextInput::setText(std::string text) {
    // A stored limit of 0 means no limit, but firstCharacters() would keep nothing for 0, hence
    // the -1.
    const std::string_view kept = firstCharacters(text, characterLimit_ > 0 ? characterLimit_ : -1);
    text.resize(kept.size());
    const bool same = text == text_;
    text_ = std::move(text);
    caret_ = anchor_ = text_.size();
    // Setting the same text still moves the caret to the end, but does not notify onValueChange.
    if (same) {
        moved();
    } else {
        changed();
    }
}

void TextInput::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    setText(text_);
}

void TextInput::press() {
    if (interactable() && isActiveAndEnabled()) {
        focused_ = true;
        caret_ = anchor_ = text_.size();
        moved();
    }
}

void TextInput::typed(std::string_view characters) {
    if (!focused_) {
        return;
    }
    std::string clean;
    clean.reserve(characters.size());
    std::copy_if(characters.begin(), characters.end(), std::back_inserter(clean),
                 [](char c) { return !isControl(c); });
    // The selection goes first so that its characters count as room: at limit 5, a full field with
    // 2 selected can take 2 more.
    const bool erased = eraseSelection();
    const int room =
        characterLimit_ > 0 ? std::max(0, characterLimit_ - characterCount(text_)) : -1;
    const std::string_view fits = firstCharacters(clean, room);
    // Nothing is left to insert when the input was all control characters or the field is full,
    // yet an erased selection is still a change to report.
    if (fits.empty()) {
        if (erased) {
            changed();
        }
        return;
    }
    text_.insert(caret_, fits);
    caret_ = anchor_ = caret_ + fits.size();
    changed();
}

void TextInput::backspace() {
    if (!focused_) {
        return;
    }
    if (eraseSelection()) {
        changed();
        return;
    }
    if (caret_ == 0) {
        return;
    }
    const std::size_t from = previousCharacter(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = anchor_ = from;
    changed();
}

void TextInput::keyDown(Key key) {
    if (!focused_) {
        return;
    }
    switch (key) {
        case Key::Left:
            // With a selection, the arrow only collapses it to that side and does not step a
            // further character.
            moveCaret(hasSelection() ? selectionBegin() : previousCharacter(text_, caret_));
            break;
        case Key::Right:
            moveCaret(hasSelection() ? selectionEnd() : nextCharacter(text_, caret_));
            break;
        case Key::Home:
            moveCaret(0);
            break;
        case Key::End:
            moveCaret(text_.size());
            break;
        case Key::Delete:
            if (!eraseSelection()) {
                if (caret_ == text_.size()) {
                    // Nothing follows the caret, so neither the revision nor the listeners are
                    // touched.
                    return;
                }
                text_.erase(caret_, nextCharacter(text_, caret_) - caret_);
            }
            changed();
            break;
        case Key::SelectAll:
            anchor_ = 0;
            caret_ = text_.size();
            moved();
            break;
        default:
            break;
    }
}

void TextInput::moveCaret(std::size_t to) {
    caret_ = anchor_ = std::min(to, text_.size());
    moved();
}

bool TextInput::eraseSelection() {
    if (!hasSelection()) {
        return false;
    }
    const std::size_t from = selectionBegin();
    text_.erase(from, selectionEnd() - from);
    caret_ = anchor_ = from;
    return true;
}

// Focus and selection are cleared before the listeners run, so they see a field that is no longer
// being edited. There is no check of focused_, so each call notifies.
void TextInput::endEdit() {
    focused_ = false;
    anchor_ = caret_;
    moved();
    onEndEdit.invoke(text_);
}

// Drops focus and selection without running onEndEdit; the text stays as typed.
void TextInput::onDisable() {
    focused_ = false;
    anchor_ = caret_;
}

void TextInput::moved() {
    ++revision_;
    markVisualChange();
}

// The revision is raised first, so listeners already see the new one.
void TextInput::changed() {
    moved();
    onValueChange.invoke(text_);
}

void TextInput::remapReferences(const ObjectMap& map) {
    onEndEdit.remap(map);
    onValueChange.remap(map);
}

}  // namespace th
