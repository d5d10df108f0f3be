// What the boards list: targets and rewards sized to a stake of 500 and a win of 1500.
#include "rewards/AchievementCatalog.h"

#include <string>

#include "platform/SettingsStore.h"
#include "rewards/AchievementInterface.h"
#include "rewards/ProgressRecord.h"

namespace th {
namespace {

using Achievement = AchievementCatalog::Achievement;

Achievement entry(int id, const char* name, const char* description, int condition, int reward) {
    Achievement a;
    a.id = id;
    a.name = name;
    a.description = description;
    a.condition = condition;
    a.reward = reward;
    return a;
}

}  // namespace

const std::vector<Achievement>& AchievementCatalog::achievements() {
    // 1 counts rounds dealt, 2 to 4 rounds won, 5 to 7 wins in a row (a lost round cuts them
    // until the streak has once been reached).
    static const std::vector<Achievement> list{
        entry(1, "Regular", "Play 25 rounds at the table", 25, 2500),
        entry(2, "First Win", "Win your first round", 1, 500),
        entry(3, "Card Shark", "Win 10 rounds", 10, 3000),
        entry(4, "Table Master", "Win 50 rounds", 50, 12000),
        entry(5, "Hat Trick", "Win 3 rounds in a row", 3, 2000),
        entry(6, "On Fire", "Win 6 rounds in a row", 6, 5000),
        entry(7, "Unstoppable", "Win 9 rounds in a row", 9, 10000),
    };
    return list;
}

const std::vector<Achievement>& AchievementCatalog::questPool() {
    // Each is small enough for a day; all start the day at 0 because no target passes the cut.
    static const std::vector<Achievement> pool{
        entry(101, "Lucky Spin", "Spin the fortune wheel", 1, 300),
        entry(102, "Welcome Back", "Collect your daily gift", 1, 300),
        entry(103, "Spades Call", "Name Spades as trump", 1, 400),
        entry(104, "Hearts Call", "Name Hearts as trump", 1, 400),
        entry(105, "Clubs Call", "Name Clubs as trump", 1, 400),
        entry(106, "Diamonds Call", "Name Diamonds as trump", 1, 400),
        entry(107, "Hot Hand", "Win 3 rounds in a row", 3, 1200),
        entry(108, "Busy Table", "Play 5 rounds", 5, 600),
        entry(109, "Movie Break", "Watch a video to the end", 1, 300),
        entry(110, "Big Tipper", "Tip the dealer 3 times", 3, 500),
    };
    return pool;
}

void AchievementCatalog::writeMissingRecords(SettingsStore& store) {
    // Empty text is what Increment takes for "no record", so that is what gets one.
    std::vector<std::string> missing;
    for (const auto* list : {&achievements(), &questPool()}) {
        for (const Achievement& a : *list) {
            std::string key = AchievementInterface::keyOf(a.id);
            if (store.getString(key).empty()) {
                missing.push_back(std::move(key));
            }
        }
    }
    if (missing.empty()) {
        return;
    }
    SettingsStore::Transaction transaction(store);
    for (const std::string& key : missing) {
        store.setString(key, ProgressRecord{}.toText());
    }
    transaction.commit();
}

int AchievementCatalog::conditionOf(int id) {
    for (const auto* list : {&achievements(), &questPool()}) {
        for (const Achievement& a : *list) {
            if (a.id == id) {
                return a.condition;
            }
        }
    }
    return 0;
}

}  // namespace th
