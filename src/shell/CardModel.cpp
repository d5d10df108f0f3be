// Looking up the face picture of a card and binding the screen's picture set.
#include "shell/CardModel.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "shell/CardSpriteHolder.h"

namespace th {

// Turns a suit and rank into an index in the screen's face list and hands out pictures from it.
// Both getters call bindPictures first, so a card shown before start still gets its picture;
// bound_ keeps the copy from being made twice.
int CardModel::faceIndex(int suite, int rank) {
    if (rank == 16) {
        return 14;
    }
    if (rank == 15) {
        return 22;
    }
    // The offsets give each suit's ranks 8 to 14 one unbroken run: 0 to 6 for suit 1, 7 to 13 for
    // suit 2, 15 to 21 for suit 3 and 23 to 29 for the rest.
    switch (suite) {
        case 1:
            return rank - 8;
        case 2:
            return rank - 1;
        case 3:
            return rank + 7;
        default:
            return rank + 15;
    }
}

PictureRef CardModel::getCardFace(int suite, int rank) {
    bindPictures();
    const int index = faceIndex(suite, rank);
    // Rank 7 in suit 1, for example, gives -1 and throws.
    if (index < 0 || static_cast<std::size_t>(index) >= cardFaces.size()) {
        throw std::out_of_range("no card face " + std::to_string(index) + " for suit " +
                                std::to_string(suite) + " rank " + std::to_string(rank));
    }
    return cardFaces[static_cast<std::size_t>(index)];
}

PictureRef CardModel::getCardBack() {
    bindPictures();
    return cardBack;
}

void CardModel::bindPictures() {
    if (bound_ || pictures == nullptr) {
        return;
    }
    cardFaces = pictures->GetFaceSprite();
    cardBack = pictures->GetBackSprite();
    bound_ = true;
}

CardModel::CardModel(std::shared_ptr<ComponentSlot<CardModel>> slot) : slot_(std::move(slot)) {}

void CardModel::remapReferences(const ObjectMap& map) {
    map.remapInPlace(pictures);
}

void CardModel::awake() {
    slot_->fill(*this);
}

void CardModel::start() {
    bindPictures();
}

void CardModel::onDestroy() {
    slot_->release(*this);
}

}  // namespace th
