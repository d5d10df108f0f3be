// Card faces by suit and rank, the back, the screen's picture set and the table cloth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/Image.h"
#include "profile/UserPrefs.h"
#include "shell/Card.h"
#include "shell/CardModel.h"
#include "shell/CardSpriteHolder.h"

namespace th {
namespace {

// Checks how CardSpriteHolder, CardModel and Card hand out pictures. The fixture fills a holder
// with numbered faces, a back and three cloths, and links a model to it. The model registers in
// slot, and cards are given slot->get() when they need a picture. The model takes its own copy of
// the pictures on the first frame, so tests that run no frame exercise it before its start.
class CardPicturesTest : public ShellFixture {
  protected:
    CardPicturesTest() {
        for (int i = 0; i < CardModel::kFaceCount; ++i) {
            faces.push_back(picture(("face " + std::to_string(i)).c_str()));
        }
        GameObject& pictures = engine.createObject("Pictures");
        holder = &pictures.addComponent<CardSpriteHolder>(shell);
        holder->CardFaceSprite_1 = faces;
        holder->CardBackSprite = back;
        holder->tableSprite = {picture("green"), picture("red"), picture("blue")};
        model = &pictures.addComponent<CardModel>(slot);
        model->pictures = holder;
    }

    Card& makeCard(CardValue value, bool faceUp) {
        GameObject& object = engine.createObject("Card");
        auto& image = object.addComponent<Image>();
        // Switched off at first, so that a test can see viewCard switch it on.
        image.setEnabled(false);
        auto& card = object.addComponent<Card>();
        card.cardValue = value;
        card.isFaceUp = faceUp;
        return card;
    }

    std::vector<PictureRef> faces;
    PictureRef back = picture("back");
    CardSpriteHolder* holder = nullptr;
    // The screen's slot for its card pictures.
    std::shared_ptr<ComponentSlot<CardModel>> slot = std::make_shared<ComponentSlot<CardModel>>();
    CardModel* model = nullptr;
};

// A suit and rank with the index in faces that getCardFace must pick.
struct FaceCase {
    int suit;
    int rank;
    int index;
};

// Suits 1 and 2 hold ranks 8 to 14 at 0 to 6 and 7 to 13. Suits 3 and 4 each begin with a seven,
// at 14 and 22, which answers to rank 7 and to a high rank (16 or 15), and 8 to 14 follow at 15 to
// 21 and 23 to 29.
TEST_F(CardPicturesTest, FacesFollowTheLayoutWithBothRanksOfTheSevens) {
    const FaceCase
        cases[] =
            {
                {1, 8, 0},   {1, 14, 6},  {2, 8, 7},   {2, 14, 13}, {3, 7, 14},
                {3, 16, 14}, {3, 8, 15},  {3, 14, 21}, {4, 7, 22},  {4, 15, 22},
                {4, 8, 23},  {4, 14, 29}, {2, 16, 14},  // a high seven is placed by its rank before
                                                        // the suit is looked at
            };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE("suit " + std::to_string(c.suit) + " rank " + std::to_string(c.rank));
        EXPECT_EQ(model->getCardFace(c.suit, c.rank), faces[static_cast<std::size_t>(c.index)]);
    }
}

TEST_F(CardPicturesTest, ACardWithoutAFacePictureIsAnErrorForTheCaller) {
    // Suit 1 has no seven, so rank 7 must not slip to a neighbouring face.
    EXPECT_THROW(static_cast<void>(model->getCardFace(1, 7)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(model->getCardFace(4, 30)), std::out_of_range);
}

TEST_F(CardPicturesTest, ViewCardShowsFaceOrBackAndSwitchesTheImageOn) {
    Card& down = makeCard({3, 12}, false);
    down.viewCard(slot->get());
    auto* image = down.getComponent<Image>();
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->picture(), back);

    down.isFaceUp = true;
    down.viewCard(slot->get());
    // Suit 3 has its eight at 15, so rank 12 is at 15 + 4 = 19.
    EXPECT_EQ(image->picture(), faces[19]);
}

TEST_F(CardPicturesTest, TheScreenKeepsThePicturesItOpenedWith) {
    // The model starts in this frame and keeps the pictures; later changes to the holder must not
    // reach it.
    frames(1);
    holder->CardBackSprite = picture("bought later");
    holder->CardFaceSprite_1.clear();
    EXPECT_EQ(model->getCardBack(), back);
    EXPECT_EQ(model->getCardFace(1, 8), faces[0]);
}

TEST_F(CardPicturesTest, ACardShownBeforeTheScreenOpensAlreadyHasItsPicture) {
    // No frame yet: the model has not started, but the dealer may make its first card now.
    EXPECT_EQ(makeCard({1, 9}, false).getCardSprite(slot->get()), back);
}

TEST_F(CardPicturesTest, TheTableClothFollowsTheStoredTableIdAndFallsBackToTheFirst) {
    UserPrefs::Tabel(2);
    EXPECT_EQ(holder->getTableSprite(), holder->tableSprite[2]);
    UserPrefs::Tabel(0);
    EXPECT_EQ(holder->getTableSprite(), holder->tableSprite[0]);
    // With three cloths the valid ids are 0 to 2, so 3 is the first one past the end.
    for (int beyond : {3, -1}) {
        UserPrefs::Tabel(beyond);
        EXPECT_EQ(holder->getTableSprite(), holder->tableSprite[0]) << beyond;
    }
}

TEST_F(CardPicturesTest, TheHolderLoadsTheSelectedThemeIdsWhenCreated) {
    // The ids have to be stored before the second holder is added, because it reads them as it is
    // created.
    UserPrefs::CardFace(4);
    UserPrefs::CardBack(7);
    UserPrefs::Background(12);
    GameObject& next = engine.createObject("Next screen's pictures");
    auto& second = next.addComponent<CardSpriteHolder>(shell);
    // The newer holder takes over the shared entry although the fixture's holder still exists.
    EXPECT_EQ(shell.pictures.get(), &second);
    EXPECT_EQ(second.cardFace, 4);
    EXPECT_EQ(second.cardBack, 7);
    EXPECT_EQ(second.background, 12);
    EXPECT_EQ(store.getInt("card_Face"), 4);
    EXPECT_EQ(store.getInt("card_Back"), 7);
    EXPECT_EQ(store.getInt("bg"), 12);
}

TEST_F(CardPicturesTest, NoCardModelOnTheScreenIsReportedNotDereferenced) {
    Card& card = makeCard({1, 8}, true);
    // The model and holder share this object, so neither pointer may be used afterwards. The card
    // is on its own object and stays valid.
    engine.destroy(model->gameObject());
    frames(1);
    EXPECT_EQ(slot->get(), nullptr);
    EXPECT_THROW(static_cast<void>(card.getCardSprite(slot->get())), std::logic_error);
}

}  // namespace
}  // namespace th
