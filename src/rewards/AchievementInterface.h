// The achievements board, and the entry points that move achievement and quest progress by id.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "rewards/Achievement.h"
#include "rewards/ProgressRule.h"

namespace th {

class GameObject;
class Label;

// The class-wide entry points need no board; they use the store bound to UserProfileManager.
// An id with no record yet changes nothing, and a malformed record is left as it is (logged).
//
// The board shows one row (an AchievementItem copied from AchivementTemplate) per record of
// `achivement` under `Content`, tagged kAchievementTag; its own object is tagged kManagerTag so
// a claimed row finds it for the reward notice.
class AchievementInterface : public Cloneable<AchievementInterface> {
  public:
    using Achievement = AchievementSystem::Achievement;

    static constexpr int kCut = ProgressRule::kCut;
    static constexpr const char* kAchievementTag = "Achievement";
    static constexpr const char* kManagerTag = "AchivementManager";

    // progress + 1, claimed state kept.
    static void Increment(int id);
    // progress - 10, not below 0, and the record becomes unclaimed.
    static void Decrement(int id);
    // Decrement, unless the record has reached the target: a streak made today stays made.
    static void DecrementUnlessReached(int id, int condition);

    // The store key of an id: its decimal digits.
    [[nodiscard]] static std::string keyOf(int id) { return std::to_string(id); }
    // Whether any of the records can be claimed now (done, not claimed), read from the store.
    [[nodiscard]] static bool anyClaimable(const std::vector<Achievement>& records);

    std::vector<Achievement> achivement;
    GameObject* AchievementBoard = nullptr;
    GameObject* AchivementTemplate = nullptr;
    GameObject* Content = nullptr;
    GameObject* RewardPanel = nullptr;
    Label* RewardInfo = nullptr;
    // The rows stand this far apart, the first where the template stands.
    float rowSpacing = 110.0F;
    // What can be claimed may have changed: a claim has paid and its notice is up, or a new day
    // was drawn (the menu asks its dots again).
    Event<> onClaimsChanged;

    // Rebuilds the rows from `achivement`.
    void SetUpAchivement();
    // The reward notice: "Got N Chips".
    void ShowReward(int reward);
    // Shows the board if hidden, hides it if shown.
    void OnClose();
    // The board's own controls: one up with no guards (a missing record starts from 0), and
    // one back, not below 0, unclaimed, then the rows again.
    void increment(int id);
    void decrement(int id);
    // Closes the reward notice.
    void hideReward();

    void remapReferences(const ObjectMap& map) override;

  protected:
    // The cut without beginning a quest's day first: what the new day's own cut uses. A record
    // at or past keptFrom (when above 0) is left as it is.
    static void cutRecord(int id, int keptFrom);

    void start() override;
    // Showing the board: the achievements board rebuilds its rows, so they show what the
    // table moved since.
    virtual void onBoardShown() { SetUpAchivement(); }
    // Destroys every row and makes one for each record, in order.
    void buildRows(const std::vector<const Achievement*>& records, const char* rowName);
};

}  // namespace th
