// The menu's offer to take up a round the game was killed or closed in the middle of.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "shell/RoundInProgress.h"

namespace th {

class UserProfileManager;
class GameObject;
class Label;

// On the menu's manager: when the menu opens over a round left in the store it raises the
// panel. Resuming opens the table on the record; declining gives the round up as leaving the
// table does.
class ResumeOffer final : public Cloneable<ResumeOffer> {
  public:
    static constexpr const char* kTitle = "Resume the round in progress";
    static constexpr const char* kTableScreen = "Game";

    GameObject* panel = nullptr;  // set by the layout, hidden until a round is found
    Label* detail = nullptr;      // which round, trick and stake
    // The saved round, handed in by the screen; without one nothing is offered.
    std::shared_ptr<RoundInProgress> round;

    void Resume();
    void Decline();
    [[nodiscard]] bool shown() const;
    // Told when a round that cannot be played on gives its stake back.
    [[nodiscard]] static std::string refundText(int coins);

    // The profile that shows a stake given back.
    UserProfileManager* profile = nullptr;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;

  private:
    bool found_ = false;
};

}  // namespace th
