// One row of an achievements or quest board: its record's title, progress and claim button.
#pragma once

#include <string>

#include "platform/Component.h"
#include "rewards/Achievement.h"
#include "rewards/ProgressRecord.h"

namespace th {

class UserProfileManager;
class Button;
class GameObject;
class Image;
class Label;

class AchievemetItem final : public Cloneable<AchievemetItem> {
  public:
    Label* achivementName = nullptr;
    Label* description = nullptr;
    Label* rewardText = nullptr;
    Label* condition = nullptr;  // "count/target"
    Image* icon = nullptr;
    Button* claim = nullptr;
    // The claim button's caption, which reads "Claimed" once the reward is taken.
    Label* claimCaption = nullptr;
    // A bar whose width follows the progress; none leaves the row without one.
    GameObject* progressFill = nullptr;

    int id = 0;
    int reward = 0;
    int progress = 0;
    bool isDone = false;
    bool isClaimed = true;  // until the row is set up
    AchievementSystem::Achievement achivemet;

    // Fills the row from its record and the stored progress.
    void setUpAchivement();
    // The claim button: pays the reward once and shows the board's notice.
    void claimAchivement();
    // Writes the record for id with this progress and the row's claimed state.
    void saveValue(int recordId, int value) const;
    [[nodiscard]] static std::string getValueFromId(const std::string& recordId);

    // The profile that shows the coins a claim pays.
    UserProfileManager* profile = nullptr;

    void remapReferences(const ObjectMap& map) override;

  private:
    // The reward and the claimed record in one transaction; false when nothing was paid.
    [[nodiscard]] bool payOnce() const;
    void showNotice() const;
    void showClaimed();
    void showProgress(int shown);
    // An unreadable record: shown as nothing done, and left as it is in the store.
    void showUnreadable(const std::string& why);
};

}  // namespace th
