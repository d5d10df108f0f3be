// The screen's picture sets and the theme ids chosen in the shop.
#include "shell/CardSpriteHolder.h"

#include <stdexcept>
#include <string>

#include "profile/UserPrefs.h"

namespace th {

// Serves the table cloth and holds the chosen theme ids. awake publishes the holder and loads the
// ids, while getTableSprite reads its id from UserPrefs on each call.
PictureRef CardSpriteHolder::getTableSprite() const {
    const int id = UserPrefs::Tabel();
    if (id < 0 || static_cast<std::size_t>(id) >= tableSprite.size()) {
        throw std::out_of_range("no table cloth " + std::to_string(id));
    }
    return tableSprite[static_cast<std::size_t>(id)];
}

void CardSpriteHolder::resetClassState() {
    instance = nullptr;
    cardFace = 0;
    cardBack = 0;
    background = 0;
}

void CardSpriteHolder::awake() {
    instance = this;
    cardFace = UserPrefs::CardFace();
    cardBack = UserPrefs::CardBack();
    background = UserPrefs::Background();
}

void CardSpriteHolder::onDestroy() {
    // A newer holder may already have taken instance; an old one going away must not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace th
