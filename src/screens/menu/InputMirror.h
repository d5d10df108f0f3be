// Shows what is typed into a text field on a label, with a caret while the field has focus.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace th {

class Label;
class TextInput;

class InputMirror final : public Cloneable<InputMirror> {
  public:
    TextInput* input = nullptr;
    Label* label = nullptr;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void update() override;

  private:
    std::uint64_t shownRevision_ = 0;
    bool shownFocus_ = false;
};

}  // namespace th
