// The objects of the menu screen that its components are wired to.
#pragma once

#include <functional>

namespace th {

class CustomeTableManager;
class GameObject;
class MenuBehavior;
class UserProfileManager;
struct ShellContext;

struct MenuRefs {
    ShellContext* shell = nullptr;
    GameObject* mainCanvas = nullptr;
    GameObject* manager = nullptr;  // carries the menu's components
    MenuBehavior* menu = nullptr;
    UserProfileManager* profile = nullptr;
    CustomeTableManager* table = nullptr;
    GameObject* profilePanel = nullptr;
    GameObject* privateTablePanel = nullptr;
    GameObject* settingsPanel = nullptr;
    GameObject* shopPanel = nullptr;
    // Puts the player's card faces on the menu's showcase cards.
    std::function<void()> showFaces;
};

}  // namespace th
