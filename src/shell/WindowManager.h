// The quit question on the table: the back key or the window's close button freezes the game and
// asks whether to leave; Enter answers Yes, the back key pressed again No.
#pragma once

#include "platform/Component.h"

namespace th {

class OpacityGroup;
class TableRules;

class WindowManager final : public Cloneable<WindowManager> {
  public:
    OpacityGroup* QuitCanvas = nullptr;  // the question with its Yes and No buttons
    TableRules* rules = nullptr;         // the back key closes them before it asks anything

    void DoQuit();
    void DoConfirmQuitYes();
    void DoConfirmQuitNo();
    [[nodiscard]] bool questionShown() const;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override { DoConfirmQuitNo(); }
    void update() override;

  private:
    void showQuestion(bool shown);

    // The back key went down while the question was already up; its release answers No.
    bool backAnswersNo_ = false;
};

}  // namespace th
