// Editing the player's name on the profile panel: the label gives way to a field and back.
#pragma once

#include "platform/Component.h"

namespace th {

class GameObject;
class Label;
class TextInput;

class NameEditor final : public Cloneable<NameEditor> {
  public:
    Label* nameText = nullptr;
    GameObject* nameInput = nullptr;  // the panel holding the field, hidden except while editing
    TextInput* field = nullptr;

    void OnClickNameEdit();
    // Takes the text as it stands: no trimming, no limit, and an empty name is a name.
    void EditName();

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
};

}  // namespace th
