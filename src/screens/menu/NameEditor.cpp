// Opening the name field, and storing what it holds when it is confirmed.
#include "screens/menu/NameEditor.h"

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "profile/UserProfileManager.h"

namespace th {

void NameEditor::awake() {
    if (nameInput != nullptr) {
        nameInput->setActive(false);
    }
}

void NameEditor::OnClickNameEdit() {
    if (nameText != nullptr) {
        nameText->gameObject().setActive(false);
    }
    if (field != nullptr) {
        field->setText(UserProfileManager::UserName());
    }
    if (nameInput != nullptr) {
        nameInput->setActive(true);
    }
}

void NameEditor::EditName() {
    // Enter and the OK button may both end one edit; the first one closes it.
    if (nameInput != nullptr && !nameInput->activeSelf()) {
        return;
    }
    const std::string name = field != nullptr ? field->text() : std::string();
    UserProfileManager::_userName = name;
    if (nameText != nullptr) {
        nameText->setText(name);
    }
    UserProfileManager::UserName(name);
    if (nameInput != nullptr) {
        nameInput->setActive(false);
    }
    if (nameText != nullptr) {
        nameText->gameObject().setActive(true);
    }
    if (UserProfileManager::instance != nullptr) {
        UserProfileManager::instance->UpdateProfile();
    }
}

void NameEditor::remapReferences(const ObjectMap& map) {
    map.remapInPlace(nameText);
    map.remapInPlace(nameInput);
    map.remapInPlace(field);
}

}  // namespace th
