// A one-line text field: focused by a press, edited by typed text, ended by Enter.
#pragma once

#include <string>

#include "platform/Control.h"
#include "platform/Event.h"

namespace th {

class TextInput final : public Cloneable<TextInput, Control> {
  public:
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onValueChange;

    [[nodiscard]] const std::string& text() const { return text_; }
    // Cut to the character limit (in UTF-8 characters); 0 means no limit.
    void setText(std::string text);
    [[nodiscard]] int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    [[nodiscard]] bool focused() const { return focused_; }
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

    void press() override;
    void typed(std::string_view characters);
    void backspace();
    // Ends editing and notifies onEndEdit (Enter, or focus going elsewhere).
    void endEdit();
    void remapReferences(const ObjectMap& map) override;

  protected:
    void onDisable() override;

  private:
    void changed();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    std::uint64_t revision_ = 1;
};

}  // namespace th
