// The profile's stored values, the first-launch set-up, the profile labels and name editing.
#include "profile/UserProfileManager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "cards/Constants.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/TextInput.h"
#include "profile/StoredValues.h"
#include "profile/UserPrefs.h"

namespace th {

// UserPrefs and ThemeManager reach the settings through here too, so an unbound store shows up as
// an exception at the first access instead of a null dereference.
SettingsStore& UserProfileManager::store() {
    if (store_ == nullptr) {
        throw std::logic_error("the profile has no settings store bound");
    }
    return *store_;
}

// Reads the store on every call; the cached copy is merely refreshed, so a balance changed
// directly in the store is still seen.
int UserProfileManager::Coins() {
    _coins = readCoins();
    return _coins;
}

void UserProfileManager::Coins(int value) {
    writeCoins(value, "set");
}

// The addition saturates instead of overflowing, and writeCoins lifts a negative sum to 0.
// Charging 80 from a balance of 50 gives -30, stores 0, writes a ledger change of -50 and returns
// 0.
int UserProfileManager::MoveCoins(int amount, std::string_view reason) {
    return writeCoins(StoredValues::saturatingAdd(Coins(), amount), reason);
}

// Looks at the raw value's kind first, so a damaged balance can be told from a missing one. A
// missing row is simply 0, with no rescue and no warning.
int UserProfileManager::readCoins() {
    const StoredValue stored = store().getRaw(COIN);
    switch (stored.kind) {
        case StoredValue::Kind::Absent:
            return 0;
        case StoredValue::Kind::Integer:
            // The game never writes a balance below 0 or past int: such a number is damage.
            if (stored.integer >= 0 && stored.integer <= INT_MAX) {
                return static_cast<int>(stored.integer);
            }
            return rescueCoins("the number " + std::to_string(stored.integer), std::nullopt);
        case StoredValue::Kind::Text:
            // The cleaned text is for the warning only; the raw text goes along so that the rescue
            // can still parse a number out of it.
            return rescueCoins("text \"" + StoredValues::cleanName(stored.text) + "\"",
                               stored.text);
        case StoredValue::Kind::Other:
            break;
    }
    return rescueCoins(
        "a value that is not a number (" + StoredValues::cleanName(stored.text) + ")",
        std::nullopt);
}

// Tries the number in the text, then the ledger's last balance, then 0. Text "250" yields 250,
// while "-5" is out of range and falls through to the ledger. The stored "coins" row is not
// repaired here, so each read comes back this way until writeCoins replaces it.
int UserProfileManager::rescueCoins(const std::string& what,
                                    const std::optional<std::string>& text) {
    // The row is kept as it was, byte for byte, so whatever it meant can still be recovered.
    if (!store().hasKey(BROKEN_COINS)) {
        // Copied only while no earlier copy exists, so the first damaged value kept is not
        // overwritten by a later one.
        store().copyKey(COIN, BROKEN_COINS);
    }
    long long number = 0;
    std::string from;
    int coins = 0;
    if (text && StoredValues::parseWhole(*text, number) && number >= 0 && number <= INT_MAX) {
        coins = static_cast<int>(number);
        from = "its number";
    } else if (const auto last = store().ledger(1); !last.empty()) {
        coins = std::max(0, last.back().balance);
        from = "the ledger's last balance";
    } else {
        from = "nothing (no ledger)";
    }
    StoredValues::warnOnce(COIN, "settings store: \"coins\" holds " + what + "; kept it as \"" +
                                     std::string(BROKEN_COINS) + "\" and read " +
                                     std::to_string(coins) + " from " + from);
    return coins;
}

// Both coin setters and the first-launch set-up end here, which keeps the balance and its ledger
// row in one transaction. It also runs inside the transaction that initialiseFirstLaunch has open,
// so the two must be able to nest.
int UserProfileManager::writeCoins(int value, std::string_view reason) {
    SettingsStore::Transaction transaction(store());
    // Taken before the write, and into a local, because Coins() also overwrites _coins. The ledger
    // needs the old balance to record the change that really happened, not the one asked for.
    const int before = Coins();
    _coins = value < 0 ? 0 : value;
    store().setInt(COIN, _coins);
    // Both ends lie in [0, INT_MAX], so the difference fits.
    store().appendLedger(reason, _coins - before, _coins);
    transaction.commit();
    Log::line("Set Coin:" + std::to_string(_coins));
    return _coins;
}

int UserProfileManager::TotalMatches() {
    _match = StoredValues::readInt(store(), MATCH, 0, StoredValues::kMaxCount, 0);
    return _match;
}

// Clamped before it is cached and stored, so the cached copy and the store agree. MatchWin works
// the same way.
void UserProfileManager::TotalMatches(int value) {
    _match = StoredValues::clamp(value, 0, StoredValues::kMaxCount);
    store().setInt(MATCH, _match);
}

int UserProfileManager::MatchWin() {
    _win = StoredValues::readInt(store(), WIN, 0, StoredValues::kMaxCount, 0);
    return _win;
}

void UserProfileManager::MatchWin(int value) {
    _win = StoredValues::clamp(value, 0, StoredValues::kMaxCount);
    store().setInt(WIN, _win);
}

int UserProfileManager::WinCoin() {
    _winCoin = StoredValues::readInt(store(), WINCOIN, 0, INT_MAX, 0);
    return _winCoin;
}

// The upper limit is INT_MAX, which an int cannot exceed, so only negative values need correcting.
void UserProfileManager::WinCoin(int value) {
    _winCoin = value < 0 ? 0 : value;
    store().setInt(WINCOIN, _winCoin);
}

std::string UserProfileManager::UserName() {
    _userName = StoredValues::readName(store(), USERNAME, "Guest");
    return _userName;
}

// Stored uncut, while the getter cleans and shortens: a name of 30 characters is kept whole but
// reads back with at most 24. The cached copy holds the uncut text until the next read.
void UserProfileManager::UserName(const std::string& value) {
    _userName = value;
    store().setString(USERNAME, value);
}

// A stored 7 reads as 0, the first built-in avatar; 4 is still valid and makes setDp show the
// player's own picture.
int UserProfileManager::Dp() {
    return StoredValues::readId(store(), DP, 0, kGalleryPicture, 0);
}

// Any integer other than 0 counts as done, and only a missing flag or a stored 0 leads to the
// set-up.
bool UserProfileManager::firstLaunchDone() {
    const StoredValue flag = store().getRaw(FIRST_LAUNCH);
    if (flag.kind == StoredValue::Kind::Integer) {
        return flag.integer != 0;
    }
    if (flag.kind == StoredValue::Kind::Absent) {
        return false;
    }
    // A damaged flag must not start the profile over and wipe the coins.
    StoredValues::warnOnce(FIRST_LAUNCH,
                           "settings store: \"isFirstGameLaunch\" holds a value of the wrong "
                           "type; the profile counts as set up");
    return true;
}

void UserProfileManager::awake() {
    // Takes the slot before anything else, so the other components can find the profile; onDestroy
    // gives it back.
    live_->fill(*this);
    Log::line("Coin : " + std::to_string(Coins()));
    // Contrary to its name, 1 means that the profile had been set up before. During the first
    // launch it stays 0, even after the set-up has run.
    isFirstGameLaunch = firstLaunchDone() ? 1 : 0;
    if (isFirstGameLaunch != 0) {
        // The getters fill the cached copies.
        static_cast<void>(Coins());
        static_cast<void>(TotalMatches());
        static_cast<void>(MatchWin());
        static_cast<void>(WinCoin());
        static_cast<void>(UserName());
    } else {
        initialiseFirstLaunch();
    }
    Log::line("Coin : " + std::to_string(Coins()));
    if (nameInput != nullptr) {
        nameInput->setActive(false);
    }
}

void UserProfileManager::initialiseFirstLaunch() {
    // All or nothing: a half-made profile would never be set up again.
    SettingsStore::Transaction transaction(store());
    // The flag may be written first because nothing here lasts without the commit at the end; an
    // exception on the way leaves the next launch to try again.
    store().setInt(FIRST_LAUNCH, 1);
    // A ledger without a profile is a store that lost its values: its balance is the player's.
    const auto last = store().ledger(1);
    if (last.empty()) {
        writeCoins(Constants::INIT_CHIPS, "start");
    } else {
        // With no stored coins and a last ledger balance of 700, this stores 700 and adds a row
        // with a change of +700.
        writeCoins(std::max(0, last.back().balance), "from the ledger");
        Log::warning("settings store: the profile was missing; the coins are the ledger's " +
                     std::to_string(_coins));
    }
    TotalMatches(0);
    MatchWin(0);
    WinCoin(0);
    // Stores the cached name, which is "Guest" unless a name was read or set since the class state
    // was reset.
    UserName(_userName);
    store().setInt(AUDIO, 1);
    UserPrefs::Background(FIRST_BACKGROUND);
    transaction.commit();
}

namespace {
// A layout may leave labels out, so a null label is skipped here instead of at each call.
void show(Label* label, const std::string& text) {
    if (label != nullptr) {
        label->setText(text);
    }
}
}  // namespace

// Name and coins are read once, so the two labels that show each of them cannot differ. The
// getters also bring the cached copies up to date.
void UserProfileManager::UpdateProfile() {
    setDp(Dp());
    const std::string name = UserName();
    const std::string coins = std::to_string(Coins());
    show(nameText, name);
    show(MainCanvas_UserName, name);
    show(MainCanvas_totalCoins, coins);
    show(totalCoins, "Chips: " + coins);
    show(totalMatchs, "Total Matches: " + std::to_string(TotalMatches()));
    show(totalWins, "Total Win: " + std::to_string(MatchWin()));
    show(totalCollectedCoin, "Total Chips Collected: " + std::to_string(WinCoin()));
}

// Dp() supplies 0 to 4. Below 4 the picture comes from avatarSprite, and without that function
// both pictures stay as they are.
void UserProfileManager::setDp(int i) {
    if (i >= kGalleryPicture) {
        // The player's own picture; an empty stored path leaves both pictures as they are.
        if (showOwnPicture) {
            showOwnPicture();
        }
        return;
    }
    if (!avatarSprite) {
        return;
    }
    for (Image* picture : {myProfile, MainCanvas_myProfile}) {
        if (picture != nullptr) {
            picture->setPicture(avatarSprite(i));
        }
    }
}

// The field is filled before its panel appears and focused after that, so the player sees the
// stored name and types into a visible field.
void UserProfileManager::OnClickNameEdit() {
    if (nameText != nullptr) {
        nameText->gameObject().setActive(false);
    }
    if (nameField != nullptr) {
        nameField->setText(UserName());
    }
    if (nameInput != nullptr) {
        nameInput->setActive(true);
    }
    if (nameField != nullptr) {
        nameField->focus();
    }
}

void UserProfileManager::EditName() {
    // Enter and the OK button may both end one edit; the first one closes it.
    if (nameInput != nullptr && !nameInput->activeSelf()) {
        return;
    }
    // Stored before the panel is hidden, and hiding it is what makes a second call for the same
    // edit return early.
    UserName(nameField != nullptr ? nameField->text() : std::string());
    if (nameInput != nullptr) {
        nameInput->setActive(false);
    }
    if (nameText != nullptr) {
        nameText->gameObject().setActive(true);
    }
    // Reads the name back from the store, so the labels show it cleaned and cut, not as typed.
    UpdateProfile();
}

// Nothing is stored, so the name label still has the right text and only needs to be shown again.
// editingName has already ruled out a null nameInput.
void UserProfileManager::CancelNameEdit() {
    if (!editingName()) {
        return;
    }
    // Hidden first, so the field loses the focus without ending the edit through Enter's path.
    nameInput->setActive(false);
    if (nameText != nullptr) {
        nameText->gameObject().setActive(true);
    }
}

// Also false when a parent of the panel is hidden, whereas EditName looks at the panel's own
// state.
bool UserProfileManager::editingName() const {
    return nameInput != nullptr && nameInput->activeInHierarchy();
}

// Covers the labels, pictures and name editor, which belong to the layout. The settings store is
// class-wide and is not remapped.
void UserProfileManager::remapReferences(const ObjectMap& map) {
    for (Label** label : {&nameText, &totalCoins, &totalMatchs, &totalWins, &totalCollectedCoin,
                          &MainCanvas_UserName, &MainCanvas_totalCoins}) {
        map.remapInPlace(*label);
    }
    map.remapInPlace(myProfile);
    map.remapInPlace(MainCanvas_myProfile);
    map.remapInPlace(nameInput);
    map.remapInPlace(nameField);
}

void UserProfileManager::onDestroy() {
    live_->release(*this);
}

// After this, store() throws until bindStore is called again, so the reset has to come before the
// binding. Clearing the warnings lets warnOnce report the same damage again.
void UserProfileManager::resetClassState() {
    _coins = 0;
    _match = 0;
    _win = 0;
    _winCoin = 0;
    _userName = "Guest";
    store_ = nullptr;
    StoredValues::resetWarnings();
}

}  // namespace th
