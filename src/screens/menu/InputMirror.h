// Shows what is typed into a text field on a label: the caret where it stands while the field has
// focus, the selection in its own colour, and the part of a long text around the caret.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace th {

class Label;
class TextInput;

class InputMirror final : public Cloneable<InputMirror> {
  public:
    static constexpr const char* kCaret = "|";
    static constexpr const char* kSelectionColour = "<#7fd8ff>";

    TextInput* input = nullptr;
    Label* label = nullptr;

    // The label's text for the field as it stands, fitted into `width` canvas units.
    [[nodiscard]] static std::string shown(const TextInput& input, float fontSize, float width);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void update() override;

  private:
    std::uint64_t shownRevision_ = 0;
};

}  // namespace th
