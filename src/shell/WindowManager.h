// The quit question on the table: the back key or the window's close button freezes the game and
// asks whether to leave; the back key pressed again answers No (the table's keys answer too).
#pragma once

#include <functional>

#include "platform/Component.h"

namespace th {

class Label;
class OpacityGroup;
class TableRules;

class WindowManager final : public Cloneable<WindowManager> {
  public:
    OpacityGroup* QuitCanvas = nullptr;  // the question with its Yes and No buttons
    TableRules* rules = nullptr;         // the back key closes them before it asks anything
    Label* stakeText = nullptr;          // what leaving costs: a replay has no stake to lose
    // Set by the table's screen: whether the deal is a replay, and giving the round in play up.
    std::function<bool()> replaying;
    std::function<void()> leaveRound;

    static constexpr const char* kStakeLost = "The stake of this round is lost and the game ends.";
    static constexpr const char* kReplayLeft =
        "A replayed deal has no stake: leaving it costs no coins.";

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
