// The screen's card pictures: the 30 faces by suit and rank, and the common back.
#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentSlot.h"
#include "platform/Picture.h"

namespace th {

class CardSpriteHolder;

// Face layout: 0-6 Clubs 8..A, 7-13 Diamonds 8..A, 14 seven of Hearts, 15-21 Hearts 8..A,
// 22 seven of Spades, 23-29 Spades 8..A.
class CardModel final : public Cloneable<CardModel> {
  public:
    static constexpr int kFaceCount = 30;

    // The latest card model created fills the screen's slot; it is emptied when that one goes.
    explicit CardModel(std::shared_ptr<ComponentSlot<CardModel>> slot);

    std::vector<PictureRef> cardFaces;
    PictureRef cardBack;
    // The screen's picture sets the faces and back are copied from.
    CardSpriteHolder* pictures = nullptr;

    // Index of a card's face in cardFaces; high sevens (16, 15) are placed before the suit.
    [[nodiscard]] static int faceIndex(int suite, int rank);
    // Throws std::out_of_range when the index is beyond cardFaces.
    [[nodiscard]] PictureRef getCardFace(int suite, int rank);
    [[nodiscard]] PictureRef getCardBack();

    // Copies the holder's face set and back; done once when the screen opens, or at the first
    // request if a card is shown before that.
    void bindPictures();

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    std::shared_ptr<ComponentSlot<CardModel>> slot_;
    bool bound_ = false;
};

}  // namespace th
