// Moving achievement and quest progress by id, and the achievements board with its rows.
#include "rewards/AchievementInterface.h"

#include <algorithm>
#include <exception>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementCatalog.h"
#include "rewards/AchievementItem.h"
#include "rewards/DailyQuest.h"
#include "rewards/ProgressRecord.h"

namespace th {
namespace {

// Reads the record under id, or nothing when none has been written yet.
bool readRecord(int id, ProgressRecord& record) {
    const std::string text = UserProfileManager::store().getString(AchievementInterface::keyOf(id));
    Log::line("Achievement " + std::to_string(id) + " string " + text);
    // No record leaves the caller's `record` untouched, so the result has to be tested before it
    // is used. A malformed text throws out of parse instead, and the callers catch it.
    if (text.empty()) {
        return false;
    }
    record = ProgressRecord::parse(text);
    Log::line(record.toText());
    return true;
}

void writeRecord(int id, const ProgressRecord& record) {
    const std::string text = record.toText();
    UserProfileManager::store().setString(AchievementInterface::keyOf(id), text);
    Log::line(text);
}

// A quest moved on a day not begun yet (the menu stayed open over midnight) gets that day's cut
// first, so the cut takes what came before it and leaves what the new day earns.
void beginQuestDay(int id) {
    const std::vector<AchievementCatalog::Achievement>& pool = AchievementCatalog::questPool();
    const bool quest =
        std::any_of(pool.begin(), pool.end(), [id](const auto& a) { return a.id == id; });
    // Ids outside the pool, such as the achievements 1 to 7, never trigger a cut from here.
    if (quest) {
        DailyQuest::cutIfNewDay(pool);
    }
}

}  // namespace

void AchievementInterface::Increment(int id) {
    try {
        // This has to come before the read, because the cut rewrites the same key. If quest 108
        // stands at 4 from an earlier day, the cut brings it to 0 and this call stores 1; a record
        // read earlier would be written back as 5.
        beginQuestDay(id);
        ProgressRecord record;
        if (readRecord(id, record)) {
            writeRecord(id, ProgressRule::incremented(record));
        }
    } catch (const std::exception& e) {
        Log::line(std::string("Exception : ") + e.what());
    }
}

void AchievementInterface::Decrement(int id) {
    beginQuestDay(id);
    cutRecord(id, 0);
}

void AchievementInterface::DecrementUnlessReached(int id, int condition) {
    beginQuestDay(id);
    // The target becomes the threshold from which cutRecord leaves the record alone.
    cutRecord(id, condition);
}

void AchievementInterface::cutRecord(int id, int keptFrom) {
    try {
        ProgressRecord record;
        // A keptFrom of 0 cuts whatever the progress is. With keptFrom 3, a progress of 2 is cut
        // to 0, while 3 or more is not written at all.
        if (readRecord(id, record) && (keptFrom <= 0 || record.progress < keptFrom)) {
            writeRecord(id, ProgressRule::cut(record));
        }
    } catch (const std::exception& e) {
        // The exception ends here, so one unreadable record does not stop a loop that cuts the
        // whole pool.
        Log::line("Exception While Decrement Achievement Id" + std::to_string(id) + " " + e.what());
    }
}

bool AchievementInterface::anyClaimable(const std::vector<Achievement>& records) {
    SettingsStore& store = UserProfileManager::store();
    for (const Achievement& a : records) {
        const std::string text = store.getString(keyOf(a.id));
        if (text.empty()) {
            continue;
        }
        // The try sits inside the loop so that a malformed record skips only itself and the later
        // ones are still asked. Nothing is written back here.
        try {
            if (ProgressRule::shown(ProgressRecord::parse(text), a.condition).claimable) {
                return true;
            }
        } catch (const std::exception&) {
            // An unreadable record has nothing to claim; its row says so when shown.
        }
    }
    return false;
}

void AchievementInterface::start() {
    SetUpAchivement();
    hideReward();
}

void AchievementInterface::SetUpAchivement() {
    std::vector<const Achievement*> records;
    // These pointers lead into `achivement`, so the vector must not change until buildRows
    // returns. Each row then holds its own copy of the record.
    for (const Achievement& a : achivement) {
        records.push_back(&a);
    }
    buildRows(records, "Achievement ");
}

void AchievementInterface::buildRows(const std::vector<const Achievement*>& records,
                                     const char* rowName) {
    if (Content == nullptr || AchivementTemplate == nullptr) {
        Log::line("Exception : the board has no rows to fill");
        return;
    }
    // The old rows go at the end of the frame; until then they are hidden and out of Content,
    // so a row looked up by its name now is the new one.
    while (Content->childCount() > 0) {
        GameObject& old = Content->child(Content->childCount() - 1);
        old.setActive(false);
        // Taking the row out of Content is what lowers childCount and lets the loop end, as
        // destroy alone does not remove it at once.
        old.setParent(nullptr);
        engine().destroy(old);
    }
    const Vec3 at = AchivementTemplate->localPosition();
    float y = at.y;
    for (const Achievement* record : records) {
        GameObject& row = engine().instantiate(*AchivementTemplate, Content);
        row.setName(rowName + keyOf(record->id));
        // Rows go downwards from the template: with it at y 0 and a spacing of 110, they stand at
        // 0, -110 and -220.
        row.setLocalPosition({at.x, y, at.z});
        row.setActive(true);
        y -= rowSpacing;
        if (auto* item = row.getComponent<AchievementItem>()) {
            // The record goes in before the set-up, which takes the id, reward, target and texts
            // from it.
            item->achivemet = *record;
            item->setUpAchivement();
        }
    }
}

void AchievementInterface::ShowReward(int reward) {
    // The text and the panel are each optional; the event fires even when both are absent, since
    // the claim has been paid either way.
    if (RewardInfo != nullptr) {
        RewardInfo->setText("Got " + std::to_string(reward) + " Chips");
    }
    if (RewardPanel != nullptr) {
        RewardPanel->setActive(true);
    }
    onClaimsChanged.invoke();
}

void AchievementInterface::hideReward() {
    if (RewardPanel != nullptr) {
        RewardPanel->setActive(false);
    }
}

void AchievementInterface::OnClose() {
    if (AchievementBoard == nullptr) {
        return;
    }
    const bool show = !AchievementBoard->activeSelf();
    AchievementBoard->setActive(show);
    // The hook runs once the board is switched on. The quest board overrides it to look at the
    // date before it builds its rows.
    if (show) {
        onBoardShown();
    }
}

void AchievementInterface::increment(int id) {
    try {
        const std::string text = UserProfileManager::store().getString(keyOf(id));
        // Empty text is not parsed but replaced by a fresh record, so the first press on an id
        // without one stores a progress of 1. Unlike Increment, this does not begin a quest's day.
        const ProgressRecord record = text.empty() ? ProgressRecord{} : ProgressRecord::parse(text);
        writeRecord(id, ProgressRule::incremented(record));
    } catch (const std::exception& e) {
        Log::line(std::string("Exception : ") + e.what());
    }
}

void AchievementInterface::decrement(int id) {
    try {
        ProgressRecord record;
        if (readRecord(id, record)) {
            writeRecord(id, ProgressRule::stepBack(record));
        }
    } catch (const std::exception& e) {
        Log::line(std::string("Exception : ") + e.what());
    }
    // This stands outside the try, so the rows are rebuilt even when the record was absent or
    // unreadable.
    SetUpAchivement();
}

void AchievementInterface::remapReferences(const ObjectMap& map) {
    // Each object pointer the class declares has its line here, and a new one needs the same.
    map.remapInPlace(AchievementBoard);
    map.remapInPlace(AchivementTemplate);
    map.remapInPlace(Content);
    map.remapInPlace(RewardPanel);
    map.remapInPlace(RewardInfo);
    onClaimsChanged.remap(map);
}

}  // namespace th
