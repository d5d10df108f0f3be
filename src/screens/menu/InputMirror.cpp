// Copying the field's text to its label only when it changes.
#include "screens/menu/InputMirror.h"

#include "platform/Label.h"
#include "platform/TextInput.h"

namespace th {

void InputMirror::update() {
    if (input == nullptr || label == nullptr) {
        return;
    }
    if (input->revision() == shownRevision_ && input->focused() == shownFocus_) {
        return;
    }
    shownRevision_ = input->revision();
    shownFocus_ = input->focused();
    label->setText(shownFocus_ ? input->text() + "|" : input->text());
}

void InputMirror::remapReferences(const ObjectMap& map) {
    map.remapInPlace(input);
    map.remapInPlace(label);
}

}  // namespace th
