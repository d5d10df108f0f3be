// Moving an achievement's or quest's stored progress up by one or cutting it back.
#include "rewards/AchievementInterface.h"

#include <exception>
#include <limits>

#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "rewards/ProgressRecord.h"

namespace th {
namespace {

// Reads the record under id, or nothing when none has been written yet.
bool readRecord(int id, ProgressRecord& record) {
    const std::string text = UserProfileManager::store().getString(AchievementInterface::keyOf(id));
    Log::line("Achievement " + std::to_string(id) + " string " + text);
    // Both callers return on false before they write, so moving the progress of an unknown id
    // creates no record.
    if (text.empty()) {
        return false;
    }
    // A malformed text throws here, before the caller reaches writeRecord(), so the stored text
    // stays untouched and the caller's catch logs the reason.
    record = ProgressRecord::parse(text);
    Log::line(record.toText());
    return true;
}

void writeRecord(int id, const ProgressRecord& record) {
    const std::string text = record.toText();
    UserProfileManager::store().setString(AchievementInterface::keyOf(id), text);
    Log::line(text);
}

}  // namespace

void AchievementInterface::Increment(int id) {
    try {
        ProgressRecord record;
        if (!readRecord(id, record)) {
            return;
        }
        // At the largest int the progress stays put, since a signed overflow would be undefined;
        // the same value is then written back.
        if (record.progress < std::numeric_limits<int>::max()) {
            ++record.progress;
        }
        writeRecord(id, record);
    } catch (const std::exception& e) {
        Log::line(std::string("Exception : ") + e.what());
    }
}

void AchievementInterface::Decrement(int id) {
    try {
        ProgressRecord record;
        if (!readRecord(id, record)) {
            return;
        }
        // Comparing first keeps the result at 0 or above: 25 becomes 15, while 10 and 7 both
        // become 0. A negative stored progress also becomes 0.
        record.progress = record.progress > kCut ? record.progress - kCut : 0;
        record.isClaimed = false;
        writeRecord(id, record);
    } catch (const std::exception& e) {
        Log::line("Exception While Decrement Achievement Id" + std::to_string(id) + " " + e.what());
    }
}

}  // namespace th
