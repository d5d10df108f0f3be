// The main menu's buttons and its back key: play, private-table play, exit, double press to leave.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace th {

class Button;
class CustomeTableManager;
class Engine;
class GameObject;
class UserProfileManager;

class MenuBehavior final : public Cloneable<MenuBehavior> {
  public:
    static constexpr int kPlay = 1;
    static constexpr int kPrivatePlay = 2;
    static constexpr int kExit = 3;
    // Play needs strictly more coins than this.
    static constexpr int kMinimumCoins = 1000;
    static constexpr double kDoublePressSeconds = 0.3;
    static constexpr std::string_view kStoredListName = "App_Data";

    GameObject* notice = nullptr;        // shown when the coins are too few to play
    GameObject* exitQuestion = nullptr;  // "leave the game?" with Yes and No
    int exitCount = 0;

    // A panel over the menu: open while `shownWhileOpen` is shown (it stops the pointer on
    // what is beneath); the back key presses `close` on the topmost one.
    struct Panel {
        GameObject* shownWhileOpen = nullptr;
        Button* close = nullptr;
    };
    std::vector<Panel> panels;
    // The profile whose name editing the back key ends, and the private table Private Play
    // opens.
    UserProfileManager* profile = nullptr;
    CustomeTableManager* privateTable = nullptr;

    void onClick(int choice);
    void DoExit();
    void disableDoubleClick();
    // True when coin is below the player's coins; otherwise says so in a toast.
    static bool hasMinCoin(Engine& engine, int coin);

    // The leave question's answers.
    void ConfirmExitYes();
    void ConfirmExitNo();

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void update() override;

  private:
    // The back key goes to the name being edited, then to the topmost open panel; true when
    // one of them took it.
    bool backClosesSomething();
    [[nodiscard]] const Panel* topmostPanel() const;
    void refuse();
    void showExitQuestion();
    [[nodiscard]] bool storedListPresent() const;
    [[nodiscard]] bool exitQuestionShown() const;
};

}  // namespace th
