// The theme selections, read from and written to the store as they are.
#include "profile/UserPrefs.h"

#include "cards/Constants.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"

namespace th {

// Passes the four theme selections straight through to integer entries in the store that
// UserProfileManager has bound. Nothing is cached or range checked here, so a getter asks the
// store on each call and a setter hands on negative numbers too. With no store bound, store()
// throws std::logic_error before anything is read or written.
int UserPrefs::CardFace() {
    return UserProfileManager::store().getInt(Constants::cardFace);
}

void UserPrefs::CardFace(int value) {
    UserProfileManager::store().setInt(Constants::cardFace, value);
}

int UserPrefs::CardBack() {
    return UserProfileManager::store().getInt(Constants::cardBack);
}

void UserPrefs::CardBack(int value) {
    UserProfileManager::store().setInt(Constants::cardBack, value);
}

int UserPrefs::Background() {
    return UserProfileManager::store().getInt(Constants::background);
}

void UserPrefs::Background(int value) {
    UserProfileManager::store().setInt(Constants::background, value);
}

int UserPrefs::Tabel() {
    return UserProfileManager::store().getInt(Constants::table);
}

void UserPrefs::Tabel(int value) {
    UserProfileManager::store().setInt(Constants::table, value);
}

}  // namespace th
