// The quit question on the table: the back key freezes the game and asks whether to leave.
#pragma once

#include "platform/Component.h"

namespace th {

class OpacityGroup;

class WindowManager final : public Cloneable<WindowManager> {
  public:
    OpacityGroup* QuitCanvas = nullptr;  // the question with its Yes and No buttons

    void DoQuit();
    void DoConfirmQuitYes();
    void DoConfirmQuitNo();

    void remapReferences(const ObjectMap& map) override { map.remapInPlace(QuitCanvas); }

  protected:
    void awake() override { DoConfirmQuitNo(); }
    void update() override;

  private:
    void showQuestion(bool shown);
};

}  // namespace th
