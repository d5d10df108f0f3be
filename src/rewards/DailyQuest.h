// The daily quest board: three quests drawn from the pool each new day, shown as board rows.
#pragma once

#include <string_view>
#include <vector>

#include "rewards/AchievementInterface.h"
#include "rewards/DayMark.h"

namespace th {

class LocalClock;
class Random;
class Services;
class SettingsStore;

// `achivement` is the pool (positions 0 to 9 are drawn); `Content` is tagged kQuestTag and so is
// this board's own object, so a claimed quest row finds this board's reward notice.
class DailyQuest final : public Cloneable<DailyQuest, AchievementInterface> {
  public:
    static constexpr const char* kQuestTag = "DailyQuest";
    static constexpr std::string_view QuestList = "QuestList";
    static constexpr std::string_view LastDayQuest = "LastDayQuest";
    // Beside the day of the month, the whole date of the last draw (see DayMark).
    static constexpr std::string_view LastDateQuest = "LastDateQuest";
    static constexpr DayMark kDay{LastDayQuest, LastDateQuest};

    // Today's quests, as positions in the pool.
    std::vector<int> TodayQuest;
    bool isNewDay = false;

    // Rebuilds the quest rows.
    void UpdateQuest() { SetUpQuest(); }
    // A new day draws three quests and cuts every quest of the pool (unless a quest moved today
    // has cut it already); the same day reads back the three drawn. Run when the screen opens and
    // whenever the board is shown, so a date that changed while the menu stayed open still gets its
    // quests.
    void refreshDay();

    // Whether one of today's quests can be claimed; false on a day not drawn yet, whose quests
    // are still to be cut.
    [[nodiscard]] static bool anyClaimableToday(const std::vector<Achievement>& pool,
                                                SettingsStore& store, const LocalClock& clock);

    // Beside the draw's mark, the date of the last cut: a quest moved on a new day before the
    // board was shown takes the day's cut then, and the board's draw does not cut again.
    static constexpr DayMark kCutDay{"LastDayQuestCut", "LastDateQuestCut"};

    // The day's cut of every quest of the pool, once a date, when neither the board nor a quest
    // has begun the day yet. Run before a quest's progress moves, so the cut falls on what was
    // earned before the day changed and never on what the new day earned. Uses the services
    // bound for the run; nothing without them or their clock.
    static void cutIfNewDay(const std::vector<Achievement>& pool);
    // The app's services, whose clock tells a quest moved from anywhere the day.
    static void bindServices(Services& services) { services_ = &services; }
    static void resetClassState() { services_ = nullptr; }

  protected:
    void awake() override;
    void start() override;
    void onBoardShown() override;

  private:
    // The device's clock moved or the app came back: a board in view looks at the date again.
    void dayMayHaveChanged();
    void paused(bool background);
    [[nodiscard]] static bool cutDue(SettingsStore& store, const LocalDateTime& now);
    void CheckDate(SettingsStore& store, const LocalDateTime& now);
    void FetchQuest(SettingsStore& store, Random& random);
    static void ResetDailyQuest(SettingsStore& store, const std::vector<Achievement>& pool,
                                const LocalDateTime& now);
    void GetQuestList(SettingsStore& store);
    void SetUpQuest();

    inline static Services* services_ = nullptr;
};

}  // namespace th
