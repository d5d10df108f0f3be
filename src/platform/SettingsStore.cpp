// Transaction scopes and failure reports shared by every settings store.
#include "platform/SettingsStore.h"

#include "platform/Log.h"

namespace th {

// Nested scopes share one depth counter and one spoiled flag, so the first scope opens the derived
// store's batch and the last one closes it. A scope left without commit, or a failure reported
// while one is open, sets the flag, and the outermost close then rolls back. Apart from that,
// failing_ ties reportFailure() to noteSaved(), so a run of failures ends in a single report of
// kind None.
SettingsStore::~SettingsStore() = default;

SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store) {
    store_.enter();
}

SettingsStore::Transaction::~Transaction() {
    if (!finished_) {
        store_.leave(false);
    }
}

bool SettingsStore::Transaction::commit() {
    if (finished_) {
        return false;
    }
    // Set before leave(), so the destructor cannot lower the depth a second time even when the
    // commit fails.
    finished_ = true;
    return store_.leave(true);
}

void SettingsStore::enter() {
    if (depth_++ > 0) {
        return;
    }
    // Cleared before beginBatch(), because a failure reported from inside it sets the flag and
    // that must last.
    spoiled_ = false;
    if (!beginBatch()) {
        spoiled_ = true;
    }
}

bool SettingsStore::leave(bool keep) {
    if (!keep) {
        spoiled_ = true;
    }
    // With two scopes open, an inner commit takes the depth from 2 to 1 and gets only the verdict
    // so far.
    if (--depth_ > 0) {
        return !spoiled_;
    }
    if (spoiled_) {
        spoiled_ = false;
        rollbackBatch();
        return false;
    }
    if (!commitBatch()) {
        rollbackBatch();
        return false;
    }
    return true;
}

void SettingsStore::reportFailure(StoreFailure kind, std::string action, std::string detail) {
    if (depth_ > 0) {
        spoiled_ = true;
    }
    // Logged first, since the next line moves both strings away.
    Log::warning("settings store: cannot " + action + ": " + detail);
    lastFailure_ = {kind, std::move(action), std::move(detail)};
    failing_ = true;
    if (listener_) {
        listener_(lastFailure_);
    }
}

void SettingsStore::noteSaved() {
    if (!failing_) {
        return;
    }
    failing_ = false;
    Log::line("settings store: saving again");
    if (listener_) {
        listener_(StoreFailureReport{});
    }
}

void SettingsStore::reportNotice(const std::string& text) {
    Log::line("settings store: " + text);
    if (noticeListener_) {
        noticeListener_(text);
    }
}

std::string_view SettingsStore::reasonText(StoreFailure kind) {
    switch (kind) {
        case StoreFailure::None:
            return "no failure";
        case StoreFailure::DiskFull:
            return "disk full";
        case StoreFailure::ReadOnly:
            return "read-only";
        case StoreFailure::IoError:
            return "I/O error";
        case StoreFailure::Damaged:
            return "the store is damaged";
        case StoreFailure::Other:
            break;
    }
    return "storage error";
}

}  // namespace th
