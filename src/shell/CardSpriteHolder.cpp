// The screen's picture sets and the theme ids chosen in the shop.
#include "shell/CardSpriteHolder.h"

#include <string>

#include "platform/Log.h"
#include "profile/UserPrefs.h"
#include "shell/ShellContext.h"

namespace th {
namespace {
bool within(int id, std::size_t size) {
    return id >= 0 && static_cast<std::size_t>(id) < size;
}

void fallingBack(const char* what, int id) {
    Log::line(std::string("No ") + what + " " + std::to_string(id) + "; showing " + what + " 0");
}
}  // namespace

const std::vector<PictureRef>& CardSpriteHolder::GetFaceSprite() const {
    if (within(cardFace, faceSets.size()) &&
        !faceSets[static_cast<std::size_t>(cardFace)].empty()) {
        return faceSets[static_cast<std::size_t>(cardFace)];
    }
    // Id 0 falls back without a log line, since the fallback is article 0 itself.
    if (cardFace != 0) {
        fallingBack("card face set", cardFace);
    }
    return faceSets.empty() || faceSets.front().empty() ? CardFaceSprite_1 : faceSets.front();
}

PictureRef CardSpriteHolder::GetBackSprite() const {
    if (within(cardBack, backSprites.size())) {
        return backSprites[static_cast<std::size_t>(cardBack)];
    }
    if (cardBack != 0) {
        fallingBack("card back", cardBack);
    }
    return backSprites.empty() ? CardBackSprite : backSprites.front();
}

PictureRef CardSpriteHolder::getTableSprite() const {
    // The table id is read afresh on each call rather than kept in a field, which is why choose
    // has nothing to store for Table.
    const int id = UserPrefs::Tabel();
    if (within(id, tableSprite.size())) {
        return tableSprite[static_cast<std::size_t>(id)];
    }
    fallingBack("table cloth", id);
    // With no cloths at all the result is a null picture.
    return tableSprite.empty() ? nullptr : tableSprite.front();
}

void CardSpriteHolder::choose(Enums::ThemeItem ti, int id) {
    switch (ti) {
        case Enums::ThemeItem::CardFace:
            cardFace = id;
            break;
        case Enums::ThemeItem::CardBack:
            cardBack = id;
            break;
        case Enums::ThemeItem::Background:
            background = id;
            break;
        case Enums::ThemeItem::Table:
            break;
    }
}

void CardSpriteHolder::awake() {
    shell_->pictures.fill(*this);
    cardFace = UserPrefs::CardFace();
    cardBack = UserPrefs::CardBack();
    background = UserPrefs::Background();
}

void CardSpriteHolder::onDestroy() {
    shell_->pictures.release(*this);
}

}  // namespace th
