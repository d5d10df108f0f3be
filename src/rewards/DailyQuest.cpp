// Each new day three quests are drawn and the pool's progress cut, so they can be earned again.
#include "rewards/DailyQuest.h"

#include <cstdio>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "rewards/QuestDraw.h"

namespace th {
namespace {

std::string dateLine(const LocalDateTime& now) {
    char text[32];
    // With a four-digit year this takes 19 characters and the terminator, well within the buffer;
    // snprintf would cut a longer text short rather than overrun it.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return text;
}

}  // namespace

void DailyQuest::awake() {
    engine().onLocalClockMoved.add(this, &DailyQuest::dayMayHaveChanged);
    engine().onApplicationPause.add(this, &DailyQuest::paused);
}

void DailyQuest::dayMayHaveChanged() {
    // A hidden board does nothing here, because onBoardShown looks at the date when it is next
    // opened.
    if (AchievementBoard != nullptr && AchievementBoard->activeInHierarchy()) {
        refreshDay();
    }
}

void DailyQuest::paused(bool background) {
    if (!background) {
        dayMayHaveChanged();
    }
}

void DailyQuest::start() {
    // The base start is not called: it would make a row for every quest of the pool instead of
    // today's.
    hideReward();
    refreshDay();
}

void DailyQuest::onBoardShown() {
    refreshDay();
}

void DailyQuest::refreshDay() {
    SettingsStore& store = UserProfileManager::store();
    // Cleared first, so that without a clock, or with a pool too small to draw from, the board
    // shows no rows rather than old ones.
    TodayQuest.clear();
    if (!services().hasClock()) {
        Log::line("Daily quests: no local clock to tell the day by");
        SetUpQuest();
        return;
    }
    const LocalDateTime now = services().clock().now();
    {
        // The mark, the draw and the cut land together: a day is never marked without its quests.
        SettingsStore::Transaction transaction(store);
        // This must be asked before CheckDate, which marks the day as drawn. Asked afterwards,
        // cutDue would find the day already begun and the cut would be skipped.
        const bool cut = cutDue(store, now);
        CheckDate(store, now);
        if (isNewDay) {
            // Not the deal's source: a seeded run deals the same whether or not a day was drawn.
            FetchQuest(store, services().cosmeticRandom());
        }
        if (cut) {
            ResetDailyQuest(store, achivement, now);
        }
        transaction.commit();
    }
    if (isNewDay) {
        // Listeners are told after the commit, so what they read from the store is the new day's
        // draw and cut.
        onClaimsChanged.invoke();
    } else {
        GetQuestList(store);
    }
    SetUpQuest();
}

bool DailyQuest::cutDue(SettingsStore& store, const LocalDateTime& now) {
    // Both marks must be from another day. If a quest moved first today, kCutDay is already marked
    // while kDay is not, so the board still draws but does not cut again.
    return kDay.isNewDay(store, now) && kCutDay.isNewDay(store, now);
}

void DailyQuest::cutIfNewDay(const std::vector<Achievement>& pool) {
    if (services_ == nullptr || !services_->hasClock() || !UserProfileManager::hasStore()) {
        return;
    }
    SettingsStore& store = UserProfileManager::store();
    const LocalDateTime now = services_->clock().now();
    if (!cutDue(store, now)) {
        return;
    }
    SettingsStore::Transaction transaction(store);
    ResetDailyQuest(store, pool, now);
    transaction.commit();
}

void DailyQuest::CheckDate(SettingsStore& store, const LocalDateTime& now) {
    Log::line("Date: " + dateLine(now));
    // The answer is taken before the mark below, which makes today no longer new. refreshDay uses
    // it both inside the transaction and after it.
    isNewDay = kDay.isNewDay(store, now);
    if (isNewDay) {
        Log::line("Date.day: " + std::to_string(now.day) + " added");
    }
    kDay.mark(store, now);
}

void DailyQuest::FetchQuest(SettingsStore& store, Random& random) {
    // SetUpQuest indexes the pool with the drawn positions unchecked, so a pool smaller than the
    // range drawn from is refused here.
    if (achivement.size() < static_cast<std::size_t>(QuestDraw::kPoolDrawn)) {
        Log::line("Exception : the quest pool needs " + std::to_string(QuestDraw::kPoolDrawn) +
                  " quests, it has " + std::to_string(achivement.size()));
        return;
    }
    TodayQuest = QuestDraw::draw(random);
    // The list is stored because later openings on the same day read it back instead of drawing
    // again.
    store.setString(QuestList, QuestDraw::listText(TodayQuest));
}

void DailyQuest::ResetDailyQuest(SettingsStore& store, const std::vector<Achievement>& pool,
                                 const LocalDateTime& now) {
    for (const Achievement& quest : pool) {
        // cutRecord is used rather than Decrement, which would begin the quest's day and come back
        // here before kCutDay is marked. The 0 cuts finished quests too.
        cutRecord(quest.id, 0);
    }
    kCutDay.mark(store, now);
}

void DailyQuest::GetQuestList(SettingsStore& store) {
    const std::string text = store.getString(QuestList);
    Log::line("Quest List :" + text);
    TodayQuest = QuestDraw::parseList(text, static_cast<int>(achivement.size()));
}

void DailyQuest::SetUpQuest() {
    std::vector<const Achievement*> records;
    for (int p : TodayQuest) {
        // Positions count from 0, so with the authored pool position 3 is quest 104 and its row is
        // named "Quest 104".
        records.push_back(&achivement[static_cast<std::size_t>(p)]);
    }
    buildRows(records, "Quest ");
}

bool DailyQuest::anyClaimableToday(const std::vector<Achievement>& pool, SettingsStore& store,
                                   const LocalClock& clock) {
    if (kDay.isNewDay(store, clock.now())) {
        return false;
    }
    std::vector<Achievement> today;
    // The stored positions are turned into copies of the pool's records, because anyClaimable
    // needs each quest's id and target.
    for (int p : QuestDraw::parseList(store.getString(QuestList), static_cast<int>(pool.size()))) {
        today.push_back(pool[static_cast<std::size_t>(p)]);
    }
    return anyClaimable(today);
}

}  // namespace th
