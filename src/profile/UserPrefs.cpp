// The theme selections, read from and written to the store as they are.
#include "profile/UserPrefs.h"

#include <climits>
#include <string_view>

#include "cards/Constants.h"
#include "platform/SettingsStore.h"
#include "profile/StoredValues.h"
#include "profile/UserProfileManager.h"

namespace th {
namespace {
// Whether the id is in its list is for the picture sets to say; a value of another type reads
// as 0 with a warning.
int read(std::string_view key) {
    return StoredValues::readInt(UserProfileManager::store(), key, INT_MIN, INT_MAX, 0);
}
}  // namespace

int UserPrefs::CardFace() {
    return read(Constants::cardFace);
}

void UserPrefs::CardFace(int value) {
    UserProfileManager::store().setInt(Constants::cardFace, value);
}

int UserPrefs::CardBack() {
    return read(Constants::cardBack);
}

void UserPrefs::CardBack(int value) {
    UserProfileManager::store().setInt(Constants::cardBack, value);
}

int UserPrefs::Background() {
    return read(Constants::background);
}

void UserPrefs::Background(int value) {
    UserProfileManager::store().setInt(Constants::background, value);
}

int UserPrefs::Tabel() {
    return read(Constants::table);
}

void UserPrefs::Tabel(int value) {
    UserProfileManager::store().setInt(Constants::table, value);
}

}  // namespace th
