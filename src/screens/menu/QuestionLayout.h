// A small question over the screen with its answer buttons: the menu's notice and "leave?".
#pragma once

#include <string>

namespace th {

class Button;
class GameObject;
class MenuKit;

class QuestionLayout {
  public:
    struct Built {
        GameObject* root = nullptr;
        Button* yes = nullptr;
        Button* no = nullptr;  // null when the question has a single answer
    };

    // Hidden until shown. `noCaption` empty gives a single button.
    static Built build(MenuKit& kit, const std::string& name, const std::string& title,
                       const std::string& text, const std::string& yesCaption,
                       const std::string& noCaption);
};

}  // namespace th
