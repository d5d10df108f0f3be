// A one-line text field: focused by a press, edited at a caret by typed or pasted text and the
// caret keys, ended by Enter.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Control.h"
#include "platform/Event.h"
#include "platform/InputEvent.h"

namespace th {

class TextInput final : public Cloneable<TextInput, Control> {
  public:
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onValueChange;

    [[nodiscard]] const std::string& text() const { return text_; }
    // Cut to the character limit (in UTF-8 characters); 0 means no limit. The caret goes to
    // the end and the selection is dropped.
    void setText(std::string text);
    [[nodiscard]] int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    [[nodiscard]] bool focused() const { return focused_; }
    // Changes with the text, the caret, the selection and the focus.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

    // Byte offsets into text(), always on character boundaries. The selection lies between the
    // caret and where it was anchored (select all anchors at the start); empty when they meet.
    [[nodiscard]] std::size_t caret() const { return caret_; }
    [[nodiscard]] std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    [[nodiscard]] std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    [[nodiscard]] bool hasSelection() const { return anchor_ != caret_; }

    void press() override;
    // Takes the focus with the caret at the end, as a press does.
    void focus() { press(); }
    // Inserts at the caret in place of the selection, as much as the limit leaves room for;
    // line breaks and other control characters of a paste are dropped.
    void typed(std::string_view characters);
    // Erases the selection, or the character before the caret.
    void backspace();
    // Left, Right, Home, End, Delete and select all; other keys are ignored.
    void keyDown(Key key);
    // Ends editing and notifies onEndEdit (Enter, or focus going elsewhere).
    void endEdit();
    void remapReferences(const ObjectMap& map) override;

  protected:
    void onDisable() override;

  private:
    void changed();
    void moved();
    void moveCaret(std::size_t to);
    // Removes the selected bytes; true when there were any.
    bool eraseSelection();

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    int characterLimit_ = 0;
    bool focused_ = false;
    std::uint64_t revision_ = 1;
};

}  // namespace th
