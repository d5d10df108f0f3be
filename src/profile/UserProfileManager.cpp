// The profile's stored values, the first-launch set-up, the profile labels and name editing.
#include "profile/UserProfileManager.h"

#include <stdexcept>

#include "cards/Constants.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/TextInput.h"
#include "profile/UserPrefs.h"

namespace th {

SettingsStore& UserProfileManager::store() {
    if (store_ == nullptr) {
        throw std::logic_error("the profile has no settings store bound");
    }
    return *store_;
}

int UserProfileManager::Coins() {
    // A balance edited below 0 outside the game still reads as 0.
    const int stored = store().getInt(COIN);
    _coins = stored < 0 ? 0 : stored;
    return _coins;
}

void UserProfileManager::Coins(int value) {
    _coins = value < 0 ? 0 : value;
    store().setInt(COIN, _coins);
    Log::line("Set Coin:" + std::to_string(_coins));
}

int UserProfileManager::TotalMatches() {
    _match = store().getInt(MATCH);
    return _match;
}

void UserProfileManager::TotalMatches(int value) {
    _match = value;
    store().setInt(MATCH, value);
}

int UserProfileManager::MatchWin() {
    _win = store().getInt(WIN);
    return _win;
}

void UserProfileManager::MatchWin(int value) {
    _win = value;
    store().setInt(WIN, value);
}

int UserProfileManager::WinCoin() {
    _winCoin = store().getInt(WINCOIN);
    return _winCoin;
}

void UserProfileManager::WinCoin(int value) {
    _winCoin = value;
    store().setInt(WINCOIN, value);
}

std::string UserProfileManager::UserName() {
    _userName = store().getString(USERNAME);
    return _userName;
}

void UserProfileManager::UserName(const std::string& value) {
    _userName = value;
    store().setString(USERNAME, value);
}

void UserProfileManager::awake() {
    instance = this;
    Log::line("Coin : " + std::to_string(Coins()));
    isFirstGameLaunch = store().getInt(FIRST_LAUNCH);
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
    store().setInt(FIRST_LAUNCH, 1);
    Coins(Constants::INIT_CHIPS);
    TotalMatches(0);
    MatchWin(0);
    WinCoin(0);
    UserName(_userName);
    store().setInt(AUDIO, 1);
    UserPrefs::Background(FIRST_BACKGROUND);
}

namespace {
void show(Label* label, const std::string& text) {
    if (label != nullptr) {
        label->setText(text);
    }
}
}  // namespace

void UserProfileManager::UpdateProfile() {
    setDp(store().getInt("DP"));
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

void UserProfileManager::setDp(int i) {
    if (!avatarSprite) {
        return;
    }
    for (Image* picture : {myProfile, MainCanvas_myProfile}) {
        if (picture != nullptr) {
            picture->setPicture(avatarSprite(i));
        }
    }
}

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
    UserName(nameField != nullptr ? nameField->text() : std::string());
    if (nameInput != nullptr) {
        nameInput->setActive(false);
    }
    if (nameText != nullptr) {
        nameText->gameObject().setActive(true);
    }
    UpdateProfile();
}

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

bool UserProfileManager::editingName() const {
    return nameInput != nullptr && nameInput->activeInHierarchy();
}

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
    if (instance == this) {
        instance = nullptr;
    }
}

void UserProfileManager::resetClassState() {
    instance = nullptr;
    _coins = 0;
    _match = 0;
    _win = 0;
    _winCoin = 0;
    _userName = "Guest";
    store_ = nullptr;
}

}  // namespace th
